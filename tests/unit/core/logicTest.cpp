/*
 * Tests the clock that scales real time and the logic that passes each frame to its registered
 * sub-logics. The sub-logic tests let several recorders append to one shared list, so the order of
 * the entries shows the order of the calls. The rest covers calendar conversion, refused
 * registrations and the mouse position.
 */
#include "core/tezLogic.h"
#include "tezTestLog.h"
#include "utils/tezTime.h"

#include <OgreException.h>
#include <gtest/gtest.h>

using namespace tez;

namespace
{
    // Writes each call as "name:what" into a list owned by the test. The list is held by
    // reference, so it must be declared before the recorders and outlive them.
    class cRecordingSubLogic : public iSubLogic
    {
    public:
        cRecordingSubLogic(std::string _name, std::vector<std::string>& _calls)
            : mName(std::move(_name)), mCalls(_calls) {}

        // std::to_string prints six decimals, which is why a step of 0.5 is expected below as
        // "ui:0.500000".
        void process(Float _dt) override { mCalls.push_back(mName + ":" + std::to_string(_dt)); }
        Bool isPaused() override { return mPaused; }
        String getName() override { return mName; }
        Bool initialize() override { mCalls.push_back(mName + ":init"); return true; }
        void shutdown() override { mCalls.push_back(mName + ":shutdown"); }

        std::string mName;
        std::vector<std::string>& mCalls;
        Bool mPaused = false;
    };
}

TEST(Time, FrameTimeIsSpeedTimesRealTime)
{
    struct sCase { Float speed; Float dt; Float frame; };
    const sCase cases[] = {{1, 0.016f, 0.016f}, {2, 0.016f, 0.032f}, {0.5f, 0.1f, 0.05f}, {0, 0.5f, 0}};
    for (const sCase& c : cases)
    {
        cTime clock;
        clock.setTimeSpeed(c.speed);
        clock.update(c.dt);
        // The second update tells the two values apart: at speed 2 and 0.016 s the frame time
        // stays 0.032 while the total grows to 0.064.
        clock.update(c.dt);
        EXPECT_FLOAT_EQ(c.frame, clock.getFrameTime()) << "speed " << c.speed;
        EXPECT_FLOAT_EQ(2 * c.frame, clock.getTotalTime()) << "speed " << c.speed;
    }
}

TEST(Time, NegativeSpeedIsRefusedAndKeepsTheOldOne)
{
    cTime clock;
    clock.setTimeSpeed(2);
    EXPECT_THROW(clock.setTimeSpeed(-1), Ogre::InvalidParametersException);
    EXPECT_EQ(2, clock.getTimeSpeed());
}

TEST(Time, FirstOfJanuaryIsMonthZeroDayOneYearDayZero)
{
    struct tm newYear = {};
    newYear.tm_year = 2013 - 1900;
    newYear.tm_mday = 1;
    // Noon keeps the date the same even if a daylight-saving correction moves the hour; the -1
    // below lets the C library decide whether one applies.
    newYear.tm_hour = 12;
    newYear.tm_isdst = -1;
    // mktime fills in the weekday and the day of the year, which were left at zero above; the
    // weekday check depends on it.
    mktime(&newYear);
    const sLocalTime local = cTime::toLocalTime(newYear);
    EXPECT_EQ(0, local.month);
    EXPECT_EQ(1, local.day);
    EXPECT_EQ(0, local.yearDay);
    EXPECT_EQ(2013, local.year);
    EXPECT_EQ(2, local.weekDay);  // a Tuesday
}

TEST(Logic, RunsSubLogicsInOrderSkippingPausedOnes)
{
    test::cCapturedLog log;
    std::vector<std::string> calls;
    cRecordingSubLogic ui("ui", calls), scene("scene", calls), quests("quests", calls);
    cLogic logic;
    EXPECT_TRUE(logic.addSubLogic(&ui));
    logic.addSubLogic(&scene);
    logic.addSubLogic(&quests);
    EXPECT_TRUE(log.contains("Register: scene"));
    // Drops what registration recorded, leaving only the calls made by process.
    calls.clear();

    scene.mPaused = true;
    logic.process(0.5f);
    EXPECT_EQ((std::vector<std::string>{"ui:0.500000", "quests:0.500000"}), calls);

    calls.clear();
    // Pausing the logic itself stops even the sub-logics that are not paused.
    logic.setPaused(true);
    logic.process(0.5f);
    EXPECT_TRUE(calls.empty());
}

TEST(Logic, DuplicateAndMissingRegistrationsThrowWithoutSideEffects)
{
    test::cCapturedLog log;
    std::vector<std::string> calls;
    cRecordingSubLogic ui("ui", calls);
    cLogic logic;
    logic.addSubLogic(&ui);
    try
    {
        logic.addSubLogic(&ui);
        FAIL();
    }
    catch (const Ogre::ItemIdentityException& e)
    {
        EXPECT_EQ("Sub-logic 'ui' already exist", e.getDescription());
    }

    logic.removeSubLogic(&ui);
    EXPECT_TRUE(log.contains("Unregister: ui"));
    // Emptied after the valid removal, so any later entry could come only from the refused second
    // one.
    calls.clear();
    try
    {
        logic.removeSubLogic(&ui);
        FAIL();
    }
    catch (const Ogre::ItemIdentityException& e)
    {
        EXPECT_EQ("Can't find sub-logic 'ui'", e.getDescription());
    }
    EXPECT_TRUE(calls.empty()) << "a second removal must not shut the sub-logic down again";
    EXPECT_FALSE(logic.hasSubLogic(&ui));
}

TEST(Logic, MousePositionFollowsAbsoluteEventCoordinates)
{
    cLogic logic;
    // Before any mouse event the position is the origin.
    EXPECT_EQ(cVector2(0, 0), logic.getMousePosition());
    OIS::MouseState state;
    state.X.abs = 120;
    state.Y.abs = 45;
    OIS::MouseEvent event(nullptr, state);
    EXPECT_TRUE(logic.mousePressed(event, OIS::MB_Left));
    EXPECT_EQ(cVector2(120, 45), logic.getMousePosition());
}
