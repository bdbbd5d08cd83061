// A quest task type, bound to its three handlers.
#pragma once

#include "Data/questTaskHandlers.h"
#include "utils/tezXml.h"

struct sTaskConfig
{
    tez::String mId;
    tTaskHintFunc mHint = nullptr;
    tTaskProgressFunc mProgress = nullptr;
    tTaskConditionFunc mCondition = nullptr;

    // Binds the handlers registered for the Id (the hint may be null: no
    // help); a type without its progress rule or its condition throws the
    // runtime-assertion exception with the Id as description and "function
    // not found" as source.
    void loadXML(const tez::iXml& _element);
};
