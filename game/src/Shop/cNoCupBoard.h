// The rule panel shown when a hinged piece finds no free hinged point (no
// cupboard shelf has room). Its help button leads to the cupboard of the
// café's bar style in the shop's furniture group.
#pragma once

#include "Shop/cRulePanel.h"
#include "utils/tezSingleton.h"

class cNoCupBoard : public cRulePanel, public tez::cSingleton<cNoCupBoard>
{
public:
    // The layout the constructor reads.
    static const char* const LAYOUT;

    // A hidden panel under _parent (the café module), its layout read. A
    // second one raises "Object already exist.".
    cNoCupBoard(tez::cView* _parent, cWidgetKit& _kit);

    // Help: the panel hides animated, the shop shows its furniture and
    // points at the box "cup_board" + the number of the café's bar style;
    // without that style's record no arrow is made.
    static void onHelpButton(tez::cView* _sender);

protected:
    ~cNoCupBoard() override = default;
};
