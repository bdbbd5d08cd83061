/*
 * Polls the café once a frame and writes a log line when something differs from what an earlier
 * frame remembered. process() lets the base view run, stops while there is no profile, then calls
 * the watchers one after another and compares the money itself. watchExpansion() and watchStaff()
 * use the profile without testing it, so they rely on the test in process(). Remembered numbers
 * start at -1 and the maps start empty, so that the first look normally counts as a change and the
 * log begins with the state as it stands.
 */
#include "TestAids/cCafeDayWatchAid.h"

#include "Game/cGameProfile.h"
#include "Base/cExperienceDependentButton.h"
#include "Data/sPersonalConfig.h"
#include "Data/sPoleCell.h"
#include "Game/scene/cCafeeUpgradeButton.h"
#include "Game/scene/cClock.h"
#include "TestAids/cDrawnPlaces.h"
#include "Game/scene/cGameDevice.h"
#include "Game/scene/cGamePersonal.h"
#include "Game/scene/cGamePole.h"
#include "Game/scene/cUpgradeButtons.h"
#include "Game/scene/cOpenClosedPlate.h"
#include "Game/scene/cStreetLight.h"
#include "Game/visitProgress.h"
#include "utils/tezLog.h"

#include <OgreQuaternion.h>

#include <cmath>
#include <cstdio>

namespace
{
    // How far the hand turns between two lines.
    const tez::Float kClockStep = 0.1f;
    // The frames between two looks for a sign out of sight.
    const tez::Int kSignLookAgain = 10;

    // Three digits after the point, so 1.5 gives "1.500". snprintf cuts a text that does not fit
    // the 32 bytes instead of writing past them.
    tez::String decimal(tez::Float _value)
    {
        char text[32];
        std::snprintf(text, sizeof(text), "%.3f", double(_value));
        return text;
    }
}

cCafeDayWatchAid::cCafeDayWatchAid() : tez::cView(nullptr)
{
}

void cCafeDayWatchAid::process()
{
    tez::cView::process();
    const cGameProfile* cafe = cGameProfile::getInstance();
    if (!cafe)
        return;
    watchSign();
    watchLight();
    watchClock();
    watchExpansion();
    watchFloor();
    watchStaff();
    const tez::Int money = visitProgress::getMoney(cafe->visit());
    if (money != mMoney)
        tez::log::info("Test aid: money " + std::to_string(money));
    mMoney = money;
}

void cCafeDayWatchAid::watchSign()
{
    const cOpenClosedPlate* sign = cOpenClosedPlate::getInstance();
    if (!sign || !sign->hasScreenPos())
        return;
    const tez::Int shown = sign->isVisible() ? 1 : 0;
    if (shown != mSign)
    {
        // A sign that has just come or gone drops what was known of its place. The zero wait lets
        // a sign that has just come be looked for in this same frame.
        mSign = shown;
        mSignSeen = false;
        mSignLookIn = 0;
        if (!shown)
            tez::log::info("Test aid: sign hidden");
        else
            mSignUnseenTold = false;
    }
    // The countdown runs only while the sign is shown and not yet seen, because the tests before
    // it end the condition first. It is compared before it is lowered: a wait of 10 skips ten
    // frames and the eleventh looks again.
    if (!shown || mSignSeen || mSignLookIn-- > 0)
        return;
    // Under a cover (the café fading in, a window over it) it is looked for
    // again a little later.
    tez::cVector2 point;
    // Building cDrawnPlaces draws the scene's things one by one, which is why looks are spaced out
    // and stop once the sign has been seen.
    mSignSeen = cDrawnPlaces().placeOf(*sign, point);
    if (mSignSeen)
        tez::log::info("Test aid: sign shown at " + cDrawnPlaces::pixels(point));
    else if (!mSignUnseenTold)
        tez::log::info("Test aid: sign shown out of sight");
    // Set after either outcome, so "out of sight" is told at most once for each time the sign
    // comes up.
    mSignUnseenTold = true;
    mSignLookIn = kSignLookAgain;
}

void cCafeDayWatchAid::watchLight()
{
    const cStreetLight* light = cStreetLight::getInstance();
    if (!light || light->getLightState() == mLightState)
        return;
    mLightState = light->getLightState();
    tez::log::info("Test aid: street light state " + std::to_string(mLightState) + " alpha " +
                   decimal(light->getAlpha()));
}

void cCafeDayWatchAid::watchClock()
{
    const cClock* clock = cClock::getInstance();
    if (!clock)
        return;
    const tez::Float angle = clock->getHandsOrientation().getRoll().valueRadians();
    const tez::Int running = clock->isRunning() ? 1 : 0;
    // The angle is measured from the last one told, not from the last frame, so that slow turning
    // adds up: at 0.03 a frame the difference reaches 0.12 on the fourth frame and is told. A
    // start or stop is told however little the hand has turned.
    if (running == mClockRunning && std::fabs(angle - mClockAngle) < kClockStep)
        return;
    mClockRunning = running;
    mClockAngle = angle;
    tez::log::info(tez::String("Test aid: clock ") + (running ? "running" : "stopped") + " angle " + decimal(angle));
}

void cCafeDayWatchAid::watchExpansion()
{
    const cGameProfile& cafe = *cGameProfile::getInstance();
    const cUpgradeButtons* spots = cUpgradeButtons::getInstance();
    if (!spots)
        return;
    if (cafe.getExpansion() != mExpansion)
    {
        mExpansion = cafe.getExpansion();
        tez::log::info("Test aid: expansion " + std::to_string(mExpansion));
    }
    const std::vector<cCafeeUpgradeButton*> buttons = spots->getUpgradeButtons();
    // The vectors compare as pointers in order, so a rebuilt set of buttons counts as a change
    // even when it has the same number of them.
    if (buttons != mButtons)
    {
        mButtons = buttons;
        // The keys are addresses of buttons that may be gone. Forgetting them makes each buy
        // button of the new set be told afresh, and keeps a reused address from inheriting an old
        // state.
        mBuyShown.clear();
        for (const cCafeeUpgradeButton* button : buttons)
            if (const cGameDevice* screen = button->getScreenDevice())
                if (screen->hasScreenPos())
                    tez::log::info("Test aid: screen '" + screen->getConfigId() + "' at " +
                                   cDrawnPlaces::pixels(screen->getScreenPos()));
    }
    for (const cCafeeUpgradeButton* button : buttons)
    {
        const cExperienceDependentButton* buy = button->getBuyButton();
        if (!buy)
            continue;
        // Both flags must hold: a visible but disabled button is told as hidden.
        const tez::Bool shown = buy->isVisible() && buy->isOwnEnabled();
        const auto seen = mBuyShown.find(button);
        // A button without an entry falls through, so its first look is told even when the buy
        // button is hidden.
        if (seen != mBuyShown.end() && seen->second == shown)
            continue;
        mBuyShown[button] = shown;
        tez::log::info("Test aid: expansion buy '" + button->getName() + "' " + (shown ? "shown" : "hidden") +
                       " at " + cDrawnPlaces::pixels(buy->getPosition()));
    }
}

void cCafeDayWatchAid::watchFloor()
{
    const cGamePole* floor = cGamePole::getInstance();
    if (!floor)
        return;
    tez::Int free = 0;
    // Only the total is compared: one cell taken and another freed between two looks leave it
    // equal, and nothing is told.
    for (tez::UInt index = 0; index < floor->getCellTotal(); ++index)
        free += floor->getCellByIndex(index)->mState == sPoleCell::STATE_FREE ? 1 : 0;
    if (free == mFreeCells)
        return;
    mFreeCells = free;
    tez::log::info("Test aid: floor free cells " + std::to_string(free));
}

void cCafeDayWatchAid::watchStaff()
{
    for (const cGamePersonal* member : cGameProfile::getInstance()->getPersonalOnScene())
    {
        // The log line names the member by its config's Id, so one without a config is passed
        // over.
        if (!member->getConfig())
            continue;
        const tez::Bool shown = member->isVisible();
        const auto seen = mStaffShown.find(member);
        if (seen != mStaffShown.end() && seen->second == shown)
            continue;
        // Tells a first appearance ("here") from a return ("back"); a hidden member is "gone" in
        // both cases.
        const tez::Bool first = seen == mStaffShown.end();
        mStaffShown[member] = shown;
        tez::log::info("Test aid: staff '" + member->getConfig()->mId + "' " +
                       (shown ? (first ? "here" : "back") : "gone"));
    }
}
