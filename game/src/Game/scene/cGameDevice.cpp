#include "Game/scene/cGameDevice.h"

#include "Data/iArch.h"
#include "Data/sDeviceConfig.h"
#include "Game/scene/cBillboardAnimation.h"
#include "Game/scene/cDeviceTip.h"
#include "Game/scene/iCafeViews.h"
#include "Game/scene/iDeviceDisplays.h"
#include "utils/tezCallStack.h"
#include "utils/tezXml.h"

#include <algorithm>
#include <cmath>

cGameDevice::cGameDevice(const tez::String& _name) : cGameDecor(_name)
{
}

cGameDevice::cGameDevice(const cGameDevice& _other)
    : cGameDecor(_other),
      mId(_other.mId),
      mConfig(_other.mConfig),
      mCookTime(_other.mCookTime),
      mOutputMasks(_other.mOutputMasks),
      mReadyCount(_other.mReadyCount),
      mCompanion(_other.mCompanion)
{
}

cGameDevice::~cGameDevice()
{
    mount(false, false);
}

void cGameDevice::setConfig(const sDeviceConfig* _config)
{
    try
    {
        mConfig = _config;
        mDisplays.reset();
        // The displays are views: without the café's views (a café run without its screens) there are none.
        iCafeViews* views = iCafeViews::getInstance();
        if (_config && _config->mLoadSpeed != 0.0f && views)
            mDisplays = views->makeDeviceDisplays(*this, _config->mLoadSpeed);
    }
    catch (...)
    {
        tez::rethrowTraced("void cGameDevice::setConfig(const sDeviceConfig* _config)");
    }
}

tez::UInt cGameDevice::getType() const
{
    return TYPE_DEVICE;
}

void cGameDevice::loadXML(tez::iXml* _xml)
{
    try
    {
        cGameDecor::loadXML(_xml);
        static const char* const kOutputElements[kOutputCount] = {"ItemsAnimation", "ItemsAnimation1",
                                                                  "ItemsAnimation2"};
        for (tez::UInt output = 0; output < kOutputCount; ++output)
        {
            sClickMask& mask = mOutputMasks[output];
            mask = output == 0 ? getMask() : sClickMask();
            mask.mId = tez::Int(output) + 1;
            tez::iXml* element = nullptr;
            if (_xml->getChild(kOutputElements[output], element))
                loadMask(*element, mask);
        }
        tez::iXml* tip = nullptr;
        if (_xml->getChild("Tip", tip) && iCafeViews::getInstance())
        {
            mTip.reset(new cDeviceTip(*this));
            mTip->loadXML(tip);
            mTip->enable();
            mTip->setAnchor(static_cast<iScreenAnchor*>(this));
            mTip->updatePos();
            mTip->updatePos();
        }
    }
    catch (...)
    {
        tez::rethrowTraced("cGameDevice::loadXML");
    }
}

cBillboardAnimation* cGameDevice::getItemsAnimation(tez::Int _output) const
{
    if (_output < 0 || _output >= tez::Int(kOutputCount))
        return nullptr;
    return mItemsAnimations[size_t(_output)].get();
}

const cGameActor::sClickMask& cGameDevice::getOutputMask(tez::Int _output) const
{
    if (_output < 0 || _output >= tez::Int(kOutputCount))
        return getMask();
    return mOutputMasks[size_t(_output)];
}

tez::Bool cGameDevice::getOutputScreenPos(tez::Int _output, tez::cVector2& _at) const
{
    if (!hasScreenPos())
        return false;
    const tez::cVector2 device = getScreenPos();
    const tez::cVector2& mask = getOutputMask(_output).mOffset;
    _at = tez::cVector2(device.x + mask.x, device.y + mask.y);
    return true;
}

tez::Int cGameDevice::hitTest(const tez::cVector2& _point)
{
    return cGameDecor::hitTest(_point);
}

const tez::String& cGameDevice::getConfigId() const
{
    static const tez::String none;
    return mConfig ? mConfig->mId : none;
}

iPointDevice& pointDevice(cGameDevice& _device)
{
    return _device;
}

const iPointDevice& pointDevice(const cGameDevice& _device)
{
    return _device;
}

tez::Bool cGameDevice::isCookingDevice() const
{
    return mConfig && mWorkAnimation;
}

tez::Bool cGameDevice::usesLoading() const
{
    return mConfig && mConfig->mLoadSpeed != 0.0f;
}

tez::UInt cGameDevice::getReadyCount(tez::Int _output) const
{
    if (_output < 0 || _output >= tez::Int(kOutputCount))
        return 0;
    return mReadyCount[size_t(_output)];
}

void cGameDevice::setReadyCount(tez::Int _output, tez::UInt _count, tez::Bool /*_autoLoad*/)
{
    try
    {
        if (_output < 0 || _output >= tez::Int(kOutputCount))
            return;
        mReadyCount[size_t(_output)] = _count;
    }
    catch (...)
    {
        tez::rethrowTraced("cGameDevice::setReadyCount");
    }
}

void cGameDevice::startCooking(tez::UInt /*_portions*/)
{
}

void cGameDevice::finishCooking()
{
}

void cGameDevice::startLoading(tez::UInt /*_portions*/, tez::Int /*_output*/)
{
}

void cGameDevice::finishLoading()
{
}

void cGameDevice::process(tez::Float _seconds)
{
    try
    {
        cGameDecor::process(_seconds);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameDevice::process");
    }
}

void cGameDevice::serialize(iArch& _arch)
{
    try
    {
        std::array<uint32_t, kOutputCount> ready = mReadyCount;
        for (uint32_t& count : ready)
            _arch << count;
        if (!_arch.isReading() || _arch.hasFailed())
            return;
        mReadyCount = ready;
    }
    catch (...)
    {
        tez::rethrowTraced("cGameDevice::serialize");
    }
}

void cGameDevice::saveToProfile(const tez::String& _prefix)
{
    cGameDecor::saveToProfile(_prefix);
}

void cGameDevice::loadFromProfile(const tez::String& _prefix)
{
    cGameDecor::loadFromProfile(_prefix);
}
