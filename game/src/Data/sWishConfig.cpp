/*
 * Reads a wish and turns its recipe names into pointers, so the recipes must already be findable
 * in _db.
 */
#include "Data/sWishConfig.h"

#include "Data/gameDbXml.h"
#include "Data/iRecordFinder.h"

void sWishConfig::loadXML(tez::iXml& _element, const iRecordFinder& _db)
{
    gamedb::readText(_element, "Id", mId);
    if (tez::iXml* list = gamedb::child(_element, "List"))
    {
        // One slot per entry, made first because the callback assigns by index.
        mRecipes.assign(list->getChildCount(), nullptr);
        gamedb::forEachChild(*list, [&](tez::iXml& _entry, tez::UInt _index) {
            tez::String name;
            gamedb::readText(_entry, "name", name);
            mRecipes[_index] = _db.findRecipe(name);
        });
    }
}
