// The running café's recipes: those its mounted devices can make (the café
// recipes, by ascending cost) and those the player has not looked at yet
// (the new recipes). It reads the placed devices (cCafeDevices), which
// outlive it.
#pragma once

#include "utils/tezTypes.h"

#include <vector>

class cCafeDevices;
class cGameDb;
class iArch;
class iCafeWindows;
struct sRecipeConfig;

class cCafeRecipes
{
public:
    typedef std::vector<const sRecipeConfig*> tRecipeList;

    explicit cCafeRecipes(const cCafeDevices& _devices);

    const tRecipeList& getCafeRecipes() const { return mCafeRecipes; }
    const tRecipeList& getNewRecipes() const { return mNewRecipes; }

    // Without _showNew: the café recipes become every recipe of _db, in Id
    // order, that the mounted devices can make, sorted by cost; false
    // (without a database the list stays). With _showNew the new-recipes
    // panel of _windows adds the recipes that have become makeable and,
    // when there were any, opens and the list is sorted by cost: true.
    // Without windows or without the panel the list is rebuilt as without
    // _showNew.
    tez::Bool check(tez::Bool _showNew, const cGameDb* _db, iCafeWindows* _windows = nullptr);
    // Every product of the recipe is an output of a mounted device.
    tez::Bool isAvailable(const sRecipeConfig& _recipe) const;
    // Orders the café recipes by cost, ascending; equal costs keep their order.
    void sortByCost();
    // A recipe given to the café: appended (a second time too) and the list
    // sorted by cost.
    void addCafeRecipe(const sRecipeConfig* _recipe);
    tez::Bool isOwned(const sRecipeConfig* _recipe) const;

    // A recipe Id _db does not hold (or no database) adds nothing; a recipe
    // new already stays new once.
    void addNew(const tez::String& _id, const cGameDb* _db);
    void removeNew(const tez::String& _id);
    tez::Bool isNew(const tez::String& _id) const;

    // No café and no new recipe.
    void clear();
    // The recipes' rows of the café save: the café recipes' Ids, then the
    // new recipes' Ids, read back as the records of _db
    // (cafeSaveRows::serializeRecords).
    void serialize(iArch& _arch, const cGameDb* _db);

private:
    const cCafeDevices& mDevices;
    tRecipeList mCafeRecipes;
    tRecipeList mNewRecipes;
};
