#include "Game/cGameProfile.h"

#include "Data/cDataReader.h"
#include "Data/cGameDb.h"
#include "Game/cCafeBuilder.h"
#include "Game/cCafeQuestWorld.h"
#include "Game/cCafeSave.h"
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

namespace
{
    template <typename T>
    bool contains(const std::vector<T>& _list, const T& _item)
    {
        return std::find(_list.begin(), _list.end(), _item) != _list.end();
    }

    template <typename T>
    void eraseFirst(std::vector<T>& _list, const T& _item)
    {
        typename std::vector<T>::iterator it = std::find(_list.begin(), _list.end(), _item);
        if (it != _list.end())
            _list.erase(it);
    }
}

cGameProfile::cGameProfile() : tez::cView(nullptr)
{
    try
    {
        mBuilder = std::make_unique<cCafeBuilder>(mState);
        mGenerator = std::make_unique<cVisitorGenerator>(mState, *mBuilder);
        mSave = std::make_unique<cCafeSave>(mState, *mBuilder, *mGenerator);
        mQuestWorld = std::make_unique<cCafeQuestWorld>(mState);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameProfile::cGameProfile()");
    }
}

cGameProfile::~cGameProfile() = default;

void cGameProfile::process()
{
    try
    {
        tez::cView::process();
        if (!mState.mHud || !mState.mHud->isHudEnabled())
            return;

        const cGameDb* db = cGameDb::getInstance();
        if (db && db->getLevelCount() > 0 && getPlayerLevel() == db->getLevelCount() - 1)
        {
            if (!mLastLevelTip)
                mLastLevelTip = std::make_unique<sTut>("end_end");
            if (!mLastLevelTip->isDone())
                mLastLevelTip->show();
        }

        mState.mPlayTimeFraction += tez::iTime::getInstance()->getFrameTime();
        if (mState.mPlayTimeFraction >= 1.0f)
        {
            ++mState.mPlayTime;
            mState.mPlayTimeFraction -= 1.0f;
        }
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
        const tPersonalList onScene = mState.mPersonalOnScene;
        for (cGamePersonal* member : onScene)
        {
            if (mState.mRegime.get() == cCafeRegime::REGIME_CLOSED && member->isVisible())
                member->goOut();
            else if (mState.mRegime.get() == cCafeRegime::REGIME_OPEN && mState.mPersonalAway)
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
    return mState.mPersonalAway;
}

void cGameProfile::setPersonalAway(const tez::Bool& _away)
{
    mState.mPersonalAway = _away;
}

// ---- Devices -------------------------------------------------------------

cGameDevice* cGameProfile::findDeviceWithId(tez::UInt _id) const
{
    try
    {
        for (cGameDevice* device : mState.mDevices)
            if (device->getId() == _id)
                return device;
        return nullptr;
    }
    catch (...)
    {
        tez::rethrowTraced("cGameProfile::findDeviceWithId");
    }
}

cGameDevice* cGameProfile::findDeviceByConfigName(const tez::String& _configId) const
{
    return mState.findDeviceByConfigName(_configId);
}

cGameDevice* cGameProfile::findDeviceWithProduct(const sProductConfig* _product) const
{
    if (!_product)
        return nullptr;
    for (cGameDevice* device : mState.mDevices)
    {
        const sDeviceConfig* config = device->getConfig();
        if (config && std::find(config->mOutputs.begin(), config->mOutputs.end(), _product) != config->mOutputs.end())
            return device;
    }
    return nullptr;
}

tez::UInt cGameProfile::countDevicesWithTag(const sDeviceConfig& _config) const
{
    tez::UInt count = 0;
    for (const cGameDevice* device : mState.mDevices)
        if (device->getConfig() && device->getConfig()->mTag == _config.mTag)
            ++count;
    return count;
}

tez::UInt cGameProfile::countDevicesOfConfig(const sDeviceConfig& _config) const
{
    tez::UInt count = 0;
    for (const cGameDevice* device : mState.mDevices)
        if (device->getConfig() == &_config)
            ++count;
    return count;
}

cGameDevice* cGameProfile::findDeviceToRun() const
{
    for (cGameDevice* device : mState.mDevices)
    {
        const sDeviceConfig* config = device->getConfig();
        if (!config)
            continue;
        const bool idleForLoading = device->usesLoading() && !device->isLoading();
        const bool idleForCooking = device->isCookingDevice() && !device->isCooking();
        if (!idleForLoading && !idleForCooking)
            continue;
        for (tez::UInt output = 0; output < sDeviceConfig::kMaxOutputs; ++output)
            if (config->mOutputs[output] && device->getReadyCount(tez::Int(output)) == 0)
                return device;
    }
    return nullptr;
}

tez::Bool cGameProfile::isDeviceUpgraded(const sDeviceConfig& _config) const
{
    return mState.isDeviceUpgraded(_config);
}

void cGameProfile::unlockDevice(const sDeviceConfig* _config)
{
    if (_config && !contains(mState.mUnlockedDevices, _config))
        mState.mUnlockedDevices.push_back(_config);
}

tez::Bool cGameProfile::isDeviceUnlocked(const sDeviceConfig* _config) const
{
    return contains(mState.mUnlockedDevices, _config);
}

void cGameProfile::addDeviceAsNew(const sDeviceConfig* _config)
{
    try
    {
        if (_config && !contains(mState.mNewDevices, _config))
            mState.mNewDevices.push_back(_config);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameProfile::addDeviceAsNew");
    }
}

void cGameProfile::removeNewDevice(const sDeviceConfig* _config)
{
    try
    {
        eraseFirst(mState.mNewDevices, _config);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameProfile::removeNewDevice");
    }
}

tez::Bool cGameProfile::hasNewDevices() const
{
    return !mState.mNewDevices.empty();
}

tez::Bool cGameProfile::isNewDevice(const sDeviceConfig* _config) const
{
    return contains(mState.mNewDevices, _config);
}

// ---- Recipes -------------------------------------------------------------

tez::Bool cGameProfile::checkRecipes(tez::Bool _showNew)
{
    return mState.checkRecipes(_showNew);
}

void cGameProfile::sortDevicesByOrder()
{
    mState.sortDevicesByOrder();
}

void cGameProfile::addCafeRecipe(const sRecipeConfig* _recipe)
{
    mState.mCafeRecipes.push_back(_recipe);
    mState.sortDevicesByOrder();
}

tez::Bool cGameProfile::isRecipeOwned(const sRecipeConfig* _recipe) const
{
    return mState.isRecipeOwned(_recipe);
}

tez::Bool cGameProfile::isRecipeAvailable(const sRecipeConfig& _recipe) const
{
    return mState.isRecipeAvailable(_recipe);
}

void cGameProfile::addNewRecipe(const tez::String& _id)
{
    mState.addNewRecipe(_id);
}

void cGameProfile::removeNewRecipe(const tez::String& _id)
{
    try
    {
        tRecipeList::iterator it = std::find_if(mState.mNewRecipes.begin(), mState.mNewRecipes.end(),
                                                [&](const sRecipeConfig* _recipe) { return _recipe->mId == _id; });
        if (it != mState.mNewRecipes.end())
            mState.mNewRecipes.erase(it);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameProfile::removeNewRecipe");
    }
}

tez::Bool cGameProfile::isNewRecipe(const tez::String& _id) const
{
    return std::any_of(mState.mNewRecipes.begin(), mState.mNewRecipes.end(),
                       [&](const sRecipeConfig* _recipe) { return _recipe->mId == _id; });
}

// ---- Exteriors -----------------------------------------------------------

tez::Bool cGameProfile::getDecorationSlot(const tez::String& _id) const
{
    return mState.getDecorationSlot(_id);
}

void cGameProfile::setDecorationBought(const tez::String& _id)
{
    for (std::pair<tez::String, tez::Bool>& exterior : mState.mExteriors)
        if (exterior.first == _id)
            exterior.second = true;
}

// ---- Level ---------------------------------------------------------------

void cGameProfile::updateLevelConfig()
{
    mState.updateLevelConfig();
}

const sCafeLevelInfo* cGameProfile::getCurrentCafeLevelInfo() const
{
    const cGameDb* db = cGameDb::getInstance();
    return db ? db->getCafeLevelInfo(tez::UInt(mState.mExpansion)) : nullptr;
}

tez::UInt cGameProfile::getPlayerLevel() const
{
    return mState.getPlayerLevel();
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
    switch (_group)
    {
    case STYLE_TABLE2:
        mState.mTableStyle = _styleId;
        break;
    case STYLE_TABLE4:
        mState.mTable4Style = _styleId;
        break;
    case STYLE_BAR:
        mState.mBarStyle = _styleId;
        break;
    case STYLE_BAR_CHAIR:
        mState.mBarChairStyle = _styleId;
        break;
    case STYLE_SOFA:
        mState.mSofaStyle = _styleId;
        break;
    }
}

void cGameProfile::showLevelComics()
{
    try
    {
        if (iComicsPlayer* player = iComicsPlayer::getInstance())
            player->playComics(tez::Int(std::min<tez::UInt>(getComicsEpisode() + 1, 2)));
    }
    catch (...)
    {
        tez::rethrowTraced("void cGameProfile::showLevelComics()");
    }
}
