/*
 * Holds events until deliver hands them out in order of arrival. A destroyed event carries its
 * listener; the others look it up through a weak sound reference at delivery and are dropped when
 * the sound is gone.
 */
#include "tezAudioEventQueue.h"

#include "tezAudioSound.h"
#include <algorithm>

namespace tez
{
    void cAudioEventQueue::push(const std::weak_ptr<cAudioSound>& _sound, eAudioEvent _event)
    {
        mEvents.push_back({_sound, nullptr, _event, mNextSerial++});
    }

    void cAudioEventQueue::pushDestroyed(iAudioSoundListener* _listener)
    {
        if (_listener)
            mEvents.push_back({std::weak_ptr<cAudioSound>(), _listener, AE_DESTROYED, mNextSerial++});
    }

    // Needed before a listener dies, as queued destroyed events hold its bare pointer.
    void cAudioEventQueue::forget(iAudioSoundListener* _listener)
    {
        mEvents.erase(std::remove_if(mEvents.begin(), mEvents.end(),
                                     [_listener](const sEvent& _event) { return _event.mListener == _listener; }),
                      mEvents.end());
    }

    void cAudioEventQueue::deliver()
    {
        // Events pushed while listeners run wait for the next call: with end 5, event 4 goes out
        // and event 5 stays.
        ULong end = mNextSerial;
        while (!mEvents.empty() && mEvents.front().mSerial != end)
        {
            // Copied and removed before the call, as the listener may push or forget events
            // itself.
            sEvent event = mEvents.front();
            mEvents.pop_front();
            if (iAudioSoundListener* listener = listenerOf(event))
                listener->audioEvent(event.mEvent);
        }
    }

    iAudioSoundListener* cAudioEventQueue::listenerOf(const sEvent& _event) const
    {
        if (_event.mEvent == AE_DESTROYED)
            return _event.mListener;
        std::shared_ptr<cAudioSound> sound = _event.mSound.lock();
        return sound ? sound->getListener() : nullptr;
    }
}
