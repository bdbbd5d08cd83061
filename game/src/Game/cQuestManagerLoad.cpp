// The quest catalogue: "game/quests.xml" and its four quest files read
// into the manager's lists.
#include "Game/cQuestManager.h"

#include "Data/gameDbXml.h"
#include "utils/tezXmlManager.h"
#include "utils/tezXmlResource.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"

#include <OgreException.h>

using namespace tez;

namespace
{
    // An XML resource for as long as it is read.
    class cQuestFile
    {
    public:
        // The resource is fetched in the initializer list, so if that throws, no object exists and
        // the destructor does not try to hand anything back.
        explicit cQuestFile(const String& _name) : mResource(cXmlManager::getXmlResource(_name)) {}
        // The manager that made the resource takes it back.
        ~cQuestFile() { mResource->getCreator()->remove(mResource); }
        // The reference leads into the resource, so it must not be used after this object is gone.
        iXml& root() { return *mResource->getXml(); }

        // A copy would hold the same resource, and the two destructors would remove it twice.
        cQuestFile(const cQuestFile&) = delete;
        cQuestFile& operator=(const cQuestFile&) = delete;

    private:
        XmlResourcePtr mResource;
    };

    // _text with its first "#" replaced by _name; a text without "#" stays
    // as it is, with a warning.
    String withName(const String& _text, const String& _name, const String& _questId)
    {
        // Only the first mark is replaced, and the inserted name is not searched again: "# is
        // done, #!" with the name "Tea" becomes "Tea is done, #!".
        const size_t mark = _text.find('#');
        if (mark == String::npos)
        {
            // An empty text has no place for a name, so it passes without the warning.
            if (!_text.empty())
                log::warning("Quest '" + _questId + "': the text \"" + _text + "\" has no \"#\" for the quest's name");
            return _text;
        }
        String named = _text;
        named.replace(mark, 1, _name);
        return named;
    }

    // What each category reads besides Id, Name, Desc, Hint, the icon and
    // the complete text.
    struct sCategoryReads
    {
        // The defaults describe a story quest; readsOf changes them for the other categories.
        Bool mPart = true;
        Bool mStartLevel = true;
        Bool mFace = false;
        Bool mFailText = false;
        Bool mChildren = true;   // NextQuest, Tasks, Rewards, Reminders
    };

    // A category without a case of its own is read like a story quest: with part, start level and
    // children, without face or fail text.
    sCategoryReads readsOf(eQuestType _type)
    {
        sCategoryReads reads;
        switch (_type)
        {
        case QUEST_HOLIDAY:
            reads.mStartLevel = false;   // its own level range
            reads.mFace = reads.mFailText = true;
            break;
        case QUEST_ADDITIONAL:
            reads.mFace = reads.mFailText = true;
            break;
        case QUEST_DAILY:
            // A daily quest gets its levels from the group that lists it, and its tasks and
            // rewards from its entry there, so the template reads neither.
            reads.mStartLevel = false;
            reads.mFace = true;
            reads.mChildren = false;
            break;
        default:
            break;
        }
        return reads;
    }

    // The order of the elements becomes the order of mTasks. The save stores the counters by
    // position, without a task name, so reordering a quest's tasks in the XML gives old saves'
    // counters to other tasks.
    void readTasks(iXml& _element, sQuest& _quest, const iQuestRecords& _records)
    {
        if (iXml* tasks = gamedb::child(_element, "Tasks"))
            gamedb::forEachChild(*tasks, [&](iXml& _task, UInt) {
                sQuestTask task;
                try
                {
                    task.loadXML(_task, _records);
                }
                catch (const Ogre::Exception& _error)
                {
                    // The task is not told which quest it belongs to, so the quest's id is put
                    // before the error here. Exceptions that are not Ogre's pass through
                    // unchanged.
                    OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS,
                                "Quest '" + _quest.mId + "': " + _error.getDescription(), "cQuestManager::readTasks");
                }
                _quest.mTasks.push_back(std::move(task));
            });
    }

    // A quest without "Rewards" keeps its list as it is; the element is optional.
    void readRewards(iXml& _element, sQuest& _quest)
    {
        if (iXml* rewards = gamedb::child(_element, "Rewards"))
            gamedb::forEachChild(*rewards, [&](iXml& _reward, UInt) {
                sRewardInfo reward;
                reward.loadXML(_reward);
                _quest.mRewards.push_back(reward);
            });
    }

    // The quest a completed one asks for: "Type", then "Id".
    void loadNextQuest(std::pair<Int, String>& _next, iXml& _element)
    {
        gamedb::read(_element, "Type", _next.first);
        gamedb::readText(_element, "Id", _next.second);
    }
}

const char* const cQuestManager::kQuestsFile = "game/quests.xml";

// mRecords must be set before this call, because the tasks are read through it. If reading throws,
// the file's destructor has already returned the resource by the time the handler runs.
void cQuestManager::loadContent()
{
    try
    {
        cQuestFile file(kQuestsFile);
        loadXml(file.root());
    }
    catch (...)
    {
        rethrowTraced("cQuestManager::loadContent");
    }
}

void cQuestManager::loadXml(iXml& _root)
{
    gamedb::read(_root, "daily_quest_period", mDailyQuestPeriod);
    gamedb::read(_root, "complexity_task_delta", mComplexityTaskDelta);
    gamedb::read(_root, "complexity_reward_delta", mComplexityRewardDelta);
    // Each entry pairs the name under which the root gives a quest file with the method that reads
    // that file. A new category needs an entry here, a case in findQuest and, unless it reads like
    // a story quest, one in readsOf.
    const std::pair<const char*, void (cQuestManager::*)(iXml&)> files[] = {
        {"story_quests", &cQuestManager::loadXmlStoryQuest},
        {"daily_quests", &cQuestManager::loadXmlDailyQuest},
        {"holiday_quests", &cQuestManager::loadXmlHolidayQuest},
        {"additional_quests", &cQuestManager::loadXmlAdditionalQuest}};
    for (const auto& file : files)
    {
        String name;
        gamedb::readRaw(_root, file.first, name);
        // Declared inside the loop, so one quest file is handed back before the next is fetched.
        cQuestFile quests(name);
        (this->*file.second)(quests.root());
    }
}

// The caller must set mType first, since it decides which fields are read. What is special to one
// category, such as a holiday's dates, is left to the caller, which reads it afterwards.
void cQuestManager::readQuest(iXml& _element, sQuest& _quest, const String& _completeText, const String& _failText)
{
    const sCategoryReads reads = readsOf(_quest.mType);
    // The qualified call runs the reading of the cState base and nothing that sQuest might put in
    // its place.
    _quest.cState::loadXML(&_element);
    gamedb::readText(_element, "Id", _quest.mId);
    if (reads.mPart)
        gamedb::read(_element, "Part", _quest.mPart);
    gamedb::readText(_element, "Name", _quest.mName);
    gamedb::readText(_element, "Desc", _quest.mDesc);
    gamedb::readText(_element, "Hint", _quest.mHint);
    if (reads.mStartLevel)
        gamedb::read(_element, "StartLevel", _quest.mStartLevel);
    if (reads.mFace)
    {
        gamedb::readRaw(_element, "Face", _quest.mFace);
        gamedb::read(_element, "FacePos", _quest.mFacePos);
        gamedb::read(_element, "FaceSize", _quest.mFaceSize);
    }
    // This has to follow the reading of Id and Name: the name goes into the text and the id into
    // the warning. With the name "Tea" the category's shared "Quest # done" becomes "Quest Tea
    // done".
    _quest.mCompleteText = withName(_completeText, _quest.mName, _quest.mId);
    if (reads.mFailText)
        _quest.mFailText = withName(_failText, _quest.mName, _quest.mId);
    // Daily templates end here, with their task, reward and reminder lists untouched.
    if (!reads.mChildren)
        return;
    if (iXml* next = gamedb::child(_element, "NextQuest"))
        loadNextQuest(_quest.mNextQuest, *next);
    readTasks(_element, _quest, *mRecords);
    readRewards(_element, _quest);
    if (iXml* reminders = gamedb::child(_element, "Reminders"))
        gamedb::forEachChild(*reminders, [&](iXml& _reminder, UInt) {
            sQuestReminder reminder;
            loadQuestReminder(reminder, _reminder);
            _quest.mReminders.push_back(reminder);
        });
}

// The quest's mType must belong to _list, because the duplicate check searches the list that
// findQuest picks for the type. The same id may therefore occur in two categories. On a duplicate
// the exception leaves _list unchanged and the quest is freed.
void cQuestManager::addQuest(tQuestList& _list, std::unique_ptr<sQuest> _quest)
{
    if (findQuest(_quest->mType, _quest->mId))
        OGRE_EXCEPT(Ogre::Exception::ERR_RT_ASSERTION_FAILED, "Quest id already defined.", _quest->mId);
    _list.push_back(std::move(_quest));
}

void cQuestManager::loadXmlStoryQuest(iXml& _root)
{
    String completeText;
    gamedb::readText(_root, "CompleteText", completeText);
    gamedb::forEachChild(_root, [&](iXml& _element, UInt) {
        auto quest = std::make_unique<sQuest>();
        quest->mType = QUEST_STORY;
        // The fail text is empty because readsOf leaves it out for story quests.
        readQuest(_element, *quest, completeText, "");
        addQuest(mStory, std::move(quest));
    });
}

void cQuestManager::loadXmlHolidayQuest(iXml& _root)
{
    String completeText, failText;
    gamedb::readText(_root, "CompleteText", completeText);
    gamedb::readText(_root, "FailText", failText);
    gamedb::forEachChild(_root, [&](iXml& _element, UInt) {
        auto quest = std::make_unique<sHolidayQuest>();
        quest->mType = QUEST_HOLIDAY;
        // A timed quest that is active in a save gets a new start time in load().
        quest->mTimed = 1;
        readQuest(_element, *quest, completeText, failText);
        // The same attribute other categories keep in mStartLevel goes into the holiday's own
        // field, which is why readsOf turns the common reading off.
        gamedb::read(_element, "StartLevel", quest->mHolidayStartLevel);
        gamedb::read(_element, "EndLevel", quest->mEndLevel);
        parseDate(_element.getAttribute("StartDate"), quest->mStartDate);
        parseDate(_element.getAttribute("EndDate"), quest->mEndDate);
        quest->mDuration = parseDuration(_element.getAttribute("Duration"));
        addQuest(mHoliday, std::move(quest));
    });
}

void cQuestManager::loadXmlAdditionalQuest(iXml& _root)
{
    String completeText, failText;
    gamedb::readText(_root, "CompleteText", completeText);
    gamedb::readText(_root, "FailText", failText);
    // The limits are kept in the order of their elements, and are read even when "Items" turns out
    // to be missing.
    if (iXml* limits = gamedb::child(_root, "MaxQuest"))
        gamedb::forEachChild(*limits, [&](iXml& _limit, UInt) {
            UInt limit = 0;
            gamedb::read(_limit, "m", limit);
            mAdditionalLimits.push_back(limit);
        });
    iXml* items = gamedb::child(_root, "Items");
    if (!items)
    {
        log::warning("The additional quests have no \"Items\": none is offered");
        return;
    }
    gamedb::forEachChild(*items, [&](iXml& _element, UInt) {
        auto quest = std::make_unique<sQuest>();
        quest->mType = QUEST_ADDITIONAL;
        readQuest(_element, *quest, completeText, failText);
        gamedb::read(_element, "Duration", quest->mDuration);
        addQuest(mAdditional, std::move(quest));
    });
}

// Works in two passes: first the templates with the common texts, then the groups, whose entries
// name a template by id and add levels, tasks and rewards. The templates live only as long as this
// call; what stays is in mDailyGroups.
void cQuestManager::loadXmlDailyQuest(iXml& _root)
{
    String completeText;
    gamedb::readText(_root, "CompleteText", completeText);
    gamedb::read(_root, "MaxQuest", mDailyMaxQuest);
    // Every child of the root is a template, "Groups" too.
    std::vector<std::unique_ptr<sDailyQuest>> templates;
    gamedb::forEachChild(_root, [&](iXml& _element, UInt) {
        auto quest = std::make_unique<sDailyQuest>();
        quest->mType = QUEST_DAILY;
        readQuest(_element, *quest, completeText, "");
        templates.push_back(std::move(quest));
    });
    iXml* groups = gamedb::child(_root, "Groups");
    if (!groups)
        return;
    gamedb::forEachChild(*groups, [&](iXml& _group, UInt) {
        UInt startLevel = 0, endLevel = 0;
        gamedb::read(_group, "start_level", startLevel);
        gamedb::read(_group, "end_level", endLevel);
        tQuestList group;
        if (iXml* quests = gamedb::child(_group, "quests"))
            gamedb::forEachChild(*quests, [&](iXml& _entry, UInt) {
                // Entries do not go through addQuest, so one id may stand in several groups with
                // different levels, tasks and rewards.
                auto quest = std::make_unique<sDailyQuest>();
                quest->mType = QUEST_DAILY;
                quest->mStartLevel = startLevel;
                quest->mEndLevel = endLevel;
                gamedb::readText(_entry, "id", quest->mId);
                readTasks(_entry, *quest, *mRecords);
                readRewards(_entry, *quest);
                const auto model = std::find_if(templates.begin(), templates.end(),
                                                 [&](const auto& _template) { return _template->mId == quest->mId; });
                // An entry without a template stops the whole load with an exception instead of
                // being skipped.
                if (model == templates.end())
                    OGRE_EXCEPT(Ogre::Exception::ERR_RT_ASSERTION_FAILED, "No daily quest with such quest id.",
                                "cQuestManager::loadXmlDailyQuest.");
                quest->mType = (*model)->mType;
                // Only the cState part is assigned. Assigning the whole template would replace the
                // tasks and rewards just read with the template's empty lists.
                quest->cState::operator=(**model);
                quest->mName = (*model)->mName;
                quest->mDesc = (*model)->mDesc;
                quest->mHint = (*model)->mHint;
                group.push_back(std::move(quest));
            });
        mDailyGroups.push_back(std::move(group));
    });
}

// Any type without a case, QUEST_DAILY included, is looked up in mDaily. The result is null when
// no id matches; otherwise the list still owns the quest, and the pointer is good only while the
// quest stays there.
sQuest* cQuestManager::findQuest(UInt _type, const String& _id) const
{
    const tQuestList* list = &mDaily;
    switch (_type)
    {
    case QUEST_STORY: list = &mStory; break;
    case QUEST_HOLIDAY: list = &mHoliday; break;
    case QUEST_ADDITIONAL: list = &mAdditional; break;
    default: break;
    }
    for (const auto& quest : *list)
        if (quest->mId == _id)
            return quest.get();
    return nullptr;
}
