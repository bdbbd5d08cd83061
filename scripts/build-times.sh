#!/usr/bin/env bash
# Measures the build as CI sees it, on two cores (taskset -c 0,1):
#  1. a clean build of a fresh clone with an empty compiler cache,
#  2. the full test run of that build (each window test under an Xvfb of its
#     own, Mesa's software GL on two threads), with its ten slowest tests,
#  3. a clean build of a second fresh clone in another folder with the cache warm.
# Prints the times and the cache statistics. Uses a private cache folder, so
# the developer's own cache is left alone.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
work="$(mktemp -d /tmp/build-times.XXXXXX)"
trap 'rm -rf "$work"' EXIT
export CCACHE_DIR="$work/ccache"
bash "$root/scripts/install-deps.sh"

seconds() { date +%s; }
run_two_cores() { taskset -c 0,1 "$@"; }

git clone -q "$root" "$work/first"
start=$(seconds)
run_two_cores env BUILD_DIR="$work/first/build" bash "$work/first/scripts/build.sh" >"$work/first.log" 2>&1
build_first=$(( $(seconds) - start ))

start=$(seconds)
run_two_cores env LP_NUM_THREADS=2 ALSOFT_DRIVERS=null ctest --test-dir "$work/first/build" -j 2 \
  >"$work/tests.log" 2>&1 || true
tests_first=$(( $(seconds) - start ))
ccache -z >/dev/null

git clone -q "$root" "$work/second"
start=$(seconds)
run_two_cores env BUILD_DIR="$work/second/build" CCACHE_LOGFILE="$work/second-ccache.log" \
  bash "$work/second/scripts/build.sh" >"$work/second.log" 2>&1
build_second=$(( $(seconds) - start ))

echo "clean build, cold cache, 2 cores:  ${build_first} s"
echo "full test run, 2 cores:            ${tests_first} s ($(grep -m1 'tests passed' "$work/tests.log" || echo 'no test summary'))"
echo "ten slowest tests:"
bash "$root/scripts/slowest-tests.sh" "$work/tests.log" 10
sed -n '/The following tests FAILED/,$p' "$work/tests.log"
echo "second clone, warm cache, 2 cores: ${build_second} s"
ccache -s | sed -n '1,8p'
echo "compiles the second clone missed:"
grep -B40 "Result: cache_miss" "$work/second-ccache.log" | sed -n 's/.*Source file: /  /p' | sort -u
