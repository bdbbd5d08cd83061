#!/usr/bin/env bash
# checkTypesReached.sh against a small tree with a planted breach: a source
# that names a class with "::" while only a header of another source reaches
# the class's header. A class reached through a chain of includes, named in
# a comment or a literal, or defined in the source itself is no breach.
set -euo pipefail
check="$(cd "$(dirname "$0")" && pwd)/checkTypesReached.sh"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT

plant() {
  mkdir -p "$tree/$(dirname "$1")"
  printf '%s\n' "${@:2}" >"$tree/$1"
}
plant game/src/Data/sKind.h '#pragma once' 'struct sKind' '{' '    static const int KIND_DRINK = 1;' '};'
plant game/src/Data/sUses.h '#pragma once' '#include "Data/sKind.h"' 'struct sKind;'
plant game/src/Data/reached.cpp '#include "Data/sUses.h"' 'int drink = sKind::KIND_DRINK;'
plant game/src/Data/alone.cpp '#include "Data/sLocal.h"' '// sKind::KIND_DRINK' 'const char* text = "sKind::";' \
  'struct sOwn { static const int A = 0; };' 'int own = sOwn::A;' 'int drink = sKind::KIND_DRINK;'
plant game/src/Data/sLocal.h '#pragma once' 'struct sKind;'

set +e
output="$(bash "$check" "$tree" 2>&1)"
code=$?
set -e
expected='game/src/Data/alone.cpp:6: sKind:: without an include that reaches game/src/Data/sKind.h
types reached: 1 breach(es)'
if [ "$code" -ne 1 ] || [ "$output" != "$expected" ]; then
  printf 'exit %s, output:\n%s\n--- expected exit 1, output:\n%s\n' "$code" "$output" "$expected" >&2
  exit 1
fi
echo "the planted breach is reported, and nothing else"
