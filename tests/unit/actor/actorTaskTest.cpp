// Actor tasks: the registry's tasks, how runTask starts a task on an actor,
// and how the actor's frame runs, ends and chains it.
#include "actorWorld.h"

#include <OgreException.h>
#include <string>
#include <vector>

using namespace actor_test;

namespace
{
    // What the handlers below did, as "<handler> <owner name>".
    std::vector<std::string> gJournal;

    void note(const char* _what, cGameActor* _owner)
    {
        gJournal.push_back(std::string(_what) + " " + _owner->getName());
    }

    void startNoted(cGameActor* _owner) { note("start", _owner); }
    // Returning true reports the task as done, so a task with this handler ends in the first frame
    // after its start.
    tez::Bool processDone(cGameActor* _owner)
    {
        note("process", _owner);
        return true;
    }
    // Starts the next task from inside the end handler, while the actor is still handling the end
    // of the old one.
    void endChainingSecond(cGameActor* _owner)
    {
        note("end", _owner);
        cActorTaskManager::getInstance()->runTask("second", _owner);
    }
    void endNoted(cGameActor* _owner) { note("end", _owner); }
    void endRestarting(cGameActor* _owner)
    {
        note("end", _owner);
        cActorTaskManager::getInstance()->runTask("again", _owner);
    }

    class cActorTaskTest : public cActorTest
    {
    protected:
        // The tasks go into the fixture's own registry, which is new for each test, so registering
        // the same names every time does not hit the rule that a name is registered once.
        cActorTaskTest()
        {
            gJournal.clear();
            mTasks.registerTask("first", sActorTask(&startNoted, &processDone, &endChainingSecond));
            mTasks.registerTask("second", sActorTask(&startNoted, nullptr, &endNoted));
            mTasks.registerTask("again", sActorTask(&startNoted, &processDone, &endRestarting));
            mActor = addActor("<node name='Cup'/>");
        }

        cGameActor* mActor = nullptr;
    };
}

TEST_F(cActorTaskTest, TheRegistryHoldsTheWalkAndTheTimedTask)
{
    for (const char* name : {"move_to", "play_anim"})
    {
        // The lookup fills in a task with name and handlers but no owner; the owner is set when
        // runTask puts the task on an actor.
        sActorTask task;
        ASSERT_TRUE(mTasks.findTask(name, task)) << name;
        EXPECT_EQ(name, task.mName);
        EXPECT_NE(nullptr, task.mStart) << name;
        EXPECT_NE(nullptr, task.mProcess) << name;
        EXPECT_NE(nullptr, task.mEnd) << name;
        EXPECT_EQ(nullptr, task.mOwner) << name;
    }
    // Starts with a handler already set, to show that a failed lookup leaves the passed task as it
    // was.
    sActorTask untouched(&startNoted, nullptr, nullptr);
    EXPECT_FALSE(mTasks.findTask("no_such_task", untouched)) << "an unknown name";
    EXPECT_EQ(&startNoted, untouched.mStart);
    EXPECT_THROW(mTasks.registerTask("first", sActorTask()), Ogre::Exception) << "a name is registered once";
}

TEST_F(cActorTaskTest, AnEndHandlerChainsTheNextTaskInTheSameFrame)
{
    ASSERT_TRUE(mTasks.runTask("first", mActor));
    EXPECT_TRUE(log().contains("Cup.first"));
    EXPECT_EQ(mActor, mActor->getTask().mOwner);
    EXPECT_TRUE(mActor->isTaskActive());
    // One frame does it all: process returns true, the active flag is cleared, the end handler
    // runs and starts "second". The last "start Cup" is that start. Clearing the flag after the
    // handler would switch off the task just started.
    step(0.1f);
    EXPECT_EQ((std::vector<std::string>{"start Cup", "process Cup", "end Cup", "start Cup"}), gJournal);
    EXPECT_EQ("second", mActor->getTask().mName);
    EXPECT_TRUE(mActor->isTaskActive()) << "the flag is cleared before the end handler, not after it";
    EXPECT_TRUE(log().contains("Cup.second"));
}

TEST_F(cActorTaskTest, ATaskWithoutProcessHandlerNeverEnds)
{
    mTasks.runTask("second", mActor);
    for (int i = 0; i < 5; ++i)
        step(0.1f);
    EXPECT_EQ(std::vector<std::string>{"start Cup"}, gJournal) << "no end handler";
    EXPECT_TRUE(mActor->isTaskActive());
}

TEST_F(cActorTaskTest, AnUnregisteredTaskChangesNothingAndLogsNothing)
{
    mTasks.runTask("second", mActor);
    // A value that is easy to recognise: the refused runTask must not touch the time, the current
    // task or the active flag.
    mActor->setTaskTime(3);
    EXPECT_FALSE(mTasks.runTask("personal_idle", mActor));
    EXPECT_FALSE(log().contains("personal_idle"));
    EXPECT_EQ("second", mActor->getTask().mName);
    EXPECT_TRUE(mActor->isTaskActive());
    EXPECT_FLOAT_EQ(3, mActor->getTaskTime());
}

TEST_F(cActorTaskTest, ANewTaskReplacesTheRunningOneWithoutItsEndAndKeepsTheTimers)
{
    mTasks.runTask("second", mActor);
    // runTask leaves these three values alone, so they can be set before a task is started. A task
    // that needs a fresh timer has to reset it in its own start handler, as play_anim does.
    mActor->setTaskTime(2);
    mActor->setTaskTimer(1);
    mActor->setLoopCount(4);
    mTasks.runTask("first", mActor);
    EXPECT_EQ((std::vector<std::string>{"start Cup", "start Cup"}), gJournal) << "no end of the replaced task";
    EXPECT_FLOAT_EQ(2, mActor->getTaskTime());
    EXPECT_FLOAT_EQ(1, mActor->getTaskTimer());
    EXPECT_EQ(4, mActor->getLoopCount());
}

TEST_F(cActorTaskTest, AnEndHandlerThatRestartsItsTaskLoops)
{
    mTasks.runTask("again", mActor);
    // The restarted task is not processed until the next frame; otherwise this pair of handlers
    // would never let the first frame finish. Hence 1 + 3 * 3 = 10 entries.
    for (int i = 0; i < 3; ++i)
        step(0.1f);
    EXPECT_EQ(10u, gJournal.size()) << "a start, then process, end and start in every frame";
    EXPECT_EQ("start Cup", gJournal.back());
    EXPECT_TRUE(mActor->isTaskActive());
}

TEST_F(cActorTaskTest, PlayAnimEndsWhenTheTimerReachesTheTaskTimeAndNeverWithLoopCount0)
{
    struct sCase
    {
        int loopCount;
        float taskTime;
        int framesToEnd;   // 0: it never ends
    };
    // With frames of 0.1 the timer passes 0.25 in the third frame (0.3) and 0.35 in the fourth
    // (0.4). A loop count of 2 does not lengthen the task, and a task time of 0 still takes one
    // frame.
    for (const sCase& c : {sCase{1, 0.25f, 3}, sCase{2, 0.35f, 4}, sCase{1, 0.0f, 1}, sCase{0, 0.25f, 0}})
    {
        // Any value other than 0 would do; it shows that the start handler resets the timer.
        mActor->setTaskTimer(5);
        mActor->setTaskTime(c.taskTime);
        mActor->setLoopCount(c.loopCount);
        ASSERT_TRUE(mTasks.runTask("play_anim", mActor));
        EXPECT_FLOAT_EQ(0, mActor->getTaskTimer()) << "the start sets the timer to 0";
        int frames = 0;
        // The limit of 20 frames ends the loop for the case that never finishes; the other cases
        // end well before it.
        while (mActor->isTaskActive() && frames < 20)
        {
            step(0.1f);
            ++frames;
        }
        EXPECT_EQ(c.framesToEnd == 0 ? 20 : c.framesToEnd, frames) << c.loopCount << " " << c.taskTime;
        EXPECT_EQ(c.framesToEnd == 0, mActor->isTaskActive()) << c.loopCount;
        // With a loop count of 0 the timer does not advance at all, so it is still 0 after 20
        // frames.
        EXPECT_FLOAT_EQ(c.loopCount == 0 ? 0 : frames * 0.1f, mActor->getTaskTimer()) << c.loopCount;
    }
}
