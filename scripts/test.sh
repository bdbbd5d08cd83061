#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (window tests under a
# private Xvfb, sound on OpenAL's null output). Exits with ctest's code.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"

bash "$root/scripts/install-deps.sh"
BUILD_DIR="$build" bash "$root/scripts/build.sh"

source "$root/scripts/xvfb.sh"
xvfb_start
export ALSOFT_DRIVERS=null

set +e
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
code=$?
set -e
xvfb_stop
exit $code
