#!/usr/bin/env bash
# include-graph.sh against small trees: a class whose source includes a
# header whose source includes the first class's header is a cycle, named
# with both classes; a header and its own source are one class, and includes
# in one direction are no cycle.
set -euo pipefail
graph="$(cd "$(dirname "$0")/../../scripts" && pwd)/include-graph.sh"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT

plant() {
  mkdir -p "$tree/$(dirname "$1")"
  printf '%s\n' "${@:2}" >"$tree/$1"
}
plant game/src/Game/cCafe.h '#pragma once'
plant game/src/Game/cCafe.cpp '#include "cCafe.h"' '#include "Game/scene/cDoor.h"'
plant game/src/Game/scene/cDoor.h '#pragma once'
plant game/src/Game/scene/cDoor.cpp '#include "Game/scene/cDoor.h"' '#include "Game/cCafe.h"'
plant game/src/Hud/cPanel.h '#pragma once' '#include "Game/cCafe.h"'
plant game/src/Hud/cPanel.cpp '#include "cPanel.h"'

set +e
output="$(bash "$graph" --cycles "$tree" 2>&1)"
code=$?
set -e
expected='include cycle of 2 classes:
  game/src/Game/cCafe -> game/src/Game/scene/cDoor
  game/src/Game/scene/cDoor -> game/src/Game/cCafe'
if [ "$code" -ne 1 ] || [ "$output" != "$expected" ]; then
  printf 'a planted cycle: exit %s, printed:\n%s\n' "$code" "$output" >&2
  exit 1
fi

# Cut the door's way back: no cycle, and the edges between folders are counted.
plant game/src/Game/scene/cDoor.cpp '#include "Game/scene/cDoor.h"'
output="$(bash "$graph" "$tree")"
case "$output" in
  *"game/src/Game -> game/src/Game/scene: 1"*"game/src/Hud -> game/src/Game: 1"*"no include cycle"*) ;;
  *) printf 'a tree without a cycle printed:\n%s\n' "$output" >&2; exit 1 ;;
esac
echo "include-graph: a planted cycle is named, a tree without one passes"
