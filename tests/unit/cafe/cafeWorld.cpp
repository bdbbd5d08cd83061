/*
 * Writes a small data folder once per suite and, for each test, assembles a running café over it
 * and takes it down again. The suite setup has to come first, because the parts made by the
 * fixture's constructor take their data from that folder. The constructor makes the parts one
 * after another and seats them in mVisit in between, so that a later part can find an earlier one,
 * and shows the café last; the destructor starts with the café. The folder and the list of started
 * tasks outlive a single test, and the list is emptied for each new one.
 */
#include "cafeWorld.h"

#include "Game/cTutorial.h"
#include "tezTestPaths.h"
#include "tezTestTutorial.h"
#include "Game/cVisitorGenerator.h"
#include "Data/cGameDb.h"
#include "Game/scene/cActionPointMap.h"
#include "Game/scene/cCourierManager.h"
#include "Game/scene/cGameDevice.h"
#include "Game/scene/cGamePole.h"
#include "Game/scene/cVisitorQueue.h"
#include "Game/scene/logic/cActorTaskManager.h"
#include "Game/ui/cGameHand.h"
#include "Hud/cGameExperience.h"
#include "Hud/cGameMoney.h"
#include "Hud/cGameUI.h"
#include "scene/sceneActorManager.h"
#include "tezTestDiscard.h"
#include "tezTestLog.h"
#include "tezTestOrderFiles.h"
#include "ui/uiScavenger.h"

#include <OgreResourceGroupManager.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace cafe::test
{
    namespace
    {
        // Tests count on exact numbers here, so a changed value needs a look at them: courier1's
        // salary steps of 15, 15 and 35, for instance, give the order times 25 and 12 that
        // courierTest.cpp expects. Several entries are irregular cases: tea has two recipes, the
        // offer "welcome_gift" comes twice with 200 and 999, the three mixers form a chain through
        // Parent, and "toaster" names its product in Output2 instead of Output.
        const char* const kDatabase = R"(<GameDb StartMoney="300" StartCrystal="5">
  <LevelList>
    <Level Id="0" Period="100" CustomerFrequencyMax="10 20"/>
    <Level Id="1" Period="100" CustomerFrequencyMax="10 20"/>
    <Level Id="2" Period="100" CustomerFrequencyMax="10 20"/>
    <Level Id="3" Period="100" CustomerFrequencyMax="10 20"/>
    <Level Id="4" Period="100" CustomerFrequencyMax="10 20"/>
    <Level Id="5" Period="100" CustomerFrequencyMax="10 20"/>
  </LevelList>
  <ProductList>
    <Product Id="coffee" Price="6"/>
    <Product Id="juice" Price="7"/>
    <Product Id="cake" Price="9"/>
    <Product Id="tea" Price="5"/>
    <Product Id="toast" Price="4"/>
  </ProductList>
  <RecipeList>
    <Recipe Id="r_cake" MainProduct="cake" Cost="30"/>
    <Recipe Id="r_coffee" MainProduct="coffee" Cost="10"/>
    <Recipe Id="r_juice" MainProduct="juice" Cost="20"/>
    <Recipe Id="r_tea_a" MainProduct="tea" Cost="20"/>
    <Recipe Id="r_tea_b" MainProduct="tea" Cost="20"/>
    <Recipe Id="r_toast" MainProduct="toast" Cost="10"/>
  </RecipeList>
  <CustomerList>
    <Customer Id="a_man" Geometry="test/visitor.xml" Speed="1.5" lvl0="75" lvl2="100"/>
    <Customer Id="b_woman" Geometry="test/visitor.xml" Speed="1.2" lvl0="25"/>
    <Customer Id="c_dad" Geometry="test/visitor.xml" GroupName="trio" lvl1="40"/>
    <Customer Id="d_mom" Geometry="test/visitor.xml" GroupName="trio" lvl1="30"/>
    <Customer Id="e_kid" Geometry="test/visitor.xml" GroupName="trio" lvl1="30"/>
    <Customer Id="f_ghost" Geometry="test/visitor.xml"/>
    <Customer Id="g_hermit" Geometry="test/visitor.xml" GroupName="lonely" lvl3="100"/>
    <Customer Id="studentka" Geometry="test/visitor.xml" lvl5="100"/>
    <Customer Id="z_broken" Geometry="test/broken.xml"/>
    <Customer Id="h_regular" Geometry="test/visitor.xml" TipAmount="50"><WishList><Wish name="random"/></WishList></Customer>
  </CustomerList>
  <WishList><Wish Id="random"/></WishList>
  <CustomerMoodList><Mood Id="mood6" Index="5" TipAmount="120" ExpAmount="6.9"/></CustomerMoodList>
  <CustomerGroupList>
    <CustomerGroup Id="trio" Count="3">
      <Cutomers>
        <Composition><Member Customer="c_dad"/><Member Customer="f_ghost"/><Member Customer="e_kid"/></Composition>
        <Composition><Member Customer="c_dad"/><Member Customer="d_mom"/><Member Customer="e_kid"/></Composition>
      </Cutomers>
    </CustomerGroup>
    <CustomerGroup Id="lonely" Count="1">
      <Cutomers><Composition><Member Customer="f_ghost"/></Composition></Cutomers>
    </CustomerGroup>
  </CustomerGroupList>
  <DeviceList>
    <Automat>
      <DeviceItem Id="coffee_machine" Tag="7" Output="coffee" OutputCount="4" LoadSpeed="5" DefaultAccess="true" Shadow="machine_shadow" Geometry="test/machine.xml"/>
      <DeviceItem Id="tea_machine" Tag="7" Output="tea" OutputCount="2" WorkSpeed="3" AccessLevel="2" Geometry="test/machine.xml"/>
      <DeviceItem Id="oven" Output="cake" WorkSpeed="8" AccessLevel="4" Geometry="test/machine.xml"/>
      <DeviceItem Id="juicer" Output="juice" LoadSpeed="4" AccessLevel="4" Geometry="test/machine.xml"/>
      <DeviceItem Id="toaster" Output2="toast" WorkSpeed="2" AccessLevel="4" Geometry="test/machine.xml"/>
      <DeviceItem Id="mixer1" AccessLevel="1" Geometry="test/plain.xml"/>
      <DeviceItem Id="mixer2" AccessLevel="3" Parent="mixer1" Geometry="test/plain.xml"/>
      <DeviceItem Id="mixer3" AccessLevel="5" Parent="mixer2" Geometry="test/plain.xml"/>
      <DeviceItem Id="syrup_chocolate" AccessLevel="1" Geometry="test/plain.xml"/>
      <DeviceItem Id="syrup_caramel" AccessLevel="1" Geometry="test/plain.xml"/>
    </Automat>
    <Furniture>
      <DeviceItem Id="table2" Geometry="test/seat2.xml"/>
      <DeviceItem Id="table4" Geometry="test/seat4.xml"/>
      <DeviceItem Id="bar_chair" Geometry="test/bar.xml"/>
      <DeviceItem Id="bud_vase" IsFlowers="true" AccessLevel="9" Geometry="test/plain.xml"/>
    </Furniture>
    <Environment>
      <DeviceItem Id="machine_shadow" AccessLevel="9" Geometry="test/plain.xml"/>
      <DeviceItem Id="oficiant_table_big" AccessLevel="9" OutputCount="3" Geometry="test/serving.xml"/>
      <DeviceItem Id="phone" AccessLevel="9" Geometry="test/phone.xml"/>
      <DeviceItem Id="clock_arrow" AccessLevel="9" Geometry="test/plain.xml"/>
      <DeviceItem Id="door_tab" AccessLevel="9" Geometry="test/plain.xml"/>
      <DeviceItem Id="street_light" AccessLevel="9" Geometry="test/plain.xml"/>
      <DeviceItem Id="street_light_old" AccessLevel="9" Geometry="test/plain.xml"/>
      <DeviceItem Id="window_round" AccessLevel="9" Geometry="test/plain.xml"/>
      <DeviceItem Id="floor_light" AccessLevel="9" Geometry="test/plain.xml"/>
    </Environment>
  </DeviceList>
  <ExterierList>
    <Exterier Id="awning" isBoughtOnstart="1"/>
    <Exterier Id="lantern" isBoughtOnstart="0"/>
  </ExterierList>
  <PersonalList>
    <Personal Id="barista1" Type="0" Geometry="test/staff.xml" PreferCellX="2" PreferCellY="1" StartLevel="1" UnlockLevel="2" CreateOnStart="true" salary_time="10" FiredTime="30">
      <SalaryLevels><Level salary="20" SpeedCoef="1" RotSpeedCoef="1"/><Level salary="30" SpeedCoef="1.5" RotSpeedCoef="2"/></SalaryLevels>
    </Personal>
    <Personal Id="courier1" Type="2" Geometry="test/staff.xml" PreferCellX="4" PreferCellY="1" UnlockLevel="0" salary_time="10" FiredTime="30">
      <SalaryLevels><Level salary="15" order_time="20"/><Level salary="15" order_time="25"/><Level salary="35" order_time="12"/></SalaryLevels>
    </Personal>
    <Personal Id="musician1" Type="3" Geometry="test/staff.xml" PreferCellX="5" PreferCellY="5" UnlockLevel="3"/>
    <Personal Id="waiter1" Type="1" Geometry="test/staff.xml" PreferCellX="3" PreferCellY="1" UnlockLevel="0" CreateOnStart="true"/>
  </PersonalList>
  <PersonalSlotList>
    <Slot Id="0" Type="0"/>
    <Slot Id="1" Type="1" UnlockStar="3" UnlockMoney="1200"/>
  </PersonalSlotList>
  <BaristaLevelList><Level Id="0"/><Level Id="1" Pay="2"/></BaristaLevelList>
  <OficiantLevelList><Level Id="0"/></OficiantLevelList>
  <CourierLevelList><Level Id="0" SpeedCoef="2" RotSpeedCoef="3"/><Level Id="1" QuestCreate="3"/></CourierLevelList>
  <MusicianLevelList><Level Id="0"/></MusicianLevelList>
  <TutorialItems>
    <Tip Id="get_order"/>
    <Tip Id="give_task"/>
    <Tip Id="component_order"/>
    <Tip Id="click_hand"/>
    <Tip Id="end_end"/>
  </TutorialItems>
  <Expansions><Expansion Id="0" Level="0"/><Expansion Id="1" Level="3" Price="500"/><Expansion Id="2" Level="4" Price="900"/></Expansions>
  <MoneyMarketConfig>
    <FreeMoney>
      <Offer id="welcome_gift" money="200"/>
      <Offer id="tip_jar" money="50"/>
      <Offer id="welcome_gift" money="999"/>
    </FreeMoney>
  </MoneyMarketConfig>
</GameDb>)";

        // Two table seats either side of a blocked table cell.
        const char* const kSeat2 = R"(<Device Hoverable="true"><entity meshFile="box.mesh"/>
  <Area SizeX="3" SizeY="1" OrgX="1" OrgY="0"><cell role="1" index="0" angle="90" GarbageOffset="1 2 3"
    CofeOffset="0 4 0" TortOffset="0 5 0" IceOffset="0 6 0"/><cell path="1" role="32" index="2" CofeOffset="9 9 9"/><cell role="1" index="1"/></Area>
</Device>)";
        // The nine cells form a plus around the blocked table in the middle, which is also the
        // origin (1, 1): seats 0 to 3 lie on its four sides and the corners stay plain.
        const char* const kSeat4 = R"(<Device Hoverable="true"><entity meshFile="box.mesh"/>
  <Area SizeX="3" SizeY="3" OrgX="1" OrgY="1"><cell/><cell role="1" index="0"/><cell/>
    <cell role="1" index="1"/><cell path="1"/><cell role="1" index="2"/><cell/><cell role="1" index="3"/><cell/></Area>
</Device>)";
        // A single cell that is the seat itself: it has role 2 where the table seats have role 1,
        // and no blocked cell goes with it.
        const char* const kBar = R"(<Device Hoverable="true"><entity meshFile="box.mesh"/>
  <Area SizeX="1" SizeY="1"><cell role="2" index="0"/></Area>
</Device>)";
        // The body blocks the first cell and the second, one row on, is the use cell. The phone
        // below has the same area, and the courier test shows the result: a phone on (8, 2) is
        // used from (8, 3).
        const char* const kMachine = R"(<Device Hoverable="true"><entity meshFile="box.mesh"/>
  <Area SizeX="1" SizeY="2"><cell path="1"/><cell role="16" index="0"/></Area>
  <WorkAnimation FramesCount="4"/><ItemsAnimation FramesCount="5"/>
</Device>)";
        // Without an Area element this geometry names no cells of its own, neither blocked ones
        // nor seats.
        const char* const kPlain = R"(<Device><entity meshFile="box.mesh"/></Device>)";
        // The serving table: staff stand in front of it; three places a unit
        // apart on its top.
        const char* const kServing = R"(<Device><entity meshFile="box.mesh"/>)"
                                     R"(<Area SizeX="1" SizeY="2"><cell path="1"/><cell role="8" index="0" angle="90"/></Area>)"
                                     R"(<OffsetList><p offset="0 1 0"/><p offset="1 1 0"/><p offset="2 1 0"/>)"
                                     R"(</OffsetList></Device>)";
        // The phone: its use cell in front of it, and an order per courier
        // level; the second keeps the first's price factor and wait time.
        const char* const kPhone = R"(<Device NewOrderTime="15"><entity meshFile="box.mesh"/>)"
                                   R"(<Area SizeX="1" SizeY="2"><cell path="1"/><cell role="16" index="0" angle="90"/></Area>)"
                                   R"(<OrdersByLevel><Order level="0" drink="1 2" cake="0 0" icecream="0 0" price_coeff="2")"
                                   R"( time="30" wait_time="40"/><Order level="7" drink="2 3" time="20"/></OrdersByLevel>)"
                                   R"(</Device>)";
        // What orders show: the coffee a cup, any other product and an order
        // still to be cooked a slip.
        const char* const kOrderModels = R"(<List><ProductMap><Item Id="coffee" Path="test/cup.xml"/>)"
                                         R"(<Item Id="order" Path="test/slip.xml"/></ProductMap></List>)";
        // The pile every table and bar seat keeps.
        const char* const kGarbage = R"(<Garbage Hoverable="true" ClickPriority="5"><entity meshFile="box.mesh"/></Garbage>)";
        // Visitors get a moving animation only. Staff have a geometry of their own, written in
        // SetUpTestSuite(), which adds an idle animation on the same mesh.
        const char* const kCharacter = R"(<Character Hoverable="true"><entity meshFile="rigged.mesh"/>)"
                                      R"(<MoveAnimations><a s="Wave"/></MoveAnimations></Character>)";

        // Set by SetUpTestSuite() and deleted by TearDownTestSuite(), so write() and writeData()
        // may be called only between the two: both use it without a null check. It stands outside
        // the fixture because the suite hooks are static and have no test object.
        tez::test::cTempDir* gData = nullptr;

        // Also handed to writeOrderFiles() as a callback, so it keeps the plain signature of a
        // name relative to the data folder and the file's content.
        void write(const std::string& _name, const std::string& _bytes)
        {
            const std::filesystem::path path = std::filesystem::path(gData->path()) / _name;
            // An output stream does not create folders, so without this a name such as
            // "game/ui/oficianttablelist.xml" would silently write nothing.
            std::filesystem::create_directories(path.parent_path());
            // An existing file is replaced. Binary mode keeps the line ends as given, and the
            // temporary stream closes at the end of the statement, so the file is complete when
            // write() returns.
            std::ofstream(path, std::ios::binary) << _bytes;
        }

        // The café's actor tasks: each start is recorded.
        constexpr char kOut[] = "out";
        constexpr char kMovingActionPoint[] = "moving_action_point";
        constexpr char kMoveToTable[] = "move_to_table";
        constexpr char kWaitFriend[] = "wait_friend";
        constexpr char kFreeActionPoint[] = "free_action_point";
        constexpr char kWaitFood[] = "wait_food";
        constexpr char kPersonalIdle[] = "personal_idle";

        // The task name is a template argument so that each name gets a function of its own whose
        // address can go into mStart, although the function is told nothing but the actor. A
        // string literal cannot be such an argument, which is why the names above are constexpr
        // arrays.
        template <const char* Name>
        void recordStart(cGameActor* _actor)
        {
            // countTasks() looks for the task name followed by this space, so the two have to
            // change together.
            cCafeTest::startedTasks().push_back(std::string(Name) + " " + _actor->getName());
        }

        // Only the name and the start function are filled in; a started task therefore leaves its
        // line in the list and does nothing else through this entry.
        template <const char* Name>
        sActorTask task()
        {
            sActorTask result;
            result.mName = Name;
            result.mStart = &recordStart<Name>;
            return result;
        }
    }

    std::vector<std::string>& cCafeTest::startedTasks()
    {
        // A static inside the function, because recordStart() has no fixture to reach. It keeps
        // its lines from test to test until the next fixture's constructor clears it.
        static std::vector<std::string> tasks;
        return tasks;
    }

    int cCafeTest::countTasks(const std::string& _task)
    {
        const std::vector<std::string>& tasks = startedTasks();
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test. The added space keeps a shorter name from matching a longer one: "wait"
        // does not count "wait_food" lines.
        return int(std::count_if(tasks.begin(), tasks.end(),
                                 [&](const std::string& _line) { return _line.rfind(_task + " ", 0) == 0; }));
    }

    void cCafeTest::writeData(const std::string& _name, const std::string& _bytes)
    {
        // The new content stays for the suite's remaining tests, since the folder is filled only
        // once per suite.
        write(_name, _bytes);
        // The folders are read again, so that a new file is found, the test
        // data before the game's own.
        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        const tez::String gameData = tez::String(tez::test::kSourceDir) + "/data/game";
        // Both locations are taken out, not just the test folder: adding that one alone again
        // would put it behind the game's data, and the game's file of the same name could win.
        groups.removeResourceLocation(gData->path(), "GameData");
        groups.removeResourceLocation(gameData, "GameData");
        // The last argument makes the location recursive, so that files in subfolders such as
        // "game/ui" are found as well.
        groups.addResourceLocation(gData->path(), "FileSystem", "GameData", true);
        groups.addResourceLocation(gameData, "FileSystem", "GameData", true);
    }

    void cCafeTest::SetUpTestSuite()
    {
        // The base comes first, because the resource group manager asked for further down has to
        // exist by then.
        cSceneTest::SetUpTestSuite();
        gData = new tez::test::cTempDir();
        write("game/gamedb.xml", kDatabase);
        // The capital letter matters: on a case-sensitive file system this is another folder than
        // the "game" of the database.
        write("Game/Sounds.xml", "<Sounds/>");
        // The floor has columns 0 to 19 and rows 0 to 9, with the entry in the last column. The
        // three queue places run inwards from it along row 0: 18, 17, 16. Tests that place devices
        // have to keep clear of these cells and of the default layer.
        write("game/pole.xml", R"(<Pole CellCountX="20" CellCountY="10" CellSize="1 1" EnterPointX="19" EnterPointY="0">
  <VisitorQueue><Points><p x="18" y="0"/><p x="17" y="0"/><p x="16" y="0"/></Points></VisitorQueue>
  <DefaultLayer>
    <d x="2" y="3" id="coffee_machine"/>
    <d id="no_such_device"/>
    <device x="6" y="5" id="table2"/>
  </DefaultLayer>
</Pole>)");
        write(cVisitorGenerator::kSettingsFile, "<VisitorGeneration/>");
        write("test/seat2.xml", kSeat2);
        write("test/seat4.xml", kSeat4);
        write("test/bar.xml", kBar);
        write("test/machine.xml", kMachine);
        write("test/plain.xml", kPlain);
        write("test/serving.xml", kServing);
        write("test/phone.xml", kPhone);
        tez::test::writeOrderFiles(write);
        // This list names "test/cup.xml" and "test/slip.xml", so the two files written next belong
        // to it and have to keep those names.
        write("game/ui/oficianttablelist.xml", kOrderModels);
        write("test/cup.xml", R"(<Order DeathTime="30"><entity meshFile="box.mesh"/></Order>)");
        write("test/slip.xml", R"(<Order DeathTime="30"><entity meshFile="box.mesh"/></Order>)");
        write("game/devices/garbage.xml", kGarbage);
        write("test/visitor.xml", kCharacter);
        write("test/staff.xml", R"(<Character Hoverable="true"><entity meshFile="rigged.mesh"/>)"
                                R"(<IdleAnimations><a s="Idle"/></IdleAnimations>)"
                                R"(<MoveAnimations><a s="Wave"/></MoveAnimations></Character>)");
        // The salary that flies off the hand: an icon and its amount, landing at once.
        write("game/effects/SalaryEffect.xml",
              R"(<SalaryEffect><SubPictures><Icon Tag="Icon"/></SubPictures><SubTexts><Text Tag="Text"/></SubTexts></SalaryEffect>)");
        // Customer "z_broken" uses this geometry. Its mesh has another name than the one the other
        // characters share, which makes it the case of a character whose model cannot be loaded.
        write("test/broken.xml", R"(<Character><entity meshFile="missing.mesh"/><MoveAnimations><a s="Wave"/></MoveAnimations></Character>)");
        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        // Added only now that the files are written, because a location's files are listed as it
        // is added; a file that comes later needs writeData(). The test folder goes before the
        // game's data so that its files win.
        groups.addResourceLocation(gData->path(), "FileSystem", "GameData", true);
        groups.addResourceLocation(tez::String(tez::test::kSourceDir) + "/data/game", "FileSystem", "GameData", true);
    }

    void cCafeTest::TearDownTestSuite()
    {
        delete gData;
        // The pointer outlives the suite, so it must not keep the address of the deleted folder.
        gData = nullptr;
        cSceneTest::TearDownTestSuite();
    }

    cCafeTest::cCafeTest()
    {
        // The list is static and still holds what the previous test's actors started.
        startedTasks().clear();
        // Installed before the parts are made, so that their random draws come from mRandom too.
        // The library keeps only the pointer; the destructor has to take it back before mRandom
        // goes.
        Ogre::Math::SetRandomValueProvider(&mRandom);
        mDb = std::make_unique<cGameDb>();
        mPole = std::make_unique<cGamePole>(mVisit);
        // Both belong to the floor made just above, so they can be asked for only after it, and
        // the fixture never deletes them.
        mPoints = cActionPointMap::getInstance();
        mQueue = cVisitorQueue::getInstance();
        mTasks = std::make_unique<cActorTaskManager>();
        // Each task is registered under the name it records. A test that wants to see a further
        // task start has to add its name here.
        for (const sActorTask& each : {task<kOut>(), task<kMovingActionPoint>(), task<kMoveToTable>(),
                                       task<kWaitFriend>(), task<kFreeActionPoint>(), task<kWaitFood>(),
                                       task<kPersonalIdle>()})
            mTasks->registerTask(each.mName, each);
        mCouriers = std::make_unique<cCourierManager>(mVisit);
        // The tutorial made next gets the visit, so what stands by now is seated first. The same
        // step follows the HUD and the hand for the same reason.
        mVisit.seatStanding();
        mTutorial = new cTutorial(mKit.get(), mVisit);
        // Marked well before the café is shown at the end, so that it starts with the tutorial
        // already behind it.
        for (const auto& tip : mDb->getTutorialItems())
            tez::test::setTipDone(*mTutorial, tip.first, true);
        mHud = new cGameUI(nullptr, mKit.get());
        mHud->show();
        mHud->enable();
        // The HUD's tutorial part gets a seat held by the fixture. The destructor has to release
        // it by hand before the HUD is discarded, or the visit would point at a part that is gone.
        mTutorialHudSeat.take(mVisit, mHud->getTutorialHud());
        mVisit.seatStanding();
        mHand = new cGameHand(nullptr, mKit.get(), mVisit);
        mVisit.seatStanding();
        mCafe = new cGameProfile(mVisit);
        mVisit.seatStanding();
        mCafe->setScene(mScene.get());
        mHud->attachCafe(*mCafe);
        mCafe->setWindows(mWindows);
        mCafe->getRegime().set(cCafeRegime::REGIME_OPEN, false);
        // Money and experience are made after the café but seated before it is shown, so that they
        // can be found in the visit from its first moment on.
        mMoney = new cGameMoney(nullptr, mKit.get());
        mExperience = new cGameExperience(nullptr, mKit.get());
        mVisit.seatStanding();
        mCafe->show();
        mCafe->enable();
    }

    cCafeTest::~cCafeTest()
    {
        // What a derived fixture took down has left the visit before the café goes.
        mVisit.seatStanding();
        // The café goes first because it works with the parts discarded after it. The tutorial,
        // made before the other widgets, goes last.
        tez::test::discardNow(mCafe);
        tez::test::discardNow(mHand);
        tez::test::discardNow(mExperience);
        tez::test::discardNow(mMoney);
        mTutorialHudSeat.release();
        tez::test::discardNow(mHud);
        tez::test::discardNow(mTutorial);
        // The root views the HUD let go of, such as its menu button.
        tez::cScavenger::freeAll();
        // The actors go before the floor, in a visit that holds what is left.
        mVisit.seatStanding();
        // The actors wait in a queue for their destruction. It is emptied by hand here because
        // mPole and the managers are members, which die only after this body, and the actors must
        // not outlive them.
        tez::cActorManager::getInstance()->processDestroyQueue();
        // Left to the base class, the scene would go after the floor, since a base is destroyed
        // after the members of the class derived from it.
        mScene.reset();
        // mRandom dies with the members right after this, and the library would otherwise go on
        // drawing from it.
        Ogre::Math::SetRandomValueProvider(nullptr);
    }

    void cCafeTest::SetUp()
    {
        // By now the constructors of derived fixtures have run as well, so the parts they made are
        // seated before the test body begins.
        mVisit.seatStanding();
    }

    void cCafeTest::TearDown()
    {
        // The test body's local parts are already destroyed here, so the visit is seated anew
        // without them.
        mVisit.seatStanding();
    }

    void cCafeTest::cafeFrame(tez::Float _seconds)
    {
        // The clock moves first, because the café's processing takes no time step of its own and
        // has to meet the new time.
        mClock.update(_seconds);
        mCafe->process();
        frame(_seconds);
    }

    void cCafeTest::setLevel(tez::UInt _level)
    {
        mExperience->setLevel(_level);
        // Setting the level alone does not reach the café's settings for that level; they have to
        // be refreshed after it.
        mCafe->updateLevelConfig();
    }

    cGameDevice* cCafeTest::place(const std::string& _configId, tez::Int _x, tez::Int _y)
    {
        const sCellPoint cell{_x, _y};
        cGameDevice* device = mCafe->createBaseDevice(_configId, cell, true, -1);
        // A fatal assertion cannot be used in a function that returns a value. An unknown
        // configuration therefore fails the test but goes on, and the caller gets null.
        EXPECT_NE(nullptr, device) << _configId;
        return device ? mCafe->addDevice(cell, device) : nullptr;
    }
}
