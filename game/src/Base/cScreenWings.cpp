/*
 * Fills the strips between a backdrop and the screen's sides with two child pictures that draw
 * from the backdrop's own picture. process and showed both go through fitScreen to fit, which
 * measures each gap and picks the picture columns for it; fitWing then applies them. The backdrop
 * is read afresh on each fit, so moving, resizing or re-texturing it needs no call here.
 */
#include "cScreenWings.h"

#include "Base/cScreenMetrics.h"
#include "ui/views/uiPicture.h"
#include "utils/tezRect.h"

#include <algorithm>
#include <cmath>

using namespace tez;

cScreenWings::cScreenWings(cControl* _backdrop, const cScreenMetrics& _screen)
    : cView(_backdrop), mScreen(_screen), mBackdrop(_backdrop), mLeft(new cPicture(this)), mRight(new cPicture(this))
{
    show();
    enable();
}

void cScreenWings::fit(const cVector2& _topLeft, const cVector2& _bottomRight)
{
    const cVector2& centre = mBackdrop->getPosition();
    const cVector2& size = mBackdrop->getSize();
    const Float imageWidth = mBackdrop->getImageSize().x;
    const cRect& shown = mBackdrop->getTextureRect();
    const Float left = centre.x - size.x * 0.5f;
    const Float right = centre.x + size.x * 0.5f;
    // Picture pixels per UI unit across the backdrop.
    const Float scale = size.x > 0 ? (shown.right - shown.left) / size.x : 0;
    // At 2 picture pixels per unit a gap of 50 units needs 100 columns: with shown.left at 200 the
    // wing takes 100 to 200 unstretched, with 60 it stretches 0 to 60 over the gap.
    const Float leftNeed = std::max(0.0f, left - _topLeft.x) * scale;
    const Float rightNeed = std::max(0.0f, _bottomRight.x - right) * scale;
    // The half keeps the column inside a narrow picture: a width of 6 gives 3, so the left wing
    // draws 3 to 4 and the right one 2 to 3.
    const Float inset = std::min(EDGE_INSET, std::floor(imageWidth * 0.5f));
    if (shown.left >= 1)
        fitWing(*mLeft, _topLeft.x, left, std::max(0.0f, shown.left - leftNeed), shown.left);
    else
        fitWing(*mLeft, _topLeft.x, left, inset, inset + 1);
    if (imageWidth - shown.right >= 1)
        fitWing(*mRight, right, _bottomRight.x, shown.right, std::min(imageWidth, shown.right + rightNeed));
    else
        fitWing(*mRight, right, _bottomRight.x, imageWidth - 1 - inset, imageWidth - inset);
}

void cScreenWings::fitWing(cPicture& _wing, Float _from, Float _to, Float _columnFrom, Float _columnTo)
{
    // A gap under half a unit counts as none; so does a negative one, where the backdrop reaches
    // past the screen.
    if (_to - _from < 0.5f)
    {
        if (_wing.isOwnVisible())
            _wing.hide();
        return;
    }
    const cVector2& centre = mBackdrop->getPosition();
    const cVector2& size = mBackdrop->getSize();
    // Picture, columns, place and depth are set only when they differ, so a fit that changes
    // nothing leaves them alone.
    if (_wing.getPicture() != mBackdrop->getPicture())
        _wing.setPicture(mBackdrop->getPicture());
    const cRect& shown = mBackdrop->getTextureRect();
    const cRect columns(_columnFrom, shown.top, _columnTo - _columnFrom, shown.bottom - shown.top);
    if (!(_wing.getTextureRect() == columns))
        _wing.setTextureRect(columns);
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
    fitScreen();
}

void cScreenWings::showed()
{
    cView::showed();
    fitScreen();
}

void cScreenWings::fitScreen()
{
    fit(mScreen.topLeftUI(), mScreen.bottomRightUI(mScreen.getViewportSize()));
}
