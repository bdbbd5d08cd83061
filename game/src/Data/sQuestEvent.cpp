/*
 * Builds the typed events handed to quest tasks. The record constructors go through recordEvent,
 * and the named factories start from an empty event and fill only their own fields. mHasObject
 * tells an event about something from an empty one, so each factory sets it even when its text is
 * empty or its number 0.
 */
#include "Data/sQuestEvent.h"

#include "Data/sCafeLevelInfo.h"
#include "Data/sDeviceConfig.h"
#include "Data/sExterierConfig.h"
#include "Data/sPersonalConfig.h"
#include "Data/sRecipeConfig.h"

namespace
{
    // Works for every record type with an mId; a null record gives the empty event, with
    // mHasObject false.
    template <typename tRecord>
    sQuestEvent recordEvent(const tRecord* _record)
    {
        return _record ? sQuestEvent::text(_record->mId) : sQuestEvent();
    }
}

sQuestEvent::sQuestEvent(const sRecipeConfig* _recipe) : sQuestEvent(recordEvent(_recipe))
{
    // Set after the delegated constructor has filled the id; for a null recipe this stays null.
    mRecipe = _recipe;
}

sQuestEvent::sQuestEvent(const sDeviceConfig* _device) : sQuestEvent(recordEvent(_device)) {}

sQuestEvent::sQuestEvent(const sPersonalConfig* _staff) : sQuestEvent(recordEvent(_staff)) {}

sQuestEvent::sQuestEvent(const sExterierConfig* _exterior) : sQuestEvent(recordEvent(_exterior)) {}

sQuestEvent::sQuestEvent(const sCafeLevelInfo* _expansion)
{
    // The whole event is replaced, so mHasObject is set along with the number while mId stays
    // empty.
    if (_expansion)
        *this = number(tez::UInt(_expansion->mLevel));
}

sQuestEvent sQuestEvent::text(const tez::String& _id)
{
    sQuestEvent event;
    event.mHasObject = true;
    event.mId = _id;
    return event;
}

sQuestEvent sQuestEvent::number(tez::UInt _number)
{
    sQuestEvent event;
    event.mHasObject = true;
    event.mNumber = _number;
    return event;
}

sQuestEvent sQuestEvent::visitor(const tez::String& _customer, const tez::String& _group, const tez::String& _mood)
{
    sQuestEvent event;
    event.mHasObject = true;
    event.mCustomer = _customer;
    event.mGroup = _group;
    event.mMood = _mood;
    return event;
}

// Works on a copy and leaves this event unchanged. mHasObject is carried over, so adding a
// customer to an empty event does not give it an object.
sQuestEvent sQuestEvent::withCustomer(const tez::String& _customer) const
{
    sQuestEvent event = *this;
    event.mCustomer = _customer;
    return event;
}
