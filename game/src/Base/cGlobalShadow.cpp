/*
 * Dims the screen behind a window by moving one picture between its own depth and the depth one
 * below that window. The constructor's loadXML records the own depth, show replaces the picture's
 * depth and hide puts the recorded one back. The size is set twice over: loading takes it from raw
 * pixels, and show takes it again through updateLayout in UI units.
 */
#include "cGlobalShadow.h"

#include "cScreenMetrics.h"
#include "cWidgetKit.h"
#include "resources/tezResourceManager.h"
#include "utils/tezCallStack.h"
#include "utils/tezXml.h"
#include "utils/tezXmlResource.h"

#include <algorithm>
#include <cmath>

namespace
{
    // A window depth as a whole number, truncated toward zero and never below 0.
    tez::Int wholeDepth(tez::Float _depth)
    {
        // Clamps first, then cuts the fraction: 7.9 gives 7 and -2.5 gives 0.
        return std::max(tez::Int(0), tez::Int(std::trunc(std::max(_depth, 0.0f))));
    }
}

const char* const cGlobalShadow::LAYOUT = "game/ui/globalshadow.xml";

cGlobalShadow::cGlobalShadow(cWidgetKit& _kit) : tez::cPicture(nullptr), cFlexibleUiItem(_kit), mKit(_kit)
{
    try
    {
        tez::XmlResourcePtr document(mKit.getResources().getXmlResource(LAYOUT));
        loadXML(document->getXml());
    }
    catch (...)
    {
        tez::rethrowTraced("cGlobalShadow::cGlobalShadow");
    }
}

cGlobalShadow::~cGlobalShadow() = default;

void cGlobalShadow::loadXML(tez::iXml* _xml)
{
    try
    {
        tez::cPicture::loadXML(_xml);
        tez::iXml* fullShadow = nullptr;
        if (_xml->getChild("FullShadow", fullShadow))
            mFullShadow.loadXML(fullShadow);
        const tez::cVector2 viewport = mKit.getScreen().getViewportSize();
        setSize(tez::cVector2(viewport.x + 5, viewport.y + 5));
        // Read after the picture's own attributes are loaded, since those set the depth, and
        // before a show can change it.
        mOwnDepth = wholeDepth(getDeep());
    }
    catch (...)
    {
        tez::rethrowTraced("cGlobalShadow::loadXML");
    }
}

void cGlobalShadow::show(tez::Float _depth)
{
    try
    {
        updateLayout(mKit.getScreen().getViewportSize());
        mFullShadow.apply(this);
        // Depth 0 has nothing below it: the shadow then stays at 0 too.
        setDeep(tez::Float(std::max(wholeDepth(_depth), tez::Int(1)) - 1));
        tez::cPicture::show();
        enable();
    }
    catch (...)
    {
        tez::rethrowTraced("void cGlobalShadow::show(tez::Float _depth)");
    }
}

void cGlobalShadow::hide()
{
    // Leaving here keeps the picture and its depth as the last show set them; another hide is
    // needed once menu mode is off.
    if (mKit.get<iPanelHost>().isMenuMode())
        return;
    tez::cPicture::hide();
    disable();
    setDeep(tez::Float(mOwnDepth));
}

void cGlobalShadow::updateLayout(const tez::cVector2& _screenSize)
{
    setSize(mKit.getScreen().toUI(_screenSize));
    const tez::cVector2 resolution = mKit.getScreen().getResolution();
    setPosition(tez::cVector2(resolution.x / 2, resolution.y / 2));
}
