// A picture that shows a value between 0 and a maximum by cropping itself: the
// part next to one edge, the moving edge, is cut away on the screen and on the
// texture in proportion to the missing value, so the image is never squeezed.
// An optional lid (a cap or pointer) sits at the middle of the moving edge and
// hides while the value is 0.
//
// Game code sets the current or maximum value and then calls progressChanged.
#pragma once

#include "uiPicture.h"

namespace tez
{
    class cProgressFloat : public cPicture
    {
    public:
        // The edge that moves with the value.
        enum eSide : UInt
        {
            SIDE_LEFT = 0,
            SIDE_RIGHT = 1,
            SIDE_TOP = 2,
            SIDE_BOTTOM = 3
        };

        // An empty bar of maximum 100 that moves its top edge.
        explicit cProgressFloat(cView* _parent);
        // The clone of a prototype: the picture's copy with the values and the
        // side; a source lid is copied into a lid of the clone's own. The
        // clone is rebuilt and its lid placed.
        cProgressFloat(const cProgressFloat& _other);

        // The picture's attributes, then "ProgressMaxValue" and
        // "ProgressCurrentValue" (kept when absent), "Side" (0 when absent) and
        // a child element "Lid" that makes a new lid (an earlier lid stays an
        // ordinary child); then progressChanged.
        void loadXML(iXml* _xml) override;
        // Rebuilds the single sprite when the changed flag is set: the picture
        // cropped towards the moving edge, untiled. Brings the current value
        // into 0..maximum first; a maximum that is not positive shows an empty
        // bar.
        void makeTransform() override;

        // eSide; any other value draws the whole picture and leaves the lid.
        virtual UInt& getSide();
        // Stores the side; nothing is rebuilt.
        virtual void setSide(const UInt& _side);

        // Rebuilds the bar, then places the lid at the middle of the moving
        // edge and shows it, or hides it while the value is 0.
        void progressChanged();

        Float getMaxValue() const { return mMaxValue; }
        void setMaxValue(Float _value) { mMaxValue = _value; }
        Float getCurrentValue() const { return mCurrentValue; }
        void setCurrentValue(Float _value) { mCurrentValue = _value; }
        // Null without lid.
        cPicture* getLid() const { return mLid; }

    protected:
        // The lid goes with the children.
        ~cProgressFloat() override;

        Float mMaxValue = 100;
        Float mCurrentValue = 0;
        UInt mSide = SIDE_TOP;
        cPicture* mLid = nullptr;

    private:
        // The share of the bar that is cut away, 0..1.
        Float clampedCut();
        void buildSprite();
        void placeLid();
    };
}
