#include "tezAudioSourcePool.h"

namespace tez
{
    cAudioSourcePool::cAudioSourcePool(UInt _limit)
        : mLimit(_limit)
    {
    }

    cAudioSourcePool::~cAudioSourcePool()
    {
        if (!mMade.empty())
            alDeleteSources(ALsizei(mMade.size()), mMade.data());
    }

    ALuint cAudioSourcePool::acquire()
    {
        if (mFree.empty())
            return create();
        ALuint source = mFree.back();
        mFree.pop_back();
        return source;
    }

    void cAudioSourcePool::release(ALuint _source)
    {
        alSourceStop(_source);
        alSourcei(_source, AL_BUFFER, 0);
        alSourcei(_source, AL_LOOPING, AL_FALSE);
        mFree.push_back(_source);
    }

    ALuint cAudioSourcePool::create()
    {
        if (mMade.size() >= mLimit)
            return 0;
        ALuint source = 0;
        alGetError();
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR)
            return 0;
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
        alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
        mMade.push_back(source);
        return source;
    }
}
