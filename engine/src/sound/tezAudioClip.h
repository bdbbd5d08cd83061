// A feed that plays one whole decoded buffer; OpenAL loops it by itself.
#pragma once

#include "tezAudioBuffer.h"
#include "tezAudioFeed.h"
#include <memory>

namespace tez
{
    class cAudioClip : public iAudioFeed
    {
    public:
        explicit cAudioClip(std::shared_ptr<cAudioBuffer> _buffer);

        void start(ALuint _source) override;
        void setLoop(ALuint _source, Bool _loop) override;
        // A looping clip has started over when its play offset went back.
        eFeedStatus update(ALuint _source) override;
        void rewind() override;
        void setPosition(ALuint _source, Float _seconds) override;
        Float getPosition(ALuint _source) const override;

    private:
        std::shared_ptr<cAudioBuffer> mBuffer;
        Bool mLoop = false;
        Float mStartPosition = 0.0f;   // where the next start begins
        ALint mLastOffset = 0;         // sample offset at the last update
    };
}
