#!/usr/bin/env bash
# Installs what is missing, builds and plays the game in the current display.
#   --headless N   play N frames under a private Xvfb, then write a screenshot
#                  into the build folder (build/screenshot.png) and quit.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"

frames=""
if [ "${1:-}" = "--headless" ]; then
  frames="${2:-120}"
fi

bash "$root/scripts/install-deps.sh"
BUILD_DIR="$build" bash "$root/scripts/build.sh"

if [ -n "$frames" ]; then
  source "$root/scripts/xvfb.sh"
  xvfb_start
  TEZ_HEADLESS_FRAMES="$frames" TEZ_HEADLESS_SCREENSHOT="$build/screenshot.png" "$build/bin/cafe"
  echo "Screenshot: $build/screenshot.png"
else
  exec "$build/bin/cafe"
fi
