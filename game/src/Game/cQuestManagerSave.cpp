// The quests' reminders and their section of the café save.
#include "Game/cQuestManager.h"

#include "Data/iArch.h"
#include "Data/iQuestRecords.h"
#include "Data/sDeviceConfig.h"
#include "Game/iQuestViews.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"

#include <set>

using namespace tez;

namespace
{
    // The fewest bytes a saved string, quest record and active entry take.
    const UInt kQuestStringBytes = 4;
    // The terms follow the fields that saveQuestList writes: id, state, viewed, timed, duration
    // and task count, 4 + 4 + 1 + 4 + 8 + 4 = 25 bytes. The counters are not included, as a quest
    // may have no tasks. A field added to the record must be added here too.
    const UInt kQuestRecordBytes = kQuestStringBytes + 4 + 1 + 4 + 8 + 4;
    const UInt kActiveQuestBytes = kQuestStringBytes + 4;

    // A reminder's action, when its time has come; a tip names a device of
    // _records.
    void remind(const sQuest& _quest, const sQuestReminder& _reminder, iQuestViews& _views,
                const iQuestRecords& _records)
    {
        switch (_reminder.mType)
        {
        case sQuestReminder::TYPE_TIP:
        {
            // The tip needs at least the reminder's sum: with mMoney at 100, a player holding 99
            // sees nothing and one holding 100 gets the tip.
            if (_views.getMoney() < Int(_reminder.mMoney))
                return;
            const sDeviceConfig* device = _records.findDevice(_reminder.mItemId);
            if (!device)
            {
                log::warning("Quest '" + _quest.mId + "': the reminder names no device \"" + _reminder.mItemId +
                             "\"");
                return;
            }
            _views.showQuestTip(_quest, device->mName, _reminder.mActionTime);
            return;
        }
        case sQuestReminder::TYPE_ARROW:
            _views.showTaskArrow(_quest, _reminder.mActionTime);
            return;
        default:
            // Opening the quest dialog would interrupt the open café the
            // reminders run in: the reminder only keeps its time.
            return;
        }
    }
}

// Advances the reminders of the active quests by _dt and carries out those that are due. Without
// views it returns at once, so no time passes for the reminders either.
void cQuestManager::processReminders(Float _dt)
{
    try
    {
        iQuestViews* views = mViews;
        if (!views)
            return;
        for (sQuest* quest : mActive)
            for (sQuestReminder& reminder : quest->mReminders)
            {
                // With mTime at 10 and steps of 4 the time goes 4, 8, 12: the reminder acts at 12
                // and starts again from 0, not from 2.
                if (reminder.mRunning)
                    reminder.mElapsed += _dt;
                if (reminder.mElapsed < reminder.mTime)
                    continue;
                reminder.mElapsed = 0;
                remind(*quest, reminder, *views, *mRecords);
                // A reminder that acts once stops counting here. Its time was just set to 0, so
                // with an mTime above 0 it stays below the limit from now on.
                if (reminder.mActivateOnce)
                    reminder.mRunning = false;
            }
    }
    catch (...)
    {
        rethrowTraced("cQuestManager::processReminders()");
    }
}

// ---- The save ----------------------------------------------------------------

void cQuestManager::saveQuestList(iArch& _arch, const tQuestList& _list)
{
    // The count and the fields below must keep the order and widths that loadQuestList reads; the
    // stream carries no field names.
    uint32_t count = uint32_t(_list.size());
    _arch << count;
    for (const auto& quest : _list)
    {
        // The archive uses the same operator for writing and reading, so it is given local
        // variables. Their fixed-width types also keep the format independent of the members' own
        // types.
        uint32_t state = quest->mState, timed = quest->mTimed, tasks = uint32_t(quest->mTasks.size());
        bool viewed = quest->mViewed;
        double duration = quest->mDuration;
        String id = quest->mId;
        _arch << id << state << viewed << timed << duration << tasks;
        for (sQuestTask& task : quest->mTasks)
        {
            uint32_t counter = task.mCounter;
            _arch << counter;
        }
    }
}

void cQuestManager::save(iArch& _arch)
{
    try
    {
        uint32_t started = uint32_t(mStartedHolidays.size());
        _arch << started;
        // Sorted, so that a café saved twice gives the same bytes.
        std::set<String> ids(mStartedHolidays.begin(), mStartedHolidays.end());
        // Taken by value, because the elements of a set are const and the archive's operator also
        // reads into its operand.
        for (String id : ids)
            _arch << id;
        // The four lists carry no category mark, so load() must read them in this same order.
        saveQuestList(_arch, mStory);
        saveQuestList(_arch, mDaily);
        saveQuestList(_arch, mAdditional);
        saveQuestList(_arch, mHoliday);
        uint32_t active = uint32_t(mActive.size());
        _arch << active;
        // Only id and type are needed to find the quest again; its state and counters are already
        // in the lists above.
        for (sQuest* quest : mActive)
        {
            String id = quest->mId;
            uint32_t type = quest->mType;
            _arch << id << type;
        }
        // An empty id stands for no current quest, and then no type follows it; load() decides by
        // the same test.
        String current = mCurrentQuest ? mCurrentQuest->mId : String();
        _arch << current;
        if (!current.empty())
        {
            uint32_t type = mCurrentQuest->mType;
            _arch << type;
        }
    }
    catch (...)
    {
        rethrowTraced("cQuestManager::save");
    }
}

void cQuestManager::loadQuestList(iArch& _arch, UInt _type)
{
    uint32_t count = 0;
    _arch << count;
    // The count is checked against the smallest record before the loop trusts it: 1000 quests
    // would need at least 25000 bytes.
    if (!_arch.checkCount(count, kQuestRecordBytes))
        return;
    for (uint32_t i = 0; i < count && !_arch.hasFailed(); ++i)
    {
        String id;
        uint32_t state = 0, timed = 0, tasks = 0;
        bool viewed = false;
        double duration = 0;
        _arch << id << state << viewed << timed << duration << tasks;
        if (!_arch.checkCount(tasks, 4))
            return;
        // Checked before the cast to eQuestState. QUEST_EXPIRED counts as the highest state here,
        // so a state added after it would be refused.
        if (state > QUEST_EXPIRED)
        {
            _arch.fail("quest '" + id + "' in state " + std::to_string(state));
            return;
        }
        // A quest the catalogue no longer holds is read and dropped, and so
        // are counters beyond the quest's tasks.
        sQuest* quest = findQuest(_type, id);
        if (!quest)
            log::warning("The saved quest '" + id + "' is not in the catalogue; it is dropped");
        else
        {
            quest->mState = eQuestState(state);
            quest->mViewed = viewed;
            quest->mTimed = timed;
            quest->mDuration = duration;
        }
        // Every counter is read even when it has no task to go to, or the next record would start
        // in the wrong place. With 5 saved counters and 3 tasks, the first three are stored and
        // the last two only read.
        for (uint32_t t = 0; t < tasks; ++t)
        {
            uint32_t counter = 0;
            _arch << counter;
            if (quest && t < quest->mTasks.size())
                quest->mTasks[t].mCounter = counter;
        }
        if (quest && tasks > quest->mTasks.size())
            log::warning("The saved quest '" + id + "' has " + std::to_string(tasks) + " counters for " +
                         std::to_string(quest->mTasks.size()) + " tasks; the rest are dropped");
    }
}

// The quests must be in their lists before this runs, since the save holds progress and no
// definitions. The lists are read ahead of the active entries because those are judged by the
// state restored there.
void cQuestManager::load(iArch& _arch)
{
    try
    {
        uint32_t started = 0;
        _arch << started;
        if (!_arch.checkCount(started, kQuestStringBytes))
            return;
        for (uint32_t i = 0; i < started; ++i)
        {
            String id;
            _arch << id;
            // An id from a failed read is not taken as a started holiday.
            if (!_arch.hasFailed())
                mStartedHolidays.insert(id);
        }
        loadQuestList(_arch, QUEST_STORY);
        loadQuestList(_arch, QUEST_DAILY);
        loadQuestList(_arch, QUEST_ADDITIONAL);
        loadQuestList(_arch, QUEST_HOLIDAY);

        mActive.clear();
        uint32_t active = 0;
        _arch << active;
        if (!_arch.checkCount(active, kActiveQuestBytes))
            return;
        // Read once, so the timed quests resumed by this load share one start time.
        const int64_t now = mClock();
        for (uint32_t i = 0; i < active; ++i)
        {
            String id;
            uint32_t type = 0;
            _arch << id << type;
            sQuest* quest = _arch.hasFailed() ? nullptr : findQuest(type, id);
            // A quest saved while its reward flew was paid already: it does
            // not come back to wait for a flight that is gone.
            if (!quest || quest->mState != QUEST_ACTIVE)
                continue;
            // The save keeps no start time: a timed quest's time starts anew.
            if (quest->mTimed)
                quest->mStartTime = now;
            // mActive holds plain pointers to quests that the category lists own.
            mActive.insert(quest);
        }
        String current;
        _arch << current;
        // Cleared first, so a save without a current quest, or one whose id is no longer found,
        // leaves none selected.
        mCurrentQuest = nullptr;
        if (!current.empty())
        {
            uint32_t type = 0;
            _arch << type;
            if (!_arch.hasFailed())
                mCurrentQuest = findQuest(type, current);
        }
        // Comes last, when the active quests and the current one are both settled.
        if (iQuestViews* views = mViews)
            views->updateQuestButtons();
    }
    catch (...)
    {
        rethrowTraced("cQuestManager::load");
    }
}
