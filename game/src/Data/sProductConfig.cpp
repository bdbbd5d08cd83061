/*
 * Loads one product's texts, price, kind and three icon states, and links it to its depot good.
 * The link is a bare pointer into the finder's records, so depot products must be loaded before
 * products and stay in place.
 */
#include "Data/sProductConfig.h"

#include "Data/gameDbXml.h"
#include "Data/iRecordFinder.h"
#include "utils/tezCallStack.h"

void sProductConfig::loadXML(tez::iXml& _element, const iRecordFinder& _db)
{
    try
    {
        using gamedb::read;
        gamedb::readText(_element, "Id", mId);
        read(_element, "Price", mPrice);
        read(_element, "Component", mComponent);
        read(_element, "ReceptType", mReceptType);
        gamedb::readState(_element, "Icon", mIcon);
        gamedb::readState(_element, "IconSmall", mIconSmall);
        gamedb::readState(_element, "IconShadow", mIconShadow);
        // The depot good's name is needed only for the lookup below and is not kept.
        tez::String depot;
        gamedb::readText(_element, "DepotProduct", depot);
        gamedb::readText(_element, "name", mName);
        gamedb::readText(_element, "LockedText", mLockedText);
        mDepotProduct = _db.findDepotProduct(depot);
    }
    catch (...)
    {
        tez::rethrowTraced("sProductConfig::loadXML");
    }
}
