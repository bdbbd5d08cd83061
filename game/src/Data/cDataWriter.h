// An archive that writes into a growing byte buffer it owns. The café keeps
// one for its whole life and resets it before each save, so the buffer's
// storage is reused. The blob is getData() for getSize() bytes.
#pragma once

#include "iArch.h"

#include <vector>

class cDataWriter : public iArch
{
public:
    // A buffer of 1,024 zero bytes, position 0, nothing written.
    cDataWriter();

    // Copies _size bytes from _data to the position, growing the buffer to
    // the needed end plus 256 bytes when it is too short.
    void serialize(void* _data, tez::UInt _size) override;
    tez::UInt getPosition() override;
    // The written size: the largest end of any write so far.
    tez::UInt getSize() override;
    // Moves the position; a position at or past the buffer's end grows the
    // buffer to it plus 256 bytes. The written size stays.
    void seek(tez::UInt _position) override;
    // Empties the buffer (keeping its storage), position and written size 0.
    void reset() override;
    const uint8_t* getData() override;

private:
    std::vector<uint8_t> mBuffer;
    tez::UInt mPosition = 0;
    tez::UInt mWrittenSize = 0;
};
