// The running café of the café tests (cafeWorld.h) with what a purchase
// needs: extra shop records in its game database, the purchase's
// confirmations and rule panels (plain layouts), a price discounter, the
// placement grid over the café's floor and a recorder of quest events.
//
// Extra records: "kit" (price 100, Bonus 5, MaxCount 5), "gem_lamp" (50
// money and 3 crystals), "vase" (flowers, MaxCount 1), "mug" (hinged), "jar"
// (embedded), "seat2" (a two-seat table, MaxCount 99), "sofa_seat" (flagged
// sofa and two-seat table), "couch" (sofa), "stool" (bar seat, MaxCount 1),
// "triple" (BuyAmount 3, price 30, one local mount cell; its mount area
// holds (10, 8) to (12, 8)), "triple_tight" (the same with room for two);
// the two-seat tables "table2_style0" (style "tables_0") and
// "table2_style1", the style item "tables_1" (StyleType 1, Upgrade 1, price
// 100, Bonus 7); the bar pieces "bar_counter0", "oficiant_table0_1"
// (Upgrade 1) and "cup_board0" of style "bar_0", their style-2 pieces and
// the item "bar_2" (StyleType 3, Upgrade 2, price 40); the sofas "sofa0"
// (style "sofas_0") and "sofa1" and the item "sofas_1" (price 20). The
// current expansion allows 2 two-seat tables, 1 four-seat table, 3 bar
// seats and 1 sofa. The café starts closed (regime 8) with the styles
// "tables_0", "bar_0" and "sofas_0".
#pragma once

#include "cafeWorld.h"
#include "Windows/cCafeWindows.h"
#include "tezTestFakeResources.h"

#include <memory>
#include <string>
#include <vector>

class cApplyStyleConfirmation;
class cGrid;
class cLimitDevice;
class cNoCupBoard;
class cNoFlowerTable;
class cNoMountDevice;
class cNoOldStyleDevices;
class cPriceDiscounter;
class cPutDevice;
class cUpgradeDevice;

namespace purchase_test
{
    class cPurchaseTest : public cafe::test::cCafeTest
    {
    protected:
        static void SetUpTestSuite();
        static void TearDownTestSuite();

        cPurchaseTest();
        ~cPurchaseTest() override;

        // The quest events told so far, as "<task type> <event Id>".
        static std::vector<std::string>& questEvents();
        // The record of that Id.
        const sDeviceConfig& record(const std::string& _id) const;
        // The placed devices of that record.
        int count(const std::string& _id) const;
        // The player's money and crystals become these.
        void setWallet(tez::Int _money, tez::Int _crystals);

        // The panels' layouts and pictures.
        std::unique_ptr<cPriceDiscounter> mDiscounter;
        cGrid* mGrid = nullptr;
        cPutDevice* mPut = nullptr;
        cUpgradeDevice* mUpgrade = nullptr;
        cApplyStyleConfirmation* mStyle = nullptr;
        cNoMountDevice* mNoMount = nullptr;
        cNoFlowerTable* mNoFlower = nullptr;
        cNoCupBoard* mNoCupBoard = nullptr;
        cNoOldStyleDevices* mNoOldStyle = nullptr;
        cLimitDevice* mLimit = nullptr;
        // The café's and the HUD's windows: the three device panels above.
        cCafeWindows mPanels;

    private:
        class cQuestRecorder;
        std::unique_ptr<cQuestRecorder> mQuests;
        tCafeVisitSeat<iQuestEvents> mQuestsSeat;
    };
}
