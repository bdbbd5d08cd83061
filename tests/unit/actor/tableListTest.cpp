// The waiter's serving-table list over a serving table in the headless café
// scene: its scroll arithmetic, the boxes it makes from the table's orders
// with their freshness colours and looks, the wheel, the presses that close
// it, and what its boxes do with their orders: throw them away, clear the
// spoilt ones, ignore the ones still to be cooked, and cope with an order
// that has gone from under a box.
#include "Base/cClipPicture.h"
#include "Base/iPanelHost.h"
#include "Data/cGameDb.h"
#include "Data/sDeviceConfig.h"
#include "Data/sProductConfig.h"
#include "Data/sRecipeConfig.h"
#include "Game/scene/cGameOrder.h"
#include "Game/scene/cGameOrderTable.h"
#include "Game/scene/cOrderModels.h"
#include "Game/ui/cBoxScroll.h"
#include "Game/ui/cGameFinger.h"
#include "Game/ui/cGameHand.h"
#include "Game/ui/cOficiantTableList.h"
#include "Game/ui/cTableBox.h"
#include "Game/ui/tableListScroll.h"
#include "actorWorld.h"
#include "fakeCafe.h"
#include "garbageWorld.h"
#include "orderFiles.h"
#include "tezTestDiscard.h"
#include "tezTestFakeResources.h"
#include "tezTestUi.h"
#include "tezTestWidgetKit.h"
#include "ui/input/uiInputManager.h"
#include "ui/uiLogicUI.h"
#include "ui/uiScavenger.h"
#include "ui/views/uiMultilineText.h"
#include "ui/views/uiProgressFloat.h"

#include <OgreMaterialManager.h>
#include <algorithm>
#include <string>
#include <vector>

using namespace actor_test;
using tez::Float;

TEST(TableListScroll, BoxesFitTheVisibleHeightUpToExactlyFillingIt)
{
    // The overflow is count * offset - visible height, and the boxes fit while it is not above 0:
    // five boxes of 68 need 340, which is 68 more than 272. With room to spare the overflow is
    // negative, as with one box of 10 in 20.
    const struct { Float mVisHeight; Float mBoxOffset; std::size_t mCount; bool mFits; Float mOverflow; } cases[] = {
        {20, 10, 0, true, -20}, {20, 10, 1, true, -10}, {20, 10, 2, true, 0},
        {20, 10, 3, false, 10}, {20, 10, 5, false, 30}, {272, 68, 4, true, 0}, {272, 68, 5, false, 68},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.mCount) + " boxes " + std::to_string(c.mBoxOffset) + " apart in " +
                     std::to_string(c.mVisHeight));
        EXPECT_EQ(c.mFits, tableListScroll::fits(c.mVisHeight, c.mBoxOffset, c.mCount));
        EXPECT_FLOAT_EQ(c.mOverflow, tableListScroll::overflow(c.mVisHeight, c.mBoxOffset, c.mCount));
    }
}

TEST(TableListScroll, TheWheelMovesByOneBoxByItsSignAndTheOffsetStaysInRange)
{
    // OIS gives a notch as 120; a finer wheel gives less, only the sign counts.
    const struct { Float mOffset; int mStep; Float mAfter; } steps[] = {
        {0, -120, 10}, {10, -1, 20}, {20, 120, 10}, {10, 240, 0}, {0, 1, -10}, {30, 0, 30},
    };
    for (const auto& s : steps)
        EXPECT_FLOAT_EQ(s.mAfter, tableListScroll::wheel(s.mOffset, s.mStep, 10)) << s.mOffset << " " << s.mStep;

    // The range is 0 to the overflow. The last row is a list whose boxes all fit: its maximum is
    // negative, and the lower bound of 0 has to win.
    const struct { Float mOffset; Float mMax; Float mClamped; } clamps[] = {
        {-10, 20, 0}, {0, 20, 0}, {15, 20, 15}, {20, 20, 20}, {30, 20, 20}, {10, -10, 0},
    };
    for (const auto& c : clamps)
        EXPECT_FLOAT_EQ(c.mClamped, tableListScroll::clamp(c.mOffset, c.mMax)) << c.mOffset << " in 0.." << c.mMax;

    // A box shows only while it stands wholly inside the visible height.
    const struct { Float mTop; bool mInView; } views[] = {{-10, false}, {-1, false}, {0, true}, {10, true}, {11, false}};
    for (const auto& v : views)
        EXPECT_EQ(v.mInView, tableListScroll::inView(v.mTop, 10, 20)) << "top " << v.mTop;
}

TEST(TableListScroll, FreshnessIsTheShareOfDeathTimeLeftAndNothingWithoutADeathTime)
{
    // The value is 1 - elapsed / death time: 15 of 30 gives 0.5. It is not cut off at 0, so 45 of
    // 30 gives -0.5. A death time of 0 or less gives 0 without a division.
    const struct { Float mElapsed; Float mDeathTime; Float mFreshness; } cases[] = {
        {0, 30, 1}, {15, 30, 0.5f}, {30, 30, 0}, {45, 30, -0.5f}, {0, 0, 0}, {5, 0, 0}, {5, -30, 0},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(c.mFreshness, cTableBox::freshnessOf(c.mElapsed, c.mDeathTime))
            << "elapsed " << c.mElapsed << " of " << c.mDeathTime;
}

namespace table_list_test
{
    // The game files shared by the whole suite. SetUpTestSuite makes them and TearDownTestSuite
    // deletes them, so write() may be called only between the two.
    cGameDataFolder* gListData = nullptr;

    void write(const std::string& _name, const std::string& _text)
    {
        gListData->write(_name, _text);
    }

    const char* const kTakeSoundFile = "take.wav";
    const char* const kRecipePicture = "game/tips/recipe_cappuccino.png";
    // The window: 200 x 100 around (500, 300), so its top-left corner is
    // (400, 250); the first box stands at (460, 270) and the next ones 10
    // further down; two fit. The exit button stands just outside it.
    const char* const kListLayout =
        "<List Picture='panel.png' Position='500 300' Size='200 100' Delay='0' ShowTime='0.1' HideTime='0.1' "
        "Org='60 20' BoxOffset='10' VisHeight='20' UnknownName='Mixed order'>"
        "<Mask Position='500 300' Size='200 100'/>"
        "<ExitButton Visible='1' Enable='1' Picture='close.png' Position='610 245' Size='16 16'/>"
        "<VerticalScroll Visible='0' Enable='1' Picture='track.png' Position='590 300' Size='8 60' Layout='1'>"
        "<Slider Visible='1' Enable='1' Picture='knob.png' Size='8 8'/></VerticalScroll>"
        "<SubPictures><Back Tag='ScrollBack' Visible='0' Picture='back.png' Position='590 300' Size='10 60'/>"
        "</SubPictures>"
        "<Template Visible='1' Enable='1' Picture='box.png' Position='0 0' Size='100 10' Green='0 1 0 1' "
        "Yellow='1 1 0 1' Red='1 0 0 1' GreenValue='0.5' YellowValue='0.25' GarbageText='Spoilt' "
        "OrderText='To cook:'>"
        "<Name Visible='1' Enable='1' Position='10 0' Size='60 10'><Text></Text></Name>"
        "<MainIcon Visible='1' Enable='1' Picture='none.png' Position='-40 0' Size='8 8'/>"
        "<Component0 Visible='1' Enable='1' Position='-30 0' Size='4 4'/>"
        "<Component1 Visible='1' Enable='1' Position='-26 0' Size='4 4'/>"
        "<Component2 Visible='1' Enable='1' Position='-22 0' Size='4 4'/>"
        "<GarbageIcon Visible='0' Enable='1' Picture='garbage.png' Position='-40 0' Size='8 8'/>"
        "<Order Visible='0' Enable='1' Picture='ticket.png' Position='-40 0' Size='8 8'>"
        "<SubPictures><Icon Tag='Icon' Visible='0' Position='-40 0' Size='6 6'/></SubPictures></Order>"
        "<ProgressBack Visible='1' Enable='1' Picture='bar_back.png' Position='20 3' Size='40 4'/>"
        "<ProgressBar Visible='1' Enable='1' Picture='bar.png' Position='20 3' Size='40 4' Side='1' "
        "ProgressMaxValue='1'/>"
        "<Delete Visible='1' Enable='1' Picture='delete.png' Position='45 0' Size='6 6'/>"
        "</Template>"
        "<ProductMap><Item Id='espresso' Path='game/orders/espresso.xml'/>"
        "<Item Id='croissant' Path='game/orders/espresso.xml'/>"
        "<Item Id='order' Path='game/orders/order.xml'/></ProductMap>"
        "<PlateRecipeMap/>"
        "<RecipeMap><Item name='cappuccino' Path='game/tips/recipe_cappuccino.png'/></RecipeMap></List>";

    // The HUD as the list sees it: its menu mode and what it was given back.
    class cPanelHostJournal : public iPanelHost
    {
    public:
        void addOpenPanel(cGamePanel*) override {}
        void removeOpenPanel(cGamePanel*) override {}
        // The tests set the mode themselves, to close the list with and without the in-game menu
        // in force.
        tez::Bool isMenuMode() const override { return mMenuMode; }
        void disableInterface() override { mJournal.push_back("disableInterface"); }
        void enableInterface() override { mJournal.push_back("enableInterface"); }
        // Goes into the same journal as the interface calls, so that their order can be compared
        // as well.
        void setSceneEnabled(tez::Bool _enabled, cGamePanel*) override
        {
            mJournal.push_back(_enabled ? "scene on" : "scene off");
        }

        bool mMenuMode = false;
        std::vector<std::string> mJournal;
    };

    // A serving table in the scene, the hand with its fingers and the list, all over one set of
    // data files. The tests put orders on the table with cooked() and registered(), open the list,
    // and then act through the router's mouse or by calling a box's handlers directly. Quests and
    // sounds are recorded, so a take can be told from a mere removal.
    class cTableListTest : public cActorTest
    {
    protected:
        static void SetUpTestSuite()
        {
            // The base suite is set up first and torn down last, around the life of the data
            // files.
            cActorTest::SetUpTestSuite();
            gListData = new cGameDataFolder();
            write("game/gamedb.xml",
                  "<GameDb><LevelList><Level Id='0'/></LevelList><ProductList>"
                  "<Product Id='espresso' Component='false' ReceptType='0'>"
                  "<IconSmall Picture='espresso_small.png' Size='8 8'/></Product>"
                  "<Product Id='croissant' Component='false' ReceptType='1'/>"
                  "<Product Id='milk' Component='true' ReceptType='0'/>"
                  "<Product Id='sugar' Component='true' ReceptType='0'/></ProductList><RecipeList>"
                  "<Recipe Id='cappuccino' Desc='Cappuccino' MainProduct='espresso' Component1='milk' Type='0'/>"
                  "<Recipe Id='espresso' Desc='Espresso' MainProduct='espresso' Type='0'/>"
                  "<Recipe Id='croissant' Desc='Croissant' MainProduct='croissant' Type='1'/></RecipeList></GameDb>");
            // The hand: three places on row 700, every finger out of view
            // below them, the drink finger with two component slots.
            const std::string slots = "<Components><C Visible='0' Position='90 640'/><C Visible='0' "
                                      "Position='110 640'/></Components>";
            std::string hand = "<GameHand Visible='1' Enable='1'>";
            // The three fingers share one description. The first letter tells the cake finger
            // apart: it gets no component slots, while the other two get a pair each. Their order
            // gives the numbers the tests use, with 0 for drinks and 1 for cakes.
            for (const char* finger : {"DrinkFinger", "TortFinger", "IcecreamFinger"})
                hand += std::string("<") + finger + " Visible='0' Enable='1' Position='100 800' MovingSpeed='4' "
                        "OutOfScreenPosition='100 800'><Button Visible='1' Enable='1' Position='100 800' "
                        "Size='80 80'/><Product Visible='0' Enable='1' Position='100 800' Size='44 44'/>"
                        "<SelectedHover Visible='1' Position='100 800' Size='96 96'/><RecicleBin Visible='1' "
                        "Enable='1' Position='0 0' Size='64 64'/>" + (finger[0] == 'T' ? "" : slots) + "</" +
                        finger + ">";
            write("game/ui/gamehand.xml", hand + "<HandPanel Visible='0' Position='200 700' Size='400 100'/>"
                                                 "<MovingParams><P pos='100 700'/><P pos='200 700'/><P pos='300 700'/>"
                                                 "</MovingParams></GameHand>");
            write("Game/Sounds.xml", "<Sounds><s name='take_put_unit' path='" + std::string(kTakeSoundFile) +
                                         "'/></Sounds>");
            writeOrderFiles(*gListData);
            write(cOficiantTableList::kLayout, kListLayout);
            // Both order files give a death time of 30, from which the ages and the freshness
            // values in the tests follow.
            write("game/orders/espresso.xml", "<node name='Cup' DeathTime='30'><entity meshFile='box.mesh'/></node>");
            write("game/orders/order.xml", "<node name='Slip' DeathTime='30'><entity meshFile='box.mesh'/></node>");
            gListData->publish();
        }

        static void TearDownTestSuite()
        {
            delete gListData;
            gListData = nullptr;
            cActorTest::TearDownTestSuite();
        }

        cTableListTest()
        {
            mCafe.mScene = mScene.get();
            mVisit.seatStanding();
            for (const char* id : {"espresso", "cappuccino", "croissant"})
                mCafe.mRecipes.push_back(recipe(id));
            mModels.load();
            mTableConfig.mId = "oficiant_table";
            // Matches the five offsets in the table's description below, so that each output has a
            // place to stand.
            mTableConfig.mOutputCount = 5;
            mTable = new cGameOrderTable("Table", mVisit);
            mTable->setConfig(&mTableConfig);
            mTable->loadXML(tez::test::layout("<node name='Table'><OffsetList>"
                                              "<p offset='0 0 0'/><p offset='1 0 0'/><p offset='2 0 0'/>"
                                              "<p offset='3 0 0'/><p offset='4 0 0'/></OffsetList></node>")
                                .get());
            mScene->addActor(mTable);
            // The whole chain above the list has to be visible and enabled, or the check in open()
            // that the list is enabled in its chain could not hold.
            mRoot->show();
            mRoot->enable();
            mRoot->absoluteEnable();
            mVisit.seatStanding();
            mHand = new cGameHand(mRoot, mKit, mVisit);
            mList = new cOficiantTableList(mRoot, mKit, mVisit);
            // Where the serving table shows on the screen.
            mAnchor->setPosition(tez::cVector2(500, 300));
            mList->setAnchor(mAnchor);
            mResources.add(kRecipePicture, mRecipePicture);
        }

        ~cTableListTest() override
        {
            // The views hang under this root and use the kit, the router and the resources.
            // Destroying them in the destructor's body gets it done while those members still
            // exist.
            tez::test::discardNow(mRoot);
            tez::cScavenger::freeAll();
        }

        const sRecipeConfig* recipe(const char* _id) const { return mDb.findRecipe(_id); }
        const sProductConfig* product(const char* _id) const { return mDb.findProduct(_id); }

        // A cooked order of _recipe on the table, _elapsed seconds old.
        cGameOrder* cooked(const char* _recipe, Float _elapsed = 0)
        {
            // The first argument is for a loose product and stays null for a recipe; the last one
            // says whether the order is cooked already.
            return placed(mTable->addOrder(nullptr, recipe(_recipe), true), _elapsed);
        }
        // A registered order of _recipe, waiting to be cooked.
        cGameOrder* registered(const char* _recipe)
        {
            return placed(mTable->addOrder(nullptr, recipe(_recipe), false), 0);
        }
        // Turns the place that addOrder returned into the order standing there and sets its age. A
        // negative place means that no order was added.
        cGameOrder* placed(tez::Int _place, Float _elapsed)
        {
            EXPECT_GE(_place, 0);
            cGameOrder* order = mTable->findOrder(_place);
            // The age is set directly, so no test has to step the café through thirty seconds to
            // get a spoilt order.
            order->setElapsedTime(_elapsed);
            return order;
        }

        // The list opened over the table, its show finished.
        void open()
        {
            mList->showAnimated(true);
            // The show takes 0.1, and a run of 0.2 in steps of 1/64 carries it safely past its
            // end.
            mUiFrames.run(0.2f, 1.0f / 64);
            // ASSERT leaves this helper only: a test goes on after a failed open, though it is
            // marked as failed.
            ASSERT_TRUE(mList->isVisible());
            ASSERT_TRUE(mList->isEnabledInChain());
        }

        // Frames of the café and the interface together.
        void frames(int _count)
        {
            for (int i = 0; i < _count; ++i)
            {
                // The café goes first, so the interface sees the orders at the age they have
                // reached in this same frame.
                step(1.0f / 64);
                mUiLogic.process(1.0f / 64);
            }
        }

        // The router's mouse at UI point (_x, _y): a move there, a press or a
        // release there, a wheel turn of _wheel.
        const OIS::MouseState& mouse(int _x, int _y, int _wheel = 0)
        {
            mMouse.X.abs = _x;
            mMouse.Y.abs = _y;
            // Written on each call, with 0 by default, so that the turn of an earlier wheel event
            // does not come back with the next move or press.
            mMouse.Z.rel = _wheel;
            // An OIS mouse event keeps a reference to the state, so a member is returned here and
            // not a local copy.
            return mMouse;
        }
        void moveTo(int _x, int _y) { mRouter.mouseMoved(OIS::MouseEvent(nullptr, mouse(_x, _y))); }
        void press(int _x, int _y) { mRouter.mousePressed(OIS::MouseEvent(nullptr, mouse(_x, _y)), OIS::MB_Left); }
        void release(int _x, int _y)
        {
            mRouter.mouseReleased(OIS::MouseEvent(nullptr, mouse(_x, _y)), OIS::MB_Left);
        }
        void wheel(int _step)
        {
            // The wheel is turned where the pointer already is, so the event scrolls without
            // moving the pointer off the list.
            const tez::cVector2 at = mRouter.getPointerPosition();
            mRouter.mouseMoved(OIS::MouseEvent(nullptr, mouse(int(at.x), int(at.y), _step)));
        }

        std::vector<Float> boxTops() const
        {
            std::vector<Float> tops;
            for (const cTableBox* box : mList->getBoxes())
                tops.push_back(box->getPosition().y);
            return tops;
        }

        // How often the quests heard of an order taken from the table.
        int taken() const
        {
            // Counts this one event among all those reported, because a finger reports events of
            // its own when it is filled.
            return int(std::count(mQuests.mReported.begin(), mQuests.mReported.end(), cTableBox::kTakeEvent));
        }

        int played(const std::string& _file) const
        {
            return int(std::count(mSound.mPlayed.begin(), mSound.mPlayed.end(), _file));
        }

        cGameDb mDb;
        cOrderModels mModels;
        cFakeCafe mCafe;
        // Declared after the café, and the quests' seat after the quests, so that each seat is
        // destroyed before what it refers to.
        tCafeVisitSeat<iCafe> mCafeSeat{mVisit, mCafe};
        actor_test::cRecordingQuests mQuests;
        tCafeVisitSeat<iQuestEvents> mQuestsSeat{mVisit, mQuests};
        sDeviceConfig mTableConfig;
        cGameOrderTable* mTable = nullptr;
        tez::test::cFakeResources mResources;
        tez::cInputManagerUI mRouter;
        // Takes the resources and the router in its initialiser, so both must be declared above
        // it. The same holds for the frame loop and the interface logic.
        tez::test::cTestWidgetKit mKit{mClock, mResources, mRouter};
        tez::cLogicUI mUiLogic;
        tez::test::cFakeFrameLoop mUiFrames{mClock, mUiLogic};
        OIS::MouseState mMouse;
        tez::cView* mRoot = new tez::cView(nullptr);
        // Made as a child of the root, which therefore has to be initialised first; discarding the
        // root takes the anchor with it.
        tez::cControl* mAnchor = new tez::cControl(mRoot);
        const Ogre::ResourcePtr mRecipePicture = tez::test::makeTexture(64, 64, 64, 64);
        cGameHand* mHand = nullptr;
        cOficiantTableList* mList = nullptr;
    };
}

using table_list_test::cTableListTest;
using table_list_test::kTakeSoundFile;
using table_list_test::cPanelHostJournal;

TEST_F(cTableListTest, ReadsItsLayoutAndStartsHidden)
{
    EXPECT_EQ(mList, cOficiantTableList::getInstance());
    EXPECT_FALSE(mList->isVisible());
    EXPECT_FLOAT_EQ(60, mList->getOrg().x);
    EXPECT_FLOAT_EQ(20, mList->getOrg().y);
    EXPECT_FLOAT_EQ(10, mList->getBoxOffset());
    EXPECT_FLOAT_EQ(20, mList->getVisHeight());
    EXPECT_EQ(tez::UTFString("Mixed order"), mList->getUnknownName());
    // The button keeps the position from the layout, 610, and is not shifted by the window's own
    // centre.
    EXPECT_FLOAT_EQ(610, mList->getExitButton()->getPosition().x);
    EXPECT_THROW(new cOficiantTableList(mRoot, mKit, mVisit), Ogre::Exception) << "one list at a time";
}

TEST_F(cTableListTest, EachOrderOfTheTableGetsABoxWithItsLook)
{
    cooked("espresso");
    cooked("cappuccino", 20);
    registered("cappuccino");
    const sProductConfig* milk = product("milk");
    // The components are passed as an array with its length; the address of a single pointer
    // serves as an array of one.
    ASSERT_GE(mTable->addOrder(product("croissant"), &milk, 1), 0);
    open();

    const std::vector<cTableBox*>& boxes = mList->getBoxes();
    ASSERT_EQ(4u, boxes.size());
    for (size_t i = 0; i < boxes.size(); ++i)
        EXPECT_EQ(mTable->getOrders()[i]->getSlot(), boxes[i]->getPlace()) << "box " << i;

    // A fresh cooked recipe: its name, its main product's icon, a full green bar.
    EXPECT_EQ(tez::UTFString("Espresso"), boxes[0]->getName()->getString());
    EXPECT_TRUE(boxes[0]->isReady());
    EXPECT_EQ(product("espresso"), boxes[0]->getMainProduct());
    EXPECT_TRUE(boxes[0]->getMainIcon()->isOwnVisible());
    EXPECT_FLOAT_EQ(1, boxes[0]->getProgressBar()->getCurrentValue());
    EXPECT_EQ(tez::Color(0, 1, 0, 1), boxes[0]->getProgressBar()->getColor());
    EXPECT_FALSE(boxes[0]->getOrder()->isOwnVisible());

    // An older one: a third of its time left, yellow.
    EXPECT_NEAR(1.0f / 3, boxes[1]->getFreshness(), 1e-3);
    EXPECT_EQ(tez::Color(1, 1, 0, 1), boxes[1]->getProgressBar()->getColor());
    EXPECT_EQ(1u, boxes[1]->getComponentCount());

    // A recipe still to be cooked: the ticket with the recipe's picture, no bar.
    EXPECT_FALSE(boxes[2]->isReady());
    EXPECT_EQ(tez::UTFString("To cook: Cappuccino"), boxes[2]->getName()->getString());
    EXPECT_FALSE(boxes[2]->getMainIcon()->isOwnVisible());
    EXPECT_FALSE(boxes[2]->getProgressBack()->isOwnVisible());
    EXPECT_TRUE(boxes[2]->getOrder()->isOwnVisible());
    // The ticket is a picture of its own with the recipe's icon as a tagged part inside it, so
    // both have to be checked for being visible.
    const cClipPicture* icon = boxes[2]->getOrder()->getSubPicture(tez::UTFString(cTableBox::kOrderIconTag));
    ASSERT_NE(nullptr, icon);
    EXPECT_TRUE(icon->isOwnVisible());
    EXPECT_EQ(mRecipePicture, const_cast<cClipPicture*>(icon)->getPicture());

    // A loose product: the list's name for it, the product and its components.
    EXPECT_EQ(nullptr, boxes[3]->getRecipe());
    EXPECT_EQ(tez::UTFString("Mixed order"), boxes[3]->getName()->getString());
    EXPECT_EQ(product("croissant"), boxes[3]->getMainProduct());
    EXPECT_EQ(milk, boxes[3]->getComponent(0));
    // The small component icons stay hidden and disabled in each of the boxes, although two of
    // them do hold a component.
    for (const cTableBox* box : boxes)
        for (tez::UInt slot = 0; slot < cTableBox::kComponentSlots; ++slot)
            EXPECT_FALSE(box->getComponentIcon(slot)->isOwnVisible() || box->getComponentIcon(slot)->isOwnEnabled());
}

TEST_F(cTableListTest, TheBarTakesItsColourByFreshnessAndAnEmptyOneShowsTheGarbage)
{
    cooked("espresso");
    open();
    cTableBox* box = mList->getBoxes().at(0);
    // The values are cast to the box's own colour type below, so their order has to follow that
    // type.
    enum { GREEN, YELLOW, RED };
    const tez::Color colours[] = {tez::Color(0, 1, 0, 1), tez::Color(1, 1, 0, 1), tez::Color(1, 0, 0, 1)};
    // Each limit belongs to the better colour: 0.5 is still green and 0.49 yellow, 0.25 still
    // yellow and 0.24 red. The garbage appears from 0 downwards, so 0.01 is red but not yet
    // spoilt.
    const struct { Float mFreshness; int mColour; bool mGarbage; } cases[] = {
        {1.0f, GREEN, false},  {0.5f, GREEN, false},   {0.49f, YELLOW, false}, {0.25f, YELLOW, false},
        {0.24f, RED, false},   {0.01f, RED, false},    {0.0f, RED, true},      {-0.5f, RED, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE("freshness " + std::to_string(c.mFreshness));
        box->setFreshness(c.mFreshness);
        // Setting the freshness stores a value; the bar, the icons and the name are checked after
        // the view has been brought up to date with it.
        box->updateView();
        EXPECT_EQ(cTableBox::eColour(c.mColour), box->colourAt(c.mFreshness));
        EXPECT_EQ(colours[c.mColour], box->getProgressBar()->getColor());
        EXPECT_EQ(c.mGarbage, box->getGarbageIcon()->isOwnVisible());
        if (c.mGarbage)
        {
            EXPECT_FALSE(box->getMainIcon()->isOwnVisible());
            EXPECT_EQ(tez::UTFString("Spoilt"), box->getName()->getString());
        }
    }
}

TEST_F(cTableListTest, AnOrderWithoutADeathTimeShowsSpoiltInsteadOfDividingByZero)
{
    cGameOrder* order = cooked("espresso", 3);
    // An age of 3 out of 30 gives 0.9. The order's form of the function has to agree with the
    // formula before the zero case is tried.
    EXPECT_FLOAT_EQ(0, cTableBox::freshnessOf(*order) - (1 - 3.0f / 30));
    open();
    cTableBox* box = mList->getBoxes().at(0);
    // The order itself has a death time of 30, so the value for a death time of 0 is worked out
    // separately and handed to the box.
    box->setFreshness(cTableBox::freshnessOf(0, 0));
    box->updateView();
    EXPECT_TRUE(box->getGarbageIcon()->isOwnVisible());
    EXPECT_EQ(tez::Color(1, 0, 0, 1), box->getProgressBar()->getColor());
}

TEST_F(cTableListTest, TheScrollIndicatorShowsOnlyWhileTheBoxesDoNotFit)
{
    open();
    // A list over an empty table opens all the same, with no boxes and nothing to scroll.
    EXPECT_TRUE(mList->getBoxes().empty());
    EXPECT_FALSE(mList->getVerticalScroll()->isOwnVisible());
    EXPECT_FALSE(mList->getSubPicture(tez::UTFString(cOficiantTableList::kScrollBackTag))->isOwnVisible());
    press(500, 300);
    release(500, 300);
    // The hide takes 0.1, so the list is still on its way out right after the release and is
    // checked once the run is over.
    mUiFrames.run(0.2f, 1.0f / 64);
    EXPECT_FALSE(mList->isVisible()) << "a release with no box left closes the list";

    cooked("espresso");
    cooked("espresso");
    open();
    EXPECT_EQ(2u, mList->getBoxes().size());
    EXPECT_FALSE(mList->getVerticalScroll()->isOwnVisible()) << "two boxes of 10 fill 20 exactly";
    // The window's top edge at 250 plus the list's origin of 20 gives 270 for the first box, and
    // each further one stands 10 lower.
    EXPECT_EQ((std::vector<Float>{270, 280}), boxTops());

    cooked("espresso");
    // The list is open already and no frame has run since the order was added, so it is told to
    // read the table again.
    mList->updateContent();
    EXPECT_TRUE(mList->getVerticalScroll()->isOwnVisible());
    EXPECT_TRUE(mList->getSubPicture(tez::UTFString(cOficiantTableList::kScrollBackTag))->isOwnVisible());
    EXPECT_FLOAT_EQ(0, mList->getVerticalScroll()->getValue());
    EXPECT_FLOAT_EQ(0, mList->getScrollOffset());
    // The third box starts at 20 below the list's origin, where the visible height ends, and is
    // hidden as a whole and not cut.
    EXPECT_FALSE(mList->getBoxes()[2]->isOwnVisible()) << "the third box lies below the visible height";
}

TEST_F(cTableListTest, TheWheelScrollsOneBoxAStepWithinTheOverflow)
{
    for (int i = 0; i < 4; ++i)
        cooked("espresso");
    open();
    // The wheel helper turns at the pointer's present position, so the pointer has to be put over
    // the list first.
    moveTo(500, 300);
    // Four boxes of 10 in a height of 20 overflow by 20, so the third step down stays at 20 and
    // the last one up stays at 0. A turn of 0 in between leaves the offset alone.
    const struct { int mStep; Float mOffset; } steps[] = {{-120, 10}, {-120, 20}, {-120, 20}, {120, 10}, {0, 10},
                                                          {120, 0},   {120, 0}};
    for (const auto& s : steps)
    {
        wheel(s.mStep);
        SCOPED_TRACE("step " + std::to_string(s.mStep) + " to " + std::to_string(s.mOffset));
        EXPECT_FLOAT_EQ(s.mOffset, mList->getScrollOffset());
        // The offset and the indicator are two values that must move together, or the knob would
        // show another place than the boxes do.
        EXPECT_FLOAT_EQ(s.mOffset, mList->getVerticalScroll()->getValue());
        EXPECT_FLOAT_EQ(20, mList->getVerticalScroll()->getMax()) << "four boxes of 10 over 20";
        EXPECT_FLOAT_EQ(270 - s.mOffset, mList->getBoxes()[0]->getPosition().y);
        // At an offset of 10 the four tops are -10, 0, 10 and 20, so the two boxes in the middle
        // show and the outer ones do not.
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(tableListScroll::inView(10 * Float(i) - s.mOffset, 10, 20),
                      mList->getBoxes()[i]->isOwnVisible()) << "box " << i;
    }
}

TEST_F(cTableListTest, APressOutsideClosesTheListAndAPressOnItHoldsIt)
{
    cooked("espresso");
    open();
    // The rectangle counts with its edges; the exit button beside it counts
    // while it is hovered.
    const struct { int mX; int mY; bool mUnder; } points[] = {
        {500, 300, true}, {400, 250, true}, {600, 350, true}, {399, 300, false}, {500, 351, false}, {610, 245, true},
    };
    for (const auto& p : points)
    {
        // The answer depends on where the router last saw the pointer, so each point needs a real
        // move.
        moveTo(p.mX, p.mY);
        EXPECT_EQ(p.mUnder, mList->isUnderCursor()) << p.mX << " " << p.mY;
    }

    press(500, 300);
    EXPECT_TRUE(mList->isPressed());
    release(500, 300);
    EXPECT_FALSE(mList->isPressed());
    EXPECT_TRUE(mList->isVisible()) << "a release with boxes keeps it open";

    moveTo(700, 300);
    press(700, 300);
    mUiFrames.run(0.2f, 1.0f / 64);
    EXPECT_FALSE(mList->isVisible());
    // A closed list must let go of the router, or it would go on receiving the presses and moves
    // meant for the café.
    EXPECT_FALSE(mRouter.isMousePressBinded(mList, &cOficiantTableList::mousePressed));
    EXPECT_FALSE(mRouter.isMouseMoveBinded(mList, &cOficiantTableList::mouseMoved));
}

TEST_F(cTableListTest, DeletingThrowsAnyOrderAwayAndScrollsBackToTheTop)
{
    for (int i = 0; i < 3; ++i)
        cooked("espresso");
    registered("cappuccino");
    open();
    moveTo(500, 300);
    // Four orders overflow by 20, so one step leads to 10 and leaves room on either side.
    wheel(-120);
    ASSERT_FLOAT_EQ(10, mList->getScrollOffset());

    // Read beforehand, because the deletion rebuilds the boxes and this one does not outlast it as
    // part of the list.
    const tez::UInt registeredPlace = mList->getBoxes()[3]->getPlace();
    // The handler is given the delete button and finds the box and its order from there.
    cTableBox::onDelete(mList->getBoxes()[3]->getDelete());
    EXPECT_EQ(nullptr, mTable->findOrder(tez::Int(registeredPlace))) << "an order still to be cooked goes too";
    EXPECT_EQ(3u, mTable->getOrders().size());
    EXPECT_EQ(3u, mList->getBoxes().size());
    // Three boxes still overflow by 10, so an offset of 10 would have stayed in range. The 0
    // therefore comes from going back to the top and not from the limit.
    EXPECT_FLOAT_EQ(0, mList->getScrollOffset());
    EXPECT_FLOAT_EQ(0, mList->getVerticalScroll()->getValue());

    cTableBox::onDelete(mList->getBoxes()[0]->getDelete());
    EXPECT_EQ(2u, mTable->getOrders().size());
    EXPECT_FALSE(mList->getVerticalScroll()->isOwnVisible()) << "the two left fit";
}

TEST_F(cTableListTest, ClickingASpoiltOrderClearsItAndOneStillToBeCookedStays)
{
    // An age of 30 out of 30 is a freshness of exactly 0, the first value that counts as spoilt.
    cooked("espresso", 30);
    registered("cappuccino");
    const int putSounds = played(kTakeSoundFile);
    // The order finds out that it is dead when the café is stepped; setting its age alone is not
    // relied on here.
    frames(1);
    ASSERT_TRUE(mTable->getOrders()[0]->isDead());
    open();
    cTableBox* waiting = mList->getBoxes()[1];
    cTableBox::onButton(waiting);
    EXPECT_EQ(2u, mTable->getOrders().size()) << "an order still to be cooked is not taken";
    // The same box object is still in the list, which a rebuild would have replaced.
    EXPECT_EQ(waiting, mList->getBoxes()[1]) << "nor is the list rebuilt";

    // The spoilt one, pressed as the player does.
    const tez::cVector2 at = mList->getBoxes()[0]->getPosition();
    moveTo(int(at.x), int(at.y));
    frames(1);
    press(int(at.x), int(at.y));
    EXPECT_EQ(1u, mTable->getOrders().size());
    // The order left is the one still to be cooked, so the press removed the spoilt one and not
    // its neighbour.
    EXPECT_FALSE(mTable->getOrders()[0]->isReady());
    EXPECT_EQ(1u, mList->getBoxes().size());
    EXPECT_EQ(0, taken()) << "clearing is no take";
    // Compared with the count from before the list was opened: throwing away makes no take sound.
    EXPECT_EQ(putSounds, played(kTakeSoundFile));
}

TEST_F(cTableListTest, ABoxWhoseOrderHasGoneOnlyHasTheListRebuilt)
{
    cooked("espresso");
    cooked("espresso");
    open();
    cTableBox* first = mList->getBoxes()[0];
    cTableBox* second = mList->getBoxes()[1];
    // The order is taken from the table behind the list's back, so the box still names a place
    // where nothing stands.
    mTable->removeOrder(tez::Int(first->getPlace()));
    frames(1);
    cTableBox::onButton(first);
    // Pressing the box of the missing order takes nothing from its neighbour: one order and one
    // box are left, and they belong together.
    EXPECT_EQ(1u, mList->getBoxes().size());
    EXPECT_EQ(1u, mTable->getOrders().size());

    mTable->removeOrder(tez::Int(second->getPlace()));
    cTableBox::onDelete(second->getDelete());
    EXPECT_TRUE(mList->getBoxes().empty());
    EXPECT_EQ(0, taken());
}

TEST_F(cTableListTest, TakingACookedOrderPutsItsRecipeIntoItsFingerWithItsAge)
{
    cooked("cappuccino", 12);
    open();
    const int sounds = played(kTakeSoundFile);
    cTableBox::onButton(mList->getBoxes().at(0));

    // The recipe is of type 0, the drinks, so it goes into finger 0 and not into the first one
    // that happens to be free.
    const cGameFinger* drink = mHand->getFinger(0);
    ASSERT_NE(nullptr, drink->getProduct());
    EXPECT_EQ("cappuccino", drink->getProduct()->mId);
    // The finger holds the recipe and also its parts, the main product and the milk, which the
    // recipe's record names.
    EXPECT_EQ(product("espresso"), drink->getMainProduct());
    EXPECT_EQ(product("milk"), drink->getComponent(0));
    EXPECT_FLOAT_EQ(12, product("espresso")->mElapsedTime) << "the main product's record keeps the order's age";
    EXPECT_TRUE(mTable->getOrders().empty());
    EXPECT_TRUE(mList->getBoxes().empty());
    EXPECT_EQ(1, taken()) << "after the finger's own \"make_complex_drink\"";
    // The finger reports first and the box last, so the take is the final entry.
    EXPECT_EQ(cTableBox::kTakeEvent, mQuests.mReported.back());
    EXPECT_EQ(sounds + 1, played(kTakeSoundFile));
}

TEST_F(cTableListTest, AnOrderWaitsWhileTheFingerOfItsKindIsTaken)
{
    // Fills the drink finger beforehand. The cappuccino needs that one, while the croissant is of
    // type 1 and goes to the cake finger.
    mHand->addProduct(*product("espresso"), tez::cVector2(0, 0));
    cooked("cappuccino");
    cooked("croissant");
    open();
    cTableBox::onButton(mList->getBoxes().at(0));
    // A refused take leaves the order on the table and reports nothing, so the player can try
    // again once the finger is empty.
    EXPECT_EQ(2u, mTable->getOrders().size()) << "the drink finger holds an espresso already";
    EXPECT_EQ(0, taken());
    EXPECT_EQ(product("espresso"), mHand->getFinger(0)->getMainProduct());

    // The cappuccino stayed in its place, so the croissant is still the second box.
    cTableBox::onButton(mList->getBoxes().at(1));
    EXPECT_EQ(1u, mTable->getOrders().size()) << "the cake finger is free";
    EXPECT_EQ(product("croissant"), mHand->getFinger(1)->getMainProduct());
}

TEST_F(cTableListTest, ALooseProductTakenAndPutBackKeepsItsAge)
{
    const sProductConfig* sugar = product("sugar");
    // Added as a product with a component and without a recipe, the form an order has when the
    // mixture matches nothing known.
    const tez::Int place = mTable->addOrder(product("espresso"), &sugar, 1);
    placed(place, 9);
    open();
    cTableBox::onButton(mList->getBoxes().at(0));
    cGameFinger* drink = mHand->getFinger(0);
    ASSERT_NE(nullptr, drink->getProduct());
    EXPECT_EQ(cGameFinger::UNKNOWN_RECIPE, drink->getProduct()->mId) << "espresso with sugar makes no recipe";
    EXPECT_EQ(sugar, drink->getComponent(0));
    ASSERT_TRUE(mTable->getOrders().empty());

    // The list still shows: a press on the finger puts its content back.
    mList->updateContent();
    ASSERT_TRUE(mList->isShown());
    drink->onPress();
    ASSERT_EQ(1u, mTable->getOrders().size());
    cGameOrder* back = mTable->getOrders()[0];
    EXPECT_EQ(nullptr, back->getRecipe());
    EXPECT_EQ(product("espresso"), back->getProduct());
    EXPECT_EQ(sugar, back->getComponent(0));
    // No frame runs between the take and the return, so the age must be exactly the 9 it left
    // with.
    EXPECT_FLOAT_EQ(9, back->getElapsedTime()) << "put back, the product ages on";
    EXPECT_EQ(nullptr, drink->getMainProduct());
    EXPECT_EQ(1u, mList->getBoxes().size()) << "the list shows it again";
}

TEST_F(cTableListTest, AMovingFingerCountsAsAClickForTheList)
{
    open();
    // Far from the window and from the exit button, so that a finger is all that can make the list
    // count the point as its own.
    moveTo(900, 100);
    EXPECT_FALSE(mList->isUnderCursor());
    // The state is set by hand, in place of moving the pointer onto the finger, to separate the
    // finger's part from the pointer's position.
    mHand->getFinger(1)->getButton()->setState(tez::BS_PRESSED);
    EXPECT_TRUE(mList->isUnderCursor());
    // The same press without a finger involved would close the list, as any press outside does.
    press(900, 100);
    EXPECT_TRUE(mList->isShown()) << "a press on a finger leaves the list open";
}

TEST_F(cTableListTest, ClosingTheListGivesTheCafeBackUnlessTheMenuKeepsItOrTheListWasNeverOpen)
{
    cPanelHostJournal host;
    tWidgetKitPlug<iPanelHost> hostPlug(mKit, host);
    mVisit.seatStanding();
    // The order matters: the interface is enabled first and the scene switched on after it.
    const std::vector<std::string> givenBack = {"enableInterface", "scene on"};
    cooked("espresso");
    // Both ways of hiding are tried, the animated one and the immediate one, since each could give
    // the café back on its own.
    mList->hideAnimated();
    mList->hide();
    EXPECT_TRUE(host.mJournal.empty()) << "a list that was never open gives nothing back";

    open();
    mList->hideAnimated();
    mUiFrames.run(0.2f, 1.0f / 64);
    ASSERT_FALSE(mList->isVisible());
    ASSERT_FALSE(host.mJournal.empty());
    EXPECT_EQ(givenBack, std::vector<std::string>(host.mJournal.begin(), host.mJournal.begin() + 2));
    // Emptied, so that anything found after the repeated hide must come from that call.
    host.mJournal.clear();
    mList->hide();
    EXPECT_TRUE(host.mJournal.empty()) << "a repeated hide gives nothing back again";

    open();
    // Switched on once the list is open, so that it is the closing which has to take notice of it.
    host.mMenuMode = true;
    mList->hideAnimated();
    mUiFrames.run(0.2f, 1.0f / 64);
    EXPECT_FALSE(mList->isVisible());
    EXPECT_TRUE(host.mJournal.empty()) << "the in-game menu keeps the café stopped behind itself";
}

TEST_F(cTableListTest, AnOrderWhoseRecipeHasNoPictureShowsItsTicketAndWarnsOnce)
{
    // The layout's recipe pictures have an entry for the cappuccino alone, so the espresso is a
    // recipe without one.
    registered("espresso");
    // Cleared after the order is made, so that only the opening and the frames after it are
    // counted.
    log().clear();
    open();
    // Thirty frames give a warning tied to the drawing or updating of the box ample chance to
    // repeat itself.
    frames(30);
    const cTableBox* box = mList->getBoxes().at(0);
    EXPECT_TRUE(box->getOrder()->isOwnVisible());
    EXPECT_FALSE(box->getOrder()->getSubPicture(tez::UTFString(cTableBox::kOrderIconTag))->isOwnVisible());
    const std::vector<std::string> lines = log().lines();
    // A line counts when it holds both the word Warning and the recipe's id, so other messages of
    // the opening do not disturb the count.
    EXPECT_EQ(1, std::count_if(lines.begin(), lines.end(), [](const std::string& _line) {
                  return _line.find("Warning") != std::string::npos && _line.find("espresso") != std::string::npos;
              })) << "once for the box, not every frame";
}
