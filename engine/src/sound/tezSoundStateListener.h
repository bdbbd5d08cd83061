// Receives the playback events of one sound handle (cSound::setStateListener).
// Events reach it on the main thread, from the sound manager's per-frame update.
#pragma once

namespace tez
{
    class cSound;

    class iSoundStateListener
    {
    public:
        // The sound's file was read and it can play.
        virtual void soundLoaded(cSound* _sound) = 0;
        // The sound's playable part was destroyed; the handle stays usable as a silent sound.
        virtual void soundDestroyed(cSound* _sound) = 0;
        // It started playing, or went on after a pause.
        virtual void soundPlayed(cSound* _sound) = 0;
        // It was stopped, or came to its end.
        virtual void soundStopped(cSound* _sound) = 0;
        // It was paused, by itself or with a group.
        virtual void soundPaused(cSound* _sound) = 0;
        // A looping sound started over from its beginning.
        virtual void soundLooping(cSound* _sound) = 0;

    protected:
        ~iSoundStateListener() = default;
    };
}
