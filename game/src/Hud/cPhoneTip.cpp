/*
 * Runs the dialog in which a phone offers an order, and lets the player pay crystals to end a
 * courier's delivery time. offerOrder() stores the phone, fills the dialog through showOrder(),
 * has the host disable the scene and the interface, and starts the show animation and the
 * countdown. An answer goes to the stored phone through the free functions below, which find the
 * tip by its instance. When the countdown runs out the dialog hides by itself, and endTransform()
 * cleans up after a finished hide. A phone that goes away must be dropped with forgetPhone(), as
 * the tip keeps a bare pointer.
 */
#include "Hud/cPhoneTip.h"

#include "Base/iPanelHost.h"
#include "Base/timeToString.h"
#include "Data/sRecipeConfig.h"
#include "Game/scene/cCourierManager.h"
#include "Game/scene/cPhone.h"
#include "Hud/cGameMoney.h"
#include "Game/scene/sPhoneOrder.h"
#include "ui/views/uiPicture.h"
#include "ui/views/uiTextAnimButton.h"
#include "ui/views/uiTextLine.h"
#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezLog.h"
#include "utils/tezTime.h"
#include "utils/tezXml.h"

#include <OgreException.h>

namespace
{
    const char* const kLayout = "game/tips/PhoneTip.xml";
    const char* const kPrice = "Price";
    const char* const kTime = "Time";

    // The answers reach the phone the dialog was offered for, once the
    // dialog has hidden.
    void onAccepted(cGamePanelYesNo*)
    {
        cPhoneTip* tip = cPhoneTip::getInstance();
        // The phone is looked up when the answer arrives, not when the offer was made, so an
        // answer after forgetPhone() is dropped.
        if (cPhone* phone = tip ? tip->getPhone() : nullptr)
            phone->onOrderAccepted();
    }

    void onRefused(cGamePanelYesNo*)
    {
        cPhoneTip* tip = cPhoneTip::getInstance();
        if (cPhone* phone = tip ? tip->getPhone() : nullptr)
            phone->onOrderRefused();
    }

    void onReturnYes(tez::cView*)
    {
        if (cPhoneTip* tip = cPhoneTip::getInstance())
            tip->callCourierBack();
    }

    template <typename T>
    T* findNamed(const std::map<tez::String, T*>& _named, const tez::String& _name)
    {
        // Uses find() because operator[] would add a null entry for an unknown name, which
        // showAll() would later dereference.
        const auto it = _named.find(_name);
        return it == _named.end() ? nullptr : it->second;
    }

    template <typename T>
    void showAll(const std::map<tez::String, T*>& _named, bool _visible)
    {
        for (const auto& entry : _named)
            entry.second->setVisible(_visible);
    }
}

cPhoneTip::cPhoneTip(cWidgetKit& _kit)
    : cGamePanelYesNo(_kit, kLayout),
      mBack(new tez::cPicture(this)),
      mReturnYesButton(nullptr),
      mReturnNoButton(nullptr)
{
    for (sSlot& slot : mSlots)
    {
        slot.mRecipeText = new tez::cTextLine(this);
        slot.mCountText = new tez::cTextLine(this);
        slot.mIcon = new tez::cPicture(this);
    }
    mReturnYesButton = new tez::cTextAnimButton(this);
    mReturnNoButton = new tez::cTextAnimButton(this);
}

template <typename T>
void cPhoneTip::loadNamed(tez::iXml* _xml, const tez::String& _list, std::map<tez::String, T*>& _named)
{
    // A missing list is allowed and leaves the map empty. Children are taken by index until there
    // are no more; each becomes a control of this panel under its element's name, and of two with
    // the same name the map keeps the later.
    tez::iXml* list = nullptr;
    if (!_xml->getChild(_list, list))
        return;
    tez::iXml* element = nullptr;
    tez::String name;
    for (tez::UInt i = 0; list->getChild(i, element, &name); ++i)
    {
        T* control = new T(this);
        control->loadXML(element);
        _named[name] = control;
    }
}

void cPhoneTip::loadXML(tez::iXml* _xml)
{
    try
    {
        bindChildren(_xml, {{"Back", mBack, REQUIRED},
                            {"ReturnYesButton", mReturnYesButton, OPTIONAL},
                            {"ReturnNoButton", mReturnNoButton, OPTIONAL}});
        // The count and the recipe text share one prototype; showOrder() gives them different
        // places.
        for (sSlot& slot : mSlots)
            bindChildren(_xml, {{"TextProto", slot.mCountText, REQUIRED},
                                {"TextProto", slot.mRecipeText, REQUIRED},
                                {"IconProto", slot.mIcon, REQUIRED}});
        loadNamed(_xml, "OrderPictures", mOrderPictures);
        loadNamed(_xml, "DeliverPictures", mDeliverPictures);
        loadNamed(_xml, "OrderTexts", mOrderTexts);
        loadNamed(_xml, "DeliverTexts", mDeliverTexts);
        // Each order shows a price and a time, so a layout without them fails at load and not at
        // the first call from the phone.
        for (const char* name : {kPrice, kTime})
            if (!getOrderText(name))
                OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS,
                            "The phone tip layout '" + getLayoutName() + "' has no order text named '" + name + "'",
                            "cPhoneTip::loadXML");
        // Cleared so that a second load does not leave old records in front. Here record k places
        // slot k, whereas cOrderTip picks one record by the number of recipes.
        mLayouts.clear();
        for (tez::iXml* record : recipeBubbles::configRecords(_xml, getLayoutName()))
        {
            sLayout layout;
            tez::fromString(layout.mIconOrg, record->getAttribute("IconOrg"));
            tez::fromString(layout.mTextOrg, record->getAttribute("TextOrg"));
            tez::fromString(layout.mCountOrg, record->getAttribute("CountOrg"));
            mLayouts.push_back(layout);
        }
        // Starts at 0 so that the countdown gets a defined length even when no value is read.
        tez::Float visible = 0;
        tez::fromString(visible, _xml->getAttribute("VisibleTime"));
        mCountdown.setLength(visible);
        mReturnYesButton->setOnClick(onReturnYes);
        // Borrows the No button's handler, so both buttons act alike. That handler must already be
        // set at this point, because what is copied is its current value.
        mReturnNoButton->setOnClick(getNoButton()->getOnClick());
        hide();
    }
    catch (...)
    {
        tez::rethrowTraced("void cPhoneTip::loadXML(tez::iXml* _xml)");
    }
}

void cPhoneTip::absoluteProcess()
{
    try
    {
        // Read before the base call, which may end the transform: the frame's time is counted by
        // the state the frame began in. The hide waits until the base has finished its own step.
        const bool fading = getTransformState() != TRANSFORM_IDLE;
        const bool runOut = fading && mCountdown.runInTransform(tez::iTime::getInstance()->getFrameTime());
        cGamePanelYesNo::absoluteProcess();
        if (runOut)
            hideAnimated();
    }
    catch (...)
    {
        tez::rethrowTraced("void cPhoneTip::absoluteProcess()");
    }
}

void cPhoneTip::process()
{
    try
    {
        cGamePanelYesNo::process();
        // Counts the time of ordinary processing, as absoluteProcess() does during a transform;
        // whichever of them sees the countdown run out starts the hide.
        if (mCountdown.runInProcess(tez::iTime::getInstance()->getFrameTime()))
            hideAnimated();
    }
    catch (...)
    {
        tez::rethrowTraced("void cPhoneTip::process()");
    }
}

void cPhoneTip::showAnimated(tez::Bool _enableAfter)
{
    cGamePanelYesNo::showAnimated(_enableAfter);
    // Each showing gets the full time again, whatever was left from the last one.
    mCountdown.restart();
}

void cPhoneTip::endTransform(tez::Bool _shown)
{
    try
    {
        cGamePanelYesNo::endTransform(_shown);
        // A finished show needs no cleaning up, and its countdown must go on running.
        if (_shown)
            return;
        mCountdown.stop();
        disable();
        hide();
    }
    catch (...)
    {
        tez::rethrowTraced("void cPhoneTip::endTransform(tez::Bool _shown)");
    }
}

void cPhoneTip::offerOrder(const sPhoneOrder& _order, cPhone& _phone)
{
    try
    {
        // Set before the dialog can be answered, because both handlers read mPhone. They are
        // assigned anew for each offer.
        mPhone = &_phone;
        onYes = onAccepted;
        onNo = onRefused;
        // Filled before the animation starts, so the dialog does not appear with the previous
        // order in it.
        showOrder(_order);
        iPanelHost& host = kit().get<iPanelHost>();
        host.setSceneEnabled(false, this);
        host.disableInterface();
        enable();
        showAnimated(true);
    }
    catch (...)
    {
        tez::rethrowTraced("void cPhoneTip::offerOrder(const sPhoneOrder& _order, cPhone& _phone)");
    }
}

void cPhoneTip::hideOrder()
{
    // Starts the animated hide and returns at once; endTransform() stops the countdown and
    // disables the tip when it is over.
    hideAnimated();
}

void cPhoneTip::forgetPhone(const cPhone& _phone)
{
    // Compared first, so that a phone going away does not cut off an offer made by another.
    // Afterwards answers and close() leave the phone alone.
    if (mPhone == &_phone)
        mPhone = nullptr;
}

void cPhoneTip::close()
{
    try
    {
        // Hides without an animation and so stops the countdown itself instead of leaving that to
        // endTransform(). The phone is told that the tip is down, but gets neither an acceptance
        // nor a refusal from here.
        mCountdown.stop();
        hide();
        if (mPhone)
            mPhone->setTipShown(false);
    }
    catch (...)
    {
        tez::rethrowTraced("void cPhoneTip::close()");
    }
}

void cPhoneTip::callCourierBack()
{
    try
    {
        cCourierManager* couriers = cCourierManager::getInstance();
        cGameMoney* money = cGameMoney::getInstance();
        // Nothing is charged unless a delivery is under way and the crystals cover the price. At a
        // price of 5, a player with 4 keeps them, and one with exactly 5 ends with 0.
        if (!couriers || !money || couriers->getDeliveryTime() <= 0.0f || money->getCrystals() < mReturnPrice)
            return;
        money->addCrystals(-mReturnPrice);
        // Setting the time left to 0 is what the crystals buy; it also makes a second press fail
        // the test above, so the price is not taken twice for one delivery.
        couriers->setDeliveryTime(0.0f);
    }
    catch (...)
    {
        tez::rethrowTraced("void cPhoneTip::callCourierBack()");
    }
}

tez::cTextLine* cPhoneTip::getOrderText(const tez::String& _name) const
{
    return findNamed(mOrderTexts, _name);
}

tez::cPicture* cPhoneTip::getOrderPicture(const tez::String& _name) const
{
    return findNamed(mOrderPictures, _name);
}

tez::cTextLine* cPhoneTip::getDeliverText(const tez::String& _name) const
{
    return findNamed(mDeliverTexts, _name);
}

tez::cPicture* cPhoneTip::getDeliverPicture(const tez::String& _name) const
{
    return findNamed(mDeliverPictures, _name);
}

void cPhoneTip::setOrderText(const tez::String& _name, const tez::String& _text)
{
    // A text missing at this stage is logged and skipped, so the rest of the order still appears.
    if (tez::cTextLine* text = getOrderText(_name))
        text->setString(tez::UTFString(_text));
    else
        tez::log::warning("The phone tip '" + getLayoutName() + "' shows an order without its text '" + _name + "'");
}

void cPhoneTip::showOrder(const sPhoneOrder& _order)
{
    try
    {
        // One panel holds the controls for an order and for a delivery. Both sets are switched
        // here, since either may be visible from before.
        getYesButton()->show();
        getNoButton()->show();
        mReturnYesButton->hide();
        mReturnNoButton->hide();
        // Slots start hidden and are shown one by one below, so a shorter order or an entry
        // without a recipe leaves nothing of the last order on view.
        for (sSlot& slot : mSlots)
        {
            slot.mCountText->hide();
            slot.mRecipeText->hide();
            slot.mIcon->hide();
        }
        showAll(mOrderTexts, true);
        showAll(mOrderPictures, true);
        showAll(mDeliverPictures, false);
        showAll(mDeliverTexts, false);

        tez::UInt count = recipeBubbles::clampToSlots(tez::UInt(_order.mEntries.size()), "order entries",
                                                      getLayoutName());
        // Guards the plain indexing of mLayouts below. The order is still offered with its price
        // and time, just without the recipes.
        if (count > mLayouts.size())
        {
            tez::log::warning("The phone tip '" + getLayoutName() + "' has no slot layouts: the order's recipes are left out");
            count = 0;
        }
        const tez::cVector2& at = getPosition();
        for (tez::UInt k = 0; k < count; ++k)
        {
            // An entry without a recipe leaves its slot empty and the others do not close up: with
            // entries A, none, B the icons stand in slots 0 and 2.
            const sRecipeConfig* recipe = _order.mEntries[k].first;
            if (!recipe)
                continue;
            const sLayout& layout = mLayouts[k];
            sSlot& slot = mSlots[k];
            recipeBubbles::fillIcon(*slot.mIcon, *recipe, at + layout.mIconOrg);
            slot.mRecipeText->setPosition(at + layout.mTextOrg);
            slot.mRecipeText->setString(tez::cXml::decodeUtf8(recipe->mDesc));
            slot.mCountText->setPosition(at + layout.mCountOrg);
            // The second half of an entry is its amount: 3 becomes "3 x".
            slot.mCountText->setString(tez::UTFString(std::to_string(_order.mEntries[k].second) + " x"));
            slot.mIcon->show();
            slot.mRecipeText->show();
            slot.mCountText->show();
        }
        setOrderText(kPrice, std::to_string(_order.mPrice));
        setOrderText(kTime, timeToString(tez::Float(_order.mTime)));
    }
    catch (...)
    {
        tez::rethrowTraced("void cPhoneTip::showOrder(const sPhoneOrder& _order)");
    }
}
