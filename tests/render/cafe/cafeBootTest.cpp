// A new café in the running engine with the shipped data: the database,
// scene1 and the floor, the café built by initDefault and furnished by the
// floor's default layer, then visitor generation for a simulated minute and
// a half. The devices stand in the room, the staff are made, the money is
// the database's start money, visitors come at the first level's pace, each
// given a seat and a queue place, and the log stays free of errors and
// warnings. The screenshot stays next to the test binaries for a person to
// look at.
//
// The visitors' and staff's own tasks belong to later work: here the tasks
// the café starts are stand-ins that record the start and, for a visitor
// walking to its seat, take its place in the entrance queue and put it there.
#include "Base/cFlexibleUiManager.h"
#include "Game/cTutorial.h"
#include "Data/cGameDb.h"
#include "Game/cGameProfile.h"
#include "Data/sCustomerConfig.h"
#include "Data/sDeviceConfig.h"
#include "Data/sLevelConfig.h"
#include "Data/sPersonalConfig.h"
#include "Game/scene/cActionPointMap.h"
#include "Game/scene/cGarbage.h"
#include "Game/scene/cCourierManager.h"
#include "Game/scene/cGameDevice.h"
#include "Game/scene/cGamePersonal.h"
#include "Game/scene/cGamePole.h"
#include "Game/scene/cGameOrder.h"
#include "Game/scene/cGameVisitor.h"
#include "Game/scene/cVisitorQueue.h"
#include "tezTestQueue.h"
#include "Game/scene/sActionPoint.h"
#include "Game/scene/logic/cActorTaskManager.h"
#include "Effects/cFlyMoney.h"
#include "Hud/cGameExperience.h"
#include "Hud/cGameMoney.h"
#include "Hud/cGameUI.h"
#include "core/tezEngine.h"
#include "scene/sceneActorManager.h"
#include "scene/sceneScene.h"
#include "tezTestCafeGround.h"
#include "tezTestPixels.h"
#include "utils/tezXmlManager.h"
#include "utils/tezXmlResource.h"

#include <OgreEntity.h>
#include <OgreMath.h>
#include <OgreRenderWindow.h>

#include <algorithm>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>
#include <set>
#include <sstream>

namespace
{
    // The HUD view of the running visit, behind its published panel host;
    // null while there is none.
    cGameUI* bootedHud()
    {
        iGameHud* host = iGameHud::getInstance();
        return host ? dynamic_cast<cGameUI*>(&host->getHudView()) : nullptr;
    }
}

using namespace tez;
using namespace tez::test;

namespace
{
    const char* const kPole = "game/pole.xml";
    // The frame of the minute and a half played: long frames keep a slow
    // machine's drawing short; arrivals are measured to two of them. Only
    // every kDrawEvery-th frame is drawn: the run proves the café's logic.
    const Float kFrame = 1.0f / 20;
    const int kDrawEvery = 5;
    // How long the café runs: less than the first level's day.
    const Float kPlaySeconds = 90.0f;

    // A repeatable random source for the rendering library's draws.
    class cSeededRandom : public Ogre::Math::RandomValueProvider
    {
    public:
        Ogre::Real getRandomUnit() override { return std::uniform_real_distribution<float>(0.0f, 1.0f)(mGenerator); }

    private:
        std::mt19937 mGenerator{20261214};
    };

    // The stand-ins for the tasks the café starts: each start is counted; a
    // visitor on its way to its seat takes a place in the entrance queue and
    // stands on it.
    std::vector<std::string> gStartedTasks;

    void recordStart(const char* _task, cGameActor* _actor)
    {
        gStartedTasks.push_back(std::string(_task) + " " + _actor->getName());
    }

    void queueUp(cGameActor* _actor)
    {
        recordStart("moving_action_point", _actor);
        cGameVisitor* visitor = dynamic_cast<cGameVisitor*>(_actor);
        cVisitorQueue* queue = cVisitorQueue::getInstance();
        if (!visitor || !queue)
            return;
        visitor->setQueuePlace(holdQueuePlace(*queue));
    }

    std::string readFile(const std::string& _path)
    {
        std::ifstream file(_path);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    class CafeBoot : public cCafeGroundTest
    {
    protected:
        CafeBoot() : cCafeGroundTest("Talvory/CafeBoot")
        {
            mGame.mOnShutdown = [this] {
                closeCafe();
                closeGround();
            };
        }

        void SetUp() override
        {
            gStartedTasks.clear();
            cEngineTest::SetUp();
            if (!isStarted())
                return;
            Ogre::Math::SetRandomValueProvider(&mRandom);
            openGround();
            // A new café; it opens with the first frame of the test.
            openCafe({{"moving_action_point", &queueUp},
                      {"out", &startOut},
                      {"move_to_table", &startMoveToTable},
                      {"wait_friend", &startWaitFriend},
                      {"free_action_point", &startFreeSeat},
                      {"personal_idle", &startIdle}},
                     cCafeRegime::REGIME_OPEN);
        }

        void TearDown() override
        {
            Ogre::Math::SetRandomValueProvider(nullptr);
            cEngineTest::TearDown();
        }

        static void startOut(cGameActor* _actor) { recordStart("out", _actor); }
        static void startMoveToTable(cGameActor* _actor) { recordStart("move_to_table", _actor); }
        static void startWaitFriend(cGameActor* _actor) { recordStart("wait_friend", _actor); }
        static void startFreeSeat(cGameActor* _actor) { recordStart("free_action_point", _actor); }
        static void startIdle(cGameActor* _actor) { recordStart("personal_idle", _actor); }

        // Where a visitor in the queue stands.
        void standInQueue()
        {
            for (cGameVisitor* visitor : mCafe->getVisitors())
            {
                const Int place = visitor->getQueuePlace();
                if (place >= 0 && size_t(place) < mQueue->getPlaceCount())
                {
                    const sQueuePlace& cell = mQueue->getPlaces()[size_t(place)];
                    visitor->setCellPos(cell.x, cell.y);
                }
            }
        }

        cSeededRandom mRandom;
    };
}

TEST_F(CafeBoot, ANewCafeRunsWithItsDevicesStaffMoneyAndVisitors)
{
    if (!isStarted())
        return;

    // The default layer stands in the room, every device mounted and drawn.
    std::multiset<std::string> placed;
    for (const cGameDevice* device : mCafe->getDevices())
    {
        placed.insert(device->getConfig()->mId);
        EXPECT_TRUE(device->isMounted()) << device->getConfig()->mId;
        EXPECT_TRUE(device->isVisible()) << device->getConfig()->mId;
        EXPECT_EQ(mScene.get(), device->getScene()) << device->getConfig()->mId;
        EXPECT_FALSE(device->getEntities().empty()) << device->getConfig()->mId;
    }
    const std::multiset<std::string> expected{"espresso",      "icecream_case1", "bar_counter0",  "cash_desk0",
                                              "table2_style0", "table2_style0",  "table2_style0", "table2_style0",
                                              "table2_style0", "clock_arrow",    "door_tab",      "street_light"};
    EXPECT_EQ(expected, placed);
    EXPECT_EQ(sPoleCell::STATE_BLOCKED, mPole->getCell(4, 0)->mState) << "the espresso machine blocks its cell";
    // Each device stands on the floor: its path cells blocked, its role
    // cells offered as its own action points, a hidden pile at each seat.
    for (const cGameDevice* device : mCafe->getDevices())
    {
        SCOPED_TRACE(device->getConfig()->mId);
        const sGeometry& footprint = device->getFootprint();
        const sPoleCell* base = device->getCellPos();
        ASSERT_NE(nullptr, base);
        size_t seats = 0;
        for (const sGeometryCell& part : footprint.cells)
        {
            const sCellPoint key{base->mColumn + part.x - footprint.OrgX, base->mRow + part.y - footprint.OrgY};
            if (part.path == 1)
            {
                EXPECT_EQ(sPoleCell::STATE_BLOCKED, mPole->getCell(key.mX, key.mY)->mState);
            }
            if (part.role != 0)
            {
                const sActionPoint* point = mPoints->findActionPoint(key);
                ASSERT_NE(nullptr, point) << key.mX << ", " << key.mY;
                EXPECT_EQ(device, point->device);
            }
            if (part.role & (sActionPoint::ROLE_TABLE_SEAT | sActionPoint::ROLE_BAR_SEAT))
                ++seats;
        }
        EXPECT_EQ(seats, device->getGarbage().size());
        for (const auto& pile : device->getGarbage())
            EXPECT_FALSE(pile.second->isVisible());
    }

    // Every staff record has its member; the starting ones are at work, the
    // others wait hidden on their own cells.
    ASSERT_EQ(mDb->getPersonals().size(), mCafe->getPersonal().size());
    std::set<std::string> starting, atWork;
    for (const auto& entry : mDb->getPersonals())
        if (entry.second.mCreateOnStart)
            starting.insert(entry.first);
    for (const cGamePersonal* member : mCafe->getPersonalOnScene())
        atWork.insert(member->getConfig()->mId);
    EXPECT_EQ(starting, atWork);
    for (const cGamePersonal* member : mCafe->getPersonal())
    {
        const sPersonalConfig& config = *member->getConfig();
        EXPECT_EQ(config.mCreateOnStart, member->isVisible()) << config.mId;
        ASSERT_NE(nullptr, member->getCellPos()) << config.mId;
        EXPECT_EQ(config.mPreferCellX, member->getCellPos()->mColumn) << config.mId;
        EXPECT_EQ(config.mPreferCellY, member->getCellPos()->mRow) << config.mId;
        EXPECT_FALSE(member->getEntities().empty()) << config.mId;
    }
    EXPECT_EQ(mDb->getStartMoney(), mMoney->getMoney());

    // The café hires its first barista and waiter, as a player soon does.
    for (const char* id : {"barista1", "waiter1"})
    {
        mCafe->addPersonalToScene(id);
        EXPECT_TRUE(mCafe->findPersonalByConfig(id)->isVisible()) << id;
    }

    // Visitor generation: each arrival follows the last by the level's
    // CustomerFrequencyMax interval, until every table is taken.
    const sLevelConfig& level = *mCafe->getLevelConfig();
    ASSERT_GT(level.mPeriod, kPlaySeconds) << "the day lasts the whole run";
    std::vector<Float> arrivals;
    Float played = 0.0f;
    for (int frame = 1; played < kPlaySeconds; ++frame)
    {
        const size_t before = mCafe->getVisitors().size();
        ASSERT_TRUE(mRun.frame(kFrame, frame % kDrawEvery == 0));
        played += kFrame;
        for (size_t i = before; i < mCafe->getVisitors().size(); ++i)
            arrivals.push_back(played);
        standInQueue();
    }
    size_t seats = 0;
    for (const sActionPoint& point : mPoints->getActionPoints())
        if (point.role & sActionPoint::ROLE_TABLE_SEAT)
            ++seats;
    ASSERT_EQ(10u, seats) << "five tables for two";
    // One guest alone at each table.
    const size_t tables = seats / 2;
    ASSERT_EQ(tables, arrivals.size()) << "every table got its guest within the run";
    EXPECT_LE(arrivals[0], 2 * kFrame) << "the first guest comes at once";
    for (size_t i = 1; i < arrivals.size(); ++i)
    {
        const Float gap = arrivals[i] - arrivals[i - 1];
        EXPECT_GE(gap, level.mCustomerFrequencyMax.x - 2 * kFrame) << "arrival " << i;
        EXPECT_LE(gap, level.mCustomerFrequencyMax.y + 2 * kFrame) << "arrival " << i;
    }
    std::set<std::string> kinds;
    for (const cGameVisitor* visitor : mCafe->getVisitors())
    {
        kinds.insert(visitor->getCustomer()->mId);
        EXPECT_TRUE(visitor->isVisible()) << visitor->getName();
        EXPECT_NE(nullptr, visitor->getActionPoint()) << visitor->getName() << " has a seat";
        EXPECT_GE(visitor->getQueuePlace(), 0) << visitor->getName() << " reached the queue";
        EXPECT_FALSE(visitor->getEntities().empty()) << visitor->getName();
    }
    EXPECT_EQ(tables, size_t(std::count_if(gStartedTasks.begin(), gStartedTasks.end(), [](const std::string& _line) {
                  return _line.rfind("moving_action_point ", 0) == 0;
              })));
    for (const std::string& kind : kinds)
        EXPECT_GT(mDb->findCustomer(kind)->mLevelWeights.at(0), 0.0f) << kind << " comes at the first level";
    EXPECT_EQ(Int(mQueue->getPlaceCount() - tables), mQueue->getFreeCount());

    cWindowPixels pixels;
    pixels.read(cEngine::getInstance()->getRenderWindow(), true);
    std::cout << "screenshot: " << pixels.save("cafe_boot.png") << std::endl;

    mRun.shutdown();
    const std::string log = readFile(mRun.userFolder() + "tez.log");
    ASSERT_FALSE(log.empty());
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);)
    {
        EXPECT_EQ(std::string::npos, line.find("Error")) << line;
        EXPECT_EQ(std::string::npos, line.find("Warning")) << line;
    }
}

TEST_F(CafeBoot, AServedVisitorPaysItsWishesOnceAndTheMoneyPopsUpOverIt)
{
    if (!isStarted())
        return;
    for (int frame = 0; frame < 600 && mCafe->getVisitors().empty(); ++frame)
        ASSERT_TRUE(mRun.frame());
    ASSERT_FALSE(mCafe->getVisitors().empty()) << "nobody came";
    cGameVisitor* guest = mCafe->getVisitors().front();
    ASSERT_GT(guest->getWishCount(), 0u) << "it drew its wishes as it came in";
    for (UInt i = 0; i < guest->getWishCount(); ++i)
        EXPECT_NE(mCafe->getCafeRecipes().end(), std::find(mCafe->getCafeRecipes().begin(),
                                                           mCafe->getCafeRecipes().end(), guest->getWishes()[i]))
            << "a wish the café makes";

    guest->startMood();
    for (UInt i = 0; i < guest->getWishCount(); ++i)
    {
        Bool substitute = false;
        ASSERT_TRUE(guest->giveRecipe(*guest->getWishes()[i], substitute));
    }
    ASSERT_TRUE(guest->isSatisfied());
    Int money = 0;
    Int tip = 0;
    guest->rewardResolve(money, tip);
    ASSERT_GT(money, 0);
    const Int before = mMoney->getMoney();
    const UInt experience = cGameExperience::getInstance()->getExperience();

    guest->collectPayment();
    guest->collectPayment();
    EXPECT_EQ(before + money + tip, mMoney->getMoney()) << "paid once";
    EXPECT_GT(cGameExperience::getInstance()->getExperience(), experience);
    auto flying = [] {
        int count = 0;
        bootedHud()->getChildren().forEach([&](tez::cView* _child) {
            if (dynamic_cast<cFlyMoney*>(_child) && _child->isVisible())
                ++count;
        });
        return count;
    };
    for (int frame = 0; frame < 30; ++frame)
        ASSERT_TRUE(mRun.frame());
    EXPECT_EQ(1, flying()) << "one pop-up for the visit";
    cWindowPixels pixels;
    pixels.read(cEngine::getInstance()->getRenderWindow(), true);
    std::cout << "screenshot: " << pixels.save("cafe_payment.png") << std::endl;
    for (int frame = 0; frame < 600 && flying() > 0; ++frame)
        ASSERT_TRUE(mRun.frame());
    EXPECT_EQ(0, flying()) << "the pop-up goes";

    // What it was given stands on its table until it is taken out of the café.
    const sActionPoint* seat = guest->getActionPoint();
    ASSERT_NE(nullptr, seat);
    cGameOrder* plate = guest->getTableOrder(0);
    ASSERT_NE(nullptr, plate);
    const tez::Vector3 fromTable = plate->getPosition() - seat->device->getPosition();
    EXPECT_LT(Ogre::Vector2(fromTable.x, fromTable.z).length(), 1.5f) << "on the seat's table top";
    EXPECT_GT(fromTable.y, 5.0f) << "at its height";
    EXPECT_TRUE(plate->isVisible());
    mCafe->removeVisitor(guest);
    EXPECT_TRUE(plate->isPendingDestroy());

    mRun.shutdown();
    const std::string log = readFile(mRun.userFolder() + "tez.log");
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);)
        EXPECT_EQ(std::string::npos, line.find("Error")) << line;
}
