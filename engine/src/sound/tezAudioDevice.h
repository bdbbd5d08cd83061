// The audio output: an OpenAL device and the context the library plays in,
// current while the device is open.
#pragma once

#include "utils/tezTypes.h"
#include <AL/alc.h>

namespace tez
{
    class cAudioDevice
    {
    public:
        cAudioDevice() = default;
        // Closes the device when open.
        ~cAudioDevice();

        // Opens the device of that name (empty: the system's default) and
        // makes a context of it current. False when there is no such device
        // or it makes no context.
        Bool open(const String& _deviceName);
        void close();

        cAudioDevice(const cAudioDevice&) = delete;
        cAudioDevice& operator=(const cAudioDevice&) = delete;

    private:
        ALCdevice* mDevice = nullptr;
        ALCcontext* mContext = nullptr;
    };
}
