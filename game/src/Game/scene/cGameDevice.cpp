#include "Game/scene/cGameDevice.h"

#include "Game/sDeviceConfig.h"
#include "Game/scene/cActionPointMap.h"
#include "Game/scene/cGamePole.h"
#include "Game/iArch.h"
#include "utils/tezCallStack.h"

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
    if (cActionPointMap* points = cActionPointMap::getInstance())
        points->removeDevicePoints(this);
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
        cActionPointMap* points = cActionPointMap::getInstance();
        if (!_mount && points)
            points->removeDevicePoints(this);
        const sCellPoint& cell = getCellPos();
        for (const sFootprintCell& footprint : getFootprint())
        {
            const tez::Int x = cell.mX + footprint.mX;
            const tez::Int y = cell.mY + footprint.mY;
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
    if (_output >= 0 && _output < tez::Int(kOutputCount))
        mReadyCounts[size_t(_output)] = _count;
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
    }
    catch (...)
    {
        tez::rethrowTraced("cGameDevice::serialize");
    }
}
