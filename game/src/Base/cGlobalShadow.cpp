#include "cGlobalShadow.h"

#include "iPanelHost.h"
#include "resources/tezResourceManager.h"
#include "screenMetrics.h"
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
        return std::max(tez::Int(0), tez::Int(std::trunc(std::max(_depth, 0.0f))));
    }
}

const char* const cGlobalShadow::LAYOUT = "game/ui/globalshadow.xml";

cGlobalShadow::cGlobalShadow() : tez::cPicture(nullptr)
{
    try
    {
        tez::XmlResourcePtr document(tez::iResourceManager::getInstance()->getXmlResource(LAYOUT));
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
        const tez::cVector2 viewport = screenMetrics::getViewportSize();
        setSize(tez::cVector2(viewport.x + 5, viewport.y + 5));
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
        updateLayout(screenMetrics::getViewportSize());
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
    const iPanelHost* host = iPanelHost::getInstance();
    if (host && host->isMenuMode())
        return;
    tez::cPicture::hide();
    disable();
    setDeep(tez::Float(mOwnDepth));
}

void cGlobalShadow::updateLayout(const tez::cVector2& _screenSize)
{
    setSize(screenMetrics::toUI(_screenSize));
    const tez::cVector2 resolution = screenMetrics::getResolution();
    setPosition(tez::cVector2(resolution.x / 2, resolution.y / 2));
}
