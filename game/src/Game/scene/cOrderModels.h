// What an order looks like, per recipe and per product, from the serving
// table list's layout "game/ui/oficianttablelist.xml": the picture of each
// recipe ("RecipeMap"), the plate material of each recipe
// ("PlateRecipeMap"), both as children with "name" and "Path", and the order
// model file of each product plus the key "order" for an order that still
// has to be cooked ("ProductMap", children with "Id" and "Path"). The café
// owns the maps; orders, tables, visitors and the list window read them
// through the access point.
#pragma once

#include "utils/tezSingleton.h"
#include "utils/tezTypes.h"

#include <map>

namespace tez
{
    class iXml;
}

class cOrderModels : public tez::cSingleton<cOrderModels>
{
public:
    typedef std::map<tez::String, tez::String> tPathMap;

    static const char* const kFile;
    // The ProductMap key of an order not cooked yet, and the model every
    // unlisted product falls back to.
    static const char* const kUncookedKey;

    // Empty maps.
    cOrderModels();

    // Reads the three maps from the root of kFile.
    void load();
    // Reads the three maps from _xml, replacing what they held; a child
    // without a key or a path is skipped with a warning, a key given twice
    // keeps its first path with a warning.
    void loadXML(tez::iXml* _xml);

    // The order model file of the product _productId; for a product the map
    // does not list, the model of kUncookedKey with a warning; empty (with
    // an error) when that is missing too.
    tez::String getModel(const tez::String& _productId) const;
    // The plate material of the recipe _recipeId; empty with a warning for
    // a recipe the map does not list.
    tez::String getPlateMaterial(const tez::String& _recipeId) const;
    // The picture of the recipe _recipeId; empty with a warning for a recipe
    // the map does not list.
    tez::String getRecipePicture(const tez::String& _recipeId) const;

    const tPathMap& getProductMap() const { return mProductMap; }
    const tPathMap& getPlateRecipeMap() const { return mPlateRecipeMap; }
    const tPathMap& getRecipeMap() const { return mRecipeMap; }

private:
    // The map _name of _xml into _map, keyed by the attribute _key.
    static void readMap(tez::iXml* _xml, const tez::String& _name, const tez::String& _key, tPathMap& _map);
    // The path of _key in the map _mapName, or empty with a warning.
    static tez::String find(const tPathMap& _map, const tez::String& _mapName, const tez::String& _key);

    tPathMap mProductMap;
    tPathMap mPlateRecipeMap;
    tPathMap mRecipeMap;
};
