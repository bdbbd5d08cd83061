// The player at a device, without a window: the tip and the brightened
// output under the pointer, clicks that start cooking or loading, clear
// garbage or open the sell dialog, the gates of the HUD, the closed café and
// the tutorial, and the pickable flag of each edit regime. The picks are
// made by hand as the scene's picking delivers them (sub-index 0 the body,
// i + 1 output i's billboard); a camera looks down at the floor so that
// devices have a place on screen.
#include "Data/cGameDb.h"
#include "Data/sDeviceConfig.h"
#include "Data/sTutorialTip.h"
#include "Game/cCafeRegime.h"
#include "Game/cTutorial.h"
#include "tezTestTutorial.h"
#include "Game/scene/cBillboardAnimation.h"
#include "Game/scene/cDeviceTip.h"
#include "Game/scene/cGameDevice.h"
#include "Game/scene/cGarbage.h"
#include "Game/scene/materialTint.h"
#include "Effects/cArcMoveEffect.h"
#include "Game/scene/iServingTableList.h"
#include "Game/ui/cGameFinger.h"
#include "Game/ui/cGameHand.h"
#include "Game/ui/cGrid.h"
#include "actorWorld.h"
#include "fakeCafe.h"
#include "fakeViews.h"
#include "scene/sceneCameraActor.h"
#include "scene/scenePickInfo.h"
#include "tezTestDiscard.h"
#include "tezTestResources.h"
#include "tezTestStandingKit.h"
#include "tezTestUi.h"
#include "ui/uiScavenger.h"
#include "ui/views/uiTextLine.h"
#include "utils/tezRenderGridFactory.h"
#include "utils/tezXmlManager.h"

#include <OgreMaterialManager.h>
#include <OgreRoot.h>
#include <OgreCamera.h>
#include <OgrePass.h>
#include <OgreTechnique.h>
#include <OgreTextureUnitState.h>

#include <functional>
#include <string>
#include <vector>

using namespace actor_test;
using tez::Bool;
using tez::Int;
using tez::String;
using tez::UInt;

// Named: the test sources are compiled in batches.
namespace device_interaction_test
{
    // A brewer cooks coffee (sold for 10, movable); a case reloads cakes and
    // cones (neither sold nor moved, full on start); a bottle supplies syrup, a fridge
    // milk; a table has two seats. The tutorial's tips: "hold" pauses, the others do not.
    const char* const kDatabase = R"(<GameDb>
  <LevelList><Level Id="0" Period="100"/></LevelList>
  <DepotProductList><Depot Id="beans"/><Depot Id="cake_box"/><Depot Id="cone_box"/></DepotProductList>
  <ProductList>
    <Product Id="coffee" name="Coffee" DepotProduct="beans"/>
    <Product Id="cake" name="Cake" ReceptType="1" DepotProduct="cake_box"/>
    <Product Id="cone" name="Cone" ReceptType="2" DepotProduct="cone_box"/>
    <Product Id="syrup" name="Syrup" Component="true"/>
    <Product Id="milk" name="Milk" Component="true"/>
  </ProductList>
  <DeviceList><Automat>
    <DeviceItem Id="brewer" Geometry="test/device.xml" Output="coffee" WorkSpeed="6" OutputCount="3" CanBeMoved="true" SellPrice="10"/>
    <DeviceItem Id="case" Geometry="test/device.xml" Output="cake" Output1="cone" LoadSpeed="4" OutputCount="2" ReadyOnStart="true"/>
    <DeviceItem Id="bottle" Geometry="test/device.xml" Output="syrup" CanBeMoved="true"/>
    <DeviceItem Id="fridge" Geometry="test/device.xml" Output="milk"/>
    <DeviceItem Id="table" Geometry="test/device.xml" CanBeMoved="true" SellPrice="5"/>
    <DeviceItem Id="espresso" Geometry="test/device.xml" Output="coffee" WorkSpeed="6" OutputCount="3"/>
    <DeviceItem Id="espresso1" Geometry="test/device.xml" Output="coffee" WorkSpeed="6" OutputCount="3"/>
    <DeviceItem Id="icecream_case1" Geometry="test/device.xml" Output="cone" LoadSpeed="4" OutputCount="2"/>
  </Automat></DeviceList>
  <TutorialItems>
    <Tip Id="hold" Pause="true"/><Tip Id="component_order" Pause="true"/><Tip Id="click_hand" Pause="true"/>
    <Tip Id="give_task" Pause="false"/><Tip Id="click_cofem" Pause="false"/><Tip Id="take_cup" Pause="false"/>
    <Tip Id="give_cruassan" Pause="false"/><Tip Id="click_garbage" Pause="false"/><Tip Id="other" Pause="false"/>
    <Tip Id="buy_element" Pause="false"/>
  </TutorialItems>
</GameDb>)";

    // The material every billboard draws in (a clone each), with the
    // texture unit the brightening works on.
    const char* const kMaterial = "DeviceInteractionTest";
    // Output billboards of the case: each with its own mask, output 0 around
    // the device's screen position, output 1 well above it.
    const char* const kCaseOutputs =
        "<ItemsAnimation FramesCount='3' AnimColumns='3' MaskSize='20 20'/>"
        "<ItemsAnimation1 FramesCount='3' AnimColumns='3' "
        "MaskOffset='0 -200' MaskSize='20 20'/>";
    const char* const kBrewerParts =
        "<DeviceAnimation FramesCount='1'/>"
        "<WorkAnimation AnimLength='2' FramesCount='4' AnimColumns='4'/>"
        "<ItemsAnimation FramesCount='4' AnimColumns='4' MaskSize='20 20'/>";
    const char* const kTip = "<Tip Size='80 40'><SubPictures><Icon Tag='icon' Size='10 10'/></SubPictures>"
                             "<SubTexts><Name Tag='name' String='-'/></SubTexts></Tip>";

    cGameDataFolder* gData = nullptr;
    tez::cRenderGridFactory* gGridFactory = nullptr;

    // Pictures without textures (the hand's products show nothing here);
    // layouts from the game data.
    class cNoTextures : public tez::test::cFakeResourceManager
    {
    public:
        Ogre::ResourcePtr getTexture(const String&) override { return Ogre::ResourcePtr(); }
        Ogre::ResourcePtr getXmlResource(const String& _name) override
        {
            return tez::cXmlManager::getXmlResource(_name);
        }
    };

    // The running café that makes the devices it is asked for with _make.
    class cBuildingCafe : public cFakeCafe
    {
    public:
        cGameDevice* createBaseDevice(const String& _configId, const sCellPoint& _cell, Bool _mount,
                                      Int _id) override
        {
            mAsked.push_back(_configId + " on " + std::to_string(_cell.mX) + " " + std::to_string(_cell.mY) +
                             (_mount ? " mounted" : "") + " id " + std::to_string(_id));
            return mMake ? mMake(_configId) : nullptr;
        }
        cGameDevice* addDevice(const sCellPoint&, cGameDevice* _device) override
        {
            mDevices.push_back(_device);
            return _device;
        }

        std::function<cGameDevice*(const String&)> mMake;
        std::vector<std::string> mAsked;
    };

    // The serving-table list, shown and under the pointer as a test says.
    class cPointedList : public iServingTableList
    {
    public:
        void anchorAt(iScreenAnchor*) override {}
        void open() override {}
        Bool isShown() const override { return mShown; }
        Bool isSettled() const override { return true; }
        Bool isUnderCursor() const override { return mUnderCursor; }
        void updateContent() override {}
        void scrollToTop() override {}
        tez::cVector2 getFlightTarget() const override { return tez::cVector2(0, 0); }
        tez::Float getFlightDepth() const override { return 0; }

        bool mShown = false;
        bool mUnderCursor = false;
    };

    // Whether billboard _billboard is brightened: its texture shown twice
    // as bright as the manual colour.
    bool isBright(const cBillboardAnimation* _billboard)
    {
        const Ogre::TextureUnitState* unit = _billboard ? firstTextureUnit(_billboard->getMaterial()) : nullptr;
        return unit && unit->getColourBlendMode().operation == Ogre::LBX_MODULATE_X2;
    }

    class cDeviceInteractionTest : public cActorTest
    {
    protected:
        static void SetUpTestSuite()
        {
            cActorTest::SetUpTestSuite();
            gData = new cGameDataFolder();
            gData->write("game/gamedb.xml", kDatabase);
            gData->write("test/device.xml", "<Device/>");
            gData->write("Game/Sounds.xml", "<Sounds/>");
            // The hand's three places; the drink finger takes two components.
            gData->write("game/ui/gamehand.xml",
                         "<Hand><DrinkFinger><Components><C1/><C2/></Components></DrinkFinger><TortFinger/>"
                         "<IcecreamFinger><Components><C1/></Components></IcecreamFinger>"
                         "<MovingParams><P pos='100 700'/><P pos='200 700'/><P pos='300 700'/></MovingParams></Hand>");
            gData->write("game/effects/HandArrow.xml", "<Arrow Time='1'/>");
            // The placement grid over the whole floor, its cells the floor's.
            gData->write("game/scene/grid.xml", "<Grid CellCountX='6' CellCountY='4' Org='0 0 0' CellSize='1 1'/>");
            gData->write("game/devices/garbage.xml", "<node name='Pile' Hoverable='true' ClickPriority='4'/>");
            gData->publish();
            Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().create(kMaterial, "GameData");
            material->getTechnique(0)->getPass(0)->createTextureUnitState();
            gGridFactory = new tez::cRenderGridFactory();
            Ogre::Root::getSingleton().addMovableObjectFactory(gGridFactory);
        }

        static void TearDownTestSuite()
        {
            Ogre::Root::getSingleton().removeMovableObjectFactory(gGridFactory);
            delete gGridFactory;
            gGridFactory = nullptr;
            Ogre::MaterialManager::getSingleton().remove(kMaterial, "GameData");
            delete gData;
            gData = nullptr;
            cActorTest::TearDownTestSuite();
        }

        cDeviceInteractionTest()
        {
            mDb = std::make_unique<cGameDb>();
            mCafe.mScene = mScene.get();
            mCafe.mHud = &mHud;
            mCafe.mRegime.set(cCafeRegime::REGIME_OPEN, false);
            // Looking down at the floor from the front.
            mCamera = new tez::cCameraActor("Camera");
            mScene->addActor(mCamera);
            mCamera->getSceneNode()->setPosition(3, 12, 14);
            mCamera->getSceneNode()->lookAt(Ogre::Vector3(3, 0, 2), Ogre::Node::TS_WORLD);
            mCamera->getCamera()->setNearClipDistance(0.5f);
        }

        ~cDeviceInteractionTest() override
        {
            tez::test::discardNow(mHand);
            tez::test::discardNow(mGrid);
            tez::test::discardNow(mTutorial);
            tez::cScavenger::freeAll();
            // The devices go while the database their configurations live in
            // still stands.
            mVisit.seatStanding();
            mScene.reset();
        }

        // A device of configuration _config with the parts _children, on
        // (_column, _row) of the footprint _area (one blocking cell), in the scene.
        cGameDevice* device(const char* _config, const std::string& _children, int _column = 1, int _row = 1,
                            const std::string& _area = "<Area SizeX='1' SizeY='1'><cell path='1'/></Area>",
                            const std::string& _attributes = "")
        {
            // A device's tip is one of the café's own widgets.
            mVisit.seat(mTutorialKit.get());
            cGameDevice* made = new cGameDevice("", mVisit);
            made->setConfig(mDb->findDevice(_config));
            made->setId(++mIds);
            made->loadXML(tez::test::layout("<node name='Device" + std::to_string(mIds) + "' Hoverable='true' CellX='" +
                                            std::to_string(_column) + "' CellY='" + std::to_string(_row) +
                                            "' MaskSize='40 40' " + _attributes + ">" + _area + _children + "</node>")
                              .get());
            mScene->addActor(made);
            for (cBillboardAnimation* billboard : {made->getDeviceAnimation(), made->getItemsAnimation(0),
                                                   made->getItemsAnimation(1), made->getItemsAnimation(2)})
                if (billboard)
                    billboard->setMaterial(Ogre::MaterialManager::getSingleton()
                                               .getByName(kMaterial, "GameData")
                                               ->clone(String(kMaterial) + "_" + std::to_string(++mClones)));
            return made;
        }

        // A table with two seats beside it, mounted, on (3, 1).
        cGameDevice* table()
        {
            cGameDevice* made = device("table", "", 3, 1,
                                       "<Area SizeX='3' SizeY='1' OrgX='1'><cell x='0' role='1' index='0'/>"
                                       "<cell x='1' path='1'/><cell x='2' role='1' index='1'/></Area>");
            made->mount(true, false);
            return made;
        }

        // A new tutorial with _tipId up; "give_task" counts as done with _taught.
        void startTip(const char* _tipId, bool _taught)
        {
            tez::test::discardNow(mTutorial);
            mTutorial = new cTutorial(mTutorialKit.get(), mVisit);
            mVisit.seatStanding();
            tez::test::setTipDone(*mTutorial, "give_task", _taught);
            ASSERT_TRUE(tez::test::showTip(*mTutorial, _tipId)) << _tipId;
        }

        // The pointer on _device at sub-index _part, and a press there.
        static void moveOver(cGameDevice& _device, Int _part)
        {
            tez::sPickInfo info(&_device);
            info.mSubIndex = _part;
            _device.mouseMoved(tez::test::mouseAt(0, 0), info);
        }
        static void press(cGameDevice& _device, Int _part)
        {
            tez::sPickInfo info(&_device);
            info.mSubIndex = _part;
            _device.mousePressed(tez::test::mouseAt(0, 0), OIS::MB_Left, info);
            _device.mouseReleased(tez::test::mouseAt(0, 0), OIS::MB_Left, info);
        }

        // The player's hand, empty.
        cGameHand& hand()
        {
            if (!mHand)
            {
                mVisit.seatStanding();
                mHand = new cGameHand(nullptr, mTutorialKit.get(), mVisit);
                mVisit.seatStanding();
            }
            return *mHand;
        }

        // The placement grid with only the cells _free offering a place.
        cGrid& grid(const std::vector<std::pair<int, int>>& _free)
        {
            if (!mGrid)
            {
                mVisit.seatStanding();
                mGrid = new cGrid(mVisit);
                mVisit.seatStanding();
            }
            mGrid->setAllCells(cGrid::kNoPlace);
            for (const auto& cell : _free)
                mGrid->setCell(mGrid->getCellIndex(cell.first, cell.second), cGrid::kFree);
            return *mGrid;
        }

        // The window pixel over the floor point (_x, 0, _z), as _seen sees it.
        static tez::cVector2 pixelOver(const cGameActor& _seen, tez::Float _x, tez::Float _z)
        {
            return _seen.worldToUI(tez::Vector3(_x, 0, _z));
        }

        // The flights the hand started, by where they started.
        std::vector<tez::cVector2> flightStarts() const
        {
            std::vector<tez::cVector2> starts;
            for (tez::cView* child : mHand->getChildren())
                if (const cArcMoveEffect* flight = dynamic_cast<const cArcMoveEffect*>(child))
                    starts.push_back(flight->getStart());
            return starts;
        }

        // Whether the tip is on its way in (or in) rather than out.
        static bool tipShows(const cGameDevice& _device)
        {
            const cDeviceTip* tip = _device.getTip();
            return tip->isOwnVisible() && tip->getTransformState() != cUnion::TRANSFORM_HIDING;
        }

        std::unique_ptr<cGameDb> mDb;
        cBuildingCafe mCafe;
        tCafeVisitSeat<iCafe> mCafeSeat{mVisit, mCafe};
        cRecordingHud mHud;
        cFakeViews mViews;
        tCafeVisitSeat<iCafeViews> mViewsSeat{mVisit, mViews};
        tez::cCameraActor* mCamera = nullptr;
        // The kit the tutorials, the hand and the devices' tips are made with.
        tez::test::cStandingWidgetKit mTutorialKit;
        cTutorial* mTutorial = nullptr;
        cNoTextures mResources;
        cGameHand* mHand = nullptr;
        cGrid* mGrid = nullptr;
        UInt mIds = 0;
        int mClones = 0;
    };
}

using device_interaction_test::cDeviceInteractionTest;
using device_interaction_test::isBright;
using device_interaction_test::cPointedList;
using device_interaction_test::kBrewerParts;
using device_interaction_test::kCaseOutputs;
using device_interaction_test::kTip;

TEST_F(cDeviceInteractionTest, TheTipShowsTheProductOfTheOutputUnderThePointerAndBrightensIt)
{
    cGameDevice* loader = device("case", std::string(kCaseOutputs) + kTip);
    cGameDevice* brewer = device("brewer", std::string(kBrewerParts) + kTip, 4, 1);
    ASSERT_TRUE(loader->getTip() && brewer->getTip());
    for (cGameDevice* each : {loader, brewer})
    {
        tez::sPickInfo info(each);
        each->hovered(tez::test::mouseAt(0, 0), info);
    }
    struct sCase
    {
        cGameDevice* device;
        Int part;
        bool hudClaims;
        bool shown;
        Int output;
        const char* name;
        // Output billboards brightened (-1: none); the brewer's own animation brightened.
        Int bright;
        bool bodyBright;
    };
    const std::vector<sCase> cases = {
        // The body counts as output 0; billboard 2 is output 1.
        {loader, 0, false, true, 0, "Cake", 0, false},
        {loader, 2, false, true, 1, "Cone", 1, false},
        {loader, 1, false, true, 0, "Cake", 0, false},
        // The HUD claims the pointer: the tip goes, nothing stays bright.
        {loader, 2, true, false, 0, "Cake", -1, false},
        // A device that does not load brightens its own animation, no output.
        {brewer, 1, false, true, 0, "Coffee", -1, true},
        // An output the configuration gives no product has no tip.
        {brewer, 2, false, false, 0, "Coffee", -1, false},
    };
    for (const sCase& test : cases)
    {
        SCOPED_TRACE(test.device->getConfigId() + " part " + std::to_string(test.part));
        mHud.mMouseOn = test.hudClaims;
        // The body stays bright until the pointer leaves the device.
        if (cBillboardAnimation* body = test.device->getDeviceAnimation())
            body->setHighlighted(false);
        moveOver(*test.device, test.part);
        EXPECT_EQ(test.shown, tipShows(*test.device));
        EXPECT_EQ(test.output, test.device->getTip()->getOutput());
        EXPECT_EQ(String(test.name), test.device->getTip()->getSubText("name")->getString().asUTF8());
        for (Int output = 0; output < 2; ++output)
            EXPECT_EQ(output == test.bright, isBright(test.device->getItemsAnimation(output))) << output;
        EXPECT_EQ(test.bodyBright, isBright(test.device->getDeviceAnimation()));
    }

    // Leaving the device takes the tip and every brightening away.
    mHud.mMouseOn = false;
    moveOver(*loader, 2);
    tez::sPickInfo info(loader);
    loader->unhovered(tez::test::mouseAt(0, 0), info);
    EXPECT_FALSE(tipShows(*loader));
    EXPECT_FALSE(isBright(loader->getItemsAnimation(1)));
}

TEST_F(cDeviceInteractionTest, ATutorialTipUpOrAStoppedSceneHidesTheTip)
{
    cGameDevice* loader = device("case", std::string(kCaseOutputs) + kTip);
    startTip("other", true);
    moveOver(*loader, 0);
    EXPECT_FALSE(tipShows(*loader)) << "a tutorial tip is up";
    mTutorial->stopTip(false);
    moveOver(*loader, 0);
    ASSERT_TRUE(tipShows(*loader));
    mScene->setProcessing(false);
    EXPECT_FALSE(tipShows(*loader)) << "the scene stopped";
    mScene->setProcessing(true);
    moveOver(*loader, 0);
    loader->setEnabled(false, true);
    EXPECT_FALSE(loader->getTip()->isOwnVisible()) << "a disabled device hides its tip at once";
}

TEST_F(cDeviceInteractionTest, AClickOnAnEmptyOutputStartsABatchOrALoadOnlyOnce)
{
    cGameDevice* brewer = device("brewer", kBrewerParts);
    press(*brewer, 0);
    EXPECT_TRUE(brewer->isCooking());
    EXPECT_EQ(3u, brewer->getCookCount()) << "OutputCount portions";
    step(1.0f);
    const tez::Float left = brewer->getCookTime();
    press(*brewer, 0);
    press(*brewer, 1);
    EXPECT_FLOAT_EQ(left, brewer->getCookTime()) << "a click while it cooks does nothing";

    cGameDevice* loader = device("case", kCaseOutputs, 4, 1);
    loader->setReadyCount(0, 2, false);
    press(*loader, 2);
    EXPECT_TRUE(loader->isLoading());
    EXPECT_EQ(1, loader->getLoadingOutput());
    EXPECT_EQ(2, loader->getLoadCount());
    step(1.0f);
    const tez::Float loading = loader->getLoadTime();
    press(*loader, 2);
    EXPECT_FLOAT_EQ(loading, loader->getLoadTime()) << "a click while it loads does nothing";
    // The body picks the first empty output with a product.
    cGameDevice* idle = device("case", kCaseOutputs, 5, 1);
    idle->setReadyCount(0, 1, false);
    press(*idle, 0);
    EXPECT_TRUE(idle->isLoading());
    EXPECT_EQ(1, idle->getLoadingOutput());
}

TEST_F(cDeviceInteractionTest, ClicksAreIgnoredUnderTheHudOrTheServingListAndWhileTheCafeIsClosedOrNotServing)
{
    struct sCase
    {
        Int regime;
        bool hudClaims;
        // The serving-table list is shown, and under the pointer.
        bool listShown, listPointed;
        bool cooks;
    };
    const std::vector<sCase> cases = {{cCafeRegime::REGIME_OPEN, false, false, false, true},
                                      {cCafeRegime::REGIME_DAY_END, false, false, false, true},
                                      {cCafeRegime::REGIME_OPEN, true, false, false, false},
                                      {cCafeRegime::REGIME_OPEN, false, true, true, false},
                                      {cCafeRegime::REGIME_OPEN, false, true, false, true},
                                      {cCafeRegime::REGIME_OPEN, false, false, true, true},
                                      {cCafeRegime::REGIME_CLOSED, false, false, false, false},
                                      {cCafeRegime::REGIME_PLACING, false, false, false, false}};
    cPointedList list;
    tCafeVisitSeat<iServingTableList> listSeat(mVisit, list);
    for (const sCase& test : cases)
    {
        SCOPED_TRACE("regime " + std::to_string(test.regime) + (test.hudClaims ? " under the HUD" : "") +
                     (test.listShown ? " list shown" : "") + (test.listPointed ? " list pointed" : ""));
        cGameDevice* brewer = device("brewer", kBrewerParts, 1 + int(mIds % 4), 0);
        mCafe.mRegime.set(test.regime, false);
        mHud.mMouseOn = test.hudClaims;
        list.mShown = test.listShown;
        list.mUnderCursor = test.listPointed;
        press(*brewer, 0);
        EXPECT_EQ(test.cooks, brewer->isCooking());
    }
}

TEST_F(cDeviceInteractionTest, TheTutorialLetsOnlyTheClicksItTeachesPass)
{
    struct sCase
    {
        const char* config;
        const char* tip;
        // "give_task" is done: the café has learnt to serve.
        bool taught;
        bool passes;
        // The tip is finished by the click (else it stays up).
        bool finishes;
    };
    // Pausing tips in a café that serves; then the serving gate.
    const std::vector<sCase> cases = {{"espresso1", "component_order", true, true, true},
                                      {"icecream_case1", "component_order", true, true, true},
                                      {"icecream_case1", "click_hand", true, true, true},
                                      {"espresso1", "click_hand", true, false, false},
                                      {"brewer", "hold", true, false, false},
                                      // The brewing starts: the brew step is done; no
                                      // cup came into the hand: the cup step stays up.
                                      {"espresso1", "click_cofem", false, true, true},
                                      {"espresso1", "take_cup", false, true, false},
                                      // A new café's machine is taught as well.
                                      {"espresso", "component_order", true, true, true},
                                      {"espresso", "click_cofem", false, true, true},
                                      {"espresso", "take_cup", false, true, false},
                                      {"espresso", "click_hand", true, false, false},
                                      {"icecream_case1", "give_cruassan", false, true, false},
                                      {"brewer", "click_cofem", false, false, false},
                                      {"espresso1", "other", false, false, false},
                                      {"brewer", "other", true, true, false}};
    for (const sCase& test : cases)
    {
        SCOPED_TRACE(std::string(test.config) + " while " + test.tip + " is up");
        const bool loads = std::string(test.config) == "icecream_case1";
        cGameDevice* machine = device(test.config, loads ? kCaseOutputs : kBrewerParts, 1 + int(mIds % 4), 0);
        startTip(test.tip, test.taught);
        press(*machine, 0);
        EXPECT_EQ(test.passes, machine->isCooking() || machine->isLoading());
        EXPECT_EQ(test.finishes, mTutorial->getCurrentTip() == nullptr);
    }
}

TEST_F(cDeviceInteractionTest, TheCupStepEndsWhenTheCupIsInTheHandAndAClickOnTheStockedMachineTakesIt)
{
    struct sCase
    {
        const char* name;
        // Cups ready on the machine; the drink finger already full.
        UInt ready;
        bool handFull;
        // The hand holds the machine's cup afterwards; the step is done.
        bool taken;
        bool done;
    };
    const std::vector<sCase> cases = {
        {"a cup ready: the body's click takes it and ends the step", 1, false, true, true},
        {"no cup yet: the click brews, the step stays up", 0, false, false, false},
        {"the drink finger is full: nothing is taken, the step stays up", 1, true, false, false}};
    for (const sCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        cGameDevice* machine = device("espresso", kBrewerParts, 1 + int(mIds % 4), 0);
        tez::test::discardNow(mHand);
        mHand = nullptr;
        hand();
        if (test.handFull)
        {
            // A café that serves fills the finger from the machine's output.
            startTip("other", true);
            machine->setReadyCount(0, 1, false);
            press(*machine, 1);
            ASSERT_NE(nullptr, mHand->getFinger(0)->getMainProduct());
        }
        machine->setReadyCount(0, test.ready, false);
        startTip("take_cup", false);
        press(*machine, 0);
        EXPECT_EQ(test.taken ? test.ready - 1 : test.ready, machine->getReadyCount(0));
        EXPECT_EQ(test.taken || test.handFull, mHand->getFinger(0)->getMainProduct() != nullptr);
        EXPECT_EQ(test.done, tez::test::tipDone(*mTutorial, "take_cup"));
        EXPECT_EQ(!test.done, mTutorial->getCurrentTip() != nullptr);
    }
}

TEST_F(cDeviceInteractionTest, AClickClearsOneVisibleGarbagePileAtOnceAndNeverServes)
{
    cGameDevice* seats = table();
    ASSERT_EQ(2u, seats->getGarbage().size());
    seats->makeGarbage(0);
    seats->makeGarbage(1);
    startTip("click_garbage", true);
    press(*seats, 0);
    EXPECT_FALSE(seats->getGarbage().at(0)->isVisible()) << "the first pile in key order, at once";
    EXPECT_FALSE(seats->getGarbage().at(0)->isRemoving());
    EXPECT_TRUE(seats->getGarbage().at(1)->isVisible());
    EXPECT_EQ(nullptr, mTutorial->getCurrentTip()) << "the garbage step is finished";
    press(*seats, 0);
    EXPECT_TRUE(seats->isClean());
    press(*seats, 0);
    EXPECT_TRUE(seats->isClean()) << "a clean table's click does nothing";
}

TEST_F(cDeviceInteractionTest, EachEditRegimeMakesThePickableDevicesItWorksOn)
{
    cGameDevice* brewer = device("brewer", kBrewerParts);
    cGameDevice* loader = device("case", kCaseOutputs, 4, 1);
    cGameDevice* bottle = device("bottle", "", 5, 1);
    struct sCase
    {
        Int regime;
        bool brewer, loader, bottle;
    };
    // Moving and the warehouse: CanBeMoved; selling: SellPrice above 0.
    const std::vector<sCase> cases = {{cCafeRegime::REGIME_MOVING, true, false, true},
                                      {cCafeRegime::REGIME_SELLING, true, false, false},
                                      {cCafeRegime::REGIME_WAREHOUSE, true, false, true},
                                      {cCafeRegime::REGIME_PLACING, false, false, false},
                                      {cCafeRegime::REGIME_OPEN, false, false, false},
                                      {cCafeRegime::REGIME_CLOSED, false, false, false}};
    for (const sCase& test : cases)
    {
        SCOPED_TRACE("regime " + std::to_string(test.regime));
        for (cGameDevice* each : {brewer, loader, bottle})
        {
            each->setHoverable(true);
            each->setRegime(test.regime);
            EXPECT_TRUE(each->getSavedHoverable());
        }
        EXPECT_EQ(test.brewer, brewer->isHoverable());
        EXPECT_EQ(test.loader, loader->isHoverable());
        EXPECT_EQ(test.bottle, bottle->isHoverable());
    }
    brewer->setCellPos(2, 3);
    brewer->setRegime(cCafeRegime::REGIME_MOVING);
    EXPECT_EQ(cell(2, 3), brewer->getSavedCell()) << "the move regime keeps the cell to go back to";
}

TEST_F(cDeviceInteractionTest, TheSellAndWarehouseRegimesOpenTheSellDialogForTheClickedDevice)
{
    cGameDevice* brewer = device("brewer", kBrewerParts);
    press(*brewer, 0);
    brewer->finishCooking();
    const tez::test::cRecordingCafeWindows::sSellDialog& dialog = mCafe.mWindows.mSellDialog;
    for (Int regime : {cCafeRegime::REGIME_SELLING, cCafeRegime::REGIME_WAREHOUSE})
    {
        mCafe.mRegime.set(regime, false);
        brewer->setReadyCount(0, 0, false);
        press(*brewer, 0);
        EXPECT_FALSE(brewer->isCooking()) << regime;
    }
    EXPECT_EQ(std::vector<cGameDevice*>({brewer, brewer}), dialog.mShownFor);
}

TEST_F(cDeviceInteractionTest, AReadyPortionGoesIntoTheHandFromTheDeviceWhileTheHandHasRoom)
{
    tez::iResourceManager* resources = &mResources;
    ASSERT_EQ(resources, tez::iResourceManager::getInstance());
    cGameDevice* brewer = device("brewer", kBrewerParts);
    brewer->setReadyCount(0, 2, false);
    hand();
    press(*brewer, 1);
    EXPECT_EQ(1u, brewer->getReadyCount(0)) << "one portion taken";
    ASSERT_NE(nullptr, mHand->getFinger(0)->getMainProduct());
    EXPECT_EQ("coffee", mHand->getFinger(0)->getMainProduct()->mId);
    EXPECT_EQ(std::vector<tez::cVector2>({brewer->getScreenPos()}), flightStarts())
        << "the cup flies in from the device";
    EXPECT_FALSE(brewer->isCooking()) << "a portion was there: nothing cooks";

    // The drink finger is full: the next click takes nothing.
    press(*brewer, 1);
    EXPECT_EQ(1u, brewer->getReadyCount(0));
}

TEST_F(cDeviceInteractionTest, ASupplyAddsItsComponentWithItsBonusOrGoesToTheSelectedFinger)
{
    cGameDevice* brewer = device("brewer", kBrewerParts);
    cGameDevice* bottle = device("bottle", "", 4, 1);
    brewer->setReadyCount(0, 1, false);
    hand();
    // With nothing in the hand the syrup has nothing to join.
    press(*bottle, 0);
    EXPECT_TRUE(mHud.mCalls.empty());
    press(*brewer, 1);
    mHand->deselectAll();
    press(*bottle, 0);
    ASSERT_NE(nullptr, mHand->getFinger(0)->getComponent(0));
    EXPECT_EQ("syrup", mHand->getFinger(0)->getComponent(0)->mId);
    // The ice-cream finger holds nothing to join: the component earns no bonus.
    EXPECT_TRUE(std::none_of(mHud.mCalls.begin(), mHud.mCalls.end(),
                             [](const std::string& _call) { return _call.rfind("shown", 0) == 0; }));

    // A selected drink finger takes the next component as a product of its own.
    cGameDevice* fridge = device("fridge", "", 5, 1);
    mHand->selectFinger(0);
    press(*fridge, 0);
    ASSERT_NE(nullptr, mHand->getFinger(0)->getComponent(1));
    EXPECT_EQ("milk", mHand->getFinger(0)->getComponent(1)->mId);
}

TEST_F(cDeviceInteractionTest, TheComponentBonusPopsUpOverTheDeviceAndCreditsNothing)
{
    cGameDevice* bottle = device("bottle", "<BonusOffset>0 0</BonusOffset>", 4, 1);
    bottle->showComponentBonus();
    EXPECT_EQ(std::vector<std::string>({"shown 5 + 0"}), mHud.mCalls);
}

TEST_F(cDeviceInteractionTest, ADraggedDeviceWaitsForFivePixelsThenSnapsToTheNearestPlaceInReach)
{
    cGameDevice* brewer = device("brewer", kBrewerParts);
    grid({{3, 2}, {4, 2}});
    mCafe.mRegime.set(cCafeRegime::REGIME_MOVING, false);
    brewer->setRegime(cCafeRegime::REGIME_MOVING);
    const tez::cVector2 start = pixelOver(*brewer, 1.5f, 1.5f);
    mHost.mMouse = start;
    tez::sPickInfo info(brewer);
    brewer->mousePressed(tez::test::mouseAt(0, 0), OIS::MB_Left, info);
    ASSERT_EQ(brewer, mHud.getMovingActor()) << "the press picked the device up";
    ASSERT_TRUE(brewer->isMoving());
    ASSERT_TRUE(brewer->isPressed());
    EXPECT_FALSE(brewer->isMounted());

    // Four pixels do not start the drag; five do.
    mHost.mMouse = tez::cVector2(start.x + 4, start.y);
    step(0.1f);
    EXPECT_FALSE(brewer->isDragging());
    EXPECT_EQ(cell(1, 1), brewer->getCellPos());
    mHost.mMouse = tez::cVector2(start.x + 3, start.y + 4);
    step(0.1f);
    EXPECT_TRUE(brewer->isDragging());

    struct sCase
    {
        tez::Float x, z;
        int column, row;
    };
    // The places' corners are (3, 2) and (4, 2); MaxStickDistance is 1.
    const std::vector<sCase> cases = {
        {3.4f, 2.2f, 3, 2},
        {3.6f, 2.1f, 4, 2},
        {4.6f, 2.6f, 4, 2},
        // Out of reach of both: the device follows the pointer to the cell under it.
        {0.5f, 3.5f, 0, 3},
    };
    for (const sCase& test : cases)
    {
        SCOPED_TRACE(std::to_string(test.x) + " " + std::to_string(test.z));
        mHost.mMouse = pixelOver(*brewer, test.x, test.z);
        step(0.1f);
        ASSERT_NE(nullptr, brewer->getCellPos());
        EXPECT_EQ(test.column, brewer->getCellPos()->mColumn);
        EXPECT_EQ(test.row, brewer->getCellPos()->mRow);
    }

    // Dropped over no floor cell it goes back to the cell of the press.
    mHost.mMouse = pixelOver(*brewer, -30.0f, -20.0f);
    step(0.1f);
    brewer->mouseReleased(tez::test::mouseAt(0, 0), OIS::MB_Left, info);
    EXPECT_EQ(cell(1, 1), brewer->getCellPos());
    EXPECT_FALSE(brewer->isDragging());
    EXPECT_FALSE(brewer->isPressed());
}

TEST_F(cDeviceInteractionTest, PickingUpAnotherDevicePutsTheOneMovedBeforeBackAndMountsIt)
{
    cGameDevice* first = device("brewer", kBrewerParts);
    cGameDevice* second = device("bottle", "", 4, 2);
    first->mount(true, false);
    second->mount(true, false);
    grid({});
    mCafe.mRegime.set(cCafeRegime::REGIME_MOVING, false);
    press(*first, 0);
    ASSERT_EQ(first, mHud.getMovingActor());
    first->setCellPos(3, 3);
    press(*second, 0);
    EXPECT_EQ(second, mHud.getMovingActor());
    EXPECT_FALSE(first->isMoving());
    EXPECT_EQ(cell(1, 1), first->getCellPos()) << "back on its saved cell";
    EXPECT_TRUE(first->isMounted());
    EXPECT_TRUE(second->isMoving());
    EXPECT_FALSE(second->isMounted());

    // The regime's end lets the device go.
    mHud.setMovingActor(nullptr);
    EXPECT_FALSE(second->isMoving());
}

TEST_F(cDeviceInteractionTest, AMoveOpensThePutDevicePanelBesideTheDeviceAndItsEndClosesIt)
{
    const tez::test::cRecordingCafeWindows::sPanel& panel = mCafe.mWindows.mPanels[iCafeWindows::eWindow::PutDevice];
    mTutorial = new cTutorial(mTutorialKit.get(), mVisit);
    mVisit.seatStanding();
    cGameDevice* brewer = device("brewer", kBrewerParts, 1, 1, "<Area SizeX='1' SizeY='1'><cell path='1'/></Area>",
                                 "PutDialogOffset='10 -20'");
    struct sCase
    {
        Int regime;
        // The move regime's start saved the pickable flag (true), then the
        // device was made unpickable.
        bool savedByRegime;
        // The device can be picked while it moves, and once its move ended.
        bool pickableMoving, pickableAfter;
    };
    // A bought device being placed can be picked, so that it can be
    // dragged; in the move regime the flag stays as the regime set it; in
    // another regime the end gives back the flag the regime saved.
    const std::vector<sCase> cases = {{cCafeRegime::REGIME_PLACING, false, true, true},
                                      {cCafeRegime::REGIME_MOVING, true, false, false},
                                      {cCafeRegime::REGIME_OPEN, true, false, true}};
    for (const sCase& test : cases)
    {
        SCOPED_TRACE("regime " + std::to_string(test.regime));
        brewer->setHoverable(true);
        if (test.savedByRegime)
        {
            brewer->setRegime(cCafeRegime::REGIME_MOVING);
            brewer->setHoverable(false);
        }
        mCafe.mRegime.set(test.regime, false);
        mHud.setMovingActor(brewer);
        EXPECT_TRUE(brewer->isMoving());
        EXPECT_EQ(brewer, panel.mOpenFor);
        const tez::cVector2 at = brewer->getScreenPos();
        EXPECT_EQ(tez::cVector2(at.x + 10, at.y - 20), panel.mAt) << "PutDialogOffset from the device";
        EXPECT_EQ(test.pickableMoving, brewer->isHoverable());
        mHud.setMovingActor(nullptr);
        EXPECT_FALSE(brewer->isMoving());
        EXPECT_EQ(nullptr, panel.mOpenFor);
        EXPECT_EQ(test.pickableAfter, brewer->isHoverable());
    }
    // The tutorial's "buy_element" tip points at the device the panel stands by.
    EXPECT_EQ(mDb->findTutorialItem("buy_element"), mTutorial->getCurrentTip());
    EXPECT_EQ(brewer, mTutorial->getTargetActor());
}

TEST_F(cDeviceInteractionTest, AnUpgradePreviewHidesTheDeviceBehindAFullNewOneUntilItEnds)
{
    const tez::test::cRecordingCafeWindows::sPanel& panel =
        mCafe.mWindows.mPanels[iCafeWindows::eWindow::UpgradeDevice];
    cGameDevice* brewer = device("brewer", kBrewerParts, 2, 1);
    cGameDevice* preview = nullptr;
    mCafe.mMake = [&](const String& _configId) { return preview = device(_configId.c_str(), kCaseOutputs, 0, 0); };
    brewer->setUpgrading(true, "case");
    ASSERT_NE(nullptr, preview);
    EXPECT_EQ(std::vector<std::string>({"case on 2 1 id -1"}), mCafe.mAsked) << "on its cell, not mounted, a free id";
    EXPECT_EQ(std::vector<cGameDevice*>({preview}), mCafe.getDevices());
    EXPECT_EQ(2u, preview->getReadyCount(0)) << "ready on start: full";
    EXPECT_EQ(2u, preview->getReadyCount(1));
    EXPECT_TRUE(brewer->isUpgradePreview());
    EXPECT_FALSE(brewer->isVisible());
    EXPECT_FALSE(brewer->isHoverable());
    EXPECT_EQ(brewer, panel.mOpenFor);
    EXPECT_EQ(preview, panel.mPreview);
    EXPECT_EQ(preview->getScreenPos(), panel.mAt) << "first beside the preview";

    // While the preview lasts the panel stands by the device, which does not cook.
    brewer->startCooking(3);
    step(1.0f);
    EXPECT_EQ(brewer->getScreenPos(), panel.mAt);
    EXPECT_FLOAT_EQ(6.0f, brewer->getCookTime());

    brewer->setUpgrading(false, "");
    EXPECT_FALSE(brewer->isUpgradePreview());
    EXPECT_TRUE(brewer->isVisible());
    EXPECT_TRUE(brewer->isHoverable());
    EXPECT_EQ(nullptr, panel.mOpenFor);

    // A configuration the café cannot make leaves the device hidden behind nothing.
    brewer->setUpgrading(true, "none");
    EXPECT_FALSE(brewer->isVisible());
    EXPECT_EQ(2u, mCafe.mAsked.size());
}
