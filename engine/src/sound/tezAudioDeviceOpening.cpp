/*
 * Runs the device's open on a thread; take joins it before reading mOpened, which the worker
 * writes.
 */
#include "tezAudioDeviceOpening.h"

namespace tez
{
    // mWorker is declared last, so the members its thread uses are initialized before it starts.
    cAudioDeviceOpening::cAudioDeviceOpening(const String& _deviceName)
        : mDevice(std::make_unique<cAudioDevice>()),
          mWorker([this, _deviceName] { mOpened = mDevice->open(_deviceName); })
    {
    }

    cAudioDeviceOpening::~cAudioDeviceOpening()
    {
        take();
    }

    std::unique_ptr<cAudioDevice> cAudioDeviceOpening::take()
    {
        if (!mWorker.joinable())
            return nullptr;
        mWorker.join();
        if (!mOpened)
            mDevice.reset();
        return std::move(mDevice);
    }
}
