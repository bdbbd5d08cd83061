// One colour a device can be restyled in, with its price.
#pragma once

#include "utils/tezXml.h"

struct sColorVariant
{
    tez::Color mColor = tez::Color::White;
    tez::Int mPrice = 0;
    tez::Int mCrystalPrice = 0;

    void loadXML(const tez::iXml& _element);
};
