/*
 * Keeps two lists of pointers to recipe records, the café's own and the new ones. The café list is
 * either rebuilt from what the mounted devices can make or extended by the new-recipes panel, and
 * check chooses between the two ways. Ids are turned into records through the game database passed
 * to each call.
 */
#include "Game/cCafeRecipes.h"

#include "Data/cGameDb.h"
#include "Data/recipeAvailability.h"
#include "Game/cCafeDevices.h"
#include "Game/cafeSaveRows.h"
#include "Game/ui/iCafeWindows.h"
#include "utils/tezCallStack.h"

#include <algorithm>

cCafeRecipes::cCafeRecipes(const cCafeDevices& _devices) : mDevices(_devices) {}

tez::Bool cCafeRecipes::check(tez::Bool _showNew, const cGameDb* _db, iCafeWindows* _windows)
{
    try
    {
        // The panel gets the café list itself to add to, so nothing is cleared on this path. When
        // open answers false, the call ends without a sort or a rebuild.
        if (_showNew && _windows && _windows->has(iCafeWindows::eWindow::NewRecipes))
        {
            iCafeWindows::sOpen announce;
            announce.mRecipes = &mCafeRecipes;
            if (!_windows->open(iCafeWindows::eWindow::NewRecipes, announce))
                return false;
            sortByCost();
            return true;
        }
        if (!_db)
            return false;
        // Cleared only after the database test, so that a call without one keeps the old list.
        mCafeRecipes.clear();
        for (const auto& entry : _db->getRecipes())
            if (isAvailable(entry.second))
                mCafeRecipes.push_back(&entry.second);
        sortByCost();
        return false;
    }
    catch (...)
    {
        tez::rethrowTraced("cCafeRecipes::check");
    }
}

// The mounted configurations are collected anew on each call, so a device mounted since the last
// one counts at once.
tez::Bool cCafeRecipes::isAvailable(const sRecipeConfig& _recipe) const
{
    return ::isRecipeAvailable(_recipe, mDevices.getMountedConfigs());
}

void cCafeRecipes::sortByCost()
{
    std::stable_sort(mCafeRecipes.begin(), mCafeRecipes.end(),
                     [](const sRecipeConfig* _a, const sRecipeConfig* _b) { return _a->mCost < _b->mCost; });
}

// With costs 10 and 30 in the list, a recipe of cost 20 lands between them, and another of cost 30
// lands last, because the sort is stable.
void cCafeRecipes::addCafeRecipe(const sRecipeConfig* _recipe)
{
    mCafeRecipes.push_back(_recipe);
    sortByCost();
}

// Compares record pointers, not Ids, so the recipe must come from the same database as the list.
tez::Bool cCafeRecipes::isOwned(const sRecipeConfig* _recipe) const
{
    return std::find(mCafeRecipes.begin(), mCafeRecipes.end(), _recipe) != mCafeRecipes.end();
}

void cCafeRecipes::addNew(const tez::String& _id, const cGameDb* _db)
{
    try
    {
        const sRecipeConfig* recipe = _db ? _db->findRecipe(_id) : nullptr;
        if (recipe && std::find(mNewRecipes.begin(), mNewRecipes.end(), recipe) == mNewRecipes.end())
            mNewRecipes.push_back(recipe);
    }
    catch (...)
    {
        tez::rethrowTraced("cCafeRecipes::addNew");
    }
}

void cCafeRecipes::removeNew(const tez::String& _id)
{
    try
    {
        // Erasing the first match is enough for what addNew put in, as it holds a recipe once.
        tRecipeList::iterator it = std::find_if(mNewRecipes.begin(), mNewRecipes.end(),
                                                [&](const sRecipeConfig* _recipe) { return _recipe->mId == _id; });
        if (it != mNewRecipes.end())
            mNewRecipes.erase(it);
    }
    catch (...)
    {
        tez::rethrowTraced("cCafeRecipes::removeNew");
    }
}

tez::Bool cCafeRecipes::isNew(const tez::String& _id) const
{
    return std::any_of(mNewRecipes.begin(), mNewRecipes.end(),
                       [&](const sRecipeConfig* _recipe) { return _recipe->mId == _id; });
}

void cCafeRecipes::clear()
{
    mCafeRecipes.clear();
    mNewRecipes.clear();
}

void cCafeRecipes::serialize(iArch& _arch, const cGameDb* _db)
{
    cafeSaveRows::serializeRecords(_arch, mCafeRecipes, _db, &cGameDb::findRecipe, "recipe");
    cafeSaveRows::serializeRecords(_arch, mNewRecipes, _db, &cGameDb::findRecipe, "new recipe");
}
