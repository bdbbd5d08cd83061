// The most used control, and the base of buttons, progress bars, list boxes,
// borders and dialogs: a control with show, hide and process callbacks that
// plays its frame animation while it is processed.
#pragma once

#include "uiControl.h"

namespace tez
{
    class cPicture : public cControl
    {
    public:
        // A callback taking the sender view.
        typedef void (*fOnView)(cView* _sender);

        explicit cPicture(cView* _parent);
        // The control's copy with the callbacks.
        cPicture(const cPicture& _other);

        // VT_PICTURE.
        Int getType() override;
        // onProcess, the animation step with the frame time when the state
        // plays its animation, the process callbacks.
        void process() override;
        void loadXML(iXml* _xml) override;
        // The control's event, then onShow (onHide); they run as often as the
        // events do.
        void showed() override;
        void hid() override;

        // Set by the owner; null means none.
        fOnView onHide = nullptr;
        fOnView onShow = nullptr;
        fOnView onProcess = nullptr;
    };
}
