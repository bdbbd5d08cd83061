// An animated button with a Checked flag that every release following a press
// toggles (also a release outside the button), and a tick picture, a child of
// the button, that is shown exactly while the flag is set. Layout: the
// animated button's attributes, "Checked" and the child "Tick".
#pragma once

#include "uiAnimButton.h"

namespace tez
{
    class cCheckButton : public cAnimButton
    {
    public:
        // A callback taking the button and the new Checked value.
        typedef void (*fOnCheck)(cView* _sender, Bool _checked);

        // Unchecked, with a new tick picture under the button.
        explicit cCheckButton(cView* _parent);
        // The animated button's copy with the Checked flag and a copy of the
        // source's tick of its own; the check callback is not copied.
        cCheckButton(const cCheckButton& _other);

        // The animated button's step, then the tick follows the flag.
        void process() override;
        // The animated button's attributes, the child "Tick" into the tick,
        // "Checked" (absent: kept); then the tick follows the flag.
        void loadXML(iXml* _xml) override;
        // The release, then the flag inverted and onCheck.
        void unclicked() override;

        // Getters return the member, setters only store: the tick follows at
        // the next processed frame.
        virtual fOnCheck& getOnCheck();
        virtual void setOnCheck(const fOnCheck& _callback);
        virtual Bool& getChecked();
        virtual void setChecked(const Bool& _checked);

        cPicture* getTick() const { return mTick; }

    protected:
        ~cCheckButton() override = default;

        fOnCheck onCheck = nullptr;
        cPicture* mTick;
        Bool mChecked = false;

    private:
        // Shows the tick while checked and hides it otherwise.
        void syncTick();
    };
}
