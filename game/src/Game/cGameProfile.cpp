#include "Game/cGameProfile.h"

#include "Game/sTut.h"
#include "Data/cGameDb.h"
#include "Data/recipeAvailability.h"
#include "Game/scene/cGameDevice.h"
#include "Game/scene/cGamePersonal.h"
#include "Game/scene/cGameVisitor.h"
#include "Hud/cGameExperience.h"
#include "Hud/cGameUI.h"
#include "ui/views/uiTextLine.h"
#include "utils/tezCallStack.h"
#include "utils/tezTime.h"
#include "utils/tezXmlManager.h"
#include "utils/tezXmlResource.h"

#include <algorithm>

const char* const cGameProfile::kVisitorGenerationFile = "game/VisitorGenerationInfo.xml";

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

    // A text line with no parent, configured from _root's child _name when it has one.
    tOwnedView<tez::cTextLine> makeTextLine(tez::iXml& _root, const char* _name)
    {
        tOwnedView<tez::cTextLine> line(new tez::cTextLine(nullptr));
        tez::iXml* element = nullptr;
        if (_root.getChild(_name, element))
            line->loadXML(element);
        return line;
    }
}

cGameProfile::cGameProfile() : tez::cView(nullptr)
{
    try
    {
        tez::XmlResourcePtr resource = tez::cXmlManager::getXmlResource(kVisitorGenerationFile);
        tez::iXml& root = *resource->getXml();
        mFreqText = makeTextLine(root, "Freq");
        mPeriodText = makeTextLine(root, "Period");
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
        const cGameUI* hud = cGameUI::getInstance();
        if (!hud || !hud->isEnabledInChain())
            return;

        const cGameDb* db = cGameDb::getInstance();
        if (db && db->getLevelCount() > 0 && playerLevel() == db->getLevelCount() - 1)
        {
            const sTut& last = tip("end_end");
            if (!last.isDone())
                last.show();
        }

        mPlayTimeFraction += tez::iTime::getInstance()->getFrameTime();
        if (mPlayTimeFraction >= 1.0f)
        {
            ++mPlayTime;
            mPlayTimeFraction -= 1.0f;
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
        const cGameUI* hud = cGameUI::getInstance();
        if (!hud)
            return;
        const tPersonalList onScene = mPersonalOnScene;
        for (cGamePersonal* member : onScene)
        {
            if (hud->getGameRegime() == cGameUI::REGIME_CLOSED && member->isVisible())
                member->goHome();
            else if (hud->getGameRegime() == cGameUI::REGIME_OPEN && mPersonalAway)
                member->comeBack();
        }
    }
    catch (...)
    {
        tez::rethrowTraced("cGameProfile::processPersonal");
    }
}

const tez::Bool& cGameProfile::isNextVisitorAllowed() const
{
    return mNextVisitorAllowed;
}

void cGameProfile::setNextVisitorAllowed(const tez::Bool& _allowed)
{
    mNextVisitorAllowed = _allowed;
}

const tez::Bool& cGameProfile::isPersonalAway() const
{
    return mPersonalAway;
}

void cGameProfile::setPersonalAway(const tez::Bool& _away)
{
    mPersonalAway = _away;
}

// ---- Devices -------------------------------------------------------------

cGameDevice* cGameProfile::findDeviceWithId(tez::UInt _id) const
{
    try
    {
        for (cGameDevice* device : mDevices)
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
    for (cGameDevice* device : mDevices)
        if (device->getConfig() && device->getConfig()->mId == _configId)
            return device;
    return nullptr;
}

cGameDevice* cGameProfile::findDeviceWithProduct(const sProductConfig* _product) const
{
    if (!_product)
        return nullptr;
    for (cGameDevice* device : mDevices)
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
    for (const cGameDevice* device : mDevices)
        if (device->getConfig() && device->getConfig()->mTag == _config.mTag)
            ++count;
    return count;
}

cGameDevice* cGameProfile::findDeviceToRun() const
{
    for (cGameDevice* device : mDevices)
    {
        const sDeviceConfig* config = device->getConfig();
        if (!config)
            continue;
        const bool idleForLoading = config->mLoadSpeed != 0.0f && device->getLoadingTimer() == 0.0f;
        const bool idleForCooking = device->hasReadyProduct() && device->getCookingTimer() == 0.0f;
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
    try
    {
        const cGameDb* db = cGameDb::getInstance();
        if (!db)
            return false;
        // The chain can be no longer than the device list: a cycle in the
        // data ends the walk there instead of running forever.
        size_t steps = db->getDevices().size();
        for (const sDeviceConfig* child = db->findChild(&_config); child && steps > 0;
             child = db->findChild(child), --steps)
            for (const cGameDevice* device : mDevices)
                if (device->getConfig() == child)
                    return true;
        return false;
    }
    catch (...)
    {
        tez::rethrowTraced("cGameProfile::isDeviceUpgraded");
    }
}

void cGameProfile::unlockDevice(const sDeviceConfig* _config)
{
    if (_config && !contains(mUnlockedDevices, _config))
        mUnlockedDevices.push_back(_config);
}

tez::Bool cGameProfile::isDeviceUnlocked(const sDeviceConfig* _config) const
{
    return contains(mUnlockedDevices, _config);
}

void cGameProfile::addDeviceAsNew(const sDeviceConfig* _config)
{
    try
    {
        if (_config && !contains(mNewDevices, _config))
            mNewDevices.push_back(_config);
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
        eraseFirst(mNewDevices, _config);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameProfile::removeNewDevice");
    }
}

tez::Bool cGameProfile::hasNewDevices() const
{
    return !mNewDevices.empty();
}

tez::Bool cGameProfile::isNewDevice(const sDeviceConfig* _config) const
{
    return contains(mNewDevices, _config);
}

// ---- Recipes -------------------------------------------------------------

tez::Bool cGameProfile::checkRecipes(tez::Bool _showNew)
{
    try
    {
        const cGameDb* db = cGameDb::getInstance();
        if (!db)
            return false;
        tDeviceConfigList mounted;
        for (const cGameDevice* device : mDevices)
            if (device->getConfig() && device->isMounted())
                mounted.push_back(device->getConfig());

        if (!_showNew)
            mCafeRecipes.clear();
        tez::Bool added = false;
        for (const auto& entry : db->getRecipes())
        {
            const sRecipeConfig* recipe = &entry.second;
            if (isRecipeOwned(recipe) || !isRecipeAvailable(*recipe, mounted))
                continue;
            mCafeRecipes.push_back(recipe);
            if (_showNew)
            {
                addNewRecipe(recipe->mId);
                added = true;
            }
        }
        sortRecipes();
        return added;
    }
    catch (...)
    {
        tez::rethrowTraced("cGameProfile::checkRecipes");
    }
}

void cGameProfile::sortRecipes()
{
    std::stable_sort(mCafeRecipes.begin(), mCafeRecipes.end(),
                     [](const sRecipeConfig* _a, const sRecipeConfig* _b) { return _a->mCost < _b->mCost; });
}

tez::Bool cGameProfile::isRecipeOwned(const sRecipeConfig* _recipe) const
{
    return contains(mCafeRecipes, _recipe);
}

void cGameProfile::addNewRecipe(const tez::String& _id)
{
    try
    {
        const cGameDb* db = cGameDb::getInstance();
        const sRecipeConfig* recipe = db ? db->findRecipe(_id) : nullptr;
        if (recipe && !contains(mNewRecipes, recipe))
            mNewRecipes.push_back(recipe);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameProfile::addNewRecipe");
    }
}

void cGameProfile::removeNewRecipe(const tez::String& _id)
{
    try
    {
        tRecipeList::iterator it = std::find_if(mNewRecipes.begin(), mNewRecipes.end(),
                                                [&](const sRecipeConfig* _recipe) { return _recipe->mId == _id; });
        if (it != mNewRecipes.end())
            mNewRecipes.erase(it);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameProfile::removeNewRecipe");
    }
}

tez::Bool cGameProfile::isNewRecipe(const tez::String& _id) const
{
    return std::any_of(mNewRecipes.begin(), mNewRecipes.end(),
                       [&](const sRecipeConfig* _recipe) { return _recipe->mId == _id; });
}

// ---- Exteriors -----------------------------------------------------------

tez::Bool cGameProfile::isDecorationBought(const tez::String& _id) const
{
    for (const std::pair<tez::String, tez::Bool>& exterior : mExteriors)
        if (exterior.first == _id)
            return exterior.second;
    return false;
}

void cGameProfile::setDecorationBought(const tez::String& _id)
{
    for (std::pair<tez::String, tez::Bool>& exterior : mExteriors)
        if (exterior.first == _id)
            exterior.second = true;
}

// ---- Level ---------------------------------------------------------------

void cGameProfile::updateLevelConfig()
{
    if (const cGameDb* db = cGameDb::getInstance())
        mLevelConfig = db->getLevelConfig(playerLevel());
}

const sExpansionConfig* cGameProfile::getCurrentCafeLevelInfo() const
{
    const cGameDb* db = cGameDb::getInstance();
    return db ? db->getCafeLevelInfo(tez::UInt(mExpansion)) : nullptr;
}

tez::UInt cGameProfile::playerLevel() const
{
    const cGameExperience* experience = cGameExperience::getInstance();
    return experience ? experience->getLevel() : 0;
}

const sTut& cGameProfile::tip(const tez::String& _id)
{
    std::unique_ptr<sTut>& handle = mTips[_id];
    if (!handle)
        handle = std::make_unique<sTut>(_id);
    return *handle;
}
