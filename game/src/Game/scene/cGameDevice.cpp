#include "Game/scene/cGameDevice.h"

#include "Data/sDeviceConfig.h"
#include "Game/scene/iCafeViews.h"
#include "Game/scene/iDeviceDisplays.h"
#include "Game/scene/iDevicePoints.h"
#include "Game/scene/cGamePole.h"
#include "Game/scene/sActionPoint.h"
#include "Data/iArch.h"
#include "utils/tezCallStack.h"

#include <algorithm>
#include <cmath>

cGameDevice::cGameDevice(const tez::String& _name) : cGameDecor(_name)
{
}

cGameDevice::cGameDevice(const cGameDevice& _other)
    : cGameDecor(_other),
      mConfig(_other.mConfig),
      mId(_other.mId),
      mCompanion(_other.mCompanion),
      mGarbageCount(_other.mGarbageCount),
      mLoadingTimer(_other.mLoadingTimer),
      mCookingTimer(_other.mCookingTimer),
      mReadyCounts(_other.mReadyCounts)
{
}

cGameDevice::~cGameDevice()
{
    if (iDevicePoints* points = iDevicePoints::getInstance())
        points->removeDevicePoints(this);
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
        refreshDisplays();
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

void cGameDevice::mount(tez::Bool _mount, tez::Bool /*_second*/)
{
    try
    {
        if (_mount == mMounted)
            return;
        mMounted = _mount;
        cGamePole* pole = cGamePole::getInstance();
        iDevicePoints* points = iDevicePoints::getInstance();
        if (!_mount && points)
            points->removeDevicePoints(this);
        const sPoleCell* cell = getCellPos();
        if (!cell)
            return;
        for (const sFootprintCell& footprint : getFootprint())
        {
            const tez::Int x = cell->mColumn + footprint.mX;
            const tez::Int y = cell->mRow + footprint.mY;
            if (pole && footprint.mBlocksPath)
            {
                if (_mount)
                    pole->blockCell(x, y);
                else
                    pole->unblockCell(x, y);
            }
            if (_mount && points && footprint.mRoles != 0)
            {
                sActionPoint point;
                point.mX = x;
                point.mY = y;
                point.mRoles = footprint.mRoles;
                point.mAngle = footprint.mAngle;
                point.mDevice = this;
                points->addActionPoint(point);
            }
        }
    }
    catch (...)
    {
        tez::rethrowTraced("void cGameDevice::mount()");
    }
}

tez::Bool cGameDevice::hasReadyProduct() const
{
    return mConfig && mConfig->mWorkSpeed != 0.0f;
}

tez::UInt cGameDevice::getReadyCount(tez::Int _output) const
{
    if (_output < 0 || _output >= tez::Int(kOutputCount))
        return 0;
    return mReadyCounts[size_t(_output)];
}

void cGameDevice::setReadyCount(tez::Int _output, tez::UInt _count, tez::Bool /*_startLoading*/)
{
    try
    {
        if (_output < 0 || _output >= tez::Int(kOutputCount))
            return;
        mReadyCounts[size_t(_output)] = _count;
        if (!mDisplays)
            return;
        if (_count == 0 && mReloadOutput != _output)
            mDisplays->showEmptyOutput(_output);
        else
            mDisplays->hideEmptyOutput(_output);
    }
    catch (...)
    {
        tez::rethrowTraced("void cGameDevice::setReadyCount(tez::Int _output, tez::UInt _count, tez::Bool)");
    }
}

void cGameDevice::refreshDisplays()
{
    const tez::UInt outputs = mConfig ? std::min(mConfig->mOutputCount, kOutputCount) : 0;
    for (tez::UInt output = 0; output < outputs; ++output)
        setReadyCount(tez::Int(output), getReadyCount(tez::Int(output)), false);
}

void cGameDevice::startLoading(tez::UInt _items, tez::Int _output)
{
    try
    {
        if (!mConfig || mConfig->mLoadSpeed == 0.0f || mReloadOutput >= 0 || _output < 0 ||
            _output >= tez::Int(kOutputCount))
            return;
        mReloadOutput = _output;
        mReloadItems = _items;
        mLoadingTimer = mConfig->mLoadSpeed;
        if (mDisplays)
        {
            mDisplays->hideEmptyOutput(_output);
            mDisplays->startReload();
        }
    }
    catch (...)
    {
        tez::rethrowTraced("void cGameDevice::startLoading(tez::UInt _items, tez::Int _output)");
    }
}

void cGameDevice::process(tez::Float _seconds)
{
    try
    {
        cGameDecor::process(_seconds);
        if (mReloadOutput < 0)
            return;
        mLoadingTimer -= _seconds;
        if (mLoadingTimer > 0.0f)
        {
            if (mDisplays)
                mDisplays->showReload(mConfig->mLoadSpeed - mLoadingTimer);
            return;
        }
        const tez::Int output = mReloadOutput;
        mLoadingTimer = 0.0f;
        mReloadOutput = -1;
        if (mDisplays)
            mDisplays->endReload();
        setReadyCount(output, mReloadItems, false);
    }
    catch (...)
    {
        tez::rethrowTraced("void cGameDevice::process(tez::Float _seconds)");
    }
}

void cGameDevice::serialize(iArch& _arch)
{
    try
    {
        uint32_t garbage = mGarbageCount;
        float loading = mLoadingTimer;
        float cooking = mCookingTimer;
        std::array<uint32_t, kOutputCount> ready = mReadyCounts;
        _arch << garbage << loading << cooking;
        for (uint32_t& count : ready)
            _arch << count;
        if (!_arch.isReading() || _arch.hasFailed())
            return;
        if (!(std::isfinite(loading) && loading >= 0.0f && std::isfinite(cooking) && cooking >= 0.0f))
        {
            _arch.fail("device " + std::to_string(mId) + " with a timer that cannot run");
            return;
        }
        mGarbageCount = garbage;
        mLoadingTimer = loading;
        mCookingTimer = cooking;
        mReadyCounts = ready;
        refreshDisplays();
    }
    catch (...)
    {
        tez::rethrowTraced("cGameDevice::serialize");
    }
}
