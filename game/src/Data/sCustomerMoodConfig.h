// One of the six moods a visitor passes through ("mood1" to "mood6"): the
// share of tips and experience it pays at that mood.
#pragma once

#include "Data/cStoredState.h"
#include "utils/tezXml.h"

struct sCustomerMoodConfig
{
    tez::UInt mIndex = 0;
    tez::String mId;
    tez::Float mTipAmount = 0.0f;   // a fraction
    tez::Float mExpAmount = 0.0f;
    cStoredState mIcon;

    void loadXML(tez::iXml& _element);
};
