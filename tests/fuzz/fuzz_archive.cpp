// The save archive's reader over any bytes, reading a record of the shape
// saved games have: fixed-width values, strings, and lists whose counts are
// checked before they are allocated, nested one level. The reader never
// reads past its bytes or allocates more than they can hold, a failure is
// sticky, and a record that reads whole writes back to the very bytes it was
// read from (the bytes after the record are not part of it).
#include "fuzzSupport.h"

#include "Data/cDataReader.h"
#include "Data/cDataWriter.h"

#include <cstring>

using tez::String;

namespace
{
    // The smallest number of bytes one entry takes: the empty string's
    // length, three values of four bytes, the flag and the empty list's count.
    const tez::UInt MIN_ENTRY_BYTES = 4 + 4 + 4 + 1 + 4;
    const tez::UInt MAX_ENTRIES = 10000;

    struct sEntry
    {
        String mId;
        int32_t mAmount = 0;
        float mPrice = 0.0f;
        uint32_t mStamp = 0;
        bool mActive = false;
        std::vector<uint32_t> mHistory;

        bool operator==(const sEntry& _other) const
        {
            return mId == _other.mId && mAmount == _other.mAmount &&
                   std::memcmp(&mPrice, &_other.mPrice, sizeof(float)) == 0 && mStamp == _other.mStamp &&
                   mActive == _other.mActive && mHistory == _other.mHistory;
        }
    };

    struct sRecord
    {
        uint32_t mVersion = 0;
        int32_t mMoney = 0;
        double mPlayTime = 0.0;
        uint64_t mSeed = 0;
        String mName;
        std::vector<sEntry> mEntries;

        bool operator==(const sRecord& _other) const
        {
            return mVersion == _other.mVersion && mMoney == _other.mMoney &&
                   std::memcmp(&mPlayTime, &_other.mPlayTime, sizeof(double)) == 0 && mSeed == _other.mSeed &&
                   mName == _other.mName && mEntries == _other.mEntries;
        }
    };

    // A list as the game saves one: the count, then the entries; a reader
    // resizes only for a count its remaining bytes can hold.
    template <typename T, typename F>
    void serializeList(iArch& _arch, std::vector<T>& _list, tez::UInt _minEntryBytes, F _entry)
    {
        uint32_t count = uint32_t(_list.size());
        _arch << count;
        if (_arch.isReading())
        {
            if (!_arch.checkCount(count, _minEntryBytes, MAX_ENTRIES))
                return;
            _list.resize(count);
        }
        for (T& entry : _list)
            _entry(entry);
    }

    void serialize(iArch& _arch, sEntry& _entry)
    {
        _arch << _entry.mId << _entry.mAmount << _entry.mPrice << _entry.mStamp << _entry.mActive;
        serializeList(_arch, _entry.mHistory, 4, [&](uint32_t& _value) { _arch << _value; });
    }

    void serialize(iArch& _arch, sRecord& _record)
    {
        _arch << _record.mVersion << _record.mMoney << _record.mPlayTime << _record.mSeed << _record.mName;
        serializeList(_arch, _record.mEntries, MIN_ENTRY_BYTES, [&](sEntry& _entry) { serialize(_arch, _entry); });
    }

    // What the record holds, counting each entry at its smallest size. A list
    // takes its places before its entries are read, so a record may hold up
    // to twice the bytes it read, never more.
    size_t heldBytes(const sRecord& _record)
    {
        size_t bytes = _record.mName.size() + _record.mEntries.size() * MIN_ENTRY_BYTES;
        for (const sEntry& entry : _record.mEntries)
            bytes += entry.mId.size() + entry.mHistory.size() * 4;
        return bytes;
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* _data, size_t _size)
{
    cDataReader reader;
    reader.setData(_data, tez::UInt(_size));
    sRecord record;
    serialize(reader, record);
    tez::fuzz::require(reader.getPosition() <= reader.getSize(), "the reader moved past its bytes");
    tez::fuzz::require(heldBytes(record) <= 2 * _size, "the record holds more than its bytes");
    tez::fuzz::require(reader.hasFailed() == !reader.getFailure().empty(), "a failure without its reason");

    if (reader.hasFailed())
    {
        // Sticky: a later read copies nothing and moves nowhere.
        const tez::UInt position = reader.getPosition();
        uint32_t value = 7;
        String text = "kept";
        reader << value << text;
        tez::fuzz::require(value == 7 && text == "kept" && reader.getPosition() == position,
                           "a failed reader went on reading");
        return 0;
    }

    cDataWriter writer;
    serialize(writer, record);
    tez::fuzz::require(writer.getSize() == reader.getPosition(), "the record writes to another length");
    tez::fuzz::require(std::memcmp(writer.getData(), _data, writer.getSize()) == 0,
                       "the record writes to other bytes than it was read from");
    cDataReader again;
    again.setData(writer.getData(), writer.getSize());
    sRecord reread;
    serialize(again, reread);
    tez::fuzz::require(!again.hasFailed() && again.atEnd(), "a written record does not read whole");
    tez::fuzz::require(reread == record, "a written record reads back different");
    return 0;
}
