// One quest of the catalogue: its icon (the state it derives from), texts,
// tasks, rewards and reminders, where it stands in its life, its category,
// the levels it is offered at and the quest it asks for when completed.
// Holiday quests add a level range and a calendar window; daily quests the
// last level of their group.
#pragma once

#include "Data/sQuestReminder.h"
#include "Data/sQuestTask.h"
#include "Data/sRewardInfo.h"
#include "ui/views/uiState.h"
#include "utils/tezVector2.h"

#include <cstdint>
#include <ctime>
#include <utility>
#include <vector>

// The quest's category, also its "Type" number in NextQuest elements and in
// the save.
enum eQuestType : tez::UInt
{
    QUEST_STORY = 0,
    QUEST_HOLIDAY = 1,
    QUEST_ADDITIONAL = 2,
    QUEST_DAILY = 3,
    QUEST_UNASSIGNED = 4
};

enum eQuestState : tez::UInt
{
    QUEST_INACTIVE = 0,
    QUEST_ACTIVE = 1,
    QUEST_COMPLETED = 2,
    QUEST_EXPIRED = 3
};

struct sQuest : public tez::cState
{
    // The next quest's category, or kNoNextQuest.
    static constexpr tez::Int kNoNextQuest = -1;

    tez::String mId;
    tez::UInt mPart = 0;
    tez::String mName;
    tez::String mDesc;
    tez::String mHint;
    tez::String mCompleteText;
    tez::UTFString mFailText;
    tez::String mFace;
    tez::cVector2 mFacePos{0, 0};
    tez::cVector2 mFaceSize{0, 0};
    std::vector<sQuestTask> mTasks;
    std::vector<sRewardInfo> mRewards;
    eQuestState mState = QUEST_INACTIVE;
    tez::Bool mViewed = false;
    eQuestType mType = QUEST_UNASSIGNED;
    tez::UInt mTimed = 0;
    tez::UInt mStartLevel = 0;
    double mDuration = 0;
    int64_t mStartTime = 0;   // calendar seconds
    std::pair<tez::Int, tez::String> mNextQuest{kNoNextQuest, ""};
    std::vector<sQuestReminder> mReminders;
    tez::UInt mShownDoneCount = 0;

    ~sQuest() override = default;

    // Tasks whose every event is counted.
    tez::UInt countDoneTasks() const;
    // Every task done (a quest without tasks is done).
    tez::Bool allTasksDone() const;
};

struct sHolidayQuest : public sQuest
{
    tez::UInt mHolidayStartLevel = 0;
    tez::UInt mEndLevel = 0;
    std::tm mStartDate{};
    std::tm mEndDate{};
};

struct sDailyQuest : public sQuest
{
    tez::UInt mEndLevel = 0;
};

// "1d 2h 30m 10s": pairs of a number and a unit (d, h, m, s), in seconds; a
// trailing number without unit is ignored. Another unit raises "Invalid
// duration code" with the text as source.
double parseDuration(const tez::String& _text);
// "d m yyyy": local midnight of that day; hour, minute and second 0, the
// daylight-saving flag left to the calendar.
void parseDate(const tez::String& _text, std::tm& _date);
