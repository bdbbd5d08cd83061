// A device's outputs without a window: cooking a batch into output 0 over
// the work animation's sweep, loading an output up to its capacity and the
// next empty one after it, the marker over an empty output of a loading
// device, the quests told of every cooked portion, the tutorial's pause, and
// both save formats with the checks of a damaged save. The device's marker
// and reload bar are recorded by fake café views.
#include "Data/cDataReader.h"
#include "Data/cDataWriter.h"
#include "Data/cGameDb.h"
#include "Data/sRecipeConfig.h"
#include "Data/sTutorialTip.h"
#include "Game/cTutorial.h"
#include "tezTestTutorial.h"
#include "Game/iQuestEvents.h"
#include "Game/scene/cBillboardAnimation.h"
#include "Game/scene/cGameDevice.h"
#include "Game/scene/iCafeViews.h"
#include "Game/scene/iCourierDisplays.h"
#include "Game/scene/iPhoneDisplays.h"
#include "Game/scene/iRestTip.h"
#include "Game/scene/iDeviceDisplays.h"
#include "Game/scene/iStaffDisplays.h"
#include "Game/scene/iVisitorBubbles.h"
#include "actorWorld.h"
#include "tezTestDiscard.h"
#include "tezTestStandingKit.h"
#include "tezTestUi.h"

#include <OgreResourceGroupManager.h>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <limits>
#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace actor_test;
using tez::Float;
using tez::Int;
using tez::String;
using tez::UInt;

namespace
{
    // A brewer cooks coffee, for which two recipes without components exist
    // (the first in key order counts) besides a latte; a kettle cooks tea, of
    // which no recipe is made; a case reloads cakes and cones.
    const char* const kDatabase = R"(<GameDb>
  <LevelList><Level Id="0" Period="100"/></LevelList>
  <DepotProductList><Depot Id="beans"/><Depot Id="cake_box"/><Depot Id="cone_box"/></DepotProductList>
  <ProductList>
    <Product Id="coffee" DepotProduct="beans"/>
    <Product Id="milk"/>
    <Product Id="tea"/>
    <Product Id="cake" ReceptType="1" DepotProduct="cake_box"/>
    <Product Id="cone" ReceptType="2" DepotProduct="cone_box"/>
  </ProductList>
  <RecipeList>
    <Recipe Id="a_latte" MainProduct="coffee" Component1="milk"/>
    <Recipe Id="c_coffee" MainProduct="coffee"/>
    <Recipe Id="b_coffee" MainProduct="coffee"/>
    <Recipe Id="d_cake" MainProduct="cake"/>
  </RecipeList>
  <DeviceList><Automat>
    <DeviceItem Id="brewer" Output="coffee" WorkSpeed="6" OutputCount="3" Geometry="test/device.xml"/>
    <DeviceItem Id="kettle" Output="tea" WorkSpeed="6" OutputCount="3" Geometry="test/device.xml"/>
    <DeviceItem Id="case" Output="cake" Output1="cone" LoadSpeed="4" OutputCount="2" Geometry="test/device.xml"/>
  </Automat></DeviceList>
  <TutorialItems><Tip Id="hold" Pause="true"/></TutorialItems>
</GameDb>)";

    // A work animation of 2 s of sheet and two output billboards of five
    // frames, each with its own click mask; without materials, as the
    // headless world has no textures (the render test draws them).
    const char* const kBillboards = "<WorkAnimation AnimLength='2' FramesCount='4' AnimColumns='4'/>"
                                    "<ItemsAnimation FramesCount='5' AnimColumns='5' MaskOffset='0 -10'/>"
                                    "<ItemsAnimation1 FramesCount='5' AnimColumns='5' MaskOffset='0 -40'/>";

    // Made in SetUpTestSuite and deleted in TearDownTestSuite, so the tests of the suite share one
    // folder. write() uses it without a null check and may be called only between the two.
    cGameDataFolder* gData = nullptr;

    // What the device showed over itself.
    struct sShown
    {
        // Set by showEmptyOutput and cleared when the same output is hidden; a new load does not
        // touch it here.
        bool marker = false;
        // Stays at the last output marked even after the marker is hidden. The initial -1 matches
        // no real output, so hiding output 0 before a marker was shown does nothing.
        Int markerOutput = -1;
        int reloads = 0;
        // The latest value handed to showReload, not a sum. startReload sets it back to 0, so it
        // belongs to the current or last load.
        Float elapsed = 0;
        int reloadEnds = 0;
    };

    // Stands in for a device's displays and writes each call into an sShown that it only refers
    // to. The record belongs to cRecordingViews, so a test can read it without reaching into the
    // device.
    class cRecordingDisplays : public iDeviceDisplays
    {
    public:
        explicit cRecordingDisplays(sShown& _shown) : mShown(_shown) {}
        void showEmptyOutput(Int _output) override
        {
            // One record holds one marker: showing it over a second output moves markerOutput
            // there, and hiding the first output then no longer clears it.
            mShown.marker = true;
            mShown.markerOutput = _output;
        }
        void hideEmptyOutput(Int _output) override
        {
            // A device may hide the marker of an output that does not show one. Without this
            // check, filling output 0 would wrongly clear a marker standing over output 1.
            if (_output == mShown.markerOutput)
                mShown.marker = false;
        }
        tez::Bool isEmptyOutputShown() const override { return mShown.marker; }
        void startReload() override
        {
            ++mShown.reloads;
            mShown.elapsed = 0;
        }
        void showReload(Float _elapsed) override { mShown.elapsed = _elapsed; }
        void endReload() override { ++mShown.reloadEnds; }

    private:
        sShown& mShown;
    };

    // Gives devices recording displays and makes no views for other actors, since only devices are
    // watched here.
    class cRecordingViews : public iCafeViews
    {
    public:
        std::unique_ptr<iVisitorBubbles> makeVisitorBubbles(cGameVisitor&) override { return nullptr; }
        std::unique_ptr<iDeviceDisplays> makeDeviceDisplays(cGameDevice& _device, Float) override
        {
            // The lookup creates the device's record on first use. References into a std::map stay
            // valid while other entries are added, so both the displays and a test's own reference
            // keep pointing at the same record.
            return std::make_unique<cRecordingDisplays>(mShown[&_device]);
        }
        std::unique_ptr<iStaffDisplays> makeStaffDisplays(cGamePersonal&) override { return nullptr; }
        std::unique_ptr<iPhoneDisplays> makePhoneDisplays(cPhone&, tez::iXml*) override { return nullptr; }
        std::unique_ptr<iCourierDisplays> makeCourierDisplays(cCourier&) override { return nullptr; }
        void showMeltingIcon(const tez::String&, const tez::cVector2&) override {}
        void showHandBonus(const tez::cVector2&) override {}
        void showActorArrow(cGameActor&, const String&) override {}
        std::unique_ptr<iRestTip> makeRestTip(cMusician&) override { return nullptr; }
        void pulsePlayerLevel() override {}

        // Keyed by the device's address. Asking for a device that made no displays adds an
        // untouched record: no marker, output -1 and no reloads.
        std::map<const cGameDevice*, sShown> mShown;
    };

    // Keeps the reports in the order they arrive. Recipes are held as pointers, so a test compares
    // them by identity with what findRecipe returns from the same database.
    class cRecordingQuests : public iQuestEvents
    {
    public:
        void incrementTask(const String& _taskType, const sQuestEvent& _event, Int _value) override
        {
            mEvents.push_back({_taskType, _event.mRecipe});
            // Checked on every report, so any test whose device cooks a reported portion also
            // fails if the value is not 0.
            EXPECT_EQ(0, _value);
        }

        std::vector<std::pair<String, const sRecipeConfig*>> mEvents;
    };

    // Each test gets its own database, recorders and device ids, while the data files are written
    // once for the suite. Devices are made through device() and time is moved on by run() or
    // step().
    class cDeviceCookingTest : public cActorTest
    {
    protected:
        static void SetUpTestSuite()
        {
            // The base sets up first and tears down last, so the data folder lives wholly inside
            // the base's lifetime. All files are written before publish(), and both come before
            // any test's constructor makes its cGameDb.
            cActorTest::SetUpTestSuite();
            gData = new cGameDataFolder();
            write("game/gamedb.xml", kDatabase);
            write("Game/Sounds.xml", "<Sounds><s name='load_cake' path='cake.wav'/></Sounds>");
            write("test/device.xml", "<Device/>");
            gData->publish();
        }

        static void TearDownTestSuite()
        {
            delete gData;
            gData = nullptr;
            cActorTest::TearDownTestSuite();
        }

        static void write(const std::string& _name, const std::string& _text) { gData->write(_name, _text); }

        cDeviceCookingTest()
        {
            mDb = std::make_unique<cGameDb>();
        }

        ~cDeviceCookingTest() override
        {
            // Runs in the destructor's body, while the members still exist, so the tutorial goes
            // before the kit it was made with. The pointer is null in the tests that made no
            // tutorial.
            tez::test::discardNow(mTutorial);
            tez::cScavenger::freeAll();
        }

        // A device of configuration _config with the billboards _children,
        // on a footprint of two cells, in the scene.
        cGameDevice* device(const char* _config, const std::string& _children = kBillboards)
        {
            // Configuration and id are set before the layout is loaded and the actor joins the
            // scene. The id starts at 1 and goes up per device, which keeps the node names and the
            // "device<id>" profile prefixes apart within a test.
            cGameDevice* machine = new cGameDevice("", mVisit);
            machine->setConfig(mDb->findDevice(_config));
            machine->setId(++mIds);
            machine->loadXML(tez::test::layout("<node name='Machine" + std::to_string(mIds) +
                                               "' CellX='1' CellY='0' MaskSize='40 40'><Area SizeX='2' SizeY='1'>"
                                               "<cell path='1'/><cell role='16' index='0'/></Area>" +
                                               _children + "</node>")
                                 .get());
            mScene->addActor(machine);
            return machine;
        }

        // Frames of _frame seconds for _seconds.
        void run(Float _seconds, Float _frame = 0.25f)
        {
            // The half frame rounds to the nearest whole number of frames, so a small float error
            // in the sum neither adds nor drops one. With 0.25 s frames, run(7) makes 28 steps:
            // the last starts at 6.75, and 7 + 0.125 is no longer below 7.
            for (Float done = 0; done + _frame / 2 < _seconds; done += _frame)
                step(_frame);
        }

        // The pointer belongs to mDb and is good for this test only; an unknown id is not caught
        // here.
        const sRecipeConfig* recipe(const char* _id) const { return mDb->findRecipe(_id); }

        std::unique_ptr<cGameDb> mDb;
        cRecordingViews mViews;
        // Declared after mViews because members are built in order and destroyed in reverse: the
        // seat must not outlive the object it refers to. The quests and their seat below follow
        // the same rule.
        tCafeVisitSeat<iCafeViews> mViewsSeat{mVisit, mViews};
        cRecordingQuests mQuests;
        tCafeVisitSeat<iQuestEvents> mQuestsSeat{mVisit, mQuests};
        // The kit the tutorials are made with.
        tez::test::cStandingWidgetKit mTutorialKit;
        // Null unless a test makes a tutorial. A test stores it here rather than in a local so
        // that the destructor discards it even when an ASSERT leaves the test early.
        cTutorial* mTutorial = nullptr;
        // The last id given out; device() raises it before use, so 0 is never a device's id here.
        UInt mIds = 0;
    };

    // The bytes of a device section.
    struct sSection
    {
        // The defaults describe an idle, empty brewer, so a test sets only what it is about. The
        // id has to be set to the device's own, as a section with another id is refused.
        uint32_t id = 1;
        String config = "brewer";
        // The first count is the one setFreeAP changes; the second is read back by
        // getFreeFlowersPoints.
        uint32_t free[4] = {0, 0, 0, 0};
        bool mounted = false;
        float cookTime = 0;
        float cookTimer = 0;
        uint32_t cookCount = 0;
        // Three counts are always written, also for a device with two billboards.
        uint32_t ready[3] = {0, 0, 0};

        std::string bytes()
        {
            // Order and field types are the format: the type of each field picks the writer's
            // overload and with it the number of bytes. A change here must go along with one in
            // the device's serialize, which TheSaveBlobsRowsAndTheProfilesKeys compares byte for
            // byte.
            cDataWriter writer;
            writer << id << config;
            for (uint32_t& count : free)
                writer << count;
            writer << mounted << cookTime << cookTimer << cookCount;
            for (uint32_t& count : ready)
                writer << count;
            return std::string(reinterpret_cast<const char*>(writer.getData()), writer.getSize());
        }
    };

    // The caller owns the reader so that it can ask afterwards whether reading failed and why.
    // _bytes is often a temporary, which lasts until this call has returned.
    void read(cGameDevice& _device, const std::string& _bytes, cDataReader& _reader)
    {
        _reader.setData(_bytes.data(), UInt(_bytes.size()));
        _device.serialize(_reader);
    }
}

// Follows one batch frame by frame: WorkSpeed 6 over three portions gives one each 2 s, while the
// work animation runs once forward and once back over the whole 6 s, not once per portion.
TEST_F(cDeviceCookingTest, ABatchDeliversAPortionEveryPartOfItsTimeWhileTheWorkAnimationSweepsThereAndBack)
{
    cGameDevice* brewer = device("brewer");
    ASSERT_TRUE(brewer->isCookingDevice());
    EXPECT_EQ(2, brewer->getOutputCount());
    // Moved off 0 first, so that the 0 expected below can come only from startCooking resetting
    // it.
    brewer->getWorkAnimation()->setPosition(1.5f);
    brewer->startCooking(3);
    EXPECT_TRUE(brewer->isCooking());
    EXPECT_FLOAT_EQ(2.0f, brewer->getCookOneTime()) << "WorkSpeed 6 over three portions";
    EXPECT_EQ(0.0f, brewer->getWorkAnimation()->getPosition()) << "the sweep starts at the sheet's start";

    std::vector<Float> deliveries;
    std::vector<std::pair<Float, Float>> sweep;
    Float now = 0;
    UInt ready = 0;
    // Goes on for a second after the batch's 6 s, to catch a portion too many or an animation that
    // keeps moving. Multiples of 0.25 are exact in binary, so the delivery times can be compared
    // with ==.
    while (now < 7.0f)
    {
        step(0.25f);
        now += 0.25f;
        // Notes a time once per change of the count. Two portions in one frame would leave a
        // single entry, and the list of three times below would not match.
        if (brewer->getReadyCount(0) != ready)
        {
            ready = brewer->getReadyCount(0);
            deliveries.push_back(now);
        }
        sweep.emplace_back(now, brewer->getWorkAnimation()->getPosition());
    }
    EXPECT_EQ((std::vector<Float>{2, 4, 6}), deliveries);
    EXPECT_EQ(3u, brewer->getReadyCount(0)) << "one portion each time, then the batch ends";
    EXPECT_EQ(3u, brewer->getItemsAnimation(0)->getFrame()) << "the billboard shows the portions";
    EXPECT_FALSE(brewer->isCooking());
    EXPECT_EQ(0u, brewer->getCookCount());
    // Up to AnimLength (2) at half the batch, back to 0 at its end.
    for (const auto& [at, position] : sweep)
    {
        const Float progress = std::min(at / 6.0f, 1.0f);
        // A triangle over the batch: at 1.5 s progress is 0.25 and the position 2 * 0.5 = 1, at 3
        // s it peaks at 2, and at 4.5 s it is back at 1. From 6 s on it rests at 0.
        const Float expected = at >= 6.0f ? 0.0f : 2.0f * (progress <= 0.5f ? 2 * progress : 2 - 2 * progress);
        EXPECT_NEAR(expected, position, 1e-4f) << "at " << at << " s";
    }
}

// At most one portion is delivered per frame, but no time is lost: the overshoot stays in the
// timer as a negative value and shortens the wait for the next portion.
TEST_F(cDeviceCookingTest, AFrameLongerThanAPortionDeliversOnlyOneAndTheTimerCarriesTheRest)
{
    cGameDevice* brewer = device("brewer");
    brewer->startCooking(3);
    step(5.0f);
    EXPECT_EQ(1u, brewer->getReadyCount(0));
    // The timer went from 2 to 2 - 5 = -3, and the delivered portion added its 2 s back.
    EXPECT_FLOAT_EQ(-1.0f, brewer->getCookOneTimer());
    // Now -1 - 0.5 = -1.5 is due at once and leaves 0.5 after the next 2 s are added. The
    // following half second brings it to exactly 0, which delivers the third portion at 6 s in
    // all.
    step(0.5f);
    EXPECT_EQ(2u, brewer->getReadyCount(0)) << "the carried time brings the next portion at once";
    step(0.5f);
    EXPECT_EQ(3u, brewer->getReadyCount(0));
    EXPECT_FALSE(brewer->isCooking());
    step(1.0f);
    EXPECT_EQ(3u, brewer->getReadyCount(0));
}

// For coffee b_coffee is expected: a_latte sorts before it but has a component, and c_coffee sorts
// after it although it stands first in the database. Tea has no recipe, so the kettle cooks
// without any report.
TEST_F(cDeviceCookingTest, EveryCookedPortionIsReportedWithTheFirstRecipeWithoutComponentsOfItsProduct)
{
    const struct
    {
        const char* config;
        // Null means that no report at all is expected, not a report with a null recipe.
        const sRecipeConfig* expected;
    } cases[] = {{"brewer", recipe("b_coffee")}, {"kettle", nullptr}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.config);
        // The recorder is shared by both cases, and the first device stays in the scene. Its batch
        // is over by the end of the 7 s run, so it adds nothing to the second case.
        mQuests.mEvents.clear();
        cGameDevice* machine = device(c.config);
        machine->startCooking(2);
        run(7.0f);
        EXPECT_EQ(2u, machine->getReadyCount(0));
        // Two equal entries, one for each of the two portions: a report per portion rather than
        // one for the batch.
        const std::vector<std::pair<String, const sRecipeConfig*>> expected =
            c.expected ? std::vector<std::pair<String, const sRecipeConfig*>>(2, {"make_drink_xxx", c.expected})
                       : std::vector<std::pair<String, const sRecipeConfig*>>();
        EXPECT_EQ(expected, mQuests.mEvents);
    }
}

// Two separate conditions: a brewer that could cook but is asked for no portions, and one whose
// layout has an output billboard but no WorkAnimation. Its configuration alone does not make it a
// cooking device.
TEST_F(cDeviceCookingTest, NothingCooksWithoutPortionsOrAWorkAnimation)
{
    cGameDevice* brewer = device("brewer");
    brewer->startCooking(0);
    EXPECT_FALSE(brewer->isCooking());
    cGameDevice* plain = device("brewer", "<ItemsAnimation FramesCount='5'/>");
    EXPECT_FALSE(plain->isCookingDevice());
    plain->startCooking(3);
    EXPECT_FALSE(plain->isCooking());
}

// A load of two over LoadSpeed 4 brings a portion at 2 s and at 4 s. Starting from 1, the output
// reaches 2, drops to 1 when the visitor takes one, and is back at 2 at the end.
TEST_F(cDeviceCookingTest, ALoadNeverFillsAnOutputAboveItsCapacityAndRefillsAPortionTakenMeanwhile)
{
    cGameDevice* shelf = device("case");
    ASSERT_TRUE(shelf->usesLoading());
    const sShown& shown = mViews.mShown[shelf];
    shelf->setReadyCount(0, 1, false);
    shelf->startLoading(2, 0);
    EXPECT_FLOAT_EQ(4.0f, shelf->getLoadTime());
    EXPECT_EQ(1, shown.reloads) << "the bar shows";
    UInt most = 0;
    // now is the time reached after the step in the loop's body. It moves in exact quarters, so
    // comparing it with == below is reliable.
    for (Float now = 0.25f; now <= 4.0f; now += 0.25f)
    {
        // Taken before this frame's step, between the two portions. One is left, so the output
        // never becomes empty and the load goes on undisturbed.
        if (now == 2.5f)
        {
            EXPECT_TRUE(shelf->takeReady(0)) << "a visitor takes one meanwhile";
        }
        step(0.25f);
        most = std::max(most, shelf->getReadyCount(0));
        if (now == 3.0f)
        {
            EXPECT_FLOAT_EQ(3.0f, shown.elapsed) << "the bar follows the load";
        }
    }
    EXPECT_EQ(2u, most) << "OutputCount caps the load";
    EXPECT_EQ(2u, shelf->getReadyCount(0)) << "the taken portion came back with the load's second one";
    EXPECT_EQ(1, shown.reloadEnds);
}

// Both cases load output 0 while output 1 is empty; they differ only in whether a marker already
// stands over output 1. With the marker, the end of the first load must not start the second.
TEST_F(cDeviceCookingTest, AFinishedLoadStartsTheNextEmptyOutputUnlessItsMarkerShows)
{
    const struct
    {
        const char* name;
        bool markerOverOutput1;
        bool chained;
    } cases[] = {{"an empty output loads next", false, true}, {"a shown marker waits for the click", true, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        cGameDevice* shelf = device("case");
        const sShown& shown = mViews.mShown[shelf];
        if (c.markerOverOutput1)
        {
            // Setting the count to 0, though it is 0 already, is what brings up the marker. In the
            // other case the empty output was never set and so has none.
            shelf->setReadyCount(1, 0, false);
            EXPECT_TRUE(shown.marker) << "without autoload the empty output shows its marker";
            EXPECT_EQ(1, shown.markerOutput);
            EXPECT_FALSE(shelf->isLoading());
        }
        shelf->startLoading(2, 0);
        run(4.0f);
        EXPECT_EQ(2u, shelf->getReadyCount(0));
        EXPECT_EQ(c.chained, shelf->isLoading());
        // The same in both cases: the value names output 1 whether it is being loaded or only
        // waits for its click. isLoading() alone tells whether a load runs.
        EXPECT_EQ(1, shelf->getLoadingOutput());
        EXPECT_EQ(c.markerOverOutput1, shown.marker);
        // Time enough for a second full load of 4 s: the chained output gets its two portions, the
        // marked one stays at 0.
        run(4.0f);
        EXPECT_EQ(c.chained ? 2u : 0u, shelf->getReadyCount(1));
        EXPECT_FALSE(shelf->isLoading()) << "every output is full or waits for its click";
    }
}

// The marker comes with the step from one portion to none, not with every take, and goes with the
// first portion of the load that follows, not with the load's end.
TEST_F(cDeviceCookingTest, TakingTheLastPortionShowsTheMarkerAndAPortionTakesItAway)
{
    cGameDevice* shelf = device("case");
    const sShown& shown = mViews.mShown[shelf];
    // Fills the output to OutputCount at once, without a load running, so two takes empty it.
    shelf->fastReload(1);
    EXPECT_EQ(2u, shelf->getReadyCount(1));
    EXPECT_TRUE(shelf->takeReady(1));
    EXPECT_FALSE(shown.marker);
    EXPECT_TRUE(shelf->takeReady(1));
    EXPECT_TRUE(shown.marker);
    EXPECT_EQ(1, shown.markerOutput);
    EXPECT_EQ(1, shelf->getLoadingOutput());
    EXPECT_FALSE(shelf->isLoading()) << "the player starts the load";
    shelf->startLoading(2, 1);
    // Half of LoadSpeed 4: the first of the two portions has just arrived and the load is still
    // under way.
    run(2.0f);
    EXPECT_EQ(1u, shelf->getReadyCount(1));
    EXPECT_FALSE(shown.marker) << "the first loaded portion takes the marker away";
}

// The counts are unsigned, so a take from an empty output must be refused before counting down;
// otherwise 0 would wrap round to a huge number.
TEST_F(cDeviceCookingTest, TakingFromAnEmptyOutputAndOutputsOutsideTheDeviceChangeNothing)
{
    cGameDevice* brewer = device("brewer");
    EXPECT_FALSE(brewer->takeReady(0));
    EXPECT_EQ(0u, brewer->getReadyCount(0)) << "no count below 0";
    brewer->setReadyCount(0, 2, false);
    EXPECT_TRUE(brewer->takeReady(0));
    EXPECT_EQ(1u, brewer->getReadyCount(0));

    // Output 2 has no billboard; the others are outside the device.
    cGameDevice* shelf = device("case");
    // The case has billboards for outputs 0 and 1. Setting, reloading and taking any other index
    // must have no effect, below the range as well as above it.
    for (Int output : {-1, 2, 3, 7})
    {
        SCOPED_TRACE(output);
        shelf->setReadyCount(output, 2, false);
        shelf->fastReload(output);
        EXPECT_EQ(0u, shelf->getReadyCount(output));
        EXPECT_FALSE(shelf->takeReady(output));
        if (output == 2)
            continue;
        shelf->startLoading(2, output);
        EXPECT_FALSE(shelf->isLoading());
    }
    // Setting or emptying an output that is not there must not put a marker over the device
    // either.
    EXPECT_FALSE(mViews.mShown[shelf].marker);
}

// Cooking and loading count on their own time, so a pause that holds the animations does not stop
// them. Code that derived the progress from the animation's position would deliver nothing here.
TEST_F(cDeviceCookingTest, APausingTutorialTipHoldsTheAnimationsButNotTheCooking)
{
    mTutorial = new cTutorial(mTutorialKit.get(), mVisit);
    mVisit.seatStanding();
    // Both conditions are asserted, as without a pause in force the counts at the end would prove
    // nothing.
    ASSERT_TRUE(tez::test::showTip(*mTutorial, "hold"));
    ASSERT_TRUE(mTutorial->isPaused());
    cGameDevice* brewer = device("brewer");
    cGameDevice* shelf = device("case");
    brewer->startCooking(3);
    shelf->startLoading(2, 0);
    run(2.0f);
    EXPECT_EQ(1u, brewer->getReadyCount(0));
    EXPECT_EQ(1u, shelf->getReadyCount(0));
}

// Runs the same half-done batch through the save blob and through the profile, compares the
// restored values and then lets the batch finish, as a wrong timer or count shows only when
// cooking goes on.
TEST_F(cDeviceCookingTest, BothSaveFormatsGiveTheDeviceBackAndARestoredBatchEndsWithItsCount)
{
    using tFormat = std::function<void(cGameDevice&, cGameDevice&)>;
    const std::vector<std::pair<const char*, tFormat>> formats = {
        {"save blob",
         [](cGameDevice& _from, cGameDevice& _to) {
             cDataWriter writer;
             _from.serialize(writer);
             cDataReader reader;
             read(_to, std::string(reinterpret_cast<const char*>(writer.getData()), writer.getSize()), reader);
             EXPECT_FALSE(reader.hasFailed()) << reader.getFailure();
             // Nothing may be left over: a device that reads fewer values than it writes would
             // shift whatever follows its section in a save.
             EXPECT_TRUE(reader.atEnd());
         }},
        {"profile values",
         [](cGameDevice& _from, cGameDevice& _to) {
             _from.saveToProfile(_from.getProfilePrefix());
             _to.loadFromProfile(_from.getProfilePrefix());
         }},
    };
    for (const auto& [name, format] : formats)
    {
        SCOPED_TRACE(name);
        cGameDevice* brewer = device("brewer");
        // More than the brewer's OutputCount of 3: neither setReadyCount nor the restore cuts it.
        // 4 is also the last of the billboard's five frames.
        brewer->setReadyCount(1, 4, false);
        brewer->startCooking(3);
        // After 2.5 s of 6 one portion is out, 3.5 s and two portions are left, and the next one
        // is due in 2 - 0.5 = 1.5 s.
        run(2.5f);
        brewer->setFreeAP(2);
        ASSERT_EQ(1u, brewer->getReadyCount(0));

        cGameDevice* restored = device("brewer");
        // A section is accepted only by the device whose id it carries, so the new device takes
        // over the original's id before reading.
        restored->setId(brewer->getId());
        format(*brewer, *restored);
        EXPECT_EQ(brewer->getId(), restored->getId());
        EXPECT_EQ(2u, restored->getFreeAP());
        EXPECT_FLOAT_EQ(3.5f, restored->getCookTime());
        EXPECT_FLOAT_EQ(1.5f, restored->getCookOneTimer());
        EXPECT_EQ(2u, restored->getCookCount());
        EXPECT_EQ(1u, restored->getReadyCount(0));
        EXPECT_EQ(4u, restored->getReadyCount(1));
        EXPECT_EQ(4u, restored->getItemsAnimation(1)->getFrame());
        // The blob has no field for this value, so it is worked out again on reading: 6 / 3 = 2.
        // Spreading the 3.5 s left over the two portions left would give 1.75 and wrong delivery
        // times.
        EXPECT_FLOAT_EQ(2.0f, restored->getCookOneTime()) << "WorkSpeed over OutputCount";

        // The batch goes on: its two portions at 1.5 s and 3.5 s, then it ends.
        run(1.5f);
        EXPECT_EQ(2u, restored->getReadyCount(0));
        run(3.0f);
        EXPECT_EQ(3u, restored->getReadyCount(0));
        EXPECT_FALSE(restored->isCooking());
    }
}

// Pins both formats to their exact layout. The round trip above would still pass if writer and
// reader changed together, yet saves made earlier would no longer load.
TEST_F(cDeviceCookingTest, TheSaveBlobsRowsAndTheProfilesKeys)
{
    cGameDevice* brewer = device("brewer");
    brewer->setReadyCount(0, 2, false);
    brewer->setFreeAP(1);
    cDataWriter writer;
    brewer->serialize(writer);
    sSection expected;
    expected.id = brewer->getId();
    expected.free[0] = 1;
    expected.ready[0] = 2;
    EXPECT_EQ(expected.bytes(), std::string(reinterpret_cast<const char*>(writer.getData()), writer.getSize()));

    // A prefix other than the device's own shows that the keys follow the argument. The position
    // comes from CellX='1' CellY='0' in device().
    brewer->saveToProfile("deviceX");
    tez::cProfile& profile = *tez::cProfile::getInstance();
    EXPECT_EQ("brewer", profile.getString("deviceX.config"));
    EXPECT_EQ(Int(brewer->getId()), profile.getInt("deviceX.device_id"));
    EXPECT_EQ(1u, profile.getUInt("deviceX.freeAP"));
    EXPECT_EQ(2u, profile.getUInt("deviceX.readyCount0"));
    EXPECT_EQ(1, profile.getInt("deviceX.posX"));
    EXPECT_EQ(0, profile.getInt("deviceX.posY"));
    EXPECT_EQ("device" + std::to_string(brewer->getId()), brewer->getProfilePrefix());
}

// The section leaves output 0 empty and output 1 full. Restoring must show the marker over output
// 0 and wait for the player, as in play, even after 5 s, which is longer than a whole load.
TEST_F(cDeviceCookingTest, ARestoredEmptyOutputOfALoadingDeviceShowsTheMarkerAndDoesNotLoad)
{
    cGameDevice* shelf = device("case");
    sSection section;
    section.id = shelf->getId();
    section.config = "case";
    section.ready[1] = 2;
    cDataReader reader;
    read(*shelf, section.bytes(), reader);
    ASSERT_FALSE(reader.hasFailed()) << reader.getFailure();
    const sShown& shown = mViews.mShown[shelf];
    EXPECT_TRUE(shown.marker);
    EXPECT_EQ(0, shown.markerOutput);
    run(5.0f);
    EXPECT_FALSE(shelf->isLoading());
    EXPECT_EQ(0u, shelf->getReadyCount(0));
    EXPECT_EQ(2u, shelf->getReadyCount(1));
}

// Each case starts from a valid section and spoils one value, so the failure can come only from
// that value. The device must stay as it was: idle and empty.
TEST_F(cDeviceCookingTest, ADamagedSectionFailsTheArchiveAndChangesNothing)
{
    // Every ordered comparison with NaN is false, so a test for "less than 0" alone would let it
    // through; hence its own cases for the time and the timer.
    static constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    const struct
    {
        const char* name;
        std::function<void(sSection&)> damage;
        const char* message;
    } cases[] = {
        {"a negative cook time", [](sSection& _s) { _s.cookTime = -1; }, "not a time"},
        {"a cook time that is not a number", [](sSection& _s) { _s.cookTime = nan; }, "not a time"},
        {"a cook timer that is not a number", [](sSection& _s) { _s.cookTimer = nan; }, "not a time"},
        {"an endless batch", [](sSection& _s) { _s.cookCount = 5000; }, "5000 portions left to cook"},
        {"an endless output", [](sSection& _s) { _s.ready[2] = 4294967295u; }, "4294967295 ready portions"},
        {"another device's section", [](sSection& _s) { _s.id += 5; }, "belongs to device"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        cGameDevice* brewer = device("brewer");
        sSection section;
        section.id = brewer->getId();
        section.cookTime = 3;
        section.cookTimer = 1;
        section.cookCount = 2;
        section.ready[0] = 1;
        c.damage(section);
        cDataReader reader;
        read(*brewer, section.bytes(), reader);
        EXPECT_TRUE(reader.hasFailed());
        EXPECT_NE(String::npos, reader.getFailure().find(c.message)) << reader.getFailure();
        EXPECT_FALSE(brewer->isCooking());
        // The damaged ready[2] is the last value of a section and ready[0] is a valid 1, yet
        // output 0 must stay at 0. So the device has to check the whole section before it takes
        // over any of it.
        EXPECT_EQ(0u, brewer->getReadyCount(0));
    }
}

// Seats freed twice before a save leave more free points than the footprint
// has cells: the café is kept, the counts are cut to the cells.
TEST_F(cDeviceCookingTest, FreePointsPastTheFootprintAreCutBackAndTheRestIsRead)
{
    cGameDevice* brewer = device("brewer");
    sSection section;
    section.id = brewer->getId();
    // Both counts are more than the two cells of the footprint and come back as 2. That is no
    // failure of the archive, unlike an endless output, and the ready count behind them must still
    // arrive.
    section.free[0] = 9;
    section.free[1] = 3;
    section.ready[0] = 1;
    cDataReader reader;
    read(*brewer, section.bytes(), reader);
    ASSERT_FALSE(reader.hasFailed()) << reader.getFailure();
    const tez::UInt cells = tez::UInt(brewer->getFootprint().cells.size());
    EXPECT_EQ(cells, brewer->getFreeAP());
    EXPECT_EQ(std::min(3u, cells), brewer->getFreeFlowersPoints());
    EXPECT_EQ(1u, brewer->getReadyCount(0));
}

// Covers three things in turn: what the layout sets, the offsets read by a second loadXML on a
// device already in the scene, and what the copy constructor takes along.
TEST_F(cDeviceCookingTest, TheDeviceXmlIsReadWholeAndACopyTakesItsValuesButNoneOfItsViews)
{
    cGameDevice* machine = device(
        "brewer", std::string(kBillboards) +
                      "<Sounds startWorking='start.wav' ready='ready.wav' startLoading='load.wav'/>"
                      "<LocalMountArea><c PointOffset='1 2'/><c/></LocalMountArea>"
                      "<QueuePoints><c PointOffset='1 0'/><c PointOffset='2 0'/><c PointOffset='3 0'/>"
                      "<c PointOffset='4 0'/><c PointOffset='5 0'/></QueuePoints>");
    EXPECT_EQ("start.wav", machine->getStartWorkingSound());
    EXPECT_EQ("ready.wav", machine->getReadySound());
    EXPECT_EQ("load.wav", machine->getStartLoadingSound());
    EXPECT_EQ((std::list<tez::cVector2>{tez::cVector2(1, 2), tez::cVector2(0, 0)}), machine->getLocalMountArea());
    // The offsets run from (1, 0) to (4, 0) in the order of the elements, so point + 1 is the
    // expected x.
    for (UInt point = 0; point < cGameDevice::kWaitPointCount; ++point)
    {
        EXPECT_EQ(tez::cVector2(Float(point + 1), 0), machine->getWaitPoint(point).offset) << "a fifth is ignored";
        EXPECT_FALSE(machine->getWaitPoint(point).occupied);
    }
    EXPECT_EQ(nullptr, machine->getDeviceAnimation());
    EXPECT_EQ(nullptr, machine->getItemsAnimation(2));
    EXPECT_EQ(1, machine->getOutputMask(0).mId);
    EXPECT_EQ(2, machine->getOutputMask(1).mId);
    EXPECT_EQ(tez::cVector2(0, -40), machine->getOutputMask(1).mOffset);
    EXPECT_EQ(1, machine->getItemsAnimation(0)->getIndex()) << "a pick on output i reports i + 1";
    EXPECT_EQ(0, machine->getWorkAnimation()->getIndex());

    cGameDevice* offsets = device("brewer", "<ItemsAnimation/>");
    EXPECT_EQ(tez::cVector2(0, 0), offsets->getPutShadowOffset());
    offsets->loadXML(tez::test::layout("<node PutDialogOffset='5 6' ReloadProgressOffset='1 2' "
                                       "NoProductOffset='3 4' BonusOffset='7 8' PersonalIconOffset='9 1'/>")
                         .get());
    EXPECT_EQ(tez::cVector2(5, 6), offsets->getPutShadowOffset()) << "the shadow goes with the dialog";
    EXPECT_EQ(tez::cVector2(1, 2), offsets->getReloadProgressOffset());
    EXPECT_EQ(tez::cVector2(3, 4), offsets->getNoProductOffset());
    EXPECT_EQ(tez::cVector2(7, 8), offsets->getBonusOffset());
    EXPECT_EQ(tez::cVector2(9, 1), offsets->getPersonalIconOffset());

    // Gives the original values that differ from a new device's, so that the checks below can tell
    // a copied value from a default one.
    machine->setReadyCount(0, 2, false);
    machine->startCooking(3);
    machine->setUserFlag(true);
    // The copy has the same id as the original, and so the same profile prefix: it needs an id of
    // its own before both are saved.
    cGameDevice* copy = new cGameDevice(*machine);
    mScene->addActor(copy);
    EXPECT_EQ(machine->getConfig(), copy->getConfig());
    EXPECT_EQ(machine->getId(), copy->getId());
    EXPECT_EQ(2u, copy->getReadyCount(0));
    EXPECT_FLOAT_EQ(machine->getCookTime(), copy->getCookTime());
    EXPECT_EQ(3u, copy->getCookCount());
    EXPECT_EQ("ready.wav", copy->getReadySound());
    EXPECT_EQ(machine->getLocalMountArea(), copy->getLocalMountArea());
    EXPECT_EQ(tez::cVector2(4, 0), copy->getWaitPoint(3).offset);
    EXPECT_EQ(tez::cVector2(0, -40), copy->getOutputMask(1).mOffset);
    EXPECT_EQ(nullptr, copy->getItemsAnimation(0)) << "the billboards stay with the original";
    EXPECT_EQ(nullptr, copy->getWorkAnimation());
    EXPECT_EQ(nullptr, copy->getDisplays());
    EXPECT_FALSE(copy->isMounted());
    // The original's flag was set above, so this shows that the copy has a flag of its own that
    // starts out false.
    EXPECT_FALSE(*copy->getUserFlag());
}
