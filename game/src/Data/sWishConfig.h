// A wish: the recipes a visitor of a kind may ask for.
#pragma once

#include "utils/tezXml.h"

#include <vector>

class iRecordFinder;
struct sRecipeConfig;

struct sWishConfig
{
    tez::String mId;
    std::vector<const sRecipeConfig*> mRecipes;   // null for a name no recipe has

    void loadXML(tez::iXml& _element, const iRecordFinder& _db);
};
