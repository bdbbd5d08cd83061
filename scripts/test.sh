#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (window tests under a
# private Xvfb, sound on OpenAL's null output). Exits with ctest's code.
#   scripts/test.sh             the usual optimised build in build/
#   scripts/test.sh debug       an unoptimised Debug build in build-debug/
#   scripts/test.sh sanitize    a Debug build with AddressSanitizer and
#                               UndefinedBehaviorSanitizer in build-sanitize/
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
case "${1:-}" in
  debug) default_build="$root/build-debug"; export BUILD_TYPE=Debug ;;
  sanitize) default_build="$root/build-sanitize"; export BUILD_TYPE=Debug SANITIZE=1
            export ASAN_OPTIONS="detect_leaks=0" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" ;;
  "") default_build="$root/build" ;;
  *) echo "usage: $0 [debug|sanitize]" >&2; exit 2 ;;
esac
build="${BUILD_DIR:-$default_build}"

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
