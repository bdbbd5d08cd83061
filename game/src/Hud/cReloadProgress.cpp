/*
 * Builds a parentless panel around one progress bar; the bar is created in the initializer list,
 * before the layout is loaded, because loadXML binds the layout's "FloatPic" element to it.
 */
#include "Hud/cReloadProgress.h"

#include "ui/views/uiProgressFloat.h"
#include "utils/tezCallStack.h"

cReloadProgress::cReloadProgress(cWidgetKit& _kit) : cGamePanel(nullptr, _kit), mBar(new tez::cProgressFloat(this))
{
    try
    {
        setCountsAsOpen(false);
        loadLayout("game/ui/ReloadFloat.xml");
    }
    catch (...)
    {
        tez::rethrowTraced("cReloadProgress::cReloadProgress");
    }
}

void cReloadProgress::loadXML(tez::iXml* _xml)
{
    try
    {
        cGamePanel::loadXML(_xml);
        bindChildren(_xml, {{"FloatPic", mBar, REQUIRED}});
    }
    catch (...)
    {
        tez::rethrowTraced("void cReloadProgress::loadXML(tez::iXml* _xml)");
    }
}
