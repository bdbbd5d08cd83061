#!/usr/bin/env bash
# The include rules of the sources below a project folder (default: this one):
#   - no quoted include reaches through "..", anywhere;
#   - the X11 and POSIX system headers (<X11/...>, <sys/...>, <unistd.h>,
#     <fcntl.h>, <pwd.h>, <spawn.h>) are included by the product code under
#     engine/ and game/ only inside engine/platform/. tests/, tools/ and
#     bench/ are harnesses and may include them.
# The sources are the files git knows (tracked, or new and not ignored) in a
# checkout, every file but the build folders otherwise. Prints each breach as
# "file:line: rule: the include" and exits 1 when there is one.
set -euo pipefail
root="$(cd "${1:-$(dirname "$0")/../..}" && pwd)"
cd "$root"

list_sources() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files --cached --others --exclude-standard -- '*.h' '*.hpp' '*.cpp' '*.cc' '*.in'
  else
    find . -path './build*' -prune -o -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' \
      -o -name '*.cc' -o -name '*.in' \) -print | sed 's|^\./||'
  fi
}

# grep prints "file:line:text" for each match of _pattern in the files read
# from stdin; a breach line gets the rule's name.
report() {
  local rule="$1" pattern="$2"
  tr '\n' '\0' | xargs -0 -r grep -HnE "$pattern" -- | sed -E "s|^([^:]*:[0-9]+):[[:space:]]*|\1: $rule: |" || true
}

sources="$(list_sources | while IFS= read -r file; do [ -f "$file" ] && printf '%s\n' "$file"; done)"
product="$(printf '%s\n' "$sources" | grep -E '^(engine|game)/' | grep -vE '^engine/platform/' || true)"

breaches="$(
  printf '%s\n' "$sources" | grep -v '^$' | report 'quoted include through ".."' \
    '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]*\.\.[^"]*"'
  printf '%s\n' "$product" | grep -v '^$' | report 'system header only engine/platform/ may include' \
    '^[[:space:]]*#[[:space:]]*include[[:space:]]*<(X11/[^>]*|sys/[^>]*|unistd\.h|fcntl\.h|pwd\.h|spawn\.h)>'
)"

if [ -n "$breaches" ]; then
  printf '%s\n' "$breaches" | sort >&2
  echo "include rules: $(printf '%s\n' "$breaches" | wc -l) breach(es)" >&2
  exit 1
fi
echo "include rules: $(printf '%s\n' "$sources" | grep -c .) sources checked, no breach"
