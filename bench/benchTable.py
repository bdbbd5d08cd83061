#!/usr/bin/env python3
"""The table of bench/run-all.sh from its results file.

Usage: benchTable.py <results> <cores>

Each line of the results file is one measure of one side:
"<row>|<N>|<ours or peer>|<round>|<ms or nan>|<1-minute load>|<drawn>", drawn
being "<entities>/<batches>/<triangles>/<textures>" or "-". Prints the core
count, then one line per row and N; a row whose sides both told what they drew
in a round and told different counts is marked MISMATCH, and the program then
ends with status 1.
"""
import math, statistics, sys
rows = {}
for line in open(sys.argv[1]):
    row, n, side, rnd, ms, load, drawn = line.strip().split("|")
    entry = rows.setdefault((row, int(n)), {"ours": {}, "peer": {}, "load": [], "drawn": {"ours": {}, "peer": {}}})
    value = float(ms)
    if not math.isnan(value):
        sides = entry[side]
        # Two peer strategies in one round: the better one is the limit.
        sides[rnd] = min(value, sides.get(rnd, value))
    if drawn != "-":
        entry["drawn"][side].setdefault(rnd, set()).add(drawn)
    entry["load"].append(float(load))

def ms(value):
    return f"{value:.6f}" if value < 0.01 else f"{value:.4f}" if value < 1 else f"{value:.3f}" if value < 100 else f"{value:.1f}"

# The budgets: (row, N or None for every N) -> (what is held to it, limit).
budgets = {("CafeAtScale", 60): ("ratio", 1.1), ("CafeLoadAtScale", None): ("ours", 2000.0),
           ("VisitorLogic frame", 200): ("ours", 2.0)}

def budget(row, n, ours_ms, ratio):
    rule = budgets.get((row, n)) or budgets.get((row, None))
    if not rule:
        return ""
    value = ratio if rule[0] == "ratio" else ours_ms
    if value is None:
        return "  budget: failed"
    unit = "x" if rule[0] == "ratio" else " ms"
    return f"  budget {rule[1]:g}{unit}: {'kept' if value <= rule[1] else 'MISSED'}"

def drawn(entry, side):
    counts = set().union(*entry["drawn"][side].values()) if entry["drawn"][side] else set()
    return " | ".join(sorted(counts)) if counts else "-"

# Both sides reported counts in a round and they differ.
def mismatched(entry):
    ours, peer = entry["drawn"]["ours"], entry["drawn"]["peer"]
    return any(r in peer and ours[r] != peer[r] for r in ours)

print(f"cores: {sys.argv[2]}")
print(f"{'benchmark':<32} {'N':>6} {'ours ms':>10} {'peer/limit ms':>14} {'ratio':>6}  {'load':<11}"
      f" {'ours drawn e/b/t/x':<22} {'peer drawn e/b/t/x':<22}")
failed = False
for (row, n), entry in rows.items():
    ours, peer = entry["ours"], entry["peer"]
    load = f"{min(entry['load']):.2f}-{max(entry['load']):.2f}"
    counts = f" {drawn(entry, 'ours'):<22} {drawn(entry, 'peer'):<22}"
    if mismatched(entry):
        counts += "  MISMATCH"
        failed = True
    if not ours:
        print(f"{row:<32} {n:>6} {'failed':>10} {'-':>14} {'-':>6}  {load:<11}{counts}{budget(row, n, None, None)}")
        continue
    ours_value = statistics.median(ours.values())
    ours_ms = ms(ours_value)
    if not peer:
        print(f"{row:<32} {n:>6} {ours_ms:>10} {'-':>14} {'-':>6}  {load:<11}{counts}"
              f"{budget(row, n, ours_value, None)}")
        continue
    ratios = [ours[r] / peer[r] for r in ours if r in peer]
    ratio_value = statistics.median(ratios) if ratios else None
    ratio = f"{ratio_value:>6.3f}" if ratios else f"{'-':>6}"
    print(f"{row:<32} {n:>6} {ours_ms:>10} {ms(statistics.median(peer.values())):>14} {ratio}  {load:<11}{counts}"
          f"{budget(row, n, ours_value, ratio_value)}")
sys.exit(1 if failed else 0)
