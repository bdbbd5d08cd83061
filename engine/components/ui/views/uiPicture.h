// The most used control, and the base of buttons, progress bars, list boxes,
// borders and dialogs: a control with show, hide and process callbacks that
// plays its frame animation while it is processed. A plain picture with no
// process callback, no per-frame callbacks and no animation playing has nothing
// to do each frame and is not walked by the process walk.
#pragma once

#include "uiControl.h"
#include "uiProcessHook.h"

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
        // A process callback, per-frame callbacks or a playing animation; a
        // class derived from a picture may work in its own process and so
        // always has work.
        Bool hasProcessWork() const override;
        void loadXML(iXml* _xml) override;
        // The control's event, then onShow (onHide); they run as often as the
        // events do.
        void showed() override;
        void hid() override;

        // Set by the owner; null means none.
        fOnView onHide = nullptr;
        fOnView onShow = nullptr;
        cProcessHook onProcess{*this};

    protected:
        ~cPicture() override = default;
    };
}
