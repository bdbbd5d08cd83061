// The save game's binary archive: an untagged stream of little-endian values.
// Nothing in the stream names, types or delimits a value; writer and reader
// agree field by field. One operator per fixed-width type serves both
// directions, so a class lists its fields once in a serialize function:
//
//     _arch << mMoney << mLevel << mName;
//
// writes them on a writer and fills them on a reader.
//
// Widths: bool 1 byte (0 or 1; a reader fails on any other), int32_t, uint32_t and float 4 bytes, double
// and uint64_t 8 bytes, a string an int32_t length followed by its bytes.
// No other type has an operator: convert long, size_t, time_t, enums and the
// like to one of these first.
#pragma once

#include "utils/tezTypes.h"

#include <cstdint>

class iArch
{
public:
    // The mode flags.
    enum eMode : tez::UInt
    {
        MODE_READ = 1,
        MODE_WRITE = 2,
        MODE_FLAG4 = 4  // set by no archive
    };

    virtual ~iArch() = default;

    // Moves _size bytes between the archive and _data: a writer appends them
    // from _data, a reader copies the next ones into _data.
    virtual void serialize(void* _data, tez::UInt _size);
    // The current byte position; 0xFFFFFFFF for an archive without one.
    virtual tez::UInt getPosition();
    // The number of valid bytes; 0xFFFFFFFF for an archive without a size.
    virtual tez::UInt getSize();
    // True when the position is known and at or past the size.
    virtual tez::Bool atEnd();
    virtual void seek(tez::UInt _position);
    virtual void reset();
    tez::Bool isFlag4() const;
    // The first byte of the archive's data.
    virtual const uint8_t* getData() = 0;

    // True on an archive that fills values from its bytes.
    tez::Bool isReading() const;
    // True once a read could not be done from the archive's bytes; every
    // later read then leaves its value unchanged. A writer never fails.
    virtual tez::Bool hasFailed() const;
    // Marks a reader as failed, for a value read that cannot be right; the
    // first reason is kept. A writer ignores it.
    virtual void fail(const tez::String& _reason);
    // Call before resizing a list to a count read from the archive: true when
    // _count entries of at least _minEntryBytes each can still be read and
    // _count is at most _maxCount. A reader that cannot holds fails.
    // Always true on a writer.
    virtual tez::Bool checkCount(tez::UInt _count, tez::UInt _minEntryBytes,
                                 tez::UInt _maxCount = UINT32_MAX);

    iArch& operator<<(bool& _value);
    iArch& operator<<(uint32_t& _value);
    iArch& operator<<(int32_t& _value);
    iArch& operator<<(float& _value);
    iArch& operator<<(double& _value);
    iArch& operator<<(uint64_t& _value);
    // Reading resizes the string only when the whole text can be read.
    iArch& operator<<(tez::String& _value);
    // Any other type is refused at compile time.
    template <typename T>
    iArch& operator<<(T& _value) = delete;

protected:
    explicit iArch(tez::UInt _modeFlags);

private:
    tez::UInt mModeFlags;
};
