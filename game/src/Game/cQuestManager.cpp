/*
 * Moves quests from inactive to active and on to completed or expired, one frame at a time. The
 * catalogue lists own the quests; the active set, the changed queue and the current quest only
 * point into them. Events and expiry never finish a quest on the spot: they queue it, and
 * processChangedQuests later pays it or announces its end. A finished quest may ask for a
 * successor through the request queue, which a coming frame serves. The HUD pointer may be null,
 * so the code tests it before each use.
 */
#include "Game/cQuestManager.h"

#include "Data/sTaskConfig.h"
#include "Game/cRewardManager.h"
#include "Game/iQuestViews.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"

#include <algorithm>
#include <ctime>

using namespace tez;

namespace
{
    int64_t systemClock()
    {
        return int64_t(std::time(nullptr));
    }

    // The task types whose progress is a state of the café rather than an
    // event: asked again whenever a quest becomes active.
    const char* const kStateTaskTypes[] = {"expand_territory",    "items_on_location_xxx",   "hire_personnel",
                                           "buy_exterier_xxx",    "upgrade_device_xxx",      "upgrade_personnel_level",
                                           "set_personel_salary"};

    // Seconds since the epoch of a local calendar day.
    int64_t calendarTime(std::tm _date)
    {
        // Minus one lets mktime work out whether daylight saving applies on that day. The date is
        // taken by value because mktime writes its normalized form back into the struct.
        _date.tm_isdst = -1;
        return int64_t(std::mktime(&_date));
    }
}

const char* const cQuestManager::kRewardLayout = "game/effects/flyrewardQuest.xml";
const char* const cQuestManager::kPyroLayout = "game/effects/questPyro.xml";

cQuestManager::cQuestManager() : mClock(&systemClock) {}

cQuestManager::~cQuestManager() = default;

// ---- The sub-logic ----------------------------------------------------------

void cQuestManager::process(Float _dt)
{
    try
    {
        iQuestViews* views = mViews;
        // Timed quests are not examined while this gate is shut, but their calendar time runs on:
        // one whose duration passed meanwhile expires in the first frame that gets through.
        if (!views || !views->isQuestTime())
            return;
        const int64_t now = mClock();
        // Expired quests are only marked and queued here. They stay in mActive until
        // processChangedQuests below, so they still fill their place while this frame chooses new
        // quests.
        expireQuests(now);
        const UInt level = views->getPlayerLevel();
        // Every quest that begins gets its button in the quest column at once,
        // so the shows at its button find it.
        Bool activated = activateHoliday(level, now);
        if (!mRequests.empty())
            activated = processNextQuestRequest(now);
        else if (canAddAdditionalQuest(level))
            activated = activateNextQuest(mAdditional, level, now);
        // The call stands left of the || so that an activation earlier in the frame cannot skip
        // it.
        if (hasNoActiveStoryQuest())
            activated = activateNextQuest(mStory, level, now) || activated;
        if (activated)
        {
            log::info("Active quests: " + std::to_string(mActive.size()));
            views->updateQuestButtons();
            views->scrollToQuestButton(UInt(mActive.size() - 1));
        }
        // Comes after the activations because activateNextQuest asks the state-like tasks again: a
        // quest whose goals the café already meets can complete in the frame it begins.
        processChangedQuests();
        if (views->getGameRegime() == 0)
            processReminders(_dt);
    }
    catch (...)
    {
        rethrowTraced("void cQuestManager::process(tez::Float _dt)");
    }
}

Bool cQuestManager::isPaused()
{
    // The visit shows the quests in the café's HUD only while the café runs.
    return mViews == nullptr;
}

String cQuestManager::getName()
{
    return "QuestManager";
}

Bool cQuestManager::initialize()
{
    return true;
}

void cQuestManager::shutdown()
{
    // The application delegate owns the manager and deletes it after
    // removing the sub-logic.
}

// ---- Activation --------------------------------------------------------------

void cQuestManager::activate(sQuest& _quest, int64_t _now)
{
    // The state changes even if the insert below refuses the quest, which keeps activateNextQuest
    // from picking the same duplicate again every frame.
    _quest.mState = QUEST_ACTIVE;
    if (_quest.mTimed)
        _quest.mStartTime = _now;
    // A second quest of an Id already active is never played.
    if (mActive.insert(&_quest).second)
        log::info("Quest '" + _quest.mId + "' begins");
}

Bool cQuestManager::activateNextQuest(const tQuestList& _list, UInt _level, int64_t _now)
{
    Bool activated = false;
    // List order decides: the first inactive quest within the level begins, and at most one per
    // call.
    for (const auto& quest : _list)
        if (quest->mState == QUEST_INACTIVE && quest->mStartLevel <= _level)
        {
            activate(*quest, _now);
            activated = true;
            break;
        }
    // Runs even when no quest began, and reaches every active quest, not just the new one. The
    // value 0 and the empty event carry no gain of their own; the task's rule has to look at the
    // café.
    for (const char* type : kStateTaskTypes)
        incrementTask(type, sQuestEvent(), 0);
    return activated;
}

Bool cQuestManager::processNextQuestRequest(int64_t _now)
{
    // The back is served first. requestQuest inserts at the front, so A then B gives B, A and A is
    // served first; completeQuest appends at the back, so a finished quest's successor C goes
    // ahead of both.
    const auto [type, id] = mRequests.back();
    const tQuestList* list = nullptr;
    if (type == QUEST_ADDITIONAL)
    {
        iQuestViews* views = mViews;
        // With the limit reached the request stays queued and is tried again in a later frame;
        // until then process begins no additional quest by itself. Without a HUD the level counts
        // as 0.
        if (!canAddAdditionalQuest(views ? views->getPlayerLevel() : 0))
            return false;
        list = &mAdditional;
    }
    else if (type == QUEST_STORY)
        list = &mStory;
    if (!list)
    {
        mRequests.pop_back();
        return false;
    }
    sQuest* quest = findQuest(UInt(type), id);
    if (!quest || quest->mState != QUEST_INACTIVE)
    {
        // A request that can never be served would block the additional
        // quests for good.
        log::warning("The next quest '" + id + "' is not there to begin; the request is dropped");
        mRequests.pop_back();
        return false;
    }
    // A requested quest begins whatever its mStartLevel; that level is tested only in
    // activateNextQuest.
    activate(*quest, _now);
    mRequests.pop_back();
    return true;
}

Bool cQuestManager::canAddAdditionalQuest(UInt _level) const
{
    // Also keeps size() - 1 below from wrapping round on an empty list.
    if (mAdditionalLimits.empty())
        return false;
    // A level past the list keeps the last level's limit.
    const UInt limit = mAdditionalLimits[std::min<size_t>(_level, mAdditionalLimits.size() - 1)];
    // With limits 0, 1, 2, level 1 allows one quest and level 9 falls back to the last entry, two.
    // Completed quests whose reward is still flying are in mActive and count too.
    const auto active = std::count_if(mActive.begin(), mActive.end(),
                                      [](const sQuest* _quest) { return _quest->mType == QUEST_ADDITIONAL; });
    return UInt(active) < limit;
}

Bool cQuestManager::hasNoActiveStoryQuest() const
{
    // A completed story quest still counts until its reward has landed, so the next one waits for
    // the flight.
    return std::none_of(mActive.begin(), mActive.end(),
                        [](const sQuest* _quest) { return _quest->mType == QUEST_STORY; });
}

Bool cQuestManager::hasActiveTimedQuest() const
{
    return std::any_of(mActive.begin(), mActive.end(), [](const sQuest* _quest) { return _quest->mTimed != 0; });
}

void cQuestManager::expireQuests(int64_t _now)
{
    // A start at 1000 with a duration of 60 expires at 1060, not at 1059. The state test spares
    // completed quests waiting for their reward. Nothing is erased here, since the loop is walking
    // the set.
    for (sQuest* quest : mActive)
        if (quest->mTimed && quest->mState == QUEST_ACTIVE && double(_now - quest->mStartTime) >= quest->mDuration)
        {
            quest->mState = QUEST_EXPIRED;
            queueChanged(*quest);
        }
}

Bool cQuestManager::activateHoliday(UInt _level, int64_t _now)
{
    // Any timed quest in the active set holds holidays back, not just another holiday.
    if (hasActiveTimedQuest())
        return false;
    for (const auto& entry : mHoliday)
    {
        // The cast is unchecked, so mHoliday must hold nothing but sHolidayQuest objects. Dates
        // and levels include both ends: with levels 5 to 10, a player at 5 or at 10 qualifies.
        // mStartedHolidays is what stops a second start, as the quest's state is not asked.
        const sHolidayQuest& holiday = static_cast<const sHolidayQuest&>(*entry);
        if (calendarTime(holiday.mStartDate) <= _now && _now <= calendarTime(holiday.mEndDate) &&
            holiday.mHolidayStartLevel <= _level && _level <= holiday.mEndLevel &&
            !mStartedHolidays.count(holiday.mId))
        {
            activate(*entry, _now);
            mStartedHolidays.insert(holiday.mId);
            return true;
        }
    }
    return false;
}

// ---- Progress ----------------------------------------------------------------

void cQuestManager::queueChanged(sQuest& _quest)
{
    // The same quest may be queued several times, for instance when two of its tasks count one
    // event; processChangedQuests sorts that out by state.
    mChanged.push_back(&_quest);
}

void cQuestManager::incrementTask(const String& _taskType, const sQuestEvent& _event, Int _value)
{
    try
    {
        // The progress rules run inside this walk, so they must not add to or take from mActive.
        // Queueing is fine, as it touches only mChanged.
        for (sQuest* quest : mActive)
        {
            // A completed quest waiting for its reward to land counts no more.
            if (quest->mState != QUEST_ACTIVE)
                continue;
            for (sQuestTask& task : quest->mTasks)
                if (task.mType && task.mType->mId == _taskType && task.mType->mProgress(task, _event, getSight(), _value, false))
                {
                    log::info("Quest '" + quest->mId + "' counts \"" + _taskType + "\": " +
                              std::to_string(task.mCounter) + "/" + std::to_string(task.mCount));
                    queueChanged(*quest);
                }
        }
    }
    catch (...)
    {
        rethrowTraced("cQuestManager::incrementTask");
    }
}

sQuest* cQuestManager::setActiveNextQuest(const String& _id)
{
    try
    {
        if (_id.empty())
            return mCurrentQuest = nullptr;
        for (const tQuestList* list : {&mStory, &mAdditional, &mDaily, &mHoliday})
            for (const auto& quest : *list)
                if (quest->mId == _id)
                    mCurrentQuest = quest.get();
        return mCurrentQuest;
    }
    catch (...)
    {
        rethrowTraced("cQuestManager::setActiveNextQuest");
    }
}

sQuest* cQuestManager::findActiveQuest(const String& _id) const
{
    for (sQuest* quest : mActive)
        if (quest->mId == _id)
            return quest;
    return nullptr;
}

void cQuestManager::eraseActive(const sQuest& _quest)
{
    // Matches by Id, as the set does, so a caller holding a quest that may have a namesake must
    // first check that its own is the active one.
    const auto it = std::find_if(mActive.begin(), mActive.end(),
                                 [&](const sQuest* _active) { return _active->mId == _quest.mId; });
    if (it != mActive.end())
        mActive.erase(it);
}

void cQuestManager::removeActiveQuest(sQuest* _quest)
{
    // Null is expected: onRewardLanded passes on whatever findActiveQuest answers, which is null
    // when the quest has already gone.
    if (!_quest)
        return;
    eraseActive(*_quest);
    if (iQuestViews* views = mViews)
        views->updateQuestButtons();
}

void cQuestManager::onRewardLanded(const String& _id)
{
    // Undoes the false that completeQuest set when the flight began.
    setRemoveAtOnce(true);
    removeActiveQuest(findActiveQuest(_id));
}

Bool cQuestManager::buyQuestTask(UInt _index)
{
    try
    {
        iQuestViews* views = mViews;
        if (!mCurrentQuest || _index >= mCurrentQuest->mTasks.size() || !views)
            return false;
        sQuestTask& task = mCurrentQuest->mTasks[_index];
        if (views->getCrystals() < Int(task.mCost))
        {
            log::warning("Quest '" + mCurrentQuest->mId + "': " + std::to_string(task.mCost) +
                         " crystals buy the task, the player has " + std::to_string(views->getCrystals()));
            return false;
        }
        // Filling the counter makes the task done whatever its type's rule would say.
        task.mCounter = task.mCount;
        queueChanged(*mCurrentQuest);
        // The price is taken before the queue is processed, because completing the quest pays its
        // rewards and may clear mCurrentQuest. A cost of 5 from 12 crystals leaves 7 for the
        // rewards to build on.
        views->setCrystals(views->getCrystals() - Int(task.mCost));
        processChangedQuests();
        return true;
    }
    catch (...)
    {
        rethrowTraced("cQuestManager::buyQuestTask");
    }
}

// ---- Completion --------------------------------------------------------------

void cQuestManager::announceDoneTasks(sQuest& _quest)
{
    // Progress inside a task, say from 3 to 4 of 10, queues the quest but leaves this number as it
    // was, so nothing is shown.
    const UInt done = _quest.countDoneTasks();
    if (done == _quest.mShownDoneCount)
        return;
    _quest.mShownDoneCount = done;
    if (iQuestViews* views = mViews)
        views->showTasksDone(_quest, done, UInt(_quest.mTasks.size()));
}

Bool cQuestManager::completeQuest(sQuest& _quest)
{
    iQuestViews* views = mViews;
    // The current quest is the one the quest dialog shows; a completed one
    // is shown no more, and the dialog goes.
    if (views && views->isQuestDialogShown())
    {
        views->closeQuestDialog();
        setActiveNextQuest("");
    }
    // Covers the case without a HUD or an open dialog, where the block above left the current
    // quest set.
    if (mCurrentQuest == &_quest)
        setActiveNextQuest("");
    Int money = 0, experience = 0;
    for (const sRewardInfo& reward : _quest.mRewards)
    {
        // Every reward is paid here; the two amounts picked out below serve only the log and the
        // flight.
        cRewardManager::applyReward(reward, mViews, *mVisit);
        if (reward.mId == "exp")
            experience = reward.mAmount;
        else if (reward.mId == "monet")
            money = reward.mAmount;
    }
    log::info("Quest '" + _quest.mId + "' is complete: " + std::to_string(experience) + " experience, " +
              std::to_string(money) + " money");
    // A successor needs both a category and an Id; it is only requested here and begins when
    // process serves the queue.
    if (_quest.mNextQuest.first != sQuest::kNoNextQuest && !_quest.mNextQuest.second.empty())
        mRequests.push_back(_quest.mNextQuest);
    // Without a HUD nothing flies, and the false answer tells processChangedQuests to take the
    // quest out itself.
    const Bool flying = views && views->showQuestReward(_quest, money, experience);
    if (flying)
        setRemoveAtOnce(false);
    return flying;
}

void cQuestManager::processChangedQuests()
{
    Bool removed = false;
    while (!mChanged.empty())
    {
        sQuest& quest = *mChanged.back();
        // Popped before it is handled, so a quest queued during the handling is taken up in this
        // same walk.
        mChanged.pop_back();
        // A quest examined before in this walk has left already.
        if (quest.mState == QUEST_ACTIVE)
        {
            if (!quest.allTasksDone())
            {
                announceDoneTasks(quest);
                continue;
            }
            // Set before the rewards are paid: a second queue entry, or an event raised by a
            // reward, then finds the quest no longer active and cannot pay it twice.
            quest.mState = QUEST_COMPLETED;
            // A completed quest keeps its place until its reward has landed.
            if (!completeQuest(quest))
            {
                eraseActive(quest);
                removed = true;
            }
        }
        else if (quest.mState == QUEST_EXPIRED && findActiveQuest(quest.mId) == &quest)
        {
            // The pointer test above keeps a namesake in the active set from being erased in this
            // quest's stead, as eraseActive goes by Id.
            log::info("Quest '" + quest.mId + "' ran out of time");
            if (iQuestViews* views = mViews)
                views->showQuestExpired(quest);
            eraseActive(quest);
            removed = true;
        }
    }
    // Quests gone in the same walk leave the quest column together.
    iQuestViews* views = mViews;
    // process comes here in every frame it runs, so an open quest dialog is refreshed even when
    // nothing was queued.
    if (removed && views)
        views->updateQuestButtons();
    else if (views && views->isQuestDialogShown())
        views->refreshQuestDialog();
}

void cQuestManager::clearSession()
{
    // The pointers go before the lists that own the quests, so none is left pointing at a
    // destroyed one. The HUD, visit, records and clock stay as they were set.
    mActive.clear();
    mChanged.clear();
    mRequests.clear();
    mStartedHolidays.clear();
    mCurrentQuest = nullptr;
    mRemoveAtOnce = true;
    mStory.clear();
    mDaily.clear();
    mAdditional.clear();
    mHoliday.clear();
    mDailyGroups.clear();
    mAdditionalLimits.clear();
}
