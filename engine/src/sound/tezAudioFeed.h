// What a sound plays from: one whole decoded buffer, or a file decoded a
// little at a time. The sound owns its OpenAL source and lends it to the
// feed; a source of 0 means the sound holds none at the moment.
#pragma once

#include "utils/tezTypes.h"
#include <AL/al.h>

namespace tez
{
    enum eFeedStatus
    {
        FS_PLAYING,   // still playing
        FS_LOOPED,    // playing, and started over from the beginning since the last update
        FS_ENDED      // came to its end; the source has stopped
    };

    class iAudioFeed
    {
    public:
        virtual ~iAudioFeed() = default;

        // Gives a stopped, empty source the audio from the feed's position and starts it.
        virtual void start(ALuint _source) = 0;

        // Whether the audio starts over at its end; false at first.
        virtual void setLoop(ALuint _source, Bool _loop) = 0;

        // Once a frame while the sound plays: keeps the source supplied and
        // tells whether it started over (once, however often it did since
        // the last update) or ended. Independent of the frame time.
        virtual eFeedStatus update(ALuint _source) = 0;

        // The source was stopped and emptied: the next start begins at the beginning.
        virtual void rewind() = 0;

        // Moves the playback to _seconds from the beginning; without a source,
        // the position the next start begins at.
        virtual void setPosition(ALuint _source, Float _seconds) = 0;
        virtual Float getPosition(ALuint _source) const = 0;
    };
}
