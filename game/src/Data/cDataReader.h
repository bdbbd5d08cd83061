// An archive that reads from bytes its owner keeps alive. A read that the
// bytes cannot satisfy (past the end, a negative or oversized string length,
// a count that the remaining bytes cannot hold, a bool byte other than 0 or
// 1) leaves its value unchanged and fails the reader; the failure is sticky:
// every later read leaves its value unchanged.
// A loader reads everything, then accepts the data only when the reader has
// not failed and stands at its end.
#pragma once

#include "iArch.h"

class cDataReader : public iArch
{
public:
    // Empty: no data, position 0, size 0.
    cDataReader();

    // Reads _size bytes from _data from position 0 on, with a clear fail flag.
    void setData(const void* _data, tez::UInt _size);

    // Copies the next _size bytes to _data, or fails when fewer remain.
    void serialize(void* _data, tez::UInt _size) override;
    tez::UInt getPosition() override;
    tez::UInt getSize() override;
    // Moves to _position; a position past the size fails the reader and
    // leaves it at its end.
    void seek(tez::UInt _position) override;
    const uint8_t* getData() override;

    tez::Bool hasFailed() const override;
    void fail(const tez::String& _reason) override;
    tez::Bool checkCount(tez::UInt _count, tez::UInt _minEntryBytes,
                         tez::UInt _maxCount = UINT32_MAX) override;
    // Why the reader failed, naming the byte position; empty while it has not.
    const tez::String& getFailure() const;

private:
    tez::UInt getRemaining() const;

    const uint8_t* mData = nullptr;
    tez::UInt mPosition = 0;
    tez::UInt mSize = 0;
    tez::String mFailure;
};
