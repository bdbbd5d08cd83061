// The description of a kind of reward, as the shops and quest windows show it.
#pragma once

#include "utils/tezXml.h"

struct sRewardConfig
{
    tez::String mId;
    tez::String mDesc;
    tez::String mPicture;   // taken as written

    void loadXML(const tez::iXml& _element);
};
