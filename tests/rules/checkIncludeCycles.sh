#!/usr/bin/env bash
# Fails when an include cycle between the game's classes, as
# scripts/include-graph.sh finds them, runs through a class below a folder:
#   checkIncludeCycles.sh <project folder> <folder below it>
# Prints each such cycle and exits 1; exits 0 when there is none.
set -uo pipefail
root="$(cd "$1" && pwd)"
folder="${2%/}/"
cycles="$(bash "$root/scripts/include-graph.sh" --cycles)"
code=$?
if [ "$code" -gt 1 ]; then
  echo "scripts/include-graph.sh failed with $code" >&2
  exit 2
fi
awk -v folder="  $folder" '
  /^include cycle/ { if (hit) printf "%s", block; block = ""; hit = 0 }
  { block = block $0 "\n"; if (index($0, folder) == 1) hit = 1; found = found || hit }
  END { if (hit) printf "%s", block; exit found ? 1 : 0 }
' <<<"$cycles"
