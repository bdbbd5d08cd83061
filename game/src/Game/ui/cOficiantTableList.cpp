/*
 * Lists the orders of the current serving table as a column of boxes that the mouse wheel scrolls.
 * Showing the window enables it and rebuilds the boxes; enabling binds the mouse handlers, which
 * then hold the window, scroll it or start its hide. Box positions come from updatePos alone,
 * which combines the window's place, Org and the scroll offset, so a changed offset is seen only
 * after it runs. Hiding unbinds the mouse and hands interface and scene back to the player, for
 * which mOpen must still be set.
 */
#include "Game/ui/cOficiantTableList.h"

#include "Base/iPanelHost.h"
#include "Game/cCafeVisit.h"
#include "Game/scene/cGameOrder.h"
#include "Game/scene/cGameOrderTable.h"
#include "Game/ui/cBoxScroll.h"
#include "Game/ui/cGameHand.h"
#include "Game/ui/cTableBox.h"
#include "Game/ui/tableListScroll.h"
#include "Base/cClipPicture.h"
#include "resources/tezResourceManager.h"
#include "ui/input/uiInputManager.h"
#include "ui/uiScavenger.h"
#include "ui/views/uiAnimButton.h"
#include "ui/views/uiOwnerOf.h"
#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezLog.h"
#include "utils/tezXml.h"
#include "utils/tezXmlResource.h"

#include <cmath>

using tez::Bool;
using tez::Float;
using tez::Int;

const char* const cOficiantTableList::kLayout = "game/ui/oficianttablelist.xml";
const char* const cOficiantTableList::kTemplate = "Template";
const char* const cOficiantTableList::kScrollBackTag = "ScrollBack";

cOficiantTableList::cOficiantTableList(tez::cView* _parent, cWidgetKit& _kit, cCafeVisit& _visit)
    : cTipBase(_parent, _kit), mVisit(_visit), mExitButton(new tez::cAnimButton(this)), mMask(new tez::cPicture(this)),
      mVerticalScroll(new cBoxScroll(this))
{
    try
    {
        mExitButton->setOnClick(onExit);
        // Comes after the children are constructed, because loadXML binds them to the layout's
        // elements by name.
        loadLayout(kLayout);
    }
    catch (...)
    {
        tez::rethrowTraced("cOficiantTableList::cOficiantTableList(tez::cView* _parent)");
    }
}

cOficiantTableList::~cOficiantTableList()
{
    // The router was given this object as the owner of the handlers, and they cast it back to a
    // list, so they must be unbound before it is gone.
    bindMouse(false);
}

void cOficiantTableList::loadXML(tez::iXml* _xml)
{
    try
    {
        cTipBase::loadXML(_xml);
        bindChildren(_xml, {{"ExitButton", mExitButton, OPTIONAL},
                            {"Mask", mMask, OPTIONAL},
                            {"VerticalScroll", mVerticalScroll, OPTIONAL}});
        tez::fromString(mOrg, tez::UTFString(_xml->getAttribute("Org")));
        tez::fromString(mBoxOffset, _xml->getAttribute("BoxOffset"));
        tez::fromString(mVisHeight, _xml->getAttribute("VisHeight"));
        // An empty attribute counts as absent and keeps the earlier name. updateContent gives this
        // name to orders that have no recipe.
        const tez::String& unknown = _xml->getAttribute("UnknownName");
        if (!unknown.empty())
            mUnknownName = tez::cXml::decodeUtf8(unknown);
    }
    catch (...)
    {
        tez::rethrowTraced("cOficiantTableList::loadXML");
    }
}

void cOficiantTableList::process()
{
    cTipBase::process();
    if (mPressed)
    {
        if (fitsAll())
        {
            setScrollVisible(false);
            return;
        }
        if (!mVerticalScroll->isOwnVisible())
            setScrollVisible(true);
        const tez::cInputManagerUI& router = mVisit.get<tez::cInputManagerUI>();
        const tez::cVector2 pointer = router.getPointerPosition();
        // The states are written straight from the pointer test while the button is held,
        // replacing whatever state each button had.
        for (cTableBox* box : mBoxes)
            for (tez::cButtonPrototype* button : {static_cast<tez::cButtonPrototype*>(box),
                                                   static_cast<tez::cButtonPrototype*>(box->getDelete())})
                button->setState(button->pointInRect(pointer) ? tez::BS_HOVER : tez::BS_NORMAL);
        updatePos();
    }
    for (cTableBox* box : mBoxes)
        box->updateView();
}

void cOficiantTableList::showed()
{
    cTipBase::showed();
    mOpen = true;
    enable();
    updateContent();
    mPressed = false;
    scrollToTop();
}

void cOficiantTableList::hid()
{
    cTipBase::hid();
    disable();
    // Must precede the reset of mOpen, since giveCafeBack does nothing once that is false.
    giveCafeBack();
    mOpen = false;
}

void cOficiantTableList::enabled()
{
    cTipBase::enabled();
    bindMouse(true);
}

void cOficiantTableList::disabled()
{
    cTipBase::disabled();
    bindMouse(false);
}

void cOficiantTableList::endTransform(Bool _shown)
{
    cTipBase::endTransform(_shown);
    if (_shown)
        mVerticalScroll->showPosition(0, mVerticalScroll->getMax());
    else
        giveCafeBack();
}

void cOficiantTableList::updatePos()
{
    try
    {
        cTipBase::updatePos();
        // getPosition is the window's centre, so half the size leads to its top-left corner. With
        // centre y 300, height 200, Org y 20 and scroll offset 30, the first box stands at 300 -
        // 100 + 20 - 30 = 190; a BoxOffset of 50 puts the second at 240.
        tez::cVector2 place(getPosition().x - getSize().x / 2 + mOrg.x,
                            getPosition().y - getSize().y / 2 + mOrg.y - mScrollOffset);
        // Follows the same boxes measured from Org instead of the screen: -30, 20, 70 in the
        // example above. Visibility therefore does not depend on where the window stands.
        Float top = -mScrollOffset;
        for (cTableBox* box : mBoxes)
        {
            box->setPosition(place);
            box->setVisible(tableListScroll::inView(top, mBoxOffset, mVisHeight));
            place.y += mBoxOffset;
            top += mBoxOffset;
        }
    }
    catch (...)
    {
        tez::rethrowTraced("cOficiantTableList::updatePos");
    }
}

void cOficiantTableList::updateContent()
{
    try
    {
        // The vector is emptied together with the discards, so later loops over mBoxes, such as
        // those in process and updatePos, do not meet a discarded box.
        for (cTableBox* box : mBoxes)
            tez::discard(box);
        mBoxes.clear();
        tez::XmlResourcePtr document(mVisit.get<tez::iResourceManager>().getXmlResource(kLayout));
        tez::iXml* boxLayout = nullptr;
        // Without the element boxLayout stays null: the error is logged, the loop below is skipped
        // and the window is left without boxes.
        if (!document->getXml()->getChild(kTemplate, boxLayout))
            tez::log::error(tez::String("The serving-table list's layout \"") + kLayout + "\" has no \"" +
                            kTemplate + "\": it lists no order");
        const cGameOrderTable* table = cGameOrderTable::getCurrent();
        if (boxLayout && table)
            for (cGameOrder* order : table->getOrders())
            {
                cTableBox* box = new cTableBox(this, kit(), mVisit);
                box->loadXML(boxLayout);
                box->setPlace(order->getSlot());
                box->setReady(order->isReady());
                if (order->getRecipe())
                    box->setRecipe(order->getRecipe());
                else
                {
                    const sProductConfig* components[cTableBox::kComponentSlots];
                    // Every slot is filled, including those past the order's component count, so
                    // that setProduct is not handed uninitialised pointers; the count goes along
                    // separately.
                    for (tez::UInt i = 0; i < cTableBox::kComponentSlots; ++i)
                        components[i] = order->getComponent(i);
                    box->setProduct(mUnknownName, order->getProduct(), components, order->getComponentCount());
                }
                box->setFreshness(cTableBox::freshnessOf(*order));
                box->updateView();
                mBoxes.push_back(box);
                box->show();
                box->enable();
            }
        // Has to follow the loop, since fitsAll works from the number of boxes just made. The
        // offset is reset before updatePos below places them.
        if (fitsAll())
        {
            mScrollOffset = 0;
            setScrollVisible(false);
        }
        else if (!mVerticalScroll->isOwnVisible())
        {
            mVerticalScroll->showPosition(0, mVerticalScroll->getMax());
            setScrollVisible(true);
        }
        updatePos();
    }
    catch (...)
    {
        tez::rethrowTraced("cOficiantTableList::updateContent");
    }
}

// Changes the offset and the indicator only; the boxes move when updatePos next runs.
void cOficiantTableList::scrollToTop()
{
    mScrollOffset = 0;
    mVerticalScroll->showPosition(0, mVerticalScroll->getMax());
}

void cOficiantTableList::scroll(Int _wheelStep)
{
    if (!mVerticalScroll->isVisible() || _wheelStep == 0)
        return;
    // The step is applied first and limited afterwards. With offset 80, BoxOffset 50 and an
    // overflow of 100, a step below 0 gives 130, which the clamp brings back to 100.
    mScrollOffset = tableListScroll::wheel(mScrollOffset, _wheelStep, mBoxOffset);
    if (mBoxes.size() <= 2)
        return;
    const Float max = tableListScroll::overflow(mVisHeight, mBoxOffset, mBoxes.size());
    mScrollOffset = tableListScroll::clamp(mScrollOffset, max);
    mVerticalScroll->showPosition(mScrollOffset, max);
    updatePos();
}

void cOficiantTableList::anchorAt(iScreenAnchor* _table)
{
    setAnchor(_table);
}

void cOficiantTableList::open()
{
    // Placed before the transform starts, so that the window appears at its current anchor.
    updatePos();
    showAnimated(true);
}

Bool cOficiantTableList::isShown() const
{
    return isVisible();
}

Bool cOficiantTableList::isSettled() const
{
    return getTransformState() == TRANSFORM_IDLE;
}

tez::cVector2 cOficiantTableList::getFlightTarget() const
{
    return getPosition();
}

// cOrderTableScreen::handOver gives this depth to the picture of a product flying to the table.
Float cOficiantTableList::getFlightDepth() const
{
    return getDeep() + kFlightDepthAbove;
}

Bool cOficiantTableList::isUnderCursor() const
{
    const tez::cInputManagerUI& router = mVisit.get<tez::cInputManagerUI>();
    const tez::cVector2& pointer = router.getPointerPosition();
    const tez::cVector2& centre = getPosition();
    const tez::cVector2& size = getSize();
    // Distances from the centre are compared with half the size: a window centred at x 400 and 200
    // wide takes pointers from 300 to 500, both included.
    if (std::fabs(pointer.x - centre.x) <= size.x / 2 && std::fabs(pointer.y - centre.y) <= size.y / 2)
        return true;
    // The exit button is judged by its state, not by the rectangle, so a press on it does not
    // count as outside even where the button reaches beyond the window.
    const tez::eButtonState exit = mExitButton->getState();
    if (exit == tez::BS_HOVER || exit == tez::BS_PRESSED)
        return true;
    const cGameHand& hand = mVisit.get<cGameHand>();
    return hand.hasMovingFinger();
}

Bool cOficiantTableList::fitsAll() const
{
    return tableListScroll::fits(mVisHeight, mBoxOffset, mBoxes.size());
}

Bool cOficiantTableList::mousePressed(tez::cView* _owner, const OIS::MouseEvent&, OIS::MouseButtonID)
{
    try
    {
        // The cast holds because bindMouse registers the handlers with this list as their owner.
        cOficiantTableList* list = static_cast<cOficiantTableList*>(_owner);
        if (!list->isUnderCursor())
            list->hideAnimated();
        else
            list->mPressed = true;
    }
    catch (...)
    {
        tez::rethrowTraced("cOficiantTableList::mousePressed");
    }
    return true;
}

Bool cOficiantTableList::mouseReleased(tez::cView* _owner, const OIS::MouseEvent&, OIS::MouseButtonID)
{
    cOficiantTableList* list = static_cast<cOficiantTableList*>(_owner);
    // Cleared wherever the pointer is, so a hold that began inside also ends when the button is
    // let go outside.
    list->mPressed = false;
    if (list->mBoxes.empty())
        list->hideAnimated();
    return true;
}

Bool cOficiantTableList::mouseMoved(tez::cView* _owner, const OIS::MouseEvent& _event)
{
    // Moves without wheel motion arrive here too, with a step of 0, and scroll ignores them.
    static_cast<cOficiantTableList*>(_owner)->scroll(_event.state.Z.rel);
    return true;
}

void cOficiantTableList::onExit(tez::cView* _sender)
{
    if (cOficiantTableList* list = tez::ownerOf<cOficiantTableList>(_sender))
        list->hideAnimated();
}

void cOficiantTableList::giveCafeBack() const
{
    iPanelHost* host = mVisit.askAfter<iPanelHost>();
    // The host is asked for on each call and may be missing, in which case nothing is given back.
    if (mOpen && host && !host->isMenuMode())
    {
        host->enableInterface();
        host->setSceneEnabled(true, nullptr);
    }
}

void cOficiantTableList::setScrollVisible(Bool _visible)
{
    mVerticalScroll->setVisible(_visible);
    // The layout may have no picture with this tag; the indicator is then switched alone.
    if (cClipPicture* back = getSubPicture(kScrollBackTag))
        back->setVisible(_visible);
}

void cOficiantTableList::bindMouse(Bool _bound)
{
    tez::cInputManagerUI& router = mVisit.get<tez::cInputManagerUI>();
    if (_bound)
    {
        router.bindMousePress(this, mousePressed);
        router.bindMouseRelease(this, mouseReleased);
        router.bindMouseMove(this, mouseMoved);
    }
    else
    {
        // Each unbind names the same owner and function as its bind above, so a handler added
        // there needs its counterpart here.
        router.unbindMousePress(this, mousePressed);
        router.unbindMouseRelease(this, mouseReleased);
        router.unbindMouseMove(this, mouseMoved);
    }
}
