/*
 * Carries the café's regime over to the sign, the wall clock and the street light, and turns a
 * press on the sign into the switch to the open regime. The press changes none of the three
 * itself: setCafeOpen does that, and as it reads the regime back from the café it has to run after
 * the regime has changed. Two effect lists, filled from the XML and owned by the sign, accompany
 * its going and its coming, and playing one hides the other. The clock and the light are looked up
 * afresh on each call, and either may be absent.
 */
#include "Game/scene/cOpenClosedPlate.h"

#include "Game/scene/iCafe.h"
#include "Data/cGameDb.h"
#include "Data/sTutorialTip.h"
#include "Game/cCafeRegime.h"
#include "Game/cCafeVisit.h"
#include "Game/cTutorial.h"
#include "Game/iCafeHud.h"
#include "Game/playDbSound.h"
#include "Game/sTut.h"
#include "Game/scene/cClock.h"
#include "Game/scene/cStreetLight.h"
#include "Game/scene/oneOfAKind.h"
#include "Game/ui/iCafeWindows.h"
#include "scene/particles/pyroEffect.h"
#include "ui/uiScavenger.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"
#include "utils/tezXml.h"

#include <OgreMath.h>

#include <string>

const char* const cOpenClosedPlate::kClickOpenTip = "click_open";
const char* const cOpenClosedPlate::kClickShopTip = "click_shop";
const char* const cOpenClosedPlate::kCloseSound = "close_cafe";
// The same text as kClickOpenTip, but this one goes to playDbSound while the other names a
// tutorial tip, so either can change without the other.
const char* const cOpenClosedPlate::kOpenSound = "click_open";

namespace
{
    // The day of the player's level in seconds; 0 without the database _db,
    // when it has no level or a day that is not above 0.
    tez::Float dayLength(const cGameDb* _db, const iCafe& _cafe)
    {
        // A missing database ends up as a null level, so the single test below covers both cases.
        const sLevelConfig* level = _db ? _db->getLevelConfig(_cafe.getPlayerLevel()) : nullptr;
        if (!level)
            return 0.0f;
        // Written as a negated "greater than" so that a NaN period is turned away too, along with
        // 0 and negative ones; setCafeOpen divides by the result.
        if (!(level->mPeriod > 0.0f))
        {
            tez::log::warning("The day of level " + std::to_string(_cafe.getPlayerLevel()) + " lasts " +
                              std::to_string(level->mPeriod) + " s; the clock stands still");
            return 0.0f;
        }
        return level->mPeriod;
    }
}

cOpenClosedPlate::cOpenClosedPlate(const tez::String& _name, cCafeVisit& _visit) : cGameDevice(_name, _visit)
{
}

cOpenClosedPlate::~cOpenClosedPlate()
{
    // The entries hold plain pointers, so dropping the vectors would release no effect; each one
    // has to be handed over here.
    for (std::vector<sEffect>* effects : {&mCloseEffects, &mOpenEffects})
        for (sEffect& entry : *effects)
            tez::discard(entry.effect);
}

void cOpenClosedPlate::loadXML(tez::iXml* _xml)
{
    try
    {
        cGameDevice::loadXML(_xml);
        readEffects(*_xml, "CloseEffects", mCloseEffects);
        readEffects(*_xml, "OpenEffects", mOpenEffects);
    }
    catch (...)
    {
        tez::rethrowTraced("cOpenClosedPlate::loadXML");
    }
}

void cOpenClosedPlate::readEffects(tez::iXml& _xml, const char* _child, std::vector<sEffect>& _effects)
{
    tez::iXml* list = nullptr;
    // A description without this list is accepted silently and adds no effects.
    if (!_xml.getChild(_child, list))
        return;
    tez::iXml* child = nullptr;
    for (tez::UInt index = 0; list->getChild(index, child); ++index)
    {
        tez::cPyroEffect* effect = new tez::cPyroEffect(nullptr, "");
        // Stored before its XML is read: if loadXML throws, the list already holds the effect and
        // the destructor still reaches it.
        _effects.push_back(sEffect{effect, tez::cVector2()});
        effect->loadXML(child);
        effect->setAnimLoop(false);
        // The position read from the XML has to be kept apart, because playEffects overwrites the
        // effect's own position each time.
        _effects.back().offset = effect->getPosition();
    }
}

void cOpenClosedPlate::process(tez::Float _seconds)
{
    try
    {
        cGameDevice::process(_seconds);
        if (mOpenEffectsRunning)
        {
            stopEndedEffects(mOpenEffects);
            mOpenEffectsRunning = false;
        }
        if (mCloseEffectsRunning)
        {
            stopEndedEffects(mCloseEffects);
            mCloseEffectsRunning = false;
        }
    }
    catch (...)
    {
        tez::rethrowTraced("cOpenClosedPlate::process");
    }
}

void cOpenClosedPlate::stopEndedEffects(std::vector<sEffect>& _effects)
{
    for (sEffect& entry : _effects)
        if (!entry.effect->isVisible() || !entry.effect->isPlaying())
            entry.effect->hide();
}

void cOpenClosedPlate::playEffects(std::vector<sEffect>& _effects, std::vector<sEffect>& _others)
{
    const tez::cVector2 at = hasScreenPos() ? getScreenPos() : tez::cVector2();
    // The other set may still be showing when the regime switches back quickly, so it goes first.
    for (sEffect& entry : _others)
        entry.effect->hide();
    for (sEffect& entry : _effects)
    {
        // Worked out from the stored offset, so repeated plays do not drift: with the offset (10,
        // -5) and the sign at (200, 100) the effect stands at (210, 95) every time.
        entry.effect->setPosition(entry.offset + at);
        entry.effect->reset();
        entry.effect->start(false, 0.0f, nullptr, nullptr);
        entry.effect->show();
    }
}

void cOpenClosedPlate::setCafeOpen(tez::Bool _withEffects)
{
    try
    {
        iCafe& cafe = visit().get<iCafe>();
        cClock* clock = oneOfAKind::find<cClock>(cafe.getScene());
        cStreetLight* light = oneOfAKind::find<cStreetLight>(cafe.getScene());
        switch (cafe.getRegime().get())
        {
        case cCafeRegime::REGIME_OPEN:
        {
            if (clock)
            {
                const tez::Float day = dayLength(visit().askAfter<cGameDb>(), cafe);
                // One full turn per day: a day of 120 s gives about 0.052. A day of 0, dayLength's
                // answer for missing or bad data, gives speed 0 instead of a division by zero.
                clock->setSpeed(day > 0.0f ? Ogre::Math::TWO_PI / day : 0.0f);
                clock->setRunning(true);
            }
            cafe.updateLevelConfig();
            cafe.processPersonal();
            // Must be asked before the sign is hidden below; afterwards it would be false every
            // time and the effects would not play. A sign already hidden goes without effects.
            if (isVisible() && _withEffects)
            {
                playEffects(mOpenEffects, mCloseEffects);
                mOpenEffectsRunning = true;
            }
            setVisible(false, true);
            if (light)
                light->startFade(cStreetLight::LIGHT_FADING_OUT);
            break;
        }
        // Here the sign goes without effects, whatever _withEffects says.
        case cCafeRegime::REGIME_DAY_END:
            cafe.processPersonal();
            if (clock)
                clock->setRunning(false);
            setVisible(false, true);
            if (light)
                light->startFade(cStreetLight::LIGHT_FADING_IN);
            break;
        case cCafeRegime::REGIME_CLOSED:
        {
            cafe.processPersonal();
            sTut(visit().askAfter<cTutorial>(), kClickOpenTip).showOnActor(this);
            // Tested before the sign is shown, so effects and sound mark only a real change from
            // hidden to visible; applying the closed regime again repeats neither.
            if (!isVisible() && _withEffects)
            {
                playEffects(mCloseEffects, mOpenEffects);
                mCloseEffectsRunning = true;
                playDbSound(visit().askAfter<tez::iSoundManager>(), visit().askAfter<cGameDb>(), kCloseSound);
            }
            setVisible(true, true);
            setEnabled(true, true);
            if (light)
                light->startFade(cStreetLight::LIGHT_FADING_IN);
            break;
        }
        default:
            break;
        }
    }
    catch (...)
    {
        tez::rethrowTraced("cOpenClosedPlate::setCafeOpen");
    }
}

tez::Bool cOpenClosedPlate::isBlocked() const
{
    const iCafeHud* hud = cafeHud();
    if (hud && hud->isMouseOn())
        return true;
    // Once the café has left the closed regime, further presses neither save nor open it again.
    if (cafeRegime() != cCafeRegime::REGIME_CLOSED)
        return true;
    // The place-device, apply-style and upgrade-device panels stand in the
    // way too once their windows are made.
    const iCafeWindows* windows = cafeWindows();
    // Without the windows object nothing can be open, so the answer is false.
    return windows && (windows->isOpen(iCafeWindows::eWindow::ExteriorShop) ||
                       windows->isOpen(iCafeWindows::eWindow::DeviceShop));
}

void cOpenClosedPlate::mousePressed(const OIS::MouseEvent& _event, OIS::MouseButtonID _button, tez::sPickInfo& _info)
{
    try
    {
        // The device's own handling comes first and happens even when the press is then refused as
        // an opening.
        cGameDevice::mousePressed(_event, _button, _info);
        cTutorial* tutorial = visit().askAfter<cTutorial>();
        const sTut clickShop(tutorial, kClickShopTip);
        // The null test comes first because the rest follows the tutorial and tip pointers. The
        // tip holds the press back only while it is the current one and pauses.
        if (!clickShop.isNull() && tutorial->getCurrentTip() == clickShop.mTip && clickShop.mTip->mPause)
            return;
        if (isBlocked())
            return;
        iCafe& cafe = visit().get<iCafe>();
        // Saved before the regime changes, so the save is taken while the café is still closed.
        cafe.save();
        cafe.getRegime().set(cCafeRegime::REGIME_OPEN, false);
        if (tutorial)
            tutorial->finishStep(sTut(tutorial, kClickOpenTip).mTip);
        playDbSound(visit().askAfter<tez::iSoundManager>(), visit().askAfter<cGameDb>(), kOpenSound);
    }
    catch (...)
    {
        tez::rethrowTraced("cOpenClosedPlate::mousePressed");
    }
}
