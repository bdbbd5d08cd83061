/*
 * Runs two tips over one courier: a wait tip built once in the constructor and reused, and a wish
 * bubble built afresh by each showWishes. When the bubble has hidden, its callback finds this
 * object again through the courier, and onWishesHidden brings the wait tip back if the manager
 * still has wait time. The methods for the wait text look its line up at each call and do nothing
 * when the layout lacks it. Updating, reopening or hiding the wishes does nothing before the first
 * showWishes.
 */
#include "Hud/cCourierDisplays.h"

#include "Base/cTipBase.h"
#include "Game/scene/cCourier.h"
#include "Game/scene/cCourierManager.h"
#include "Hud/cCourierWishTip.h"
#include "Hud/recipeBubbles.h"
#include "ui/views/uiTextLine.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"

const char* const cCourierDisplays::kWaitTipFile = "game/tips/WaitTip.xml";
const char* const cCourierDisplays::kWishTipFile = "game/tips/CourierWishTip.xml";

namespace
{
    const char* const kWaitTimeTag = "time";

    recipeBubbles::tEntries toBubbleEntries(const sPhoneOrder::tEntries& _entries)
    {
        recipeBubbles::tEntries entries;
        for (const auto& entry : _entries)
            entries.emplace_back(entry.first, tez::Int(entry.second));
        return entries;
    }

    void onCourierWishesHidden(cGameActor* _anchor)
    {
        // The callback is a plain function that gets only the anchor, so the way back to the
        // displays runs through two casts. A null anchor, an actor that is no courier, or displays
        // of another class end it quietly.
        cCourier* courier = dynamic_cast<cCourier*>(_anchor);
        if (cCourierDisplays* displays = courier ? dynamic_cast<cCourierDisplays*>(courier->getDisplays()) : nullptr)
            displays->onWishesHidden();
    }
}

cCourierDisplays::cCourierDisplays(cWidgetKit& _kit, cCourier& _courier) : mKit(_kit), mCourier(_courier)
{
    try
    {
        // A root view: the courier may outlive the HUD when the café is taken down.
        mWaitTip.reset(new cTipBase(nullptr, mKit));
        mWaitTip->loadLayout(kWaitTipFile);
        // Placed when it shows: the courier stands on no scene yet.
        mWaitTip->setAnchor(static_cast<iScreenAnchor*>(&_courier));
        mWaitTip->enable();
        mWaitTip->hide();
        if (const tez::cTextLine* text = mWaitTip->getSubText(kWaitTimeTag))
        {
            // Read before any pulse can change them. Without the text the fields keep their
            // defaults, 1.0 and white.
            mBaseMultiplier = text->getMultiplier();
            mBaseColor = text->getColor();
        }
        else
            tez::log::warning(tez::String("The courier's wait tip '") + kWaitTipFile + "' has no text \"time\"");
    }
    catch (...)
    {
        tez::rethrowTraced("cCourierDisplays::cCourierDisplays");
    }
}

cCourierDisplays::~cCourierDisplays() = default;

void cCourierDisplays::showWaitTip()
{
    mWaitTip->updatePos();
    mWaitTip->showAnimated(true);
}

void cCourierDisplays::hideWaitTip()
{
    mWaitTip->hide();
}

tez::Bool cCourierDisplays::isWaitTipShown() const
{
    return mWaitTip->isOwnVisible();
}

void cCourierDisplays::setWaitTime(const tez::String& _time)
{
    if (tez::cTextLine* text = mWaitTip->getSubText(kWaitTimeTag))
    {
        text->setString(tez::UTFString(_time));
        text->show();
    }
}

void cCourierDisplays::pulseWaitTime(tez::Float _scale)
{
    if (tez::cTextLine* text = mWaitTip->getSubText(kWaitTimeTag))
    {
        // Scaled from the stored base and not from the current multiplier, so repeated pulses do
        // not build up: a base of 0.8 with a scale of 1.5 gives 1.2 every time.
        text->setMultiplier(mBaseMultiplier * _scale);
        text->setColor(tez::Color(1.0f, 0.0f, 0.0f, 1.0f));
    }
}

void cCourierDisplays::restoreWaitTime()
{
    if (tez::cTextLine* text = mWaitTip->getSubText(kWaitTimeTag))
    {
        text->setMultiplier(mBaseMultiplier);
        text->setColor(mBaseColor);
    }
}

void cCourierDisplays::showWishes(const sPhoneOrder::tEntries& _entries)
{
    try
    {
        // The bubble before may be the one whose hide callback runs now:
        // discarded, it lives until the frame has ended.
        mWishTip.reset(new cCourierWishTip(mKit));
        mWishTip->loadLayout(kWishTipFile);
        mWishTip->setAnchor(static_cast<iScreenAnchor*>(&mCourier));
        mWishTip->setOnHide(&onCourierWishesHidden);
        mWishTip->updatePos();
        mWishTip->enable();
        mWishTip->setup(toBubbleEntries(_entries));
        // Placed a second time now that setup has filled the bubble with its entries; updateWishes
        // keeps the same order.
        mWishTip->updatePos();
        mWishTip->showAnimated(true);
    }
    catch (...)
    {
        tez::rethrowTraced("cCourierDisplays::showWishes");
    }
}

void cCourierDisplays::updateWishes(const sPhoneOrder::tEntries& _entries)
{
    if (!mWishTip)
        return;
    // Refills the existing bubble without showing it, so one that is hidden needs reopenWishes to
    // appear.
    mWishTip->setup(toBubbleEntries(_entries));
    mWishTip->updatePos();
}

void cCourierDisplays::reopenWishes()
{
    if (!mWishTip)
        return;
    mWishTip->updatePos();
    mWishTip->showAnimated(true);
    // The wait tip gives way to the bubble here; onWishesHidden may open it again afterwards.
    mWaitTip->hide();
}

void cCourierDisplays::hideWishes()
{
    // The bubble is hidden but still owned, which lets reopenWishes show it again with its
    // entries.
    if (mWishTip)
        mWishTip->hide();
}

cTipBase* cCourierDisplays::getWishTip() const
{
    return mWishTip.get();
}

void cCourierDisplays::onWishesHidden()
{
    // A bubble that hid after the wait had ended leaves the wait tip closed.
    const cCourierManager* manager = cCourierManager::getInstance();
    // Without a manager, or at exactly 0, the wait tip stays closed; any other value, however
    // small, opens it.
    if (manager && manager->getWaitTime() != 0.0f)
        showWaitTip();
}
