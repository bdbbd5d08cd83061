// An audio device opened on a worker thread while the caller goes on with
// its own start-up (opening a device and its context takes tens of
// milliseconds). Only OpenAL is called on the worker.
#pragma once

#include "tezAudioDevice.h"

#include <memory>
#include <thread>

namespace tez
{
    class cAudioDeviceOpening
    {
    public:
        // Starts opening the device of that name (empty: the system's
        // default) as cAudioDevice::open does.
        explicit cAudioDeviceOpening(const String& _deviceName);
        // Waits for an opening not taken; its device closes.
        ~cAudioDeviceOpening();

        // Waits for the opening to end: the open device, or null when it
        // could not be opened. Null on every later call.
        std::unique_ptr<cAudioDevice> take();

        cAudioDeviceOpening(const cAudioDeviceOpening&) = delete;
        cAudioDeviceOpening& operator=(const cAudioDeviceOpening&) = delete;

    private:
        std::unique_ptr<cAudioDevice> mDevice;
        Bool mOpened = false;
        std::thread mWorker;
    };
}
