// One finger of the player's hand (cGameHand, reached through its face
// iFingerHost): the drink, cake or ice-cream finger, whose index is the
// product kind it carries (a product's "ReceptType"). It holds at most one
// main product and, in its component slots, components that join the main
// product (syrups, milk...); after every addition it works out which of the
// café's makeable recipes its content makes ("unknown" when none). An empty
// finger stands out of view; a filled one slides into one of the hand's
// three places, by its place priority, and a finger whose content goes
// slides out again. Its product can be dragged onto the finger's bin to
// throw it away.
//
// The product picture's view user word holds the main product, a component
// picture's the component; the finger's own user word is 1 while a pointing
// arrow (the hand-full hint) stands on it.
#pragma once

#include "Base/cUnion.h"
#include "Data/sRecipeConfig.h"
#include "utils/tezVector2.h"

#include <array>

namespace tez
{
    class cAnimButton;
}

class cArcMoveEffect;
class cCafeVisit;
class cGameOrderTable;
class iFingerHost;
class iServingTableList;
struct sProductConfig;

class cGameFinger : public cUnion
{
public:
    // The most component slots a finger has.
    static constexpr tez::UInt kMaxComponents = sRecipeConfig::kMaxComponents;
    // The recipe name of a content that makes no makeable recipe.
    static const char* const UNKNOWN_RECIPE;
    // A press becomes a drag once the pointer is this many pixels away.
    static constexpr tez::Float kDragThreshold = 5.0f;
    // The arrow at a full finger, and the seconds it points.
    static const char* const ARROW_LAYOUT;
    static constexpr tez::Float kArrowTime = 3.0f;

    // Finger _index (0 drink, 1 cake, 2 ice cream) of _hand in _visit, a
    // view under _parent, with its button, product picture, highlight and
    // bin, empty; loads nothing.
    cGameFinger(tez::cView* _parent, cWidgetKit& _kit, iFingerHost& _hand, cCafeVisit& _visit, tez::Int _index);

    // The union's attributes; "PriorPos", "MovingSpeed",
    // "OutOfScreenPosition" (the start position too); the children
    // "Button", "Product", "SelectedHover", "RecicleBin" (bin and highlight
    // hidden) and "Components": one hidden picture per child, at most
    // kMaxComponents, all free. The arrow flag (user word) is cleared.
    void loadXML(tez::iXml* _xml) override;
    // The picture's step; then the press that turns into a drag, the drag
    // picture following the pointer and the slide towards the target.
    void process() override;
    // The view's event, then the drag is cancelled.
    void disabled() override;

    // ---- Content -------------------------------------------------------
    // The recipe the content makes (its name "unknown" when none); null
    // while the finger is empty.
    const sRecipeConfig* getProduct() const;
    // The held main product; null when empty.
    const sProductConfig* getMainProduct() const;
    // The component in slot _slot; null for a free or missing slot.
    const sProductConfig* getComponent(tez::UInt _slot) const;
    tez::UInt getComponentSlots() const { return mComponentSlots; }
    tez::UInt getFreeComponentSlots() const { return mFreeComponentSlots; }
    // Slots in use: the first (slots - free) ones.
    tez::UInt getUsedComponentSlots() const { return mComponentSlots - mFreeComponentSlots; }
    tez::Bool isEmpty() const { return getMainProduct() == nullptr; }
    // Whether a used slot holds _component.
    tez::Bool holdsComponent(const sProductConfig& _component) const;

    // Whether _product may join the content: a main product into an empty
    // finger, a component (not one held already) into a finger holding a
    // main product with a free slot. A finger that is full, or holds a main
    // product and is offered another, points the hand-full arrow at its
    // product (unless one points already), counts the hint in the café and
    // plays the hand's arrow sound.
    tez::Bool canAddProduct(const sProductConfig& _product);
    // Adds _product (a main product into an empty finger, else a component
    // into the next free slot), with its adding sound; an empty finger takes
    // its place. With a start point other than (0, 0) the picture flies in
    // from there (UI units). Whether the content now makes a recipe.
    tez::Bool addProduct(const sProductConfig& _product, const tez::cVector2& _start);
    // Puts a whole recipe into the finger: only into an empty finger of the
    // recipe's kind; the main product flies in from _start, the components
    // join without a flight.
    void setRecipe(const sRecipeConfig& _recipe, const tez::cVector2& _start);
    // Empties the finger: its pictures hidden, its slots free, no recipe;
    // its place is released (the fingers to its right move one place left,
    // every finger active, no selection) and it slides out of view.
    void clear();
    // Throws the product away: it flies into the bin, then the finger is
    // cleared and the drag cancelled.
    void recicle();
    // Puts the content onto _table as a new cooked order: the recipe it
    // makes (the game database's record of it), or, when it makes none
    // ("unknown"), the main product with its components as a loose product.
    // The finger keeps its content. The order's place, or -1 when the finger
    // is empty or the table takes nothing.
    tez::Int putOnTable(cGameOrderTable& _table) const;
    // Searches the café's makeable recipes (in their order) for the first
    // that the main product and the used component slots make exactly; the
    // recipe becomes a copy of it (and the quests hear "make_complex_drink"),
    // or, when none is found, a recipe named "unknown". Whether one was found.
    tez::Bool resolveRecipe();

    // ---- Place and slide ------------------------------------------------
    // Takes the first free place from _first on; a place held by a finger
    // of higher "PriorPos" is taken from it, that finger moving on to the
    // next places. With no place left the finger stays where it is.
    void takePlace(tez::UInt _first);
    // Starts sliding towards (_x, _y).
    void moveTo(tez::Float _x, tez::Float _y);
    tez::Bool isMoving() const { return mMoving; }
    const tez::cVector2& getTarget() const { return mTarget; }
    // The hand's place the finger holds; -1 for none.
    tez::Int getPlaceIndex() const;

    // ---- Input ------------------------------------------------------------
    // The button's press: the finger is selected. While the serving-table
    // list shows, its content goes onto the current serving table (once the
    // list's show or hide has ended, when the table has a free place): it
    // flies to the list, the list is refreshed and the finger emptied.
    // Otherwise, holding a product, it becomes pressed at the pointer.
    void onPress();
    // The button's release: a drag that ends over the bin throws the
    // product away, any other drag is cancelled.
    void onRelease();
    // The press has moved far enough: the drag picture (a copy of the
    // product picture, one depth unit above the bin) follows the pointer
    // and the bin shows.
    void startDrag();
    // Drag picture discarded, bin hidden.
    void cancelDrag();
    tez::Bool isPressed() const { return mPressed; }
    tez::Bool isDragging() const { return mDragging; }
    tez::cPicture* getDragPicture() const { return mDragPicture; }

    // ---- Flights' ends ----------------------------------------------------
    // A picture has flown in: its alpha back to 1 (_data: the picture).
    static void postAcquire(cArcMoveEffect* _effect, void* _data);
    // The product has reached the bin: the finger is cleared and its drag
    // cancelled (_data: the finger).
    static void postRecicle(cArcMoveEffect* _effect, void* _data);

    // ---- Fields ---------------------------------------------------------
    tez::Int getIndex() const { return mIndex; }
    tez::Int getPriorPos() const { return mPriorPos; }
    tez::Float getMovingSpeed() const { return mMovingSpeed; }
    const tez::cVector2& getOutOfScreenPosition() const { return mOutOfScreenPosition; }
    const tez::cVector2& getStartPosition() const { return mStartPosition; }
    tez::Bool isActive() const { return mActive; }
    void setActive(tez::Bool _active) { mActive = _active; }
    tez::cAnimButton* getButton() const { return mButton; }
    tez::cPicture* getProductPicture() const { return mProduct; }
    tez::cPicture* getSelectedHover() const { return mSelectedHover; }
    tez::cAnimButton* getRecicleBin() const { return mRecicleBin; }
    // The picture of slot _slot; null past the slots.
    tez::cPicture* getComponentPicture(tez::UInt _slot) const;

protected:
    ~cGameFinger() override;

private:
    // The hand-full hint: one arrow at the product picture, the café's
    // counter and the arrow sound.
    void pointHandFull();
    // _picture shows _product's small icon and holds it.
    static void showProduct(tez::cPicture& _picture, const sProductConfig& _product);
    // The product, held by a picture's user word.
    static const sProductConfig* heldBy(const tez::cPicture* _picture);
    // The place this finger holds is free again and the fingers to its
    // right each move one place left.
    void releasePlace();
    // onPress while the serving-table list shows.
    void putOnListedTable(iServingTableList& _list);

    iFingerHost* mHand;
    cCafeVisit& mVisit;
    tez::Int mIndex;
    tez::cAnimButton* mButton;
    tez::cPicture* mProduct;
    tez::cPicture* mSelectedHover;
    std::array<tez::cPicture*, kMaxComponents> mComponents{};
    tez::UInt mComponentSlots = 0;
    tez::UInt mFreeComponentSlots = 0;
    tez::Bool mPressed = false;
    tez::Bool mDragging = false;
    tez::cVector2 mPressPosition{0, 0};
    tez::cPicture* mDragPicture = nullptr;
    tez::cAnimButton* mRecicleBin;
    sRecipeConfig mRecipe;
    tez::Int mPriorPos = 0;
    tez::Bool mMoving = false;
    tez::cVector2 mTarget{0, 0};
    tez::cVector2 mDirection{0, 0};
    tez::Float mMovingSpeed = 0;
    tez::cVector2 mOutOfScreenPosition{0, 0};
    tez::cVector2 mStartPosition{0, 0};
    tez::Bool mActive = true;
};
