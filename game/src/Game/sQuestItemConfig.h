// An item a quest asks the player to find or collect.
#pragma once

#include "utils/tezXml.h"

struct sQuestItemConfig
{
    tez::String mId;   // taken as written

    void loadXML(const tez::iXml& _element);
};
