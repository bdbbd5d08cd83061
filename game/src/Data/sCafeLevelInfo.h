// One step of the café's growth: the level and price that unlock it, the
// seats it brings and the floor rectangle it opens.
#pragma once

#include "utils/tezVector2.h"
#include "utils/tezXml.h"

struct sCafeLevelInfo
{
    tez::Int mId = 0;
    tez::Int mLevel = 0;
    tez::Int mPrice = 0;
    tez::Int mCrystalPrice = 0;
    tez::UInt mTable2x = 0;
    tez::UInt mTable4x = 0;
    tez::UInt mBarSeat = 0;
    tez::UInt mSofa = 0;
    tez::cVector2 mLeftUp;
    tez::cVector2 mRightDown;

    void loadXML(const tez::iXml& _element);
};
