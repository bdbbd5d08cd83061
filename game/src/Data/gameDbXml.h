// The reading conventions every record of the game database shares: attribute
// readers that keep the caller's default when an attribute is absent or does
// not parse, a walk over a list element's children in child order, and the
// one way to report a data error or a data warning naming the file, the list
// and the record.
#pragma once

#include "utils/tezXml.h"
#include "utils/tezFromString.h"

#include <vector>

#include <functional>

class cStoredState;

namespace gamedb
{
    // The database document's name, as data errors name it.
    extern const char* const kGameDbFile;

    // Where a record stands: the file, the list element, the record's
    // position among the list's children (-1: not known) and its Id once
    // read, for the texts of data errors and warnings.
    struct sRecordPlace
    {
        tez::String file;
        tez::String list;
        tez::Int index = -1;
        tez::String id;

        tez::String describe() const;
    };

    // Numbers, flags and vectors through tez::fromString.
    template <typename T>
    void read(const tez::iXml& _element, const tez::String& _name, T& _target)
    {
        const tez::String& text = _element.getAttribute(_name);
        if (!text.empty())
            tez::fromString(_target, text);
    }

    // Text through the Unicode conversion; an absent attribute keeps _target.
    void readText(const tez::iXml& _element, const tez::String& _name, tez::String& _target);
    void readText(const tez::iXml& _element, const tez::String& _name, tez::UTFString& _target);
    // Text taken as it stands, without the Unicode conversion.
    void readRaw(const tez::iXml& _element, const tez::String& _name, tez::String& _target);
    // A colour as tez::fromString reads colour text.
    void readColor(const tez::iXml& _element, const tez::String& _name, tez::Color& _target);

    // The first child of that name, or null.
    tez::iXml* child(tez::iXml& _element, const tez::String& _name);
    // Loads the child element _name into _state when there is one (a record's
    // icon); otherwise _state stays as it is.
    void readState(tez::iXml& _element, const tez::String& _name, cStoredState& _state);

    // Calls _visit for every child of _list that can be fetched, by index in
    // child order, with the child's index.
    void forEachChild(tez::iXml& _list, const std::function<void(tez::iXml&, tez::UInt)>& _visit);

    // Throws the runtime-assertion exception whose description names the place.
    [[noreturn]] void dataError(const sRecordPlace& _place, const tez::String& _what);
    // Writes "Warning: " + the place + _what to the log.
    void dataWarning(const sRecordPlace& _place, const tez::String& _what);

    // The largest Id a list indexed by Id accepts: a larger one (or a missing
    // one) would grow the list past anything the game can hold.
    const tez::UInt kMaxIndexedId = 10000;

    // Reads the attribute _name as an index into a list: a data error when it
    // is missing, does not parse or exceeds kMaxIndexedId.
    tez::UInt readIndexId(const tez::iXml& _element, const tez::String& _name, const sRecordPlace& _place);

    // Stores _record at _index of _list, growing the list with default records.
    template <typename T>
    void storeAt(std::vector<T>& _list, tez::UInt _index, T _record)
    {
        if (_index >= _list.size())
            _list.resize(size_t(_index) + 1);
        _list[_index] = std::move(_record);
    }
}
