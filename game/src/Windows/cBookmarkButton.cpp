/*
 * Keeps a tab's label, icon and caption in step with its status. loadXML records their measures as
 * loaded, and setStatus works from those and not from the current ones, so repeated switching does
 * not add up. The layout must therefore be loaded before the status first changes.
 */
#include "cBookmarkButton.h"

#include "ui/views/uiPicture.h"
#include "ui/views/uiTextLine.h"
#include "utils/tezCallStack.h"
#include "utils/tezXml.h"

#include <cmath>

cBookmarkButton::cBookmarkButton(tez::cView* _parent)
    : cBookmark(_parent), mLabel(new tez::cPicture(this)), mIcon(new tez::cPicture(this)), mText(new tez::cTextLine(this))
{
}

void cBookmarkButton::loadXML(tez::iXml* _xml)
{
    try
    {
        cBookmark::loadXML(_xml);
        bindChildren(_xml, {{"Label", mLabel, OPTIONAL}, {"Icon", mIcon, OPTIONAL}, {"Text", mText, OPTIONAL}});
        // Read only after the base class and the children have loaded, because these values are
        // the measures that setStatus returns to.
        mLabelSize = mLabel->getSize();
        mIconSize = mIcon->getSize();
        mTextSize = mText->getSize();
        mTextScale = mText->getMultiplier();
        mLabelPos = mLabel->getPosition();
        mLabelOffset = mLabel->getPosition() - getPosition();
        mIconOffset = mIcon->getPosition() - getPosition();
        mTextOffset = mText->getPosition() - getPosition();
    }
    catch (...)
    {
        tez::rethrowTraced("cBookmarkButton::loadXML");
    }
}

void cBookmarkButton::setStatus(tez::Int _status)
{
    try
    {
        // Read before the base class takes the new status, or a change could not be noticed.
        const tez::Int old = getStatus();
        cBookmark::setStatus(_status);
        if (_status == old)
            return;
        if (_status == 1)
        {
            const tez::Float k = getLargeCoeff();
            // The label keeps its size, so half of the growth it would have had is taken off. With
            // k 1.5, offset 50 and size 20, the shift is 75 - (30 - 20) * 0.5 = 70.
            const tez::cVector2 shift = mLabelOffset * k - (mLabelSize * k - mLabelSize) * 0.5f;
            mLabel->setPosition(getPosition().x + std::trunc(shift.x), getPosition().y + std::trunc(shift.y));
            mIcon->setSize(mIconSize * k);
            mText->setSize(mTextSize * k);
            mText->setMultiplier(mTextScale * k);
        }
        else
        {
            mLabel->setPosition(mLabelPos);
            mIcon->setSize(mIconSize);
            mText->setSize(mTextSize);
            mText->setMultiplier(mTextScale);
        }
    }
    catch (...)
    {
        tez::rethrowTraced("cBookmarkButton::setStatus");
    }
}

void cBookmarkButton::showLabel(tez::Bool _show)
{
    mLabel->setVisible(_show);
}

void cBookmarkButton::showLock(tez::Bool _locked)
{
    mIcon->setAnimFrame(_locked ? 1 : 0);
}
