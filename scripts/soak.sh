#!/usr/bin/env bash
# The running café soaked: the data set's largest café (the top level's
# visitors, every expansion, tables on its terraces and the top level's
# machines) with its whole staff, played headless at a high game speed for a game time (an hour by
# default), while its resident memory is sampled. It passes when:
#  - the game ends by itself and its tez.log holds no "Error";
#  - memory is flat after warm-up: the last quarter's highest resident size
#    is at most 1.1 times the second quarter's (the first quarter warms up);
#  - frames stay steady: the median frame time of the last quarter is at
#    most 1.5 times the second quarter's;
#  - nobody is stuck: no visit lasts longer than its bound (each of a
#    visitor's six moods lasts at most the longest "StageWaitTime" of the
#    game database, 50 s: 300 s of waiting, doubled for queueing, walking
#    and eating: 600 s of play) and no member stands on one cell at work
#    for longer than a visit (at the end of a day the staff wait at their
#    places for the last visitors to leave).
#  - the café serves: at least one visit in 20 that came in ends paid.
# It prints the memory curve's summary, the frame time percentiles and the
# visits, and keeps its samples and log in the output folder.
# The speed is at most 12: the walkers skip a frame longer than 0.2 s of
# play, so at a higher speed nobody walks and the soak would prove nothing.
# With --short (the test suite's run of a few game minutes, on a machine
# whose cores other tests share) the frame times are told but not judged,
# memory may grow up to 1.25 times, as a short run still warms up, and only
# every other frame is drawn.
#
#   scripts/soak.sh [--seconds <game seconds>] [--speed <s>] [--cafe <cafe executable>] [--out <folder>] [--short]
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
seconds=3600
speed=12
cafe="$here/../build/bin/cafe"
out=""
short=0
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) seconds="$2"; shift 2 ;;
    --speed) speed="$2"; shift 2 ;;
    --cafe) cafe="$2"; shift 2 ;;
    --out) out="$2"; shift 2 ;;
    --short) short=1; shift ;;
    *) echo "usage: $0 [--seconds N] [--speed S] [--cafe PATH] [--out DIR] [--short]" >&2; exit 2 ;;
  esac
done
[ -x "$cafe" ] || { echo "soak: no game at $cafe (build it first)" >&2; exit 2; }
maxSpeed=12
if ! [[ "$speed" =~ ^[0-9]+$ ]] || [ "$speed" -lt 1 ] || [ "$speed" -gt "$maxSpeed" ]; then
  echo "soak: the speed must be a whole number from 1 to $maxSpeed, not \"$speed\":" \
    "the walkers skip frames longer than 0.2 s of play, so a faster soak is no soak" >&2
  exit 2
fi
[ -n "$out" ] || out="$(mktemp -d /tmp/soak.XXXXXX)"
mkdir -p "$out/home"

if [ -z "${DISPLAY:-}" ]; then
  # shellcheck source=scripts/xvfb.sh
  source "$here/xvfb.sh"
  xvfb_start
fi

memoryRatio=1.1
drawEvery=1
[ "$short" -eq 0 ] || { memoryRatio=1.25; drawEvery=2; }
visitBound=600
standBound=$visitBound
# Frames of 1/60 s times the speed; a line of the soak aid every 5 s of play.
frames=$(( seconds * 60 / speed ))
watch=$(( 300 / speed ))
[ "$watch" -ge 1 ] || watch=1
# The whole staff, each trained to the top of its shop levels (the band at
# its full three); tables on the expansions' terraces, the wide serving
# table the waiters take the orders from, four stools at the bar, the
# machines and cases of the top level, the stage and the phone.
staff="barista1:4 barista2:4 waiter1:4 waiter2:4 courier1:4 musician1:2"
devices="table4_style0 21 8 table4_style0 21 14 table4_style0 4 18 table4_style0 12 18 table2_style0 21 3"
devices+=" table2_style0 17 18 oficiant_table0_1 15 1 bar_chair1 4 4 bar_chair1 5 4 bar_chair1 6 4 bar_chair1 7 4"
devices+=" tea_machine2 8 0 cocoa_machine2 13 0 fridge_milk 10 0 icecream_freezer2 1 3"
devices+=" syrup_chocolate 1 5 syrup_caramel 1 7 scener 16 9 phone 3 5"

log="$out/home/Talvory/Glimmerbrookly/tez.log"
rss="$out/rss.txt"
: > "$rss"
env XDG_DATA_HOME="$out/home" ALSOFT_DRIVERS=null TEZ_TEST_COMICS_SEEN=1 TEZ_TEST_TUTORIAL_TAUGHT=1 \
  TEZ_HEADLESS_FRAMES="$frames" TEZ_HEADLESS_SPEED="$speed" TEZ_HEADLESS_DRAW_EVERY="$drawEvery" TEZ_TEST_LARGEST_CAFE=1 \
  TEZ_TEST_HIRE="$staff" TEZ_TEST_DEVICE="$devices" TEZ_TEST_SOAK_WATCH="$watch" \
  "$cafe" > "$out/cafe.out" 2>&1 &
pid=$!
# An interrupted soak takes its game with it.
trap 'kill "$pid" 2>/dev/null || true' EXIT
start=$(date +%s)
while kill -0 "$pid" 2>/dev/null; do
  kb=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)
  [ -n "$kb" ] && echo "$(( $(date +%s) - start )) $kb" >> "$rss"
  sleep 2
done
status=0
wait "$pid" || status=$?
wall=$(( $(date +%s) - start ))

fail=0
say() { echo "soak: $*"; }
bad() { echo "soak: FAIL: $*"; fail=1; }

[ "$status" -eq 0 ] || bad "the game ended with $status (see $out/cafe.out)"
[ -f "$log" ] || { bad "no tez.log"; exit 1; }
errors=$(grep -c "Error" "$log" || true)
[ "$errors" -eq 0 ] || bad "$errors lines with \"Error\" in $log"

# Memory: quarters of the samples after the first.
read -r n q1 q2 q3 q4 <<< "$(awk '{ v[NR] = $2 } END {
  n = NR; for (q = 1; q <= 4; ++q) m[q] = 0
  for (i = 1; i <= n; ++i) { q = int((i - 1) * 4 / n) + 1; if (v[i] > m[q]) m[q] = v[i] }
  print n, m[1], m[2], m[3], m[4] }' "$rss")"
say "game time ${seconds} s at speed ${speed} in ${wall} s; ${n} memory samples"
say "resident memory, highest per quarter: ${q1} ${q2} ${q3} ${q4} kB"
if [ "$n" -lt 8 ]; then
  bad "too few memory samples"
elif ! awk -v a="$q2" -v b="$q4" -v r="$memoryRatio" 'BEGIN { exit !(b <= r * a) }'; then
  bad "memory grows: last quarter ${q4} kB > ${memoryRatio} x second quarter ${q2} kB"
fi

# The soak aid's lines: frame times, the longest visit and stand.
soak="$out/soak.txt"
sed -n 's/.*Test aid: soak at \([0-9]*\) s of play: frame \([0-9.]*\) ms mean \([0-9.]*\) ms max; visitors \([0-9]*\) longest visit \([0-9]*\) s; staff \([0-9]*\) longest stand \([0-9]*\) s.*/\1 \2 \3 \4 \5 \6 \7/p' \
  "$log" > "$soak"
lines=$(wc -l < "$soak")
if [ "$lines" -lt 8 ]; then
  bad "only $lines soak lines in the log"
else
  read -r p50 p95 p99 worst m2 m4 <<< "$(awk '{ f[NR] = $2; if ($3 > w) w = $3 } END {
    n = NR
    for (i = 1; i <= n; ++i) s[i] = f[i]
    for (i = 2; i <= n; ++i) { x = s[i]; j = i - 1; while (j > 0 && s[j] > x) { s[j + 1] = s[j]; --j } s[j + 1] = x }
    p50 = s[int(0.5 * (n - 1)) + 1]; p95 = s[int(0.95 * (n - 1)) + 1]; p99 = s[int(0.99 * (n - 1)) + 1]
    # The medians of the second and last quarters.
    for (q = 2; q <= 4; q += 2) {
      k = 0; delete t
      for (i = 1; i <= n; ++i) if (int((i - 1) * 4 / n) + 1 == q) t[++k] = f[i]
      for (i = 2; i <= k; ++i) { x = t[i]; j = i - 1; while (j > 0 && t[j] > x) { t[j + 1] = t[j]; --j } t[j + 1] = x }
      med[q] = t[int((k + 1) / 2)]
    }
    print p50, p95, p99, w, med[2], med[4] }' "$soak")"
  say "frame time over windows of ${watch} frames: p50 ${p50} ms, p95 ${p95} ms, p99 ${p99} ms, worst frame ${worst} ms"
  say "median frame time: second quarter ${m2} ms, last quarter ${m4} ms"
  [ "$short" -eq 1 ] || awk -v a="$m2" -v b="$m4" 'BEGIN { exit !(b <= 1.5 * a) }' ||
    bad "frames slow down: ${m4} ms > 1.5 x ${m2} ms"
  read -r visit stand visitors staffOn <<< "$(awk '{ if ($5 > v) v = $5; if ($7 > s) s = $7; if ($4 > c) c = $4; if ($6 > m) m = $6 }
    END { print v + 0, s + 0, c + 0, m + 0 }' "$soak")"
  say "longest visit ${visit} s (bound ${visitBound}), longest stand ${stand} s (bound ${standBound}); up to ${visitors} visitors and ${staffOn} staff at once"
  [ "$visit" -le "$visitBound" ] || bad "a visit lasted ${visit} s"
  [ "$stand" -le "$standBound" ] || bad "a member stood at work ${stand} s on one cell"
  [ "$staffOn" -ge 1 ] || bad "no staff on the scene"
fi
came=$(grep -c "comes in" "$log" || true)
turned=$(grep -c "is turned away\|and walks on" "$log" || true)
left=$(grep -c "has left the café" "$log" || true)
paid=$(grep -c "pays [0-9]* and a tip" "$log" || true)
say "visits: ${came} came, ${turned} turned away, ${left} left, ${paid} paid"
[ "$came" -gt 0 ] || bad "no visitor came"
[ $(( paid * 20 )) -ge "$came" ] || bad "the café starves: ${paid} paid of ${came} that came (at least one in 20)"
stuck=0
[ "$fail" -eq 0 ] || stuck="see above"
say "stuck: ${stuck}; samples and log in $out"
exit "$fail"
