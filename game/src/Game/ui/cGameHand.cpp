/*
 * Routes café products to the three fingers of the player's hand, hands their content to
 * customers, and saves and restores it. A component follows the selected finger, while a main
 * product follows its own kind; each completed add then drops the selection. Handing over offers
 * every filled finger to one customer, launches a flight that copies the finger's picture, and
 * only then clears the finger. The places filled from the layout are shared with the sliding
 * panel, which process() steers each frame by which of them are held. The layout can only be
 * loaded after the fingers and the panel exist.
 */
#include "Game/ui/cGameHand.h"

#include "Base/cClipPicture.h"
#include "Base/cWidgetKit.h"
#include "Data/cGameDb.h"
#include "Data/iArch.h"
#include "Data/sProductConfig.h"
#include "Game/cCafeVisit.h"
#include "Game/iCafeHud.h"
#include "Game/iQuestEvents.h"
#include "Game/playRandomSound.h"
#include "Game/scene/cGameActor.h"
#include "Game/scene/cGameVisitor.h"
#include "Game/scene/iCafe.h"
#include "Game/ui/cGameFinger.h"
#include "resources/tezResourceManager.h"
#include "sound/tezSoundManager.h"
#include "ui/uiScavenger.h"
#include "ui/views/uiAnimButton.h"
#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezLog.h"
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
    // The layout elements of the fingers, by index.
    const char* const kFingerElements[cGameHand::kFingerCount] = {"DrinkFinger", "TortFinger", "IcecreamFinger"};

    // An empty path returns before the sound manager is asked for, so a sound the layout doesn't
    // give costs nothing and needs no service.
    void playSound(const cCafeVisit& _visit, const tez::String& _path)
    {
        if (_path.empty())
            return;
        tez::iSoundManager& sound = _visit.get<tez::iSoundManager>();
        sound.playSound(_path);
    }

    // The parameters of _prototype's flight from where it stands to _target
    // at _speed along _arc.
    cArcMoveEffect::sParams arcFlight(tez::cPicture* _prototype, const cVector2& _target, Float _speed,
                                      const cVector2& _arc)
    {
        cArcMoveEffect::sParams params;
        params.mPrototype = _prototype;
        params.mTarget = _target;
        params.mSpeed = _speed;
        params.mArc = _arc;
        return params;
    }

    // One finger's entry of the hand's save.
    struct sSavedFinger
    {
        // Starts as empty, so an entry that was never read restores nothing.
        bool mEmpty = true;
        tez::String mMainProduct;
        std::vector<tez::String> mComponents;
    };
}

const char* const cGameHand::LAYOUT = "game/ui/gamehand.xml";
const char* const cGameHand::HANDED_EFFECT = "game/effects/FlyPlus.xml";
const char* const cGameHand::SUBSTITUTE_EFFECT = "game/effects/FlyMinus.xml";
const cVector2 cGameHand::kFlightArc(0, -150);
const char* const cGameHand::BONUS_PICTURE = "EffectProto";
const cVector2 cGameHand::kBonusSize(30, 30);
const cVector2 cGameHand::kBonusArc(50, 50);

cGameHand::cGameHand(tez::cView* _parent, cWidgetKit& _kit, cCafeVisit& _visit)
    : cUnion(_parent, _kit), cFlexibleUiItem(_kit), mVisit(_visit)
{
    try
    {
        // The loop index becomes the finger's index, and getFinger() is later called with a
        // product's mReceptType. The order of creation therefore ties each kind to its finger. The
        // fingers must exist before loadLayout(), because loadXML() passes their elements on to
        // them.
        for (UInt i = 0; i < kFingerCount; ++i)
            mFingers[i] = new cGameFinger(this, kit(), *this, mVisit, Int(i));
        mHandPanel = new tez::cPicture(this);
        // Without a resource service (a café run without a window) the hand
        // has no look and no places: it takes nothing.
        if (mVisit.askAfter<tez::iResourceManager>())
            loadLayout(LAYOUT);
        else
            tez::log::warning(tez::String("The player's hand has no resource service to read \"") + LAYOUT +
                              "\" from: it holds nothing");
    }
    catch (...)
    {
        tez::rethrowTraced("cGameHand::cGameHand");
    }
}

cGameHand::~cGameHand()
{
    mAddingSounds.clear();
}

void cGameHand::loadXML(tez::iXml* _xml)
{
    try
    {
        cUnion::loadXML(_xml);
        mArrowSound = _xml->getAttribute("arrowSound");
        tez::iXml* element = nullptr;
        // A finger whose element is missing from the layout is skipped and keeps the state its
        // constructor gave it.
        for (UInt i = 0; i < kFingerCount; ++i)
            if (_xml->getChild(kFingerElements[i], element))
                mFingers[i]->loadXML(element);
        if (_xml->getChild("HandPanel", element))
            mHandPanel->loadXML(element);
        tez::iXml* child = nullptr;
        // The loop runs until getChild() finds no further child. When two children share an Id,
        // the later path replaces the earlier one.
        if (_xml->getChild("SoundsOnAdding", element))
            for (UInt i = 0; element->getChild(i, child); ++i)
                mAddingSounds[child->getAttribute("Id")] = child->getAttribute("path");
        if (_xml->getChild("MovingParams", element))
        {
            // A wrong number of places is only logged. The loop below stops at whichever runs out
            // first, so surplus children are ignored and places without a child keep their earlier
            // values.
            if (element->getChildCount() != kPlaceCount)
                tez::log::warning("\"" + getLayoutName() + "\" gives the hand " +
                                  std::to_string(element->getChildCount()) + " places in \"MovingParams\"; it uses " +
                                  std::to_string(kPlaceCount));
            for (UInt i = 0; i < kPlaceCount && element->getChild(i, child); ++i)
            {
                sPlace& place = mPlaces[i];
                tez::fromString(place.mPos, child->getAttribute("pos"));
                place.mCurrentPos = place.mPos;
                place.mFree = true;
                place.mFinger = nullptr;
            }
        }
        tez::fromString(mBinOffset, _xml->getAttribute("BinOffset"));
        tez::fromString(mHandPanelMovingSpeed, _xml->getAttribute("HandPanelMovingSpeed"));
        tez::fromString(mHandPanelOffset, _xml->getAttribute("HandPanelOffset"));
        // Must follow the panel's own loadXML(), which can move it. process() brings the panel
        // back to this position once no finger holds the first place.
        mPanelRestPosition = mHandPanel->getPosition();
        updateLayout(cVector2());
    }
    catch (...)
    {
        tez::rethrowTraced("cGameHand::loadXML");
    }
}

void cGameHand::updateLayout(const cVector2&)
{
}

// ---- Taking products -----------------------------------------------------------

cGameFinger* cGameHand::getFinger(UInt _index) const
{
    // An index out of range gives null instead of a finger. Callers rely on this when they cast
    // the selected index: a negative Int becomes a huge UInt and fails the comparison.
    return _index < kFingerCount ? mFingers[_index] : nullptr;
}

// A component is offered to the selected finger and is refused when none is selected; a main
// product is offered to the finger of its kind, whatever the selection. For example, kind 1 asks
// finger 1, while kind 3 finds no finger and gives false. This is more than a query, since the
// finger may show its hand-full hint while answering.
Bool cGameHand::canAddProduct(const sProductConfig& _product)
{
    try
    {
        cGameFinger* selected = getFinger(UInt(mSelectedFinger));
        cGameFinger* target = _product.mComponent ? selected : getFinger(_product.mReceptType);
        return target && target->canAddProduct(_product);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameHand::canAddProduct");
    }
}

void cGameHand::addProduct(const sProductConfig& _product, const cVector2& _start)
{
    try
    {
        cGameFinger* selected = getFinger(UInt(mSelectedFinger));
        // The selected finger takes any component, but a main product only of its own kind; a main
        // product of another kind goes to its own finger below. A component offered with no finger
        // selected is dropped without a log entry.
        if (selected && (_product.mComponent || Int(_product.mReceptType) == mSelectedFinger))
            selected->addProduct(_product, _start);
        else if (!_product.mComponent)
        {
            if (cGameFinger* finger = getFinger(_product.mReceptType))
            {
                selectFinger(finger->getIndex());
                finger->addProduct(_product, _start);
            }
            else
                tez::log::warning("The product '" + _product.mId + "' is of kind " +
                                  std::to_string(_product.mReceptType) + ", which no finger of the hand carries");
        }
        // Reached on every path, even when nothing was added, so no selection outlasts a call.
        // Code that adds several components in a row can't count on the finger staying selected.
        deselectAll();
    }
    catch (...)
    {
        tez::rethrowTraced("cGameHand::addProduct");
    }
}

Bool cGameHand::addComponent(const sProductConfig& _component, const cVector2& _start)
{
    try
    {
        Bool made = true;
        // The finger's calls stand left of "&& made", so the second finger is tried even after the
        // first has failed. A finger counts only if it accepts the component and its content then
        // makes a recipe. Nothing is rolled back: a component that joined stays there even when
        // the result is false.
        for (cGameFinger* finger : {mFingers[sRecipeConfig::KIND_DRINK], mFingers[sRecipeConfig::KIND_ICE_CREAM]})
            made = (finger->canAddProduct(_component) && finger->addProduct(_component, _start)) && made;
        if (!made)
            return false;
        const iCafe& cafe = mVisit.get<iCafe>();
        // Without a HUD no money is added, yet the sound is still played and the result is still
        // true.
        if (iCafeHud* hud = cafe.getHud())
        {
            hud->addMoney(kComponentBonus);
            hud->addMoney(kComponentBonus);
        }
        const cGameDb* db = mVisit.askAfter<cGameDb>();
        playSound(mVisit, db ? db->getSoundPath("add_component_bonus") : tez::String());
        return true;
    }
    catch (...)
    {
        tez::rethrowTraced("cGameHand::addComponent");
    }
}

// ---- Handing over ----------------------------------------------------------------

Bool cGameHand::acquire(cServable& _customer, Bool& _refused)
{
    try
    {
        // Each filled finger is offered separately, so one call can both hand over and be refused:
        // with a drink accepted and a cake declined, handed is 1, the cake stays in its finger and
        // the result is true.
        UInt handed = 0;
        Bool substitutes = false;
        Bool refused = false;
        const cGameActor* actor = dynamic_cast<const cGameActor*>(&_customer);
        for (cGameFinger* finger : mFingers)
        {
            const sRecipeConfig* recipe = finger->getProduct();
            if (!recipe)
                continue;
            // Not every customer tells a substitute.
            Bool substitute = false;
            if (!_customer.giveRecipe(*recipe, substitute))
            {
                refused = true;
                continue;
            }
            // Everything that reads the recipe or the product picture must come before
            // finger->clear() below, which removes the recipe and hides the picture.
            if (substitute)
            {
                substitutes = true;
                if (cGameVisitor* visitor = dynamic_cast<cGameVisitor*>(&_customer))
                    visitor->addWrongProduct(*recipe);
            }
            // Actors' screen positions are in UI units already.
            if (actor && actor->hasScreenPos())
            {
                const cVector2 at = actor->getScreenPos();
                const tez::cPicture& picture = *finger->getProductPicture();
                fly(picture, picture.getPosition(), cVector2(at.x, at.y - kHandOverRise), false,
                    &cGameHand::onHandedOver, finger);
            }
            ++handed;
            finger->clear();
        }
        if (handed > 0)
        {
            _customer.showMeltingEffect(substitutes ? SUBSTITUTE_EFFECT : HANDED_EFFECT);
            // Keeps the largest number handed over at once, not a sum: after 2, a call that hands
            // over 1 leaves 2, and a call that hands over 3 raises it to 3.
            _customer.setHandCount(std::max(_customer.getHandCount(), Int(handed)));
        }
        if (refused)
        {
            // Only ever set to true here and left alone otherwise, so the caller must initialise
            // it to false.
            _refused = true;
            playRandomSound(mVisit.askAfter<tez::iSoundManager>(), _customer.getDeclineSounds());
        }
        // Compares this call's count alone with the wish count as it stands after the handing: 2
        // against 2 advances the quest task, 2 against 3 does not.
        if (handed > 0 && handed == _customer.getWishCount())
            mVisit.get<iQuestEvents>().incrementTask("service_in_one_hand_xxx", sQuestEvent::number(handed), 0);
        // If exactly one finger still holds something, it becomes selected, so the next component
        // goes to it without a press. With two left the choice would be ambiguous, and with none
        // there is nothing to select.
        if (handed > 0 && mSelectedFinger == kNoFinger)
        {
            std::vector<cGameFinger*> holding;
            std::copy_if(mFingers.begin(), mFingers.end(), std::back_inserter(holding),
                         [](const cGameFinger* _finger) { return !_finger->isEmpty(); });
            if (holding.size() == 1)
                selectFinger(holding.front()->getIndex());
        }
        return handed > 0;
    }
    catch (...)
    {
        tez::rethrowTraced("cGameHand::acquire");
    }
}

// Runs when a flight started by acquire() ends; _data is the finger that was emptied. The index is
// compared first, so a selection that has meanwhile moved to another finger, such as the one
// acquire() picks itself, is kept.
void cGameHand::onHandedOver(cArcMoveEffect*, void* _data)
{
    try
    {
        const cGameFinger* finger = static_cast<const cGameFinger*>(_data);
        cGameHand* hand = dynamic_cast<cGameHand*>(finger->getParent());
        if (hand && hand->mSelectedFinger == finger->getIndex())
            hand->mSelectedFinger = kNoFinger;
    }
    catch (...)
    {
        tez::rethrowTraced("postAcquire");
    }
}

// ---- Selection -------------------------------------------------------------------

void cGameHand::selectFinger(Int _index)
{
    // Exactly the matching finger becomes active. An index that matches no finger leaves them all
    // inactive, whereas deselectAll() makes them all active.
    for (cGameFinger* finger : mFingers)
    {
        const Bool selected = finger->getIndex() == _index;
        finger->setActive(selected);
        finger->getSelectedHover()->setVisible(selected);
    }
    mSelectedFinger = _index;
}

void cGameHand::deselectAll()
{
    for (cGameFinger* finger : mFingers)
    {
        finger->setActive(true);
        finger->getSelectedHover()->show();
    }
    mSelectedFinger = kNoFinger;
}

// Judged by the buttons alone: a finger counts while its button is hovered or pressed. Whether it
// is sliding, as isMoving() tells, plays no part.
Bool cGameHand::hasMovingFinger() const
{
    return std::any_of(mFingers.begin(), mFingers.end(), [](const cGameFinger* _finger) {
        const tez::eButtonState state = _finger->getButton()->getState();
        return state == tez::BS_HOVER || state == tez::BS_PRESSED;
    });
}

Bool cGameHand::hasActiveFinger() const
{
    return std::any_of(mFingers.begin(), mFingers.end(),
                       [](const cGameFinger* _finger) { return _finger->isActive() && _finger->isVisible(); });
}

// ---- Sounds ------------------------------------------------------------------------

void cGameHand::playArrowSound() const
{
    playSound(mVisit, mArrowSound);
}

// An id the layout gave no sound for plays nothing. The lookup uses find(), so asking never adds
// an entry to the map.
void cGameHand::playAddingSound(const tez::String& _id) const
{
    const auto found = mAddingSounds.find(_id);
    if (found != mAddingSounds.end())
        playSound(mVisit, found->second);
}

// ---- Places and flights ----------------------------------------------------------

void cGameHand::startPanelMoving()
{
    // Sets no target, because process() works it out anew each frame. Places taken or released
    // during the slide therefore redirect the panel at once.
    mHandPanel->show();
    mPanelMoving = true;
}

void cGameHand::process()
{
    try
    {
        cUnion::process();
        if (!mPanelMoving)
            return;
        // The first place stands for the whole hand: when it is free, the panel goes to rest. This
        // relies on the fingers closing up to the left when a place is released.
        const Bool toRest = mPlaces[0].mFree;
        cVector2 target = mPanelRestPosition;
        if (!toRest)
        {
            // Finds the rightmost held place. The search can't come back empty, because this
            // branch runs only while the first place is held, so dereferencing the result is
            // valid.
            const auto last = std::find_if(mPlaces.rbegin(), mPlaces.rend(), [](const sPlace& _place) { return !_place.mFree; });
            target = cVector2(last->mCurrentPos.x - mHandPanelOffset, mHandPanel->getPosition().y);
        }
        // The speed is counted in panel offsets per second: a frame of 0.02 s, an offset of 100
        // and a speed of 2 move the panel 4 units.
        const Float step = mVisit.get<tez::iTime>().getFrameTime() * mHandPanelOffset * mHandPanelMovingSpeed;
        const Float x = mHandPanel->getPosition().x;
        const Bool right = target.x > x;
        const Float next = right ? x + step : x - step;
        // A step that would reach or pass the target falls through to the exact snap below, so the
        // panel can't swing around it. From x 10 towards 13 with a step of 4, next is 14, which
        // isn't below 13, and the panel lands on 13.
        if (right ? next < target.x : next > target.x)
        {
            mHandPanel->setPosition(cVector2(next, mHandPanel->getPosition().y));
            return;
        }
        mHandPanel->setPosition(target);
        mPanelMoving = false;
        // Hidden only after arriving at rest, so the slide out stays visible.
        if (toRest)
            mHandPanel->hide();
    }
    catch (...)
    {
        tez::rethrowTraced("cGameHand::process");
    }
}

// Flies a copy of _look, so the caller may hide or change the original straight away, as acquire()
// does. _data goes to _onFinish unchanged and must stay valid until the flight ends.
cArcMoveEffect* cGameHand::fly(const tez::cPicture& _look, const cVector2& _start, const cVector2& _target,
                               Bool _orient, cArcMoveEffect::fOnFinish _onFinish, void* _data)
{
    tez::cPicture* prototype = new tez::cPicture(this);
    // The assignment goes through the cState base and copies only that part of the picture; size,
    // depth and position are set separately.
    static_cast<tez::cState&>(*prototype) = _look;
    prototype->setSize(_look.getSize());
    prototype->setDeep(_look.getDeep());
    prototype->setPosition(_start);
    cArcMoveEffect::sParams params = arcFlight(prototype, _target, kFlightSpeed, kFlightArc);
    params.mOrient = _orient;
    params.mOnFinish = _onFinish;
    params.mUserData = _data;
    cArcMoveEffect* flight = new cArcMoveEffect(this, kit().getTime(), params);
    // The prototype serves only to construct the effect, so it is disabled and discarded here,
    // while the flight itself is returned.
    prototype->disable();
    tez::discard(prototype);
    return flight;
}

void cGameHand::flyBonus(tez::cView* _parent, const cVector2& _start, const cVector2& _target)
{
    try
    {
        // The look comes from a tagged sub-picture of the hand's layout. Without it the method
        // logs a warning and returns before creating anything.
        const cClipPicture* look = getSubPicture(BONUS_PICTURE);
        if (!look)
        {
            tez::log::warning("The player's hand '" + getLayoutName() + "' has no sub-picture tagged \"" +
                              BONUS_PICTURE + "\": three products at once fly no bonus");
            return;
        }
        tez::cPicture* prototype = new tez::cPicture(this);
        static_cast<tez::cState&>(*prototype) = *look;
        prototype->setSize(kBonusSize);
        // Shown and enabled after the state has been copied, so that the copy can't override
        // either call.
        prototype->show();
        prototype->enable();
        prototype->setDeep(getDeep() - 10);
        prototype->setPosition(_start);
        cArcMoveEffect* flight =
            new cArcMoveEffect(_parent, kit().getTime(), arcFlight(prototype, _target, kBonusSpeed, kBonusArc));
        flight->setDeep(getDeep() + 10);
        flight->enable();
        prototype->disable();
        tez::discard(prototype);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameHand::flyBonus");
    }
}

// ---- Save game -----------------------------------------------------------------------

void cGameHand::serialize(iArch& _arch)
{
    try
    {
        // One stream operator serves both directions, so the write order here must match the read
        // order below: for each finger the empty flag, then, if filled, the main product's id, the
        // component count and that many component ids. Places and selection aren't stored; the
        // fingers take places anew as they are refilled.
        if (!_arch.isReading())
        {
            for (cGameFinger* finger : mFingers)
            {
                bool empty = finger->isEmpty();
                _arch << empty;
                if (empty)
                    continue;
                tez::String main = finger->getMainProduct()->mId;
                uint32_t count = finger->getUsedComponentSlots();
                _arch << main << count;
                for (UInt slot = 0; slot < count; ++slot)
                {
                    tez::String component = finger->getComponent(slot)->mId;
                    _arch << component;
                }
            }
            return;
        }
        // The whole save is read into this buffer before any finger is touched, so an archive that
        // fails midway leaves the current hand as it was.
        std::array<sSavedFinger, kFingerCount> saved;
        for (UInt i = 0; i < kFingerCount && !_arch.hasFailed(); ++i)
        {
            sSavedFinger& entry = saved[i];
            _arch << entry.mEmpty;
            if (entry.mEmpty || _arch.hasFailed())
                continue;
            uint32_t count = 0;
            _arch << entry.mMainProduct << count;
            if (_arch.hasFailed())
                return;
            // Checked before the resize, so a damaged count can't cause a huge allocation or
            // overfill the finger. With 4 slots, a count of 5 fails the archive.
            if (count > mFingers[i]->getComponentSlots())
            {
                _arch.fail("the hand's finger " + std::to_string(i) + " holds " + std::to_string(count) +
                           " components in " + std::to_string(mFingers[i]->getComponentSlots()) + " slots");
                return;
            }
            entry.mComponents.resize(count);
            for (tez::String& component : entry.mComponents)
                _arch << component;
        }
        // Also catches a failure while the component ids were being read, which the loop above
        // doesn't test after each id.
        if (_arch.hasFailed())
            return;
        for (UInt i = 0; i < kFingerCount; ++i)
        {
            // Adding a main product needs an empty finger, so the old content goes first. A finger
            // saved as empty is cleared as well and stays so.
            if (!mFingers[i]->isEmpty())
                mFingers[i]->clear();
            if (!saved[i].mEmpty)
                restoreFinger(*mFingers[i], saved[i].mMainProduct, saved[i].mComponents);
        }
    }
    catch (...)
    {
        tez::rethrowTraced("cGameHand::serialize(_ar)");
    }
}

void cGameHand::restoreFinger(cGameFinger& _finger, const tez::String& _main,
                              const std::vector<tez::String>& _components)
{
    const cGameDb* db = mVisit.askAfter<cGameDb>();
    const sProductConfig* main = db ? db->findProduct(_main) : nullptr;
    // The kind must match because addProduct() below picks the finger by the product's kind, not
    // by _finger. Without this check a mismatched save would fill another finger.
    if (!main || main->mComponent || Int(main->mReceptType) != _finger.getIndex())
    {
        tez::log::warning("The saved hand holds '" + _main + "' in its finger " + std::to_string(_finger.getIndex()) +
                          ", which is no main product of that finger's kind in the game database; the finger "
                          "stays empty");
        return;
    }
    // A start of (0, 0) means no flight, so restored products appear in place.
    addProduct(*main, cVector2(0, 0));
    _finger.setActive(true);
    for (const tez::String& id : _components)
    {
        const sProductConfig* component = db->findProduct(id);
        // Components go straight to the finger, because the hand's addProduct() sends them to the
        // selected one and has just dropped the selection. An id saved twice joins once; the
        // second is logged and dropped.
        if (component && component->mComponent && !_finger.holdsComponent(*component))
            _finger.addProduct(*component, cVector2(0, 0));
        else
            tez::log::warning("The saved hand's component '" + id + "' is no component of the game database or "
                              "is held twice; it is dropped");
    }
}
