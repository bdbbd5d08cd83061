#include "cGamePanel.h"

#include "iPanelHost.h"
#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezXml.h"

#include <OgreMath.h>
#include <cmath>

cGamePanel::cGamePanel(tez::cView* _parent) : cUnion(_parent)
{
}

cGamePanel::~cGamePanel()
{
    if (iPanelHost* host = iPanelHost::getInstance())
        host->removeOpenPanel(this);
}

void cGamePanel::loadXML(tez::iXml* _xml)
{
    try
    {
        cUnion::loadXML(_xml);
        tez::fromString(mMaxHeight, _xml->getAttribute("MaxHeight"));
        mRestPosition = getPosition();
    }
    catch (...)
    {
        tez::rethrowTraced("cGamePanel::loadXML");
    }
}

void cGamePanel::registerOpen()
{
    iPanelHost* host = iPanelHost::getInstance();
    if (host && mCountsAsOpen)
        host->addOpenPanel(this);
}

void cGamePanel::showAnimated(tez::Bool _enableAfter)
{
    cUnion::showAnimated(_enableAfter);
    registerOpen();
}

void cGamePanel::showed()
{
    cUnion::showed();
    registerOpen();
}

void cGamePanel::hid()
{
    cUnion::hid();
    iPanelHost* host = iPanelHost::getInstance();
    if (host && !host->isMenuMode())
        host->removeOpenPanel(this);
}

void cGamePanel::transform(tez::Float _k)
{
    setAlpha(_k);
    setPosition(tez::cVector2(mRestPosition.x, mRestPosition.y - mMaxHeight * std::sin(_k * Ogre::Math::PI)));
}

void cGamePanel::close()
{
    hide();
}

void cGamePanel::onModal()
{
}
