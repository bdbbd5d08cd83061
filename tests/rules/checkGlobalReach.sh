#!/usr/bin/env bash
# The café's lower layers take their collaborators from what they are handed,
# never from a global:
#   - no source of game_data, game_widgets or game_cafe (game/src/Data, Base,
#     Effects, Game) calls getInstance();
#   - no interface of the game (a class "iName" under game/src) derives from
#     the singleton base.
# What the layers still do of it is listed in tests/rules/globalReach.pending,
# a list that only shrinks: a line "getInstance FILE N" lets FILE make N calls,
# a line "singleton INTERFACE FILE" lets that interface stay a singleton.
# A source over its count, a singleton interface not listed, and a listed
# allowance the tree no longer uses (a count above the calls left, an interface
# that is no singleton any more) are breaches; the last tells the line to write.
# Comments do not count. Prints each breach as "file:line: rule: text" (or
# "file: rule: text"), then their number, and exits 1 when there is one.
#   tests/rules/checkGlobalReach.sh [DIR] [--shrink]
# --shrink rewrites the list to what the tree still makes, lowering counts and
# dropping what is gone; it never raises a count nor adds a line.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
shrink=0
for argument in "$@"; do
  case "$argument" in
    --shrink) shrink=1 ;;
    *) root="$(cd "$argument" && pwd)" ;;
  esac
done
exec python3 - "$root" "$shrink" <<'PY'
import os, re, subprocess, sys

root, shrink = sys.argv[1], sys.argv[2] == "1"
os.chdir(root)
pending_path = "tests/rules/globalReach.pending"
lower_layers = ("game/src/Data/", "game/src/Base/", "game/src/Effects/", "game/src/Game/")

def sources():
    try:
        listed = subprocess.run(["git", "ls-files", "--cached", "--others", "--exclude-standard", "--", "game/src"],
                                capture_output=True, text=True, check=True).stdout.split("\n")
        inside = subprocess.run(["git", "rev-parse", "--show-toplevel"], capture_output=True, text=True)
        if inside.returncode != 0 or os.path.realpath(inside.stdout.strip()) != os.path.realpath(root):
            raise OSError
    except (OSError, subprocess.CalledProcessError):
        listed = [os.path.relpath(os.path.join(d, f), root) for d, _, fs in os.walk("game/src") for f in fs]
    return sorted(f for f in listed if f.endswith((".h", ".cpp")) and os.path.isfile(f))

def without_comments(text):
    # Keeps the line breaks, so line numbers stay; strings stay as they are.
    text = re.sub(r"/\*.*?\*/", lambda m: "\n" * m.group(0).count("\n"), text, flags=re.S)
    return re.sub(r"//[^\n]*", "", text)

calls = {}       # file -> [(line, text)]
singletons = {}  # (interface, file) -> line
interface = re.compile(r"\bclass\s+(i[A-Z]\w*)\s*(?:final\s*)?:([^{;]*)\{")
for path in sources():
    with open(path, encoding="utf-8", errors="replace") as f:
        raw = f.read()
    code = without_comments(raw)
    lines = raw.split("\n")
    if path.startswith(lower_layers):
        for number, line in enumerate(code.split("\n"), 1):
            for _ in re.finditer(r"\bgetInstance\s*\(", line):
                calls.setdefault(path, []).append((number, lines[number - 1].strip()))
    for match in interface.finditer(code):
        if re.search(r"\bcSingleton\s*<", match.group(2)):
            singletons[(match.group(1), path)] = code.count("\n", 0, match.start()) + 1

allowed_calls, allowed_singletons = {}, set()
if os.path.isfile(pending_path):
    with open(pending_path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            words = line.split()
            if not words or words[0].startswith("#"):
                continue
            if words[0] == "getInstance" and len(words) == 3 and words[2].isdigit():
                allowed_calls[words[1]] = int(words[2])
            elif words[0] == "singleton" and len(words) == 3:
                allowed_singletons.add((words[1], words[2]))
            else:
                sys.exit(f"{pending_path}:{number}: not a pending line: {line.strip()}")

breaches = []
for path, found in sorted(calls.items()):
    allowance = allowed_calls.get(path, 0)
    if len(found) > allowance:
        for number, text in found[allowance:]:
            breaches.append(f"{path}:{number}: getInstance() in the café's lower layers: {text}")
for path, allowance in sorted(allowed_calls.items()):
    left = len(calls.get(path, []))
    if left < allowance and not shrink:
        breaches.append(f"{path}: pending allowance no longer used: write \"getInstance {path} {left}\""
                        if left else f"{path}: pending allowance no longer used: drop its getInstance line")
for (name, path), number in sorted(singletons.items(), key=lambda item: (item[0][1], item[1])):
    if (name, path) not in allowed_singletons:
        breaches.append(f"{path}:{number}: interface derives from the singleton base: {name}")
for name, path in sorted(allowed_singletons):
    if (name, path) not in singletons and not shrink:
        breaches.append(f"{path}: pending allowance no longer used: drop \"singleton {name} {path}\"")

if shrink:
    kept_calls = {p: min(a, len(calls.get(p, []))) for p, a in allowed_calls.items()}
    kept_singletons = sorted(s for s in allowed_singletons if s in singletons)
    with open(pending_path, encoding="utf-8") as f:
        header = [line for line in f.read().split("\n") if line.startswith("#")]
    with open(pending_path, "w", encoding="utf-8") as f:
        f.write("\n".join(header) + "\n")
        for path in sorted(p for p, n in kept_calls.items() if n):
            f.write(f"getInstance {path} {kept_calls[path]}\n")
        for name, path in kept_singletons:
            f.write(f"singleton {name} {path}\n")
    breaches = [b for b in breaches if "pending allowance" not in b]

pending = sum(min(len(calls.get(p, [])), a) for p, a in allowed_calls.items())
if breaches:
    print("\n".join(sorted(breaches)), file=sys.stderr)
    print(f"global reach: {len(breaches)} breach(es)", file=sys.stderr)
    sys.exit(1)
print(f"global reach: no breach; pending: {pending} getInstance() call(s) in {sum(1 for p in calls)} "
      f"source(s), {len(singletons)} singleton interface(s)")
PY
