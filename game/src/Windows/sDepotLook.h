// How the depot draws its product boxes, read from its layout: the fill
// fractions that pick a bar's look, the marker's threshold, the title
// colours and font, the box frames and the pictures of the fill bar.
#pragma once

#include "utils/tezTypes.h"

struct sDepotLook
{
    tez::Float mHighFill = 0.7f;
    tez::Float mLowFill = 0.3f;
    tez::Float mThresholdFill = 0.25f;
    tez::Color mStockedColor = tez::Color::White;
    tez::Color mUnavailableColor = tez::Color::White;
    tez::String mStockedFont;
    tez::UInt mStockedFrame = 0;
    tez::UInt mStockedOtherFrame = 1;
    tez::UInt mUnavailableFrame = 2;
    tez::String mUnavailablePicture;
    tez::String mBarFull, mBarMiddle, mBarLow;
    tez::String mLidFull, mLidMiddle, mLidLow;
};
