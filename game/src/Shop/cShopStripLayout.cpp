/*
 * Keeps a strip panel in place as the screen size changes. load stores the positions and shadow
 * distances as the layout gives them, and apply works out the real ones from these for a given
 * size, so load must run first. slide then reads the two ends that apply left behind.
 */
#include "Shop/cShopStripLayout.h"

#include "Base/cClipPicture.h"
#include "Base/cGamePanel.h"
#include "Base/cScreenMetrics.h"
#include "Base/cWidgetKit.h"
#include "Shop/shopStripInput.h"
#include "utils/tezFromString.h"
#include "utils/tezXml.h"

void cShopStripLayout::load(tez::iXml* _xml, const cGamePanel& _panel)
{
    tez::fromString(mLayoutShowPos, _xml->getAttribute("ShowPos"));
    tez::fromString(mLayoutHidePos, _xml->getAttribute("HidePos"));
    // Until apply runs, slide moves between the layout's own positions.
    mShowPos = mLayoutShowPos;
    mHidePos = mLayoutHidePos;
    const tez::Float resolution = _panel.kit().getScreen().getResolution().x;
    if (const cClipPicture* left = _panel.getSubPicture("ShadowLeft"))
        mLeftShadowOffset = left->getPosition().x;
    // Kept as a distance from the right edge: at a width of 1000, a shadow at 980 gives 20, which
    // apply subtracts from the screen's right edge.
    if (const cClipPicture* right = _panel.getSubPicture("ShadowRight"))
        mRightShadowOffset = resolution - right->getPosition().x;
}

void cShopStripLayout::apply(cGamePanel& _panel, const tez::cVector2& _screenSize)
{
    const cScreenMetrics& screen = _panel.kit().getScreen();
    const tez::cVector2 topLeft = screen.topLeftUI();
    const tez::cVector2 bottomRight = screen.bottomRightUI(_screenSize);
    _panel.setSize(tez::cVector2(screen.toUI(_screenSize).x, _panel.getSize().y));
    const tez::Float centre = (topLeft.x + bottomRight.x) / 2;
    const uint8_t bottom = tez::cControl::SA_BOTTOM;
    // Anchored from the layout's position, not from the last result, so repeated calls do not
    // drift.
    mShowPos = tez::cVector2(centre, screen.anchor(mLayoutShowPos, bottom, _screenSize).y);
    mHidePos = tez::cVector2(centre, screen.anchor(mLayoutHidePos, bottom, _screenSize).y);
    _panel.setPosition(_panel.isOwnVisible() && _panel.getTransformState() != cUnion::TRANSFORM_HIDING ? mShowPos
                                                                                                       : mHidePos);
    if (cClipPicture* left = _panel.getSubPicture("ShadowLeft"))
        left->setPosition(topLeft.x + mLeftShadowOffset, left->getPosition().y);
    if (cClipPicture* right = _panel.getSubPicture("ShadowRight"))
        right->setPosition(bottomRight.x - mRightShadowOffset, right->getPosition().y);
}

tez::cVector2 cShopStripLayout::slide(tez::Float _k) const
{
    // With the hide end at y 900 and the show end at 700, a _k of 0.25 gives 850.
    return tez::cVector2(mHidePos.x + (mShowPos.x - mHidePos.x) * _k, mHidePos.y + (mShowPos.y - mHidePos.y) * _k);
}

tez::Float cShopStripLayout::firstBoxX(tez::Float _left, tez::Float _originX, tez::Int _count, tez::Int _pageSize,
                                       tez::Float _boxOffset, tez::Float _scrollOffset)
{
    tez::Float x = _left + _originX;
    if (_count > _pageSize)
        return x - _scrollOffset;
    // Half the free width goes on each side: four boxes 200 apart on a screen 1000 wide start 100
    // further right. The scroll offset plays no part here.
    return x + (shopStripInput::screenWidth() - _boxOffset * tez::Float(_count)) * 0.5f;
}
