// The quest dialog's help buttons in the running café of the game's own
// delegate: for every task type with a hint, a quest whose one task is of
// that type, its dialog open and the row's help button pressed; the dialog
// closes, the shop, window or camera view concerned opens and the arrow
// stands at the box, page, card, finger or café object the task is about.
// Targets that are not on offer, unknown or without a window point at
// nothing. Screenshots stay next to the test binaries.
#include "Data/cGameDb.h"
#include "Data/sPersonalConfig.h"
#include "Data/sQuest.h"
#include "Data/sQuestTask.h"
#include "Data/sTaskConfig.h"
#include "Effects/cArrowEffect.h"
#include "FrontEnd/cApplicationDelegate.h"
#include "FrontEnd/cGameModule.h"
#include "FrontEnd/cModuleManager.h"
#include "TestAids/cTestAids.h"
#include "Game/cCafeRegime.h"
#include "Game/cGameProfile.h"
#include "Game/cQuestManager.h"
#include "Game/scene/cCafeeUpgradeButton.h"
#include "Game/scene/cGameDevice.h"
#include "Game/scene/cGameOrderTable.h"
#include "Game/scene/cUpgradeButtons.h"
#include "Game/ui/cGameFinger.h"
#include "Game/ui/cGameHand.h"
#include "Game/ui/iCafeWindows.h"
#include "Hud/cGameScroll.h"
#include "Hud/cGameUI.h"
#include "Quests/cQuestDlg.h"
#include "Quests/cTaskView.h"
#include "Quests/questTaskHints.h"
#include "Shop/cDeviceBox.h"
#include "Shop/cExteriorShop.h"
#include "Shop/cExteriorShopItem.h"
#include "Shop/cGameDeviceMarket.h"
#include "Windows/cDepotBox.h"
#include "Windows/cGameDepot.h"
#include "Windows/cRecipeItem.h"
#include "Windows/cRecipesView.h"
#include "Windows/cStaffGroupButton.h"
#include "Windows/cStaffItem.h"
#include "Windows/cStaffsView.h"
#include "Base/cExperienceDependentButton.h"
#include "Base/cMoneyButton.h"
#include "Base/tLazyAccess.h"
#include "core/tezEngine.h"
#include "core/tezPlayerProfile.h"
#include "core/tezProfile.h"
#include "tezTestDisplay.h"
#include "tezTestEngine.h"
#include "tezTestLog.h"
#include "tezTestPixels.h"
#include "tezTestProcess.h"
#include "ui/views/uiTextAnimButton.h"

#include <OgreRenderWindow.h>

#include <chrono>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

namespace
{
    // The HUD view of the running visit, behind its published panel host;
    // null while there is none.
    cGameUI* hintedHud()
    {
        iGameHud* host = iGameHud::getInstance();
        return host ? dynamic_cast<cGameUI*>(&host->getHudView()) : nullptr;
    }
}

using namespace tez;

namespace
{
    // The story quest whose tasks each case replaces.
    const char* const kQuest = "story0_client_service";

    // The arrows standing now.
    std::vector<cArrowEffect*> arrows()
    {
        std::vector<cArrowEffect*> list;
        for (const auto& entry : cArrowEffect::getArrows())
            list.push_back(entry.second);
        return list;
    }

    // The group of the shop that holds _box; GROUPS when none does.
    UInt groupOf(const cDeviceBox* _box)
    {
        const cGameDeviceMarket* shop = cGameDeviceMarket::getInstance();
        for (UInt group = 0; group < cGameDeviceMarket::GROUPS; ++group)
            for (const cDeviceBox* box : shop->getGroup(group))
                if (box == _box)
                    return group;
        return cGameDeviceMarket::GROUPS;
    }

    // The café of the game's own delegate, entered once for every test of
    // the suite: the tutorial's places keep their tip handles from the first
    // game database for the process's life, so a second database in one
    // process would leave them dangling.
    struct sRunningCafe
    {
        test::cScopedEnv mSilentAudio{"ALSOFT_DRIVERS", "null"};
        std::unique_ptr<cTestAids> mAids;
        cApplicationDelegate mGame;
        test::cTestEngine mRun{mGame};
        bool mRunning = false;
    };

    class cQuestHintsTest : public ::testing::Test
    {
    protected:
        static void SetUpTestSuite()
        {
            if (!std::getenv("DISPLAY"))
                return;
            msCafe = new sRunningCafe();
            // A café open at once, its tutorial done, with a music box, a
            // serving table and the depot window (which the game itself never
            // makes).
            sTestAids aids;
            aids.mComicsSeen = true;
            aids.mTutorialTaught = true;
            aids.mExtraDevice = "music_box 15 9 oficiant_table0_0 13 1";
            aids.mDepot = true;
            msCafe->mAids = std::make_unique<cTestAids>(aids);
            msCafe->mGame.setVisitPlugIn(*msCafe->mAids);
            msCafe->mRun.start();
            if (!msCafe->mRun.isStarted() || !framesUntil([] { return cGameDb::getInstance() != nullptr; }))
                return;
            if (!cProfile::getInstance())
                cPlayerProfile::getInstance()->replace(UTFString("Tester"));
            cModuleManager::getInstance()->setCurrentModule(cGameModule::getInstance());
            msCafe->mRunning =
                framesUntil([] { return cGameModule::getInstance()->getState() == cModule::MS_RUNNING; });
        }

        static void TearDownTestSuite()
        {
            if (!msCafe)
                return;
            if (cModuleManager* modules = cModuleManager::getInstance())
                modules->setCurrentModule(nullptr);
            msCafe->mRun.shutdown();
            delete msCafe;
            msCafe = nullptr;
        }

        void SetUp() override
        {
            TEZ_REQUIRE_DISPLAY();
            ASSERT_TRUE(msCafe && msCafe->mRunning) << log();
            reset();
        }

        static bool framesUntil(const std::function<bool()>& _done, double _seconds = 30)
        {
            const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(_seconds);
            while (!_done() && std::chrono::steady_clock::now() < end)
                msCafe->mRun.frame();
            return _done();
        }

        static void frames(int _count)
        {
            for (int i = 0; i < _count; ++i)
                msCafe->mRun.frame();
        }

        void setRegime(Int _regime)
        {
            hintedHud()->getRegime().setGameRegime(_regime, false);
            frames(2);
        }

        // Every window the hints open shut (those made so far), the HUD and
        // the scene back, no arrow.
        void reset()
        {
            cArrowEffect::removeAllArrows();
            for (cGamePanel* window : std::initializer_list<cGamePanel*>{
                     cGameDeviceMarket::getInstance(), cStaffsView::getInstance(), cRecipesView::getInstance(),
                     cExteriorShop::getInstance(), cGameDepot::getInstance(),
                     cQuestDlg::getInstance()})
                if (window && window->isVisible())
                    window->close();
            hintedHud()->getPanelHost().enableInterface();
            hintedHud()->getPanelHost().setSceneEnabled(true, nullptr);
            frames(2);
        }

        // The quest dialog open on a quest whose one task is of type _type
        // about _targets; its help button, which the row must offer.
        cTextAnimButton* openTask(const std::string& _type, const std::vector<std::string>& _targets)
        {
            cQuestManager* quests = cQuestManager::getInstance();
            sQuest* quest = quests->findQuest(QUEST_STORY, kQuest);
            EXPECT_NE(nullptr, quest);
            if (!quest)
                return nullptr;
            sQuestTask task;
            task.mType = cGameDb::getInstance()->findTask(_type);
            EXPECT_NE(nullptr, task.mType) << _type;
            task.mCount = 1;
            task.mCost = 1;
            for (const std::string& target : _targets)
                task.mTargets.push_back({target, 0, 0});
            quest->mTasks.assign(1, task);
            quests->setActiveNextQuest(kQuest);
            // As the quest's button opens it: made on its first opening.
            cQuestDlg* dialog = tLazyAccess<cQuestDlg>::obtain();
            EXPECT_NE(nullptr, dialog);
            if (!dialog)
                return nullptr;
            dialog->updateContent();
            dialog->showAnimated(true);
            EXPECT_TRUE(framesUntil([&] { return dialog->isVisible() && dialog->isEnabledInChain(); }, 10));
            if (dialog->getRows().empty())
                return nullptr;
            cTextAnimButton* help = dialog->getRows()[0]->getHelpButton();
            EXPECT_TRUE(help->isOwnVisible()) << _type << ": the row offers no help";
            return help;
        }

        // The help button's click, then a few frames.
        void pressHelp(cTextAnimButton* _help)
        {
            ASSERT_NE(nullptr, _help);
            ASSERT_NE(nullptr, _help->getOnClick());
            _help->getOnClick()(_help);
            frames(3);
        }

        // The dialog is shut and no quest is current.
        void expectDialogClosed(const std::string& _type)
        {
            EXPECT_FALSE(cQuestDlg::getInstance()->isVisible()) << _type;
            EXPECT_EQ(nullptr, cQuestManager::getInstance()->getCurrentQuest()) << _type;
        }

        void screenshot(const std::string& _name)
        {
            test::cWindowPixels pixels;
            pixels.read(cEngine::getInstance()->getRenderWindow(), true);
            std::cout << "screenshot: " << pixels.save("quest_hint_" + _name + ".png") << std::endl;
        }

        // Boxes of the shop's group _group that the running café is offered
        // (_offered) or not, at most _count.
        std::vector<std::string> boxes(UInt _group, bool _offered, size_t _count)
        {
            std::vector<std::string> ids;
            for (cDeviceBox* box : tLazyAccess<cGameDeviceMarket>::obtain()->getGroup(_group))
                if (ids.size() < _count && box->updateContent() == _offered)
                    ids.push_back(box->getDevice()->mId);
            return ids;
        }

        static std::string log()
        {
            return msCafe ? test::readTextFile(msCafe->mRun.userFolder() + "tez.log") : std::string();
        }

        static sRunningCafe* msCafe;
    };

    sRunningCafe* cQuestHintsTest::msCafe = nullptr;
}

TEST_F(cQuestHintsTest, TheDeviceShopHintsOpenTheShopAtTheOfferedBoxes)
{
    setRegime(cCafeRegime::REGIME_CLOSED);
    // Machines the closed café is offered, furniture it is offered, and a
    // record of a style it does not have.
    const std::vector<std::string> offered = boxes(0, true, 3);
    const std::vector<std::string> furniture = boxes(1, true, 1);
    std::vector<std::string> notOffered;
    for (UInt group = 0; group < cGameDeviceMarket::GROUPS && notOffered.empty(); ++group)
        notOffered = boxes(group, false, 1);
    ASSERT_EQ(3u, offered.size());
    ASSERT_EQ(1u, furniture.size());
    ASSERT_EQ(1u, notOffered.size());
    cGameDeviceMarket* shop = cGameDeviceMarket::getInstance();

    const struct
    {
        const char* type;
        std::vector<std::string> targets;
        // The targets the arrows point at, in order; the shop ends on the last.
        std::vector<std::string> pointed;
        bool dialogCloses;
    } cases[] = {
        {"buy_device_xxx", {offered[0]}, {offered[0]}, true},
        {"buy_device_xxx", {notOffered[0]}, {}, true},
        {"upgrade_device_xxx", {offered[1], notOffered[0], offered[2]}, {offered[1], offered[2]}, true},
        // The shop ends on the machines: the furniture box is out of sight.
        {"upgrade_device_xxx", {furniture[0], offered[0]}, {offered[0]}, true},
        {"upgrade_device_xxx", {offered[0], furniture[0]}, {furniture[0]}, true},
        {"upgrade_device_xxx", {}, {}, false},
        {"items_on_location_xxx", {notOffered[0], offered[2], offered[0]}, {offered[2]}, true},
        {"items_on_location_xxx", {notOffered[0]}, {}, false},
        {"items_on_location_xxx", {}, {}, false},
        // Whether the shop offers it or not.
        {"decors_on_location_xxx", {notOffered[0]}, {notOffered[0]}, true},
        {"activate_advertise_x", {offered[1]}, {offered[1]}, true},
    };
    for (const auto& hint : cases)
    {
        std::string name = hint.type;
        for (const std::string& target : hint.targets)
            name += " " + target;
        SCOPED_TRACE(name);
        reset();
        // An arrow of an earlier hint goes.
        new cArrowEffect(hintedHud(), hintedHud()->kit(), questHints::kInterfaceArrow, hintedHud()->getRecipesButton());
        pressHelp(openTask(hint.type, hint.targets));
        EXPECT_EQ(hint.dialogCloses, !cQuestDlg::getInstance()->isVisible());
        const std::vector<cArrowEffect*> standing = arrows();
        ASSERT_EQ(hint.pointed.size(), standing.size());
        for (size_t i = 0; i < standing.size(); ++i)
        {
            const cDeviceBox* box = shop->findDeviceBox(hint.pointed[i]);
            EXPECT_EQ(box, standing[i]->getTargetControl()) << hint.pointed[i];
            EXPECT_EQ(shop, standing[i]->getParent());
        }
        if (hint.pointed.empty())
            EXPECT_FALSE(shop->isVisible()) << "no box to point at: the shop stays shut";
        else
        {
            EXPECT_TRUE(shop->isVisible());
            EXPECT_EQ(groupOf(shop->findDeviceBox(hint.pointed.back())), shop->getCurrentGroup());
        }
        if (name == std::string("upgrade_device_xxx ") + offered[1] + " " + notOffered[0] + " " + offered[2])
        {
            frames(30);
            screenshot("upgrade_device");
        }
    }
}

TEST_F(cQuestHintsTest, TheStaffAndRecipeHintsOpenTheirWindowsAtThePageAndCard)
{
    // Nothing has opened the windows yet: the first hint makes them.
    EXPECT_EQ(nullptr, cStaffsView::getInstance());
    EXPECT_EQ(nullptr, cRecipesView::getInstance());
    cStaffsView* staff = nullptr;
    cRecipesView* book = nullptr;
    const cGameDb* db = cGameDb::getInstance();
    // Staff records with a tab: the window opens on it, an arrow at its
    // page's hire button, the HUD and the scene stopped.
    for (const char* type : {"hire_personnel", "upgrade_personnel_level"})
        for (const char* record : {"waiter1", "barista1", "musician1"})
        {
            SCOPED_TRACE(std::string(type) + " " + record);
            reset();
            pressHelp(openTask(type, {record}));
            expectDialogClosed(type);
            staff = cStaffsView::getInstance();
            ASSERT_NE(nullptr, staff);
            const Int bookmark = db->findPersonal(record)->mBookmarkId;
            EXPECT_TRUE(framesUntil([&] { return staff->isVisible() && staff->isEnabledInChain(); }, 10));
            EXPECT_EQ(bookmark, staff->getGroups().at(staff->getShownTab())->getBookmarkId());
            const std::vector<cArrowEffect*> standing = arrows();
            ASSERT_EQ(1u, standing.size());
            EXPECT_EQ(staff->findItem(bookmark)->getHireButton(), standing[0]->getTargetControl());
            EXPECT_EQ(staff, standing[0]->getParent());
            EXPECT_FALSE(hintedHud()->getPanelHost().isHudEnabled());
            if (std::string(record) == "waiter1" && std::string(type) == "hire_personnel")
                screenshot("hire_personnel");
        }

    // A record no tab has (no bookmark, or one past the tabs), or no record:
    // the dialog closes and nothing opens.
    sPersonalConfig& waiter = const_cast<sPersonalConfig&>(*db->findPersonal("waiter1"));
    const Int waiterBookmark = waiter.mBookmarkId;
    for (const Int bookmark : {Int(-1), Int(staff->getGroups().size())})
    {
        SCOPED_TRACE("bookmark " + std::to_string(bookmark));
        reset();
        waiter.mBookmarkId = bookmark;
        pressHelp(openTask("hire_personnel", {"waiter1"}));
        waiter.mBookmarkId = waiterBookmark;
        expectDialogClosed("hire_personnel");
        EXPECT_FALSE(staff->isVisible());
        EXPECT_TRUE(arrows().empty());
        EXPECT_TRUE(hintedHud()->getPanelHost().isHudEnabled());
    }
    reset();
    pressHelp(openTask("upgrade_personnel_level", {"nobody"}));
    expectDialogClosed("upgrade_personnel_level");
    EXPECT_FALSE(staff->isVisible());
    EXPECT_TRUE(arrows().empty());

    // A recipe: the book on its page, an arrow at its card.
    for (const char* recipe : {"cappuccino", "espresso"})
    {
        SCOPED_TRACE(recipe);
        reset();
        pressHelp(openTask("buy_recipe_xxx", {recipe}));
        expectDialogClosed("buy_recipe_xxx");
        book = cRecipesView::getInstance();
        ASSERT_NE(nullptr, book);
        EXPECT_TRUE(framesUntil([&] { return book->isVisible() && book->isEnabledInChain(); }, 10));
        const std::vector<cArrowEffect*> standing = arrows();
        ASSERT_EQ(1u, standing.size());
        const cRecipeItem* card = dynamic_cast<const cRecipeItem*>(standing[0]->getTargetControl());
        ASSERT_NE(nullptr, card);
        EXPECT_EQ(recipe, card->getRecipeName());
        EXPECT_TRUE(card->isVisible());
        EXPECT_EQ(book, standing[0]->getParent());
        EXPECT_FALSE(hintedHud()->getPanelHost().isHudEnabled());
        if (std::string(recipe) == "cappuccino")
            screenshot("buy_recipe");
    }
    // An unknown recipe: no card, no book, and the HUD is the player's again.
    reset();
    pressHelp(openTask("buy_recipe_xxx", {"no_such_recipe"}));
    expectDialogClosed("buy_recipe_xxx");
    EXPECT_FALSE(book->isVisible());
    EXPECT_TRUE(arrows().empty());
    EXPECT_TRUE(hintedHud()->getPanelHost().isHudEnabled());
}

TEST_F(cQuestHintsTest, TheCafeHintsPointAtTheExpansionTheMusicBoxTheHandAndTheServingTable)
{
    // The expansion spots, the café closed: an arrow at every buy button,
    // the camera gliding to the last spot.
    setRegime(cCafeRegime::REGIME_CLOSED);
    const std::vector<cCafeeUpgradeButton*>& spots = cUpgradeButtons::getInstance()->getUpgradeButtons();
    ASSERT_FALSE(spots.empty());
    reset();
    pressHelp(openTask("expand_territory", {"1"}));
    expectDialogClosed("expand_territory");
    std::vector<cArrowEffect*> standing = arrows();
    ASSERT_EQ(spots.size(), standing.size());
    for (size_t i = 0; i < spots.size(); ++i)
    {
        EXPECT_EQ(spots[i]->getBuyButton(), standing[i]->getTargetControl()) << i;
        EXPECT_EQ(hintedHud(), standing[i]->getParent());
    }
    cGameScroll* scroll = cGameScroll::getInstance();
    Ogre::Vector3 lastSpot = spots.back()->getPosition();
    ASSERT_TRUE(scroll->computeCameraTarget(lastSpot));
    EXPECT_TRUE(lastSpot.positionEquals(scroll->getGlideTarget(), 0.01f))
        << scroll->getGlideTarget() << " instead of " << lastSpot;
    frames(30);
    screenshot("expand_territory");

    // The music box.
    reset();
    cGameDevice* musicBox = cGameProfile::getInstance()->findDeviceByConfigName(questHints::kMusicBox);
    ASSERT_NE(nullptr, musicBox) << log();
    pressHelp(openTask("change_track", {}));
    expectDialogClosed("change_track");
    standing = arrows();
    ASSERT_EQ(1u, standing.size());
    EXPECT_EQ(static_cast<iArrowTarget*>(musicBox), standing[0]->getTargetActor());
    EXPECT_EQ(hintedHud(), standing[0]->getParent());
    frames(30);
    screenshot("change_track");

    // The café open: the serving table, with the hand empty, then holding
    // a drink.
    setRegime(cCafeRegime::REGIME_OPEN);
    cGameOrderTable* table = cGameOrderTable::getCurrent();
    ASSERT_NE(nullptr, table);
    cGameHand* hand = cGameHand::getInstance();
    for (const char* type : {"put_item_officiant_table", "take_item_from_officiant_table"})
    {
        SCOPED_TRACE(type);
        reset();
        for (UInt i = 0; i < cGameHand::kFingerCount; ++i)
            ASSERT_FALSE(hand->getFinger(i)->isVisible()) << "an empty hand shows no finger";
        pressHelp(openTask(type, {}));
        expectDialogClosed(type);
        standing = arrows();
        ASSERT_EQ(1u, standing.size());
        EXPECT_EQ(static_cast<iArrowTarget*>(table), standing[0]->getTargetActor());
        EXPECT_EQ(nullptr, standing[0]->getParent());
    }
    reset();
    hand->addProduct(*cGameDb::getInstance()->findProduct("espresso"), cVector2(0, 0));
    ASSERT_TRUE(framesUntil([&] { return hand->getFinger(0)->isVisible(); }, 10));
    pressHelp(openTask("put_item_officiant_table", {}));
    expectDialogClosed("put_item_officiant_table");
    standing = arrows();
    ASSERT_EQ(2u, standing.size());
    EXPECT_EQ(hand->getFinger(0), standing[0]->getTargetControl());
    EXPECT_EQ(hand, standing[0]->getParent());
    EXPECT_EQ(static_cast<iArrowTarget*>(table), standing[1]->getTargetActor());
    frames(30);
    screenshot("put_item_officiant_table");

    EXPECT_EQ(std::string::npos, log().find("Error")) << log();
}

TEST_F(cQuestHintsTest, TheExteriorAndDepotHintsOpenTheirWindowsAtTheBoxAndTheFillAllButton)
{
    // An exterior element: the exterior shop, made by the hint, scrolled to
    // its box.
    EXPECT_EQ(nullptr, cExteriorShop::getInstance());
    pressHelp(openTask("buy_exterier_xxx", {"signboard1"}));
    expectDialogClosed("buy_exterier_xxx");
    cExteriorShop* exterior = cExteriorShop::getInstance();
    ASSERT_NE(nullptr, exterior);
    EXPECT_TRUE(framesUntil([&] { return exterior->isVisible() && exterior->isEnabledInChain(); }, 10));
    std::vector<cArrowEffect*> standing = arrows();
    ASSERT_EQ(1u, standing.size());
    EXPECT_EQ(exterior->findItem("signboard1"), standing[0]->getTargetControl());
    EXPECT_EQ(exterior, standing[0]->getParent());
    frames(30);
    screenshot("buy_exterier");
    // An element the shop has no box for: the dialog closes, nothing more.
    reset();
    pressHelp(openTask("buy_exterier_xxx", {"no_such_element"}));
    expectDialogClosed("buy_exterier_xxx");
    EXPECT_FALSE(exterior->isVisible());
    EXPECT_TRUE(arrows().empty());

    // The depot's fill-all button, the HUD and the scene stopped.
    cGameDepot* depot = cGameDepot::getInstance();
    ASSERT_NE(nullptr, depot) << "the test aid makes the depot window";
    reset();
    pressHelp(openTask("fill_full_depot", {}));
    expectDialogClosed("fill_full_depot");
    EXPECT_TRUE(framesUntil([&] { return depot->isVisible() && depot->isEnabledInChain(); }, 10));
    standing = arrows();
    ASSERT_EQ(1u, standing.size());
    EXPECT_EQ(depot->getReloadButton(), standing[0]->getTargetControl());
    EXPECT_EQ(depot, standing[0]->getParent());
    EXPECT_FALSE(hintedHud()->getPanelHost().isHudEnabled());
    frames(30);
    screenshot("fill_full_depot");

    // A product's box, the HUD left usable; none for a product the depot lacks.
    reset();
    pressHelp(openTask("fill_full_depot_xxx", {"tea_leaves"}));
    expectDialogClosed("fill_full_depot_xxx");
    EXPECT_TRUE(framesUntil([&] { return depot->isVisible() && depot->isEnabledInChain(); }, 10));
    standing = arrows();
    ASSERT_EQ(1u, standing.size());
    const cDepotBox* box = dynamic_cast<const cDepotBox*>(standing[0]->getTargetControl());
    ASSERT_NE(nullptr, box);
    EXPECT_EQ("tea_leaves", box->getProduct()->mId);
    EXPECT_EQ(depot, standing[0]->getParent());
    EXPECT_TRUE(hintedHud()->getPanelHost().isHudEnabled());
    reset();
    pressHelp(openTask("fill_full_depot_xxx", {"no_such_product"}));
    expectDialogClosed("fill_full_depot_xxx");
    EXPECT_TRUE(arrows().empty());
    EXPECT_EQ(std::string::npos, log().find("Error")) << log();
}

TEST_F(cQuestHintsTest, TheCafesWindowsOpenByIdAndAnswerTheirAnchorsAndNothingForAnUnknownKey)
{
    typedef iCafeWindows::eWindow eWindow;
    typedef iCafeWindows::eAnchor eAnchor;
    setRegime(cCafeRegime::REGIME_CLOSED);
    iCafeWindows& windows = cGameProfile::getInstance()->windows();
    const std::vector<std::string> offered = boxes(0, true, 1);
    std::vector<std::string> notOffered;
    for (UInt group = 0; group < cGameDeviceMarket::GROUPS && notOffered.empty(); ++group)
        notOffered = boxes(group, false, 1);
    ASSERT_EQ(1u, offered.size());
    ASSERT_EQ(1u, notOffered.size());

    // Every window the visit has, opened with a key only; those that need a
    // device, a recipe list or the arranging bar open nothing without them.
    const struct
    {
        eWindow window;
        std::string key;
        bool has, opens;
    } opened[] = {
        {eWindow::DeviceShop, "", true, true},
        {eWindow::DeviceShop, offered[0], true, true},
        {eWindow::ExteriorShop, "signboard1", true, true},
        {eWindow::Depot, "", true, true},
        {eWindow::CrystalMarket, "", true, true},
        {eWindow::Staff, "waiter1", true, true},
        {eWindow::Staff, "nobody", true, false},
        {eWindow::RecipeBook, "no_such_recipe", true, false},
        {eWindow::RecipeBook, "espresso", true, true},
        {eWindow::NewRecipes, "", true, false},
        {eWindow::Inventory, "", true, false},
        {eWindow::PutDevice, "", true, false},
        {eWindow::UpgradeDevice, "", true, false},
        {eWindow::ApplyStyle, "", true, false},
        {eWindow::SellDialog, "", false, false},
    };
    for (const auto& row : opened)
    {
        SCOPED_TRACE("window " + std::to_string(int(row.window)) + " '" + row.key + "'");
        reset();
        EXPECT_EQ(row.has, windows.has(row.window));
        iCafeWindows::sOpen args;
        args.mKey = row.key;
        EXPECT_EQ(row.opens, windows.open(row.window, args));
        // Shown, and enabled at the end of its show.
        const auto settled = [&] { return windows.isOpen(row.window) && windows.view(row.window)->isEnabledInChain(); };
        EXPECT_EQ(row.opens, framesUntil(settled, row.opens ? 10 : 0.1));
        EXPECT_EQ(row.has, windows.view(row.window) != nullptr) << "made by now";
        windows.close(row.window);
        EXPECT_TRUE(framesUntil([&] { return !windows.isOpen(row.window); }, 10));
    }

    // Each anchor stands in its window; an unknown key finds none. The
    // recipe book still shows the page it last opened on.
    const struct
    {
        eAnchor anchor;
        std::string key;
        eWindow window;
        bool found;
    } anchors[] = {
        {eAnchor::ShopBox, offered[0], eWindow::DeviceShop, true},
        {eAnchor::ShopBox, notOffered[0], eWindow::DeviceShop, true},
        {eAnchor::ShopBox, "no_such_device", eWindow::DeviceShop, false},
        {eAnchor::OfferedShopBox, offered[0], eWindow::DeviceShop, true},
        {eAnchor::OfferedShopBox, notOffered[0], eWindow::DeviceShop, false},
        {eAnchor::ExteriorItem, "signboard1", eWindow::ExteriorShop, true},
        {eAnchor::ExteriorItem, "no_such_element", eWindow::ExteriorShop, false},
        {eAnchor::DepotReloadAll, "", eWindow::Depot, true},
        {eAnchor::DepotProduct, "tea_leaves", eWindow::Depot, true},
        {eAnchor::DepotProduct, "no_such_product", eWindow::Depot, false},
        {eAnchor::StaffHireButton, "waiter1", eWindow::Staff, true},
        {eAnchor::StaffHireButton, "nobody", eWindow::Staff, false},
        {eAnchor::RecipeCard, "espresso", eWindow::RecipeBook, true},
        {eAnchor::RecipeCard, "no_such_recipe", eWindow::RecipeBook, false},
    };
    for (const auto& row : anchors)
    {
        SCOPED_TRACE("anchor " + std::to_string(int(row.anchor)) + " '" + row.key + "'");
        const cView* anchor = windows.anchor(row.anchor, row.key);
        EXPECT_EQ(row.found, anchor != nullptr);
        const cView* window = windows.view(row.window);
        while (anchor && anchor != window)
            anchor = anchor->getParent();
        EXPECT_EQ(row.found, anchor != nullptr && anchor == window) << "the anchor stands in its window";
    }
    reset();
}
