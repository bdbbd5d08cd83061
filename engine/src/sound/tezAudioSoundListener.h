// What a sound of the audio library reports to the object listening to it.
// Reports are delivered from the library's per-frame update, never from
// inside the call that caused them.
#pragma once

namespace tez
{
    enum eAudioEvent
    {
        AE_LOADED,      // the sound's file was read and it can play
        AE_DESTROYED,   // the library destroyed the sound
        AE_PLAYED,      // it started playing, or went on after a pause
        AE_STOPPED,     // it was stopped, or came to its end
        AE_PAUSED,      // it was paused
        AE_LOOPING      // a looping sound started over from its beginning
    };

    class iAudioSoundListener
    {
    public:
        virtual void audioEvent(eAudioEvent _event) = 0;

    protected:
        ~iAudioSoundListener() = default;
    };
}
