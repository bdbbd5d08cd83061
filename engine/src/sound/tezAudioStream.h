// A feed that decodes its file a little at a time into a few OpenAL buffers
// queued on the source, refilled on every update from what the output has
// consumed. The whole queue holds about two seconds of audio.
#pragma once

#include "tezAudioDecoder.h"
#include "tezAudioFeed.h"
#include <deque>
#include <memory>
#include <vector>

namespace tez
{
    class cAudioStream : public iAudioFeed
    {
    public:
        // _file names the sound in log lines. Throws std::runtime_error when
        // OpenAL gives no buffers.
        cAudioStream(std::unique_ptr<iAudioDecoder> _decoder, const String& _file);
        // The source must no longer hold the buffers (rewind() was called).
        ~cAudioStream() override;

        void start(ALuint _source) override;
        // The flag is read each time the decoder reaches the end of the file.
        void setLoop(ALuint _source, Bool _loop) override;
        // Takes back the buffers the output has played, refills and queues
        // them, and restarts a source that ran dry (logged as a warning).
        // Damaged data is logged as an error and ends the stream.
        eFeedStatus update(ALuint _source) override;
        void rewind() override;
        void setPosition(ALuint _source, Float _seconds) override;
        Float getPosition(ALuint _source) const override;

        cAudioStream(const cAudioStream&) = delete;
        cAudioStream& operator=(const cAudioStream&) = delete;

    private:
        struct sQueuedBuffer
        {
            ALuint mBuffer;
            Float mStart;       // position in the file of its first frame, seconds
            Bool mLoopStart;    // it begins a new pass over the file
        };

        void fill(ALuint _source);
        size_t decodeNext();
        size_t readOrFail();
        void seekOrFail(Float _seconds);
        Bool unqueuePlayed(ALuint _source);
        void reclaimQueue();

        std::unique_ptr<iAudioDecoder> mDecoder;
        String mFile;
        std::vector<char> mPcm;
        std::vector<ALuint> mBuffers;
        std::vector<ALuint> mFree;
        std::deque<sQueuedBuffer> mQueued;
        Bool mLoop = false;
        Float mNextStart = 0.0f;
        Bool mNextIsLoopStart = false;
        Bool mFailed = false;
    };
}
