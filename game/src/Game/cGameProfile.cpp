/*
 * Builds the running café's working parts and is the face through which callers reach them. The
 * constructor hands the builder, the generator, the save and the quest world the data members they
 * share, so a change made through one part is there for the others. Once a frame, process drives
 * the play time and the visitors, while processPersonal moves the staff according to the regime.
 * Other methods pass the call to the part that keeps the data, and where a part needs the database
 * it is asked of the visit at the time of the call, so it may be null.
 */
#include "Game/cGameProfile.h"

#include "Data/cDataReader.h"
#include "Data/cGameDb.h"
#include "Game/cCafeBuilder.h"
#include "Game/cCafeQuestWorld.h"
#include "Game/cCafeSave.h"
#include "Game/cCafeVisit.h"
#include "Game/cVisitorGenerator.h"
#include "Game/iCafeHud.h"
#include "Game/iComicsPlayer.h"
#include "Game/sTut.h"
#include "Game/scene/cGameDevice.h"
#include "Game/scene/cGamePersonal.h"
#include "Game/scene/cGameVisitor.h"
#include "utils/tezCallStack.h"
#include "utils/tezTime.h"

#include <algorithm>

// The data members are already constructed when the body runs, because they are initialised in the
// order of their declaration. Only the parts held by pointer are made here.
cGameProfile::cGameProfile(cCafeVisit& _visit) : tez::cView(nullptr), mVisit(_visit)
{
    try
    {
        // The order matters: the generator is handed the builder, and the save is handed both, so
        // each pointer must be filled before it is dereferenced further down.
        mBuilder = std::make_unique<cCafeBuilder>(mVisit, mDevices, mStaff, mVisitors, mRecipes, mProgress, mHud);
        mGenerator = std::make_unique<cVisitorGenerator>(mVisit, mDevices, mVisitors, mStaff, mProgress, mRegime,
                                                         mHud, *mBuilder);
        mSave = std::make_unique<cCafeSave>(mVisit, mDevices, mStaff, mVisitors, mRecipes, mProgress, mRegime, mHud,
                                            *mBuilder, *mGenerator);
        mQuestWorld = std::make_unique<cCafeQuestWorld>(mVisit, mRegime, mHud, mDevices, mStaff, mProgress);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameProfile::cGameProfile(cCafeVisit& _visit)");
    }
}

// Defined here and not in the header, because the unique pointers need the complete types of the
// parts to delete them. The parts go in reverse order of declaration, so the save goes before the
// generator and the builder it was handed, and the data members go last.
cGameProfile::~cGameProfile() = default;

void cGameProfile::process()
{
    try
    {
        // The base view is processed even while the HUD is missing or disabled; the tip, the play
        // time and the visitors then stand still.
        tez::cView::process();
        if (!mHud.get() || !mHud.get()->isHudEnabled())
            return;

        const cGameDb* db = mVisit.askAfter<cGameDb>();
        // Levels count from 0, so with 30 level records the tip belongs to level 29. The count is
        // checked first because 0 minus 1 would not give a usable level.
        if (db && db->getLevelCount() > 0 && getPlayerLevel() == db->getLevelCount() - 1)
        {
            const sTut lastLevelTip(mVisit.askAfter<cTutorial>(), "end_end");
            // This is asked again every frame on the last level, so the tip's own done state is
            // what ends the showing.
            if (!lastLevelTip.isDone())
                lastLevelTip.show();
        }

        mProgress.addPlayTime(mVisit.get<tez::iTime>().getFrameTime());
        processVisitors();
    }
    catch (...)
    {
        tez::rethrowTraced("void cGameProfile::process()");
    }
}

void cGameProfile::processPersonal()
{
    try
    {
        // A copy of the list is walked, so the loop stays valid even if a member's call changes
        // who is on the scene.
        const tPersonalList onScene = mStaff.getOnScene();
        for (cGamePersonal* member : onScene)
        {
            // A hidden member is left alone while the café is closed, and in a regime that is
            // neither closed nor open nothing happens to anyone.
            if (mRegime.get() == cCafeRegime::REGIME_CLOSED && member->isVisible())
                member->goOut();
            else if (mRegime.get() == cCafeRegime::REGIME_OPEN && mStaff.isAway())
                member->startDay();
        }
    }
    catch (...)
    {
        tez::rethrowTraced("cGameProfile::processPersonal");
    }
}

const tez::Bool& cGameProfile::isNextVisitorAllowed() const
{
    return mGenerator->isNextVisitorAllowed();
}

void cGameProfile::allowNextVisitor(const tez::Bool& _allowed)
{
    mGenerator->allowNextVisitor(_allowed);
}

const tez::Bool& cGameProfile::isPersonalAway() const
{
    return mStaff.isAway();
}

void cGameProfile::setPersonalAway(const tez::Bool& _away)
{
    mStaff.setAway(_away);
}

void cGameProfile::setScene(tez::cScene* _scene)
{
    mBuilder->setScene(_scene);
}

tez::cScene* cGameProfile::getScene() const
{
    return mBuilder->getScene();
}

// ---- Devices -------------------------------------------------------------

cGameDevice* cGameProfile::findDeviceWithId(tez::UInt _id) const
{
    return mDevices.findById(_id);
}

cGameDevice* cGameProfile::findDeviceByConfigName(const tez::String& _configId) const
{
    return mDevices.findByConfigName(_configId);
}

cGameDevice* cGameProfile::findDeviceWithProduct(const sProductConfig* _product) const
{
    return mDevices.findWithProduct(_product);
}

tez::UInt cGameProfile::countDevicesWithTag(const sDeviceConfig& _config) const
{
    return mDevices.countWithTag(_config);
}

tez::UInt cGameProfile::countDevicesOfConfig(const sDeviceConfig& _config) const
{
    return mDevices.countOfConfig(_config);
}

cGameDevice* cGameProfile::findDeviceToRun() const
{
    return mDevices.findToRun();
}

tez::Bool cGameProfile::isDeviceUpgraded(const sDeviceConfig& _config) const
{
    return mDevices.isUpgraded(_config, mVisit.askAfter<cGameDb>());
}

void cGameProfile::unlockDevice(const sDeviceConfig* _config)
{
    mDevices.unlock(_config);
}

tez::Bool cGameProfile::isDeviceUnlocked(const sDeviceConfig* _config) const
{
    return mDevices.isUnlocked(_config);
}

void cGameProfile::addDeviceAsNew(const sDeviceConfig* _config)
{
    mDevices.addNew(_config);
}

void cGameProfile::removeNewDevice(const sDeviceConfig* _config)
{
    mDevices.removeNew(_config);
}

tez::Bool cGameProfile::hasNewDevices() const
{
    return !mDevices.getNew().empty();
}

tez::Bool cGameProfile::isNewDevice(const sDeviceConfig* _config) const
{
    return mDevices.isNew(_config);
}

// ---- Recipes -------------------------------------------------------------

tez::Bool cGameProfile::checkRecipes(tez::Bool _showNew)
{
    // The windows pointer is never null: it starts at the café's own do-nothing windows, and
    // setWindows takes a reference.
    return mRecipes.check(_showNew, mVisit.askAfter<cGameDb>(), mWindows);
}

void cGameProfile::sortDevicesByOrder()
{
    mRecipes.sortByCost();
}

void cGameProfile::addCafeRecipe(const sRecipeConfig* _recipe)
{
    mRecipes.addCafeRecipe(_recipe);
}

tez::Bool cGameProfile::isRecipeOwned(const sRecipeConfig* _recipe) const
{
    return mRecipes.isOwned(_recipe);
}

tez::Bool cGameProfile::isRecipeAvailable(const sRecipeConfig& _recipe) const
{
    return mRecipes.isAvailable(_recipe);
}

void cGameProfile::addNewRecipe(const tez::String& _id)
{
    mRecipes.addNew(_id, mVisit.askAfter<cGameDb>());
}

void cGameProfile::removeNewRecipe(const tez::String& _id)
{
    mRecipes.removeNew(_id);
}

tez::Bool cGameProfile::isNewRecipe(const tez::String& _id) const
{
    return mRecipes.isNew(_id);
}

// ---- Exteriors -----------------------------------------------------------

tez::Bool cGameProfile::getDecorationSlot(const tez::String& _id) const
{
    return mProgress.isExteriorBought(_id);
}

void cGameProfile::setDecorationBought(const tez::String& _id)
{
    mProgress.setExteriorBought(_id);
}

// ---- Level ---------------------------------------------------------------

void cGameProfile::updateLevelConfig()
{
    mProgress.updateLevelConfig(mVisit.askAfter<cGameDb>());
}

// The answer is null without a database too, so callers must check it even at a valid expansion
// level.
const sCafeLevelInfo* cGameProfile::getCurrentCafeLevelInfo() const
{
    const cGameDb* db = mVisit.askAfter<cGameDb>();
    return db ? db->getCafeLevelInfo(tez::UInt(mProgress.getExpansion())) : nullptr;
}

tez::UInt cGameProfile::getPlayerLevel() const
{
    return mHud.getPlayerLevel();
}

// ---- Save game -------------------------------------------------------------

void cGameProfile::load()
{
    mSave->load();
}

void cGameProfile::save()
{
    mSave->save();
}

tez::Bool cGameProfile::isLoaded() const
{
    return mSave->isLoaded();
}

cDataWriter& cGameProfile::prepareToWrite()
{
    return mSave->write();
}

void cGameProfile::applyProfileData(cDataReader& _reader)
{
    mSave->read(_reader);
}

void cGameProfile::setStyle(eStyleGroup _group, const tez::String& _styleId)
{
    // The cast keeps the group because each eStyleGroup value is defined from its cCafeDevices
    // counterpart; a new group must be added to both.
    mDevices.setStyle(cCafeDevices::eStyle(_group), _styleId);
}

void cGameProfile::showLevelComics()
{
    try
    {
        iComicsPlayer& player = mVisit.get<iComicsPlayer>();
        // Last episode 0 plays 1, 1 plays 2, and 2 plays 2 again. The episode counter is only read
        // here, so advancing it is left to setComicsEpisode.
        player.playComics(tez::Int(std::min<tez::UInt>(getComicsEpisode() + 1, 2)));
    }
    catch (...)
    {
        tez::rethrowTraced("void cGameProfile::showLevelComics()");
    }
}

// The quest world is made in the constructor, so it can be dereferenced unchecked; the reference
// is good only while the café lives.
const iQuestWorld& cGameProfile::getQuestWorld() const
{
    return *mQuestWorld;
}
