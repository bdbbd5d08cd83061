/*
 * Reads one restyling colour and its two prices from an XML element.
 */
#include "Data/sColorVariant.h"

#include "Data/gameDbXml.h"

void sColorVariant::loadXML(const tez::iXml& _element)
{
    gamedb::readColor(_element, "Color", mColor);
    gamedb::read(_element, "Price", mPrice);
    gamedb::read(_element, "CrystalPrice", mCrystalPrice);
}
