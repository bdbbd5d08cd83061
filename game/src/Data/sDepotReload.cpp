/*
 * Reads one refill option of a depot product from its XML element.
 */
#include "Data/sDepotReload.h"

#include "Data/gameDbXml.h"

void sDepotReload::loadXML(const tez::iXml& _element)
{
    gamedb::read(_element, "PriceCoef", mPriceCoef);
    gamedb::read(_element, "Time", mTime);
    gamedb::read(_element, "InCrystal", mInCrystal);
}
