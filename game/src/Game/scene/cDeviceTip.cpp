/*
 * Stands a tip beside the screen point its device gives for the shown output. The plain updatePos
 * fetches that point and hands it to the other overload, which settles each axis separately and
 * moves the tip.
 */
#include "Game/scene/cDeviceTip.h"

#include "Game/scene/iOutputAnchor.h"
#include "utils/tezCallStack.h"

namespace
{
    // One axis: the point moved by the offset, to the near side (and not
    // mirrored) when the far side would cross the screen's low edge 0.
    tez::Float placeOnAxis(tez::Float _at, tez::Float _offset, tez::Float _size, bool _canFlip, bool& _mirrored)
    {
        if (!_canFlip)
            return _at + _offset;
        // With _at 100, _offset 20 and _size 60 the far side ends at 100 - 20 - 30 = 50, so the
        // tip goes to 80, mirrored; with _at 40 it would end at -10, so it goes to 60.
        _mirrored = !((_at - _offset) - _size * 0.5f < 0);
        return _mirrored ? _at - _offset : _at + _offset;
    }
}

cDeviceTip::cDeviceTip(cWidgetKit& _kit, const iOutputAnchor& _device)
    : cTipBase(nullptr, _kit), mDevice(_device)
{
}

void cDeviceTip::updatePos()
{
    try
    {
        tez::cVector2 at;
        if (mDevice.getOutputScreenPos(mOutput, at))
            updatePos(at);
    }
    catch (...)
    {
        tez::rethrowTraced("cDeviceTip::updatePos");
    }
}

void cDeviceTip::updatePos(const tez::cVector2& _at)
{
    const tez::cVector2 offset = getSceneOffset();
    const tez::cVector2& size = getSize();
    bool mirrored = false;
    const tez::Float y = placeOnAxis(_at.y, offset.y, size.y, canFlipVertical(), mirrored);
    if (canFlipVertical())
        setInverceY(mirrored);
    const tez::Float x = placeOnAxis(_at.x, offset.x, size.x, canFlipHorizontal(), mirrored);
    if (canFlipHorizontal())
        setInverceX(mirrored);
    setPosition(tez::cVector2(x, y));
}
