/*
 * Counts gameplay events per award and turns counters that reach a threshold into stages, payments
 * and announcements. Definitions sit in mAwards, indexed by type, while counters and stages sit in
 * mProgress, keyed by award name; getAwardName links the two. Each process call runs checkAward
 * for the types in turn, which leads through addNewAward to tryShowAwardPanel, where the tile is
 * shown, its rewards are paid and the sound is played. Counting itself grants nothing, so counters
 * may change at any point between two frames. save and load move only mProgress to and from the
 * profile.
 */
#include "Awards/cAwardManager.h"

#include "Awards/cAward.h"
#include "Awards/cAwardInfoPanel.h"
#include "Awards/cAwardProgressWindow.h"
#include "Data/cGameDb.h"
#include "Game/playDbSound.h"
#include "Hud/iGameHud.h"
#include "core/tezProfile.h"
#include "resources/tezResourceManager.h"
#include "sound/tezSoundManager.h"
#include "ui/uiScavenger.h"
#include "ui/views/uiTextAnimButton.h"
#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezLog.h"
#include "utils/tezXml.h"
#include "utils/tezXmlResource.h"

#include <algorithm>

const char* const cAwardManager::DATABASE = "game/GameDb.xml";
const char* const cAwardManager::SOUND = "award";

namespace
{
    const char* const kStageSuffix = "stage";
    const char* const kCounterSuffix = "counter";

    // The threshold attribute _name of _element into _threshold; a missing or
    // unreadable one stays unreachable, with a warning.
    void readThreshold(tez::iXml* _element, const tez::String& _award, const char* _name, tez::Int& _threshold)
    {
        // Set first, so that an absent attribute leaves a definite value that the check below can
        // recognise.
        _threshold = sAwardInfo::UNREACHABLE;
        const tez::String& text = _element->getAttribute(_name);
        if (!text.empty())
            tez::fromString(_threshold, text);
        if (_threshold == sAwardInfo::UNREACHABLE)
            tez::log::warning(tez::String("The award \"") + _award + "\" of \"" +
                              cAwardManager::DATABASE + "\" has no readable \"" + _name +
                              "\": that stage is never reached");
    }

    // Every child of _element's child _list as a reward, each read afresh.
    void readRewards(tez::iXml* _element, const char* _list, std::vector<sRewardInfo>& _rewards)
    {
        // Rewards are appended to what _rewards already holds, so each definition should be read
        // once; a second read would double its lists. An award without this list simply gets no
        // rewards for that stage.
        tez::iXml* list = nullptr;
        if (!_element->getChild(_list, list))
            return;
        tez::iXml* child = nullptr;
        for (tez::UInt i = 0; list->getChild(i, child); ++i)
        {
            sRewardInfo reward;
            reward.loadXML(*child);
            _rewards.push_back(reward);
        }
    }
}

cAwardManager::cAwardManager(cWidgetKit& _kit)
    : tez::cView(nullptr), mKit(_kit)
{
    try
    {
        tez::XmlResourcePtr document(mKit.getResources().getXmlResource(DATABASE));
        loadXML(document->getXml());
        // Creates the entry of every award up front. setStage ignores names without an entry,
        // getProgress throws for them, and save and load walk only the entries that exist.
        for (tez::Int type = 0; type < AWARD_TYPE_COUNT; ++type)
            mProgress[getAwardName(eAwardType(type))] = sAwardProgress();
        enable();
    }
    catch (...)
    {
        tez::rethrowTraced("cAwardManager::cAwardManager()");
    }
}

cAwardManager::~cAwardManager()
{
    // A progress window still open when the program ends goes with the
    // awards, before the input it listens to shuts down.
    if (cAwardProgressWindow* window = cAwardProgressWindow::getInstance())
        window->close();
    // Tiles still queued were never handed to showAward, so no panel counts them as its shown
    // tile.
    for (cAward* award : mPendingAwards)
        tez::discard<tez::cControl>(award);
    if (mCurrentPanel)
        tez::discard<tez::cControl>(mCurrentPanel);
}

tez::Int cAwardManager::getType()
{
    return tez::VT_VIEW;
}

void cAwardManager::process()
{
    tez::cView::process();
    for (tez::Int type = 0; type < AWARD_TYPE_COUNT; ++type)
        checkAward(eAwardType(type));
}

void cAwardManager::loadXML(tez::iXml* _xml)
{
    try
    {
        tez::cView::loadXML(_xml);
        tez::iXml* awards = nullptr;
        if (!_xml->getChild("Awards", awards))
            return;
        const tez::UInt count = awards->getChildCount();
        // A wrong count only warns. With seven elements the seventh is skipped; with four, the
        // last two entries of mAwards keep their initial values.
        if (count != tez::UInt(AWARD_TYPE_COUNT))
            tez::log::warning(tez::String("\"") + DATABASE + "\" has " + std::to_string(count) +
                              " awards instead of " + std::to_string(AWARD_TYPE_COUNT) +
                              (count > tez::UInt(AWARD_TYPE_COUNT) ? ": the others are ignored" : ""));
        tez::iXml* element = nullptr;
        tez::String name;
        // The position alone decides which type an element defines. Its name is used just for the
        // warnings, so reordering elements in the database would swap the definitions of awards
        // without any message.
        for (tez::UInt i = 0; i < tez::UInt(AWARD_TYPE_COUNT) && awards->getChild(i, element, &name); ++i)
            loadAward(element, name, mAwards[i]);
    }
    catch (...)
    {
        tez::rethrowTraced("void cAwardManager::loadXML(iXML *xml_doc)");
    }
}

void cAwardManager::loadAward(tez::iXml* _element, const tez::String& _name, sAwardInfo& _info)
{
    readThreshold(_element, _name, "Bronze", _info.mBronze);
    readThreshold(_element, _name, "Silver", _info.mSilver);
    readThreshold(_element, _name, "Gold", _info.mGold);
    _info.mDescTextWindowBronze = _element->getAttribute("DescTextWindowBronze");
    _info.mDescTextScreenBronze = _element->getAttribute("DescTextScreenBronze");
    _info.mDescTextScreenSilver = _element->getAttribute("DescTextScreenSilver");
    _info.mDescTextWindowSilver = _element->getAttribute("DescTextWindowSilver");
    _info.mDescTextScreenGold = _element->getAttribute("DescTextScreenGold");
    _info.mDescTextWindowGold = _element->getAttribute("DescTextWindowGold");
    _info.mNameTextScreen = _element->getAttribute("NameTextScreen");
    _info.mNameTextWindow = _element->getAttribute("NameTextWindow");
    readRewards(_element, "BronzeReward", _info.mBronzeRewards);
    readRewards(_element, "SilverReward", _info.mSilverRewards);
    readRewards(_element, "GoldReward", _info.mGoldRewards);
}

void cAwardManager::incCounter(eAwardType _type)
{
    addCounter(_type, 1);
}

void cAwardManager::addCounter(eAwardType _type, tez::Int _amount)
{
    sAwardProgress& progress = mProgress[getAwardName(_type)];
    // Added as unsigned because signed overflow is undefined behaviour. With a 32-bit Int,
    // 2147483647 plus 1 becomes -2147483648, which then lies below any positive threshold.
    // Negative amounts work as well: 10 plus -3 gives 7.
    progress.mCounter = tez::Int(tez::UInt(progress.mCounter) + tez::UInt(_amount));
}

tez::Int cAwardManager::getCounter(eAwardType _type) const
{
    return getCounter(getAwardName(_type));
}

tez::Int cAwardManager::getCounter(const tez::String& _name) const
{
    // Looked up with find rather than the index operator, which would insert an entry for an
    // unknown name and so get it saved to the profile.
    const auto found = mProgress.find(_name);
    return found == mProgress.end() ? 0 : found->second.mCounter;
}

tez::Int cAwardManager::getStage(const tez::String& _name) const
{
    const auto found = mProgress.find(_name);
    return found == mProgress.end() ? STAGE_NONE : found->second.mStage;
}

void cAwardManager::setStage(const tez::String& _name, tez::Int _stage)
{
    // The stage is stored without a range check. Callers keep it between STAGE_NONE and
    // STAGE_GOLD, which checkAward and getReachedStages rely on.
    const auto found = mProgress.find(_name);
    if (found != mProgress.end())
        found->second.mStage = _stage;
}

tez::Int cAwardManager::getReachedStages() const
{
    // Stages add up by their number: one award at gold and two at bronze give 3 + 1 + 1 = 5.
    tez::Int stages = 0;
    for (const auto& entry : mProgress)
        stages += entry.second.mStage;
    return stages;
}

const sAwardProgress& cAwardManager::getProgress(eAwardType _type) const
{
    return mProgress.at(getAwardName(_type));
}

void cAwardManager::checkAward(const eAwardType _type)
{
    try
    {
        const tez::Int stage = getStage(getAwardName(_type));
        if (stage == STAGE_GOLD)
            return;
        const tez::Int counter = getCounter(_type);
        const sAwardInfo& info = mAwards[_type];
        // Only the threshold right after the current stage counts, so stages are never skipped.
        // With bronze at 10 and silver at 50, a counter that jumps from 0 to 60 earns bronze on
        // one check and silver on a later one, and each stage gets its own tile and payment.
        const tez::Bool due = (stage == STAGE_NONE && counter >= info.mBronze) ||
                              (stage == STAGE_BRONZE && counter >= info.mSilver) ||
                              (stage == STAGE_SILVER && counter >= info.mGold);
        if (due)
            addNewAward(_type);
    }
    catch (...)
    {
        tez::rethrowTraced("void cAwardManager::checkAward(const eAwardType _award)");
    }
}

void cAwardManager::addNewAward(eAwardType _type)
{
    try
    {
        // Tested before anything changes: the stage stays as it was, so checkAward finds the award
        // due again on the next frame. There is no test for gold here; checkAward has to rule it
        // out before calling.
        const iGameHud* hud = iGameHud::getInstance();
        if (!hud || !hud->isHudEnabled())
            return;
        const tez::String& name = getAwardName(_type);
        // Raised before the tile is made, because the tile reads the current stage through this
        // manager to choose its pictures and rewards. Built earlier, it would announce and pay the
        // previous stage.
        setStage(name, getStage(name) + 1);
        tez::log::info("Award \"" + name + "\" reaches stage " + std::to_string(getStage(name)));
        // The parent is only provisional, and null before the first announcement;
        // tryShowAwardPanel moves the tile under the new panel.
        cAward* award = new cAward(mCurrentPanel, mKit, _type, false, this);
        award->init();
        mPendingAwards.push_back(award);
        tryShowAwardPanel();
    }
    catch (...)
    {
        tez::rethrowTraced("void cAwardManager::addNewAward( eAwardType award_type )");
    }
}

tez::Bool cAwardManager::tryShowAwardPanel()
{
    try
    {
        mCurrentPanel = new cAwardInfoPanel(this, mKit);
        // All waiting tiles move, not just the one about to be shown, so none stays attached to an
        // earlier panel.
        for (cAward* award : mPendingAwards)
            award->setParent(mCurrentPanel);
        if (mPendingAwards.empty())
            return true;
        // Taken off the queue before it is shown, since the panel owns it from then on and the
        // destructor discards whatever is still queued.
        cAward* award = mPendingAwards.front();
        mPendingAwards.pop_front();
        mCurrentPanel->showAward(award);
        // Has to follow showAward: giveRewards pays the panel's shown tile, and a new panel has
        // none until then, so the other order would pay nothing.
        mCurrentPanel->giveRewards();
        playDbSound(tez::iSoundManager::getInstance(), cGameDb::getInstance(), SOUND);
        return true;
    }
    catch (...)
    {
        tez::rethrowTraced("tez::Bool cAwardManager::tryShowAwardPanel()");
    }
}

tez::Bool cAwardManager::pressAwardOk()
{
    try
    {
        // Returns true only if a press was really delivered. After one successful call the panel
        // is hidden and disabled, so the next call returns false until another award is announced.
        if (!mCurrentPanel || !mCurrentPanel->isOwnVisible() || !mCurrentPanel->isOwnEnabled())
            return false;
        cAwardInfoPanel::s_onOkBtn(mCurrentPanel->getOkButton());
        return true;
    }
    catch (...)
    {
        tez::rethrowTraced("cAwardManager::pressAwardOk");
    }
}

void cAwardManager::save()
{
    tez::cProfile* profile = tez::cProfile::getInstance();
    if (!profile)
        return;
    for (const auto& entry : mProgress)
    {
        profile->setString(entry.first, entry.first);
        // The suffixes form the profile keys together with the award name, so changing either of
        // them would lose progress already stored. load reads these two values back, but not the
        // plain name entry above.
        profile->setUInt(entry.first + kStageSuffix, tez::UInt(entry.second.mStage));
        profile->setInt(entry.first + kCounterSuffix, entry.second.mCounter);
    }
}

void cAwardManager::load()
{
    tez::cProfile* profile = tez::cProfile::getInstance();
    if (!profile)
        return;
    for (auto& entry : mProgress)
    {
        // Compared as unsigned, so a stage saved as a negative number also ends up as gold: 7 and
        // -1 both become 3. Loading a stage pays nothing; if the loaded counter already meets the
        // next threshold, the normal check grants that stage later.
        const tez::UInt stage = profile->getUInt(entry.first + kStageSuffix);
        if (stage > tez::UInt(STAGE_GOLD))
            tez::log::warning("The profile's award \"" + entry.first + "\" has stage " + std::to_string(stage) +
                              ": taken as gold");
        entry.second.mStage = tez::Int(std::min(stage, tez::UInt(STAGE_GOLD)));
        entry.second.mCounter = profile->getInt(entry.first + kCounterSuffix);
    }
}

void cAwardManager::resetProgress()
{
    // The entries stay and only their values return to the start. The profile keeps the old
    // progress until save is called.
    for (auto& entry : mProgress)
        entry.second = sAwardProgress();
}
