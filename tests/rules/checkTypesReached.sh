#!/usr/bin/env bash
# Every source below engine/ and game/ reaches, through its own quoted
# includes, the header of each class it names with "::" (a static member, an
# enumerator, a nested type: what needs the class whole). The batched build
# lets a source lean on a header that another source of its batch included;
# this check finds that in seconds, where a build without batches takes long.
# A class is one whose definition ("class X" or "struct X" with a body) is in
# exactly one header of the tree. Prints each breach as
# "file:line: X:: without an include that reaches header" and exits 1 when
# there is one.
#   tests/rules/checkTypesReached.sh [DIR]   the tree at DIR (default: this one)
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/../.." && pwd)}"
exec python3 - "$root" <<'PY'
import os, re, subprocess, sys

root = sys.argv[1]
os.chdir(root)
try:
    files = subprocess.check_output(["git", "ls-files", "--cached", "--others", "--exclude-standard",
                                     "game", "engine"], text=True, stderr=subprocess.DEVNULL).split()
except (OSError, subprocess.CalledProcessError):
    files = [os.path.join(d, f)[2:] for top in ("./game", "./engine") for d, _, fs in os.walk(top) for f in fs]
files = sorted(f for f in files if f.endswith((".h", ".cpp")) and os.path.isfile(f))
known = set(files)
# The include roots: the game's and the engine's layer folders, and the
# particle format's library, which is its own root.
roots = ["game/src", "engine/src", "engine/components", "engine/platform", "engine/components/scene/particles/format"]
include = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
definition = re.compile(r'^\s*(?:template\s*<[^>]*>\s*)?(?:class|struct)\s+(?:\w+_API\s+)?(\w+)\b[^;]*$', re.M)
qualified = re.compile(r'\b([A-Za-z_]\w*)::')
comment = re.compile(r'//[^\n]*|/\*.*?\*/', re.S)
literal = re.compile(r'"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])\'')

def text(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read()

def code(path):
    # Comments and literals blanked, lines kept.
    blank = lambda m: re.sub(r'[^\n]', ' ', m.group(0))
    return literal.sub(blank, comment.sub(blank, text(path)))

def resolve(source, name):
    for folder in [os.path.dirname(source)] + roots:
        candidate = os.path.normpath(os.path.join(folder, name))
        if candidate in known:
            return candidate
    return None

direct = {f: [r for r in (resolve(f, n) for n in include.findall(text(f))) if r] for f in files}

def reached(source):
    seen, todo = set(), [source]
    while todo:
        for nxt in direct[todo.pop()]:
            if nxt not in seen:
                seen.add(nxt)
                todo.append(nxt)
    return seen

defined = {}
for f in files:
    if f.endswith(".h"):
        for name in set(definition.findall(code(f))):
            defined.setdefault(name, set()).add(f)
homes = {name: next(iter(hs)) for name, hs in defined.items() if len(hs) == 1}

breaches = []
for f in files:
    if not f.endswith(".cpp"):
        continue
    body = code(f)
    own = set(definition.findall(body))
    headers = reached(f)
    for number, line in enumerate(body.split("\n"), 1):
        for name in qualified.findall(line):
            home = homes.get(name)
            if home and name not in own and home not in headers:
                breaches.append("%s:%d: %s:: without an include that reaches %s" % (f, number, name, home))

for breach in breaches:
    print(breach, file=sys.stderr)
if breaches:
    print("types reached: %d breach(es)" % len(breaches), file=sys.stderr)
    sys.exit(1)
print("types reached: %d sources checked, no breach" % sum(f.endswith(".cpp") for f in files))
PY
