// An item a quest asks the player to find or collect.
#pragma once

#include "Data/cStoredState.h"
#include "utils/tezXml.h"

struct sQuestItemConfig
{
    tez::String mId;   // taken as written
    cStoredState mIcon;

    void loadXML(tez::iXml& _element);
};
