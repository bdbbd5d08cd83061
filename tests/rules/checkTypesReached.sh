#!/usr/bin/env bash
# Every source below engine/, game/, tests/, bench/ and tools/ reaches, through
# its own quoted includes, the header of each name it uses whole. The batched
# build lets a source lean on a header that another source of its batch
# included; this check finds that in seconds, where a build without batches
# takes long. The names are those declared in exactly one header of the tree:
#   - a class, struct or enum (with a body) named with "::" (a static member,
#     an enumerator, a nested type), created ("new X", "X(...)", "X{...}",
#     "X name;" by value), measured (sizeof), cast to (static_cast and
#     dynamic_cast), taken as a base, or reached through a variable the
#     source declares of it or a member its class's header declares ("X* name"
#     and then "name->" or "name."), or through what a method of such a
#     variable gives ("name->get()->", and a member's "f(mName->get())",
#     which may convert the result to a base class);
#   - a namespace named with "::";
#   - a type alias (typedef, using), a macro or an enumerator of an enum
#     without a scope, wherever it is named;
#   - a function of a namespace called with its namespace ("tez::f(...)").
# A name the source declares itself is its own. Prints each breach once per
# source, at its first use, as "file:line: X without an include that reaches
# header" and exits 1 when there is one.
#   tests/rules/checkTypesReached.sh [DIR]   the tree at DIR (default: this one)
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/../.." && pwd)}"
exec python3 - "$root" <<'PY'
import os, re, subprocess, sys

root = sys.argv[1]
os.chdir(root)
tops = ["game", "engine", "tests", "bench", "tools"]
try:
    files = subprocess.check_output(["git", "ls-files", "--cached", "--others", "--exclude-standard"] + tops,
                                    text=True, stderr=subprocess.DEVNULL).split()
except (OSError, subprocess.CalledProcessError):
    files = [os.path.join(d, f)[2:] for top in tops for d, _, fs in os.walk("./" + top) for f in fs]
files = sorted(f for f in files if f.endswith((".h", ".cpp")) and os.path.isfile(f))
known = set(files)
# The include roots: the game's and the engine's layer folders, the particle
# format's library, which is its own root, the tests' support, the
# benchmarks' headers (the particle tests check their frame copy) and the
# asset generator's sources.
roots = ["game/src", "engine/src", "engine/components", "engine/platform", "engine/components/scene/particles/format",
         "tests/support", "tests/support/counting", "tests", "tests/unit", "bench", "tools/assetgen/src"]
include = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
comment = re.compile(r'//[^\n]*|/\*.*?\*/', re.S)
raw = re.compile(r'R"([^(\s]*)\(.*?\)\1"', re.S)
literal = re.compile(r'"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])\'')
directive = re.compile(r'^[ \t]*#(?:[^\n]*\\\n)*[^\n]*', re.M)
macro = re.compile(r'^[ \t]*#\s*define\s+(\w+)', re.M)
keywords = {"const", "return", "new", "delete", "else", "case", "goto", "throw", "operator", "typename", "class",
            "struct", "enum", "union", "namespace", "using", "typedef", "public", "private", "protected", "virtual",
            "static", "inline", "explicit", "friend", "override", "final", "sizeof", "if", "for", "while", "switch",
            "do", "auto", "void", "template", "noexcept", "constexpr", "mutable", "volatile", "extern", "default"}

def text(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read()

def blank(m):
    return re.sub(r'[^\n]', ' ', m.group(0))

def code(path):
    # Comments and literals blanked, lines kept.
    return literal.sub(blank, comment.sub(blank, raw.sub(blank, text(path))))

def resolve(source, name):
    for folder in [os.path.dirname(source)] + roots:
        candidate = os.path.normpath(os.path.join(folder, name))
        if candidate in known:
            return candidate
    return None

codes = {f: code(f) for f in files}
direct = {f: [r for r in (resolve(f, n) for n in include.findall(text(f))) if r] for f in files}

def reached(source):
    seen, todo = set(), [source]
    while todo:
        for nxt in direct[todo.pop()]:
            if nxt not in seen:
                seen.add(nxt)
                todo.append(nxt)
    return seen

# What a file declares, read scope by scope: the classes, enums and namespaces
# with a body, the aliases and macros, the functions at namespace scope and
# the methods' return types (for each method name, the classes it returns
# whole, by pointer or by reference).
scoped = re.compile(r'^\s*(?:template\s*<[^{]*>\s*)?(class|struct|union|enum(?:\s+class|\s+struct)?)\s+(?:\w+_API\s+)?(\w+)')
space = re.compile(r'\b(?:inline\s+)?namespace\s*((?:\w+\s*::\s*)*\w+)?\s*$')
alias = re.compile(r'^\s*(?:template\s*<.*>\s*)?(?:typedef\b(.*?)\b(\w+)\s*(?:\[[^\]]*\]\s*)*$|using\s+(\w+)\s*=)', re.S)
function = re.compile(r'^\s*(?:template\s*<.*?>\s*)?(?:(?:inline|static|constexpr|extern|virtual|explicit)\s+)*'
                      r'(?:const\s+)?((?:\w+::)*\w+)(?:\s*<[^;{}]*?>)?\s*(?:const\s*)?([*&]*)\s*(\w+)\s*\(', re.S)
definition = re.compile(r'^\s*(?:template\s*<[^>]*>\s*)?(?:class|struct|union|enum(?:\s+class)?)\s+(?:\w+_API\s+)?(\w+)\b[^;]*$', re.M)
forward = re.compile(r'^\s*(?:template\s*<[^{]*>\s*)?(?:class|struct|union|enum(?:\s+class|\s+struct)?)\s+\w+\s*(?::\s*\w+\s*)?$')

def declarations(body):
    # Names declared at namespace scope only: what a class nests is named
    # through the class.
    found = {"type": set(), "space": set(), "opened": set(), "alias": set(), "function": set(), "enumerator": set(),
             "returns": {}}
    flat = directive.sub(blank, body)
    stack, start = [], 0          # scopes: [kind, name, holds more than forward declarations]

    def scope():
        return stack[-1][0] if stack else "space"

    def content():
        for entry in reversed(stack):
            if entry[0] == "space":
                entry[2] = True

    def statement(piece, kind):
        piece = piece.strip()
        if kind == "block" or not piece:
            return
        if kind == "space" and forward.match(piece):
            return
        if kind == "space":
            content()
        m = alias.match(piece)
        if m:
            elaborated = m.group(1) is not None and re.match(r'\s*(?:struct|union|class|enum)\s+\w+\s*$', m.group(1))
            if kind == "space" and not elaborated:
                found["alias"].add(m.group(2) or m.group(3))
            return
        m = function.match(piece)
        if m and m.group(1) not in ("return", "using", "typedef", "friend", "operator"):
            if kind == "space":
                found["function"].add(m.group(3))
            elif kind == "class":
                found["returns"].setdefault(m.group(3), set()).add(m.group(1).split("::")[-1])

    for i, ch in enumerate(flat):
        if ch == "{":
            piece = flat[start:i]
            outer = scope()
            m, n = scoped.match(piece), space.search(piece)
            if outer != "block" and m and "(" not in piece.split(m.group(2))[0]:
                if outer == "space":
                    found["type"].add(m.group(2))
                    content()
                    if m.group(1) == "enum":
                        listed = flat[i + 1:flat.find("}", i)]
                        found["enumerator"].update(e.group(1) for e in re.finditer(r'(?:^|,)\s*(\w+)', listed))
                stack.append(["class" if not m.group(1).startswith("enum") else "block", m.group(2), False])
            elif outer == "space" and n:
                names = re.findall(r'\w+', n.group(1) or "")
                found["opened"].update(names)
                stack.append(["space", names, False])
            else:
                if outer != "block" and "(" in piece:
                    statement(piece, outer)
                stack.append(["block", None, False])
            start = i + 1
        elif ch == "}":
            if stack:
                kind, names, full = stack.pop()
                if kind == "space" and full and names:
                    found["space"].update(names)
            start = i + 1
        elif ch == ";":
            statement(flat[start:i], scope())
            start = i + 1
        elif ch == ":" and scope() == "class" and re.search(r'\b(?:public|private|protected)\s*$', flat[start:i]):
            start = i + 1
    found["macro"] = set(macro.findall(body))
    return found

decl = {f: declarations(codes[f]) for f in files}

def homes(kind):
    where = {}
    for f in files:
        if f.endswith(".h"):
            for name in decl[f][kind]:
                where.setdefault(name, set()).add(f)
    return {name: next(iter(hs)) for name, hs in where.items() if len(hs) == 1}

types, spaces, aliases, macros, functions, enumerators = (
    homes(k) for k in ("type", "space", "alias", "macro", "function", "enumerator"))
qualifiers = dict(spaces)
qualifiers.update(types)
qualifiers = {name: home for name, home in qualifiers.items() if not (name in types and name in spaces)}
# The tree's own namespaces: a name qualified by another (Ogre::, std::) or by
# a class is not the tree's name at namespace scope. The libraries'
# namespaces, which the tree's headers open to add to them, are not the tree's.
libraries = {"std", "Ogre", "OIS", "testing"}
projects = set().union(*(decl[f]["space"] for f in files if f.endswith(".h"))) - libraries
methods = {}
for f in files:
    if f.endswith(".h"):
        for name, returned in decl[f]["returns"].items():
            methods.setdefault(f, {})[name] = returned

def returned(home, method):
    # What the method of the class at home gives: looked up in the class's
    # header, then in the headers it reaches (its bases); one answer or none.
    for place in [[home], sorted(reached(home))]:
        answers = set()
        for header in place:
            answers |= methods.get(header, {}).get(method, set())
        if answers:
            return next(iter(answers)) if len(answers) == 1 else None
    return None

T = r'(?:\b\w+::)*\b(\w+)'
uses = [
    re.compile(r'\b(\w+)::'),
    re.compile(r'\bnew\s+' + T),
    re.compile(r'\bsizeof\s*\(\s*' + T + r'\s*\)'),
    re.compile(r'\b(?:static|dynamic)_cast\s*<\s*(?:const\s+)?' + T + r'\s*[*&]'),
    re.compile(r'(?:\b(?:public|protected|private)\s+|:\s*)' + T + r'\s*(?=[{,])'),
    re.compile(r'(?<![~\w:])(\w+)\s*(?=[({])'),
    re.compile(r'(?<!\w)(\w+)\s+(?!(?:const|final|override)\b)\w+\s*(?=[;={\[]|\((?!\s*\)))'),
]
pointer = re.compile(T + r'\s*(?:const\s*)?[*&]+\s*(?:const\s+)?(\w+)\s*(?=[;=,)({\[]|:(?!:))')
owned = re.compile(r'\b\w+\s*<\s*(?:const\s+)?' + T + r'\s*>\s*(?:const\s*)?[*&]*\s*(\w+)\s*(?=[;=,)({\[]|:(?!:))')
value = re.compile(T + r'\s+(\w+)\s*(?=[;=,)({\[]|:(?!:))')
member = r'\b%s\s*(?:->|\.(?![.\d]))'
chained = re.compile(r'\b(\w+)\s*(?:->|\.)\s*(\w+)\s*\([^()]*\)\s*(?:->|\.(?![.\d]))')
# A call's result handed on as an argument may be converted to a base class.
handed = re.compile(r'[(,]\s*(\w+)\s*(?:->|\.)\s*(\w+)\s*\([^()]*\)\s*(?=[,)])')
word = re.compile(r'\b[A-Za-z_]\w*\b')
qualified_call = re.compile(r'\b(\w+)::(\w+)\s*(?=[(<])')

def qualifier(flat, offset):
    m = re.search(r'(\w+)\s*::\s*$', flat[max(0, offset - 200):offset])
    return m.group(1) if m else None

def extent(flat, offset):
    # Where a variable declared at offset is seen: to the end of its block,
    # or, for a parameter, to the end of the function's body.
    depth, opened = 0, False
    parameter = re.match(r'\s*[,)]', flat[offset:]) is not None
    for i in range(offset, len(flat)):
        if flat[i] == "{":
            depth += 1
            opened = True
        elif flat[i] == "}":
            depth -= 1
            if depth < 0 or (parameter and opened and depth == 0):
                return i
        elif flat[i] == ";" and parameter and not opened and depth == 0:
            return i
    return len(flat)

breaches = []
for f in files:
    if not f.endswith(".cpp"):
        continue
    body = codes[f]
    mine = decl[f]
    # The source's own names, with those it declares inside its functions:
    # types, aliases, enumerators.
    own = mine["type"] | mine["opened"] | mine["alias"] | mine["macro"] | mine["function"]
    own |= set(definition.findall(body))
    own |= {a or b for a, b in re.findall(r'\btypedef\b[^;]*?\b(\w+)\s*;|\busing\s+(\w+)\s*=', body)}
    for listed in re.findall(r'\benum\b[^{;]*\{([^}]*)\}', body):
        own |= {m.group(1) for m in re.finditer(r'(?:^|,)\s*(\w+)', listed)}
    headers = reached(f) | {f}
    first = {}
    flat = directive.sub(blank, body)

    def need(name, home, offset):
        if not home or name in own or home in headers:
            return
        q = qualifier(flat, offset)
        if q is None or q in projects:
            line = body.count("\n", 0, offset) + 1
            first[name] = min(first.get(name, (line, home)), (line, home))

    for number, pattern in enumerate(uses):
        for m in pattern.finditer(flat):
            name = m.group(1)
            need(name, (qualifiers if number == 0 else types).get(name), m.start(1))
    def through(name, variable, start, end, calls):
        # A variable of class name, seen in flat[start:end]: its members need
        # the class whole, and what its methods give (the calls' results)
        # needs theirs.
        seen = flat[start:end]
        use = re.search(member % re.escape(variable), seen)
        if use:
            need(name, types[name], start + use.start())
        for pattern in calls:
            for call in pattern.finditer(seen):
                if call.group(1) == variable:
                    result = returned(types[name], call.group(2))
                    if result:
                        need(result, types.get(result), start + call.start(2))

    # Variables of the tree's classes.
    declared_here = set()
    for pattern in (pointer, owned, value):
        for m in pattern.finditer(flat):
            name, variable = m.group(1), m.group(2)
            declared_here.add(variable)
            if name in types and variable not in keywords and qualifier(flat, m.start(1)) in (None, *projects):
                if re.match(r'm[A-Z]', variable):
                    # A member of a class of the source: seen in the rest of it.
                    through(name, variable, m.end(2), len(flat), [chained, handed])
                else:
                    through(name, variable, m.end(2), extent(flat, m.end(2)), [chained])
    # The members its class's header (for a test, its fixtures': the headers
    # of its folder it includes) declares of the tree's classes, whose
    # methods' results may also be handed on.
    fixtures = [h for h in direct[f] if f.startswith("tests/") and os.path.dirname(h) == os.path.dirname(f)]
    for header in [h for h in [f[:-4] + ".h"] if h in decl] + fixtures:
        declared = directive.sub(blank, codes[header])
        for m in [*pointer.finditer(declared), *owned.finditer(declared)]:
            name, variable = m.group(1), m.group(2)
            if name in types and variable.startswith("m") and variable not in declared_here:
                through(name, variable, 0, len(flat), [chained, handed])
    # A source that takes in a library's namespace may name the library's
    # type where the tree has an alias of the same name.
    borrowed = re.search(r'\busing\s+namespace\s+(?:%s)\b' % "|".join(libraries), flat)
    for m in word.finditer(flat):
        name = m.group(0)
        if name in aliases and not borrowed:
            need(name, aliases[name], m.start())
        if name in macros:
            need(name, macros[name], m.start())
        if name in enumerators:
            need(name, enumerators[name], m.start())
    for m in qualified_call.finditer(flat):
        if m.group(1) in projects and m.group(1) not in types:
            need(m.group(2), functions.get(m.group(2)), m.start(2))
    for name, (line, home) in sorted(first.items(), key=lambda item: (item[1][0], item[0])):
        breaches.append("%s:%d: %s without an include that reaches %s" % (f, line, name, home))

for breach in breaches:
    print(breach, file=sys.stderr)
if breaches:
    print("types reached: %d breach(es)" % len(breaches), file=sys.stderr)
    sys.exit(1)
print("types reached: %d sources checked, no breach" % sum(f.endswith(".cpp") for f in files))
PY
