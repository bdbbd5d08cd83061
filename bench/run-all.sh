#!/usr/bin/env bash
# Runs every benchmark against its limit (a bare OGRE program doing the same
# work) or its peer (ParticleFX, Boost Graph), each side in a process of its
# own, the sides interleaved over several rounds, with equal process settings
# (allocator tuning, window, vsync, textures without mipmaps), and prints
# one table: benchmark, N, ours, peer/limit, ratio, load average, what each
# side drew.
#
# ours and peer/limit are the medians of each side's runs; ratio is the median
# of the per-round ratios ours / peer; load is the 1-minute load average, the
# lowest and highest seen during the row; budget tells whether a row with a
# budget kept it (the café at scale: its frame within 1.1 times the bare draw
# with 60 visitors, its load within 2 s, its logic frame with 200 visitors
# within 2 ms). Where a row has two peer strategies
# (the UI's still frames: rewriting the buffer every frame or writing it
# once), each round's better one is the limit. Rows without a peer show "-".
#
# Drawn counts: the rendered rows' sides report what their last frame drew
# as entities/batches/triangles/textures (entities whose bounds the camera
# sees; batches and triangles as the render system counted them; distinct
# textures drawn). A row whose two sides drew different counts in any round
# is marked MISMATCH, and the script then ends with status 1 after the
# table: its timings compare different work.
#
# Frame rows run with vsync off on both sides (vblank_mode=0); the cold start
# runs both sides with the game's own vsync setting, which the bare side
# takes from the game's window.
#
# Usage: bench/run-all.sh [--quick] [--all-cores] [build folder]
#   --quick      two rounds of short runs (half an hour on two busy cores);
#                the default is three rounds of longer runs
#   --all-cores  runs on the whole machine; the default pins the run to two
#                cores (taskset -c 0,1, LP_NUM_THREADS=2 for Mesa's software
#                rasteriser), as on a small CI machine
# BENCH_ROWS=<regular expression> runs only the rows whose benchmark name it
# matches (e.g. BENCH_ROWS='^CafeAtScale|^CafeLoadAtScale|^VisitorLogic').
# Builds the benchmarks it needs (configuring the build folder first when it is
# new) and starts its own Xvfb when DISPLAY is not set.
#
# A program joins the table through a row below: each side is a command that
# prints "ms=<milliseconds>" (whole-program timing), and what it drew as
# "entities=<n> batches=<n> triangles=<n> textures=<n>", or a Google Benchmark
# filter whose real time (and counters in_view, batches, triangles, textures)
# are read from its JSON output.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
quick=0
all_cores=0
arguments=("$@")
while [ $# -gt 0 ]; do
  case "$1" in
    --quick) quick=1; shift ;;
    --all-cores) all_cores=1; shift ;;
    *) break ;;
  esac
done
# Two cores: the whole run, Xvfb and the build included, is pinned.
if [ "$all_cores" = 0 ] && [ -z "${BENCH_PINNED:-}" ]; then
  exec env BENCH_PINNED=1 LP_NUM_THREADS=2 taskset -c 0,1 "$0" "${arguments[@]}"
fi
cores="$(nproc)"
build="$(mkdir -p "${1:-$here/../build}" && cd "${1:-$here/../build}" && pwd)"
if [ "$quick" = 1 ]; then rounds=2; frames=60; min_time=0.1; else rounds=3; frames=200; min_time=0.5; fi

if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$here/.." -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
ninja -C "$build" -j2 ui_frame ui_frame_plain particles scene_frame cafe_start cafe_start_plain path_find >&2

export ALSOFT_DRIVERS=null vblank_mode=0 LIBGL_ALWAYS_SOFTWARE=1
if [ -z "${DISPLAY:-}" ]; then
  source "$here/../scripts/xvfb.sh"
  xvfb_start
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"; if declare -F xvfb_stop >/dev/null; then xvfb_stop; fi' EXIT
cd "$work"
results="$work/results"
export BENCH_SCENE="$work/scene.txt"
# A per-user folder of the run's own: the engine's single-instance lock and
# the programs' settings never meet the player's, nor another run's.
export XDG_DATA_HOME="$work/user"
mkdir -p "$XDG_DATA_HOME"
bin="$build/bench"

# The value in milliseconds printed by a whole-program run and what it drew
# ("<entities>/<batches>/<triangles>/<textures>", "-" when it does not say).
whole() {
  local out ms drawn
  out="$(BENCH_LAUNCH_NS="$(date +%s%N)" "$@" 2>/dev/null || true)"
  ms="$(sed -n 's/.*ms=\([0-9.]*\).*/\1/p' <<<"$out" | tail -1)"
  drawn="$(sed -n 's/.*entities=\([0-9]*\) batches=\([0-9]*\) triangles=\([0-9]*\) textures=\([0-9]*\).*/\1\/\2\/\3\/\4/p' \
    <<<"$out" | tail -1)"
  [ -n "$ms" ] && echo "$ms ${drawn:--}"
}


# The real time in milliseconds of the one benchmark of a Google Benchmark
# program that the filter selects; its JSON output stays for gbench_counter.
gbench() {
  local program="$1" filter="$2" out="$work/gbench.json"
  rm -f "$out"
  "$bin/$program" --benchmark_filter="^$filter\$" --benchmark_out="$out" --benchmark_out_format=json \
    --benchmark_min_time="$min_time" >/dev/null 2>&1 || true
  [ -s "$out" ] || return 0
  python3 - "$out" <<'PY'
import json, sys
scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
runs = [b for b in json.load(open(sys.argv[1]))["benchmarks"] if not b.get("error_occurred")]
if runs:
    run = runs[0]
    counts = [run.get(name) for name in ("in_view", "batches", "triangles", "textures")]
    drawn = "/".join(str(int(c)) for c in counts) if None not in counts else "-"
    print(run["real_time"] * scale[run["time_unit"]], drawn)
PY
}

# A counter of the benchmark the last gbench ran, times the scale.
gbench_counter() {
  local counter="$1" scale="$2" out="$work/gbench.json"
  [ -s "$out" ] || return 0
  python3 - "$out" "$counter" "$scale" <<'PY'
import json, sys
runs = [b for b in json.load(open(sys.argv[1]))["benchmarks"] if not b.get("error_occurred")]
if runs and sys.argv[2] in runs[0]:
    print(runs[0][sys.argv[2]] * float(sys.argv[3]))
PY
}

# One measure of one side: appends "<row>|<N>|<side>|<round>|<ms>|<load>|<drawn>".
record() {
  local row="$1" n="$2" side="$3" round="$4"; shift 4
  if [ -n "${BENCH_ROWS:-}" ] && ! [[ "$row" =~ $BENCH_ROWS ]]; then return 0; fi
  local value ms drawn
  value="$("$@" || true)"
  read -r ms drawn <<<"$value" || true
  echo "$row|$n|$side|$round|${ms:-nan}|$(cut -d' ' -f1 /proc/loadavg)|${drawn:--}" >>"$results"
}

ui_row() {
  local n="$1" mode="$2" round="$3"
  record "ui_frame $mode" "$n" ours "$round" whole "$bin/ui_frame" "$n" "$mode" "$frames"
  record "ui_frame $mode" "$n" peer "$round" whole "$bin/ui_frame_plain" "$n" "$mode" rewrite "$frames"
  if [ "$mode" = still ]; then
    record "ui_frame $mode" "$n" peer "$round" whole "$bin/ui_frame_plain" "$n" "$mode" once "$frames"
  fi
}

# The scene frame of 40 skinned walking characters, once scene_frame offers it
# as the pair RenderWalkers/engine and RenderWalkers/plain.
walkers_row() {
  local round="$1"
  if "$bin/scene_frame" --benchmark_list_tests 2>/dev/null | grep -q '^RenderWalkers/engine'; then
    record "scene_frame walkers" 40 ours "$round" gbench scene_frame "RenderWalkers/engine/iterations:600/real_time"
    record "scene_frame walkers" 40 peer "$round" gbench scene_frame "RenderWalkers/plain/iterations:600/real_time"
  fi
}

for round in $(seq "$rounds"); do
  for n in 1000 10000 50000; do
    ui_row "$n" still "$round"
    ui_row "$n" moving "$round"
  done
  for size in 10/100 20/500 50/1000; do
    effects="${size%/*}" particles="${size#*/}"
    n=$((effects * particles))
    record "particles vs ParticleFX" "$n" ours "$round" \
      gbench particles "BM_PyroKit/effects:$effects/particles:$particles/real_time"
    record "particles vs ParticleFX" "$n" peer "$round" \
      gbench particles "BM_ParticleFX/effects:$effects/particles:$particles/real_time"
  done
  # The engine's side writes the scene its bare side then draws.
  record "RenderScene1" 1 ours "$round" gbench scene_frame "RenderScene1/engine/iterations:600/real_time"
  record "RenderScene1" 1 peer "$round" gbench scene_frame "RenderScene1/plain/iterations:600/real_time"
  # The running café with 30 visitors in; its CPU time on every thread as well,
  # which a busy machine disturbs less.
  record "RenderCafe" 30 ours "$round" gbench scene_frame "RenderCafe/game/iterations:600/real_time"
  record "RenderCafe CPU (all threads)" 30 ours "$round" gbench_counter cpu_ms 1
  record "RenderCafe" 30 peer "$round" gbench scene_frame "RenderCafe/plain/iterations:600/real_time"
  record "RenderCafe CPU (all threads)" 30 peer "$round" gbench_counter cpu_ms 1
  # The bare start draws the first café frame that cafe_start wrote.
  # Both sides with the game's own vsync setting.
  record "cafe cold start" 1 ours "$round" whole env -u vblank_mode "$bin/cafe_start"
  record "cafe cold start" 1 peer "$round" whole env -u vblank_mode "$bin/cafe_start_plain"
  record "CafeModuleLoad (warm)" 1 ours "$round" gbench scene_frame "CafeModuleLoad/iterations:9/manual_time"
  for n in 100 1000 5000; do
    record "SceneLogicFrame" "$n" ours "$round" gbench scene_frame "SceneLogicFrame/$n"
  done
  # The café at scale (eight staff, every device at work) with 10 to 200
  # visitors: its rendered frame against the bare draw of the same scene,
  # the module's load of its save, and its logic frame, not drawn, with each
  # visitor's cost.
  for n in 10 30 60 100 200; do
    record "CafeAtScale" "$n" ours "$round" gbench scene_frame "CafeAtScale/game/$n/iterations:120/real_time"
    record "CafeAtScale CPU (all threads)" "$n" ours "$round" gbench_counter cpu_ms 1
    record "CafeAtScale" "$n" peer "$round" gbench scene_frame "CafeAtScale/plain/iterations:120/real_time"
    record "CafeAtScale CPU (all threads)" "$n" peer "$round" gbench_counter cpu_ms 1
    record "CafeLoadAtScale" "$n" ours "$round" gbench scene_frame "CafeLoadAtScale/$n/iterations:5/manual_time"
    record "VisitorLogic frame" "$n" ours "$round" gbench scene_frame "VisitorLogic/$n/iterations:600/real_time"
    record "VisitorLogic per visitor" "$n" ours "$round" gbench_counter per_visitor_us 0.001
  done
  for graph in grid64 cafe_floor; do
    record "path_find $graph vs Boost A*" 1 ours "$round" gbench path_find "PathFindEngine/$graph"
    record "path_find $graph vs Boost A*" 1 peer "$round" gbench path_find "PathFindBoost/$graph"
  done
  walkers_row "$round"
  echo "round $round of $rounds done (load $(cut -d' ' -f1 /proc/loadavg))" >&2
done

python3 "$here/benchTable.py" "$results" "$cores"
