// One café visit's test aids (sTestAids), made as the visit begins: every
// tip of the tutorial done, the serving aid (cWishServingAid), the day, save
// and soak watches. As the café opens it gives a new café the asked devices,
// opens the largest café, hires the asked staff (with the staff watch),
// begins the asked quests, grants the asked rewards, skips the opening
// comics and counts towards an award; it makes the depot, the crystal
// market and the inventory, which nothing in the game makes. What it made
// goes with it, before the café.
#pragma once

#include "Base/tOwnedView.h"
#include "FrontEnd/cVisitPlugIn.h"
#include "TestAids/sTestAids.h"

class cCafeDayWatchAid;
class cCafeSaveAid;
class cCrystalMarket;
class cGameDepot;
class cInventoryManager;
class cSoakWatchAid;
class cStaffWatchAid;
class cWidgetKit;
class cWishServingAid;

class cTestVisit : public cVisitCompanion
{
public:
    // The aids of the visit _aids asks for; _tutorial is the visit's.
    cTestVisit(const sTestAids& _aids, cTutorial& _tutorial);
    ~cTestVisit() override;

    // The serving aid, when the visit asks for one.
    iVisitorHooks* hooks() override;

    // The depot, the crystal market and the inventory (TEZ_TEST_DEPOT),
    // attached to _windows.
    void onWindowsWired(cModule& _module, cWidgetKit& _kit, cCafeWindows& _windows) override;
    // The player's top level and the last expansion (TEZ_TEST_LARGEST_CAFE).
    void onCafeLoaded(cGameProfile& _cafe) override;
    // The devices of TEZ_TEST_DEVICE on their cells; a text that names none
    // is logged as an error.
    void onNewCafeFurnished(cGameProfile& _cafe) override;
    // The staff of TEZ_TEST_HIRE, hired and coming in through the entrance,
    // and the staff watch (with TEZ_TEST_WATCH_DAY too).
    void onCafeOpening(cGameProfile& _cafe) override;
    // The quests of TEZ_TEST_QUESTS begin, the rewards of TEZ_TEST_REWARD
    // are granted where the quest manager grants a quest's (its HUD and
    // visit), and with TEZ_TEST_COMICS_SEEN the opening comics count as
    // seen.
    void onInterfaceShown(cGameProfile& _cafe) override;
    // The count of TEZ_TEST_AWARD; a text that names none is logged as an
    // error.
    void onAwardsCounting(cAwardManager& _awards) override;

private:
    void requestQuests() const;
    void grantRewards() const;

    sTestAids mAids;
    std::unique_ptr<cWishServingAid> mServingAid;
    tOwnedView<cStaffWatchAid> mStaffWatch;
    tOwnedView<cCafeDayWatchAid> mDayWatch;
    tOwnedView<cCafeSaveAid> mSaveAid;
    tOwnedView<cSoakWatchAid> mSoakWatch;
    tOwnedView<cGameDepot> mDepot;
    tOwnedView<cCrystalMarket> mCrystalMarket;
    std::unique_ptr<cInventoryManager> mInventory;
};
