// A hover area that owns a tooltip panel and shows it while the pointer is
// over it; recipe cards use it. Layout: the button's, plus the required child
// "Tip" (the panel's layout).
#pragma once

#include "ui/views/uiButtonPrototype.h"

class cTipPanel;
class cWidgetKit;

class cTipPanelTrigger : public tez::cButtonPrototype
{
public:
    // The area under _parent; the panel on it, anchored to it and placed.
    cTipPanelTrigger(tez::cView* _parent, cWidgetKit& _kit);

    // The button's layout, then the child "Tip" into the panel.
    void loadXML(tez::iXml* _xml) override;
    // The hover; then the panel is placed, shown and enabled.
    void hovered() override;
    // The unhover; then the panel is hidden and disabled.
    void unhovered() override;

    cTipPanel* getPanel() const { return mPanel; }

protected:
    ~cTipPanelTrigger() override = default;

private:
    cTipPanel* mPanel = nullptr;
};
