/*
 * Fills a reward description from its element, with the picture name read raw rather than as text.
 */
#include "Data/sRewardConfig.h"

#include "Data/gameDbXml.h"

void sRewardConfig::loadXML(const tez::iXml& _element)
{
    gamedb::readText(_element, "Id", mId);
    gamedb::readText(_element, "Desc", mDesc);
    gamedb::readRaw(_element, "Picture", mPicture);
}
