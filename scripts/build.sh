#!/usr/bin/env bash
# Configures and builds everything into build/ (or $BUILD_DIR).
# BUILD_TYPE picks the CMake build type (RelWithDebInfo by default, Debug
# for an unoptimised build); SANITIZE=1 adds AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
flags=""
if [ "${SANITIZE:-0}" = "1" ]; then
  flags="-fsanitize=address,undefined -fno-omit-frame-pointer"
fi
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" \
  -DCMAKE_CXX_FLAGS="$flags" >/dev/null
ninja -C "$build"
