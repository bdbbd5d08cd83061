// The rule panel shown when a bought device finds no free place: an embedded
// piece without a free mount point, or a device whose mount area has no free
// floor cell left. Its close (the HUD's, when the in-game menu opens) hides
// it at once and gives the shop its input back.
#pragma once

#include "Shop/cRulePanel.h"
#include "utils/tezSingleton.h"

class cNoMountDevice : public cRulePanel, public tez::cSingleton<cNoMountDevice>
{
public:
    // The layout the constructor reads.
    static const char* const LAYOUT;

    // A hidden panel under _parent (the café module), its layout read. A
    // second one raises "Object already exist.".
    cNoMountDevice(tez::cView* _parent, cWidgetKit& _kit);

    // Hides the panel at once; the shop takes input again.
    void close() override;

protected:
    ~cNoMountDevice() override = default;
};
