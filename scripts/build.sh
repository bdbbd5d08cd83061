#!/usr/bin/env bash
# Configures and builds everything into build/ (or $BUILD_DIR).
#   --sanitize   AddressSanitizer + UndefinedBehaviorSanitizer, every source
#                compiled on its own (default folder build-sanitize/)
#   --debug      a Debug build (default folder build-debug/)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
type="RelWithDebInfo"
options=()
default_build="$root/build"
case "${1:-}" in
  # The sanitizer build compiles every source on its own, without batches: a
  # source that uses a header it does not include stops it, where the batched
  # build would take the header from a source before it in its batch.
  --sanitize) options+=(-DTEZ_SANITIZE=ON -DTEZ_UNITY=OFF); default_build="$root/build-sanitize" ;;
  --debug) type="Debug"; default_build="$root/build-debug" ;;
  "") ;;
  *) echo "usage: build.sh [--sanitize|--debug]" >&2; exit 2 ;;
esac
build="${BUILD_DIR:-$default_build}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="$type" "${options[@]}" >/dev/null
ninja -C "$build"
