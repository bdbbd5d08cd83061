/*
 * Runs the screen on which a player picks, types or deletes a profile name. The handlers are
 * static and find the screen through getInstance. The text of the name field steers the rest:
 * onNameChanged compares it with the list and sets the buttons, while choosing a row writes the
 * field and makes that profile current at once. Confirming and cancelling discard the screen and
 * then run the user callback. Deleting hides the screen behind a yes/no dialog, and either answer
 * brings it back.
 */
#include "uiSelectProfile.h"

#include "core/tezPlayerProfile.h"
#include "core/tezProfile.h"
#include "resources/tezResourceManager.h"
#include "ui/input/uiInputManager.h"
#include "ui/uiScavenger.h"
#include "uiBorder.h"
#include "uiListBox.h"
#include "uiTextAnimButton.h"
#include "uiTextInput.h"
#include "uiYesNo.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"
#include "utils/tezXml.h"
#include "utils/tezXmlResource.h"
#include <algorithm>

namespace tez
{
    // Stands in the name field only for a moment in onDeleteConfirm. It contains underscores,
    // which OnConfirmChar refuses, so no new name accepted on this screen can equal it.
    const char* const cSelectProfile::PLACEHOLDER_NAME = "_1_2_fictitioust_temporary_text_2_1_";

    namespace
    {
        const char* const DEFAULT_LAYOUT = "UI/SelectUser.xml";

        // Characters no profile name holds: C0 and C1 controls and halves
        // of surrogate pairs.
        Bool isControl(UInt _char)
        {
            return _char < 32 || (_char >= 127 && _char < 160) || (_char >= 0xD800 && _char <= 0xDFFF);
        }

        // Spaces of any script, the zero-width ones included.
        Bool isNameBlank(UInt _char)
        {
            return _char == 32 || _char == 0xA0 || _char == 0x1680 || (_char >= 0x2000 && _char <= 0x200B) ||
                   _char == 0x2028 || _char == 0x2029 || _char == 0x202F || _char == 0x205F ||
                   _char == 0x3000 || _char == 0xFEFF;
        }

        // Returns false every time, so that a check can log its reason and refuse in one
        // statement.
        Bool refuseName(const UTFString& _name, const String& _reason)
        {
            log::warning("profile name '" + _name.asUTF8() + "' refused: " + _reason);
            return false;
        }

        // The reason a name cannot be used, or empty text when its
        // characters allow it.
        String characterFault(const UTFString& _name)
        {
            // Both flags are gathered over the whole name, because a space is a blank and is also
            // refused by OnConfirmChar. For a name of two spaces both end up true, and the blanks
            // reason is the one reported. An empty name would count as blanks too, so
            // isAcceptableName tests for it beforehand.
            Bool onlyBlanks = true;
            Bool refused = false;
            for (UTFString::const_iterator it = _name.begin(); it != _name.end(); it.moveNext())
            {
                const UInt character = it.getCharacter();
                if (isControl(character))
                    return "it holds a control character";
                onlyBlanks = onlyBlanks && isNameBlank(character);
                // The filter takes a pointer, so it is given a copy. Once one character is
                // refused, the filter is not asked again.
                UInt filtered = character;
                refused = refused || !cSelectProfile::OnConfirmChar(&filtered);
            }
            if (onlyBlanks)
                return "it holds blanks only";
            if (refused)
                return "it holds a character names cannot have";
            return String();
        }

        cInputManagerUI* router()
        {
            return cInputManagerUI::getInstance();
        }
    }

    // The try block of the whole constructor also covers the base and the member initialisers. Its
    // handler cannot swallow an error: the exception leaves the constructor in either case.
    cSelectProfile::cSelectProfile(Bool _hideExit, Bool _loadNow)
    try : cBack(nullptr), mHideExit(_hideExit)
    {
        // Frames first: at equal depth the views made later are drawn in front.
        mBackground = new cBorder(this);
        mBigLogo = new cBorder(this);
        mNameBacking = new cBorder(this);
        mEnterNameText = new cTextLine(this);
        mNameEdit = new cTextInput(this);
        mUserList = new cListBox(this);
        mOkButton = new cTextAnimButton(this);
        mExitButton = new cTextAnimButton(this);
        mDeleteButton = new cTextAnimButton(this);
        mCancelButton = new cTextAnimButton(this);

        mOkButton->setOnClick(&cSelectProfile::onOk);
        mExitButton->setOnClick(&cSelectProfile::onCancel);
        mDeleteButton->setOnClick(&cSelectProfile::onDelete);
        mCancelButton->setOnClick(&cSelectProfile::onCancelForced);
        mNameEdit->setCharFilter(&cSelectProfile::OnConfirmChar);
        mNameEdit->setOnChange(&cSelectProfile::onNameChanged);
        mUserList->setOnSelect(&cSelectProfile::onNameSelect);
        // Loading comes last because it fills the views made above. Without _loadNow a layout has
        // to be loaded later; until then mIsLoaded keeps enabled from filling in the name.
        if (_loadNow)
            loadXML(String(DEFAULT_LAYOUT));
    }
    catch (...)
    {
        rethrowTraced("cSelectProfile::cSelectProfile");
    }

    cSelectProfile::~cSelectProfile()
    {
        // Removes the key bindings that point at this object. Called from the destructor, it runs
        // this class's version, and it has to run while the name field still exists.
        disabled();
    }

    void cSelectProfile::loadXML(const String& _file)
    {
        try
        {
            // The document is held here for the whole call, because the views read from its XML
            // tree.
            XmlResourcePtr document(iResourceManager::getInstance()->getXmlResource(_file));
            loadXML(document->getXml());
        }
        catch (...)
        {
            rethrowTraced("cSelectProfile::loadXML");
        }
    }

    void cSelectProfile::loadXML(iXml* _xml)
    {
        try
        {
            cBack::loadXML(_xml);
            mStringOK = cXml::decodeUtf8(_xml->getAttribute("StringOK"));
            mStringNew = cXml::decodeUtf8(_xml->getAttribute("StringNew"));
            mStringConfirm = cXml::decodeUtf8(_xml->getAttribute("StringConfirm"));
            // The frames and the prompt are decoration, so a layout may omit them. The field, the
            // list and the four buttons carry the screen's work and are marked as required.
            bindChildren(_xml, {{"Background", mBackground, OPTIONAL},
                                {"BigLogo", mBigLogo, OPTIONAL},
                                {"PodlogkaPodImia", mNameBacking, OPTIONAL},
                                {"EnterNameText", mEnterNameText, OPTIONAL},
                                {"NameEdit", mNameEdit, REQUIRED},
                                {"OkButton", mOkButton, REQUIRED},
                                {"ExitButton", mExitButton, REQUIRED},
                                {"DeleteButton", mDeleteButton, REQUIRED},
                                {"CancelButton", mCancelButton, REQUIRED},
                                {"UserList", mUserList, REQUIRED}});
            // This also switches off the escape key, because onCancel gives up when the exit
            // button is not visible.
            if (mHideExit)
                mExitButton->hide();
            // Delete and cancel both start hidden; onNameChanged later shows the one that fits the
            // name.
            mDeleteButton->hide();
            mCancelButton->hide();
            updateList();
            // Set after all the steps above, so a load that throws does not mark the screen as
            // loaded.
            mIsLoaded = true;
        }
        catch (...)
        {
            rethrowTraced("void cSelectProfile::loadXML(iXml* xml_doc)");
        }
    }

    void cSelectProfile::updateList()
    {
        try
        {
            // Cleared before the profile object is looked up, so without one the list ends up
            // empty instead of showing old names.
            mUserList->clearStrings();
            cProfile* profile = cProfile::getInstance();
            if (!profile)
                return;
            NAME_LIST names;
            profile->getNames(names);
            for (const UTFString& name : names)
                mUserList->addString(name);
        }
        catch (...)
        {
            rethrowTraced("void cSelectProfile::updateList()");
        }
    }

    void cSelectProfile::process()
    {
        try
        {
            cBack::process();
        }
        catch (...)
        {
            rethrowTraced("void cSelectProfile::process()");
        }
    }

    void cSelectProfile::enabled()
    {
        cBack::enabled();
        if (cInputManagerUI* keys = router())
        {
            // Each binding made here has its counterpart in disabled; the two lists must stay
            // alike.
            keys->bindKeyPress(this, &cSelectProfile::onReturnKey);
            keys->bindKeyPress(this, &cSelectProfile::onEscapeKey);
        }
        cProfile* profile = cProfile::getInstance();
        if (profile && mIsLoaded)
        {
            // The current profile's name is offered first, so the return key can confirm it
            // straight away. onNameChanged is then called directly to bring the row selection and
            // the buttons into line with the text.
            mNameEdit->setString(profile->mName);
            onNameChanged(mNameEdit);
            // Undoes the disabling that onDeleteConfirm leaves behind when the last profile is
            // gone.
            mCancelButton->enable();
        }
        mNameEdit->setFocus(true);
    }

    void cSelectProfile::disabled()
    {
        cBack::disabled();
        mNameEdit->setFocus(false);
        // The input manager is looked up anew instead of being kept, and without one there is
        // nothing to unbind.
        if (cInputManagerUI* keys = router())
        {
            keys->unbindKeyPress(this, &cSelectProfile::onReturnKey);
            keys->unbindKeyPress(this, &cSelectProfile::onEscapeKey);
        }
    }

    Bool cSelectProfile::OnConfirmChar(UInt* _char)
    {
        try
        {
            const UInt c = *_char;
            // 8 is backspace, which has to pass so that the field can be edited.
            if (c == 8)
                return true;
            // Whatever lies outside these ranges passes, so letters of other scripts are allowed.
            // Between 44 and 58, for example, the hyphen (45) and the digits (48 to 57) pass,
            // while the full stop (46) and the slash (47) do not. Control characters below 32 pass
            // here as well; characterFault rejects them through isControl before it asks this
            // filter.
            const Bool refused = (c >= 32 && c <= 44) || c == 46 || c == 47 || (c >= 58 && c <= 64) ||
                                 (c >= 91 && c <= 96) || (c >= 123 && c <= 126) || c == 132 ||
                                 (c >= 147 && c <= 150) || (c >= 160 && c <= 191) || c == 8470;
            return !refused;
        }
        catch (...)
        {
            rethrowTraced("cSelectProfile::OnConfirmChar");
        }
    }

    Bool cSelectProfile::isAcceptableName(cTextInput* _field)
    {
        const UTFString& name = _field->getString();
        if (name.empty())
            return refuseName(name, "it is empty");
        const String fault = characterFault(name);
        if (!fault.empty())
            return refuseName(name, fault);
        // Without a font the width is not tested. The caret needs room too, and an exact fit is
        // refused: with a limit of 200 and a caret 4 wide, a text of 195 passes and one of 196
        // does not.
        if (_field->getFont() && !(_field->getWidth() + _field->getCaretWidth() < _field->getMaxLength()))
            return refuseName(name, "it is wider than the name field");
        return true;
    }

    void cSelectProfile::onNameChanged(cTextInput*)
    {
        try
        {
            cSelectProfile* screen = getInstance();
            if (!screen)
                return;
            // The list follows the typing. For an unknown name findString gives a negative number,
            // and setSelected receives that as well.
            screen->mUserList->setSelected(screen->mUserList->findString(screen->mNameEdit->getString()));
            // An empty field has nothing to confirm or delete. The OK button is disabled but keeps
            // its caption, which onDeleteConfirm makes use of.
            if (screen->mNameEdit->getString().empty())
            {
                screen->mOkButton->disable();
                screen->mDeleteButton->hide();
                screen->mCancelButton->show();
                return;
            }
            screen->mOkButton->show();
            screen->mOkButton->enable();
            if (screen->isNameInsideList())
            {
                screen->showKnownName();
                return;
            }
            // The limit blocks new names only, because a known name has already returned above.
            if (screen->isListFull())
                screen->mOkButton->disable();
            else
            {
                screen->mOkButton->setText(screen->mStringNew);
                screen->mOkButton->enable();
            }
            screen->mDeleteButton->hide();
            screen->mCancelButton->show();
        }
        catch (...)
        {
            rethrowTraced("void cSelectProfile::onNameChanged(cTextInput* _input)");
        }
    }

    // Delete and cancel take turns in the layout: a known name can be deleted, so delete replaces
    // cancel. onNameChanged does the reverse for an empty or new name.
    void cSelectProfile::showKnownName()
    {
        mOkButton->setText(mStringOK);
        mOkButton->show();
        mOkButton->enable();
        if (!mDeleteButton->isVisible())
            mDeleteButton->show();
        mDeleteButton->enable();
        mCancelButton->hide();
    }

    // Takes the larger of the rows shown and the names in the profile object, so a list that lags
    // behind the stored profiles cannot make room for one too many. Reaching MAX_PROFILES already
    // counts as full.
    Bool cSelectProfile::isListFull() const
    {
        size_t known = mUserList->getRows().size();
        if (const cProfile* profile = cProfile::getInstance())
        {
            NAME_LIST names;
            profile->getNames(names);
            known = std::max(known, names.size());
        }
        return known >= MAX_PROFILES;
    }

    void cSelectProfile::onNameSelect(UInt _item, cListBox* _list)
    {
        try
        {
            cSelectProfile* screen = getInstance();
            if (!screen || !_list)
                return;
            const cListBox::tRows& rows = _list->getRows();
            // The item is the row's own number and not its place in the list, so the row has to be
            // searched for.
            auto row = std::find_if(rows.begin(), rows.end(),
                                    [_item](const cListBox::tRow* _row) { return cListBox::numberOf(_row) == _item; });
            if (row == rows.end())
            {
                log::error("the profile list has no row number " + std::to_string(_item));
                return;
            }
            // A copy, so the steps below do not depend on the row staying in the list.
            const UTFString name = (*row)->getCaption()->getString();
            screen->mNameEdit->setString(name);
            screen->mSelectedRow = Int(_item);
            // The choice takes effect here and not at OK. The cancel handlers do not put the
            // earlier profile back.
            makeCurrentProfile(name);
            screen->showKnownName();
        }
        catch (...)
        {
            rethrowTraced("void cSelectProfile::onNameSelect(UInt item, cListBox* inst)");
        }
    }

    void cSelectProfile::makeCurrentProfile(const UTFString& _name)
    {
        // Without an owner the change is only logged as failed and the callers carry on; onOk, for
        // one, still closes the screen.
        cPlayerProfile* owner = cPlayerProfile::getInstance();
        if (!owner)
        {
            log::error("nothing owns the player's profile: \"" + _name.asUTF8() + "\" is not made current");
            return;
        }
        owner->replace(_name);
    }

    void cSelectProfile::onOk(cView*)
    {
        try
        {
            cSelectProfile* screen = getInstance();
            if (!screen)
                return;
            const UTFString name = screen->mNameEdit->getString();
            if (name.empty())
                return;
            // A listed name skips the checks, so an existing profile stays usable even if its name
            // would now be refused. The limit is tested again because the return key comes here
            // without asking whether the OK button is enabled.
            if (!screen->isNameInsideList())
            {
                if (!isAcceptableName(screen->mNameEdit))
                    return;
                if (screen->isListFull())
                {
                    log::warning("no new profile: " + std::to_string(MAX_PROFILES) + " profiles exist already");
                    return;
                }
            }
            // The profile is made current first, so the user callback already finds it in place.
            // callUserOk still reads a member after the discard, so discarding must not destroy
            // the screen before this handler returns.
            makeCurrentProfile(name);
            screen->discardTransparently();
            screen->callUserOk();
        }
        catch (...)
        {
            rethrowTraced("void cSelectProfile::onOk(cView* parent)");
        }
    }

    void cSelectProfile::onCancel(cView*)
    {
        try
        {
            cSelectProfile* screen = getInstance();
            // With no profile in the list there is nothing to go back to, so the screen stays.
            if (!screen || screen->mUserList->getRows().empty())
                return;
            // The escape key arrives here too, so the exit button's state decides for both. While
            // the button is hidden, by mHideExit or after a deletion, escape does nothing.
            if (!screen->mExitButton->isEnabledInChain() || !screen->mExitButton->isVisible())
                return;
            screen->discardTransparently();
            screen->callUserCancel();
        }
        catch (...)
        {
            rethrowTraced("cSelectProfile::onCancel");
        }
    }

    // Serves the cancel button and does not ask about the exit button, so it also works on a
    // screen made without one. It still needs at least one profile in the list.
    void cSelectProfile::onCancelForced(cView*)
    {
        try
        {
            cSelectProfile* screen = getInstance();
            if (!screen || screen->mUserList->getRows().empty())
                return;
            screen->discardTransparently();
            screen->callUserCancel();
        }
        catch (...)
        {
            rethrowTraced("void cSelectProfile::onCancelForced(cView* parent)");
        }
    }

    void cSelectProfile::onDelete(cView*)
    {
        try
        {
            cSelectProfile* screen = getInstance();
            if (!screen)
                return;
            // The screen is hidden and not discarded, because onDeleteConfirm reads the name from
            // its field.
            screen->disable();
            screen->hide();
            // The dialog gets no parent, so it does not depend on the hidden screen being shown.
            // Both of its answers must discard it.
            cYesNo* dialog = new cYesNo(nullptr, String());
            dialog->setOnYes(&cSelectProfile::onDeleteConfirm);
            dialog->setOnNo(&cSelectProfile::onDeleteCancel);
            dialog->setText(screen->mStringConfirm);
            dialog->show();
            dialog->enable();
        }
        catch (...)
        {
            rethrowTraced("void cSelectProfile::onDelete(cView* _parent)");
        }
    }

    void cSelectProfile::onDeleteCancel(cView* _yesno)
    {
        try
        {
            // The dialog goes first and in any case, even when no screen is left to bring back.
            discard(_yesno);
            if (cSelectProfile* screen = getInstance())
            {
                screen->enable();
                screen->show();
            }
        }
        catch (...)
        {
            rethrowTraced("void cSelectProfile::onDeleteCancel(cView* yesno)");
        }
    }

    void cSelectProfile::onDeleteConfirm(cView* _yesno)
    {
        try
        {
            cSelectProfile* screen = getInstance();
            if (!screen)
            {
                discard(_yesno);
                return;
            }
            // Copied before the screen is enabled again, because enabled writes the current
            // profile's name into the field, and before the field is emptied below.
            const UTFString name = screen->mNameEdit->getString();
            if (!name.empty())
            {
                UTFString remaining;
                if (cProfile* profile = cProfile::getInstance())
                {
                    profile->deleteProfile(name);
                    // Read after the deletion, so it is the name the profile object holds once the
                    // chosen profile is gone. It is what makeCurrentProfile receives below.
                    remaining = profile->mName;
                }
                else
                    log::error("no profile object to delete the profile '" + name.asUTF8() + "' with");
                screen->updateList();
                screen->mDeleteButton->hide();
                screen->mNameEdit->setString(UTFString());
                screen->mExitButton->hide();
                makeCurrentProfile(remaining);
            }
            discard(_yesno);
            screen->enable();
            screen->show();
            // While profiles remain, the screen is ready as it stands. The rest prepares it for an
            // empty list, where the player can only enter a new name.
            if (!screen->mUserList->getRows().empty())
                return;
            screen->mDeleteButton->hide();
            screen->mCancelButton->show();
            // Comes after the screen has been enabled, because enabled switches this button on.
            // The calls of onNameChanged below show the button but do not enable it.
            screen->mCancelButton->disable();
            // The OK button is brought to its look for a new name, then to
            // its look for an empty one: it shows StringNew, disabled.
            screen->mNameEdit->setString(cXml::decodeUtf8(PLACEHOLDER_NAME));
            // The placeholder is not in the list, so this pass sets the caption to StringNew. The
            // pass with the empty text then disables the button and leaves the caption alone.
            onNameChanged(screen->mNameEdit);
            screen->mNameEdit->setString(UTFString());
            onNameChanged(screen->mNameEdit);
        }
        catch (...)
        {
            rethrowTraced("void cSelectProfile::onDeleteConfirm(cView* yesno)");
        }
    }

    void cSelectProfile::onEditButton(cView*)
    {
        try
        {
            cSelectProfile* screen = getInstance();
            // While the deletion dialog is open the screen is disabled, so the field does not take
            // the focus from it.
            if (screen && screen->isEnabledInChain() && !screen->mNameEdit->isFocused())
                screen->mNameEdit->setFocus(true);
        }
        catch (...)
        {
            rethrowTraced("void cSelectProfile::onEditButton(cView* _parent)");
        }
    }

    void cSelectProfile::onItemHover(cView*)
    {
    }

    void cSelectProfile::onItemUnHover(cView*)
    {
    }

    Bool cSelectProfile::onReturnKey(cView* _owner, const OIS::KeyEvent& _event)
    {
        // onOk ignores the view it is given and finds the screen itself. The result is true for
        // other keys as well, so it does not tell whether the key was used.
        if (_event.key == OIS::KC_RETURN)
            onOk(_owner);
        return true;
    }

    Bool cSelectProfile::onEscapeKey(cView* _owner, const OIS::KeyEvent& _event)
    {
        if (_event.key == OIS::KC_ESCAPE)
            onCancel(_owner);
        return true;
    }

    Bool cSelectProfile::isNameInsideList()
    {
        try
        {
            // Compares with the rows shown and not with the profile object, so updateList has to
            // follow a change to the stored profiles.
            return mUserList->findString(mNameEdit->getString()) >= 0;
        }
        catch (...)
        {
            rethrowTraced("cSelectProfile::isNameInsideList");
        }
    }

    // The callback is optional. It runs as the last step of onOk, after the screen has been
    // discarded.
    void cSelectProfile::callUserOk()
    {
        try
        {
            if (mOnUserOk)
                mOnUserOk();
        }
        catch (...)
        {
            rethrowTraced("cSelectProfile::callUserOk");
        }
    }

    // Both cancel handlers end here, so the receiver cannot tell the exit button, the escape key
    // and the cancel button apart.
    void cSelectProfile::callUserCancel()
    {
        try
        {
            if (mOnUserCancel)
                mOnUserCancel();
        }
        catch (...)
        {
            rethrowTraced("cSelectProfile::callUserCancel");
        }
    }
}
