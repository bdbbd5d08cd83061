// The toolkit's confirmation dialog: a picture with a question and a yes and a
// no button, laid out by an XML file ("ui/YesNo.xml" unless another is named),
// that reports the player's choice through two callbacks. The dialog is a root
// view; it is modal towards one owner view, which it keeps disabled while it
// is itself enabled and gives back its enabled flag when it is disabled,
// hidden or destroyed. An owner that no longer exists is left alone.
//
// With "PauseYes" the yes button stays disabled for that many seconds of
// frame time after every appearance, so that a hurried click does not confirm.
//
// Layout, from the root element: "PauseYes" (seconds; absent: 0, no delay),
// the child "Background" (the dialog's own picture: picture, size, place,
// visibility and so on), "YesButton" and "NoButton" (captioned animated
// buttons) and "Text" (a paragraph), each required (a missing one is logged
// and its control left as made).
#pragma once

#include "uiPicture.h"
#include <cstdint>

namespace tez
{
    class cMultilineText;
    class cTextAnimButton;

    class cYesNo : public cPicture
    {
    public:
        // A choice callback, taking the dialog.
        typedef void (*onSelect)(cView* _dialog);

        // The dialog without a parent, modal towards _parent (may be null),
        // with its buttons and text as children and both choices discarding
        // the dialog; then the layout file _layout (empty: "ui/YesNo.xml")
        // is loaded through the resource manager.
        cYesNo(cView* _parent, String _layout = String());

        // The picture's step; an owner enabled meanwhile is disabled again;
        // then the yes delay: the time left shrinks by the frame time, and
        // the yes button is enabled once it is below 0, disabled before.
        void process() override;
        // See the layout above; a dialog its layout shows has the yes delay
        // from that first appearance on.
        void loadXML(iXml* _xml) override;
        // The picture's event; the yes delay starts again (the yes button is
        // disabled at once while it runs).
        void showed() override;
        // The view's event, then the owner is disabled.
        void enabled() override;
        // The view's event, then the owner is enabled again.
        void disabled() override;

        // A null callback makes that choice do nothing.
        void setOnYes(onSelect _fun);
        void setOnNo(onSelect _fun);
        // The question; the paragraph's lines are rebuilt at once.
        void setText(const UTFString& _text);

        // Click handlers of the two buttons: call the choice with the pressed
        // button's parent, the dialog.
        static void onYes(cView* _self);
        static void onNo(cView* _self);

        // The owner while it exists; null without one or after its deletion.
        cView* getOwner() const;
        cTextAnimButton* getYesButton() const { return mYesButton; }
        cTextAnimButton* getNoButton() const { return mNoButton; }
        cMultilineText* getText() const { return mText; }
        Float getPauseYes() const { return mPauseYes; }
        Float getPauseLeft() const { return mPauseLeft; }

    protected:
        // A dialog still enabled in its chain runs its disabled handling,
        // which gives the owner back its enabled flag.
        ~cYesNo() override;

        cTextAnimButton* mYesButton = nullptr;
        cTextAnimButton* mNoButton = nullptr;
        cMultilineText* mText = nullptr;
        onSelect mOnYes;
        onSelect mOnNo;
        // Read only through getOwner: the owner may have been deleted.
        cView* mOwner;
        Float mPauseYes = 0;
        Float mPauseLeft = 0;

    private:
        // The yes delay starts: the yes button is disabled while it runs.
        void restartPause();

        // The owner's creation serial: whether the owner still exists is
        // asked of the set of all views by this key, never through mOwner.
        uint64_t mOwnerSerial = 0;
    };
}
