/*
 * Keeps a clickable marker swinging around whatever it is anchored to and turns a press on it into
 * a reload of one device output. Each process() call asks anchorPoint() for a screen point,
 * advances the phase and sets the position from both; without a point, position and phase stay as
 * they are. The device and output stored by setup() are what clicked() later uses, so a marker
 * hung on an actor or a view without setup() does the button's part of a press and no more.
 */
#include "Hud/cNoProductTip.h"

#include "Base/iScreenAnchor.h"
#include "Game/scene/cGameDevice.h"
#include "Game/cCafeRegime.h"
#include "Hud/iGameHud.h"
#include "resources/tezResourceManager.h"
#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezTime.h"
#include "utils/tezXml.h"
#include "utils/tezXmlResource.h"

#include <OgreMath.h>
#include <cmath>

namespace
{
    // An actor's place on the screen, when its scene has a camera.
    bool screenPosOf(const cGameActor* _actor, tez::cVector2& _point)
    {
        if (!_actor || !_actor->hasScreenPos())
            return false;
        _point = _actor->getScreenPos();
        return true;
    }
}

cNoProductTip::cNoProductTip(const tez::String& _layout, tez::cView* _parent) : tez::cButton(_parent)
{
    try
    {
        tez::XmlResourcePtr document(tez::iResourceManager::getInstance()->getXmlResource(_layout));
        loadXML(document->getXml());
    }
    catch (...)
    {
        tez::rethrowTraced("cNoProductTip::cNoProductTip");
    }
}

void cNoProductTip::loadXML(tez::iXml* _xml)
{
    try
    {
        tez::cButton::loadXML(_xml);
        tez::fromString(mOffset, _xml->getAttribute("Offset"));
        tez::fromString(mPeriod, _xml->getAttribute("Period"));
        tez::fromString(mAmplitude, _xml->getAttribute("Ofs"));
    }
    catch (...)
    {
        tez::rethrowTraced("cNoProductTip::loadXML");
    }
}

void cNoProductTip::setup(cGameDevice* _device, iScreenAnchor* _display, tez::Int _output,
                          const sDepotProductConfig* _product)
{
    try
    {
        mDevice = _device;
        mProduct = _product;
        mDisplay = _display;
        mActor = nullptr;
        mView = nullptr;
        mSecondActor = nullptr;
        mOutput = _output;
        setInverceX(false);
        // Runs last because process() reads the fields set above; the marker then need not wait
        // for the next frame to stand at its new anchor.
        process();
    }
    catch (...)
    {
        tez::rethrowTraced("cNoProductTip::setup");
    }
}

bool cNoProductTip::anchorPoint(tez::cVector2& _point) const
{
    // A display shuts out the other anchors: when its device has no place on the screen the search
    // ends here instead of falling through to an actor or the view.
    if (mDisplay)
    {
        // The display projects through its device's camera.
        if (mDevice && !mDevice->hasScreenPos())
            return false;
        _point = mDisplay->getScreenPos();
        return true;
    }
    if (screenPosOf(mActor, _point) || screenPosOf(mSecondActor, _point))
        return true;
    if (!mView)
        return false;
    _point = mView->getPosition();
    return true;
}

void cNoProductTip::process()
{
    try
    {
        tez::cButton::process();
        tez::cVector2 point;
        if (!anchorPoint(point))
            return;
        if (mPeriod > 0)
        {
            // At most one period comes off per frame: with a period of 1, 0.98 + 0.05 gives 1.03
            // and then 0.03. The sine repeats, so a remainder above the period still gives the
            // right place.
            mPhase += tez::iTime::getInstance()->getFrameTime();
            if (mPhase > mPeriod)
                mPhase -= mPeriod;
        }
        // With amplitude (10, 0) and period 1, a phase of 0.25 gives s = 1 and adds 10 to x, while
        // 0.75 takes 10 away. A period of 0 cannot be divided by, so s is then 0 and the marker
        // stands still at anchor plus offset.
        const tez::Float s = mPeriod > 0 ? std::sin(2 * Ogre::Math::PI * mPhase / mPeriod) : 0;
        const tez::Float offsetX = getInverceX() ? -mOffset.x : mOffset.x;
        setPosition(tez::cVector2(point.x + mAmplitude.x * s + offsetX, point.y + mAmplitude.y * s + mOffset.y));
    }
    catch (...)
    {
        tez::rethrowTraced("cNoProductTip::process");
    }
}

void cNoProductTip::clicked()
{
    try
    {
        tez::cButton::clicked();
        // A press the button did not take (frozen, disabled) starts nothing.
        if (getState() != tez::BS_PRESSED)
            return;
        // Without a HUD there is no regime to forbid the reload, so the press goes through.
        const iGameHud* hud = iGameHud::getInstance();
        if (hud && hud->getGameRegime() == cCafeRegime::REGIME_CLOSED)
            return;
        if (mDevice)
            mDevice->loadAtPlayersClick(mOutput);
    }
    catch (...)
    {
        tez::rethrowTraced("cNoProductTip::clicked");
    }
}
