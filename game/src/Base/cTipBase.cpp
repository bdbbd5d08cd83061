/*
 * Places a tip next to its anchor and adds a show delay and an auto-hide clock to the transforms
 * of cUnion. updatePos takes the anchor point, adds getPlacingOffset, flips where allowed and
 * keeps the result on the screen. Two ticks drive it: process while the tip is enabled, and
 * absoluteProcess while a transform runs, because cUnion disables the tip for that time. Both
 * clocks advance by the kit's frame time.
 */
#include "cTipBase.h"

#include "cWidgetKit.h"
#include "iScreenAnchor.h"
#include "cScreenMetrics.h"
#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezTime.h"
#include "utils/tezXml.h"

namespace
{
    // One axis of the placement: the anchor coordinate moved by the offset,
    // to the far side when the anchor lies at or past the middle and flipping
    // is allowed. Sets _mirrored only when flipping is allowed.
    tez::Float placeOnAxis(tez::Float _anchor, tez::Float _offset, tez::Float _middle, bool _canFlip,
                           bool& _mirrored, bool& _decided)
    {
        // Tells the caller whether _mirrored was set; without flipping it keeps its old value.
        _decided = _canFlip;
        if (!_canFlip)
            return _anchor + _offset;
        // An anchor exactly on the middle counts as the far side. With middle 384 and offset 30,
        // an anchor at 700 gives 670 and mirrors, one at 100 gives 130.
        _mirrored = !(_anchor < _middle);
        return _mirrored ? _anchor - _offset : _anchor + _offset;
    }
}

cTipBase::cTipBase(tez::cView* _parent, cWidgetKit& _kit) : cUnion(_parent, _kit)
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
        // The control wins over the actor here and in getPlacingOffset; the two choices must
        // agree, or one anchor's point would get the other's offset.
        if (mAnchorControl)
            mAnchorControl->getAlignedPosition(anchor);
        else if (mAnchorActor)
            anchor = mAnchorActor->getScreenPos();

        const cScreenMetrics& screen = kit().getScreen();
        const tez::cVector2 resolution = screen.getResolution();
        const tez::cVector2 offset = getPlacingOffset();
        bool mirrored = false, decided = false;
        const tez::Float y =
            placeOnAxis(anchor.y, offset.y, resolution.y / 2, mCanFlipVertical, mirrored, decided);
        if (decided)
            setInverceY(mirrored);
        const tez::Float x =
            placeOnAxis(anchor.x, offset.x, resolution.x / 2, mCanFlipHorizontal, mirrored, decided);
        // When horizontal flipping is off, mirrored still holds the vertical result, so decided
        // has to guard this call.
        if (decided)
            setInverceX(mirrored);
        // The whole tip stays on the screen, also next to an anchor at its edge.
        const tez::cVector2 topLeft = screen.topLeftUI();
        const tez::cVector2 bottomRight = screen.bottomRightUI(screen.getViewportSize());
        const tez::cVector2& size = getSize();
        setPosition(tez::cVector2(cScreenMetrics::keepBetween(x, size.x / 2, topLeft.x, bottomRight.x),
                                  cScreenMetrics::keepBetween(y, size.y / 2, topLeft.y, bottomRight.y)));
    }
    catch (...)
    {
        tez::rethrowTraced("cTipBase::updatePos");
    }
}

tez::cVector2 cTipBase::getPlacingOffset() const
{
    const tez::cVector2 anchorSize = mAnchorControl ? mAnchorControl->getSize() : tez::cVector2();
    const tez::cVector2 offset = !mAnchorControl && mAnchorActor ? getSceneOffset() : mOffset;
    const tez::cVector2& size = getSize();
    // With an anchor 100 wide, a tip 60 wide, Beside x 1 and Offset x 5 this gives 5 + 160 / 2 =
    // 85, which leaves a gap of 5 between the two edges.
    return tez::cVector2(offset.x + mBeside.x * (anchorSize.x + size.x) / 2,
                         offset.y + mBeside.y * (anchorSize.y + size.y) / 2);
}

tez::cVector2 cTipBase::getSceneOffset() const
{
    const tez::Float scale = kit().getScreen().sceneScale();
    return tez::cVector2(mOffset.x * scale, mOffset.y * scale);
}

void cTipBase::showed()
{
    cUnion::showed();
    mDelayClock = 0;
}

void cTipBase::absoluteProcess()
{
    // Returning before the union's tick keeps its elapsed time at 0, so the fade starts only after
    // the delay. The state check limits this to shows; a hide is not held back.
    if (mDelay != 0 && getTransformState() == TRANSFORM_SHOWING)
    {
        mDelayClock += kit().getTime().getFrameTime();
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
    mAutoHideClock += kit().getTime().getFrameTime();
    if (mAutoHideClock >= mAutoHideTime)
    {
        // Hiding from the idle state disables the tip, which stops this clock until the tip is
        // enabled again.
        hideAnimated();
        mAutoHideClock = 0;
    }
}
