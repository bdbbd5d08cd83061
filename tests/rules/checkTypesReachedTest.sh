#!/usr/bin/env bash
# checkTypesReached.sh against a small tree with planted breaches: sources
# that use a name whole while only a header of another source reaches the
# name's header (a class named with "::", reached through a variable or
# through what a member's method gives, created by value; an alias; a
# namespace's function; a macro; an enumerator). A name reached through a chain of
# includes, named in a comment or a literal, declared in the source itself,
# only passed on by pointer, or a library's name that the tree also has is no
# breach.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/plantedTree.sh"
# The tree's names, each declared in one header.
plant game/src/Data/sKind.h '#pragma once' 'struct sKind' '{' '    static const int KIND_DRINK = 1;' '    int mPrice = 0;' '};'
plant game/src/Data/kindList.h '#pragma once' '#include <vector>' 'struct sKind;' \
  'typedef std::vector<sKind*> tKinds;' '#define KIND_COUNT 3' 'enum eLayer { L_SIZE = 7, L_ALPHA };'
plant engine/src/utils/tezLog.h '#pragma once' 'namespace tez' '{' '    namespace log' '    {' \
  '        void info(const char* _text);' '    }' '}'
plant engine/src/utils/tezTypes.h '#pragma once' 'namespace tez' '{' '    typedef float Vector3;' '}'
plant game/src/Data/cButton.h '#pragma once' 'class cView' '{' '};' 'class cButton : public cView' '{' '};'
plant game/src/Data/cPanel.h '#pragma once' 'class cButton;' 'class cPanel' '{' 'public:' \
  '    cButton* getOk() const { return mOk; }' 'private:' '    cButton* mOk = nullptr;' '};'
# Headers that only declare them ahead, or reach them.
plant game/src/Data/sUses.h '#pragma once' '#include "Data/sKind.h"' 'struct sKind;'
plant game/src/Data/sLocal.h '#pragma once' 'struct sKind;' 'class cView;' 'void show(cView* _view);'
plant game/src/Data/cScreen.h '#pragma once' '#include "Data/cPanel.h"' '#include <memory>' 'class cScreen' '{' \
  '    void press();' '    std::unique_ptr<cPanel> mPanel;' '};'

# No breach: reached through a chain, in a comment or a literal, the source's
# own, passed on by pointer, a library's Vector3.
plant game/src/Data/reached.cpp '#include "Data/sUses.h"' 'int drink = sKind::KIND_DRINK;' \
  'int price(const sKind* _kind) { return _kind->mPrice; }'
plant game/src/Data/quiet.cpp '#include "Data/sLocal.h"' '#include <OgreVector3.h>' '// sKind::KIND_DRINK' \
  'const char* text = "sKind::";' 'struct sOwn { static const int A = 0; };' 'int own = sOwn::A;' \
  'const sKind* pass(const sKind* _kind) { return _kind; }' 'Ogre::Vector3 up(0.f, 1.f, 0.f);'
# Breaches, one of each kind.
plant game/src/Data/scoped.cpp '#include "Data/sLocal.h"' '// sKind::KIND_DRINK' 'int drink = sKind::KIND_DRINK;'
plant game/src/Data/member.cpp '#include "Data/sLocal.h"' '' 'int price(const sKind* _kind)' '{' \
  '    return _kind->mPrice;' '}'
plant game/src/Data/byValue.cpp '#include "Data/sLocal.h"' 'sKind kind;'
plant game/src/Data/aliases.cpp '#include "Data/sLocal.h"' 'void count(tKinds& _kinds);' 'int all = KIND_COUNT;' 'int alpha = L_ALPHA;'
plant game/src/Data/logged.cpp '#include "Data/sLocal.h"' 'void say() { tez::log::info("said"); }' 'tez::Vector3 right = 1.f;'
plant game/src/Data/cScreen.cpp '#include "Data/cScreen.h"' '#include "Data/sLocal.h"' \
  'void cScreen::press() { show(mPanel->getOk()); }'

expected='game/src/Data/aliases.cpp:2: tKinds without an include that reaches game/src/Data/kindList.h
game/src/Data/aliases.cpp:3: KIND_COUNT without an include that reaches game/src/Data/kindList.h
game/src/Data/aliases.cpp:4: L_ALPHA without an include that reaches game/src/Data/kindList.h
game/src/Data/byValue.cpp:2: sKind without an include that reaches game/src/Data/sKind.h
game/src/Data/cScreen.cpp:3: cButton without an include that reaches game/src/Data/cButton.h
game/src/Data/logged.cpp:2: info without an include that reaches engine/src/utils/tezLog.h
game/src/Data/logged.cpp:2: log without an include that reaches engine/src/utils/tezLog.h
game/src/Data/logged.cpp:3: Vector3 without an include that reaches engine/src/utils/tezTypes.h
game/src/Data/member.cpp:5: sKind without an include that reaches game/src/Data/sKind.h
game/src/Data/scoped.cpp:3: sKind without an include that reaches game/src/Data/sKind.h
types reached: 10 breach(es)'
expectReport "$here/checkTypesReached.sh" "$expected"
echo "the planted breaches are reported, and nothing else"
