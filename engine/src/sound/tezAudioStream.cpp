#include "tezAudioStream.h"
#include "utils/tezLog.h"

#include <OgreLogManager.h>
#include <cmath>
#include <stdexcept>

namespace tez
{
    namespace
    {
        const size_t BUFFER_COUNT = 4;
        const Float BUFFER_SECONDS = 0.5f;
    }

    cAudioStream::cAudioStream(std::unique_ptr<iAudioDecoder> _decoder, const String& _file)
        : mDecoder(std::move(_decoder)), mFile(_file), mBuffers(BUFFER_COUNT, 0)
    {
        const sAudioFormat& format = mDecoder->getFormat();
        size_t frames = size_t(Float(format.mRate) * BUFFER_SECONDS) + 1;
        mPcm.resize(frames * format.getFrameBytes());
        alGetError();
        alGenBuffers(ALsizei(BUFFER_COUNT), mBuffers.data());
        if (alGetError() != AL_NO_ERROR)
            throw std::runtime_error("OpenAL gave no buffers to stream into");
        mFree = mBuffers;
    }

    cAudioStream::~cAudioStream()
    {
        alDeleteBuffers(ALsizei(mBuffers.size()), mBuffers.data());
    }

    void cAudioStream::start(ALuint _source)
    {
        fill(_source);
        alSourcePlay(_source);
    }

    void cAudioStream::setLoop(ALuint, Bool _loop)
    {
        mLoop = _loop;
    }

    eFeedStatus cAudioStream::update(ALuint _source)
    {
        Bool looped = unqueuePlayed(_source);
        fill(_source);
        ALint state = AL_STOPPED;
        alGetSourcei(_source, AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING)
        {
            // The source may have finished its last buffer between the count
            // of played buffers and the state query: take those back first,
            // so that the end of the file is not taken for a starved queue.
            looped = unqueuePlayed(_source) || looped;
            fill(_source);
            if (mQueued.empty())
                return FS_ENDED;
            log::warning("music stream '" + mFile +
                "' ran dry and was restarted");
            alSourcePlay(_source);
        }
        return looped ? FS_LOOPED : FS_PLAYING;
    }

    void cAudioStream::rewind()
    {
        reclaimQueue();
        seekOrFail(0.0f);
    }

    void cAudioStream::setPosition(ALuint _source, Float _seconds)
    {
        seekOrFail(_seconds);
        if (!_source)
            return;
        ALint state = AL_STOPPED;
        alGetSourcei(_source, AL_SOURCE_STATE, &state);
        alSourceStop(_source);
        alSourcei(_source, AL_BUFFER, 0);
        reclaimQueue();
        fill(_source);
        if (state == AL_PLAYING)
            alSourcePlay(_source);
    }

    Float cAudioStream::getPosition(ALuint _source) const
    {
        if (!_source || mQueued.empty())
            return mNextStart;
        ALfloat offset = 0.0f;
        alGetSourcef(_source, AL_SEC_OFFSET, &offset);
        Float position = mQueued.front().mStart + offset;
        Float length = mDecoder->getLength();
        if (position < length)
            return position;
        return mLoop && length > 0.0f ? std::fmod(position, length) : length;
    }

    void cAudioStream::fill(ALuint _source)
    {
        const sAudioFormat& format = mDecoder->getFormat();
        while (!mFree.empty())
        {
            size_t count = decodeNext();
            if (count == 0)
                return;
            ALuint buffer = mFree.back();
            mFree.pop_back();
            alBufferData(buffer, format.getAlFormat(), mPcm.data(), ALsizei(count), ALsizei(format.mRate));
            alSourceQueueBuffers(_source, 1, &buffer);
            mQueued.push_back({buffer, mNextStart, mNextIsLoopStart});
            mNextIsLoopStart = false;
            mNextStart += Float(count) / Float(format.getBytesPerSecond());
        }
    }

    size_t cAudioStream::decodeNext()
    {
        size_t count = readOrFail();
        if (count > 0 || !mLoop || mFailed)
            return count;
        seekOrFail(0.0f);
        mNextIsLoopStart = true;
        return readOrFail();
    }

    size_t cAudioStream::readOrFail()
    {
        if (mFailed)
            return 0;
        try
        {
            return mDecoder->read(mPcm.data(), mPcm.size());
        }
        catch (const std::exception& e)
        {
            log::error("Sound file '" + mFile + "' is damaged: " + e.what());
            mFailed = true;
            return 0;
        }
    }

    void cAudioStream::seekOrFail(Float _seconds)
    {
        mNextStart = clampSeconds(_seconds, mDecoder->getLength());
        mNextIsLoopStart = false;
        if (mFailed)
            return;
        try
        {
            mDecoder->seek(mNextStart);
        }
        catch (const std::exception& e)
        {
            log::error("Sound file '" + mFile + "' is damaged: " + e.what());
            mFailed = true;
        }
    }

    Bool cAudioStream::unqueuePlayed(ALuint _source)
    {
        ALint played = 0;
        alGetSourcei(_source, AL_BUFFERS_PROCESSED, &played);
        Bool looped = false;
        for (; played > 0 && !mQueued.empty(); --played)
        {
            ALuint buffer = mQueued.front().mBuffer;
            alSourceUnqueueBuffers(_source, 1, &buffer);
            mFree.push_back(buffer);
            mQueued.pop_front();
            looped = looped || (!mQueued.empty() && mQueued.front().mLoopStart);
        }
        return looped;
    }

    void cAudioStream::reclaimQueue()
    {
        for (const sQueuedBuffer& queued : mQueued)
            mFree.push_back(queued.mBuffer);
        mQueued.clear();
    }
}
