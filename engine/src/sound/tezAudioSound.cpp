#include "tezAudioSound.h"

#include "tezAudioEventQueue.h"
#include "tezAudioSourcePool.h"
#include "utils/tezLog.h"
#include <OgreLogManager.h>
#include <algorithm>

namespace tez
{
    cAudioSound::cAudioSound(const String& _name, Bool _stream, std::unique_ptr<iAudioFeed> _feed,
                             cAudioSourcePool& _sources, cAudioEventQueue& _events)
        : mName(_name), mStream(_stream), mFeed(std::move(_feed)), mSources(_sources), mEvents(_events)
    {
    }

    cAudioSound::~cAudioSound()
    {
        halt();
    }

    const String& cAudioSound::getName() const
    {
        return mName;
    }

    Bool cAudioSound::isStream() const
    {
        return mStream;
    }

    void cAudioSound::play()
    {
        if (mState == ST_PLAYING)
            return;
        if (mState == ST_PAUSED)
            alSourcePlay(mSource);
        else if (takeSource())
            mFeed->start(mSource);
        else
            return;
        mState = ST_PLAYING;
        raise(AE_PLAYED);
    }

    void cAudioSound::pause()
    {
        if (mState != ST_PLAYING)
            return;
        alSourcePause(mSource);
        mState = ST_PAUSED;
        raise(AE_PAUSED);
    }

    void cAudioSound::stop()
    {
        if (mState == ST_STOPPED)
            return;
        halt();
        raise(AE_STOPPED);
    }

    void cAudioSound::halt()
    {
        if (mSource)
            mSources.release(mSource);
        mSource = 0;
        mFeed->rewind();
        mState = ST_STOPPED;
    }

    Bool cAudioSound::isPlaying() const
    {
        return mState == ST_PLAYING;
    }

    Bool cAudioSound::isPaused() const
    {
        return mState == ST_PAUSED;
    }

    Bool cAudioSound::isStopped() const
    {
        return mState == ST_STOPPED;
    }

    void cAudioSound::setLoop(Bool _loop)
    {
        mLoop = _loop;
        mFeed->setLoop(mSource, _loop);
    }

    Bool cAudioSound::isLoop() const
    {
        return mLoop;
    }

    void cAudioSound::setVolume(Float _volume)
    {
        mVolume = _volume;
        applyGain();
    }

    Float cAudioSound::getVolume() const
    {
        return mVolume;
    }

    void cAudioSound::setMasterVolume(Float _volume)
    {
        mMasterVolume = _volume;
        applyGain();
    }

    Float cAudioSound::getGain() const
    {
        if (!mSource)
            return targetGain();
        ALfloat gain = 0.0f;
        alGetSourcef(mSource, AL_GAIN, &gain);
        return gain;
    }

    void cAudioSound::setPlayPosition(Float _seconds)
    {
        mFeed->setPosition(mSource, _seconds);
    }

    Float cAudioSound::getPlayPosition() const
    {
        return mFeed->getPosition(mSource);
    }

    void cAudioSound::setTemporary()
    {
        mTemporary = true;
    }

    Bool cAudioSound::isTemporary() const
    {
        return mTemporary;
    }

    void cAudioSound::setListener(iAudioSoundListener* _listener)
    {
        mListener = _listener;
    }

    iAudioSoundListener* cAudioSound::getListener() const
    {
        return mListener;
    }

    void cAudioSound::update()
    {
        if (mState != ST_PLAYING)
            return;
        eFeedStatus status = mFeed->update(mSource);
        if (status == FS_LOOPED)
            raise(AE_LOOPING);
        else if (status == FS_ENDED)
            stop();
    }

    Bool cAudioSound::takeSource()
    {
        mSource = mSources.acquire();
        if (!mSource)
        {
            log::warning("no free sound source to play '" + mName + "'");
            return false;
        }
        mFeed->setLoop(mSource, mLoop);
        applyGain();
        return true;
    }

    void cAudioSound::applyGain()
    {
        if (mSource)
            alSourcef(mSource, AL_GAIN, targetGain());
    }

    Float cAudioSound::targetGain() const
    {
        return std::max(0.0f, mVolume * mMasterVolume);
    }

    void cAudioSound::raise(eAudioEvent _event)
    {
        mEvents.push(weak_from_this(), _event);
    }
}
