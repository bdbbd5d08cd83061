// A button that shows one frame of its picture's frame grid per state:
// "FrameNormal", "FramePressed", "FrameHover" and "FrameDisabled". The frame
// animation does not play.
#pragma once

#include "uiButtonPrototype.h"

namespace tez
{
    class cAnimButton : public cButtonPrototype
    {
    public:
        explicit cAnimButton(cView* _parent);
        // The prototype's copy with the four frame numbers.
        cAnimButton(const cAnimButton& _other);

        // The prototype's attributes, then the four frame numbers (absent:
        // kept); stops the frame animation and puts the button into the
        // normal state when it is enabled in its chain, else the disabled
        // one, showing that state's frame.
        void loadXML(iXml* _xml) override;
        // Selects the state's frame (a value outside the four states selects
        // none); the sprite is rebuilt in every case.
        void setStatePicture(eButtonState _state) override;

    protected:
        ~cAnimButton() override = default;

        UInt mFrameNormal = 0;
        UInt mFramePressed = 0;
        UInt mFrameHover = 0;
        UInt mFrameDisabled = 0;
    };
}
