// Test helpers: short generated sound files (a sine tone) for the sound tests.
#pragma once

#include <string>

namespace tez::test
{
    // Writes _seconds of a 440 Hz tone as Ogg Vorbis.
    void writeTestOgg(const std::string& _path, float _seconds, int _channels = 2, int _rate = 22050);

    // _seconds of a 440 Hz tone as the bytes of a RIFF WAVE file of PCM samples.
    std::string testWavBytes(float _seconds, int _channels = 1, int _rate = 22050, int _bits = 16);
    void writeTestWav(const std::string& _path, float _seconds, int _channels = 1, int _rate = 22050,
                      int _bits = 16);

    // Writes _bytes as they are (for damaged files).
    void writeBytes(const std::string& _path, const std::string& _bytes);
}
