#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (each window test under
# an Xvfb of its own, which it starts and stops itself; sound on OpenAL's null
# output). Exits with ctest's code.
#   --sanitize   builds into build-sanitize/ with AddressSanitizer and
#                UndefinedBehaviorSanitizer and runs every test there
#   --debug      the same with a Debug build in build-debug/
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
mode="${1:-}"
case "$mode" in
  --sanitize) build="${BUILD_DIR:-$root/build-sanitize}" ;;
  --debug) build="${BUILD_DIR:-$root/build-debug}" ;;
  "") build="${BUILD_DIR:-$root/build}" ;;
  *) echo "usage: test.sh [--sanitize|--debug]" >&2; exit 2 ;;
esac

bash "$root/scripts/install-deps.sh"
BUILD_DIR="$build" bash "$root/scripts/build.sh" $mode

export ALSOFT_DRIVERS=null
if [ "$mode" = "--sanitize" ]; then
  # Leaks inside the GL driver are not ours: the suppressions name only driver libraries.
  # OGRE's image codec allocates a decoded image with malloc and OGRE frees it
  # with delete[] (any PNG or JPEG it loads); that check has no suppression
  # by library, so it is off.
  # LeakSanitizer's tracer reads the dynamic TLS blocks it saw handed out;
  # the GL driver's modules leave stale entries there at exit, on which the
  # tracer crashes ("Tracer caught signal 11"): it does not track them.
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:alloc_dealloc_mismatch=0:intercept_tls_get_addr=0"
  export LSAN_OPTIONS="suppressions=$root/scripts/sanitizer-driver.supp:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
fi

exec ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
