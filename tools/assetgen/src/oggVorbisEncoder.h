// Writes sounds as Ogg Vorbis files (one logical stream, variable bit rate),
// through libvorbisenc and libogg.
#pragma once

#include "cByteWriter.h"
#include "cWaveform.h"

namespace assetgen
{
    // The complete file at the encoder's quality, from -0.1 (smallest) to 1
    // (best). The stream ends exactly at the sound's last frame, so a player
    // that loops it hears no gap. The same sound, quality and serial number
    // always give the same bytes. Throws std::invalid_argument for a quality
    // or format the encoder refuses and for a sound without frames.
    tBytes encodeOggVorbis(const cWaveform& _sound, float _quality, int _serialNumber = 1);
}
