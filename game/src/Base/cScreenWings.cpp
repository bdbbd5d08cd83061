#include "cScreenWings.h"

#include "Base/screenMetrics.h"
#include "ui/views/uiPicture.h"
#include "utils/tezRect.h"

#include <algorithm>
#include <cmath>

using namespace tez;

cScreenWings::cScreenWings(cControl* _backdrop)
    : cView(_backdrop), mBackdrop(_backdrop), mLeft(new cPicture(this)), mRight(new cPicture(this))
{
    show();
    enable();
}

void cScreenWings::fit(const cVector2& _topLeft, const cVector2& _bottomRight)
{
    const cVector2& centre = mBackdrop->getPosition();
    const cVector2& size = mBackdrop->getSize();
    const Float imageWidth = mBackdrop->getImageSize().x;
    const Float inset = std::min(EDGE_INSET, std::floor(imageWidth * 0.5f));
    fitWing(*mLeft, _topLeft.x, centre.x - size.x * 0.5f, inset);
    fitWing(*mRight, centre.x + size.x * 0.5f, _bottomRight.x, imageWidth - 1 - inset);
}

void cScreenWings::fitWing(cPicture& _wing, Float _from, Float _to, Float _column)
{
    if (_to - _from < 0.5f)
    {
        if (_wing.isOwnVisible())
            _wing.hide();
        return;
    }
    const cVector2& centre = mBackdrop->getPosition();
    const cVector2& size = mBackdrop->getSize();
    if (_wing.getPicture() != mBackdrop->getPicture())
        _wing.setPicture(mBackdrop->getPicture());
    const cRect column(_column, 0, 1, mBackdrop->getImageSize().y);
    if (!(_wing.getTextureRect() == column))
        _wing.setTextureRect(column);
    _wing.setSize(cVector2(_to - _from, size.y));
    const cVector2 place((_from + _to) * 0.5f, centre.y);
    if (_wing.getPosition() != place)
        _wing.setPosition(place);
    if (_wing.getDeep() != mBackdrop->getDeep())
        _wing.setDeep(mBackdrop->getDeep());
    if (!_wing.isOwnVisible())
        _wing.show();
}

void cScreenWings::process()
{
    cView::process();
    fit(screenMetrics::topLeftUI(), screenMetrics::bottomRightUI(screenMetrics::getViewportSize()));
}

void cScreenWings::showed()
{
    cView::showed();
    fit(screenMetrics::topLeftUI(), screenMetrics::bottomRightUI(screenMetrics::getViewportSize()));
}
