#!/usr/bin/env bash
# Runs bench/ui_frame (the real engine) and bench/ui_frame_plain (bare OGRE)
# interleaved for N = 1000 and 10000 pictures, moving and still, and prints
# the median frame time of each and the ratio engine / plain per N.
#
# Usage: bench/ui_frame.sh [build folder] [rounds] [frames]
# Starts its own Xvfb when DISPLAY is not set.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-$here/../build}"
rounds="${2:-5}"
frames="${3:-300}"
export ALSOFT_DRIVERS=null
export vblank_mode=0
if [ -z "${DISPLAY:-}" ]; then
  source "$here/../scripts/xvfb.sh"
  xvfb_start
fi
results="$(mktemp)"
trap 'rm -f "$results"; if declare -F xvfb_stop >/dev/null; then xvfb_stop; fi' EXIT
for round in $(seq "$rounds"); do
  for n in 1000 10000; do
    for mode in moving still; do
      "$build/bench/ui_frame" "$n" "$mode" "$frames" 2>/dev/null | grep '^engine' >>"$results"
      "$build/bench/ui_frame_plain" "$n" "$mode" "$frames" 2>/dev/null | grep '^plain' >>"$results"
    done
  done
  echo "round $round of $rounds done" >&2
done
python3 - "$results" <<'PY'
import re, statistics, sys
times = {}
for line in open(sys.argv[1]):
    m = re.match(r"(\w+) n=(\d+) mode=(\w+) ms=([\d.]+)", line)
    if m:
        times.setdefault((m[1], int(m[2]), m[3]), []).append(float(m[4]))
print(f"{'N':>6} {'mode':>7} {'engine ms':>10} {'plain ms':>9} {'ratio':>6}  runs")
for n in (1000, 10000):
    for mode in ("moving", "still"):
        engine = times.get(("engine", n, mode), [])
        plain = times.get(("plain", n, mode), [])
        if not engine or not plain:
            print(f"{n:>6} {mode:>7} missing runs")
            continue
        e, p = statistics.median(engine), statistics.median(plain)
        print(f"{n:>6} {mode:>7} {e:>10.3f} {p:>9.3f} {e / p:>6.3f}  {len(engine)}/{len(plain)}")
PY
