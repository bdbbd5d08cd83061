// The world of the garbage and device-mount tests: the café actor's world
// with a game database whose sound map plays "clean" from
// "sounds/clean.wav" and whose tutorial has the tips "click_garbage",
// "get_order" and "give_task" (neither pausing) and "hold_still", the
// order files with the serving list's model "game/orders/cup.xml" (a cube)
// for the product "espresso", the pile description
// "game/devices/garbage.xml" (a
// hoverable cube, click priority 4, in the material "GarbageTest", whose
// first texture unit the fade works on), and recorders of what the café
// tells the quests, the awards and its views.
#pragma once

#include "actorWorld.h"
#include "fakeViews.h"

#include "Game/iQuestEvents.h"
#include "tezTestAwards.h"
#include "tezTestStandingKit.h"

#include <memory>
#include <string>
#include <vector>

class cGameDb;
class cGameDevice;
class cGarbage;

namespace actor_test
{
    // Every event told to the quests, by its task-type id.
    class cRecordingQuests : public iQuestEvents
    {
    public:
        void incrementTask(const tez::String& _taskType, const sQuestEvent& _event, tez::Int _value) override
        {
            mReported.push_back(_taskType);
            mValues.push_back(_value);
            mEvents.push_back(_event);
        }

        std::vector<std::string> mReported;
        // The value of each event, in order.
        std::vector<tez::Int> mValues;
        // What each event concerned, in order.
        std::vector<sQuestEvent> mEvents;
    };

    class cGarbageTest : public cActorTest
    {
    protected:
        static void SetUpTestSuite();
        static void TearDownTestSuite();

        cGarbageTest();
        ~cGarbageTest() override;

        // A pile ("Pile1", "Pile2", ...) of a hoverable cube in the material
        // "GarbageTest" with _attributes and the child elements _children,
        // in the scene, hidden as its owner leaves it.
        cGarbage* addPile(const std::string& _attributes = "", const std::string& _children = "");
        // A device loaded from "<node name=_name>" + _children + "</node>" on
        // _column, _row, in the scene, not mounted.
        cGameDevice* addDevice(const std::string& _name, const std::string& _children, int _column, int _row);
        // A press and release on _actor as the scene's picking delivers them.
        static void click(tez::cActor& _actor);
        // The manual alpha the first texture unit of _pile's material
        // multiplies its texture by; 1 for a pile without its own material.
        static tez::Float alphaOf(const cGarbage& _pile);

        std::unique_ptr<cGameDb> mDb;
        cRecordingQuests mQuests;
        tCafeVisitSeat<iQuestEvents> mQuestsSeat{mVisit, mQuests};
        tez::test::cRecordingAwards mAwards;
        tCafeVisitSeat<iAwardCounter> mAwardsSeat{mVisit, mAwards};
        cFakeViews mViews;
        tCafeVisitSeat<iCafeViews> mViewsSeat{mVisit, mViews};
        // The kit the tutorials are made with.
        tez::test::cStandingWidgetKit mTutorialKit;

    private:
        int mPiles = 0;
    };
}
