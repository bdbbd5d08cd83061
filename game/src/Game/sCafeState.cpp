/*
 * Answers what the café has and can make, from its lists of devices, staff, exteriors and recipes.
 * The recipe list is a kept result drawn from the mounted devices, so after those change
 * isRecipeOwned gives the old answer until checkRecipes rebuilds the list. The level config is
 * kept in the same way and follows the player's level only when updateLevelConfig runs. Without a
 * database the kept values stay as they are.
 */
#include "Game/sCafeState.h"

#include "Data/cGameDb.h"
#include "Data/recipeAvailability.h"
#include "Game/ui/iNewRecipesPanel.h"
#include "Game/iCafeHud.h"
#include "Game/scene/cGameDevice.h"
#include "Game/scene/cGamePersonal.h"
#include "utils/tezCallStack.h"

#include <algorithm>

// Devices without a config are skipped; of several with the same config the first in the list is
// returned.
cGameDevice* sCafeState::findDeviceByConfigName(const tez::String& _configId) const
{
    for (cGameDevice* device : mDevices)
        if (device->getConfig() && device->getConfig()->mId == _configId)
            return device;
    return nullptr;
}

cGamePersonal* sCafeState::findPersonalByConfig(const tez::String& _configId) const
{
    for (cGamePersonal* member : mPersonal)
        if (member->getConfig() && member->getConfig()->mId == _configId)
            return member;
    return nullptr;
}

// Follows the chain of children from _config and looks for a device of the café with one of them.
// If A leads to B and B to C, a C in the café makes A upgraded even without a B.
tez::Bool sCafeState::isDeviceUpgraded(const sDeviceConfig& _config) const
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
        tez::rethrowTraced("sCafeState::isDeviceUpgraded");
    }
}

// An unknown _id gives false, just like a listed one whose flag is off.
tez::Bool sCafeState::getDecorationSlot(const tez::String& _id) const
{
    for (const std::pair<tez::String, tez::Bool>& exterior : mExteriors)
        if (exterior.first == _id)
            return exterior.second;
    return false;
}

tez::UInt sCafeState::getPlayerLevel() const
{
    return mHud ? mHud->getPlayerLevel() : 0;
}

void sCafeState::updateLevelConfig()
{
    if (const cGameDb* db = cGameDb::getInstance())
        mLevelConfig = db->getLevelConfig(getPlayerLevel());
}

// True only when the panel was opened. Without a panel, a call with _showNew falls through to the
// plain rebuild.
tez::Bool sCafeState::checkRecipes(tez::Bool _showNew)
{
    try
    {
        if (_showNew)
            if (iNewRecipesPanel* panel = iNewRecipesPanel::getInstance())
            {
                if (!panel->update(mCafeRecipes))
                    return false;
                sortDevicesByOrder();
                panel->open();
                return true;
            }
        const cGameDb* db = cGameDb::getInstance();
        if (!db)
            return false;
        // Cleared only once a database is known. The list points at the database's own records, so
        // it must not outlive them.
        mCafeRecipes.clear();
        for (const auto& entry : db->getRecipes())
            if (isRecipeAvailable(entry.second))
                mCafeRecipes.push_back(&entry.second);
        sortDevicesByOrder();
        return false;
    }
    catch (...)
    {
        tez::rethrowTraced("sCafeState::checkRecipes");
    }
}

// A device that is present but not mounted does not count towards a recipe.
tez::Bool sCafeState::isRecipeAvailable(const sRecipeConfig& _recipe) const
{
    tDeviceConfigList mounted;
    for (const cGameDevice* device : mDevices)
        if (device->getConfig() && device->isMounted())
            mounted.push_back(device->getConfig());
    return ::isRecipeAvailable(_recipe, mounted);
}

// Sorts the recipes, cheapest first. Equal costs keep their order: 30, 10, 10 becomes the two 10s
// as they stood, then 30.
void sCafeState::sortDevicesByOrder()
{
    std::stable_sort(mCafeRecipes.begin(), mCafeRecipes.end(),
                     [](const sRecipeConfig* _a, const sRecipeConfig* _b) { return _a->mCost < _b->mCost; });
}

// Compares addresses, not Ids, so a copy of a record is never found.
tez::Bool sCafeState::isRecipeOwned(const sRecipeConfig* _recipe) const
{
    return std::find(mCafeRecipes.begin(), mCafeRecipes.end(), _recipe) != mCafeRecipes.end();
}

// An unknown _id or a recipe already listed changes nothing.
void sCafeState::addNewRecipe(const tez::String& _id)
{
    try
    {
        const cGameDb* db = cGameDb::getInstance();
        const sRecipeConfig* recipe = db ? db->findRecipe(_id) : nullptr;
        if (recipe && std::find(mNewRecipes.begin(), mNewRecipes.end(), recipe) == mNewRecipes.end())
            mNewRecipes.push_back(recipe);
    }
    catch (...)
    {
        tez::rethrowTraced("sCafeState::addNewRecipe");
    }
}
