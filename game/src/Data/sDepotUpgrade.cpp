/*
 * Reads an upgrade's volume and costs, leaving mId to the caller.
 */
#include "Data/sDepotUpgrade.h"

#include "Data/gameDbXml.h"

void sDepotUpgrade::loadXML(const tez::iXml& _element)
{
    gamedb::read(_element, "Volume", mVolume);
    gamedb::read(_element, "Price", mPrice);
    gamedb::read(_element, "Crystals", mCrystals);
}
