// The small screen on which the player types a name for a profile: a name
// field, an OK button and any number of fixed text lines. OK (or Return) makes
// the current profile object (cProfile) for the typed name, which creates the
// profile, or loads it when the name exists already; then the screen fades
// out, is discarded and tells its owner through mOnUserOk. A name is taken
// only when it could have been typed (see cSelectProfile::isAcceptableName),
// whether it was typed, pasted or set by code.
//
// The screen is a singleton root view over a background panel; its owner makes
// it with a layout file, shows and enables it. The OK button keeps the look
// the layout gave it until the name is first edited.
//
// Layout: the panel's groups, the required children "NameEdit" (text input)
// and "OkButton" (captioned animated button), and "Texts", whose every child
// element becomes one text line of the panel's decoration.
#pragma once

#include "uiBack.h"
#include "utils/tezSingleton.h"
#include <OISKeyboard.h>

namespace tez
{
    class cTextAnimButton;
    class cTextInput;

    class cNewProfile : public cSingleton<cNewProfile>, public cBack
    {
    public:
        // A callback of the owner.
        typedef void (*fOnUser)();

        // Publishes the screen (a second one throws "Object already exist."),
        // a hidden, disabled root with its name field and OK button, loads
        // the layout file _layout through the resource manager, then installs
        // the name field's filter and change notification.
        explicit cNewProfile(const String& _layout);

        // The panel, "NameEdit", "OkButton", then the lines of "Texts".
        void loadXML(iXml* _xml) override;
        // The view's event; the name field gets the focus and Return is bound
        // for the screen.
        void enabled() override;
        // The view's event; the name field loses the focus, Return is unbound.
        void disabled() override;

        Bool isNameEmpty();
        // The name field's text.
        UTFString getName();
        void callUserOk();

        // The selection screen's filter (cSelectProfile::OnConfirmChar).
        static Bool OnConfirmChar(UInt* _char);
        // OK is disabled for an empty name, enabled otherwise.
        static void onNameChanged(cTextInput* _field);
        // OK and Return: nothing for an empty or refused name; otherwise the
        // profile object is made for the name, the screen fades out and is
        // discarded, and mOnUserOk runs.
        static void onOk(cView* _parent);
        // Gives the name field the focus while the screen is enabled; the
        // screen connects it to nothing itself.
        static void onEditButton(cView* _parent);
        // The router's Return handler of the screen; consumes every key.
        static Bool onReturnKey(cView* _owner, const OIS::KeyEvent& _event);

        cTextAnimButton* getOkButton() const { return mOkButton; }
        cTextInput* getNameEdit() const { return mNameEdit; }

        // Set by the owner; null means none.
        fOnUser mOnUserOk = nullptr;

    protected:
        // The disabled handling; then the views go and the singleton is cleared.
        ~cNewProfile() override;

        cTextAnimButton* mOkButton = nullptr;
        cTextInput* mNameEdit = nullptr;
    };
}
