// The OpenAL sources the sounds play through, made on demand up to a limit
// and reused. A source plays at the listener's position, unattenuated.
#pragma once

#include "utils/tezTypes.h"
#include <AL/al.h>
#include <vector>

namespace tez
{
    class cAudioSourcePool
    {
    public:
        explicit cAudioSourcePool(UInt _limit);
        // Deletes every source it made; none may still be in use.
        ~cAudioSourcePool();

        // A stopped, empty source; 0 when _limit sources are in use or OpenAL makes no more.
        ALuint acquire();
        // Stops the source, empties it and takes it back.
        void release(ALuint _source);

        cAudioSourcePool(const cAudioSourcePool&) = delete;
        cAudioSourcePool& operator=(const cAudioSourcePool&) = delete;

    private:
        ALuint create();

        UInt mLimit;
        std::vector<ALuint> mMade;
        std::vector<ALuint> mFree;
    };
}
