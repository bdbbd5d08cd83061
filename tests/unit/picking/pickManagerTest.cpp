// The pick manager with strategies the test controls: which built-in
// strategy it chooses, the constant that waits for a program strategy, and
// how program and built-in strategies take each other's place; then the
// manager inside the scene frame.
#include "pickingTestWorld.h"
#include "scene/picking/pickManager.h"
#include "scene/picking/pickStrategyAABB.h"
#include "utils/tezConstants.h"

#include <gtest/gtest.h>
#include <memory>

using namespace tez;
using namespace tez::test;

namespace
{
    typedef std::vector<std::string> Journal;

    // Constants holding only "utils"/"use_custom_pick_strategy".
    class cPickConstants : public iConstants
    {
    public:
        explicit cPickConstants(Bool _useCustom) : mUseCustom(_useCustom) {}

        // The flag travels through _res, while the return value says only whether the constant
        // exists. A constant set to false is therefore found, with _res false, and any other name
        // leaves _res as it was.
        Bool getPropertyT(const String& _section, const String& _name, Bool& _res) override
        {
            if (_section != "utils" || _name != "use_custom_pick_strategy")
                return false;
            _res = mUseCustom;
            return true;
        }
        Bool getPropertyT(const String&, const String&, Color&) override { return false; }
        Bool getPropertyT(const String&, const String&, UTFString&) override { return false; }
        Bool getPropertyT(const String&, const String&, String&) override { return false; }
        Bool getPropertyT(const String&, const String&, Vector3&) override { return false; }
        Bool getPropertyT(const String&, const String&, cVector2&) override { return false; }
        Bool getPropertyT(const String&, const String&, Float&) override { return false; }
        Bool getPropertyT(const String&, const String&, ULong&) override { return false; }
        Bool getPropertyT(const String&, const String&, Long&) override { return false; }

    private:
        Bool mUseCustom;
    };

    // Built-in strategies named "selection" and "boxes", supported as given.
    std::vector<cPickManager::tStrategyMaker> builtIns(Journal& _journal, Bool _selection, Bool _boxes)
    {
        // The makers keep a reference to the journal, and a strategy writes to it even from its
        // destructor, so the journal must outlive the manager. The tests therefore have to declare
        // it before the manager.
        return {[&_journal, _selection] { return std::make_unique<cFakeStrategy>("selection", _journal, _selection); },
                [&_journal, _boxes] { return std::make_unique<cFakeStrategy>("boxes", _journal, _boxes); }};
    }

    // Only its address matters: the tests check that the manager hands back this very record.
    sPickInfo gRecord(nullptr);
}

TEST(PickManager, ChoosesTheFirstSupportedBuiltInStrategy)
{
    struct sCase
    {
        Bool selection, boxes;
        // What the journal holds right after initialize(). An unsupported strategy is deleted
        // without being activated, and in the first case a boxes strategy that was made and
        // dropped would show as "boxes:deleted".
        Journal expected;
        const char* chosen;
    };
    const sCase cases[] = {
        {true, true, {"selection:activate"}, "selection"},
        {false, true, {"selection:deleted", "boxes:activate"}, "boxes"},
        {false, false, {"selection:deleted", "boxes:deleted"}, nullptr},
    };
    for (const sCase& c : cases)
    {
        Journal journal;
        cPickManager manager(builtIns(journal, c.selection, c.boxes));
        manager.initialize();
        EXPECT_EQ(journal, c.expected);
        EXPECT_FALSE(manager.isCustomStrategy());
        if (c.chosen)
        {
            ASSERT_NE(manager.getStrategy(), nullptr);
            EXPECT_TRUE(manager.getStrategy()->isActive());
        }
        else
        {
            EXPECT_EQ(manager.getStrategy(), nullptr);
            EXPECT_EQ(manager.getPickInfo(), nullptr);
            manager.update(0.1f);
        }
    }
}

TEST(PickManager, TheConstantWaitsForAProgramStrategy)
{
    for (Bool useCustom : {false, true})
    {
        // Never handed to the manager, which still has to see its value, so it must exist before
        // initialize() makes the choice.
        cPickConstants constants(useCustom);
        Journal journal;
        cPickManager manager(builtIns(journal, true, true));
        manager.initialize();
        // Both built-in strategies are supported here, so a missing strategy can only come from
        // the constant. isCustomStrategy() is then true although no program strategy has been set.
        EXPECT_EQ(manager.isCustomStrategy(), useCustom);
        EXPECT_EQ(manager.getStrategy() != nullptr, !useCustom);
        EXPECT_EQ(journal, useCustom ? Journal{} : Journal{"selection:activate"});
        // Waiting, nothing is ever under the mouse.
        manager.update(0.1f);
        if (useCustom)
        {
            EXPECT_EQ(manager.getPickInfo(), nullptr);
        }
    }
}

TEST(PickManager, ProgramAndBuiltInStrategiesTakeTurns)
{
    Journal journal;
    cPickManager manager(builtIns(journal, true, true));
    manager.initialize();
    // Program strategies live on the test's stack: the manager gets a plain pointer and must not
    // delete them.
    cFakeStrategy game("game", journal);
    game.mAnswer = &gRecord;
    cFakeStrategy other("other", journal);

    // The built-in one goes; the program's is taken as it is, not activated.
    journal.clear();
    manager.setCustomStrategy(&game);
    EXPECT_EQ(journal, (Journal{"selection:deactivate", "selection:deleted"}));
    EXPECT_TRUE(manager.isCustomStrategy());
    EXPECT_FALSE(game.isActive());
    manager.update(0.1f);
    EXPECT_EQ(manager.getPickInfo(), &gRecord);

    // A second program strategy simply replaces the first, which is not deactivated.
    journal.clear();
    manager.setCustomStrategy(&other);
    manager.update(0.1f);
    EXPECT_EQ(journal, (Journal{"other:update"}));
    // No answer is set in other, so the null also shows that game's record does not linger after
    // the swap.
    EXPECT_EQ(manager.getPickInfo(), nullptr);

    // Restoring leaves the program strategy to its owner.
    journal.clear();
    manager.restoreDefaultStrategy();
    // The earlier selection strategy was deleted when game came in, so this one is newly made: a
    // maker has to work more than once.
    EXPECT_EQ(journal, (Journal{"selection:activate"}));
    EXPECT_FALSE(manager.isCustomStrategy());

    // Restoring again replaces the built-in strategy rather than stacking a second one.
    journal.clear();
    manager.restoreDefaultStrategy();
    // The old strategy is gone before the new one is activated, so the two are not active
    // together.
    EXPECT_EQ(journal, (Journal{"selection:deactivate", "selection:deleted", "selection:activate"}));

    journal.clear();
    manager.releaseBuiltInStrategy();
    EXPECT_EQ(journal, (Journal{"selection:deactivate", "selection:deleted"}));
    EXPECT_EQ(manager.getStrategy(), nullptr);

    // A program strategy stays when the built-in ones are released.
    manager.setCustomStrategy(&game);
    journal.clear();
    manager.releaseBuiltInStrategy();
    EXPECT_EQ(journal, Journal{});
    EXPECT_EQ(manager.getStrategy(), &game);
}

namespace
{
    class cPickFrameTest : public cPickingTest
    {
    protected:
        cPickFrameTest() : mStrategy("fake", mJournal)
        {
            mLogic.getPickManager()->setCustomStrategy(&mStrategy);
            mScene->setProcessing(true);
        }

        // Runs before mStrategy is destroyed, so the manager lets go of the pointer while it is
        // still valid.
        ~cPickFrameTest() override { mLogic.getPickManager()->restoreDefaultStrategy(); }

        // Must stay ahead of mStrategy: members are destroyed in reverse order, and the strategy's
        // destructor still writes here.
        Journal mJournal;
        cFakeStrategy mStrategy;
    };
}

TEST_F(cPickingTest, TheSceneLogicStartsWithBoundingBoxesWithoutRenderToTexture)
{
    // The world has no render system: the selection buffer is not supported.
    cPickStrategy* strategy = mLogic.getPickManager()->getStrategy();
    ASSERT_NE(strategy, nullptr);
    EXPECT_NE(dynamic_cast<cPickStrategyAABB*>(strategy), nullptr);
    EXPECT_TRUE(strategy->isActive());
}

TEST_F(cPickFrameTest, TheStrategyIsUpdatedAfterTheScenesAndFeedsTheMouseMoves)
{
    cProbeActor* cup = addProbe("Cup");
    cProbeActor* plate = addProbe("Plate");
    frame();
    // One update a frame, after the scenes were processed.
    EXPECT_EQ(mJournal, Journal{"fake:update"});
    EXPECT_EQ(cup->mEvents.back(), "process Cup");

    // No frame runs between these changes of the answer, so the mouse moves must see them without
    // an update. The move to (10, 10) hovers Cup, (11, 10) is a plain move over it, and (40, 10)
    // unhovers Cup and hovers Plate in one go.
    mStrategy.mAnswer = &cup->getPickInfo();
    EXPECT_TRUE(mLogic.mouseMoved(mouseAt(10, 10)));
    EXPECT_TRUE(mLogic.mouseMoved(mouseAt(11, 10)));
    mStrategy.mAnswer = &plate->getPickInfo();
    mLogic.mouseMoved(mouseAt(40, 10));
    mLogic.mousePressed(mouseAt(40, 10), OIS::MB_Left);
    mLogic.mouseReleased(mouseAt(40, 10), OIS::MB_Left);
    mStrategy.mAnswer = nullptr;
    // Plate is still hovered here, so this move has to unhover it; only the next one finds nothing
    // to do and returns false.
    mLogic.mouseMoved(mouseAt(90, 10));
    EXPECT_FALSE(mLogic.mouseMoved(mouseAt(91, 10))) << "nothing hovered, nothing under the mouse";

    auto events = [](cProbeActor* _actor) {
        Journal mouse;
        // Searching backwards from position 0 can match only at the start, so this drops the
        // entries beginning with "process" and keeps the mouse events in order.
        for (const std::string& event : _actor->mEvents)
            if (event.rfind("process", 0) != 0)
                mouse.push_back(event);
        return mouse;
    };
    EXPECT_EQ(events(cup), (Journal{"hovered Cup", "moved Cup", "unhovered Cup"}));
    EXPECT_EQ(events(plate), (Journal{"hovered Plate", "pressed Plate", "released Plate", "unhovered Plate"}));
}
