// A small quest world: the database fixture with task types of its own
// (bound to test rules that count every event, or a number of it), the
// quest files written whole by each test, a quest manager on a test clock,
// and HUD views that record what the quests showed and granted.
#pragma once

#include "Data/questTaskHandlers.h"
#include "Data/sQuestEvent.h"
#include "Data/sQuestSight.h"
#include "Game/cQuestManager.h"
#include "Game/iQuestViews.h"
#include "tezTestGameDb.h"
#include "utils/tezCallStack.h"

#include <map>
#include <string>
#include <vector>

namespace quests::test
{
    // What the quests asked of the HUD, and what the HUD answers.
    class cRecordingViews : public iQuestViews
    {
    public:
        tez::Bool isQuestTime() const override { return mQuestTime; }
        tez::UInt getPlayerLevel() const override { return mLevel; }
        tez::Int getGameRegime() const override { return mRegime; }
        tez::Int getMoney() const override { return mMoney; }
        tez::Int getCrystals() const override { return mCrystals; }
        void setCrystals(tez::Int _crystals) override { mCrystals = std::max(0, _crystals); }
        void addCrystals(tez::Int _delta) override { setCrystals(mCrystals + _delta); }
        void addExperience(tez::UInt _amount) override { mExperience += _amount; }
        void addMoney(tez::Int _delta) override { mMoney = std::max(0, mMoney + _delta); }
        void updateShopButton() override { ++mShopButtonUpdates; }

        tez::Bool showQuestReward(const sQuest& _quest, tez::Int _money, tez::Int _experience) override
        {
            mShown.push_back("reward " + _quest.mId + " " + std::to_string(_money) + " " + std::to_string(_experience));
            return mRewardsFly;
        }
        void showTasksDone(const sQuest& _quest, tez::UInt _done, tez::UInt _total) override
        {
            mShown.push_back("done " + _quest.mId + " " + std::to_string(_done) + "/" + std::to_string(_total));
        }
        void showQuestTip(const sQuest& _quest, const tez::UTFString& _text, tez::Float _time) override
        {
            mShown.push_back("tip " + _quest.mId + " " + _text.asUTF8() + " " + std::to_string(int(_time)));
        }
        void showTaskArrow(const sQuest& _quest, tez::Float _time) override
        {
            mShown.push_back("arrow " + _quest.mId + " " + std::to_string(int(_time)));
        }
        void showQuestExpired(const sQuest& _quest) override { mShown.push_back("expired " + _quest.mId); }
        void updateQuestButtons() override { ++mButtonUpdates; }
        void scrollToQuestButton(tez::UInt _index) override { mScrolls.push_back(_index); }
        tez::Bool isQuestDialogShown() const override { return mDialogShown; }
        void closeQuestDialog() override
        {
            mShown.push_back("dialog closed");
            mDialogShown = false;
        }
        void refreshQuestDialog() override { ++mDialogRefreshes; }

        tez::Bool mQuestTime = true;
        tez::Bool mRewardsFly = true;
        tez::UInt mLevel = 0;
        tez::Int mRegime = 0;
        tez::Int mMoney = 0;
        tez::Int mCrystals = 0;
        tez::UInt mExperience = 0;
        tez::Int mShopButtonUpdates = 0;
        tez::Int mButtonUpdates = 0;
        std::vector<tez::UInt> mScrolls;
        tez::Bool mDialogShown = false;
        tez::Int mDialogRefreshes = 0;
        std::vector<std::string> mShown;
    };

    // The test clock, in calendar seconds.
    inline int64_t gNow = 0;
    inline int64_t testClock()
    {
        return gNow;
    }

    // "count": every event counts; "number": counts when the event's number
    // equals a target's Additional.
    inline void noHint(tez::cView*) {}
    inline tez::Bool countEvery(sQuestTask& _task, const sQuestEvent&, const sQuestSight&, tez::Int, tez::Bool)
    {
        ++_task.mCounter;
        return true;
    }
    inline tez::Bool countNumber(sQuestTask& _task, const sQuestEvent& _event, const sQuestSight&, tez::Int, tez::Bool)
    {
        for (const sQuestTarget& target : _task.mTargets)
            if (target.mAdditional == _event.mNumber)
            {
                ++_task.mCounter;
                return true;
            }
        return false;
    }
    // "level": counts when the café in sight stands at a target's Additional
    // level or above.
    inline tez::Bool countAtLevel(sQuestTask& _task, const sQuestEvent&, const sQuestSight& _sight, tez::Int,
                                  tez::Bool)
    {
        for (const sQuestTarget& target : _task.mTargets)
            if (_sight.mWorld.getPlayerLevel() >= target.mAdditional)
            {
                ++_task.mCounter;
                return true;
            }
        return false;
    }
    inline tez::Bool never(const sQuestSight&) { return false; }

    // The quest files, each a document; "quests.xml" names them.
    struct sQuestFiles
    {
        std::string mStory = R"(<Story CompleteText="# is done!"/>)";
        std::string mDaily = R"(<Daily CompleteText="#" MaxQuest="1"/>)";
        std::string mHoliday = R"(<Holiday CompleteText="#" FailText="#"/>)";
        std::string mAdditional = R"(<Additional CompleteText="#" FailText="#"><MaxQuest><L m="0"/></MaxQuest><Items/></Additional>)";
    };

    class cQuestWorldTest : public gamedb::test::cGameDbTest
    {
    protected:
        cQuestWorldTest()
        {
            addQuestTaskHandlers("test_count", noHint, countEvery, never);
            addQuestTaskHandlers("test_number", noHint, countNumber, never);
            addQuestTaskHandlers("test_level", noHint, countAtLevel, never);
            // The folder is indexed when the database mounts it: every
            // quest file exists from the start and is rewritten by a test.
            writeQuestFiles(sQuestFiles());
            write("g.xml", "<Device/>");
            load(gamedb::test::document(R"(<TaskList><T Id="test_count"/><T Id="test_number"/><T Id="test_level"/></TaskList>
                <DeviceList><Device><D Id="machine" Name="Coffee machine" Geometry="g.xml"/></Device></DeviceList>)"));
            mQuests.seeRecords(mDb.get());
            mQuests.showIn(&mViews);
            mQuests.setClock(&testClock);
            gNow = 1000000;
        }

        // Writes the files and reads the catalogue; a failure is the trace.
        std::string loadQuests(const sQuestFiles& _files)
        {
            writeQuestFiles(_files);
            try
            {
                mQuests.loadContent();
            }
            catch (const std::string& _trace)
            {
                return tez::lastErrorCause() + _trace;
            }
            return {};
        }

        void writeQuestFiles(const sQuestFiles& _files)
        {
            write("game/quests.xml", R"(<Quests daily_quest_period="1" story_quests="game/story.xml" )"
                                     R"(daily_quests="game/daily.xml" holiday_quests="game/holiday.xml" )"
                                     R"(additional_quests="game/additional.xml"/>)");
            write("game/story.xml", _files.mStory);
            write("game/daily.xml", _files.mDaily);
            write("game/holiday.xml", _files.mHoliday);
            write("game/additional.xml", _files.mAdditional);
        }

        // One frame of quests.
        void frame(tez::Float _dt = 0.1f) { mQuests.process(_dt); }

        // The Ids of the active quests, in the set's order.
        std::vector<std::string> active() const
        {
            std::vector<std::string> ids;
            for (const sQuest* quest : mQuests.getActiveQuests())
                ids.push_back(quest->mId);
            return ids;
        }

        cRecordingViews mViews;
        cQuestManager mQuests;
    };
}
