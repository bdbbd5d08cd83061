#!/usr/bin/env bash
# checkGlobalReach.sh against a small tree with planted breaches: a call in the
# café's lower layers beyond what the pending list allows, one in a file it
# does not list, a singleton interface (its bases on two lines) it does not
# list, and allowances the tree no longer uses; it leaves alone the screens'
# calls, a commented call, a listed singleton and a plain singleton class.
# Then --shrink lowers the list to the tree, and the tree passes.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/plantedTree.sh"
plant tests/rules/globalReach.pending '# pending' \
  'getInstance game/src/Game/cOver.cpp 1' 'getInstance game/src/Data/cFewer.cpp 3' \
  'getInstance game/src/Base/cGone.cpp 2' 'singleton iListed game/src/Game/iListed.h' \
  'singleton iGone game/src/Game/iGone.h'
plant game/src/Game/cOver.cpp 'void f()' '{' '    iCafe::getInstance()->open();' \
  '    cGameDb* db = cGameDb::getInstance();' '}'
plant game/src/Data/cFewer.cpp '// cGameDb::getInstance() is not ours to call' 'int g() { return X::getInstance()->n; }'
plant game/src/Base/cGone.cpp 'int h() { return 1; } /* T::getInstance() */'
plant game/src/Effects/cNew.cpp '#include "x.h"' '' 'void e() { tez::iTime::getInstance ()->now(); }'
plant game/src/Hud/cScreen.cpp 'void s() { cGameUI::getInstance()->show(); }'
plant game/src/Game/iListed.h 'class iListed : public tez::cSingleton<iListed>' '{' '};'
plant game/src/Game/iGone.h 'class iGone' '{' '};'
plant game/src/Game/iTwoLines.h '#pragma once' 'class iTwoLines : public iBase,' \
  '                  public tez::cSingleton<iTwoLines>' '{' '};'
plant game/src/Game/cPlain.h 'class cPlain : public tez::cSingleton<cPlain>' '{' '};'

expected='game/src/Base/cGone.cpp: pending allowance no longer used: drop its getInstance line
game/src/Data/cFewer.cpp: pending allowance no longer used: write "getInstance game/src/Data/cFewer.cpp 1"
game/src/Effects/cNew.cpp:3: getInstance() in the café'"'"'s lower layers: void e() { tez::iTime::getInstance ()->now(); }
game/src/Game/cOver.cpp:4: getInstance() in the café'"'"'s lower layers: cGameDb* db = cGameDb::getInstance();
game/src/Game/iGone.h: pending allowance no longer used: drop "singleton iGone game/src/Game/iGone.h"
game/src/Game/iTwoLines.h:2: interface derives from the singleton base: iTwoLines
global reach: 6 breach(es)'
expectReport "$here/checkGlobalReach.sh" "$expected"

# --shrink takes the unused allowances back but keeps the breaches; once they
# are mended the tree passes with the shrunk list.
set +e
bash "$here/checkGlobalReach.sh" "$tree" --shrink >/dev/null 2>&1
set -e
shrunk="$(grep -v '^#' "$tree/tests/rules/globalReach.pending")"
want='getInstance game/src/Data/cFewer.cpp 1
getInstance game/src/Game/cOver.cpp 1
singleton iListed game/src/Game/iListed.h'
if [ "$shrunk" != "$want" ]; then
  printf 'shrunk list:\n%s\n--- expected:\n%s\n' "$shrunk" "$want" >&2
  exit 1
fi
plant game/src/Effects/cNew.cpp 'void e(tez::iTime& _time) { _time.now(); }'
plant game/src/Game/cOver.cpp 'void f(iCafe& _cafe)' '{' '    _cafe.open();' '}'
plant game/src/Game/cOver2.cpp '// handed in'
plant game/src/Game/iTwoLines.h '#pragma once' 'class iTwoLines : public iBase' '{' '};'
sed -i '/cOver.cpp/d' "$tree/tests/rules/globalReach.pending"
bash "$here/checkGlobalReach.sh" "$tree" >/dev/null
echo "the planted breaches are reported, the list only shrinks, and a mended tree passes"
