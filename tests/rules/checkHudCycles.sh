#!/usr/bin/env bash
# No include cycle runs through the HUD's classes (game/src/Hud): the windows
# and the camera scroll reach the HUD, and each other, through interfaces.
# Prints the cycles of scripts/include-graph.sh and exits 1 when one of them
# names a class of the HUD.
set -uo pipefail
root="$(cd "${1:-$(dirname "$0")/../..}" && pwd)"
cycles="$(bash "$root/scripts/include-graph.sh" --cycles)"
if grep -q "game/src/Hud/" <<<"$cycles"; then
  echo "$cycles"
  exit 1
fi
exit 0
