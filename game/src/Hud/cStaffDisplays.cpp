/*
 * Builds the views a staff member shows over itself and passes the member's requests on to them.
 * The money tip is made once and then only shown or hidden, the change bubble is built anew for
 * each request, and the fired notice exists only for a member with a staff record. When the change
 * bubble hides, its callback finds the member again through the anchor and tells it.
 */
#include "Hud/cStaffDisplays.h"

#include "Data/cGameDb.h"
#include "Data/sPersonalConfig.h"
#include "Game/scene/cGamePersonal.h"
#include "Hud/cNoProductTip.h"
#include "Hud/cOrderTip.h"
#include "Windows/cPersonalFiredPanel.h"
#include "ui/views/uiTextAnimButton.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"

namespace
{
    // Whether _config is one of the game database's staff records.
    tez::Bool isStaffRecord(const sPersonalConfig* _config)
    {
        const cGameDb* db = cGameDb::getInstance();
        if (!db || !_config)
            return false;
        // The Id only finds the candidate; the address decides. A copy of a record, or another
        // config with the same mId, is therefore no staff record.
        const auto record = db->getPersonals().find(_config->mId);
        return record != db->getPersonals().end() && &record->second == _config;
    }

    void onChangeBubbleHidden(cGameActor* _anchor)
    {
        // The callback gets the anchor as a plain actor. Null or an actor of another class fails
        // the cast and is ignored.
        if (cGamePersonal* member = dynamic_cast<cGamePersonal*>(_anchor))
            member->onChangeBubbleClosed();
    }
}

cStaffDisplays::cStaffDisplays(cWidgetKit& _kit, cGamePersonal& _member) : mKit(_kit), mMember(_member)
{
    try
    {
        // A root view: the member may outlive the HUD when the café is taken down.
        mNeedMoneyTip.reset(new cNoProductTip(cGamePersonal::kNeedMoneyTipFile, nullptr));
        mNeedMoneyTip->setActorAnchor(&_member);
        // Enabled once here, so showNeedMoney and hideNeedMoney have only the visibility to
        // change.
        mNeedMoneyTip->enable();
        mNeedMoneyTip->hide();
        // Only the café's hireable staff can quit; a band player cannot.
        if (isStaffRecord(_member.getConfig()))
            mFiredNotice.reset(new cPersonalFiredPanel(mKit, *_member.getConfig(), cPersonalFiredPanel::LAYOUT));
    }
    catch (...)
    {
        tez::rethrowTraced("cStaffDisplays::cStaffDisplays");
    }
}

cStaffDisplays::~cStaffDisplays() = default;

void cStaffDisplays::showNeedMoney()
{
    mNeedMoneyTip->show();
}

void cStaffDisplays::hideNeedMoney()
{
    mNeedMoneyTip->hide();
}

tez::Bool cStaffDisplays::isNeedMoneyShown() const
{
    return mNeedMoneyTip->isVisible();
}

void cStaffDisplays::showChangeBubble(const sRecipeConfig& _recipe, tez::Bool _missing)
{
    try
    {
        // The bubble before may be the one whose close callback runs now:
        // discarded, it lives until the frame has ended.
        mChangeBubble.reset(new cOrderTip(mKit));
        mChangeBubble->loadLayout("game/tips/OrderTip.xml");
        mChangeBubble->setAnchor(static_cast<iScreenAnchor*>(&mMember));
        // Set before the bubble is shown, so that a hide at any later moment reaches the member.
        mChangeBubble->setOnHide(&onChangeBubbleHidden);
        mChangeBubble->updatePos();
        mChangeBubble->enable();
        mChangeBubble->showAnimated(true);
        mChangeBubble->setup(&_recipe, _missing);
        mChangeBubble->updatePos();
    }
    catch (...)
    {
        tez::rethrowTraced("cStaffDisplays::showChangeBubble");
    }
}

void cStaffDisplays::discardChangeBubble()
{
    // From here on getChangeBubble gives null.
    mChangeBubble.reset();
}

void cStaffDisplays::showFiredNotice()
{
    if (!mFiredNotice)
        return;
    tez::log::info("Fired notice of '" + mFiredNotice->getConfig().mId + "' shown");
    mFiredNotice->showAnimated(true);
}

tez::Bool cStaffDisplays::pressFiredNoticeOk()
{
    try
    {
        // The press is taken only when the notice exists, is visible, is enabled up its chain and
        // is at rest. While a transform still runs the answer is false and nothing has been
        // pressed.
        if (!mFiredNotice || !mFiredNotice->isVisible() || !mFiredNotice->isEnabledInChain() ||
            mFiredNotice->getTransformState() != cUnion::TRANSFORM_IDLE)
            return false;
        // Runs the panel's own Yes handler on its OK button, so the answer takes the panel's path
        // instead of a second copy of it here.
        cPersonalFiredPanel::onYesButton(mFiredNotice->getOkButton());
        return true;
    }
    catch (...)
    {
        tez::rethrowTraced("cStaffDisplays::pressFiredNoticeOk");
    }
}
