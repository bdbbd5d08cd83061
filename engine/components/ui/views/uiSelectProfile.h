// The screen on which the player picks, creates or deletes a player profile:
// a list of the existing profile names, a one-line name field, an OK button
// whose caption says whether the name opens an existing profile or makes a new
// one, a delete button with a confirmation dialog, and two ways out (the exit
// button or Escape, and the cancel button). Choosing a name replaces the
// current profile object (cProfile) by one made for that name, which loads the
// profile or creates it. At most 15 profiles can be made here, by the OK button
// and by Return alike.
//
// The screen is a singleton root view over a background panel; the game may
// derive its own menu screen from it with another layout. Its owner makes it
// once per visit (loading "UI/SelectUser.xml" at once or a layout later),
// shows and enables it and sets mOnUserOk and mOnUserCancel; the screen ends
// itself after OK or a way out by fading out and discarding its view, then
// calls the owner back.
//
// Layout: the panel's groups; the root's "StringOK", "StringNew" and
// "StringConfirm" (taken as written); the children "Background", "BigLogo",
// "PodlogkaPodImia" (frames), "EnterNameText" (text line), "NameEdit" (text
// input), "OkButton", "ExitButton", "DeleteButton", "CancelButton" (captioned
// animated buttons) and "UserList" (list box); the frames and the text line
// are optional, a missing one of the others is logged. "Background" is read
// twice: its attributes make the frame, its child elements the panel's
// decoration.
#pragma once

#include "uiBack.h"
#include "utils/tezSingleton.h"
#include <OISKeyboard.h>

namespace tez
{
    class cBorder;
    class cListBox;
    class cTextAnimButton;
    class cTextInput;
    class cTextLine;

    class cSelectProfile : public cSingleton<cSelectProfile>, public cBack
    {
    public:
        // A callback of the owner.
        typedef void (*fOnUser)();

        // How many profiles the OK button and Return can make at most.
        static constexpr UInt MAX_PROFILES = 15;
        // The text the name field holds for a moment while the OK button is
        // brought to its look for an empty list; never drawn.
        static const char* const PLACEHOLDER_NAME;

        // Publishes the screen (a second one throws "Object already exist."),
        // a hidden, disabled root with its children and their callbacks;
        // with _loadNow it loads "UI/SelectUser.xml".
        cSelectProfile(Bool _hideExit, Bool _loadNow);

        // Loads the layout file _file through the resource manager.
        virtual void loadXML(const String& _file);
        // The list shows the current profile object's names, in its order;
        // it is empty without a profile object.
        virtual void updateList();

        // The view's step.
        void process() override;
        // The panel, the root's texts, the children (see the header), the exit
        // button hidden when asked, the delete and cancel buttons hidden, the
        // list filled; then the screen counts as loaded.
        void loadXML(iXml* _xml) override;
        // The view's event; Return (OK) and Escape (exit) are bound for the
        // screen; a loaded screen shows the current profile's name with its
        // buttons and enables the cancel button; the name field gets the focus.
        void enabled() override;
        // The view's event; the name field loses the focus; the keys are unbound.
        void disabled() override;

        // The name field's filter: refuses the blank and every ASCII
        // punctuation character but the hyphen (32 to 44, 46, 47, 58 to 64,
        // 91 to 96, 123 to 126), 132, 147 to 150, 160 to 191 and 8470;
        // accepts everything else (Backspace, 8, included).
        static Bool OnConfirmChar(UInt* _char);
        // Whether the field's text may name a new profile, whatever way it
        // got there (typed, pasted, set by code): not empty, not made of
        // blanks only, no control character, every character one the filter
        // accepts, and no wider with the caret than the field's maximum
        // width. False (with a log line) otherwise.
        static Bool isAcceptableName(cTextInput* _field);

        // The name field's change notification, also run by the screen: the
        // list selects the row showing the name (none for another name) and
        // the buttons follow the name (empty, a listed name, a new name; a
        // new name with 15 rows listed disables OK).
        static void onNameChanged(cTextInput* _field);
        // The list's selection: the row's name goes into the field and that
        // profile is made current at once.
        static void onNameSelect(UInt _item, cListBox* _list);
        // OK and Return: a listed name loads that profile; a new name that is
        // acceptable makes a profile while fewer than 15 are listed; anything
        // else is refused. After a choice the screen fades out and is
        // discarded, then mOnUserOk runs.
        static void onOk(cView* _parent);
        // The exit button and Escape: with at least one row and the exit
        // button enabled and visible, the screen fades out and is discarded,
        // then mOnUserCancel runs.
        static void onCancel(cView* _parent);
        // The cancel button: the same with at least one row.
        static void onCancelForced(cView* _parent);
        // Hides and disables the screen behind a yes/no dialog asking
        // StringConfirm.
        static void onDelete(cView* _parent);
        // Yes: the named profile is deleted, the first remaining one becomes
        // current; the dialog goes and the screen comes back.
        static void onDeleteConfirm(cView* _yesno);
        // No: the dialog goes and the screen comes back.
        static void onDeleteCancel(cView* _yesno);
        // Gives the name field the focus while the screen is enabled; the
        // screen connects it to nothing itself.
        static void onEditButton(cView* _parent);
        // For a derived screen's rows; they do nothing here.
        static void onItemHover(cView* _item);
        static void onItemUnHover(cView* _item);

        // The router's key handlers of the screen (its owner argument); each
        // consumes every key.
        static Bool onReturnKey(cView* _owner, const OIS::KeyEvent& _event);
        static Bool onEscapeKey(cView* _owner, const OIS::KeyEvent& _event);

        // Destroys the current profile object (it saves itself) and, for a
        // name that is not empty, makes one for _name, which loads that
        // profile or creates it.
        static void makeCurrentProfile(const UTFString& _name);

        // Whether the name field's text equals a row's caption exactly.
        Bool isNameInsideList();
        void callUserOk();
        void callUserCancel();

        cListBox* getUserList() const { return mUserList; }
        cTextInput* getNameEdit() const { return mNameEdit; }
        cTextAnimButton* getExitButton() const { return mExitButton; }
        cTextAnimButton* getDeleteButton() const { return mDeleteButton; }
        cTextAnimButton* getOkButton() const { return mOkButton; }
        cTextAnimButton* getCancelButton() const { return mCancelButton; }
        Int getSelectedRow() const { return mSelectedRow; }
        Bool isLoaded() const { return mIsLoaded; }
        const UTFString& getStringOK() const { return mStringOK; }
        const UTFString& getStringNew() const { return mStringNew; }
        const UTFString& getStringConfirm() const { return mStringConfirm; }

        // Set by the owner; null means none.
        fOnUser mOnUserOk = nullptr;
        fOnUser mOnUserCancel = nullptr;

    protected:
        // The disabled handling, then the views go and the singleton is cleared.
        ~cSelectProfile() override;

        // The buttons' look for a name in the list: delete shown and enabled,
        // OK shown with StringOK and enabled, cancel hidden.
        void showKnownName();
        // Whether 15 profiles or more are listed (or known to the current
        // profile object).
        Bool isListFull() const;

        cListBox* mUserList;
        cTextInput* mNameEdit;
        cTextAnimButton* mExitButton;
        cTextAnimButton* mDeleteButton;
        cTextAnimButton* mOkButton;
        cTextAnimButton* mCancelButton;
        cBorder* mBackground;
        cBorder* mBigLogo;
        cBorder* mNameBacking;
        cTextLine* mEnterNameText;
        Bool mHideExit;
        Int mSelectedRow = -1;
        UTFString mStringOK;
        UTFString mStringNew;
        UTFString mStringConfirm;
        Bool mIsLoaded = false;
    };
}
