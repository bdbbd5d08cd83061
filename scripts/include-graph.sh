#!/usr/bin/env bash
# Prints the include structure of the tracked sources below game/ and engine/:
# the include edges between folders (how many includes run from one folder to
# another) and every include cycle between the game's classes. A class is a
# header with its source: a source that includes another class's header makes
# the class depend on it, so A.cpp including B.h while B.cpp includes A.h is a
# cycle. Exits 1 when it finds a cycle.
#   scripts/include-graph.sh                   edges and cycles
#   scripts/include-graph.sh --cycles          cycles only
#   scripts/include-graph.sh [--cycles] DIR    of another tree than this one
set -euo pipefail
mode=""
if [ "${1:-}" = "--cycles" ]; then
  mode="--cycles"
  shift
fi
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
exec python3 - "$root" "$mode" <<'PY'
import collections, os, re, subprocess, sys

root, mode = sys.argv[1], sys.argv[2]
os.chdir(root)
try:
    # Tracked and new files; one deleted but not yet committed is gone.
    files = subprocess.check_output(["git", "ls-files", "--cached", "--others", "--exclude-standard", "game",
                                     "engine"], text=True, stderr=subprocess.DEVNULL).split()
except (OSError, subprocess.CalledProcessError):
    files = [os.path.join(d, f)[2:] for top in ("./game", "./engine") for d, _, fs in os.walk(top) for f in fs]
files = sorted(f for f in files if f.endswith((".h", ".cpp")) and os.path.isfile(f))
known = set(files)
include = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)

# Include roots: the game's folders and the engine's layer folders.
roots = ["game/src", "engine/src", "engine/components", "engine/platform"]

def resolve(source, name):
    for folder in [os.path.dirname(source)] + roots:
        candidate = os.path.normpath(os.path.join(folder, name))
        if candidate in known:
            return candidate
    return None

edges = collections.defaultdict(set)
for source in files:
    with open(source, encoding="utf-8", errors="replace") as text:
        for name in include.findall(text.read()):
            target = resolve(source, name)
            if target:
                edges[source].add(target)

def folder(path):
    return os.path.dirname(path)

if mode != "--cycles":
    between = collections.Counter()
    for source, targets in edges.items():
        for target in targets:
            if folder(source) != folder(target):
                between[(folder(source), folder(target))] += 1
    print("include edges between folders (from -> to: includes)")
    for (a, b), count in sorted(between.items()):
        print(f"  {a} -> {b}: {count}")

# Classes of the game: a header and its source are one node.
def unit(path):
    return path.rsplit(".", 1)[0]

graph = collections.defaultdict(set)
for source, targets in edges.items():
    if not source.startswith("game/"):
        continue
    for target in targets:
        if target.startswith("game/") and unit(target) != unit(source):
            graph[unit(source)].add(unit(target))

# Strongly connected components (iterative Tarjan).
index, low, on_stack, stack, cycles, counter = {}, {}, set(), [], [], [0]
for start in sorted(graph):
    if start in index:
        continue
    work = [(start, iter(sorted(graph[start])))]
    index[start] = low[start] = counter[0]; counter[0] += 1
    stack.append(start); on_stack.add(start)
    while work:
        node, children = work[-1]
        for child in children:
            if child not in index:
                index[child] = low[child] = counter[0]; counter[0] += 1
                stack.append(child); on_stack.add(child)
                work.append((child, iter(sorted(graph[child]))))
                break
            if child in on_stack:
                low[node] = min(low[node], index[child])
        else:
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                component = []
                while True:
                    member = stack.pop(); on_stack.discard(member); component.append(member)
                    if member == node:
                        break
                if len(component) > 1:
                    cycles.append(sorted(component))

if not cycles:
    print("no include cycle between the game's classes")
    sys.exit(0)
for component in cycles:
    members = set(component)
    print(f"include cycle of {len(component)} classes:")
    for member in component:
        inside = sorted(t for t in graph[member] if t in members)
        print(f"  {member} -> " + ", ".join(inside))
sys.exit(1)
PY
