// One sound of the audio library: a feed (a whole decoded clip or a stream)
// played through a source taken from the pool while it plays or is paused.
// Its gain is its own volume times the master volume of its kind. Every
// change of state is reported through the library's event queue.
#pragma once

#include "tezAudioFeed.h"
#include "tezAudioSoundListener.h"
#include <memory>

namespace tez
{
    class cAudioEventQueue;
    class cAudioSourcePool;

    class cAudioSound : public std::enable_shared_from_this<cAudioSound>
    {
    public:
        // Made by the library only, held by a std::shared_ptr.
        cAudioSound(const String& _name, Bool _stream, std::unique_ptr<iAudioFeed> _feed,
                    cAudioSourcePool& _sources, cAudioEventQueue& _events);
        // Gives its source back; reports nothing.
        ~cAudioSound();

        const String& getName() const;
        Bool isStream() const;

        // Starts from the current position, or goes on after a pause. Logged
        // as a warning and left stopped when every source is in use.
        void play();
        // Only a playing sound pauses.
        void pause();
        // Stops a playing or paused sound and rewinds it.
        void stop();
        // Stops and rewinds without a report (the library destroys the sound).
        void halt();

        Bool isPlaying() const;
        Bool isPaused() const;
        Bool isStopped() const;

        void setLoop(Bool _loop);
        Bool isLoop() const;

        // The sound's own volume; 1 at first.
        void setVolume(Float _volume);
        Float getVolume() const;
        // The master volume of the sound's kind, set by the library.
        void setMasterVolume(Float _volume);
        // The gain OpenAL plays the sound at; while it holds no source, the
        // gain it will be given.
        Float getGain() const;

        // Seconds from the beginning.
        void setPlayPosition(Float _seconds);
        Float getPlayPosition() const;

        // A temporary sound is destroyed by the library once it has stopped.
        void setTemporary();
        Bool isTemporary() const;

        void setListener(iAudioSoundListener* _listener);
        iAudioSoundListener* getListener() const;

        // Once a frame: keeps a playing sound supplied, reports a loop and
        // stops a sound that came to its end.
        void update();

        cAudioSound(const cAudioSound&) = delete;
        cAudioSound& operator=(const cAudioSound&) = delete;

    private:
        enum eState
        {
            ST_STOPPED,
            ST_PLAYING,
            ST_PAUSED
        };

        Bool takeSource();
        void applyGain();
        Float targetGain() const;
        void raise(eAudioEvent _event);

        String mName;
        Bool mStream;
        std::unique_ptr<iAudioFeed> mFeed;
        cAudioSourcePool& mSources;
        cAudioEventQueue& mEvents;
        ALuint mSource = 0;
        eState mState = ST_STOPPED;
        Bool mLoop = false;
        Float mVolume = 1.0f;
        Float mMasterVolume = 1.0f;
        Bool mTemporary = false;
        iAudioSoundListener* mListener = nullptr;
    };
}
