// The quest manager: the quest catalogue of the café being played, the
// quests the player follows and the rewards they pay. It runs every frame
// as the sub-logic "QuestManager", registered by the application delegate
// after the UI and scene logics, and works while the café's HUD shows it
// (showIn) and lets it.
//
// Each café visit reads "game/quests.xml" and the story, daily, holiday and
// additional quest files it names (loadContent); the café's save then
// restores the quests' states (load). Every frame the manager expires timed
// quests, offers a holiday quest whose dates and levels have come, a
// requested next quest or an additional quest up to the level's limit, the
// next story quest when none is active, examines the quests whose tasks
// counted an event (incrementTask), pays a completed quest's rewards once
// and sends them flying into the HUD; the quest leaves the active set when
// the flight has landed. Reminders point the player at active quests while
// the café is open. Quest activation and expiry use calendar seconds from
// the manager's clock.
#pragma once

#include "Data/cEmptyQuestWorld.h"
#include "Data/cNoQuestRecords.h"
#include "Data/sQuest.h"
#include "Data/sQuestSight.h"
#include "Game/cCafeVisit.h"
#include "Game/iQuestEvents.h"
#include "core/tezLogic.h"
#include "utils/tezSingleton.h"

#include <memory>
#include <set>
#include <unordered_set>
#include <utility>
#include <vector>

namespace tez
{
    class iXml;
}
class iArch;
class iQuestViews;

class cQuestManager : public tez::iSubLogic, public tez::cSingleton<cQuestManager>, public iQuestEvents
{
public:
    // The calendar clock: seconds since the epoch.
    typedef int64_t (*tClock)();
    // The files the catalogue starts from.
    static const char* const kQuestsFile;
    // Where the reward of a completed quest flies from, and its celebration.
    static const char* const kRewardLayout;
    static const char* const kPyroLayout;

    // The active set: by Id, one quest per Id.
    struct sById
    {
        tez::Bool operator()(const sQuest* _a, const sQuest* _b) const { return _a->mId < _b->mId; }
    };
    typedef std::set<sQuest*, sById> tActiveSet;
    typedef std::vector<std::unique_ptr<sQuest>> tQuestList;

    // No quests; the clock is the system's calendar.
    cQuestManager();
    ~cQuestManager() override;

    // ---- The sub-logic ----
    // One frame of quests (see the class comment); nothing until the café
    // runs with its HUD enabled and no quest window holds the quests still.
    void process(tez::Float _dt) override;
    // True while the quests show in no HUD (showIn): the café does not run.
    tez::Bool isPaused() override;
    // "QuestManager".
    tez::String getName() override;
    tez::Bool initialize() override;
    void shutdown() override;

    // ---- Where the quests show ----
    // The café's HUD the quests show in and read the player's level, money
    // and crystals from, while the café runs; null once it goes: the quests
    // then wait (isPaused) and rewards that need the HUD are not granted.
    void showIn(iQuestViews* _views) { mViews = _views; }
    iQuestViews* getViews() const { return mViews; }

    // ---- What the rules see ----
    // The records the catalogue takes its tasks' types from and the rules
    // look up; null: none (cNoQuestRecords).
    void seeRecords(const iQuestRecords* _records) { mRecords = _records ? _records : &mNoRecords; }
    // The café the rules look at; null: none runs (cEmptyQuestWorld).
    void seeCafe(const iQuestWorld* _cafe) { mWorld = _cafe ? _cafe : &mNoCafe; }
    // The café and records the rules see now.
    sQuestSight getSight() const { return {*mWorld, *mRecords}; }

    // ---- Where the rewards go ----
    // The café visit the quests run in: a completed quest's rewards go to
    // its café, game database and price discounter. Null: none (an empty
    // visit), and the rewards that need them are not granted.
    void runIn(const cCafeVisit* _visit) { mVisit = _visit ? _visit : &mNoVisit; }
    const cCafeVisit& getVisit() const { return *mVisit; }

    // ---- The catalogue ----
    // Reads "game/quests.xml" and its four quest files. A file that cannot
    // be read whole raises an error; what was read before stays.
    void loadContent();
    // Reads the root of "game/quests.xml" and the files it names.
    void loadXml(tez::iXml& _root);
    void loadXmlStoryQuest(tez::iXml& _root);
    void loadXmlDailyQuest(tez::iXml& _root);
    void loadXmlHolidayQuest(tez::iXml& _root);
    void loadXmlAdditionalQuest(tez::iXml& _root);
    // The quest of that category (0 story, 1 holiday, 2 additional, any
    // other daily) and Id, or null.
    sQuest* findQuest(tez::UInt _type, const tez::String& _id) const;

    const tQuestList& getStoryQuests() const { return mStory; }
    const tQuestList& getDailyQuests() const { return mDaily; }
    const tQuestList& getAdditionalQuests() const { return mAdditional; }
    const tQuestList& getHolidayQuests() const { return mHoliday; }
    const std::vector<tQuestList>& getDailyGroups() const { return mDailyGroups; }
    // The most additional quests active at once, by player level.
    const std::vector<tez::UInt>& getAdditionalLimits() const { return mAdditionalLimits; }

    // ---- Progress ----
    // A gameplay event: every task of an active quest whose type has that
    // id asks its type's rule whether the event counts; a quest whose task
    // counted is examined for completion in the next frame.
    void incrementTask(const tez::String& _taskType, const sQuestEvent& _event, tez::Int _value) override;
    // Makes the quest of that Id current (the one the quest dialog shows):
    // the last of the story, additional, daily and holiday lists holding
    // it; unchanged when none does; none for an empty Id. Answers the
    // current quest.
    sQuest* setActiveNextQuest(const tez::String& _id);
    sQuest* getCurrentQuest() const { return mCurrentQuest; }
    // The active quest of that Id, or null.
    sQuest* findActiveQuest(const tez::String& _id) const;
    const tActiveSet& getActiveQuests() const { return mActive; }
    // Takes the quest out of the active set; the quest column follows.
    void removeActiveQuest(sQuest* _quest);
    // The current quest's task _index done for its Cost in crystals; refused
    // (false) when the crystals do not reach it. A quest whose every task is
    // then done completes at once.
    tez::Bool buyQuestTask(tez::UInt _index);
    // The last flight of the reward of the quest _id has landed: it leaves
    // the active set.
    void onRewardLanded(const tez::String& _id);
    tez::Bool getRemoveAtOnce() const { return mRemoveAtOnce; }
    void setRemoveAtOnce(tez::Bool _removeAtOnce) { mRemoveAtOnce = _removeAtOnce; }
    // The café is left: the quests, the active set, the queues, the
    // started holiday quests and the current quest are forgotten.
    void clearSession();

    // ---- Reminders and the save ----
    // Every reminder of every active quest counts _dt seconds of café time
    // and fires when its time has come.
    void processReminders(tez::Float _dt);
    // The quest section of the café save.
    void save(iArch& _arch);
    // Reads the quest section into the catalogue of this visit. Quests the
    // catalogue no longer holds and counters beyond a quest's tasks are
    // read and dropped; an active timed quest starts its time anew.
    void load(iArch& _arch);

    // The quest _id of category _type (story or additional) begins in a
    // coming frame, as a completed quest's next quest does.
    void requestQuest(tez::Int _type, const tez::String& _id) { mRequests.insert(mRequests.begin(), {_type, _id}); }

    // The calendar; tests set their own.
    void setClock(tClock _clock) { mClock = _clock; }
    // Calendar seconds now, by that clock.
    int64_t getNow() const { return mClock(); }
    const std::unordered_set<tez::String>& getStartedHolidays() const { return mStartedHolidays; }
    const std::vector<std::pair<tez::Int, tez::String>>& getRequests() const { return mRequests; }

private:
    // One quest element read into _quest with the attributes of its
    // category; "NextQuest", "Tasks", "Rewards" and "Reminders" as the
    // category has them.
    void readQuest(tez::iXml& _element, sQuest& _quest, const tez::String& _completeText,
                   const tez::String& _failText);
    // Adds _quest to _list, refusing a second quest of its Id.
    void addQuest(tQuestList& _list, std::unique_ptr<sQuest> _quest);

    // The first inactive quest of _list offered at _level becomes active;
    // then the state-like task types are asked again. Answers whether one did.
    tez::Bool activateNextQuest(const tQuestList& _list, tez::UInt _level, int64_t _now);
    // The last NextQuest request is served, waits or is dropped.
    tez::Bool processNextQuestRequest(int64_t _now);
    void activate(sQuest& _quest, int64_t _now);
    tez::Bool canAddAdditionalQuest(tez::UInt _level) const;
    tez::Bool hasNoActiveStoryQuest() const;
    tez::Bool hasActiveTimedQuest() const;
    void expireQuests(int64_t _now);
    // Answers whether a holiday quest began.
    tez::Bool activateHoliday(tez::UInt _level, int64_t _now);
    // Every changed quest examined: completed ones pay and fly, expired
    // ones are announced.
    void processChangedQuests();
    // Pays _quest's rewards and sends them flying; answers whether they fly.
    tez::Bool completeQuest(sQuest& _quest);
    // A quest not yet complete: shows how many of its tasks are done when
    // that number changed.
    void announceDoneTasks(sQuest& _quest);
    void queueChanged(sQuest& _quest);
    // Takes the quest out of the active set, the quest column left as it is.
    void eraseActive(const sQuest& _quest);

    void saveQuestList(iArch& _arch, const tQuestList& _list);
    void loadQuestList(iArch& _arch, tez::UInt _type);

    tQuestList mStory;
    tQuestList mDaily;
    tQuestList mAdditional;
    tQuestList mHoliday;
    std::vector<tQuestList> mDailyGroups;
    std::vector<tez::UInt> mAdditionalLimits;
    tez::UInt mDailyMaxQuest = 1;
    tez::Float mDailyQuestPeriod = 0;
    tez::Float mComplexityTaskDelta = 0;
    tez::Float mComplexityRewardDelta = 0;

    tActiveSet mActive;
    std::vector<sQuest*> mChanged;
    std::vector<std::pair<tez::Int, tez::String>> mRequests;
    sQuest* mCurrentQuest = nullptr;
    tez::Bool mRemoveAtOnce = true;
    std::unordered_set<tez::String> mStartedHolidays;
    tClock mClock;
    cEmptyQuestWorld mNoCafe;
    cNoQuestRecords mNoRecords;
    const iQuestWorld* mWorld = &mNoCafe;
    const iQuestRecords* mRecords = &mNoRecords;
    cCafeVisit mNoVisit;
    const cCafeVisit* mVisit = &mNoVisit;
    iQuestViews* mViews = nullptr;
};
