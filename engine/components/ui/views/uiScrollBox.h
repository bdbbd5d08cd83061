// A slider: a plain button that is the track, with a draggable knob (another
// plain button, its child) placed along it by a value between a minimum and a
// maximum. "Layout" 0 runs the track horizontally across the box's width, 1
// vertically across its height; the knob's centre runs from one end of the
// track (value = Min) to the other (value = Max) on the box's centre line.
//
// Pressing the knob or the track starts a drag: while it lasts, every
// processed frame maps the pointer's coordinate along the track, clamped to
// the track, onto the value, reports a changed value and moves the knob. The
// drag ends on the release of whichever was pressed, when the knob is hidden,
// or when the owner calls endDrag. A box whose Max equals Min, or whose track
// has no length (another "Layout"), keeps its value while dragged.
//
// Layout: the plain button's attributes, the child "Slider" (the knob, a plain
// button), "Max", "Min", "Value" and "Layout".
#pragma once

#include "uiButton.h"

namespace tez
{
    class cScrollBox : public cButton
    {
    public:
        // Raised with the box and the new value after a drag changed it.
        typedef void (*fOnScrollValue)(cView* _sender, Float _value);
        // Raised with the box and true when a drag starts, false when it ends.
        typedef void (*fOnScrollDrag)(cView* _sender, Bool _dragging);

        // The knob. Its parent is always its scroll box.
        class cSlider : public cButton
        {
        public:
            explicit cSlider(cScrollBox* _box);
            cSlider(const cSlider&) = delete;
            cSlider& operator=(const cSlider&) = delete;

            // Ends the box's drag, then the button's event.
            void hid() override;
            // The button's press, then the box's drag starts (even when the
            // press itself was ignored: a frozen or inactive knob).
            void clicked() override;
            // The button's release, then the box's drag ends.
            void unclicked() override;

        protected:
            // The box deletes its knob while the box is still whole.
            friend class cScrollBox;
            ~cSlider() override = default;

        private:
            // The scroll box; null once the knob has been detached from it.
            cScrollBox* getBox() const;
        };

        // Range 0..1, value 0, horizontal; the knob is created under the box.
        explicit cScrollBox(cView* _parent);
        cScrollBox(const cScrollBox&) = delete;
        cScrollBox& operator=(const cScrollBox&) = delete;

        // While dragging: the pointer mapped onto the value (see above). The
        // picture's own per-frame step does not run.
        void process() override;
        // The button's attributes; then the child "Slider" to the knob; "Max",
        // "Min", "Value" (absent: kept); "Layout" (absent: 0, horizontal);
        // then the knob is placed.
        void loadXML(iXml* _xml) override;
        // The button's press, then a drag starts unless one is under way.
        void clicked() override;
        // The button's release, then a drag under way ends.
        void unclicked() override;

        // Getters return the member; setters only store.
        virtual fOnScrollDrag& getOnDrag();
        virtual void setOnDrag(const fOnScrollDrag& _callback);
        virtual fOnScrollValue& getOnValueChanged();
        virtual void setOnValueChanged(const fOnScrollValue& _callback);

        // Puts the knob's centre where the value lies along the track; with
        // Max equal to Min, at the track's start.
        void placeSlider();
        // Marks the drag and raises onDrag with true.
        void beginDrag();
        // Clears the drag and raises onDrag with false; owners call it to break
        // a drag.
        void endDrag();

        // The value; setValue only stores it: call placeSlider to move the knob.
        Float getValue() const { return mValue; }
        void setValue(Float _value) { mValue = _value; }
        Float getMin() const { return mMin; }
        Float getMax() const { return mMax; }
        // Only stores the range: call placeSlider to move the knob.
        void setRange(Float _min, Float _max)
        {
            mMin = _min;
            mMax = _max;
        }
        // 0 horizontal, 1 vertical.
        Int getLayout() const { return mLayout; }
        Bool isDragging() const { return mIsDragging; }
        cSlider* getSlider() const { return mSlider; }

    protected:
        // Deletes the knob while the box is still whole.
        ~cScrollBox() override;

        cSlider* mSlider = nullptr;
        Int mLayout = 0;
        Bool mIsDragging = false;
        Float mMax = 1;
        Float mMin = 0;
        Float mValue = 0;
        fOnScrollValue onValueChanged = nullptr;
        fOnScrollDrag onDrag = nullptr;

    private:
        // The track: its direction and the coordinates of its ends along it,
        // from the box's aligned centre and size. No track (zero axis, ends at
        // 0) for a "Layout" other than 0 and 1.
        void getTrack(cVector2& _axis, Float& _lo, Float& _hi) const;
    };
}
