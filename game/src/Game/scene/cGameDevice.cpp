#include "Game/scene/cGameDevice.h"

#include "Data/sDeviceConfig.h"
#include "Game/scene/cDeviceTip.h"
#include "Game/scene/iCafeViews.h"
#include "Game/scene/iDeviceDisplays.h"
#include "Game/scene/iDevicePoints.h"
#include "Game/scene/cGamePole.h"
#include "Game/scene/sActionPoint.h"
#include "Data/iArch.h"
#include "utils/tezCallStack.h"
#include "utils/tezXml.h"

#include <algorithm>
#include <cmath>

namespace
{
    // _role is one single role of _roles.
    bool isSingleRole(tez::UInt _role, tez::UInt _roles)
    {
        return _role != 0 && (_role & (_role - 1)) == 0 && (_role & _roles) != 0;
    }
}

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
      mReadyCounts(_other.mReadyCounts),
      mOutputMasks(_other.mOutputMasks)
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
        tez::rethrowTraced("void cGameDevice::loadXML(iXml* _xml)");
    }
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

void cGameDevice::mount(tez::Bool _mount, tez::Bool /*_second*/)
{
    try
    {
        if (_mount == mMounted)
            return;
        mMounted = _mount;
        if (_mount)
            mFreeAP = 0;
        cGamePole* pole = cGamePole::getInstance();
        iDevicePoints* points = iDevicePoints::getInstance();
        const sGeometry& footprint = getFootprint();
        const sPoleCell* cell = getCellPos();
        // Without the floor (gone before its last devices) its cells, and the
        // points it owns, are gone: nothing is left to block or free.
        if (!cell || !pole)
            return;
        for (size_t number = 0; number < footprint.cells.size(); ++number)
        {
            const sGeometryCell& part = footprint.cells[number];
            const sCellPoint key{cell->mColumn + part.x - footprint.OrgX, cell->mRow + part.y - footprint.OrgY};
            if (part.path == 1)
            {
                if (_mount)
                    pole->blockCell(key.mX, key.mY);
                else
                    pole->unblockCell(key.mX, key.mY);
            }
            const bool service = isSingleRole(part.role, sActionPoint::ROLES_SERVICE);
            if (!points || !(service || isSingleRole(part.role, sActionPoint::ROLES_MOUNT)))
                continue;
            if (!_mount)
            {
                points->removeActionPoint(key);
                continue;
            }
            const tez::Vector3 none = tez::Vector3::ZERO;
            const tez::Int index = part.index != sGeometryCell::kNoIndex ? tez::Int(part.index) : tez::Int(number);
            points->addActionPoint(key, this, part.role, part.GarbageOffset, part.angle, index,
                                   service ? part.TortOffset : none, service ? part.CofeOffset : none,
                                   service ? part.IceOffset : none);
            if (service)
                ++mFreeAP;
        }
    }
    catch (...)
    {
        tez::rethrowTraced("void cGameDevice::mount()");
    }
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

tez::Int cGameDevice::getFreeSeatPoints() const
{
    const std::vector<sGeometryCell>& cells = getFootprint().cells;
    return tez::Int(std::count_if(cells.begin(), cells.end(), [](const sGeometryCell& _cell) {
        return _cell.role == sActionPoint::ROLE_TABLE_SEAT;
    }));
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
