/*
 * Loads a quest item's id, through readRaw, and its icon.
 */
#include "Data/sQuestItemConfig.h"

#include "Data/gameDbXml.h"

void sQuestItemConfig::loadXML(tez::iXml& _element)
{
    gamedb::readRaw(_element, "Id", mId);
    gamedb::readState(_element, "Icon", mIcon);
}
