/*
 * Shows the loading screen with its bar and hints. The loading module calls start() on activation,
 * setProgress() while it loads and hide() when it starts running. The hints are made under this
 * view on start and discarded on hide, so they last for one loading unless it is cut short.
 */
#include "cPreload.h"

#include "Base/cScreenWings.h"
#include "Base/cWidgetKit.h"
#include "FrontEnd/cSuggestionManager.h"
#include "ui/uiScavenger.h"
#include "ui/views/uiProgressFloat.h"
#include "utils/tezCallStack.h"
#include "utils/tezXml.h"

using namespace tez;

const char* const cPreload::LAYOUT = "common/preload.xml";

cPreload::cPreload(cWidgetKit& _kit) : cUnion(nullptr, _kit), mBar(new cProgressFloat(this))
{
    try
    {
        loadLayout(LAYOUT);
        new cScreenWings(this, kit().getScreen());
    }
    catch (...)
    {
        rethrowTraced("cPreload::cPreload()");
    }
}

cPreload::~cPreload() = default;

void cPreload::loadXML(iXml* _xml)
{
    try
    {
        cUnion::loadXML(_xml);
        bindChildren(_xml, {{"Float", mBar, OPTIONAL}});
    }
    catch (...)
    {
        rethrowTraced("void cPreload::loadXML(iXml* _xml)");
    }
}

void cPreload::start()
{
    try
    {
        show();
        enable();
        setProgress(0);
        // A module left half-way through its loading leaves its hints up:
        // the next loading goes on with them.
        cSuggestionManager* hints = cSuggestionManager::getInstance();
        // The manager is reached as a single instance, so one is made only when none is left over.
        if (!hints)
            hints = new cSuggestionManager(this);
        hints->show();
        hints->enable();
    }
    catch (...)
    {
        rethrowTraced("void cPreload::start()");
    }
}

void cPreload::setProgress(Float _share)
{
    // Takes a share from 0 to 1, as cModule computes it, and passes it on unscaled.
    mBar->setCurrentValue(_share);
    mBar->progressChanged();
}

void cPreload::hide()
{
    try
    {
        // Named with its class, because a plain hide() would call this override again without end.
        cView::hide();
        disable();
        if (cSuggestionManager* hints = cSuggestionManager::getInstance())
            discard(hints);
    }
    catch (...)
    {
        rethrowTraced("void cPreload::hide()");
    }
}
