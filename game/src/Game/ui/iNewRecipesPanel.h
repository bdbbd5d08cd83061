// The panel that tells the player of the recipes the café has just become
// able to make, reached through the singleton while the window that
// implements it exists; without it new recipes join the café unannounced.
#pragma once

#include "utils/tezSingleton.h"
#include "utils/tezTypes.h"

#include <vector>

struct sRecipeConfig;

class iNewRecipesPanel : public tez::cSingleton<iNewRecipesPanel>
{
public:
    typedef std::vector<const sRecipeConfig*> tRecipeList;

    // Appends to _cafeRecipes every recipe the café can make now and does
    // not hold yet, marks them new for the recipe book and lays them out;
    // false, changing nothing, when there is none.
    virtual tez::Bool update(tRecipeList& _cafeRecipes) = 0;
    // Shows the panel as the last update laid it out.
    virtual void open() = 0;

protected:
    // Its window ends it, never the café through its face.
    ~iNewRecipesPanel() override = default;
};
