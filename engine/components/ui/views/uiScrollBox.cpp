/*
 * Turns the pointer's place along a track into a value, and a value back into the knob's position.
 * Both directions take the track from getTrack, so process and placeSlider agree on where its ends
 * lie. A press on the knob or the box sets mIsDragging through beginDrag; process works only while
 * that flag is set, and endDrag clears it.
 */
#include "uiScrollBox.h"

#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezXml.h"
#include <algorithm>

namespace tez
{
    cScrollBox::cSlider::cSlider(cScrollBox* _box) : cButton(_box)
    {
    }

    cScrollBox* cScrollBox::cSlider::getBox() const
    {
        // The cast gives null for a missing parent or one that is no scroll box, so callers test
        // the result.
        return dynamic_cast<cScrollBox*>(getParent());
    }

    void cScrollBox::cSlider::hid()
    {
        cScrollBox* box = getBox();
        // Without this the box would go on following the pointer while its knob is hidden.
        if (box && box->mIsDragging)
            box->endDrag();
        cButton::hid();
    }

    void cScrollBox::cSlider::clicked()
    {
        try
        {
            cButton::clicked();
            cScrollBox* box = getBox();
            // A press that arrives during a drag must not raise onDrag with true a second time.
            if (box && !box->mIsDragging)
                box->beginDrag();
        }
        catch (...)
        {
            rethrowTraced("void cScrollBox::cSlider::clicked()");
        }
    }

    void cScrollBox::cSlider::unclicked()
    {
        try
        {
            cButton::unclicked();
            cScrollBox* box = getBox();
            if (box && box->mIsDragging)
                box->endDrag();
        }
        catch (...)
        {
            rethrowTraced("void cScrollBox::cSlider::unclicked()");
        }
    }

    cScrollBox::cScrollBox(cView* _parent) : cButton(_parent)
    {
        try
        {
            mSlider = new cSlider(this);
        }
        catch (...)
        {
            rethrowTraced("cScrollBox::cScrollBox(cView *_parent)");
        }
    }

    cScrollBox::~cScrollBox()
    {
        // The knob asks its box about the drag when it is hidden; the view
        // tree would hide it only after this part of the box is gone.
        if (mSlider && mSlider->getParent() == this)
            delete mSlider;
    }

    void cScrollBox::process()
    {
        try
        {
            if (!mIsDragging)
                return;
            cVector2 axis;
            Float lo = 0, hi = 0;
            getTrack(axis, lo, hi);
            // The track length divides below, so a track without length stops here. The negated
            // test also stops a NaN length.
            if (mMax == mMin || !(hi > lo))
                return;
            const cVector2 point = pointer();
            // One axis component is 1 and the other 0, so the sum picks the pointer's x or y.
            const Float t = std::min(std::max(point.x * axis.x + point.y * axis.y, lo), hi);
            // On a track from 100 to 300 with a range of 0 to 1, a pointer at 150 gives 0.25.
            const Float value = mMin + (mMax - mMin) * (t - lo) / (hi - lo);
            if (value == mValue)
                return;
            // Stored before the callback, so a handler that calls getValue reads the new value.
            // The knob is placed afterwards from mValue, so a value the handler stores itself is
            // the one shown.
            mValue = value;
            if (onValueChanged)
                onValueChanged(this, value);
            placeSlider();
        }
        catch (...)
        {
            rethrowTraced("void cScrollBox::process()");
        }
    }

    void cScrollBox::loadXML(iXml* _xml)
    {
        try
        {
            cButton::loadXML(_xml);
            bindChildren(_xml, {{"Slider", mSlider, OPTIONAL}});
            fromString(mMax, _xml->getAttribute("Max"));
            fromString(mMin, _xml->getAttribute("Min"));
            fromString(mValue, _xml->getAttribute("Value"));
            mLayout = 0;
            fromString(mLayout, _xml->getAttribute("Layout"));
            // Comes last because the position depends on the size, range, value and layout read
            // above.
            placeSlider();
        }
        catch (...)
        {
            rethrowTraced("void cScrollBox::loadXML(iXml* xml_doc)");
        }
    }

    void cScrollBox::clicked()
    {
        try
        {
            cButton::clicked();
            if (!mIsDragging)
                beginDrag();
        }
        catch (...)
        {
            rethrowTraced("void cScrollBox::clicked()");
        }
    }

    void cScrollBox::unclicked()
    {
        cButton::unclicked();
        // The knob or the owner may have ended the drag already; the test avoids reporting its end
        // twice.
        if (mIsDragging)
            endDrag();
    }

    cScrollBox::fOnScrollDrag& cScrollBox::getOnDrag() { return onDrag; }
    void cScrollBox::setOnDrag(const fOnScrollDrag& _callback) { onDrag = _callback; }
    cScrollBox::fOnScrollValue& cScrollBox::getOnValueChanged() { return onValueChanged; }
    void cScrollBox::setOnValueChanged(const fOnScrollValue& _callback) { onValueChanged = _callback; }

    void cScrollBox::placeSlider()
    {
        try
        {
            cVector2 axis, centre;
            Float lo = 0, hi = 0;
            getTrack(axis, lo, hi);
            getAlignedPosition(centre);
            const Float share = mMax == mMin ? 0 : (mValue - mMin) / (mMax - mMin);
            const Float along = share * (hi - lo);
            // For a horizontal box 200 wide and centred at x 200, a share of 0.25 gives 50 along
            // the track, so the knob goes to x 150 and keeps the centre's y. Without a track it
            // sits at the centre.
            mSlider->setPosition(cVector2(centre.x - mSize.x * axis.x * 0.5f + along * axis.x,
                                          centre.y - mSize.y * axis.y * 0.5f + along * axis.y));
        }
        catch (...)
        {
            rethrowTraced("void cScrollBox::placeSlider()");
        }
    }

    void cScrollBox::beginDrag()
    {
        // Set before the callback, so a handler may call endDrag and the drag stays ended.
        mIsDragging = true;
        if (onDrag)
            onDrag(this, true);
    }

    void cScrollBox::endDrag()
    {
        mIsDragging = false;
        if (onDrag)
            onDrag(this, false);
    }

    void cScrollBox::getTrack(cVector2& _axis, Float& _lo, Float& _hi) const
    {
        cVector2 centre;
        getAlignedPosition(centre);
        _axis = cVector2(0, 0);
        _lo = _hi = 0;
        if (mLayout == 0)
        {
            _axis.x = 1;
            _lo = centre.x - mSize.x * 0.5f;
            _hi = centre.x + mSize.x * 0.5f;
        }
        else if (mLayout == 1)
        {
            _axis.y = 1;
            _lo = centre.y - mSize.y * 0.5f;
            _hi = centre.y + mSize.y * 0.5f;
        }
    }
}
