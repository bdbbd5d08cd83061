// The behaviour state machine: follow-up chains, refusal, stopping, compound
// states, which state is deleted when, and a state that fails to start.
#include "Game/scene/logic/cActorStateCompound.h"
#include "Game/scene/logic/cActorStateMachine.h"
#include "utils/tezMethodDelegate1.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace actor_state_test
{
    // The owner type the state and machine templates are instantiated with here. The flag starts
    // as true, so a state that clears it through setIdle can be seen to have done so.
    struct cFakeStaff
    {
        void setIdle(tez::Bool _idle) { mIdle = _idle; }
        tez::Bool mIdle = true;
    };

    typedef cActorState<cFakeStaff> tState;
    typedef cActorStateMachine<cFakeStaff> tMachine;

    // What the states did, as "<event> <name>", and how often each was deleted.
    std::vector<std::string> gJournal;
    // Comparing the whole map catches a leak as a missing entry and a double delete as a count of
    // 2. Reading one name with [] inserts a zero for a name not yet counted, so such reads come
    // after the whole-map comparisons.
    std::map<std::string, int> gDeleted;

    void note(const std::string& _event, const std::string& _name) { gJournal.push_back(_event + " " + _name); }

    // A leaf state that journals its steps; the test decides when it is
    // finished, whether it may be interrupted and whether its start fails.
    class cJournalState : public tState
    {
    public:
        cJournalState(cFakeStaff* _owner, const std::string& _name) : tState(_owner), mName(_name) {}
        // Counts by name, so two states of the same name in one test would share a count.
        ~cJournalState() override { ++gDeleted[mName]; }

        // The note comes before the throw, so a start that fails still leaves its "start" entry in
        // the journal.
        void startImpl() override
        {
            note("start", mName);
            if (mFailStart)
                throw std::runtime_error("no way to " + mName);
        }
        void updateImpl(tez::Float) override { note("update", mName); }
        void stopImpl() override { note("stop", mName); }
        tez::Bool isFinished() const override { return mFinished; }
        tez::Bool canBeInterrupted() const override { return mInterruptible; }

        const std::string mName;
        // Unfinished until the test sets it: the state stays current over as many updates as the
        // test likes, and the test picks the update that ends it.
        tez::Bool mFinished = false;
        tez::Bool mInterruptible = true;
        tez::Bool mFailStart = false;
    };

    class cActorStateMachineTest : public ::testing::Test
    {
    protected:
        // The globals outlive each test, and mMachine may still delete states after a test body
        // has ended. Clearing them here, before the new test makes a state, also drops those late
        // counts.
        cActorStateMachineTest()
        {
            gJournal.clear();
            gDeleted.clear();
        }

        std::unique_ptr<cJournalState> make(const std::string& _name)
        {
            return std::make_unique<cJournalState>(&mStaff, _name);
        }
        // Makes a state, keeps a pointer to it and hands it over.
        cJournalState* push(const std::string& _name)
        {
            // The raw pointer is taken before the move, because the unique_ptr is empty
            // afterwards. It may be dereferenced only while the machine still keeps the state;
            // once the state is deleted, a test must not read through it.
            std::unique_ptr<cJournalState> state = make(_name);
            cJournalState* kept = state.get();
            mMachine.pushState(std::move(state));
            return kept;
        }

        // The machine and the states get the address of mStaff, so it is declared first: members
        // are destroyed in reverse order, and the owner is still there while the machine goes.
        cFakeStaff mStaff;
        tMachine mMachine{&mStaff};
    };

    TEST_F(cActorStateMachineTest, PushedStatesRunInOrderEachStartedByTheUpdateThatEndsThePrevious)
    {
        // An update of an empty machine is allowed and changes nothing.
        mMachine.update(0.1f);
        EXPECT_EQ(nullptr, mMachine.getCurrent());

        // With nothing running, a push starts the state at once, without an update. B and C then
        // only queue up behind it, and the tail moves to the last one pushed.
        cJournalState* a = push("A");
        EXPECT_EQ(a, mMachine.getCurrent());
        EXPECT_EQ(a, mMachine.getTail());
        EXPECT_TRUE(a->isActive());
        cJournalState* b = push("B");
        cJournalState* c = push("C");
        EXPECT_EQ(c, mMachine.getTail());

        mMachine.update(0.1f);
        // The update that finds A finished stops it and starts B, but calls updateImpl on neither.
        // That is why the journal below has a single "update A", from the update before, and no
        // "update B" or "update C".
        a->mFinished = true;
        mMachine.update(0.1f);
        EXPECT_EQ(b, mMachine.getCurrent());
        b->mFinished = true;
        mMachine.update(0.1f);
        c->mFinished = true;
        mMachine.update(0.1f);
        EXPECT_EQ(nullptr, mMachine.getCurrent());
        EXPECT_EQ(nullptr, mMachine.getTail());
        EXPECT_EQ((std::vector<std::string>{"start A", "update A", "stop A", "start B", "stop B", "start C",
                                            "stop C"}),
                  gJournal);
        EXPECT_EQ((std::map<std::string, int>{{"A", 1}, {"B", 1}, {"C", 1}}), gDeleted);
    }

    TEST_F(cActorStateMachineTest, CreatingAStateClearsTheOwnersIdleFlag)
    {
        // The state is made but never handed to a machine, so the cleared flag comes from its
        // construction alone, and it is not yet active.
        std::unique_ptr<cJournalState> state = make("A");
        EXPECT_FALSE(mStaff.mIdle);
        EXPECT_FALSE(state->isActive());
    }

    TEST_F(cActorStateMachineTest, AStateIsPushedBehindTheFollowUpChainOfTheCurrentOne)
    {
        // C hangs behind A before A reaches the machine. The push of B then goes to the end of the
        // whole chain, not directly behind the current state, which gives the order A, C, B.
        std::unique_ptr<cJournalState> a = make("A");
        a->setNext(make("C"));
        mMachine.switchState(std::move(a));
        push("B");
        for (const char* name : {"A", "C", "B"})
        {
            ASSERT_EQ(name, static_cast<cJournalState*>(mMachine.getCurrent())->mName);
            static_cast<cJournalState*>(mMachine.getCurrent())->mFinished = true;
            mMachine.update(0.1f);
        }
        EXPECT_EQ(nullptr, mMachine.getCurrent());
    }

    // One row of the switch test: the settings of the old state, then what is expected, namely
    // whether the new state takes over and what the journal holds.
    struct sSwitchCase
    {
        const char* name;
        tez::Bool finished;
        tez::Bool interruptible;
        tez::Bool stopWhenReplaced;
        tez::Bool replaced;
        std::vector<std::string> journal;
    };

    TEST_F(cActorStateMachineTest, ASwitchIsRefusedOnlyByAnUnfinishedStateThatCannotBeInterrupted)
    {
        // A state that is replaced is not stopped unless it asked for that: the first row has no
        // "stop Old", the second has. The last row shows that being finished outweighs not being
        // interruptible, so the switch goes through there.
        const sSwitchCase cases[] = {
            {"running", false, true, false, true, {"start Old", "start New"}},
            {"running, stopped when replaced", false, true, true, true, {"start Old", "stop Old", "start New"}},
            {"running, not interruptible", false, false, false, false, {"start Old"}},
            {"finished, not interruptible", true, false, false, true, {"start Old", "start New"}},
        };
        for (const sSwitchCase& test : cases)
        {
            SCOPED_TRACE(test.name);
            // The machine of the round before is destroyed at the end of its loop pass and deletes
            // the states it still holds, so both records are cleared again at the start of each
            // round.
            gJournal.clear();
            gDeleted.clear();
            tMachine machine(&mStaff);
            std::unique_ptr<cJournalState> old = make("Old");
            old->mFinished = test.finished;
            old->mInterruptible = test.interruptible;
            old->setStopWhenReplaced(test.stopWhenReplaced);
            // The follow-up lets the checks below show that the whole chain goes with a replaced
            // state and stays with one that refuses.
            old->setNext(make("OldFollowUp"));
            cJournalState* oldState = old.get();
            // The machine is empty here, so this switch just starts Old; the one further down is
            // the switch under test.
            machine.switchState(std::move(old));
            std::unique_ptr<cJournalState> fresh = make("New");
            cJournalState* newState = fresh.get();
            machine.switchState(std::move(fresh));

            EXPECT_EQ(test.journal, gJournal);
            // The conditional also keeps the test from reading a deleted state:
            // oldState->getNext() is evaluated only when the switch was refused and Old is
            // therefore still alive. After a refusal newState points to a deleted state and is not
            // used.
            EXPECT_EQ(test.replaced ? static_cast<tState*>(newState) : oldState, machine.getCurrent());
            EXPECT_EQ(test.replaced ? static_cast<tState*>(newState) : oldState->getNext(), machine.getTail());
            // The loser goes at once: a replaced state with the chain behind
            // it, or a refused state.
            EXPECT_EQ(test.replaced ? (std::map<std::string, int>{{"Old", 1}, {"OldFollowUp", 1}})
                                    : (std::map<std::string, int>{{"New", 1}}),
                      gDeleted);
        }
    }

    TEST_F(cActorStateMachineTest, ASwitchToNothingEmptiesTheMachine)
    {
        cJournalState* a = push("A");
        // Without this the switch to nothing would drop A with no "stop A" in the journal, as in
        // the first row of the switch cases.
        a->setStopWhenReplaced(true);
        mMachine.switchState(nullptr);
        EXPECT_EQ(nullptr, mMachine.getCurrent());
        EXPECT_EQ(nullptr, mMachine.getTail());
        EXPECT_EQ((std::vector<std::string>{"start A", "stop A"}), gJournal);
        EXPECT_EQ(1, gDeleted["A"]);
    }

    // Journals the states its onStop callback sees and may queue a follow-up.
    class cStopListener
    {
    public:
        cStopListener(tMachine& _machine, cFakeStaff* _staff) : mMachine(_machine), mStaff(_staff) {}

        // The flag is cleared before the push, so one setting of mFollowUp queues one follow-up
        // however often the callback runs. The cast is valid because the states these tests attach
        // the listener to are all cJournalState.
        void onStop(tState* _state)
        {
            note("onStop", static_cast<cJournalState*>(_state)->mName);
            if (mFollowUp)
            {
                mFollowUp = false;
                mMachine.pushState(std::make_unique<cJournalState>(mStaff, "FollowUp"));
            }
        }

        // Makes a new delegate for each call. It holds the address of this listener, so the
        // listener has to be alive whenever the state calls it.
        tez::delegates::cMethodDelegate1<cStopListener, tState*>* delegate()
        {
            return new tez::delegates::cMethodDelegate1<cStopListener, tState*>(nullptr, this, &cStopListener::onStop);
        }

        tez::Bool mFollowUp = false;

    private:
        tMachine& mMachine;
        cFakeStaff* mStaff;
    };

    TEST_F(cActorStateMachineTest, AFinishedStateIsStoppedOnceEvenWhenItAsksToBeStoppedWhenReplaced)
    {
        cStopListener listener(mMachine, &mStaff);
        cJournalState* idle = push("Idle");
        // A finished state is stopped because it ends, and this setting asks for a stop when
        // something takes its place. Both apply in the one update below, and still the journal may
        // hold just one "stop" and one "onStop", in that order.
        idle->setStopWhenReplaced(true);
        idle->setOnStop(listener.delegate());
        idle->mFinished = true;
        mMachine.update(0.1f);
        EXPECT_EQ((std::vector<std::string>{"start Idle", "stop Idle", "onStop Idle"}), gJournal);
        EXPECT_EQ(nullptr, mMachine.getCurrent());
    }

    TEST_F(cActorStateMachineTest, AFollowUpQueuedByOnStopStartsInTheSameUpdate)
    {
        cStopListener listener(mMachine, &mStaff);
        // The follow-up is pushed from inside the callback, while the machine is still ending A.
        // Just one update runs, so the pushed state has to be picked up before that update
        // returns; the journal shows its start after "onStop A".
        listener.mFollowUp = true;
        cJournalState* a = push("A");
        a->setOnStop(listener.delegate());
        a->mFinished = true;
        mMachine.update(0.1f);
        EXPECT_EQ((std::vector<std::string>{"start A", "stop A", "onStop A", "start FollowUp"}), gJournal);
        ASSERT_NE(nullptr, mMachine.getCurrent());
        EXPECT_EQ("FollowUp", static_cast<cJournalState*>(mMachine.getCurrent())->mName);
    }

    TEST_F(cActorStateMachineTest, OnStartRunsBeforeTheStateWorks)
    {
        cStopListener listener(mMachine, &mStaff);
        std::unique_ptr<cJournalState> a = make("A");
        // The same listener is hooked to the start here, and it still writes "onStop". The entry
        // "onStop A" below is therefore the start callback, which runs before startImpl.
        a->setOnStart(listener.delegate());
        mMachine.switchState(std::move(a));
        EXPECT_EQ((std::vector<std::string>{"onStop A", "start A"}), gJournal);
    }

    TEST_F(cActorStateMachineTest, EveryStateIsDeletedOnceAndANotOwnedOneOutlivesItsReplacementUntilTheNextUpdate)
    {
        {
            // A machine of its own in an inner block, so that its destructor has run before the
            // final count is compared.
            tMachine machine(&mStaff);
            std::unique_ptr<cJournalState> kept = make("NotOwned");
            // Not owned means that the machine does not delete the state at the moment it is
            // replaced. The next update does, together with the chain behind it: after the switch
            // nothing is counted yet, and after the update both NotOwned and Orphan are.
            kept->setOwned(false);
            kept->setNext(make("Orphan"));
            machine.switchState(std::move(kept));
            machine.switchState(make("Owned"));
            EXPECT_EQ((std::map<std::string, int>{}), gDeleted);
            machine.update(0.1f);
            EXPECT_EQ((std::map<std::string, int>{{"NotOwned", 1}, {"Orphan", 1}}), gDeleted);

            // Waiting sits behind Owned and is dropped by the switch to Last without ever having
            // been current. It must still be deleted once, no matter that it never started.
            std::unique_ptr<cJournalState> waiting = make("Waiting");
            waiting->setOwned(false);
            machine.pushState(std::move(waiting));
            machine.switchState(make("Last"));
            machine.update(0.1f);
        }
        EXPECT_EQ((std::map<std::string, int>{{"NotOwned", 1}, {"Orphan", 1}, {"Owned", 1}, {"Waiting", 1}, {"Last", 1}}),
                  gDeleted);
    }

    TEST_F(cActorStateMachineTest, AStateThatFailsToStartLeavesTheMachineEmptyAndUsable)
    {
        // The failing state is started in two ways: directly by switchState, and as the follow-up
        // of a state that update has just ended. Both must end the same way, with the chain behind
        // it deleted too.
        for (const tez::Bool throughUpdate : {false, true})
        {
            SCOPED_TRACE(throughUpdate ? "follow-up started by update" : "switched to");
            gDeleted.clear();
            tMachine machine(&mStaff);
            std::unique_ptr<cJournalState> failing = make("Failing");
            failing->mFailStart = true;
            failing->setNext(make("Behind"));
            try
            {
                if (throughUpdate)
                {
                    std::unique_ptr<cJournalState> first = make("First");
                    // First is finished before it starts, so the single update below ends it and
                    // goes straight on to the failing state.
                    first->mFinished = true;
                    first->setNext(std::move(failing));
                    machine.switchState(std::move(first));
                    machine.update(0.1f);
                }
                else
                    machine.switchState(std::move(failing));
                ADD_FAILURE() << "the failed start was not reported";
            }
            catch (const tez::String& _trace)
            {
                EXPECT_NE(tez::String::npos, _trace.find("cActorStateMachine::switchState"));
            }
            EXPECT_EQ(nullptr, machine.getCurrent());
            EXPECT_EQ(nullptr, machine.getTail());
            EXPECT_EQ(1, gDeleted["Failing"]);
            EXPECT_EQ(1, gDeleted["Behind"]);

            // The raw pointer is kept for the checks and wrapped again for the push. A machine
            // emptied by the failure must take the state like a new one and start it at once.
            cJournalState* next = static_cast<cJournalState*>(make("Next").release());
            machine.pushState(std::unique_ptr<tState>(next));
            EXPECT_EQ(next, machine.getCurrent());
            EXPECT_TRUE(next->isActive());
        }
    }

    // Runs two children, Walk then Greet, each pushed when the one before it
    // has stopped, as the serving states do; keeps them to read them after.
    class cTwoStepCompound : public cActorStateCompound<cFakeStaff>
    {
    public:
        explicit cTwoStepCompound(cFakeStaff* _owner) : cActorStateCompound<cFakeStaff>(_owner) {}
        ~cTwoStepCompound() override { ++gDeleted["Compound"]; }

        // Only the first child is pushed here. The nested machine is empty, so Walk starts during
        // the start of the compound.
        void startImpl() override { mWalk = pushChild("Walk"); }

        // The child is told apart by its address. The stop of Walk queues Greet; the stop of Greet
        // queues nothing, so the nested machine runs empty and the compound counts as finished.
        void onChildStopped(tState* _child)
        {
            note("onStop", static_cast<cJournalState*>(_child)->mName);
            if (_child == mWalk)
                mGreet = pushChild("Greet");
        }

        cJournalState* mWalk = nullptr;
        cJournalState* mGreet = nullptr;

    private:
        cJournalState* pushChild(const std::string& _name)
        {
            std::unique_ptr<cJournalState> child = std::make_unique<cJournalState>(getOwner(), _name);
            // A child that is not owned is not deleted at the moment it is replaced, so the test
            // can still look at it just after its stop.
            child->setOwned(false);
            // The delegate carries the compound's address; the children live in the compound's own
            // nested machine, and their callback leads back to it.
            child->setOnStop(new tez::delegates::cMethodDelegate1<cTwoStepCompound, tState*>(
                nullptr, this, &cTwoStepCompound::onChildStopped));
            cJournalState* kept = child.get();
            getNested().pushState(std::move(child));
            return kept;
        }
    };

    TEST_F(cActorStateMachineTest, ACompoundRunsItsChildrenAndFinishesWhenTheyHaveAll)
    {
        std::unique_ptr<cTwoStepCompound> made = std::make_unique<cTwoStepCompound>(&mStaff);
        cTwoStepCompound* compound = made.get();
        mMachine.pushState(std::move(made));
        EXPECT_FALSE(compound->isFinished());

        // Walk ends in this update, its callback pushes Greet, and Greet is already current in the
        // nested machine when the update returns.
        compound->mWalk->mFinished = true;
        mMachine.update(0.1f);
        ASSERT_NE(nullptr, compound->mGreet);
        EXPECT_EQ(compound->mGreet, compound->getNested().getCurrent());
        compound->mGreet->mFinished = true;
        mMachine.update(0.1f);
        // The children run out during this update, after the outer machine has looked for a
        // finished state. So the compound is finished but still current, and it takes a third
        // update to remove it.
        EXPECT_TRUE(compound->isFinished());
        EXPECT_EQ(compound, mMachine.getCurrent());
        mMachine.update(0.1f);
        EXPECT_EQ(nullptr, mMachine.getCurrent());
        EXPECT_EQ((std::vector<std::string>{"start Walk", "stop Walk", "onStop Walk", "start Greet", "stop Greet",
                                            "onStop Greet"}),
                  gJournal);
        EXPECT_EQ((std::map<std::string, int>{{"Walk", 1}, {"Greet", 1}, {"Compound", 1}}), gDeleted);
    }

    TEST_F(cActorStateMachineTest, StoppingACompoundStopsItsRunningChildOnceAndKeepsItCurrent)
    {
        std::unique_ptr<cTwoStepCompound> made = std::make_unique<cTwoStepCompound>(&mStaff);
        cTwoStepCompound* compound = made.get();
        // The compound is stopped by hand below and then replaced. With this setting the
        // replacement could stop it a second time, which would show up as another "stop Walk" in
        // the journal.
        made->setStopWhenReplaced(true);
        mMachine.switchState(std::move(made));
        compound->stop();
        // Stopping Walk runs onChildStopped, which queues Greet behind it. The nested machine does
        // not move on by itself, so Walk stays current though inactive, and no "start Greet" may
        // appear.
        EXPECT_EQ(compound->mWalk, compound->getNested().getCurrent());
        EXPECT_FALSE(compound->mWalk->isActive());
        // The compound is updated while stopped, but its children are not.
        mMachine.update(0.1f);
        mMachine.switchState(make("Other"));
        EXPECT_EQ((std::vector<std::string>{"start Walk", "stop Walk", "onStop Walk", "start Other"}), gJournal);
        EXPECT_EQ(1, gDeleted["Compound"]);
    }
}
