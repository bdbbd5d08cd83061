/*
 * Runs a horizontal strip of device boxes that are created once, sorted into groups and afterwards
 * only shown, hidden and moved. A refresh asks each box of the current group whether it is
 * offered, stores the number offered, and then places those boxes from that count and the scroll
 * offset. The scroll range comes from the same count, so counting has to precede placing. Mouse
 * handlers are bound while the panel is enabled; a press arms the drag, process() carries it out
 * frame by frame, and wheel and scroll bar arrive through scrollStripTo. The handlers are static
 * and reach the shop through the owner or the singleton.
 */
#include "Shop/cGameDeviceMarket.h"

#include "Base/cGlobalShadow.h"
#include "Base/cScreenMetrics.h"
#include "Base/cWidgetKit.h"
#include "Data/cGameDb.h"
#include "Data/cPriceDiscounter.h"
#include "Data/sDeviceConfig.h"
#include "Effects/cArrowEffect.h"
#include "Game/ui/tableListScroll.h"
#include "Hud/cGameScroll.h"
#include "Hud/iGameHud.h"
#include "Hud/uiInputBinding.h"
#include "Shop/cAMachineBox.h"
#include "Shop/cDeviceMarketTip.h"
#include "Shop/cExteriorShop.h"
#include "Shop/cGroupButton.h"
#include "Shop/cShopCafe.h"
#include "Shop/shopStripInput.h"
#include "ui/views/uiAnimButton.h"
#include "ui/views/uiMultilineText.h"
#include "ui/views/uiPicture.h"
#include "ui/views/uiScrollBox.h"
#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezLog.h"
#include "utils/tezXml.h"

#include <algorithm>
#include <string>

const char* const cGameDeviceMarket::LAYOUT = "game/ui/gamedevicemarket.xml";
const char* const cGameDeviceMarket::SKIPPED_DEVICE = "icecream_case1";
// The position in this array is the group number used by mGroups, by the tabs and by each record's
// mMarketGroup, so the order can't be changed on its own.
const std::array<const char*, cGameDeviceMarket::GROUPS> cGameDeviceMarket::GROUP_ELEMENTS = {
    "AutomGroup", "FurnitureGroup", "OrnamentGroup", "ExterierGroup"};

namespace
{
    // The regime the HUD returns to when the shop closes.
    constexpr tez::Int kShopClosedRegime = 8;
}

cGameDeviceMarket::cGameDeviceMarket(tez::cView* _parent, cWidgetKit& _kit)
    : cGamePanel(_parent, _kit), cFlexibleUiItem(_kit), mScroll(this)
{
    try
    {
        // The controls and tabs have to exist before loadLayout below, because loadXML binds them
        // to their elements.
        mExitButton = new tez::cAnimButton(this);
        mNoPicture = new tez::cPicture(this);
        mNoText = new tez::cMultilineText(this);
        for (tez::UInt group = 0; group < GROUPS; ++group)
        {
            mGroupButtons[group] = new cGroupButton(this, kit(), group, this);
            mGroupButtons[group]->setOnClick(&cGameDeviceMarket::onGroupButton);
        }
        loadLayout(LAYOUT);
        mExitButton->setOnClick(&cGameDeviceMarket::onExitButton);
        mBoxesPerPage = boxesPerPage(shopStripInput::isFullScreen());
    }
    catch (...)
    {
        tez::rethrowTraced("cGameDeviceMarket::cGameDeviceMarket");
    }
}

cGameDeviceMarket::~cGameDeviceMarket()
{
    // The boxes and their tips go after the shop, hiding as they go.
    for (const tBoxList& group : mGroups)
        for (cDeviceBox* box : group)
            if (cDeviceMarketTip* tip = box->getTip())
                tip->forgetStrip();
    // disabled() unbinds these too; repeating it here covers a shop destroyed while still enabled,
    // whose static handlers would otherwise be called with a dead owner.
    uiInputBinding::setMousePress(this, &cGameDeviceMarket::onMousePressed, false);
    uiInputBinding::setMouseRelease(this, &cGameDeviceMarket::onMouseReleased, false);
    uiInputBinding::setMouseMove(this, &cGameDeviceMarket::onMouseMoved, false);
}

tez::UInt cGameDeviceMarket::boxesPerPage(tez::Bool _fullScreen)
{
    return _fullScreen ? BOXES_PER_PAGE_FULL_SCREEN : BOXES_PER_PAGE_WINDOWED;
}

// Zero or less means that the strip fits the screen. With boxes 150 apart on a screen 1280 wide,
// 10 boxes give 1500 - 1280 = 220 to scroll, while 8 give 1200 - 1280 = -80. Callers have to treat
// a negative result as no scrolling.
tez::Float cGameDeviceMarket::scrollLimit() const
{
    return mBoxOffset * tez::Float(mVisibleCount) - shopStripInput::screenWidth();
}

void cGameDeviceMarket::loadXML(tez::iXml* _xml)
{
    try
    {
        cGamePanel::loadXML(_xml);
        bindChildren(_xml, {{"ExitButton", mExitButton, REQUIRED},
                            {"Scroll", mScroll.getBar(), OPTIONAL},
                            {"ScrollBack", mScroll.getBack(), OPTIONAL},
                            {"NoPicture", mNoPicture, OPTIONAL},
                            {"NoText", mNoText, OPTIONAL},
                            {GROUP_ELEMENTS[0], mGroupButtons[0], REQUIRED},
                            {GROUP_ELEMENTS[1], mGroupButtons[1], REQUIRED},
                            {GROUP_ELEMENTS[2], mGroupButtons[2], REQUIRED},
                            {GROUP_ELEMENTS[3], mGroupButtons[3], REQUIRED}});
        tez::fromString(mOrigin, _xml->getAttribute("Org"));
        mLayout.load(_xml, *this);
        tez::fromString(mBoxOffset, _xml->getAttribute("BoxOffset"));
        mDrag.load(_xml);

        tez::iXml* prototype = nullptr;
        if (_xml->getChild("AMachineBox", prototype))
            createBoxes(prototype);
        else
            tez::log::warning("cGameDeviceMarket: no \"AMachineBox\" in " + _xml->getDocumentName()
                              + ", the shop offers nothing");

        // The first group is current with its boxes hidden; they are laid
        // out for the café when the shop shows. The shop is made on its
        // first use, in the middle of a game: making it takes no "new" mark
        // from the café and removes no arrow.
        mCurrentGroup = 0;
        // This copies the list of pointers, so it has to come after createBoxes; taken earlier it
        // would stay empty until the next group switch.
        mCurrentList = mGroups[0];
        updateGroupButtons();

        // Comes last because it places the strip from the origin, slide positions and box offset
        // read above.
        updateLayout(kit().getScreen().getViewportSize());
    }
    catch (...)
    {
        tez::rethrowTraced("cGameDeviceMarket::loadXML");
    }
}

void cGameDeviceMarket::createBoxes(tez::iXml* _prototype)
{
    const cGameDb* db = cGameDb::getInstance();
    if (!db)
        return;
    for (const sDeviceConfig* device : db->getDeviceOrder())
    {
        // The group number indexes mGroups below, so a record with a group of 4 or more gets no
        // box. Null entries in the device order are passed over as well.
        if (!device || device->mId == SKIPPED_DEVICE || device->mMarketGroup >= GROUPS)
            continue;
        cDeviceBox* box = new cAMachineBox(this, kit(), device);
        box->loadXML(_prototype);
        box->hide();
        box->disable();
        // Boxes keep the database's device order within their group, which is also their order
        // from left to right in the strip.
        mGroups[device->mMarketGroup].push_back(box);
    }
}

void cGameDeviceMarket::process()
{
    try
    {
        cGamePanel::process();
        // Read before follow() runs, so a drag that starts or ends later in the frame shows here
        // only from the next frame on.
        mWasDragging = mDrag.isDragging();
        // The drag works on a copy; scrollTo limits the value before storing it, so pulling past
        // either end stops the strip there.
        tez::Float offset = mScrollOffset;
        if (mDrag.follow(offset))
            scrollTo(offset);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameDeviceMarket::process");
    }
}

void cGameDeviceMarket::showAnimated(tez::Bool /*_enableAfter*/)
{
    cGamePanel::showAnimated(true);
    cExteriorShop* exterior = cExteriorShop::getInstance();
    if (exterior && exterior->isVisible())
        exterior->hideAnimated();
}

void cGameDeviceMarket::showed()
{
    try
    {
        cGamePanel::showed();
        mShown = true;
        cShopCafe cafe;
        // GROUPS, one past the last valid group, stands for "no new record found"; it also keeps
        // the outer loop running until the first hit.
        tez::UInt newGroup = GROUPS;
        tez::UInt newIndex = 0;
        for (tez::UInt group = 0; group < GROUPS && newGroup == GROUPS; ++group)
            for (tez::UInt i = 0; i < mGroups[group].size(); ++i)
                if (cafe.isNewDevice(*mGroups[group][i]->getDevice()))
                {
                    newGroup = group;
                    newIndex = i;
                    break;
                }

        // switchGroup refreshes the tabs and boxes itself, so they are refreshed here only when
        // the group stays. Staying also avoids its reset of the scroll offset, which the case
        // without a new record relies on to reopen where the strip was left.
        if (newGroup == GROUPS || newGroup == mCurrentGroup)
        {
            updateGroupButtons();
            updateContent();
        }
        else
            switchGroup(newGroup);

        if (newGroup != GROUPS)
        {
            const tBoxList& list = mGroups[newGroup];
            // Hidden boxes take no room in the strip, so the box's place is the number of visible
            // boxes before it. This relies on the refresh above having set their visibility. A box
            // that isn't offered has no place, and its plain list index is used instead.
            tez::UInt before = newIndex;
            if (list[newIndex]->isOwnVisible())
                before = tez::UInt(std::count_if(list.begin(), list.begin() + newIndex,
                                                 [](const cDeviceBox* _box) { return _box->isOwnVisible(); }));
            // Scrolls just far enough for the box's right end to reach the screen's width,
            // measured from the strip's start. With 11 visible boxes before it, 150 apart, on a
            // 1280 screen: 150 * 12 - 1280 = 520. A box within the first screenful gives a
            // negative value, and the strip stays at 0.
            mScrollOffset = std::max(0.0f, mBoxOffset * tez::Float(before + 1) - shopStripInput::screenWidth());
        }
        else
            mScrollOffset = std::max(0.0f, std::min(mScrollOffset, scrollLimit()));
        // The refresh above placed the boxes with the earlier offset, so they have to be placed
        // again.
        updatePos();
        mDrag.release();
        dropTip();
    }
    catch (...)
    {
        tez::rethrowTraced("cGameDeviceMarket::showed");
    }
}

void cGameDeviceMarket::hid()
{
    try
    {
        cGamePanel::hid();
        // Only the hide of a shown shop; the hidden one its making hides
        // leaves the game as it stands.
        if (!mShown)
            return;
        // Cleared at once, so a repeated hide without a show in between does nothing beyond the
        // panel's own event.
        mShown = false;
        cArrowEffect::removeAllArrows();
        dropTip();
        // Closed at once (the HUD closing its open panels), the camera
        // scrolls again as after the slide out.
        if (cGameScroll* scroll = cGameScroll::getInstance())
            scroll->enable();
    }
    catch (...)
    {
        tez::rethrowTraced("cGameDeviceMarket::hid");
    }
}

void cGameDeviceMarket::enabled()
{
    cGamePanel::enabled();
    // The handlers get this pointer back as _owner and cast it without a check, so they must be
    // bound with the shop itself as owner.
    uiInputBinding::setMousePress(this, &cGameDeviceMarket::onMousePressed, true);
    uiInputBinding::setMouseRelease(this, &cGameDeviceMarket::onMouseReleased, true);
    uiInputBinding::setMouseMove(this, &cGameDeviceMarket::onMouseMoved, true);
}

void cGameDeviceMarket::disabled()
{
    cGamePanel::disabled();
    uiInputBinding::setMousePress(this, &cGameDeviceMarket::onMousePressed, false);
    uiInputBinding::setMouseRelease(this, &cGameDeviceMarket::onMouseReleased, false);
    uiInputBinding::setMouseMove(this, &cGameDeviceMarket::onMouseMoved, false);
}

// The panel's own transform isn't called; alpha is held at full and only the position follows _k.
void cGameDeviceMarket::transform(tez::Float _k)
{
    setAlpha(1.0f);
    setPosition(mLayout.slide(_k));
}

void cGameDeviceMarket::endTransform(tez::Bool _shown)
{
    cGamePanel::endTransform(_shown);
    if (_shown)
    {
        // A request to keep the regime is dropped once the shop has fully opened again, so an old
        // purchase can't affect the next closing.
        mKeepRegime = false;
        return;
    }
    tez::log::info("Device shop: slid out");
    if (!mKeepRegime)
        if (iGameHud* hud = iGameHud::getInstance())
            hud->setGameRegime(kShopClosedRegime, false);
    if (cGameScroll* scroll = cGameScroll::getInstance())
        scroll->enable();
}

void cGameDeviceMarket::updateLayout(const tez::cVector2& _screenSize)
{
    mLayout.apply(*this, _screenSize);
    // Set before updatePos, which uses the page size to choose between centring the strip and
    // starting it at the origin.
    mBoxesPerPage = boxesPerPage(shopStripInput::isFullScreen());
    updatePos();
}

tez::Bool cGameDeviceMarket::isShown() const
{
    return isVisible();
}

tez::Bool cGameDeviceMarket::isMouseOver() const
{
    // While the shop slides, the pointer counts as being over it wherever it is, so a press in
    // mid-slide doesn't close it.
    if (isVisible() && getTransformState() != TRANSFORM_IDLE)
        return true;
    const tez::cVector2 at = shopStripInput::pointer();
    if (shopStripInput::contains(getRect(), at))
        return true;
    // The menu button belongs to the HUD, not to the shop, so it is tested separately; without
    // this, pressing it would count as a press outside and close the shop.
    tez::cTextAnimButton* menu = kit().get<iHudButtonHost>().getMenuButton();
    if (menu && menu->pointInRect(at))
        return true;
    const tez::eButtonState exit = mExitButton->getState();
    if (exit == tez::BS_HOVER || exit == tez::BS_PRESSED)
        return true;
    // Tabs are tested by their own rectangles, so they count even where they reach beyond the
    // panel's.
    for (cGroupButton* tab : mGroupButtons)
        if (shopStripInput::contains(tab->getRect(), at))
            return true;
    return false;
}

void cGameDeviceMarket::updateContent()
{
    cShopCafe cafe;
    updateContent(cafe);
}

void cGameDeviceMarket::updateContent(iShopCafe& _cafe)
{
    try
    {
        // Runs before the boxes are asked, so that they fill in their prices without discounts
        // that have just expired.
        if (cPriceDiscounter* discounter = cPriceDiscounter::getInstance())
            discounter->updateDiscountCounters();
        tez::Int shown = 0;
        tez::String offers;
        for (cDeviceBox* box : mCurrentList)
        {
            const tez::Bool offered = box->updateContent(_cafe);
            // Visibility and enabling change together, so a box that isn't offered can't take
            // input either.
            box->setVisible(offered);
            if (offered)
            {
                box->enable();
                ++shown;
                offers += " " + box->getDevice()->mId;
            }
            else
                box->disable();
        }
        // updatePos and scrollLimit both work from this count, so it has to be stored before
        // placing.
        mVisibleCount = shown;
        updatePos();
        mNoPicture->setVisible(shown == 0);
        mNoText->setVisible(shown == 0);
        tez::log::info("Device shop: group " + std::to_string(mCurrentGroup) + " shows " + std::to_string(shown)
                       + " boxes:" + offers);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameDeviceMarket::updateContent");
    }
}

void cGameDeviceMarket::updateGroupButtons()
{
    try
    {
        cShopCafe cafe;
        for (tez::UInt group = 0; group < GROUPS; ++group)
        {
            const tBoxList& list = mGroups[group];
            // Looks at all the group's boxes, hidden ones included, so the marker also works for
            // groups that aren't current and have had no refresh.
            const tez::Bool hasNew = std::any_of(list.begin(), list.end(), [&cafe](const cDeviceBox* _box)
                                                 { return cafe.isNewDevice(*_box->getDevice()); });
            mGroupButtons[group]->getLabel()->setVisible(hasNew);
            mGroupButtons[group]->setTabState(group == mCurrentGroup ? cGroupButton::TAB_ACTIVE
                                                                     : cGroupButton::TAB_NORMAL);
        }
    }
    catch (...)
    {
        tez::rethrowTraced("cGameDeviceMarket::updateGroupButtons");
    }
}

void cGameDeviceMarket::updatePos()
{
    try
    {
        const tez::cVector2& at = getPosition();
        const tez::cVector2& size = getSize();
        // A panel's position is its centre, while the strip's origin counts from the top-left
        // corner. A panel 1280 wide centred at x 640 has its left edge at 640 - 640 = 0.
        const tez::Float left = at.x - size.x * 0.5f;
        const tez::Float top = at.y - size.y * 0.5f;
        tez::Float x = cShopStripLayout::firstBoxX(left, mOrigin.x, mVisibleCount, tez::Int(mBoxesPerPage), mBoxOffset,
                                                   mScrollOffset);
        const tez::Float y = mOrigin.y + top;
        for (cDeviceBox* box : mCurrentList)
        {
            // A hidden box is skipped without advancing x, which closes the gap. Starting at 100
            // with boxes 150 apart, if the second of three is hidden, the first stands at 100 and
            // the third at 250.
            if (!box->isOwnVisible())
                continue;
            box->setPosition(x, y);
            x += mBoxOffset;
        }
        mScroll.place(mScrollOffset, scrollLimit());
    }
    catch (...)
    {
        tez::rethrowTraced("cGameDeviceMarket::updatePos");
    }
}

void cGameDeviceMarket::selectGroup(tez::UInt _group, tez::Bool _force)
{
    if (_group >= GROUPS || (_group == mCurrentGroup && !_force))
        return;
    switchGroup(_group);
}

// Also works for the group that is already current: its boxes are hidden and the refresh shows the
// offered ones again, which is how a forced selection updates them.
void cGameDeviceMarket::switchGroup(tez::UInt _group)
{
    cArrowEffect::removeAllArrows();
    mCurrentGroup = _group;
    updateGroupButtons();
    // Has to run while mCurrentList still holds the old group; once it is replaced, nothing here
    // would hide those boxes, and they would stay on screen under the new ones.
    for (cDeviceBox* box : mCurrentList)
    {
        box->hide();
        box->disable();
    }
    // Reset before updateContent, which places the new group's boxes using this offset.
    mScrollOffset = 0;
    mCurrentList = mGroups[_group];
    updateContent();
    dropTip();
}

void cGameDeviceMarket::dropTip()
{
    // The pointer is cleared before the tip is hidden, so an onTipHid arriving during the hide
    // finds nothing left to forget.
    cDeviceMarketTip* tip = mCurrentTip;
    mCurrentTip = nullptr;
    if (!tip)
        return;
    tip->hide();
    tip->disable();
}

void cGameDeviceMarket::scrollTo(tez::Float _offset)
{
    mScrollOffset = tableListScroll::clamp(_offset, scrollLimit());
    updatePos();
}

// Used by the wheel and the scroll bar. A drag goes straight to scrollTo, since the press that
// began it has already dropped the tip.
void cGameDeviceMarket::scrollStripTo(tez::Float _offset)
{
    dropTip();
    scrollTo(_offset);
}

void cGameDeviceMarket::logScrolled(const char* _what) const
{
    // Offsets are cut to whole numbers, and a strip that fits the screen is logged as "of 0"
    // instead of with a negative range.
    tez::log::info(std::string("Device shop: ") + _what + " to " + std::to_string(int(mScrollOffset))
                   + " of " + std::to_string(int(std::max(0.0f, scrollLimit()))));
}

void cGameDeviceMarket::onTipHid(cDeviceMarketTip* _tip)
{
    // Compared first, so a late message from an older tip doesn't forget the one that has replaced
    // it.
    if (mCurrentTip == _tip)
        mCurrentTip = nullptr;
}

// Opens the shop even when no box carries the name; the group and scroll offset are then not
// changed by the search.
void cGameDeviceMarket::scrollToDevice(const tez::String& _device)
{
    try
    {
        if (cGlobalShadow* shadow = cGlobalShadow::getInstance())
            shadow->hide();
        showAnimated(true);
        const cDeviceBox* target = nullptr;
        tez::UInt index = 0;
        for (tez::UInt group = 0; group < GROUPS && !target; ++group)
            for (tez::UInt i = 0; i < mGroups[group].size(); ++i)
                if (mGroups[group][i]->getDevice()->mId == _device)
                {
                    // Forced, so that the boxes are refreshed even when the group is already
                    // current; the visibility tests and positions below depend on that.
                    selectGroup(group, true);
                    target = mGroups[group][i];
                    index = i;
                    break;
                }
        const auto first = std::find_if(mCurrentList.begin(), mCurrentList.end(),
                                        [](const cDeviceBox* _box) { return _box->isOwnVisible(); });
        if (target && target->isOwnVisible() && first != mCurrentList.end())
        {
            // Both positions are shifted by the same scroll, so their difference is independent of
            // where the strip stands. With 20 visible boxes 150 apart on a 1280 screen the limit
            // is 3000 - 1280 = 1720; a target ten places after the first gives 1500, which moves
            // it to where the first box stood. One 15 places on gives 2250 and is held at 1720.
            const tez::Float distance = target->getPosition().x - (*first)->getPosition().x;
            mScrollOffset = std::max(0.0f, std::min(distance, scrollLimit()));
            if (index <= mBoxesPerPage)
                mScrollOffset = 0;
        }
        updatePos();
    }
    catch (...)
    {
        tez::rethrowTraced("cGameDeviceMarket::scrollToDevice");
    }
}

cDeviceBox* cGameDeviceMarket::findDeviceBox(const tez::String& _device) const
{
    for (const tBoxList& list : mGroups)
        for (cDeviceBox* box : list)
            if (box->getDevice()->mId == _device)
                return box;
    return nullptr;
}

void cGameDeviceMarket::onGroupButton(tez::cView* _sender)
{
    try
    {
        cGameDeviceMarket* market = getInstance();
        // A sender that isn't a tab makes this null and the click is ignored. Any tab not in the
        // normal state, such as the active one, is ignored as well.
        const cGroupButton* tab = dynamic_cast<cGroupButton*>(_sender);
        if (!market || !tab || tab->getTabState() != cGroupButton::TAB_NORMAL
            || tab->getIndex() == market->mCurrentGroup)
            return;
        market->switchGroup(tab->getIndex());
    }
    catch (...)
    {
        tez::rethrowTraced("cGameDeviceMarket::onGroupButton");
    }
}

void cGameDeviceMarket::onExitButton(tez::cView* /*_sender*/)
{
    cGameDeviceMarket* market = getInstance();
    if (!market)
        return;
    market->hideAnimated();
    // Overrides an earlier purchase's request, so that the end of this hide puts the HUD back into
    // its usual regime.
    market->mKeepRegime = false;
    if (iGameHud* hud = iGameHud::getInstance())
        hud->updateShopButton();
}

tez::Bool cGameDeviceMarket::onMousePressed(tez::cView* _owner, const OIS::MouseEvent& /*_event*/,
                                            OIS::MouseButtonID /*_button*/)
{
    cGameDeviceMarket* market = static_cast<cGameDeviceMarket*>(_owner);
    market->dropTip();
    // Closing goes the same way as the close button, which doesn't use its sender.
    if (!market->isMouseOver())
    {
        onExitButton(nullptr);
        return true;
    }
    // Only a strip that runs past the screen's right edge can be dragged.
    const tez::Float left = market->getPosition().x - market->getSize().x * 0.5f;
    // Both tests are needed, because the first counts the strip's origin and the second doesn't.
    // On a 1280 panel at the screen's left edge with origin 40 there is room for 1240: 8 boxes 157
    // apart take 1256 and run past it, yet the scroll limit is -24, so there is nowhere to drag
    // to. 9 boxes take 1413, the limit is 133, and the drag is armed with the current offset for
    // process() to follow.
    if (market->mBoxOffset * tez::Float(market->mVisibleCount) > market->getSize().x - (market->mOrigin.x + left)
        && market->scrollLimit() > 0 && !market->mScroll.isPointerOn())
        market->mDrag.press(market->mScrollOffset);
    return true;
}

tez::Bool cGameDeviceMarket::onMouseReleased(tez::cView* _owner, const OIS::MouseEvent& /*_event*/,
                                             OIS::MouseButtonID /*_button*/)
{
    cGameDeviceMarket* market = static_cast<cGameDeviceMarket*>(_owner);
    // Asked before release() ends the drag; a plain click that never became a drag leaves no log
    // line.
    if (market->mDrag.isDragging())
        market->logScrolled("strip dragged");
    market->mDrag.release();
    return true;
}

tez::Bool cGameDeviceMarket::onMouseMoved(tez::cView* _owner, const OIS::MouseEvent& _event)
{
    cGameDeviceMarket* market = static_cast<cGameDeviceMarket*>(_owner);
    tez::Float to = 0;
    // Pointer moves arrive here as well as wheel steps; without a step that scrolls the strip, or
    // while the shop slides, the event is consumed with no effect. Otherwise the new offset comes
    // back in to.
    if (market->getTransformState() != TRANSFORM_IDLE
        || !cShopStripScroll::wheel(_event.state.Z.rel, market->mScrollOffset, market->mBoxOffset,
                                    market->scrollLimit(), to))
        return true;
    market->scrollStripTo(to);
    market->logScrolled("wheel scrolled the strip");
    return true;
}
