// A tutorial tip the game raises by its Id: its text and layout, where it
// points, whether it pauses the café, what ends it and the tips that must
// have been shown before it.
#pragma once

#include "utils/tezVector2.h"
#include "utils/tezXml.h"

#include <vector>

struct sTutorialTip
{
    tez::String mId;
    tez::Bool mPause = true;
    tez::Bool mFinOnAnyClick = false;
    tez::Bool mFinOnOk = false;
    tez::Bool mFinOnAction = false;
    tez::UTFString mText;
    tez::Float mTipDeep = 0.0f;
    tez::Float mDelay = 0.0f;   // seconds
    std::vector<tez::String> mRequiredTipNames;
    std::vector<const sTutorialTip*> mRequiredTips;   // resolved once every tip is read
    tez::String mXml;           // the tip's layout file
    tez::cVector2 mPoint;
    tez::cVector2 mArrowPoint;
    tez::Bool mHasArrow = false;
    tez::Bool mShowShadow = true;

    void loadXML(tez::iXml& _element);
};
