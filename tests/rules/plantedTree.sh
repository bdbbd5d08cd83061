# Sourced by the rule checks' own tests: a temporary tree, gone when the test
# ends, that plant() fills, and expectReport() that runs a check over it.
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT

# plant FILE LINE...: writes the lines into FILE under the tree.
plant() {
  mkdir -p "$tree/$(dirname "$1")"
  printf '%s\n' "${@:2}" >"$tree/$1"
}

# expectReport CHECK EXPECTED: CHECK over the tree exits 1 printing EXPECTED,
# or the test fails showing both.
expectReport() {
  local output code
  set +e
  output="$(bash "$1" "$tree" 2>&1)"
  code=$?
  set -e
  if [ "$code" -ne 1 ] || [ "$output" != "$2" ]; then
    printf 'exit %s, output:\n%s\n--- expected exit 1, output:\n%s\n' "$code" "$output" "$2" >&2
    exit 1
  fi
}
