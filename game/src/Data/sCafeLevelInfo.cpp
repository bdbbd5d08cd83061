/*
 * Fills one step of the café's growth from an XML element, each value read by name straight into
 * its field, with no scaling or checks here.
 */
#include "Data/sCafeLevelInfo.h"

#include "Data/gameDbXml.h"

void sCafeLevelInfo::loadXML(const tez::iXml& _element)
{
    using gamedb::read;
    read(_element, "Id", mId);
    read(_element, "Level", mLevel);
    read(_element, "Price", mPrice);
    read(_element, "CrystalPrice", mCrystalPrice);
    read(_element, "Table2x", mTable2x);
    read(_element, "Table4x", mTable4x);
    read(_element, "BarSeat", mBarSeat);
    read(_element, "Sofa", mSofa);
    read(_element, "LeftUp", mLeftUp);
    read(_element, "RightDown", mRightDown);
}
