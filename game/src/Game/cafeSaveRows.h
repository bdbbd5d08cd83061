// Rows that several parts of the running café write into and read from the
// café save (cCafeSave): the clocks' times and lists of database records
// kept by their Ids; and the parts of the visit the save's rows belong to.
#pragma once

#include "Data/iArch.h"
#include "utils/tezLog.h"
#include "utils/tezTypes.h"

#include <vector>

class cGameDb;

namespace cafeSaveRows
{
    // The least bytes a saved String takes: its length.
    constexpr tez::UInt kStringBytes = 4;

    // The part of the visit a row of the save belongs to (_part, null when
    // the visit has none); the café cannot be saved or restored without it:
    // "The café save needs the " _name is raised.
    template <typename T>
    T& owner(T* _part, const char* _name)
    {
        if (!_part)
            throw tez::String("The café save needs the ") + _name;
        return *_part;
    }

    // A Float of the café's clocks: a finite value of at least 0. Reading
    // anything else fails the reader with _what and the value.
    void serializeTime(iArch& _arch, tez::Float& _value, const char* _what);

    // A list of database records saved by their Ids (a UInt32 count, then
    // each Id). Reading replaces the list with the records _db holds (the
    // visit's game database; reading without one raises owner's error); an
    // Id _db no longer holds is dropped with a warning naming it as _what.
    template <typename T>
    void serializeRecords(iArch& _arch, std::vector<const T*>& _list, const cGameDb* _db,
                          const T* (cGameDb::*_find)(const tez::String&) const, const char* _what)
    {
        uint32_t count = uint32_t(_list.size());
        _arch << count;
        if (!_arch.isReading())
        {
            for (const T* record : _list)
            {
                tez::String id = record->mId;
                _arch << id;
            }
            return;
        }
        if (!_arch.checkCount(count, kStringBytes))
            return;
        std::vector<tez::String> ids(count);
        for (tez::String& id : ids)
            _arch << id;
        if (_arch.hasFailed())
            return;
        const cGameDb& db = owner(_db, "game database");
        _list.clear();
        for (const tez::String& id : ids)
        {
            if (const T* record = (db.*_find)(id))
                _list.push_back(record);
            else
                tez::log::warning(tez::String("The saved ") + _what + " '" + id +
                                  "' is not in the game database; it is dropped");
        }
    }
}
