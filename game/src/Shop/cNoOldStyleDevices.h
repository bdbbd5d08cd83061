// The rule panel shown when a style item finds no placed furniture of the
// style it replaces. Its help button leads to the four-seat tables of the
// shop's furniture group (box "table4_style1").
#pragma once

#include "Shop/cRulePanel.h"
#include "utils/tezSingleton.h"

class cNoOldStyleDevices : public cRulePanel, public tez::cSingleton<cNoOldStyleDevices>
{
public:
    // The layout the constructor reads.
    static const char* const LAYOUT;

    // A hidden panel under _parent (the café module), its layout read. A
    // second one raises "Object already exist.".
    cNoOldStyleDevices(tez::cView* _parent, cWidgetKit& _kit);

    // Help: the panel hides animated, the shop shows its furniture and
    // points at the box "table4_style1".
    static void onHelpButton(tez::cView* _sender);

protected:
    ~cNoOldStyleDevices() override = default;
};
