// The running game's two currencies, money and crystals, neither ever below
// 0, shown in the HUD as two counters with an "add" button each. Every change
// of either goes through this class. A money change plays the cashier sound,
// and money earned counts towards its award on the award counter the visit
// hands.
//
// Layout "game/ui/gamemoney.xml": the union's attributes and sub-controls,
// among them a sub-picture tagged "MoneyPanel" (where flying money lands);
// child elements "MoneyText", "CrystalText", "MoneyAdd", "CrystalAdd",
// "MoneyTip" and "CrystalTip" (hover areas with a tip each; only the two
// texts are required); child "Sounds"
// with the attribute "cashierMoney". The block is anchored to the
// top-left corner of the screen.
#pragma once

#include "Base/cFlexibleUiItem.h"
#include "Base/cUnion.h"
#include "Base/cWidgetKit.h"
#include "Base/iMoneyCounter.h"
#include "Game/iSaveSection.h"
#include "Game/ui/cNoCafeWindows.h"
#include "utils/tezSingleton.h"

namespace tez
{
    class cAnimButton;
    class cButton;
}

class cTipBase;
template <class Button, class Tip>
class cTipButton;

class iArch;
class iAwardCounter;
class iTutorialGate;

class cGameMoney : public cUnion,
                   public tez::cSingleton<cGameMoney>,
                   public cFlexibleUiItem,
                   public iMoneyCounter,
                   public iSaveSection
{
public:
    // The layout the constructor reads.
    static const char* const LAYOUT;

    // Money and crystals 0; the counters read "game/ui/gamemoney.xml". A
    // layout that cannot be read is logged and leaves the counters empty.
    cGameMoney(tez::cView* _parent, cWidgetKit& _kit);

    // The café's windows whose prices follow the money; none until the
    // visit hands them.
    void setWindows(iCafeWindows& _windows) { mWindows = &_windows; }
    // The tutorial whose tips keep the counters' tips down; it outlives the
    // counters. None until the visit hands it.
    void setTutorial(const iTutorialGate& _tutorial);
    // The award counter earned money counts towards; it outlives the
    // counters. None (null) until the visit hands it.
    void setAwards(iAwardCounter* _awards) { mAwards = _awards; }

    // The union's layout, the child controls' elements, the cashier sound,
    // then the top-left anchoring.
    void loadXML(tez::iXml* _xml) override;
    // Moves the block so that its position is the UI point of the screen's
    // top-left corner (the size is not used).
    void updateLayout(const tez::cVector2& _screenSize) override;

    tez::Int getMoney() const override { return mMoney; }
    tez::Int getCrystals() const { return mCrystals; }

    // Money := _value, or 0 for a negative value; _refreshText redraws the
    // counter. No sound, no award counting. Like addMoney, the expansion
    // prices on the café floor follow the money.
    void setMoney(tez::Int _value, tez::Bool _refreshText);
    // Changes the money by _delta (payments are negative), never below 0.
    // _refreshText false leaves the counter to a flying reward, which calls
    // updateText when it lands. A change plays the cashier sound; money
    // earned (_delta > 0, unclamped) counts towards its award.
    void addMoney(tez::Int _delta, tez::Bool _refreshText);
    // Crystals := _value, or 0 for a negative value; the counter is redrawn.
    void setCrystals(tez::Int _value);
    // setCrystals(crystals + _delta): no sound, no award.
    void addCrystals(tez::Int _delta);
    // Writes the money into its counter.
    void updateText() override;
    // The café save's money row: money, then crystals, each a UInt32.
    // Reading sets them through setMoney (redrawn) and setCrystals; a value
    // above the Int range fails the archive.
    void serialize(iArch& _arch) override;

    // The flight target of money rewards: the left edge of the sub-picture
    // "MoneyPanel" at its centre height; (0, 0) without one.
    tez::cVector2 getMoneyPanelPos() const override;
    const tez::String& getCashierSound() const { return mCashierSound; }
    tez::cTextLine* getMoneyText() const { return mMoneyText; }
    tez::cTextLine* getCrystalText() const { return mCrystalText; }
    tez::cAnimButton* getMoneyAdd() const { return mMoneyAdd; }
    tez::cAnimButton* getCrystalAdd() const { return mCrystalAdd; }
    cTipButton<tez::cButton, cTipBase>* getMoneyTip() const { return mMoneyTip; }
    cTipButton<tez::cButton, cTipBase>* getCrystalTip() const { return mCrystalTip; }

protected:
    ~cGameMoney() override;

private:
    // The prices of the depot and the device shop, while they are shown, and of the café's
    // expansion spots grey out or light up.
    void onUpdateMoney();

    tez::cTextLine* mMoneyText = nullptr;
    tez::cTextLine* mCrystalText = nullptr;
    tez::cAnimButton* mMoneyAdd = nullptr;
    tez::cAnimButton* mCrystalAdd = nullptr;
    cTipButton<tez::cButton, cTipBase>* mMoneyTip = nullptr;
    cTipButton<tez::cButton, cTipBase>* mCrystalTip = nullptr;
    tez::Int mMoney = 0;
    tez::Int mCrystals = 0;
    tez::String mCashierSound;
    cNoCafeWindows mNoWindows;
    iCafeWindows* mWindows = &mNoWindows;
    iAwardCounter* mAwards = nullptr;
    // The counter answers the kit's widgets while it stands.
    tWidgetKitPlug<iMoneyCounter> mPlug{kit(), *this};
};
