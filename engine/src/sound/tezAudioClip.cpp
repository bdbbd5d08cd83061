/*
 * Plays one shared, decoded buffer on the source passed to each call. Source 0 means there is none
 * yet: loop flag and position are then kept here until start applies them. OpenAL does the
 * looping, so update only compares play offsets to notice a restart.
 */
#include "tezAudioClip.h"

#include "tezAudioDecoder.h"

namespace tez
{
    cAudioClip::cAudioClip(std::shared_ptr<cAudioBuffer> _buffer)
        : mBuffer(std::move(_buffer))
    {
    }

    void cAudioClip::start(ALuint _source)
    {
        alSourcei(_source, AL_BUFFER, ALint(mBuffer->getId()));
        alSourcei(_source, AL_LOOPING, mLoop ? AL_TRUE : AL_FALSE);
        if (mStartPosition > 0.0f)
            alSourcef(_source, AL_SEC_OFFSET, mStartPosition);
        // Used once: a later start begins at 0 unless a position is set again.
        mStartPosition = 0.0f;
        alGetSourcei(_source, AL_SAMPLE_OFFSET, &mLastOffset);
        alSourcePlay(_source);
    }

    void cAudioClip::setLoop(ALuint _source, Bool _loop)
    {
        mLoop = _loop;
        if (_source)
            alSourcei(_source, AL_LOOPING, _loop ? AL_TRUE : AL_FALSE);
    }

    eFeedStatus cAudioClip::update(ALuint _source)
    {
        ALint state = AL_STOPPED;
        ALint offset = 0;
        alGetSourcei(_source, AL_SOURCE_STATE, &state);
        alGetSourcei(_source, AL_SAMPLE_OFFSET, &offset);
        // Tested before the offsets, as a stopped source reports offset 0, which would look like a
        // loop.
        if (state == AL_STOPPED)
            return FS_ENDED;
        // After offset 40000, a reading of 1200 means the clip started over; 41000 means it went
        // on.
        Bool looped = offset < mLastOffset;
        mLastOffset = offset;
        return looped ? FS_LOOPED : FS_PLAYING;
    }

    void cAudioClip::rewind()
    {
        mStartPosition = 0.0f;
        mLastOffset = 0;
    }

    void cAudioClip::setPosition(ALuint _source, Float _seconds)
    {
        Float seconds = clampSeconds(_seconds, mBuffer->getLength());
        if (!_source)
        {
            mStartPosition = seconds;
            return;
        }
        alSourcef(_source, AL_SEC_OFFSET, seconds);
        alGetError();   // the very end of the clip is no valid offset: the clip plays on
        // The new offset becomes the reference, so a jump backwards is not reported as a loop.
        alGetSourcei(_source, AL_SAMPLE_OFFSET, &mLastOffset);
    }

    Float cAudioClip::getPosition(ALuint _source) const
    {
        if (!_source)
            return mStartPosition;
        ALfloat seconds = 0.0f;
        alGetSourcef(_source, AL_SEC_OFFSET, &seconds);
        return seconds;
    }
}
