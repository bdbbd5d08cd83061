/*
 * Applies the requested aids to one café visit, each at the stage of the visit that it needs. The
 * constructor makes the helpers that must exist from the beginning, and the later callbacks change
 * the level, furniture, staff, quests, rewards and award counters. An aid that was not asked for
 * leaves its callback without effect. The texts in mAids are split at blanks by string streams,
 * and where one is reported as wrong the visit still goes on.
 */
#include "TestAids/cTestVisit.h"

#include "Awards/cAwardManager.h"
#include "Data/cGameDb.h"
#include "Data/sCellPoint.h"
#include "Data/sRewardInfo.h"
#include "FrontEnd/cModule.h"
#include "Game/cGameProfile.h"
#include "Game/cQuestManager.h"
#include "Game/cRewardManager.h"
#include "Game/cTutorial.h"
#include "Game/scene/cGameDevice.h"
#include "Game/scene/cGamePersonal.h"
#include "Hud/cGameExperience.h"
#include "TestAids/cCafeDayWatchAid.h"
#include "TestAids/cCafeSaveAid.h"
#include "TestAids/cSoakWatchAid.h"
#include "TestAids/cStaffWatchAid.h"
#include "TestAids/cWishServingAid.h"
#include "Windows/cCafeWindows.h"
#include "Windows/cCrystalMarket.h"
#include "Windows/cGameDepot.h"
#include "Windows/cInventoryManager.h"
#include "utils/tezFromString.h"
#include "utils/tezLog.h"

#include <locale>
#include <sstream>

using namespace tez;

namespace
{
    // _view shown and running, and held by _owner.
    template <typename T>
    void run(tOwnedView<T>& _owner, T* _view)
    {
        // The owner takes the view first, so it is already held if show or enable throws.
        _owner.reset(_view);
        _view->show();
        _view->enable();
    }
}

cTestVisit::cTestVisit(const sTestAids& _aids, cTutorial& _tutorial) : mAids(_aids)
{
    // The tips are marked on the visit's own tutorial, and the database supplies the list; without
    // a database none is marked.
    if (mAids.mTutorialTaught)
        if (const cGameDb* db = cGameDb::getInstance())
            for (const auto& tip : db->getTutorialItems())
                _tutorial.setDone(tip.second, true);
    // One object covers serving, showing places and fixed wishes, so any of the three requests
    // makes it. With none of them the pointer stays null, and hooks() returns null.
    if (mAids.mServeWishes || mAids.mShowPlaces || !mAids.mWish.empty())
        mServingAid = std::make_unique<cWishServingAid>(mAids.mServeWishes, mAids.mShowPlaces, mAids.mWish);
    if (mAids.mWatchDay)
        run(mDayWatch, new cCafeDayWatchAid());
    // A count of 0 makes no save aid, so the interval handed over is at least 1.
    if (mAids.mSaveEvery > 0)
        run(mSaveAid, new cCafeSaveAid(mAids.mSaveEvery));
    if (mAids.mSoakWatch > 0)
        run(mSoakWatch, new cSoakWatchAid(mAids.mSoakWatch));
}

// Defined here because the header only declares the owned classes forward, and destroying them
// needs their full types.
cTestVisit::~cTestVisit() = default;

iVisitorHooks* cTestVisit::hooks()
{
    return mServingAid.get();
}

void cTestVisit::onWindowsWired(cModule& _module, cWidgetKit& _kit, cCafeWindows& _windows)
{
    if (!mAids.mDepot)
        return;
    mDepot.reset(new cGameDepot(&_module, _kit));
    mCrystalMarket.reset(new cCrystalMarket(&_module, _kit));
    mInventory = std::make_unique<cInventoryManager>(&_module, _kit);
    // The members of this visit keep the ownership; attach gets references, and only after all
    // three exist.
    _windows.attach(*mDepot);
    _windows.attach(*mCrystalMarket);
    _windows.attach(*mInventory);
}

void cTestVisit::onCafeLoaded(cGameProfile& _cafe)
{
    const cGameDb* db = cGameDb::getInstance();
    cGameExperience* experience = cGameExperience::getInstance();
    // An empty level table would leave no last level to subtract to, and back() on an empty
    // expansion list is undefined, so both are ruled out first. Levels count from 0: with 30 of
    // them, level 29 is set.
    if (!mAids.mLargestCafe || !db || !experience || db->getLevelCount() == 0 || db->getExpansions().empty())
        return;
    experience->setLevel(db->getLevelCount() - 1);
    // This call takes no level of its own, so the level has to be set before it.
    _cafe.updateLevelConfig();
    _cafe.setExpansion(db->getExpansions().back().mId, true);
    log::info("Test aid: the café opens at level " + std::to_string(experience->getLevel()) + " with expansion " +
              std::to_string(_cafe.getExpansion()));
}

void cTestVisit::onNewCafeFurnished(cGameProfile& _cafe)
{
    if (mAids.mExtraDevice.empty())
        return;
    std::istringstream words(mAids.mExtraDevice);
    // The classic locale keeps the reading of the cell numbers independent of the global locale.
    words.imbue(std::locale::classic());
    String configId;
    sCellPoint cell;
    size_t placed = 0;
    // Three words are read for each device, so "oven 3 4 table 5 6" gives an oven on column 3, row
    // 4 and a table on column 5, row 6.
    while (words >> configId >> cell.mX >> cell.mY)
    {
        // Counted before the lookup, so that an Id the database does not hold is reported once,
        // below, and not again as a text without devices.
        ++placed;
        if (cGameDevice* device = _cafe.createBaseDevice(configId, cell, true, -1))
        {
            _cafe.addDevice(cell, device);
            if (mAids.mAnnounceRecipes)
            {
                // The device is already in the café here. It is unmounted, the recipes are checked
                // without it, and then it is mounted again, so that the recipes it makes possible
                // come up as new.
                device->mount(false, false);
                _cafe.checkRecipes(false);
                device->mount(true, true);
            }
        }
        else
            log::error("Test aid: the game database has no device '" + configId + "'");
    }
    // A fully read text leaves the stream at its end. In "oven 3 4 table left 6" the word "left"
    // stops the stream earlier, so the error is logged although the oven was placed.
    if (placed == 0 || !words.eof())
        log::error("Test aid: no device in \"" + mAids.mExtraDevice +
                   "\" (<configuration Id> <column> <row>, repeated)");
}

void cTestVisit::onCafeOpening(cGameProfile& _cafe)
{
    // A watched day tells where the staff stand too, hired by the test or not.
    if (mAids.mHire.empty() && !mAids.mWatchDay)
        return;
    // When only the day is watched this text is empty, the loop does nothing, and just the staff
    // watch below is made.
    std::istringstream ids(mAids.mHire);
    for (String word; ids >> word;)
    {
        // "<id>:<shop level>" hires the member at that shop level.
        const size_t colon = word.find(':');
        // Without a colon find gives npos, and substr(0, npos) is the whole word.
        const String configId = word.substr(0, colon);
        cGamePersonal* member = _cafe.findPersonalByConfig(configId);
        if (!member)
        {
            log::error("Test aid: no staff record \"" + configId + "\" to hire");
            continue;
        }
        // As the staff window hires and the café's next opening brings in.
        member->setUnlocked(true);
        // "cook:3" sets level 3. Text that is no number reads as 0 and a negative level is raised
        // to 0; without a colon the member keeps the level it has.
        if (colon != String::npos)
            member->setShopLevel(std::max(0, std::atoi(word.c_str() + colon + 1)));
        // The member joins the scene before it is placed at the entrance, and its day starts last,
        // from there.
        _cafe.addPersonalToScene(configId);
        member->placeAtEntrance();
        _cafe.setPersonalAway(true);
        member->startDay();
    }
    run(mStaffWatch, new cStaffWatchAid(mAids.mShowPlaces));
}

void cTestVisit::onInterfaceShown(cGameProfile& _cafe)
{
    requestQuests();
    grantRewards();
    // Only episode 0 is moved on, so a café that is already further keeps its episode.
    if (mAids.mComicsSeen && _cafe.getComicsEpisode() == 0)
        _cafe.setComicsEpisode(1);
}

void cTestVisit::onAwardsCounting(cAwardManager& _awards)
{
    if (mAids.mAward.empty())
        return;
    std::istringstream words(mAids.mAward);
    Int type = -1;
    Int amount = 0;
    // The type is cast to eAwardType below, so it must lie between 0 and AWARD_TYPE_COUNT - 1. "0
    // 50" adds 50 to the counter of type 0.
    if (!(words >> type >> amount) || type < 0 || type >= iAwardCounter::AWARD_TYPE_COUNT)
    {
        log::error("Test aid: no award type and amount in \"" + mAids.mAward + "\"");
        return;
    }
    _awards.addCounter(cAwardManager::eAwardType(type), amount);
}

void cTestVisit::requestQuests() const
{
    cQuestManager* quests = cQuestManager::getInstance();
    std::istringstream ids(mAids.mQuests);
    String id;
    // The Ids are requested in the order of the text; without a quest manager none is read.
    while (quests && ids >> id)
    {
        log::info("Test aid: quest '" + id + "' begins");
        quests->requestQuest(QUEST_STORY, id);
    }
}

void cTestVisit::grantRewards() const
{
    std::istringstream words(mAids.mRewards);
    for (String reward; words >> reward;)
    {
        // "<reward id>:<item id>:<amount>"
        const size_t first = reward.find(':');
        // The test for npos matters because npos + 1 wraps to 0 and would search from the start
        // again. In "money::50" the colons are at 5 and 6, so the item Id is empty and the amount
        // text is "50".
        const size_t second = first == String::npos ? String::npos : reward.find(':', first + 1);
        sRewardInfo info;
        if (second != String::npos)
        {
            info.mId = reward.substr(0, first);
            info.mItemId = reward.substr(first + 1, second - first - 1);
            tez::fromString(info.mAmount, reward.substr(second + 1));
        }
        // With fewer than two colons info.mId stays empty and the entry is refused here, as is an
        // amount of 0. The entries after it are still granted.
        if (info.mId.empty() || info.mAmount == 0)
        {
            log::error("Test aid: no reward in \"" + reward + "\" (<reward id>:<item id>:<amount>)");
            continue;
        }
        // The views and the visit that a reward needs come from the quest manager, so without one
        // nothing is granted.
        if (const cQuestManager* quests = cQuestManager::getInstance())
            cRewardManager::applyReward(info, quests->getViews(), quests->getVisit());
    }
}
