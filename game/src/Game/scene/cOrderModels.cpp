/*
 * Reads three lookup tables from one layout file and answers questions about how an order looks.
 * Loading replaces the old contents and skips faulty entries with a warning, so one bad entry does
 * not cost the rest. A recipe that is not listed gives an empty path, while a product first falls
 * back to a shared model.
 */
#include "Game/scene/cOrderModels.h"

#include "utils/tezCallStack.h"
#include "utils/tezLog.h"
#include "utils/tezXml.h"
#include "utils/tezXmlManager.h"
#include "utils/tezXmlResource.h"

using tez::String;
using tez::UInt;

const char* const cOrderModels::kFile = "game/ui/oficianttablelist.xml";
const char* const cOrderModels::kUncookedKey = "order";

cOrderModels::cOrderModels() = default;

void cOrderModels::load()
{
    try
    {
        tez::XmlResourcePtr file = tez::cXmlManager::getXmlResource(kFile);
        loadXML(file->getXml());
    }
    catch (...)
    {
        tez::rethrowTraced("cOrderModels::load");
    }
}

void cOrderModels::loadXML(tez::iXml* _xml)
{
    // Products are keyed by "Id" but both recipe maps by "name"; with the wrong attribute every
    // entry would count as lacking its key and be skipped.
    readMap(_xml, "ProductMap", "Id", mProductMap);
    readMap(_xml, "PlateRecipeMap", "name", mPlateRecipeMap);
    readMap(_xml, "RecipeMap", "name", mRecipeMap);
}

void cOrderModels::readMap(tez::iXml* _xml, const String& _name, const String& _key, tPathMap& _map)
{
    // Cleared before the list is looked for, so a file without it leaves an empty map, not the
    // paths of an earlier load.
    _map.clear();
    tez::iXml* list = nullptr;
    if (!_xml->getChild(_name, list))
    {
        tez::log::warning("'" + String(kFile) + "' has no \"" + _name + "\"");
        return;
    }
    tez::iXml* entry = nullptr;
    // Counts skipped entries too, so the number in a warning is the entry's place in the list,
    // starting from 0.
    for (UInt i = 0; list->getChild(i, entry); ++i)
    {
        const String& key = entry->getAttribute(_key);
        const String& path = entry->getAttribute("Path");
        if (key.empty() || path.empty())
            tez::log::warning("\"" + _name + "\" entry " + std::to_string(i) + " lacks \"" + _key +
                              "\" or \"Path\": skipped");
        else if (!_map.emplace(key, path).second)
            tez::log::warning("\"" + _name + "\" lists '" + key + "' twice: the first path stays");
    }
}

String cOrderModels::find(const tPathMap& _map, const String& _mapName, const String& _key)
{
    const auto found = _map.find(_key);
    if (found != _map.end())
        return found->second;
    tez::log::warning("\"" + _mapName + "\" does not list '" + _key + "'");
    return String();
}

String cOrderModels::getModel(const String& _productId) const
{
    // Does not go through find, which would warn and return empty before the fallback could be
    // tried.
    const auto found = mProductMap.find(_productId);
    if (found != mProductMap.end())
        return found->second;
    const auto fallback = mProductMap.find(kUncookedKey);
    if (fallback == mProductMap.end())
    {
        tez::log::error("\"ProductMap\" lists neither '" + _productId + "' nor '" + kUncookedKey + "'");
        return String();
    }
    tez::log::warning("\"ProductMap\" does not list '" + _productId + "': it shows as '" + kUncookedKey + "'");
    return fallback->second;
}

String cOrderModels::getPlateMaterial(const String& _recipeId) const
{
    return find(mPlateRecipeMap, "PlateRecipeMap", _recipeId);
}

String cOrderModels::getRecipePicture(const String& _recipeId) const
{
    return find(mRecipeMap, "RecipeMap", _recipeId);
}
