// The staff base in the test café: salaries on the game clock, the unpaid
// member's tip and quitting, speeds by pay and level, level-up progress,
// the wishes a member can make, dropping a job, the save, and the common
// walking and idling states.
#include "Data/cGameDb.h"
#include "Data/sPersonalConfig.h"
#include "Data/sPersonalLevelConfig.h"
#include "Data/sRecipeConfig.h"
#include "Game/cGameProfile.h"
#include "Game/cPersonalTaskManager.h"
#include "Game/scene/cActionPointMap.h"
#include "Game/scene/cBarista.h"
#include "Game/scene/cGamePersonal.h"
#include "Game/scene/cGamePole.h"
#include "Game/scene/cGameVisitor.h"
#include "Game/scene/logic/PersonageStateAnimation.h"
#include "Game/scene/logic/PersonageStateMove.h"
#include "Game/ui/cGameHand.h"
#include "Effects/cSalaryEffect.h"
#include "Hud/cGameMoney.h"
#include "Hud/cGameUI.h"
#include "cafeSaveWorld.h"
#include "tezTestResources.h"
#include "utils/tezXmlManager.h"

#include <gtest/gtest.h>

#include <cmath>

namespace cafe::test
{
    namespace
    {
        // Loads the café through the base fixture, then keeps two members at hand: the barista,
        // whose pay runs on a countdown, and the courier, whose pay does not. A test sets the
        // regime and the money first, since both decide what a frame does, then runs frames
        // through work() or drives the member's state machine directly. In work() just the clock
        // and the one member advance, so no other member's salary can touch the money being
        // checked.
        class cStaffTest : public cSaveTest
        {
        protected:
            // The base set-up comes first because the café is loaded on top of it. If the barista
            // is missing or of another type, the fatal assertion keeps the test body from running
            // on a null pointer.
            void SetUp() override
            {
                cSaveTest::SetUp();
                mCafe->load();
                mBarista = dynamic_cast<cBarista*>(mCafe->findPersonalByConfig("barista1"));
                mCourier = mCafe->findPersonalByConfig("courier1");
                ASSERT_NE(nullptr, mBarista);
                mCafe->addPersonalToScene("courier1");
            }

            // _seconds of the café open, in frames of at most a tenth of a second.
            void work(tez::Float _seconds, cGamePersonal* _member)
            {
                // 0.25 s runs as frames of 0.1, 0.1 and 0.05. Repeated subtraction of 0.1 leaves a
                // rounding residue, and the 1e-4 limit keeps that from becoming an extra, nearly
                // empty frame.
                for (; _seconds > 1e-4f; _seconds -= 0.1f)
                {
                    const tez::Float step = std::min(_seconds, 0.1f);
                    // The clock moves before the member, so the member's processing sees a clock
                    // that already includes this frame.
                    mClock.update(step);
                    _member->process(step);
                }
            }

            // Both pointers are fetched once in SetUp. After a café reload a member has to be
            // looked up again.
            cBarista* mBarista = nullptr;
            cGamePersonal* mCourier = nullptr;
        };
    }

    TEST_F(cStaffTest, ABaristaIsPaidEverySalaryTimeWhileTheCafeIsOpen)
    {
        // 45 covers two salaries of 20 and leaves 5, so the third payday is the one that fails.
        mMoney->setMoney(45, true);
        mHud->getRegime().setGameRegime(cCafeRegime::REGIME_CLOSED, false);
        // 25 s is more than two salary periods, so a countdown running in the closed regime would
        // show in the money.
        work(25.0f, mBarista);
        EXPECT_EQ(45, mMoney->getMoney()) << "no salary is due while the café is arranged";

        mHud->getRegime().setGameRegime(cCafeRegime::REGIME_OPEN, false);
        // Stops 0.1 s short of the payday; the next 0.2 s crosses it. That the 25 s spent closed
        // did not shorten this wait shows the countdown had stood still.
        work(9.9f, mBarista);
        EXPECT_EQ(45, mMoney->getMoney());
        work(0.2f, mBarista);
        EXPECT_EQ(25, mMoney->getMoney()) << "one salary of 20 after 10 s";
        size_t effects = 0;
        // The hand may hold other children, so the cast picks out the salary effects, and one with
        // another amount adds nothing to the count.
        for (const tez::cView* child : mHand->getChildren())
            if (const cSalaryEffect* effect = dynamic_cast<const cSalaryEffect*>(child))
                effects += effect->getAmount() == 20u ? 1u : 0u;
        EXPECT_EQ(1u, effects) << "the salary flies off the hand";
        work(10.0f, mBarista);
        EXPECT_EQ(5, mMoney->getMoney());
        EXPECT_FALSE(mBarista->isNeedMoney());

        work(10.0f, mBarista);
        EXPECT_EQ(5, mMoney->getMoney()) << "5 does not pay 20";
        EXPECT_TRUE(mBarista->isNeedMoney());
        // The third payday falls at 30 s of open time and the run stops at about 30.1 s, so the
        // quit countdown may already have lost one frame; the tolerance allows for that.
        EXPECT_NEAR(30.0f, mBarista->getQuitTimer(), 0.1f) << "it quits after FiredTime";

        mMoney->setMoney(20, true);
        work(0.1f, mBarista);
        EXPECT_EQ(0, mMoney->getMoney()) << "paid as soon as the money covers it, down to 0";
        EXPECT_FALSE(mBarista->isNeedMoney());
        // The countdown starts again in full from the late payment, not from the payday that was
        // missed.
        EXPECT_FLOAT_EQ(10.0f, mBarista->getSalaryTimer());
    }

    TEST_F(cStaffTest, AMemberUnpaidForFiredTimeQuitsAndWalksOutFired)
    {
        mMoney->setMoney(0, true);
        // The day's end counts as working time for salaries, unlike the closed regime.
        mHud->getRegime().setGameRegime(cCafeRegime::REGIME_DAY_END, false);
        work(10.05f, mBarista);
        ASSERT_TRUE(mBarista->isNeedMoney());
        // Two more expiries only retry the payment; the quit countdown runs on.
        work(29.8f, mBarista);
        // The first run ends just past the payday at 10 s, which starts the 30 s to quitting.
        // After 29.8 s more it must still be waiting, and the next 0.3 s takes it over the limit.
        // The tail of the machine is examined because the walk out is queued behind whatever the
        // member is doing.
        EXPECT_EQ(nullptr, dynamic_cast<cPersonageStateFired<cBarista>*>(mBarista->getMachine().getTail()));
        work(0.3f, mBarista);
        EXPECT_NE(nullptr, dynamic_cast<cPersonageStateFired<cBarista>*>(mBarista->getMachine().getTail()))
            << "the fired walk is queued";
        // The countdown is switched off once the walk is queued, so later frames have nothing left
        // to expire.
        EXPECT_EQ(cGamePersonal::kNoQuit, mBarista->getQuitTimer());
    }

    TEST_F(cStaffTest, ACourierHasNoSalaryCountdownAndPaysWhenItsWorkAsks)
    {
        mMoney->setMoney(100, true);
        mHud->getRegime().setGameRegime(cCafeRegime::REGIME_OPEN, false);
        // A minute would hold several paydays for the barista; for the courier the money stays at
        // 100.
        work(60.0f, mCourier);
        EXPECT_EQ(100, mMoney->getMoney());
        // Payment on request takes the courier's 15 at once: 100 - 15 = 85.
        EXPECT_TRUE(mCourier->paySalary());
        EXPECT_EQ(85, mMoney->getMoney());

        mMoney->setMoney(10, true);
        // 10 is less than 15, so the call fails, takes nothing and leaves the member marked as
        // unpaid. From then on its own processing retries, without another call to paySalary().
        EXPECT_FALSE(mCourier->paySalary());
        EXPECT_TRUE(mCourier->isNeedMoney());
        mMoney->setMoney(15, true);
        work(0.1f, mCourier);
        EXPECT_FALSE(mCourier->isNeedMoney()) << "paid in the first frame the money covers it";
        EXPECT_EQ(0, mMoney->getMoney());
    }

    TEST_F(cStaffTest, SpeedsFollowPayOrLevelAndAreBareWhileArranging)
    {
        // A salary of 30 selects the step with 1.5 for walking and 2 for turning; level 0 gives
        // the courier 2 and 3.
        mBarista->setSalary(30);
        mCourier->setLevelConfig(0);
        // The coefficients multiply the member's bare speeds, so the expectations hold whatever
        // base speeds are configured. A coefficient of 1 means that pay and level have no effect.
        struct sCase
        {
            const char* name;
            tez::Int regime;
            tez::Bool away;
            tez::Float baristaCoef;
            tez::Float baristaTurnCoef;
            tez::Float courierCoef;
            tez::Float courierTurnCoef;
        } cases[] = {
            {"open: the barista's salary step, the courier's level", cCafeRegime::REGIME_OPEN, false, 1.5f, 2.0f, 2.0f,
             3.0f},
            {"arranging: bare", cCafeRegime::REGIME_CLOSED, false, 1.0f, 1.0f, 1.0f, 1.0f},
            {"open, the staff coming back: bare", cCafeRegime::REGIME_OPEN, true, 1.0f, 1.0f, 1.0f, 1.0f},
        };
        for (const sCase& c : cases)
        {
            SCOPED_TRACE(c.name);
            mHud->getRegime().setGameRegime(c.regime, false);
            // Set in each case, since regime and away flag both outlive an iteration. The last
            // case needs the open regime together with the flag, to show that the flag alone is
            // enough to drop the bonuses.
            mCafe->setPersonalAway(c.away);
            EXPECT_FLOAT_EQ(mBarista->getBareSpeed() * c.baristaCoef, mBarista->getSpeed());
            EXPECT_FLOAT_EQ(mBarista->getBareRotSpeed() * c.baristaTurnCoef, mBarista->getRotSpeed());
            EXPECT_FLOAT_EQ(mCourier->getBareSpeed() * c.courierCoef, mCourier->getSpeed());
            EXPECT_FLOAT_EQ(mCourier->getBareRotSpeed() * c.courierTurnCoef, mCourier->getRotSpeed());
        }
        // Rapid mode changes the bare speed itself, the value the coefficients are applied to, and
        // must be undone by switching it off.
        mBarista->setRapid(true);
        EXPECT_FLOAT_EQ(mBarista->getRapidSpeed(), mBarista->getBareSpeed());
        mBarista->setRapid(false);
        EXPECT_FLOAT_EQ(mBarista->getNormalSpeed(), mBarista->getBareSpeed());
    }

    TEST_F(cStaffTest, LevelUpProgressStopsAtTheNextLevelsQuestCreate)
    {
        mCourier->setLevelConfig(0);
        // The next level asks for 3. Progress goes 1, 2, 3 and the member is ready at the third;
        // the fourth item leaves it at 3.
        for (int made = 1; made <= 4; ++made)
        {
            mCourier->incCreatedXP();
            EXPECT_EQ(tez::UInt(std::min(made, 3)), mCourier->getLevelUpProgress()) << made;
            EXPECT_EQ(made >= 3, mCourier->isLevelUpReady()) << made;
        }
        mCourier->setLevelConfig(1);
        // Progress is set to a known 0, so that the check below sees the effect of the one
        // increment alone.
        mCourier->setLevelUpProgress(0);
        mCourier->incCreatedXP();
        EXPECT_EQ(0u, mCourier->getLevelUpProgress()) << "at its last level nothing changes";

        mCourier->setLevelConfig(7);
        ASSERT_NE(nullptr, mCourier->getLevelConfig()) << "a level the database lacks falls back to level 0";
        EXPECT_EQ(0u, mCourier->getLevelConfig()->mId);
    }

    TEST_F(cStaffTest, AMemberMakesRecipesUpToItsShopLevelAndReplacesTheRest)
    {
        sRecipeConfig two;
        two.mId = "two";
        two.mComponentCount = 2;
        // A copy differing in the component count alone, so the count must be what decides. With
        // shop level 2, two components are within the limit and three are beyond it.
        sRecipeConfig three = two;
        three.mComponentCount = 3;
        mBarista->setShopLevel(2);
        EXPECT_TRUE(mBarista->canMakeRecipe(&two));
        EXPECT_FALSE(mBarista->canMakeRecipe(&three));
        EXPECT_FALSE(mBarista->canMakeRecipe(nullptr));

        // The machine has to stand before the wish is changed, because the replacement is chosen
        // from what the café can make at that moment.
        place("tea_machine", 7, 3);
        const cGameDb& db = *cGameDb::getInstance();
        const sRecipeConfig* replacement = mBarista->changeWish(db.findRecipe("r_coffee"));
        ASSERT_NE(nullptr, replacement);
        EXPECT_EQ("r_tea_b", replacement->mId) << "the last by name of the drinks the café can make";
        EXPECT_EQ(db.findRecipe("r_tea_b"), replacement) << "the database's record, no copy";
    }

    TEST_F(cStaffTest, CancellingAJobLetsGoOfTheClaimsAndKeepsTheMemberWhereItWalkedTo)
    {
        place("table2", 6, 5);
        ASSERT_FALSE(mPoints->getActionPoints().empty());
        const sActionPoint& first = mPoints->getActionPoints().front();
        // The list entry is held here as a const reference, so the point is found again by its
        // cell to get one that can be written to.
        sActionPoint& point = *mPoints->findActionPoint(sCellPoint{first.column, first.row});
        // A claim has two halves, the flag on the point and the member's pointer to it. Dropping
        // just the pointer would leave the point claimed with nobody coming to clean it.
        point.claimedForCleaning = true;
        mBarista->setCleanTarget(&point);
        mBarista->setOrderIndex(2);
        mBarista->setCurrentWish(1);
        mBarista->getWishList().push_back(cGameDb::getInstance()->findRecipe("r_coffee"));
        const sPoleCell* reached = mPole->getCell(6, 6);
        // Moves the walk's progress on without touching the member's own cell. Cancelling must
        // carry this cell over, or the member would count as standing where its walk began.
        mBarista->getMoveSpline().setCurrentCell(reached);

        mBarista->cancelJob();
        EXPECT_FALSE(point.claimedForCleaning);
        EXPECT_EQ(nullptr, mBarista->getCleanTarget());
        EXPECT_EQ(-1, mBarista->getOrderIndex());
        EXPECT_EQ(-1, mBarista->getCurrentWish());
        EXPECT_TRUE(mBarista->getWishList().empty());
        EXPECT_EQ(reached, mBarista->getCellPos());
        EXPECT_FALSE(mBarista->getTask().mStart) << "no task left";
    }

    TEST_F(cStaffTest, AMembersPayAndProgressComeBackWithTheCafe)
    {
        mBarista->setShopLevel(2);
        mBarista->setSalary(30);
        mBarista->setLevelUpProgress(1);
        // One member is taken off the scene before saving, so the save has to tell those on it
        // from those off it.
        mCafe->removePersonalFromScene("waiter1");
        mCafe->save();
        reloadCafe();
        ASSERT_FALSE(loadFailed());
        // Looked up afresh, because mBarista was taken from the café before the reload.
        cGamePersonal* barista = mCafe->findPersonalByConfig("barista1");
        EXPECT_EQ(2, barista->getShopLevel());
        EXPECT_EQ(30, barista->getSalary());
        EXPECT_EQ(1u, barista->getLevelUpProgress());
        EXPECT_EQ(1u, barista->getLevelConfig()->mId);
        EXPECT_TRUE(mCafe->hasPersonal("barista1"));
        EXPECT_FALSE(mCafe->hasPersonal("waiter1")) << "off the scene when saved, off the scene again";
    }

    TEST_F(cStaffTest, AWalkToTheCellItStandsOnEndsAtOnceAndOneThatCannotBeMadePutsTheMemberThere)
    {
        mHud->getRegime().setGameRegime(cCafeRegime::REGIME_OPEN, false);
        mBarista->setCellPos(6, 6);
        cActorStateMachine<cBarista>& machine = mBarista->getMachine();
        machine.switchState(std::make_unique<cPersonageStateMove<cBarista>>(mBarista, mPole->getCell(6, 6)));
        // Finished as soon as the state is entered, before any update of the machine.
        EXPECT_TRUE(machine.getCurrent()->isFinished());

        // A target walled in by blocked cells.
        const sPoleCell* target = mPole->getCell(10, 5);
        // Blocks the 3 by 3 square around the target except its centre. The eight cells include
        // the diagonal ones, so no way in is left at a corner.
        for (int x = 9; x <= 11; ++x)
            for (int y = 4; y <= 6; ++y)
                if (x != 10 || y != 5)
                    mPole->blockCell(x, y);
        // Emptied so that the message found below can come from this walk alone.
        log().clear();
        machine.switchState(std::make_unique<cPersonageStateMove<cBarista>>(mBarista, target));
        // The path is sought on entering the state, so the failure is logged before the first
        // update; the member is moved during the update that follows.
        EXPECT_TRUE(log().contains("Personal Can`t find path, begin cell: 6 6 end cell: 10 5"));
        machine.update(0.1f);
        EXPECT_EQ(target, mBarista->getCellPos()) << "put where it could not walk to";
    }

    TEST_F(cStaffTest, AnIdleTurnsTheMemberAndMarksItIdleUntilItIsReplaced)
    {
        cActorStateMachine<cBarista>& machine = mBarista->getMachine();
        machine.switchState(std::make_unique<cPersonageStateIdle<cBarista>>(mBarista, 90.0f));
        EXPECT_TRUE(mBarista->isIdle());
        // A positive quarter turn about the upward axis takes +X to -Z: x = cos 90 = 0 and z =
        // -sin 90 = -1.
        const tez::Vector3 facing = mBarista->getOrientation() * tez::Vector3::UNIT_X;
        EXPECT_NEAR(0.0f, facing.x, 1e-5f);
        EXPECT_NEAR(-1.0f, facing.z, 1e-5f) << "a quarter turn about the vertical axis";

        // A walk to its own cell needs no path, which makes it the simplest state to replace the
        // idle with. The idle mark must go when the idle state is left.
        machine.switchState(std::make_unique<cPersonageStateMove<cBarista>>(mBarista, mBarista->getCellPos()));
        EXPECT_FALSE(mBarista->isIdle());
    }

    TEST_F(cStaffTest, WalkingOutWhileTheCafeIsOpenEndsAtOnceAndTheMemberStays)
    {
        mHud->getRegime().setGameRegime(cCafeRegime::REGIME_OPEN, false);
        mBarista->setCellPos(6, 6);
        cActorStateMachine<cBarista>& machine = mBarista->getMachine();
        machine.switchState(std::make_unique<cPersonageStateMoveOut<cBarista>>(mBarista));
        machine.update(0.1f);
        // The machine is empty after one update: the walk has ended and nothing follows it. The
        // member staying visible shows that the end of this walk did not hide it.
        EXPECT_EQ(nullptr, machine.getCurrent());
        EXPECT_TRUE(mBarista->isVisible());
    }

    TEST_F(cStaffTest, AFiredMemberNoLongerOnTheStaffIsStillHiddenAndDisabled)
    {
        mHud->getRegime().setGameRegime(cCafeRegime::REGIME_CLOSED, false);
        // Taken off the scene beforehand, so the fired walk ends for a member already gone from
        // the staff. It is then shown and enabled again, as otherwise the final checks would pass
        // without the walk doing anything.
        mCafe->removePersonalFromScene("barista1");
        mBarista->setVisible(true, true);
        mBarista->setEnabled(true, true);
        mBarista->setCellPos(6, 6);
        cActorStateMachine<cBarista>& machine = mBarista->getMachine();
        machine.switchState(std::make_unique<cPersonageStateFired<cBarista>>(mBarista, "barista1", false));
        EXPECT_FALSE(machine.getCurrent()->canBeInterrupted());
        // Asks for an ordinary state change while the current state refuses interruption; the
        // fired walk must remain current.
        machine.switchState(std::make_unique<cPersonageStateIdle<cBarista>>(mBarista, 0.0f));
        EXPECT_NE(nullptr, dynamic_cast<cPersonageStateFired<cBarista>*>(machine.getCurrent()))
            << "no job replaces the walk out";
        // Allows at most 600 frames of 0.1 s, a minute of walking, so a walk that never ends fails
        // the check below instead of hanging the test.
        for (int frame = 0; frame < 600 && machine.getCurrent(); ++frame)
            machine.update(0.1f);
        EXPECT_EQ(nullptr, machine.getCurrent()) << "out through the exit";
        EXPECT_FALSE(mBarista->isVisible());
        EXPECT_FALSE(mBarista->isEnabled());
        EXPECT_EQ(1u, mCafe->getPersonalOffScene().size()) << "taken off once, not again";
    }

    TEST_F(cStaffTest, SeatedVisitorsRestoredWithTheCafeAskForServiceAgain)
    {
        // Created ahead of the café and kept through the reload, so it is there when the restored
        // visitors register.
        cPersonalTaskManager tasks;
        mVisit.seatStanding();
        replaceCafe();
        buildBusyCafe();
        // Those with a seat have sat down.
        size_t seated = 0;
        for (const cGameVisitor* visitor : mCafe->getVisitors())
            if (visitor->getActionPoint() && !visitor->isLeaving())
            {
                // Marks the place as taken by someone sitting, the condition under which a
                // restored visitor asks for service. Those leaving or without a place are not
                // counted.
                visitor->getActionPoint()->occupied = sActionPoint::SEATED;
                ++seated;
            }
        // With nobody seated, the comparison after the reload would hold as 0 == 0 and prove
        // nothing.
        ASSERT_GT(seated, 0u);
        mCafe->save();
        reloadCafe();
        ASSERT_FALSE(loadFailed());
        EXPECT_EQ(seated, tasks.getTasks().size()) << "the registry is not saved: the seated register again";
        for (const cGameVisitor* visitor : mCafe->getVisitors())
        {
            if (visitor->getTaskId() != cServable::kNoTask)
            {
                // Follows the visitor's task number back through the registry: the entry must
                // point to this restored visitor, not to another one or to one from before the
                // reload.
                const cServable* servable = tasks.getTasks().at(visitor->getTaskId()).mServable;
                EXPECT_EQ(visitor, dynamic_cast<const cGameVisitor*>(servable));
            }
        }
    }
}
