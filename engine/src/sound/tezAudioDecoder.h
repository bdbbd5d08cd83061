// A source of decoded PCM audio read from one sound file, and the function
// that picks the decoder for a file.
#pragma once

#include "tezAudioFormat.h"
#include <memory>

namespace tez
{
    class iAudioDecoder
    {
    public:
        virtual ~iAudioDecoder() = default;

        // The layout of what read() delivers; always playable.
        virtual const sAudioFormat& getFormat() const = 0;

        // Copies up to _bytes of PCM (whole frames only) into _dest and
        // returns how many bytes it copied: 0 at the end of the sound.
        // Throws std::runtime_error when the data is damaged.
        virtual size_t read(char* _dest, size_t _bytes) = 0;

        // Continues reading at _seconds from the start, clamped to [0, length].
        virtual void seek(Float _seconds) = 0;

        // The sound's length in seconds.
        virtual Float getLength() const = 0;
    };

    // _seconds limited to [0, _length]; 0 for a value that is no number.
    inline Float clampSeconds(Float _seconds, Float _length)
    {
        if (!(_seconds > 0.0f))
            return 0.0f;
        return _seconds < _length ? _seconds : _length;
    }

    // Opens the file _file of the resource group _group: a name ending in
    // ".wav" (any case) is read as RIFF PCM, any other as Ogg Vorbis.
    // Throws the resource system's exception when the file does not exist
    // and std::runtime_error with the reason when it cannot be decoded.
    std::unique_ptr<iAudioDecoder> openAudioDecoder(const String& _file, const String& _group);
}
