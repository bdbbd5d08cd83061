#!/usr/bin/env bash
# Prints the slowest tests of a ctest run from its output: seconds and name,
# slowest first.
#   slowest-tests.sh <ctest output file> [count, default 10]
set -euo pipefail
log="${1:?usage: slowest-tests.sh <ctest output file> [count]}"
count="${2:-10}"
# ctest's line per test: " 12/250 Test  #34: Suite.Name ......   Passed   12.34 sec"
# The last awk reads to the end: head would leave sort writing to a closed
# pipe, and pipefail would fail a run that passed.
awk '/ Test +#[0-9]+: / && $NF == "sec" {
       for (i = 1; i <= NF; i++) if ($i ~ /^#[0-9]+:$/) { printf "%10.2f s  %s\n", $(NF - 1), $(i + 1); break }
     }' "$log" | sort -rn | awk -v count="$count" 'NR <= count'
