/*
 * Opens, fills, scrolls and closes the exterior strip. onExteriorShopButton stops the scene's
 * controls and slides the panel in; endTransform(false) starts them again, whether the slide out
 * or close() leads there. In between, updateContent recounts the listed boxes, the scroll methods
 * change mScrollOffset, and updatePos turns the count, step and offset into box positions, so it
 * has to run after a change to any of them. The mouse handlers only arm or end a drag, while
 * process() moves the strip. A purchase goes from a box through offerPurchase to the confirmation,
 * with the shop disabled until takeInputAgain.
 */
#include "Shop/cExteriorShop.h"

#include "Base/cTipPanel.h"
#include "Base/cScreenMetrics.h"
#include "Base/cWidgetKit.h"
#include "Base/tLazyAccess.h"
#include "Data/cGameDb.h"
#include "Data/cPriceDiscounter.h"
#include "Data/sExterierConfig.h"
#include "Effects/cArrowEffect.h"
#include "Game/cCafeRegime.h"
#include "Game/cGameProfile.h"
#include "Game/cTutorial.h"
#include "Game/scene/cUpgradeButtons.h"
#include "Game/ui/tableListScroll.h"
#include "Hud/cGameScroll.h"
#include "Hud/iGameHud.h"
#include "Hud/uiInputBinding.h"
#include "Shop/cConfirmDialog.h"
#include "Shop/cExteriorCafe.h"
#include "Shop/cExteriorShopItem.h"
#include "Shop/cExteriorView.h"
#include "Shop/exteriorOffer.h"
#include "Shop/shopStripInput.h"
#include "Shop/shopText.h"
#include "ui/views/uiAnimButton.h"
#include "ui/views/uiMultilineText.h"
#include "ui/views/uiPicture.h"
#include "ui/views/uiScrollBox.h"
#include "ui/views/uiTextLine.h"
#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezLog.h"
#include "utils/tezXml.h"

#include <algorithm>
#include <string>

const char* const cExteriorShop::LAYOUT = "game/ui/ExteriorShop.xml";

namespace
{
    // The expansion spots take clicks in the café's open and closed regimes.
    void enableExpansionSpots(tez::Bool _enable)
    {
        cUpgradeButtons* spots = cUpgradeButtons::getInstance();
        if (!spots)
            return;
        const cGameProfile* cafe = cGameProfile::getInstance();
        // With no profile the regime counts as closed, so the spots can still be switched on. In a
        // regime other than open or closed, a request to enable them passes false on.
        const tez::Int regime = cafe ? cafe->getRegime().get() : cCafeRegime::REGIME_CLOSED;
        spots->showUpgradeButtons(_enable
                                  && (regime == cCafeRegime::REGIME_OPEN || regime == cCafeRegime::REGIME_CLOSED));
    }
}

// The controls have to exist before loadLayout, because loadXML binds them by pointer and creates
// the boxes. The exterior view and the confirmation are made under _parent rather than under the
// shop, so that they are siblings of the panel and do not slide with it. The closing hide() and
// disable() leave the shop waiting for its first showAnimated.
cExteriorShop::cExteriorShop(tez::cView* _parent, cWidgetKit& _kit)
    : cGamePanel(_parent, _kit), cFlexibleUiItem(_kit), mScroll(this)
{
    try
    {
        mExitButton = new tez::cAnimButton(this);
        mNoPicture = new tez::cPicture(this);
        mNoText = new tez::cMultilineText(this);
        mExteriorView = new cExteriorView(_parent, kit());
        mTip = new cTipPanel(this, kit());
        loadLayout(LAYOUT);
        mExitButton->setOnClick(&cExteriorShop::onExitButton);
        mConfirmDialog = new cConfirmDialog(_parent, kit());
        mConfirmDialog->setOwner(this);
        mVisibleSlots = visibleSlots(shopStripInput::isFullScreen());
        hide();
        disable();
    }
    catch (...)
    {
        tez::rethrowTraced("cExteriorShop::cExteriorShop");
    }
}

// The mouse bindings carry this shop's raw pointer as their owner, so they go first; a binding
// left behind would call a handler on a destroyed object. The confirmation and the exterior view
// hang under the parent view, not under the shop, and therefore need their own discard.
cExteriorShop::~cExteriorShop()
{
    uiInputBinding::setMousePress(this, &cExteriorShop::onMousePressed, false);
    uiInputBinding::setMouseRelease(this, &cExteriorShop::onMouseReleased, false);
    uiInputBinding::setMouseMove(this, &cExteriorShop::onMouseMoved, false);
    tez::discard(mConfirmDialog);
    tez::discard(mExteriorView);
}

// The page size decides between centring and scrolling: 7 listed boxes fit the page of 8 in full
// screen and are centred, but exceed the page of 6 in a window and scroll.
tez::Int cExteriorShop::visibleSlots(tez::Bool _fullScreen)
{
    return _fullScreen ? VISIBLE_SLOTS_FULL_SCREEN : VISIBLE_SLOTS_WINDOWED;
}

// Ten boxes with a step of 150 on a screen 1280 wide give 1500 - 1280 = 220. Six boxes give 900 -
// 1280 = -380: a negative result means the boxes are narrower than the screen, so a caller must
// not use it as an offset without a floor of 0.
tez::Float cExteriorShop::scrollLimit() const
{
    return mBoxOffset * tez::Float(mListedCount) - shopStripInput::screenWidth();
}

// The origin, the slide positions and the box step are read before updateLayout at the end, which
// already places the panel and the strip with them. A missing step or box prototype is logged and
// loading goes on, whereas the exit button and the tip are bound as required.
void cExteriorShop::loadXML(tez::iXml* _xml)
{
    try
    {
        cGamePanel::loadXML(_xml);
        bindChildren(_xml, {{"ExitButton", mExitButton, REQUIRED},
                            {"Scroll", mScroll.getBar(), OPTIONAL},
                            {"ScrollBack", mScroll.getBack(), OPTIONAL},
                            {"NoPicture", mNoPicture, OPTIONAL},
                            {"NoText", mNoText, OPTIONAL},
                            {"Tip", mTip, REQUIRED}});
        mExpString = _xml->getAttribute("ExpString");
        tez::fromString(mOrigin, _xml->getAttribute("Org"));
        mLayout.load(_xml, *this);
        mDrag.load(_xml);
        const tez::String& step = _xml->getAttribute("BoxOffset");
        if (step.empty())
            tez::log::error("cExteriorShop: no \"BoxOffset\" in " + _xml->getDocumentName()
                            + ", the boxes stand on one spot");
        tez::fromString(mBoxOffset, step);
        mTip->hide();
        mTip->disable();

        tez::iXml* prototype = nullptr;
        if (_xml->getChild("Item", prototype))
            createItems(prototype);
        else
            tez::log::error("cExteriorShop: no \"Item\" in " + _xml->getDocumentName() + ", the shop offers nothing");

        updateLayout(kit().getScreen().getViewportSize());
    }
    catch (...)
    {
        tez::rethrowTraced("cExteriorShop::loadXML");
    }
}

// Each box keeps the address of its record, so the database's list must stay in place for as long
// as the boxes live. The boxes follow the order of that list, and updatePos keeps it on the strip.
// Without a database no box is made, and the next updateContent shows the empty picture and text.
void cExteriorShop::createItems(tez::iXml* _prototype)
{
    const cGameDb* db = cGameDb::getInstance();
    if (!db)
        return;
    for (const sExterierConfig& record : db->getExteriers())
    {
        cExteriorShopItem* item = new cExteriorShopItem(this, kit(), &record);
        item->loadXML(_prototype);
        item->hide();
        item->disable();
        mItems.push_back(item);
    }
}

void cExteriorShop::process()
{
    try
    {
        cGamePanel::process();
        const tez::cVector2 at = shopStripInput::pointer();
        // The pointer is tested here at each step because a box keeps its preview when the pointer
        // moves onto one of its own controls. Leaving the box from such a control is noticed by
        // this test.
        if (mPreviewItem && !shopStripInput::contains(mPreviewItem->getRect(), at))
            hideItemTip();
        // follow() works on a copy, so that a dragged offset reaches mScrollOffset only through
        // the clamp in scrollTo.
        tez::Float offset = mScrollOffset;
        if (mDrag.follow(offset))
            scrollTo(offset);
    }
    catch (...)
    {
        tez::rethrowTraced("cExteriorShop::process");
    }
}

void cExteriorShop::showed()
{
    try
    {
        cGamePanel::showed();
        mShown = true;
        updateContent();
        updatePos();
        // A press left over from before the last hide must not go on dragging the strip when the
        // shop opens again.
        mDrag.release();
    }
    catch (...)
    {
        tez::rethrowTraced("cExteriorShop::showed");
    }
}

void cExteriorShop::hid()
{
    try
    {
        cGamePanel::hid();
        // Only the hide of a shown shop; the hidden one its making hides
        // leaves the HUD as it stands.
        if (!mShown)
            return;
        mShown = false;
        if (iGameHud* hud = iGameHud::getInstance())
            hud->enableInterface();
    }
    catch (...)
    {
        tez::rethrowTraced("cExteriorShop::hid");
    }
}

void cExteriorShop::enabled()
{
    cGamePanel::enabled();
    uiInputBinding::setMousePress(this, &cExteriorShop::onMousePressed, true);
    uiInputBinding::setMouseRelease(this, &cExteriorShop::onMouseReleased, true);
    uiInputBinding::setMouseMove(this, &cExteriorShop::onMouseMoved, true);
}

void cExteriorShop::disabled()
{
    cGamePanel::disabled();
    uiInputBinding::setMousePress(this, &cExteriorShop::onMousePressed, false);
    uiInputBinding::setMouseRelease(this, &cExteriorShop::onMouseReleased, false);
    uiInputBinding::setMouseMove(this, &cExteriorShop::onMouseMoved, false);
}

// The argument is ignored because the shop needs to end up enabled: enabled() is where the mouse
// handlers are bound, and without them the strip neither drags nor follows the wheel.
void cExteriorShop::showAnimated(tez::Bool /*_enableAfter*/)
{
    cGamePanel::showAnimated(true);
}

void cExteriorShop::hideAnimated()
{
    cGamePanel::hideAnimated();
    cArrowEffect::removeAllArrows();
}

void cExteriorShop::transform(tez::Float _k)
{
    setAlpha(1.0f);
    setPosition(mLayout.slide(_k));
}

// The hide half is the counterpart of onExteriorShopButton, which stops the expansion spots and
// the camera scroll. Whatever is additionally stopped there on opening has to be started again
// here, since both hideAnimated and close() rely on this method for it.
void cExteriorShop::endTransform(tez::Bool _shown)
{
    cGamePanel::endTransform(_shown);
    if (_shown)
    {
        mExteriorView->show();
        tez::log::info("Exterior shop shown with " + std::to_string(mListedCount) + " boxes");
        return;
    }
    mExteriorView->hide();
    iGameHud* hud = iGameHud::getInstance();
    if (hud)
    {
        hud->enableInterface();
        hud->setSceneEnabled(true, nullptr);
    }
    // Visitors and staff stay still while the café is closed.
    cGameProfile* cafe = cGameProfile::getInstance();
    if (cafe && cafe->getRegime().get() == cCafeRegime::REGIME_OPEN)
        cafe->enableVisitors(true);
    enableExpansionSpots(true);
    if (cGameScroll* scroll = cGameScroll::getInstance())
        scroll->enable();
}

// hide() takes the panel away without a slide, so the end of the slide is called by hand;
// otherwise the scene, the expansion spots and the camera scroll would stay stopped.
void cExteriorShop::close()
{
    hide();
    mTip->hideAnimated();
    endTransform(false);
    if (iGameHud* hud = iGameHud::getInstance())
        hud->enableInterface();
}

void cExteriorShop::updateLayout(const tez::cVector2& _screenSize)
{
    mLayout.apply(*this, _screenSize);
    // A change between window and full screen changes the page size, so it is read again before
    // the boxes are placed by it.
    mVisibleSlots = visibleSlots(shopStripInput::isFullScreen());
    updatePos();
}

void cExteriorShop::updateContent()
{
    try
    {
        // The discounts are brought up to date before the boxes, because each listed box reads its
        // prices through them.
        if (cPriceDiscounter* discounter = cPriceDiscounter::getInstance())
            discounter->updateDiscountCounters();
        // The count is rebuilt from zero along with each box's visibility. updatePos below needs
        // both: the count for the start of the strip and the visibility for the boxes to step
        // over.
        mListedCount = 0;
        for (cExteriorShopItem* item : mItems)
        {
            const tez::Bool listed = item->updateContent();
            item->setVisible(listed);
            if (listed)
            {
                item->enable();
                ++mListedCount;
            }
            else
                item->disable();
        }
        mExteriorView->updateContent();
        updatePos();
        mNoPicture->setVisible(mListedCount == 0);
        mNoText->setVisible(mListedCount == 0);
        tez::log::info("Exterior shop lists " + std::to_string(mListedCount) + " boxes");
    }
    catch (...)
    {
        tez::rethrowTraced("cExteriorShop::updateContent");
    }
}

// Positions are centres, so half the size is taken off to reach the panel's top-left corner: a
// panel 1280 wide centred at x 640 has its left edge at 0. An unlisted box is skipped without
// advancing x, which closes the gap it would leave. With a first x of 100 and a step of 150, a
// listed, an unlisted and a listed box give 100, no place and 250.
void cExteriorShop::updatePos()
{
    try
    {
        const tez::cVector2& at = getPosition();
        const tez::cVector2& size = getSize();
        const tez::Float left = at.x - size.x * 0.5f;
        const tez::Float top = at.y - size.y * 0.5f;
        tez::Float x
            = cShopStripLayout::firstBoxX(left, mOrigin.x, mListedCount, mVisibleSlots, mBoxOffset, mScrollOffset);
        const tez::Float y = top + mOrigin.y;
        for (cExteriorShopItem* item : mItems)
        {
            if (!item->isOwnVisible())
                continue;
            item->setPosition(x, y);
            x += mBoxOffset;
        }
        mScroll.place(mScrollOffset, scrollLimit());
    }
    catch (...)
    {
        tez::rethrowTraced("cExteriorShop::updatePos");
    }
}

void cExteriorShop::scrollTo(tez::Float _offset)
{
    mScrollOffset = tableListScroll::clamp(_offset, scrollLimit());
    updatePos();
}

// The boxes move under a pointer that stays still, so the preview has to end before the strip
// moves; the tip would otherwise stay with a box that has left the pointer.
void cExteriorShop::scrollStripTo(tez::Float _offset)
{
    if (mPreviewItem)
        hideItemTip();
    scrollTo(_offset);
}

// Both numbers lose their fraction, and a negative limit prints as 0: an offset of 219.7 with a
// limit of 220.4 reads as 219 of 220.
void cExteriorShop::logScrolled(const char* _what) const
{
    tez::log::info(std::string("Exterior shop: ") + _what + " to " + std::to_string(int(mScrollOffset)) + " of "
                   + std::to_string(int(std::max(0.0f, scrollLimit()))));
}

tez::Bool cExteriorShop::isShown() const
{
    return isVisible();
}

cExteriorShopItem* cExteriorShop::findItem(const tez::String& _id) const
{
    for (cExteriorShopItem* item : mItems)
        if (item->getRecord()->mId == _id)
            return item;
    return nullptr;
}

void cExteriorShop::scrollToItem(const tez::String& _id)
{
    try
    {
        showAnimated(true);
        tez::cVector2 distance;
        tez::Int index = 0;
        for (tez::UInt i = 0; i < mItems.size(); ++i)
            if (mItems[i]->getRecord()->mId == _id)
            {
                index = tez::Int(i);
                distance = mItems[i]->getPosition() - mItems.front()->getPosition();
                break;
            }
        mScrollOffset = std::min(distance.x - mOrigin.x, scrollLimit());
        if (index < mVisibleSlots)
            mScrollOffset = 0;
        // The floor at 0 has to come after the limit, because the limit is negative when the boxes
        // are narrower than the screen. In the reverse order such a limit would win and leave a
        // negative offset.
        mScrollOffset = std::max(0.0f, mScrollOffset);
        updatePos();
    }
    catch (...)
    {
        tez::rethrowTraced("cExteriorShop::scrollToItem");
    }
}

void cExteriorShop::showItemTip(cExteriorShopItem* _item)
{
    if (!_item)
        return;
    // From here on process() watches this box's rectangle and ends the preview once the pointer is
    // outside it.
    mPreviewItem = _item;
    const sExterierConfig& record = *_item->getRecord();
    mTip->setAnchor(_item);
    mTip->updatePos();
    // The layout's text is filled with the record's experience, so that "+{0}" with an experience
    // of 25 reads "+25".
    mTip->setName(shopText::fill(tez::UTFString(mExpString), tez::Int(record.mExp)).asUTF8());
    mTip->setDescription(record.mDesc);
    mTip->updatePos();
    mTip->showAnimated(true);
    mExteriorView->showPicture(record.mId);
    // An upgrade takes the place of its parent on the facade, so the parent's picture is hidden to
    // keep the two stages from showing together. hideItemTip undoes this by refreshing the whole
    // view.
    if (!record.mUpgradeParent.empty())
        mExteriorView->hidePicture(record.mUpgradeParent);
    tez::log::info("Exterior shop previews " + record.mId);
}

// The verdict is reached afresh at the click, because the box shows the level, money and discounts
// of the last refresh. A refusal returns before the confirmation is touched and leaves the shop
// enabled.
void cExteriorShop::offerPurchase(cExteriorShopItem* _item)
{
    try
    {
        if (!_item)
            return;
        const sExterierConfig& record = *_item->getRecord();
        const cExteriorCafe cafe;
        const exteriorOffer::eVerdict verdict = exteriorOffer::judge(record, cafe);
        if (verdict != exteriorOffer::BUY)
        {
            tez::log::info("Exterior shop: " + record.mId + " refused, " + exteriorOffer::verdictName(verdict));
            return;
        }
        mConfirmDialog->setContent(&record);
        // A record with a money price of 500 starts its flight at its picture on the facade; one
        // with a money price of 0 starts at the box.
        mConfirmDialog->setFlightStart(record.mPrice > 0 ? mExteriorView->getPicturePos(record.mId)
                                                         : _item->getPosition());
        mConfirmDialog->showAnimated(true);
        // Disabling the shop unbinds its mouse handlers, so the strip cannot be scrolled behind
        // the confirmation.
        disable();
    }
    catch (...)
    {
        tez::rethrowTraced("cExteriorShopItem::onBuyButton");
    }
}

// Undoes the disable() that ends a successful offerPurchase.
void cExteriorShop::takeInputAgain()
{
    enable();
}

void cExteriorShop::hideItemTip()
{
    mPreviewItem = nullptr;
    mTip->hideAnimated();
    mExteriorView->updateContent();
}

tez::Bool cExteriorShop::isPointerOver() const
{
    if (shopStripInput::contains(getRect(), shopStripInput::pointer()))
        return true;
    // The exit button's state is asked separately, so that it counts as part of the shop even
    // where it lies outside the panel's rectangle.
    const tez::eButtonState exit = mExitButton->getState();
    return exit == tez::BS_HOVER || exit == tez::BS_PRESSED;
}

void cExteriorShop::onExteriorShopButton(tez::cView* /*_sender*/)
{
    try
    {
        const cTutorial* tutorial = cTutorial::getInstance();
        if (tutorial && tutorial->getCurrentTip())
            return;
        // The shop is obtained before anything is stopped. A null result therefore returns with
        // the HUD, the expansion spots and the camera scroll still working, with no later hide
        // needed to restore them.
        cExteriorShop* shop = tLazyAccess<cExteriorShop>::obtain();
        if (!shop)
            return;
        shop->kit().get<iHudButtonHost>().enableWindowButtons(false);
        enableExpansionSpots(false);
        if (cGameScroll* scroll = cGameScroll::getInstance())
            scroll->disable();
        shop->showAnimated(true);
    }
    catch (...)
    {
        tez::rethrowTraced("cExteriorShop::onExteriorShopButton");
    }
}

void cExteriorShop::onExitButton(tez::cView* /*_sender*/)
{
    if (cExteriorShop* shop = getInstance())
        shop->hideAnimated();
}

tez::Bool cExteriorShop::onMousePressed(tez::cView* _owner, const OIS::MouseEvent& /*_event*/,
                                        OIS::MouseButtonID /*_button*/)
{
    // The cast relies on the bindings made in enabled() and disabled(), which pass a cExteriorShop
    // as the owner.
    cExteriorShop* shop = static_cast<cExteriorShop*>(_owner);
    if (shop->mTip->isVisible())
        shop->mTip->hideAnimated();
    const tez::Float left = shop->getPosition().x - shop->getSize().x * 0.5f;
    if (shop->isPointerOver() && !shop->mScroll.isPointerOn()
        && shop->mBoxOffset * tez::Float(shop->mListedCount) > shop->getSize().x - (shop->mOrigin.x + left))
    {
        // This only notes where the strip stood at the press; process() then asks mDrag at each
        // step whether the pointer has moved far enough to scroll.
        shop->mDrag.press(shop->mScrollOffset);
    }
    return true;
}

tez::Bool cExteriorShop::onMouseReleased(tez::cView* _owner, const OIS::MouseEvent& /*_event*/,
                                         OIS::MouseButtonID /*_button*/)
{
    cExteriorShop* shop = static_cast<cExteriorShop*>(_owner);
    // The drag is logged before release(), which ends the state that isDragging() reports. A plain
    // click never became a drag and logs nothing.
    if (shop->mDrag.isDragging())
        shop->logScrolled("strip dragged");
    shop->mDrag.release();
    return true;
}

tez::Bool cExteriorShop::onMouseMoved(tez::cView* _owner, const OIS::MouseEvent& _event)
{
    cExteriorShop* shop = static_cast<cExteriorShop*>(_owner);
    tez::Float to = 0;
    // The wheel is ignored while the panel slides. Otherwise wheel() reports whether there is a
    // step to take and puts the new offset in "to", which is used only in that case.
    if (shop->getTransformState() != TRANSFORM_IDLE
        || !cShopStripScroll::wheel(_event.state.Z.rel, shop->mScrollOffset, shop->mBoxOffset, shop->scrollLimit(),
                                    to))
        return true;
    shop->scrollStripTo(to);
    shop->logScrolled("wheel scrolled the strip");
    return true;
}
