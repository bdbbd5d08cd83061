// What a gameplay event tells the quest tasks, typed: the Id of the record
// it concerns (a device, recipe, staff member, exterior element) or a plain
// text, the recipe when one was made or served, the visitor's customer,
// group and mood names, and a number (an expansion's level, the products
// handed over at once, an amount). A field the event does not carry is
// empty, null or 0; an event with no object at all has no Id.
#pragma once

#include "utils/tezTypes.h"

#include <cstddef>

struct sDeviceConfig;
struct sCafeLevelInfo;
struct sExterierConfig;
struct sPersonalConfig;
struct sRecipeConfig;

struct sQuestEvent
{
    // No object.
    sQuestEvent() = default;
    sQuestEvent(std::nullptr_t) {}
    // The record's Id (and the recipe itself); a null record is no object.
    sQuestEvent(const sRecipeConfig* _recipe);
    sQuestEvent(const sDeviceConfig* _device);
    sQuestEvent(const sPersonalConfig* _staff);
    sQuestEvent(const sExterierConfig* _exterior);
    // The expansion's Level as the number.
    sQuestEvent(const sCafeLevelInfo* _expansion);

    // An event about a text (an Id).
    static sQuestEvent text(const tez::String& _id);
    // An event that is a number.
    static sQuestEvent number(tez::UInt _number);
    // A visitor's names: its customer record, its group record (empty when
    // alone) and its mood record ("mood1" .. "mood6").
    static sQuestEvent visitor(const tez::String& _customer, const tez::String& _group, const tez::String& _mood);
    // This event with the customer it served.
    sQuestEvent withCustomer(const tez::String& _customer) const;

    tez::Bool mHasObject = false;
    tez::String mId;
    const sRecipeConfig* mRecipe = nullptr;
    tez::String mCustomer;
    tez::String mGroup;
    tez::String mMood;
    tez::UInt mNumber = 0;
};
