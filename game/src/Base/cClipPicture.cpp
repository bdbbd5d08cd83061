/*
 * Cuts a picture's sprite down to its clip rectangle by pulling in the corners and the texture
 * coordinates together. Both rectangles are stored as centre and size, and around turns them into
 * edges. makeSprite measures how far the picture sticks out on each side, has cutRange convert
 * those cuts into texture coordinates, and writes the resulting quad. setPosition carries the clip
 * rectangle along, whereas setClip places it independently of the picture.
 */
#include "cClipPicture.h"

#include "ui/views/uiSpriteFrame.h"
#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezRect.h"
#include "utils/tezXml.h"

#include <utility>

namespace
{
    tez::cRect around(const tez::cVector2& _centre, const tez::cVector2& _size)
    {
        return tez::cRect(_centre.x - _size.x / 2, _centre.y - _size.y / 2, _size.x, _size.y);
    }

    // Lower and upper texture coordinate of one axis, in image units: the
    // frame [_origin, _origin + _extent] pulled in by the cuts' share of the
    // picture's length, and swapped for a mirrored axis.
    std::pair<tez::Float, tez::Float> cutRange(tez::Float _origin, tez::Float _extent, tez::Float _lowCut,
                                               tez::Float _highCut, tez::Float _length, bool _mirrored)
    {
        // Converts a cut on screen into a cut in the image: 25 off a length of 100 with a frame
        // extent of 64 gives 16. A zero length counts as no cut, which avoids dividing by zero.
        const tez::Float low = _length != 0 ? _extent * _lowCut / _length : 0;
        const tez::Float high = _length != 0 ? _extent * _highCut / _length : 0;
        // On a mirrored axis the low screen side shows the upper end of the frame, so the low cut
        // comes off there: origin 0, extent 64 and a low cut of 16 give 48 down to 0.
        if (_mirrored)
            return {_origin + _extent - low, _origin + high};
        return {_origin + low, _origin + _extent - high};
    }
}

cClipPicture::cClipPicture(tez::cView* _parent) : tez::cPicture(_parent)
{
}

void cClipPicture::loadXML(tez::iXml* _xml)
{
    try
    {
        tez::cPicture::loadXML(_xml);
        tez::fromString(mClipPosition, _xml->getAttribute("ClipPosition"));
        tez::fromString(mClipSize, _xml->getAttribute("ClipSize"));
        if (!isClipping())
            return;
        const tez::cRect picture = around(mPosition, mSize);
        const tez::cRect clip = around(mClipPosition, mClipSize);
        if (picture.right < clip.left || picture.left > clip.right || picture.bottom < clip.top ||
            picture.top > clip.bottom)
            hide();
    }
    catch (...)
    {
        tez::rethrowTraced("void cClipPicture::loadXML(tez::iXml* _xml)");
    }
}

void cClipPicture::setPosition(const tez::cVector2& _position)
{
    // The offset is measured against the old position, so this has to come before the base class
    // stores the new one.
    mClipPosition.x += _position.x - mPosition.x;
    mClipPosition.y += _position.y - mPosition.y;
    tez::cPicture::setPosition(_position);
}

void cClipPicture::setClip(const tez::cVector2& _position, const tez::cVector2& _size)
{
    mClipPosition = _position;
    mClipSize = _size;
    markChanged();
}

void cClipPicture::makeSprite(tez::sSpriteElement& _sprite, tez::UInt _frame, tez::Float _alpha)
{
    try
    {
        if (!isClipping())
        {
            tez::cPicture::makeSprite(_sprite, _frame, _alpha);
            return;
        }
        const tez::cRect picture = around(mPosition, mSize);
        const tez::cRect clip = around(mClipPosition, mClipSize);
        // Each cut is 0 where the clip edge lies beyond the picture's: a picture from 0 to 100 and
        // a clip from 25 to 125 give a left cut of 25 and a right cut of 0.
        const tez::Float leftCut = clip.left > picture.left ? clip.left - picture.left : 0;
        const tez::Float rightCut = clip.right < picture.right ? picture.right - clip.right : 0;
        const tez::Float topCut = clip.top > picture.top ? clip.top - picture.top : 0;
        const tez::Float bottomCut = clip.bottom < picture.bottom ? picture.bottom - clip.bottom : 0;

        const tez::cSpriteFrame frame(*this, _frame, _alpha);
        const tez::cVector2& origin = frame.getCellOrigin();
        const tez::cVector2& extent = frame.getCellSize();
        const auto [uL, uR] = cutRange(origin.x, extent.x, leftCut, rightCut, mSize.x, mInverceX);
        const auto [vT, vB] = cutRange(origin.y, extent.y, topCut, bottomCut, mSize.y, mInverceY);

        const tez::cVector2 topLeft(picture.left + leftCut, picture.top + topCut);
        const tez::cVector2 bottomRight(picture.right - rightCut, picture.bottom - bottomCut);
        // Clockwise from the top left; the texture coordinates below must keep the same order.
        const tez::cVector2 corners[4] = {
            topLeft, {bottomRight.x, topLeft.y}, bottomRight, {topLeft.x, bottomRight.y}};
        const tez::cVector2 uv[4] = {{uL, vT}, {uR, vT}, {uR, vB}, {uL, vB}};
        // The frame writes texture, colour and flags; a clipped sprite keeps
        // to its raw position, neither rotated nor aligned.
        frame.fill(_sprite, corners, uv);
        for (int i = 0; i < 4; ++i)
            _sprite.corners[i].position = corners[i];
    }
    catch (...)
    {
        tez::rethrowTraced("void cClipPicture::makeSprite(tez::sSpriteElement& _sprite, tez::UInt _frame, "
                           "tez::Float _alpha)");
    }
}
