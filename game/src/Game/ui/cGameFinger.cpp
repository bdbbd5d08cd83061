/*
 * Runs one finger of the player's hand, which holds a main product and its components as pictures.
 * addProduct fills it, resolveRecipe then compares the content with the café's recipes, and clear
 * empties it and slides it off screen. All fingers share the host's row of places, in which
 * takePlace pushes others back and releasePlace pulls them forward. A press either serves the
 * content to the listed table or arms a drag, which process starts and follows and onRelease ends.
 */
#include "Game/ui/cGameFinger.h"

#include "Base/cClipPicture.h"
#include "Data/cGameDb.h"
#include "Game/cCafeVisit.h"
#include "Data/sProductConfig.h"
#include "Effects/cArcMoveEffect.h"
#include "Effects/cArrowEffect.h"
#include "Game/iQuestEvents.h"
#include "Game/scene/cGameOrderTable.h"
#include "Game/scene/iCafe.h"
#include "Game/scene/iServingTableList.h"
#include "Game/ui/iFingerHost.h"
#include "ui/input/uiInputManager.h"
#include "ui/uiScavenger.h"
#include "ui/views/uiAnimButton.h"
#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezTime.h"
#include "utils/tezXml.h"

#include <algorithm>

using tez::Bool;
using tez::Float;
using tez::Int;
using tez::UInt;
using tez::cVector2;

namespace
{
    // The pointer in UI units; (0, 0) without the UI's input router.
    cVector2 pointer(const cCafeVisit& _visit)
    {
        const tez::cInputManagerUI& router = _visit.get<tez::cInputManagerUI>();
        return router.getPointerPosition();
    }

    Bool sameProduct(const sProductConfig* _first, const sProductConfig* _second)
    {
        // Products are equal by mId, not by address, and a null equals nothing, not even another
        // null.
        return _first && _second && _first->mId == _second->mId;
    }

    // The button's owner: the finger it belongs to.
    cGameFinger* fingerOf(tez::cView* _button)
    {
        // The cast is unchecked and relies on the constructor having made the button with the
        // finger as its parent.
        return static_cast<cGameFinger*>(_button->getParent());
    }
}

const char* const cGameFinger::UNKNOWN_RECIPE = "unknown";
const char* const cGameFinger::ARROW_LAYOUT = "game/effects/HandArrow.xml";

cGameFinger::cGameFinger(tez::cView* _parent, cWidgetKit& _kit, iFingerHost& _hand, cCafeVisit& _visit, Int _index)
    : cUnion(_parent, _kit), mHand(&_hand), mVisit(_visit), mIndex(_index), mButton(new tez::cAnimButton(this)),
      mProduct(new tez::cPicture(this)), mSelectedHover(new tez::cPicture(this)),
      mRecicleBin(new tez::cAnimButton(this))
{
    mButton->setOnPress([](tez::cView* _sender) { fingerOf(_sender)->onPress(); });
    mButton->setOnRelease([](tez::cView* _sender) { fingerOf(_sender)->onRelease(); });
}

cGameFinger::~cGameFinger() = default;

void cGameFinger::loadXML(tez::iXml* _xml)
{
    try
    {
        cUnion::loadXML(_xml);
        tez::fromString(mPriorPos, _xml->getAttribute("PriorPos"));
        tez::fromString(mMovingSpeed, _xml->getAttribute("MovingSpeed"));
        tez::fromString(mOutOfScreenPosition, _xml->getAttribute("OutOfScreenPosition"));
        mStartPosition = mOutOfScreenPosition;
        const std::pair<const char*, tez::cPicture*> children[] = {
            {"Button", mButton}, {"Product", mProduct}, {"SelectedHover", mSelectedHover}, {"RecicleBin", mRecicleBin}};
        for (const auto& [name, child] : children)
        {
            tez::iXml* element = nullptr;
            // Each element is optional; a missing one leaves its picture as it was constructed.
            if (_xml->getChild(name, element))
                child->loadXML(element);
        }
        mRecicleBin->hide();
        mSelectedHover->hide();
        tez::iXml* components = nullptr;
        if (_xml->getChild("Components", components))
        {
            tez::iXml* element = nullptr;
            // mComponentSlots is both the index and the limit, so elements beyond kMaxComponents
            // are ignored.
            for (UInt i = 0; mComponentSlots < kMaxComponents && components->getChild(i, element); ++i)
            {
                tez::cPicture* slot = new tez::cPicture(this);
                slot->loadXML(element);
                slot->hide();
                mComponents[mComponentSlots++] = slot;
            }
        }
        // All slots start free; addProduct counts them down and clear restores the number.
        mFreeComponentSlots = mComponentSlots;
        setUserData(0);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameFinger::loadXML");
    }
}

// ---- Content ---------------------------------------------------------------

const sRecipeConfig* cGameFinger::getProduct() const
{
    // An empty id marks an empty finger. A content that matches no recipe still gives a non-null
    // result, with the id UNKNOWN_RECIPE. The pointer leads to the member itself, so what it shows
    // changes with the next resolveRecipe or clear.
    return mRecipe.mId.empty() ? nullptr : &mRecipe;
}

const sProductConfig* cGameFinger::getMainProduct() const
{
    return heldBy(mProduct);
}

const sProductConfig* cGameFinger::getComponent(UInt _slot) const
{
    return _slot < mComponentSlots ? heldBy(mComponents[_slot]) : nullptr;
}

tez::cPicture* cGameFinger::getComponentPicture(UInt _slot) const
{
    return _slot < mComponentSlots ? mComponents[_slot] : nullptr;
}

Bool cGameFinger::holdsComponent(const sProductConfig& _component) const
{
    for (UInt slot = 0; slot < getUsedComponentSlots(); ++slot)
        if (sameProduct(getComponent(slot), &_component))
            return true;
    return false;
}

const sProductConfig* cGameFinger::heldBy(const tez::cPicture* _picture)
{
    // The user data is the product's address as showProduct stored it, and 0 means none. The
    // picture does not own the product, which must therefore outlive its stay in the finger.
    return reinterpret_cast<const sProductConfig*>(_picture->getUserData());
}

void cGameFinger::showProduct(tez::cPicture& _picture, const sProductConfig& _product)
{
    _product.mIconSmall.apply(&_picture);
    _picture.setSize(_product.mIconSmall.getSize());
    _picture.setUserData(reinterpret_cast<uintptr_t>(&_product));
    _picture.show();
}

Bool cGameFinger::canAddProduct(const sProductConfig& _product)
{
    try
    {
        // A finger with component slots is full once none is free; one without slots is full as
        // soon as it holds anything.
        const Bool full = mComponentSlots > 0 ? mFreeComponentSlots == 0 : !isEmpty();
        if (full)
        {
            pointHandFull();
            return false;
        }
        // Only a main product can start a content, and a component offered to an empty finger is
        // refused without the arrow.
        if (isEmpty())
            return !_product.mComponent;
        if (!_product.mComponent)
        {
            pointHandFull();
            return false;
        }
        // A component already held is refused, also without the arrow. Having no duplicates is
        // what lets resolveRecipe compare contents by count and membership.
        return !holdsComponent(_product);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameFinger::canAddProduct");
    }
}

void cGameFinger::pointHandFull()
{
    // The arrow marks the finger while it points.
    if (getUserData() != 0)
        return;
    iCafe& cafe = mVisit.get<iCafe>();
    // Counted after the return above, so repeated refusals during one arrow count as a single
    // hint.
    ++cafe.handHints();
    cArrowEffect* arrow = new cArrowEffect(this, kit(), ARROW_LAYOUT, mProduct);
    arrow->setTime(kArrowTime);
    mHand->playArrowSound();
}

// Does not ask canAddProduct itself: whatever enters an empty finger becomes the main product, and
// whatever comes later becomes a component. The result says whether the content now makes a café
// recipe, not whether the product was taken.
Bool cGameFinger::addProduct(const sProductConfig& _product, const cVector2& _start)
{
    try
    {
        // A start of exactly (0, 0) means no flight, and the picture appears at once.
        const Bool flies = !(_start == cVector2(0, 0));
        if (!isEmpty())
        {
            const UInt slot = getUsedComponentSlots();
            // With no slot left the product is dropped, and the result describes the unchanged
            // content.
            if (slot >= mComponentSlots)
                return resolveRecipe();
            tez::cPicture* picture = mComponents[slot];
            showProduct(*picture, _product);
            --mFreeComponentSlots;
            mHand->playAddingSound(_product.mId);
            // The frame of a slot is the sub-picture named by its number, \"0\" for the first;
            // clear hides it again.
            if (cClipPicture* frame = getSubPicture(std::to_string(slot)))
                frame->show();
            if (flies)
            {
                // The picture already stands in its slot, but stays transparent until postAcquire
                // restores its alpha at the end of the flight.
                picture->setAlpha(0);
                mHand->fly(*picture, _start, picture->getPosition(), true, &cGameFinger::postAcquire, picture);
            }
            return resolveRecipe();
        }
        showProduct(*mProduct, _product);
        mHand->playAddingSound(_product.mId);
        // Must come before the landing point is worked out, because it sets mMoving and mTarget
        // through moveTo.
        takePlace(0);
        if (flies)
        {
            // Where the picture stands once the finger has slid into its place.
            const cVector2 shift = mMoving ? cVector2(mTarget.x - getPosition().x, mTarget.y - getPosition().y)
                                           : cVector2(0, 0);
            // The flight aims at where the sliding finger will be: with the finger at x 800 bound
            // for 500 and its product at 820, the landing is at 820 - 300 = 520.
            const cVector2 landing(mProduct->getPosition().x + shift.x, mProduct->getPosition().y + shift.y);
            mProduct->setAlpha(0);
            mHand->fly(*mProduct, _start, landing, false, &cGameFinger::postAcquire, mProduct);
        }
        return resolveRecipe();
    }
    catch (...)
    {
        tez::rethrowTraced("cGameFinger::addProduct");
    }
}

void cGameFinger::setRecipe(const sRecipeConfig& _recipe, const cVector2& _start)
{
    try
    {
        // A recipe belongs to the finger whose index equals its type, and is ignored if that
        // finger already holds something.
        if (Int(_recipe.mType) != mIndex || !isEmpty() || !_recipe.mMainProduct)
            return;
        // The main product has to go in first, as addProduct takes the first arrival for it. Each
        // addition resolves the content anew, so the last one decides mRecipe.
        addProduct(*_recipe.mMainProduct, _start);
        for (UInt i = 0; i < _recipe.mComponentCount && i < sRecipeConfig::kMaxComponents; ++i)
            if (const sProductConfig* component = _recipe.mComponents[i])
                addProduct(*component, cVector2(0, 0));
    }
    catch (...)
    {
        tez::rethrowTraced("cGameFinger::setRecipe");
    }
}

Bool cGameFinger::resolveRecipe()
{
    try
    {
        const sProductConfig* main = getMainProduct();
        if (!main)
            return false;
        const UInt used = getUsedComponentSlots();
        // A null among the recipe's counted components makes that recipe fail to match.
        auto held = [this](const sProductConfig* _component) { return _component && holdsComponent(*_component); };
        const iCafe& cafe = mVisit.get<iCafe>();
        for (const sRecipeConfig* recipe : cafe.getCafeRecipes())
        {
            // The equal count keeps a recipe with one component from matching a content that holds
            // this component and another. Together with the membership test below it compares the
            // contents regardless of the order in which they were added.
            if (!recipe || !sameProduct(recipe->mMainProduct, main) || recipe->mComponentCount != used)
                continue;
            const auto first = recipe->mComponents.begin();
            if (!std::all_of(first, first + std::min(used, kMaxComponents), held))
                continue;
            mRecipe = *recipe;
            mVisit.get<iQuestEvents>().incrementTask("make_complex_drink", recipe, 0);
            return true;
        }
        // A content that makes nothing the café makes: no main product, so
        // no customer takes it for a wish.
        mRecipe = sRecipeConfig();
        mRecipe.mId = UNKNOWN_RECIPE;
        mRecipe.mType = UInt(mIndex);
        return false;
    }
    catch (...)
    {
        tez::rethrowTraced("cGameFinger::resolveRecipe");
    }
}

void cGameFinger::clear()
{
    try
    {
        mProduct->hide();
        mProduct->setUserData(0);
        for (UInt slot = 0; slot < mComponentSlots; ++slot)
        {
            mComponents[slot]->hide();
            mComponents[slot]->setUserData(0);
            if (cClipPicture* frame = getSubPicture(std::to_string(slot)))
                frame->hide();
        }
        mFreeComponentSlots = mComponentSlots;
        mRecipe = sRecipeConfig();
        releasePlace();
        mHand->deselectAll();
        mHand->startPanelMoving();
        // Only starts the slide; process hides the finger when it arrives at this position.
        moveTo(mOutOfScreenPosition.x, mOutOfScreenPosition.y);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameFinger::clear");
    }
}

void cGameFinger::releasePlace()
{
    const Int held = getPlaceIndex();
    if (held < 0)
        return;
    // Moves every finger behind this one a place forward: A, B, C in three places become B, C,
    // free when A leaves. Only the finger and the free mark move along; each place keeps its
    // position.
    UInt place = UInt(held);
    for (; place + 1 < iFingerHost::kPlaceCount; ++place)
    {
        iFingerHost::sPlace& here = mHand->getPlace(place);
        const iFingerHost::sPlace& next = mHand->getPlace(place + 1);
        here.mFinger = next.mFinger;
        here.mFree = next.mFree;
        if (here.mFinger)
            here.mFinger->moveTo(here.mCurrentPos.x, here.mCurrentPos.y);
    }
    // The last place has already been copied forward, or was this finger's own, so it has to be
    // emptied; otherwise a finger would stand in two places.
    iFingerHost::sPlace& last = mHand->getPlace(place);
    last.mFree = true;
    last.mFinger = nullptr;
}

void cGameFinger::recicle()
{
    try
    {
        mHand->fly(*mProduct, mProduct->getPosition(), mRecicleBin->getPosition(), false, &cGameFinger::postRecicle,
                   this);
        // Only the picture goes now. The content stays until the flight ends and postRecicle
        // clears it.
        mProduct->hide();
    }
    catch (...)
    {
        tez::rethrowTraced("cGameFinger::recicle");
    }
}

// ---- Place and slide ---------------------------------------------------------

Int cGameFinger::getPlaceIndex() const
{
    for (UInt place = 0; place < iFingerHost::kPlaceCount; ++place)
        if (mHand->getPlace(place).mFinger == this)
            return Int(place);
    return -1;
}

// Keeps the row ordered by mPriorPos, lowest first, an equal occupant keeping its place. With A
// (0) and C (2) in the first two of three places, B (1) passes A, takes the second place and sends
// C to the third. A finger that finds no place is neither shown nor moved.
void cGameFinger::takePlace(UInt _first)
{
    for (UInt index = _first; index < iFingerHost::kPlaceCount; ++index)
    {
        iFingerHost::sPlace& place = mHand->getPlace(index);
        if (!place.mFree)
        {
            cGameFinger* occupant = place.mFinger;
            if (!occupant || occupant->mPriorPos <= mPriorPos)
                continue;
            place.mFree = true;
            place.mFinger = nullptr;
            mHand->startPanelMoving();
            mHand->deselectAll();
            // The displaced finger searches only behind this place, so the recursion ends at the
            // last place at the latest.
            occupant->takePlace(index + 1);
        }
        place.mFree = false;
        place.mFinger = this;
        moveTo(place.mCurrentPos.x, place.mCurrentPos.y);
        show();
        mHand->startPanelMoving();
        return;
    }
}

void cGameFinger::moveTo(Float _x, Float _y)
{
    mTarget = cVector2(_x, _y);
    // The whole distance, not a unit vector, so a slide lasts equally long from anywhere: with
    // speed 2, a distance of 300 advances 600 per unit of frame time and is done after half a
    // unit.
    mDirection = cVector2(_x - getPosition().x, _y - getPosition().y);
    mMoving = true;
}

void cGameFinger::process()
{
    try
    {
        cUnion::process();
        if (mPressed)
        {
            const cVector2 at = pointer(mVisit);
            const Float dx = at.x - mPressPosition.x;
            const Float dy = at.y - mPressPosition.y;
            // Compares squares to avoid a root. Until the pointer has moved this far the press may
            // still be a plain click, and the slide below waits as well.
            if (dx * dx + dy * dy < kDragThreshold * kDragThreshold && !mDragging)
                return;
            startDrag();
        }
        if (mDragging && mDragPicture)
        {
            const cVector2 at = pointer(mVisit);
            // Keeps the grip on the picture: with the product at (20, 30), pressed at (25, 35), a
            // pointer at (125, 85) puts the picture at (120, 80).
            mDragPicture->setPosition(cVector2(at.x + mProduct->getPosition().x - mPressPosition.x,
                                               at.y + mProduct->getPosition().y - mPressPosition.y));
        }
        if (!mMoving)
            return;
        const cVector2 position = getPosition();
        const Float x = position.x + mVisit.get<tez::iTime>().getFrameTime() * mDirection.x * mMovingSpeed;
        // Arrival is judged by x alone and by the direction of travel, so overshooting counts too;
        // the exact target, including y, is set below.
        const Bool arrived = mDirection.x >= 0 ? x >= mTarget.x : x <= mTarget.x;
        if (!arrived)
        {
            setPosition(cVector2(x, position.y));
            return;
        }
        setPosition(mTarget);
        mMoving = false;
        // Has to be compared before mTarget is reset below.
        if (mTarget == mOutOfScreenPosition)
            hide();
        mTarget = cVector2(0, 0);
        const iFingerHost::sPlace& third = mHand->getPlace(iFingerHost::kPlaceCount - 1);
        mRecicleBin->setPosition(cVector2(third.mCurrentPos.x + mHand->getBinOffset().x,
                                          third.mCurrentPos.y + mHand->getBinOffset().y));
    }
    catch (...)
    {
        tez::rethrowTraced("cGameFinger::process");
    }
}

void cGameFinger::disabled()
{
    cUnion::disabled();
    // Removes the dragged picture and hides the bin, so that neither remains from a drag the
    // finger can no longer finish.
    cancelDrag();
}

// ---- Input -------------------------------------------------------------------

void cGameFinger::onPress()
{
    try
    {
        mHand->selectFinger(mIndex);
        // While the list is shown a press serves straight away and never arms a drag.
        if (iServingTableList& list = mVisit.get<iServingTableList>(); list.isShown())
        {
            putOnListedTable(list);
            return;
        }
        if (isEmpty())
            return;
        // This only arms the drag; process starts it once the pointer has moved far enough.
        mPressed = true;
        mPressPosition = pointer(mVisit);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameFinger::onPress");
    }
}

void cGameFinger::putOnListedTable(iServingTableList& _list)
{
    cGameOrderTable* table = cGameOrderTable::getCurrent();
    // putOnTable must stay the last test: it already places the order, so a refusal after it would
    // leave the product both on the table and in the finger.
    if (!_list.isSettled() || !table || !table->hasFreePlace() || putOnTable(*table) < 0)
        return;
    // Started before clear, which hides the product's picture and empties the finger. No end
    // handler is needed, since nothing in the finger waits for this flight.
    cArcMoveEffect* flight =
        mHand->fly(*mProduct, mProduct->getPosition(), _list.getFlightTarget(), false, nullptr, nullptr);
    flight->setDeep(_list.getFlightDepth());
    _list.updateContent();
    clear();
}

Int cGameFinger::putOnTable(cGameOrderTable& _table) const
{
    const sProductConfig* main = getMainProduct();
    if (!main)
        return -1;
    const cGameDb* db = mVisit.askAfter<cGameDb>();
    // The table is given the database's record and not the address of mRecipe, which clear resets
    // right after serving.
    const sRecipeConfig* recipe = db && mRecipe.mId != UNKNOWN_RECIPE ? db->findRecipe(mRecipe.mId) : nullptr;
    if (recipe)
        return _table.addOrder(nullptr, recipe, true);
    // A content without a record is ordered as its main product and a list of components, filled
    // from slot 0.
    const sProductConfig* components[kMaxComponents] = {};
    const UInt used = getUsedComponentSlots();
    for (UInt slot = 0; slot < used; ++slot)
        components[slot] = getComponent(slot);
    return _table.addOrder(main, components, used);
}

void cGameFinger::onRelease()
{
    try
    {
        mPressed = false;
        // A release without a drag ends a plain click, whose work onPress has already done.
        if (!mDragging)
            return;
        // Over the bin the drag stays open until postRecicle ends it; anywhere else it is dropped
        // at once and the finger keeps its content.
        if (mRecicleBin->pointInRect(pointer(mVisit)))
            recicle();
        else
            cancelDrag();
    }
    catch (...)
    {
        tez::rethrowTraced("cGameFinger::onRelease");
    }
}

void cGameFinger::startDrag()
{
    // Ends the armed state, or process would start the drag again in the next frame.
    mPressed = false;
    mDragging = true;
    if (mDragPicture)
        tez::discard(mDragPicture);
    // A copy follows the pointer, while mProduct keeps its place and serves as the reference for
    // the copy's position.
    mDragPicture = new tez::cPicture(*mProduct);
    mDragPicture->setParent(this);
    mDragPicture->setDeep(mRecicleBin->getDeep() + 1);
    mDragPicture->show();
    mRecicleBin->show();
}

void cGameFinger::cancelDrag()
{
    mDragging = false;
    // There may be no drag at all, as when the finger is disabled at rest, so the picture is
    // tested first.
    if (mDragPicture)
    {
        mDragPicture->disable();
        tez::discard(mDragPicture);
        // Keeps process and a later startDrag from using the discarded picture.
        mDragPicture = nullptr;
    }
    mRecicleBin->hide();
}

// ---- Flights' ends -------------------------------------------------------------

void cGameFinger::postAcquire(cArcMoveEffect*, void* _data)
{
    try
    {
        // _data is the picture that addProduct made transparent and handed to the flight.
        static_cast<tez::cPicture*>(_data)->setAlpha(1);
    }
    catch (...)
    {
        tez::rethrowTraced("postAcquire");
    }
}

void cGameFinger::postRecicle(cArcMoveEffect*, void* _data)
{
    try
    {
        cGameFinger* finger = static_cast<cGameFinger*>(_data);
        finger->clear();
        // Ends the drag that onRelease left open when it sent the product to the bin.
        finger->cancelDrag();
    }
    catch (...)
    {
        tez::rethrowTraced("postRecicle");
    }
}
