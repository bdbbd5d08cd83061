// The player's hand: the strip at the bottom of the café screen in which the
// player carries products, with three fingers (cGameFinger) for a drink, a
// cake and an ice cream. The player clicks a device's ready output to take
// a product into the hand, adds components to a drink or an ice cream, and
// clicks a visitor or the courier to hand over what the fingers hold. Filled
// fingers slide into the strip's three places in a fixed priority order and
// a panel behind them slides along. The hand is saved with the café.
//
// A finger is selected by pressing it: then only it is active. Every
// addition through addProduct ends with no finger selected.
//
// Created once with the café game module (its parent), which owns it; the
// singleton is its access point, and the actors a player clicks reach it
// through its face iPlayerHand. Its look comes from LAYOUT.
#pragma once

#include "Base/cFlexibleUiItem.h"
#include "Base/cUnion.h"
#include "Effects/cArcMoveEffect.h"
#include "Game/scene/iPlayerHand.h"
#include "Game/ui/iFingerHost.h"
#include "utils/tezSingleton.h"
#include "utils/tezVector2.h"

#include <array>
#include <map>
#include <vector>

class cCafeVisit;
class cGameFinger;
class cServable;
class iArch;
struct sProductConfig;

class cGameHand : public cUnion,
                  public tez::cSingleton<cGameHand>,
                  public cFlexibleUiItem,
                  public iPlayerHand,
                  public iFingerHost
{
public:
    // The layout the hand loads.
    static const char* const LAYOUT;
    // The effects over a customer that took products: none of them a
    // substitute, or one at least.
    static const char* const HANDED_EFFECT;
    static const char* const SUBSTITUTE_EFFECT;
    static constexpr tez::UInt kFingerCount = 3;
    // The selection when no finger is selected.
    static constexpr tez::Int kNoFinger = 3;
    // Every flight of a product picture: its speed and its arc.
    static constexpr tez::Float kFlightSpeed = 1800.0f;
    static const tez::cVector2 kFlightArc;
    // The picture of three products given at once: the hand's sub-picture
    // of this tag, flown at this size, speed and arc.
    static const char* const BONUS_PICTURE;
    static const tez::cVector2 kBonusSize;
    static constexpr tez::Float kBonusSpeed = 600.0f;
    static const tez::cVector2 kBonusArc;
    // A handed-over product flies to this many units above the customer.
    static constexpr tez::Float kHandOverRise = 90.0f;
    // The money one component earns when it makes a recipe in both the
    // drink and the ice cream.
    static constexpr tez::Int kComponentBonus = 5;

    // The hand of _visit under _parent with its three fingers and panel,
    // made with _kit and loaded from LAYOUT; joins the flexible layout. A
    // second hand throws "Object already exist.".
    cGameHand(tez::cView* _parent, cWidgetKit& _kit, cCafeVisit& _visit);

    // The picture's step, then the panel's slide.
    void process() override;
    // The union's attributes and "arrowSound"; the fingers from
    // "DrinkFinger", "TortFinger", "IcecreamFinger", the panel from
    // "HandPanel"; the adding sounds ("SoundsOnAdding": "Id", "path"); the
    // places ("MovingParams": "pos" of each child, at most kPlaceCount);
    // "BinOffset", "HandPanelMovingSpeed", "HandPanelOffset"; the panel's
    // position becomes its rest position.
    void loadXML(tez::iXml* _xml) override;
    // The hand keeps its layout on every screen: nothing to do.
    void updateLayout(const tez::cVector2& _screenSize) override;

    // ---- Taking products -------------------------------------------------
    // Whether _product fits: with a finger selected, a component asks the
    // selected finger and a main product the finger of its kind; with none
    // selected, a component does not fit and a main product asks its finger.
    tez::Bool canAddProduct(const sProductConfig& _product);
    // Puts _product into the hand, flying in from _start ((0, 0): no
    // flight): into the selected finger when it is a component or of the
    // selected kind, else into the finger of its kind, which is selected
    // (with none selected a component is dropped). Ends with no selection.
    void addProduct(const sProductConfig& _product, const tez::cVector2& _start);
    // Offers _component to the drink and to the ice-cream finger, each
    // taking it when it can; when both then make a recipe the café earns
    // kComponentBonus twice and the bonus sound plays, and the answer is
    // true.
    tez::Bool addComponent(const sProductConfig& _component, const tez::cVector2& _start);

    // ---- Handing over --------------------------------------------------------
    // Offers each finger's recipe to _customer in finger order; what it takes
    // flies to it and the finger empties. A substitute taken by a visitor is
    // recorded as a wrong product. _refused becomes true when the customer
    // refused one (a decline sound plays). The customer's hand count becomes
    // at least the number handed, the melting effect shows, and when that
    // number equals its wish count the quests hear
    // "service_in_one_hand_xxx". Whether anything was taken.
    tez::Bool acquire(cServable& _customer, tez::Bool& _refused) override;
    // The flight of a handed-over product has landed: the selection goes
    // when it was the finger whose product flew (_data: the finger).
    static void onHandedOver(cArcMoveEffect* _effect, void* _data);

    // ---- Selection -----------------------------------------------------------
    void selectFinger(tez::Int _index) override;
    void deselectAll() override;
    // The selected finger's index; kNoFinger for none.
    tez::Int getSelectedFinger() const { return mSelectedFinger; }
    cGameFinger* getFinger(tez::UInt _index) const;
    // True when any finger's button is hovered or pressed.
    tez::Bool hasMovingFinger() const;
    // True when any finger is active and shown.
    tez::Bool hasActiveFinger() const;

    // ---- Sounds ----------------------------------------------------------------
    tez::String getArrowSound() const { return mArrowSound; }
    void playArrowSound() const override;
    void playAddingSound(const tez::String& _id) const override;

    // ---- Places and flights --------------------------------------------------
    sPlace& getPlace(tez::UInt _index) override { return mPlaces[_index]; }
    const sPlace& getPlace(tez::UInt _index) const { return mPlaces[_index]; }
    void startPanelMoving() override;
    tez::cPicture* getHandPanel() const { return mHandPanel; }
    const tez::cVector2& getPanelRestPosition() const { return mPanelRestPosition; }
    tez::Bool isPanelMoving() const { return mPanelMoving; }
    const tez::cVector2& getBinOffset() const override { return mBinOffset; }
    // The flight runs under the hand at _look's depth, at kFlightSpeed along
    // kFlightArc.
    cArcMoveEffect* fly(const tez::cPicture& _look, const tez::cVector2& _start, const tez::cVector2& _target,
                        tez::Bool _orient, cArcMoveEffect::fOnFinish _onFinish, void* _data) override;

    // The bonus of three products given at once: a kBonusSize copy of the
    // BONUS_PICTURE sub-picture flies under _parent from _start to _target
    // at kBonusSpeed along kBonusArc, over the hand. Without that
    // sub-picture it warns and nothing flies.
    void flyBonus(tez::cView* _parent, const tez::cVector2& _start, const tez::cVector2& _target);

    // ---- Save game ---------------------------------------------------------------
    // The hand's section of the café save: per finger, whether it is empty
    // and, when not, its main product and its components by name. Reading
    // puts them back into the fingers without flights; a name the database
    // no longer has is skipped with a warning, a component count above the
    // finger's slots fails the reader.
    void serialize(iArch& _arch);

protected:
    // The children go with the view; the adding sounds are cleared.
    ~cGameHand() override;

private:
    // Puts a saved finger's content back, without flights: the main product
    // _main and the components by name; what the database does not hold as
    // such is left out with a warning.
    void restoreFinger(cGameFinger& _finger, const tez::String& _main, const std::vector<tez::String>& _components);

    cCafeVisit& mVisit;
    std::array<cGameFinger*, kFingerCount> mFingers{};
    tez::Int mSelectedFinger = kNoFinger;
    std::map<tez::String, tez::String> mAddingSounds;
    std::array<sPlace, kPlaceCount> mPlaces;
    tez::cVector2 mBinOffset{0, 0};
    tez::cPicture* mHandPanel = nullptr;
    tez::cVector2 mPanelRestPosition{0, 0};
    tez::Float mHandPanelOffset = 0;
    tez::Float mHandPanelMovingSpeed = 0;
    tez::Bool mPanelMoving = false;
    tez::cVector2 mPanelTarget{0, 0};
    tez::String mArrowSound;
};
