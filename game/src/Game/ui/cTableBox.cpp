/*
 * Shows one serving-table order as a row of the list and turns its presses into changes on the
 * table, in the hand and in the quests. setRecipe or setProduct fills the row, process refreshes
 * the freshness while the order stands, and updateView draws either the cooked or the registered
 * look. The row keeps no pointer to its order: it holds a place number and looks the order up on
 * the current table each time, so an order that has gone is noticed. setReady has to come before
 * setRecipe and updateView, since both branch on that flag.
 */
#include "Game/ui/cTableBox.h"

#include "Base/cClipPicture.h"
#include "Base/cUnion.h"
#include "Data/sProductConfig.h"
#include "Data/sRecipeConfig.h"
#include "Game/iQuestEvents.h"
#include "Game/cCafeVisit.h"
#include "Game/playDbSound.h"
#include "Game/scene/cGameOrder.h"
#include "Game/scene/cGameOrderTable.h"
#include "Game/scene/cOrderModels.h"
#include "Game/scene/iServingTableList.h"
#include "Game/ui/cGameFinger.h"
#include "Game/ui/cGameHand.h"
#include "ui/views/uiMultilineText.h"
#include "ui/views/uiOwnerOf.h"
#include "ui/views/uiProgressFloat.h"
#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezStringManager.h"
#include "utils/tezXml.h"

using tez::Bool;
using tez::Float;
using tez::UInt;

const char* const cTableBox::kOrderIconTag = "Icon";
const char* const cTableBox::kTakeEvent = "take_item_from_officiant_table";
const char* const cTableBox::kTakeSound = "take_put_unit";

namespace
{
    // Also the attribute names loadXML reads, indexed by eColour, so their order has to follow the
    // enum.
    const char* const kColourNames[cTableBox::COLOUR_COUNT] = {"Green", "Yellow", "Red"};
    const char* const kComponentNames[cTableBox::kComponentSlots] = {"Component0", "Component1", "Component2"};

    // The serving table's list rebuilt and scrolled back to the top.
    void rebuildList(const cCafeVisit& _visit)
    {
        iServingTableList& list = _visit.get<iServingTableList>();
        list.updateContent();
        list.scrollToTop();
    }
}

cTableBox::cTableBox(tez::cView* _parent, cWidgetKit& _kit, cCafeVisit& _visit)
    : tez::cAnimButton(_parent), mVisit(_visit), mName(new tez::cMultilineText(this)), mMainIcon(new tez::cPicture(this)),
      mComponentIcons{new tez::cPicture(this), new tez::cPicture(this), new tez::cPicture(this)},
      mGarbageIcon(new tez::cPicture(this)), mDelete(new tez::cAnimButton(this)),
      mProgressBack(new tez::cPicture(this)), mProgressBar(new tez::cProgressFloat(this)), mOrder(new cUnion(this, _kit))
{
    // Both handlers are static and receive the pressed view, from which they find the box again
    // with ownerOf.
    setOnPress(onButton);
    mDelete->setOnPress(onDelete);
}

void cTableBox::process()
{
    // With no order on the place, the last freshness and look stay as they were. mFreshness has to
    // be set first, because showReady draws from it.
    if (cGameOrder* order = findOrder())
    {
        mFreshness = freshnessOf(*order);
        updateView();
    }
}

void cTableBox::loadXML(tez::iXml* _xml)
{
    try
    {
        tez::cAnimButton::loadXML(_xml);
        // The constructor has made all these children already, so updateView can hide an optional
        // one without a null check even when the layout leaves it out.
        bindChildren(_xml, {{"Name", mName, REQUIRED},
                            {"MainIcon", mMainIcon, REQUIRED},
                            {kComponentNames[0], mComponentIcons[0], OPTIONAL},
                            {kComponentNames[1], mComponentIcons[1], OPTIONAL},
                            {kComponentNames[2], mComponentIcons[2], OPTIONAL},
                            {"GarbageIcon", mGarbageIcon, REQUIRED},
                            {"Delete", mDelete, REQUIRED},
                            {"ProgressBack", mProgressBack, OPTIONAL},
                            {"ProgressBar", mProgressBar, REQUIRED},
                            {"Order", mOrder, REQUIRED}});
        mName->setTextRenderType(kNameRenderType);
        for (UInt i = 0; i < COLOUR_COUNT; ++i)
            tez::fromString(mColours[i], tez::UTFString(_xml->getAttribute(kColourNames[i])));
        tez::fromString(mGreenValue, _xml->getAttribute("GreenValue"));
        tez::fromString(mYellowValue, _xml->getAttribute("YellowValue"));
        mGarbageText = _xml->getAttribute("GarbageText");
        mOrderText = _xml->getAttribute("OrderText");
    }
    catch (...)
    {
        tez::rethrowTraced("cTableBox::loadXML");
    }
}

void cTableBox::setRecipe(const sRecipeConfig* _recipe)
{
    mRecipe = _recipe;
    mMainProduct = _recipe->mMainProduct;
    // The count is capped at the three slots, so a recipe with five components keeps its first
    // three. The loop nulls the unused slots, so nothing stays from an earlier setRecipe or
    // setProduct.
    mComponentCount = std::min(_recipe->mComponentCount, kComponentSlots);
    for (UInt i = 0; i < kComponentSlots; ++i)
        mComponents[i] = i < mComponentCount ? _recipe->mComponents[i] : nullptr;
    const tez::UTFString desc = tez::cXml::decodeUtf8(_recipe->mDesc);
    if (mReady)
        mName->setString(desc, true);
    else
    {
        const cOrderModels* models = mVisit.askAfter<cOrderModels>();
        // Without the models the picture name is empty, and showRegistered then leaves the union's
        // icon untouched.
        mRecipePicture = models ? models->getRecipePicture(_recipe->mId) : tez::String();
        const tez::iStringManager* strings = mVisit.askAfter<tez::iStringManager>();
        const tez::UTFString key = tez::cXml::decodeUtf8(mOrderText);
        // Without a string manager the key itself serves as the prefix.
        const tez::UTFString prefix = strings ? strings->getString(key) : key;
        mName->setString(prefix + tez::UTFString(" ") + desc, true);
    }
}

void cTableBox::setProduct(const tez::UTFString& _name, const sProductConfig* _product,
                           const sProductConfig* const* _components, UInt _count)
{
    // A recipe left from an earlier call would win in giveToHand, which looks at mRecipe before
    // the main product.
    mRecipe = nullptr;
    mMainProduct = _product;
    mComponentCount = std::min(_count, kComponentSlots);
    for (UInt i = 0; i < kComponentSlots; ++i)
        mComponents[i] = i < mComponentCount ? _components[i] : nullptr;
    mName->setString(_name, true);
}

void cTableBox::updateView()
{
    if (mReady)
        showReady();
    else
        showRegistered();
    // Done after either look. The pictures are hidden, but their positions still count: giveToHand
    // passes them to the finger along with the components.
    for (tez::cPicture* component : mComponentIcons)
    {
        component->hide();
        component->disable();
    }
}

void cTableBox::showReady()
{
    if (mMainProduct)
        mMainProduct->mIconSmall.apply(mMainIcon);
    // Freshness is a share of the bar's maximum: 0.25 on a bar with maximum 200 sets 50.
    mProgressBar->setCurrentValue(mFreshness * mProgressBar->getMaxValue());
    mProgressBar->progressChanged();
    // The colour without its alpha: the list's show and hide fade the bar.
    tez::Color colour = mColours[colourAt(mFreshness)];
    colour.a = mProgressBar->getAlpha();
    mProgressBar->setColor(colour);
    if (tez::cPicture* lid = mProgressBar->getLid())
        lid->setColor(colour);
    if (mFreshness <= 0)
    {
        mMainIcon->hide();
        mGarbageIcon->show();
        mName->setString(tez::cXml::decodeUtf8(mGarbageText), true);
    }
}

void cTableBox::showRegistered()
{
    mProgressBack->hide();
    mMainIcon->hide();
    cClipPicture* icon = mOrder->getSubPicture(tez::UTFString(kOrderIconTag));
    // process leads here repeatedly while the order is uncooked; the visibility test keeps the
    // picture from being set again once the icon is shown.
    if (icon && !icon->isOwnVisible() && !mRecipePicture.empty())
    {
        icon->setPicture(mRecipePicture);
        icon->show();
    }
    mOrder->show();
}

cTableBox::eColour cTableBox::colourAt(Float _freshness) const
{
    // The higher limit is tested first and each limit belongs to its colour: with GreenValue 0.6
    // and YellowValue 0.3, 0.6 is green, 0.59 and 0.3 are yellow, 0.29 is red.
    if (_freshness >= mGreenValue)
        return COLOUR_GREEN;
    if (_freshness >= mYellowValue)
        return COLOUR_YELLOW;
    return COLOUR_RED;
}

Float cTableBox::freshnessOf(Float _elapsed, Float _deathTime)
{
    // The negated test also catches a NaN DeathTime, and keeps the division below from seeing
    // zero.
    if (!(_deathTime > 0))
        return 0;
    // Not clamped: 30 of 120 gives 0.75, while 150 of 120 gives -0.25, which showReady treats as
    // spoilt just like 0.
    return 1 - _elapsed / _deathTime;
}

Float cTableBox::freshnessOf(cGameOrder& _order)
{
    return freshnessOf(_order.getElapsedTime(), _order.getDeathTime());
}

cGameOrder* cTableBox::findOrder() const
{
    cGameOrderTable* table = cGameOrderTable::getCurrent();
    return table ? table->findOrder(tez::Int(mPlace)) : nullptr;
}

void cTableBox::onButton(tez::cView* _sender)
{
    try
    {
        cTableBox* box = tez::ownerOf<cTableBox>(_sender);
        cGameOrder* order = box ? box->findOrder() : nullptr;
        if (!order)
        {
            if (box)
                rebuildList(box->mVisit);
            return;
        }
        if (!order->isReady())
            return;
        // Tested before the hand is asked, so a spoilt order is cleared away and does not reach a
        // finger.
        if (order->isDead())
        {
            box->throwAway();
            return;
        }
        // The hand has to accept before the order is removed: giveToHand still reads the order's
        // age, and an order removed first would be lost if the finger turned out to be taken.
        if (!box->giveToHand(*order))
            return;
        cGameOrderTable::getCurrent()->removeOrder(tez::Int(box->mPlace));
        iServingTableList& list = box->mVisit.get<iServingTableList>();
        list.updateContent();
        box->mVisit.get<iQuestEvents>().incrementTask(kTakeEvent, nullptr, 0);
        playDbSound(box->mVisit.askAfter<tez::iSoundManager>(), box->mVisit.askAfter<cGameDb>(), kTakeSound);
    }
    catch (...)
    {
        tez::rethrowTraced("cTableBox::onButton");
    }
}

void cTableBox::onDelete(tez::cView* _sender)
{
    try
    {
        if (const cTableBox* box = tez::ownerOf<cTableBox>(_sender))
            box->throwAway();
    }
    catch (...)
    {
        tez::rethrowTraced("cTableBox::onDelete");
    }
}

void cTableBox::throwAway() const
{
    // An order can only be found through a current table, so getCurrent needs no null check inside
    // this branch.
    if (findOrder())
        cGameOrderTable::getCurrent()->removeOrder(tez::Int(mPlace));
    rebuildList(mVisit);
}

Bool cTableBox::giveToHand(cGameOrder& _order) const
{
    const cGameHand& hand = mVisit.get<cGameHand>();
    // The finger's index comes from the recipe's type, or else from the main product's
    // mReceptType. With neither, kFingerCount stands for no finger and the take is refused.
    const UInt kind = mRecipe ? mRecipe->mType : mMainProduct ? mMainProduct->mReceptType : cGameHand::kFingerCount;
    cGameFinger* finger = kind < cGameHand::kFingerCount ? hand.getFinger(kind) : nullptr;
    if (!finger || !mMainProduct || finger->getProductPicture()->isOwnVisible())
        return false;
    // The order's age goes with it: put back on the table, the product ages on.
    mMainProduct->mElapsedTime = _order.getElapsedTime();
    // A recipe goes over whole; a loose product is handed on piece by piece, the main product
    // first, skipping null component slots.
    if (mRecipe)
    {
        finger->setRecipe(*mRecipe, mMainIcon->getPosition());
        return true;
    }
    finger->addProduct(*mMainProduct, mMainIcon->getPosition());
    for (UInt i = 0; i < mComponentCount; ++i)
        if (mComponents[i])
            finger->addProduct(*mComponents[i], mComponentIcons[i]->getPosition());
    return true;
}
