#!/usr/bin/env bash
# checkIncludes.sh against a small tree with planted breaches: it names each
# breach by file and line, and leaves alone what the rules allow (system
# headers inside engine/platform/ and in the harnesses, a commented include).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/plantedTree.sh"
plant engine/src/utils/tezBad.cpp '#include "tezBad.h"' '' '#include "../core/tezEngine.h"' '  #  include <unistd.h>'
plant engine/src/utils/tezFine.cpp '#include <cstdlib>' '// #include <unistd.h>' '#include "utils/tezLog.h"'
plant game/src/Game/cBad.h '#pragma once' '#include <X11/Xlib.h>' '#include <sys/stat.h>'
plant engine/platform/shell/tezFine.cpp '#include <X11/Xlib.h>' '#include <sys/stat.h>' '#include <spawn.h>'
plant tests/unit/fineTest.cpp '#include <unistd.h>' '#include <fcntl.h>'
plant tests/unit/badTest.cpp '#include <pwd.h>' '#include "../support/tezTestLog.h"'
plant tools/gen/fine.cpp '#include <sys/wait.h>'

expected='engine/src/utils/tezBad.cpp:3: quoted include through "..": #include "../core/tezEngine.h"
engine/src/utils/tezBad.cpp:4: system header only engine/platform/ may include: #  include <unistd.h>
game/src/Game/cBad.h:2: system header only engine/platform/ may include: #include <X11/Xlib.h>
game/src/Game/cBad.h:3: system header only engine/platform/ may include: #include <sys/stat.h>
tests/unit/badTest.cpp:2: quoted include through "..": #include "../support/tezTestLog.h"
include rules: 5 breach(es)'
expectReport "$here/checkIncludes.sh" "$expected"
echo "the planted breaches are reported, and nothing else"
