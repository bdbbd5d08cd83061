#!/usr/bin/env bash
# Runs the whole suite as a loaded two-core CI machine would, several times in
# a row: pinned to cores 0 and 1 (taskset, Mesa's software GL on two threads)
# while stress-ng keeps those same two cores busy half their time. Builds
# first (on every core). Prints each run's time and result and the ten
# slowest tests of each; exits 1 when any run failed.
#   ci-under-load.sh [runs, default 3]
# The build folder is build/ (or $BUILD_DIR); each run's output is kept in
# <build>/ci-under-load-<n>.log. CORES names two other cores ("2,3"), so that
# runs of separate clones can share a larger machine.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-3}"
build="${BUILD_DIR:-$root/build}"
cores="${CORES:-0,1}"

bash "$root/scripts/install-deps.sh"
BUILD_DIR="$build" bash "$root/scripts/build.sh"

stress_pid=""
stop_stress() {
  if [ -n "$stress_pid" ]; then
    kill "$stress_pid" 2>/dev/null || true
    wait "$stress_pid" 2>/dev/null || true
    stress_pid=""
  fi
}
trap stop_stress EXIT

failed=0
summary=()
for run in $(seq 1 "$runs"); do
  log="$build/ci-under-load-$run.log"
  # One worker a core, each busy half of its time.
  taskset -c "$cores" stress-ng --cpu 2 --cpu-load 50 --quiet &
  stress_pid=$!
  start=$(date +%s)
  set +e
  taskset -c "$cores" env LP_NUM_THREADS=2 ALSOFT_DRIVERS=null \
    ctest --test-dir "$build" --output-on-failure -j 2 >"$log" 2>&1
  code=$?
  set -e
  seconds=$(( $(date +%s) - start ))
  stop_stress
  result="$(grep -m1 'tests passed' "$log" || echo 'no test summary')"
  [ "$code" -eq 0 ] || failed=1
  summary+=("run $run: ${seconds} s, exit $code, $result")
  echo "run $run: ${seconds} s, exit $code, $result"
  echo "  ten slowest tests:"
  bash "$root/scripts/slowest-tests.sh" "$log" 10 | sed 's/^/  /'
  if [ "$code" -ne 0 ]; then
    sed -n '/The following tests FAILED/,$p' "$log"
  fi
done

printf '%s\n' "${summary[@]}"
exit $failed
