// One order of the serving-table list: a button that shows the order's name,
// its main product's icon and a freshness bar coloured "Green" from
// "GreenValue" of its time left up, "Yellow" from "YellowValue", "Red"
// below. A registered order still waiting to be cooked shows its recipe's
// picture instead (the union "Order" with a picture tagged "Icon"); a
// spoilt one a garbage icon and "GarbageText".
//
// Pressing the box takes its cooked order into the hand (the order keeps its
// age in the main product's record, so that the order made when the product
// is put back is as old), or clears a spoilt order away; pressing "Delete"
// throws the order away whatever its state. Either way the list is rebuilt.
// The box finds its order by the order's place on the serving table; a box
// whose order has gone meanwhile only has the list rebuilt.
//
// Layout ("Template" of the list's file): the animated button's attributes;
// the children "Name" (drawn with text render type 8), "MainIcon",
// "Component0", "Component1", "Component2", "GarbageIcon", "Delete",
// "ProgressBack", "ProgressBar" and "Order"; the colours "Green", "Yellow"
// and "Red"; the Floats "GreenValue" and "YellowValue"; the Strings
// "GarbageText" and "OrderText" (the string key of the prefix of a
// registered order's name).
#pragma once

#include "ui/views/uiAnimButton.h"

namespace tez
{
    class cMultilineText;
    class cProgressFloat;
}

class cCafeVisit;
class cGameOrder;
class cUnion;
class cWidgetKit;
struct sProductConfig;
struct sRecipeConfig;

class cTableBox : public tez::cAnimButton
{
public:
    static constexpr tez::UInt kComponentSlots = 3;
    // The text render type of the name.
    static constexpr tez::UInt kNameRenderType = 8;
    // The tag of the recipe's picture in "Order".
    static const char* const kOrderIconTag;
    // What taking an order into the hand reports to the quests and plays.
    static const char* const kTakeEvent;
    static const char* const kTakeSound;

    // The freshness bar's colours.
    enum eColour : tez::UInt
    {
        COLOUR_GREEN = 0,
        COLOUR_YELLOW = 1,
        COLOUR_RED = 2,
        COLOUR_COUNT = 3
    };

    // An empty, ready box under _parent (the list) with its children, the
    // order's picture made with _kit; its press runs onButton, its delete
    // button's onDelete.
    cTableBox(tez::cView* _parent, cWidgetKit& _kit, cCafeVisit& _visit);

    // Instead of the button's own step: the freshness of the order on the
    // box's place, when one stands there, and the view redrawn.
    void process() override;
    // See the layout above.
    void loadXML(tez::iXml* _xml) override;

    // The order's recipe, its main product and components. Ready: the name is
    // the recipe's "Desc"; not ready: the text of OrderText, a blank and the
    // "Desc", and the recipe's picture is looked up ("RecipeMap" of
    // cOrderModels; none, with a warning, for a recipe it does not list).
    void setRecipe(const sRecipeConfig* _recipe);
    // An order of a loose product (always cooked): no recipe; _product, its
    // first _count of _components; the name _name.
    void setProduct(const tez::UTFString& _name, const sProductConfig* _product,
                    const sProductConfig* const* _components, tez::UInt _count);
    // Redraws the box. Ready: the main product's icon, the bar at the
    // freshness in its colour, and at freshness 0 or below the garbage icon
    // and GarbageText instead of the icon and name. Not ready: the recipe's
    // picture in "Order" instead of the icon and the bar. The component
    // pictures end hidden and disabled.
    void updateView();

    // The colour the bar takes at _freshness: green at GreenValue and above,
    // yellow at YellowValue and above, red below.
    eColour colourAt(tez::Float _freshness) const;
    // 1 − _elapsed ÷ _deathTime; 0 (spoilt) for a DeathTime that is not
    // positive, which has passed as soon as the order exists.
    static tez::Float freshnessOf(tez::Float _elapsed, tez::Float _deathTime);
    // The freshness of _order.
    static tez::Float freshnessOf(cGameOrder& _order);

    // The box's press: takes its order into the hand (see above); nothing
    // for an order not cooked yet, or when the hand's finger of its kind
    // already holds a product.
    static void onButton(tez::cView* _sender);
    // The delete button's press: throws the box's order away.
    static void onDelete(tez::cView* _sender);

    const sRecipeConfig* getRecipe() const { return mRecipe; }
    const sProductConfig* getMainProduct() const { return mMainProduct; }
    const sProductConfig* getComponent(tez::UInt _slot) const { return mComponents[_slot]; }
    tez::UInt getComponentCount() const { return mComponentCount; }
    tez::cMultilineText* getName() const { return mName; }
    tez::cPicture* getMainIcon() const { return mMainIcon; }
    tez::cPicture* getComponentIcon(tez::UInt _slot) const { return mComponentIcons[_slot]; }
    tez::cPicture* getGarbageIcon() const { return mGarbageIcon; }
    tez::cAnimButton* getDelete() const { return mDelete; }
    tez::cPicture* getProgressBack() const { return mProgressBack; }
    tez::cProgressFloat* getProgressBar() const { return mProgressBar; }
    cUnion* getOrder() const { return mOrder; }
    const tez::String& getGarbageText() const { return mGarbageText; }
    const tez::String& getOrderText() const { return mOrderText; }
    tez::UInt getPlace() const { return mPlace; }
    void setPlace(tez::UInt _place) { mPlace = _place; }
    const tez::Color& getColour(eColour _colour) const { return mColours[_colour]; }
    tez::Float getGreenValue() const { return mGreenValue; }
    tez::Float getYellowValue() const { return mYellowValue; }
    tez::Float getFreshness() const { return mFreshness; }
    void setFreshness(tez::Float _freshness) { mFreshness = _freshness; }
    tez::Bool isReady() const { return mReady; }
    void setReady(tez::Bool _ready) { mReady = _ready; }

protected:
    ~cTableBox() override = default;

private:
    // The order standing on the box's place; null when none does (or there
    // is no serving table).
    cGameOrder* findOrder() const;
    // The hand takes the box's cooked order; false when the finger of its
    // kind is not free.
    tez::Bool giveToHand(cGameOrder& _order) const;
    // The order on the box's place goes from the table and the list is
    // rebuilt and scrolled back to the top.
    void throwAway() const;
    void showReady();
    void showRegistered();

    cCafeVisit& mVisit;
    const sRecipeConfig* mRecipe = nullptr;
    const sProductConfig* mMainProduct = nullptr;
    const sProductConfig* mComponents[kComponentSlots] = {nullptr, nullptr, nullptr};
    tez::UInt mComponentCount = 0;
    tez::cMultilineText* mName;
    tez::String mGarbageText;
    tez::String mOrderText;
    tez::cPicture* mMainIcon;
    tez::cPicture* mComponentIcons[kComponentSlots];
    tez::cPicture* mGarbageIcon;
    tez::cAnimButton* mDelete;
    tez::cPicture* mProgressBack;
    tez::cProgressFloat* mProgressBar;
    tez::UInt mPlace = 0;
    tez::Color mColours[COLOUR_COUNT] = {tez::Color(1, 1, 1, 1), tez::Color(1, 1, 1, 1), tez::Color(1, 1, 1, 1)};
    tez::Float mGreenValue = 0;
    tez::Float mYellowValue = 0;
    tez::Float mFreshness = 1;
    cUnion* mOrder;
    tez::Bool mReady = true;
    // The picture of a registered order's recipe; empty when it has none.
    tez::String mRecipePicture;
};
