#!/usr/bin/env bash
# Configures and builds everything into build/ (or $BUILD_DIR).
#   --sanitize   AddressSanitizer + UndefinedBehaviorSanitizer (default folder build-sanitize/)
#   --debug      a Debug build (default folder build-debug/)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
type="RelWithDebInfo"
options=()
default_build="$root/build"
case "${1:-}" in
  --sanitize) options+=(-DTEZ_SANITIZE=ON); default_build="$root/build-sanitize" ;;
  --debug) type="Debug"; default_build="$root/build-debug" ;;
  "") ;;
  *) echo "usage: build.sh [--sanitize|--debug]" >&2; exit 2 ;;
esac
build="${BUILD_DIR:-$default_build}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="$type" "${options[@]}" >/dev/null
ninja -C "$build"
