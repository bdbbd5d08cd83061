/*
 * Fills a quest item's record with the raw Id of its XML element.
 */
#include "Game/sQuestItemConfig.h"

#include "Game/gameDbXml.h"

void sQuestItemConfig::loadXML(const tez::iXml& _element)
{
    gamedb::readRaw(_element, "Id", mId);
}
