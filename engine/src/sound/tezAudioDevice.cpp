/*
 * Opens an OpenAL device with one context and makes that current; close undoes this in reverse and
 * nulls both pointers, so it may be repeated or follow a half-finished open.
 */
#include "tezAudioDevice.h"

namespace tez
{
    cAudioDevice::~cAudioDevice()
    {
        close();
    }

    Bool cAudioDevice::open(const String& _deviceName)
    {
        close();
        mDevice = alcOpenDevice(_deviceName.empty() ? nullptr : _deviceName.c_str());
        if (!mDevice)
            return false;
        mContext = alcCreateContext(mDevice, nullptr);
        if (!mContext || !alcMakeContextCurrent(mContext))
        {
            close();
            return false;
        }
        return true;
    }

    void cAudioDevice::close()
    {
        if (mContext)
        {
            // A context must not be current when it is destroyed.
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(mContext);
        }
        if (mDevice)
            alcCloseDevice(mDevice);
        mContext = nullptr;
        mDevice = nullptr;
    }
}
