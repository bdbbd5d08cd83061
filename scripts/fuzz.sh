#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang into build-fuzz/ (or
# $FUZZ_BUILD_DIR) and runs each one: for 5 seconds by default, or for the
# number of seconds given. A target's corpus grows in the build folder; its
# seeds stay in tests/fuzz/corpus/<target>.
#   scripts/fuzz.sh            every target for 5 s (CI)
#   scripts/fuzz.sh 600        every target for 10 minutes
#   scripts/fuzz.sh 600 fuzz_xml fuzz_mask   only these
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${FUZZ_BUILD_DIR:-$root/build-fuzz}"
seconds="${1:-5}"
shift $(( $# > 0 ? 1 : 0 ))

CXX=clang++ cmake -S "$root/tests/fuzz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "${FUZZ_JOBS:-2}"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in "$root"/tests/fuzz/fuzz_*.cpp; do
    targets+=("$(basename "$source" .cpp)")
  done
fi

failed=0
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  seeds="$root/tests/fuzz/corpus/$target"
  mkdir -p "$corpus" "$build/findings/$target"
  log="$build/$target.log"
  echo "== $target: ${seconds}s"
  if (cd "$build/findings/$target" && "$build/$target" -max_total_time="$seconds" -timeout=20 \
        -rss_limit_mb=2560 -max_len=65536 -print_final_stats=1 "$corpus" "$seeds") >"$log" 2>&1; then
    grep -E "^Done [0-9]+ runs" "$log" || tail -n 3 "$log"
  else
    echo "FAILED: $target (see $log and $build/findings/$target)"
    tail -n 30 "$log"
    failed=1
  fi
done
exit $failed
