/*
 * Keeps a tab button's size and frame in step with its status; setStatus and button state changes
 * both end in setStatePicture, which picks the frame by status alone.
 */
#include "cBookmark.h"

#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezXml.h"

cBookmark::cBookmark(tez::cView* _parent) : tez::cAnimButton(_parent)
{
}

void cBookmark::loadXML(tez::iXml* _xml)
{
    try
    {
        tez::cAnimButton::loadXML(_xml);
        mNormalSize = getSize();
        tez::fromString(mLargeCoeff, _xml->getAttribute("LargeCoeff"));
    }
    catch (...)
    {
        tez::rethrowTraced("cBookmark::loadXML");
    }
}

void cBookmark::setStatePicture(tez::eButtonState _state)
{
    try
    {
        mLastState = _state;
        setAnimFrame(mStatus == 1 ? mFramePressed : mFrameNormal);
        markChanged();
    }
    catch (...)
    {
        tez::rethrowTraced("cBookmark::setStatePicture");
    }
}

void cBookmark::setStatus(tez::Int _status)
{
    try
    {
        // Scales from the loaded size, not the current one, so repeated switching does not
        // accumulate: 100 x 40 becomes 110 x 44 at 1.1, then 100 x 40 again.
        if (_status != mStatus)
            setSize(_status == 1 ? tez::cVector2(mNormalSize.x * mLargeCoeff, mNormalSize.y * mLargeCoeff)
                                 : mNormalSize);
        mStatus = _status;
        setStatePicture(mLastState);
    }
    catch (...)
    {
        tez::rethrowTraced("cBookmark::setStatus");
    }
}
