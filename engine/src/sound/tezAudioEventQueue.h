// The reports of the audio library's sounds, held until the library's
// per-frame update hands them to the listeners.
#pragma once

#include "tezAudioSoundListener.h"
#include "utils/tezTypes.h"
#include <deque>
#include <memory>

namespace tez
{
    class cAudioSound;

    class cAudioEventQueue
    {
    public:
        // A report of _sound, for whichever listener the sound has when it is delivered.
        void push(const std::weak_ptr<cAudioSound>& _sound, eAudioEvent _event);
        // The report that a sound was destroyed, for the listener it had then.
        void pushDestroyed(iAudioSoundListener* _listener);
        // Drops every report addressed to _listener, which is going away.
        void forget(iAudioSoundListener* _listener);
        // Hands out, in order, every report held when the call began; reports
        // raised by the listeners meanwhile wait for the next call. A report
        // of a sound destroyed since is dropped.
        void deliver();

    private:
        struct sEvent
        {
            std::weak_ptr<cAudioSound> mSound;
            iAudioSoundListener* mListener;   // set for AE_DESTROYED only
            eAudioEvent mEvent;
            ULong mSerial;
        };

        iAudioSoundListener* listenerOf(const sEvent& _event) const;

        std::deque<sEvent> mEvents;
        ULong mNextSerial = 0;
    };
}
