// The arranging bar over the running café: its modes and what they make
// pickable, the tip of each mode, and the sell dialog's text and payment.
// The test database makes the juicer movable with a sell price of 250, the
// toaster movable with none, and the oven fixed with a sell price of 40.
#include "cafeWorld.h"

#include "Game/cCafeRegime.h"
#include "Game/scene/cGameDevice.h"
#include "Hud/cGameMoney.h"
#include "Hud/cGameUI.h"
#include "Base/cLevelDepButton.h"
#include "Base/cTipBase.h"
#include "Windows/cCloseMovingRegime.h"
#include "Windows/cSellRemoveDialog.h"
#include "tezTestDiscard.h"
#include "tezTestFakeResources.h"
#include "ui/views/uiMultilineText.h"

#include <OgreResourceGroupManager.h>
#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace cafe::test
{
    namespace
    {
        // Drives the arranging bar through its static button handlers, as presses would, and
        // checks the devices, the tip, the dialog and the money after each step. The suite first
        // patches the game database and writes small layouts for the bar and the dialog, so the
        // expected texts and prices come from here. Opening the bar remembers each device's
        // hoverable flag, a mode button replaces the flags, and closing puts them back. Tests
        // therefore set up their devices before they open the bar.
        void arrangePatch(std::string& _text, const std::string& _from, const std::string& _to)
        {
            const size_t at = _text.find(_from);
            // Stops a patch whose text is missing from the database, so that a changed entry shows
            // up here and not as an odd price in a later test.
            ASSERT_NE(std::string::npos, at) << _from;
            _text.replace(at, _from.size(), _to);
        }

        // Reads the text the tip currently shows under a tag; the tags, name and description, are
        // the ones in the layout written for this suite.
        std::string arrangeTipText(const cCloseMovingRegime& _bar, const char* _tag)
        {
            return _bar.getTip()->getSubMultitext(_tag)->getString().asUTF8();
        }
    }

    class cArrangeBarTest : public cCafeTest
    {
    protected:
        // Runs once before the fixtures are built, so each café here loads the patched data. The
        // base setup comes first because it supplies the database that is read and written back.
        static void SetUpTestSuite()
        {
            cCafeTest::SetUpTestSuite();
            std::string db =
                Ogre::ResourceGroupManager::getSingleton().openResource("game/gamedb.xml", "GameData")->getAsString();
            // The closing quote keeps the match to this exact id, and the space after it leaves
            // room for the attributes that follow in the file.
            arrangePatch(db, R"(<DeviceItem Id="juicer" )",
                         R"(<DeviceItem Id="juicer" Name="Juicer" CanBeMoved="true" SellPrice="250" )");
            arrangePatch(db, R"(<DeviceItem Id="toaster" )", R"(<DeviceItem Id="toaster" CanBeMoved="true" )");
            // The oven gets a price but no CanBeMoved, the reverse of the toaster, so the moving
            // and selling modes can be told apart.
            arrangePatch(db, R"(<DeviceItem Id="oven" )", R"(<DeviceItem Id="oven" SellPrice="40" )");
            writeData("game/gamedb.xml", db);
            writeData("game/ui/CloseMovingRegimeButton.xml",
                      R"(<Bar Visible="1" Enable="1" Position="360 52" Size="220 50" MoveTipName="Move")"
                      R"( MoveTipText="Drag it." SellTipName="Sell" SellTipText="Click it.">)"
                      R"(<MoveBtn Visible="1" Enable="1" Size="64 64"/><SellBtn Visible="1" Enable="1" Size="64 64"/>)"
                      R"(<WarehouselBtn Visible="1" Enable="1" Size="64 64"/><Tip Visible="1" Enable="1"><SubMultitexts>)"
                      R"(<N Tag="name" Visible="1" Enable="1"/><D Tag="description" Visible="1" Enable="1"/>)"
                      R"(</SubMultitexts></Tip></Bar>)");
            // The remove text lacks its placeholder: it is kept as it stands.
            writeData("game/ui/SellRemoveDialog.xml",
                      R"(<SellRemoveDialog Position="512 384" Size="440 230"><YesButton Visible="1" Enable="1"/>)"
                      R"(<NoButton Visible="1" Enable="1"/><Text Visible="1" Enable="1"/>)"
                      R"(<RemoveString text="Off to the warehouse."/><SellString text="Sell the {0} for {1} coins?"/>)"
                      R"(</SellRemoveDialog>)");
        }

        // Empties the café, so the device counts in the tests cover what they place themselves.
        cArrangeBarTest()
        {
            // Walks over a copy, because removing a device changes the café's own list.
            for (cGameDevice* device : cGameProfile::tDeviceList(mCafe->getDevices()))
                mCafe->removeDevice(device);
        }

        // The regime lets go of the bar before the discarded objects are destroyed, so it is not
        // left pointing at a dead one and the next test opens a new bar.
        ~cArrangeBarTest() override
        {
            mHud->getRegime().setArrangeBar(nullptr);
            tez::test::discardNow(nullptr);
        }

        // The bar the HUD's arrange button opened.
        cCloseMovingRegime& openBar()
        {
            cCloseMovingRegime::onArrangeButton(mHud->getMoveButton());
            cCloseMovingRegime* bar = cCloseMovingRegime::getInstance();
            EXPECT_NE(nullptr, bar);
            return *bar;
        }

    };

    TEST_F(cArrangeBarTest, EachModeMakesItsDevicesPickableAndClosingGivesBackTheFlagsOfBefore)
    {
        // The three flags differ between rows so that a mode that does nothing, or a close that
        // restores nothing, is noticed: the oven starts true, turns false for moving and true for
        // selling.
        struct sDevice
        {
            const char* config;
            bool before;
            bool moving;   // and in the warehouse mode
            bool selling;
        };
        const sDevice devices[] = {
            {"juicer", false, true, true},
            {"toaster", true, true, false},
            {"oven", true, false, true},
            {"coffee_machine", false, false, false},
        };
        std::vector<cGameDevice*> placed;
        tez::Int column = 1;
        // Devices stand at columns 3, 5, 7 and 9 of one row, two apart.
        for (const sDevice& each : devices)
        {
            placed.push_back(place(each.config, column += 2, 7));
            // The flag is set before the bar opens, since the bar takes its copy of the flags
            // then.
            placed.back()->setHoverable(each.before);
        }
        // The member pointer picks which column of the table to compare with, so one check serves
        // each mode and the state after closing.
        auto expectPickable = [&](bool sDevice::*_mode, const char* _when) {
            for (size_t i = 0; i < placed.size(); ++i)
                EXPECT_EQ(devices[i].*_mode, placed[i]->isHoverable()) << devices[i].config << " " << _when;
        };

        cCloseMovingRegime& bar = openBar();
        EXPECT_EQ(cCafeRegime::REGIME_MOVING, mHud->getRegime().getGameRegime());
        // The button of the current mode is disabled while another mode's stays enabled; the pair
        // swaps when selling begins.
        EXPECT_FALSE(bar.getMoveButton()->isOwnEnabled());
        EXPECT_TRUE(bar.getSellButton()->isOwnEnabled());
        EXPECT_FALSE(mHud->getMoveButton()->isOwnVisible()) << "the arrange button hides";
        expectPickable(&sDevice::moving, "moving");
        // Entering the mode saves each device's cell, which gives a move the place it began from.
        EXPECT_EQ(placed[0]->getCellPos(), placed[0]->getSavedCell()) << "the move's start";

        cCloseMovingRegime::onRegimeButton(bar.getSellButton());
        EXPECT_EQ(cCafeRegime::REGIME_SELLING, mHud->getRegime().getGameRegime());
        EXPECT_FALSE(bar.getSellButton()->isOwnEnabled());
        EXPECT_TRUE(bar.getMoveButton()->isOwnEnabled());
        expectPickable(&sDevice::selling, "selling");

        cCloseMovingRegime::onRegimeButton(bar.getWarehouseButton());
        EXPECT_EQ(cCafeRegime::REGIME_WAREHOUSE, mHud->getRegime().getGameRegime());
        expectPickable(&sDevice::moving, "storing");

        cCloseMovingRegime::onArrangeButton(mHud->getMoveButton());
        EXPECT_EQ(&bar, cCloseMovingRegime::getInstance()) << "a second press makes no second bar";

        // Closing returns the café to the open regime, which also drops its pointer to the bar.
        // The flags must equal those set before opening, not those of the last mode.
        cCloseMovingRegime::closeRegime(&bar);
        EXPECT_EQ(cCafeRegime::REGIME_OPEN, mHud->getRegime().getGameRegime());
        expectPickable(&sDevice::before, "closed");
        EXPECT_TRUE(mHud->getMoveButton()->isOwnVisible());
        EXPECT_EQ(nullptr, mHud->getRegime().getArrangeBar()) << "the open café drops the bar";
        // The bar's destruction is put off until discarded objects are cleared, so the instances
        // are looked up after this call. The dialog goes together with its bar.
        tez::test::discardNow(nullptr);
        EXPECT_EQ(nullptr, cCloseMovingRegime::getInstance());
        EXPECT_EQ(nullptr, cSellRemoveDialog::getInstance());
    }

    TEST_F(cArrangeBarTest, TheTipKeepsTheSellTextsInTheWarehouseMode)
    {
        cCloseMovingRegime& bar = openBar();
        EXPECT_EQ("Move", arrangeTipText(bar, "name"));
        EXPECT_EQ("Drag it.", arrangeTipText(bar, "description"));
        // Selling comes before the warehouse here, as the layout has texts for moving and selling
        // but none for storing; the tip goes on showing the sell pair until moving is chosen
        // again.
        cCloseMovingRegime::onRegimeButton(bar.getSellButton());
        EXPECT_EQ("Sell", arrangeTipText(bar, "name"));
        cCloseMovingRegime::onRegimeButton(bar.getWarehouseButton());
        EXPECT_EQ("Sell", arrangeTipText(bar, "name"));
        EXPECT_EQ("Click it.", arrangeTipText(bar, "description"));
        cCloseMovingRegime::onRegimeButton(bar.getMoveButton());
        EXPECT_EQ("Move", arrangeTipText(bar, "name"));
    }

    TEST_F(cArrangeBarTest, YesPaysTheSellPriceInBothModesAndTakesTheDeviceAway)
    {
        cGameDevice* sold = place("juicer", 3, 7);
        // Two devices of one configuration, so both modes can be checked against the same price.
        cGameDevice* stored = place("juicer", 7, 7);
        cCloseMovingRegime& bar = openBar();
        cSellRemoveDialog& dialog = *bar.getDialog();
        // Read before the first sale; the later sums, 250 and then 500 more, both count from this
        // amount.
        const tez::Int money = mMoney->getMoney();

        cCloseMovingRegime::onRegimeButton(bar.getSellButton());
        bar.showSellDialog(*sold);
        // The name and the price take the places of {0} and {1} in the layout's sell text.
        EXPECT_EQ("Sell the Juicer for 250 coins?", dialog.getText()->getString().asUTF8());
        EXPECT_FALSE(mHud->isEnabledInChain()) << "the HUD waits for the answer";
        cSellRemoveDialog::onYesButton(dialog.getYesButton());
        EXPECT_EQ(money + 250, mMoney->getMoney());
        // The dialog forgets the device on Yes, as it has been removed from the café; the pointer
        // to it must not be used after this.
        EXPECT_EQ(nullptr, dialog.getDevice());
        EXPECT_EQ(1u, mCafe->getDevices().size());
        EXPECT_EQ(stored, mCafe->getDevices().front());

        cCloseMovingRegime::onRegimeButton(bar.getWarehouseButton());
        // Cleared so that the message about the missing placeholder is known to come from the
        // warehouse text.
        log().clear();
        bar.showSellDialog(*stored);
        EXPECT_EQ("Off to the warehouse.", dialog.getText()->getString().asUTF8());
        EXPECT_TRUE(log().contains("has no {0}"));
        // No keeps the device.
        cSellRemoveDialog::onNoButton(dialog.getNoButton());
        EXPECT_EQ(1u, mCafe->getDevices().size());
        // The same dialog is shown again after No, which neither removed the device nor used the
        // dialog up.
        bar.showSellDialog(*stored);
        cSellRemoveDialog::onYesButton(dialog.getYesButton());
        EXPECT_EQ(money + 500, mMoney->getMoney()) << "the warehouse pays the same price";
        EXPECT_TRUE(mCafe->getDevices().empty());
    }
}
