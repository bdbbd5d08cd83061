/*
 * Shows and enables its panel on hover, and hides and disables it when the pointer leaves.
 */
#include "cTipPanelTrigger.h"

#include "cTipPanel.h"
#include "utils/tezCallStack.h"
#include "utils/tezXml.h"

cTipPanelTrigger::cTipPanelTrigger(tez::cView* _parent, cWidgetKit& _kit)
    : tez::cButtonPrototype(_parent), mPanel(new cTipPanel(this, _kit))
{
    mPanel->setAnchor(this);
    mPanel->updatePos();
}

void cTipPanelTrigger::loadXML(tez::iXml* _xml)
{
    try
    {
        tez::cButtonPrototype::loadXML(_xml);
        bindChildren(_xml, {{"Tip", mPanel, REQUIRED}});
    }
    catch (...)
    {
        tez::rethrowTraced("cTipPanelTrigger::loadXML");
    }
}

void cTipPanelTrigger::hovered()
{
    tez::cButtonPrototype::hovered();
    // The constructor placed the panel before any layout was loaded, and loadXML does not place it
    // again, so this call brings in the loaded sizes and offsets.
    mPanel->updatePos();
    mPanel->show();
    mPanel->enable();
}

void cTipPanelTrigger::unhovered()
{
    tez::cButtonPrototype::unhovered();
    mPanel->hide();
    mPanel->disable();
}
