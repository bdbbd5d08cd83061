#include "cTipBase.h"

#include "iScreenAnchor.h"
#include "screenMetrics.h"
#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezTime.h"
#include "utils/tezXml.h"

#include <algorithm>

namespace
{
    // One axis of the placement: the anchor coordinate moved by the offset,
    // to the far side when the anchor lies at or past the middle and flipping
    // is allowed. Sets _mirrored only when flipping is allowed.
    tez::Float placeOnAxis(tez::Float _anchor, tez::Float _offset, tez::Float _middle, bool _canFlip,
                           bool& _mirrored, bool& _decided)
    {
        _decided = _canFlip;
        if (!_canFlip)
            return _anchor + _offset;
        _mirrored = !(_anchor < _middle);
        return _mirrored ? _anchor - _offset : _anchor + _offset;
    }

    // A centre moved just enough that the extent of _half either side of it
    // lies between _low and _high; the low edge wins when it cannot.
    tez::Float keepBetween(tez::Float _centre, tez::Float _half, tez::Float _low, tez::Float _high)
    {
        return std::max(_low + _half, std::min(_centre, _high - _half));
    }
}

cTipBase::cTipBase(tez::cView* _parent) : cUnion(_parent)
{
}

void cTipBase::loadXML(tez::iXml* _xml)
{
    try
    {
        cUnion::loadXML(_xml);
        tez::fromString(mCanFlipVertical, _xml->getAttribute("CanFlipVertical"));
        tez::fromString(mCanFlipHorizontal, _xml->getAttribute("CanFlipHorizontal"));
        tez::fromString(mCanAutohide, _xml->getAttribute("CanAutohide"));
        tez::fromString(mMakeAutohide, _xml->getAttribute("MakeAutohide"));
        tez::fromString(mAutoHideTime, _xml->getAttribute("AutoHideTime"));
        tez::fromString(mAutoPos, _xml->getAttribute("AutoPos"));
        tez::fromString(mOffset, _xml->getAttribute("Offset"));
        tez::fromString(mBeside, _xml->getAttribute("Beside"));
        tez::fromString(mDelay, _xml->getAttribute("Delay"));
    }
    catch (...)
    {
        tez::rethrowTraced("cTipBase::loadXML");
    }
}

void cTipBase::updatePos()
{
    try
    {
        tez::cVector2 anchor;
        if (mAnchorControl)
            mAnchorControl->getAlignedPosition(anchor);
        else if (mAnchorActor)
            anchor = mAnchorActor->getScreenPos();

        const tez::cVector2 resolution = screenMetrics::getResolution();
        const tez::cVector2 offset = getPlacingOffset();
        bool mirrored = false, decided = false;
        const tez::Float y =
            placeOnAxis(anchor.y, offset.y, resolution.y / 2, mCanFlipVertical, mirrored, decided);
        if (decided)
            setInverceY(mirrored);
        const tez::Float x =
            placeOnAxis(anchor.x, offset.x, resolution.x / 2, mCanFlipHorizontal, mirrored, decided);
        if (decided)
            setInverceX(mirrored);
        // The whole tip stays on the screen, also next to an anchor at its edge.
        const tez::cVector2 topLeft = screenMetrics::topLeftUI();
        const tez::cVector2 bottomRight = screenMetrics::bottomRightUI(screenMetrics::getViewportSize());
        const tez::cVector2& size = getSize();
        setPosition(tez::cVector2(keepBetween(x, size.x / 2, topLeft.x, bottomRight.x),
                                  keepBetween(y, size.y / 2, topLeft.y, bottomRight.y)));
    }
    catch (...)
    {
        tez::rethrowTraced("cTipBase::updatePos");
    }
}

tez::cVector2 cTipBase::getPlacingOffset() const
{
    const tez::cVector2 anchorSize = mAnchorControl ? mAnchorControl->getSize() : tez::cVector2();
    const tez::cVector2& size = getSize();
    return tez::cVector2(mOffset.x + mBeside.x * (anchorSize.x + size.x) / 2,
                         mOffset.y + mBeside.y * (anchorSize.y + size.y) / 2);
}

void cTipBase::showed()
{
    cUnion::showed();
    mDelayClock = 0;
}

void cTipBase::absoluteProcess()
{
    if (mDelay != 0 && getTransformState() == TRANSFORM_SHOWING)
    {
        mDelayClock += tez::iTime::getInstance()->getFrameTime();
        if (mDelayClock < mDelay)
            return;
    }
    cUnion::absoluteProcess();
    if (getTransformState() != TRANSFORM_IDLE && mAutoPos)
        updatePos();
}

void cTipBase::process()
{
    cUnion::process();
    if (mAutoPos)
        updatePos();
    if (mAutoHideTime == 0)
        return;
    mAutoHideClock += tez::iTime::getInstance()->getFrameTime();
    if (mAutoHideClock >= mAutoHideTime)
    {
        hideAnimated();
        mAutoHideClock = 0;
    }
}
