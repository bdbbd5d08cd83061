// The window that announces a new level: the level number, the level's money
// and crystal reward, and up to four icons of devices the level unlocks.
// Opening it unlocks those devices in the café and marks them new in the
// shop; closing it (OK, the exit button or Escape) pays the reward, exactly
// once per opening. Closing it at the top level hides the game interface for
// the final comics. A modal window: the HUD and the scene stop while it is up,
// and requests to close open panels leave it open.
//
// Layout "game/ui/levelup.xml": the panel's attributes; the children
// "OkButton", "Exit" (optional), "LevelN" (a paragraph), "Money" and "Crystal"
// (price labels); the attributes "AwardMoneyBasePos" (where the row of prices
// starts), "AwardBasePos" (the centre of the row of awards) and "AwardStep"
// (half the distance between neighbouring awards).
#pragma once

#include "Base/cGamePanel.h"
#include "utils/tezSingleton.h"

#include <OISKeyboard.h>
#include <OISMouse.h>
#include <array>

namespace tez
{
    class cAnimButton;
    class cMultilineText;
    class cTextAnimButton;
}

class cGamePrice;
class cLevelUpAward;
struct sDeviceConfig;
struct sLevelConfig;

class cLevelUp : public cGamePanel, public tez::cSingleton<cLevelUp>
{
public:
    static constexpr tez::UInt kMaxAwards = 4;
    // The gap between the money and the crystal price.
    static constexpr tez::Float kPriceGap = 5;
    // The award of the top level, when the database has it.
    static const char* const kTopLevelAward;
    // The layout the constructor reads.
    static const char* const LAYOUT;

    // A hidden window under _parent with its controls and four hidden,
    // disabled awards drawn 5 above it. A second one raises "Object already
    // exist.".
    cLevelUp(tez::cView* _parent, cWidgetKit& _kit);

    // The panel's attributes, the child controls' elements and the three
    // vector attributes (a missing or unreadable one keeps its value).
    void loadXML(tez::iXml* _xml) override;
    // The panel's events, then the key and mouse press handlers are bound
    // (unbound).
    void enabled() override;
    void disabled() override;
    // The end of a hide gives the HUD and the scene back.
    void endTransform(tez::Bool _shown) override;
    // Ignored: the window closes only through its buttons.
    void close() override;
    // Takes the HUD and the scene again, the shadow behind the window.
    void onModal() override;

    // Opens the window for _level (the level just reached): shows it, stops
    // the HUD and the scene, fills in the level number and the prices,
    // unlocks the level's devices and lays out their awards.
    void makeShow(const sLevelConfig* _level);

    // The click of both buttons (the window is the sender's owner): pays the
    // reward (once per opening) and closes the window; at the top level the
    // game interface hides.
    static void onOk(tez::cView* _sender);
    // Escape acts as OK; every key counts as handled.
    static tez::Bool onKeyPressed(tez::cView* _owner, const OIS::KeyEvent& _event);
    // A press away from the awards hides their tips; every press counts as
    // handled.
    static tez::Bool onMousePressed(tez::cView* _owner, const OIS::MouseEvent& _event, OIS::MouseButtonID _button);

    // Where award _index of a row of _count awards stands: the row is
    // centred on _centre, neighbours 2 x _step apart.
    static tez::cVector2 awardPosition(const tez::cVector2& _centre, const tez::cVector2& _step, tez::UInt _index,
                                       tez::UInt _count);
    // How much of the row a price label takes: its text and, when shown, its
    // currency icon with a gap. A label stands at the right end of its
    // share (its text right-aligned), its icon beyond.
    static tez::Float priceWidth(cGamePrice* _price);

    const sLevelConfig* getLevel() const { return mLevel; }
    // Whether the shown level's reward is still to be paid.
    tez::Bool isRewardPending() const { return mRewardPending; }
    cLevelUpAward* getAward(tez::UInt _index) const { return mAwards[_index]; }
    // Awards shown by the last makeShow.
    tez::UInt getAwardCount() const { return mAwardCount; }
    tez::cTextAnimButton* getOkButton() const { return mOkButton; }
    tez::cAnimButton* getExitButton() const { return mExitButton; }
    tez::cMultilineText* getLevelNumber() const { return mLevelNumber; }
    cGamePrice* getMoneyPrice() const { return mMoneyPrice; }
    cGamePrice* getCrystalPrice() const { return mCrystalPrice; }
    const tez::cVector2& getPriceOrigin() const { return mPriceOrigin; }
    const tez::cVector2& getAwardCentre() const { return mAwardCentre; }
    const tez::cVector2& getAwardStep() const { return mAwardStep; }

protected:
    ~cLevelUp() override;

private:
    // Places a price label after _cursor and moves the cursor past it; a
    // zero amount hides the label.
    static void placePrice(cGamePrice* _price, tez::Int _amount, tez::cVector2& _cursor);
    // Unlocks the devices of the player's level, giving the first four that
    // stand on their own an award.
    void unlockLevelDevices();
    // A level that unlocks nothing shows the top level's award or a few
    // random pieces of furniture and dress.
    void addFallbackAwards();
    // Award _index (the next one) shows _device; the row is laid out again.
    void addAward(tez::UInt _index, const sDeviceConfig* _device);
    // Places awards 0 .. _count - 1 as a row of _count.
    void layoutAwards(tez::UInt _count);
    // Pays the reward and starts the hide; nothing once it is paid.
    void collectAwards();
    void hideAwardTips();
    tez::Bool isAwardHovered() const;
    // Whether the player has reached the last level (the kit's level counter).
    tez::Bool isTopLevel() const;

    tez::cTextAnimButton* mOkButton;
    tez::cAnimButton* mExitButton;
    tez::cMultilineText* mLevelNumber;
    cGamePrice* mMoneyPrice;
    cGamePrice* mCrystalPrice;
    const sLevelConfig* mLevel = nullptr;
    tez::cVector2 mPriceOrigin{0, 0};
    tez::cVector2 mAwardCentre{100, 100};
    tez::cVector2 mAwardStep{0, 0};
    std::array<cLevelUpAward*, kMaxAwards> mAwards{};
    tez::UInt mAwardCount = 0;
    tez::Bool mRewardPending = false;
};
