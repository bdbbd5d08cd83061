/*
 * Runs a name-entry screen whose name, OK and focus callbacks are static: they reach the one live
 * screen through getInstance and do nothing when there is none. The constructor makes the two
 * controls, loads the layout into them and then connects the field's callbacks. Enabling focuses
 * the field and binds Return; disabling undoes both, and the destructor runs the same steps. The
 * button and Return both end in onOk, which makes the profile, starts the discard and then calls
 * the owner.
 */
#include "uiNewProfile.h"

#include "resources/tezResourceManager.h"
#include "ui/input/uiInputManager.h"
#include "uiSelectProfile.h"
#include "uiTextAnimButton.h"
#include "uiTextInput.h"
#include "utils/tezCallStack.h"
#include "utils/tezXml.h"
#include "utils/tezXmlResource.h"

namespace tez
{
    namespace
    {
        // The element goes unread, since every child of "Texts" becomes the same kind of line.
        cView* makeTextLine(cView* _parent, iXml*)
        {
            return new cTextLine(_parent);
        }
    }

    cNewProfile::cNewProfile(const String& _layout)
    try : cBack(nullptr)
    {
        mOkButton = new cTextAnimButton(this);
        mNameEdit = new cTextInput(this);
        mOkButton->setOnClick(&cNewProfile::onOk);
        XmlResourcePtr document(iResourceManager::getInstance()->getXmlResource(_layout));
        loadXML(document->getXml());
        // Connected after loading, so a name supplied by the layout passes neither callback and
        // the button keeps its loaded state. The controls themselves had to exist before loadXML,
        // which binds them by name.
        mNameEdit->setCharFilter(&cNewProfile::OnConfirmChar);
        mNameEdit->setOnChange(&cNewProfile::onNameChanged);
    }
    catch (...)
    {
        rethrowTraced("cNewProfile::cNewProfile");
    }

    cNewProfile::~cNewProfile()
    {
        // Unbinds Return while the screen and its name field still exist; otherwise the router
        // could be left with a handler for a destroyed view.
        disabled();
    }

    void cNewProfile::loadXML(iXml* _xml)
    {
        try
        {
            cBack::loadXML(_xml);
            bindChildren(_xml, {{"NameEdit", mNameEdit, REQUIRED}, {"OkButton", mOkButton, REQUIRED}});
            loadGroup(_xml, "Texts", &makeTextLine);
        }
        catch (...)
        {
            rethrowTraced("void cNewProfile::loadXML(iXml* xml_doc)");
        }
    }

    void cNewProfile::enabled()
    {
        cBack::enabled();
        mNameEdit->setFocus(true);
        if (cInputManagerUI* router = cInputManagerUI::getInstance())
            router->bindKeyPress(this, &cNewProfile::onReturnKey);
    }

    void cNewProfile::disabled()
    {
        cBack::disabled();
        mNameEdit->setFocus(false);
        // Looked up afresh because the router may be absent by the time the destructor gets here.
        if (cInputManagerUI* router = cInputManagerUI::getInstance())
            router->unbindKeyPress(this, &cNewProfile::onReturnKey);
    }

    Bool cNewProfile::isNameEmpty()
    {
        try
        {
            return mNameEdit->getString().empty();
        }
        catch (...)
        {
            rethrowTraced("cNewProfile::isNameEmpty");
        }
    }

    UTFString cNewProfile::getName()
    {
        try
        {
            return mNameEdit->getString();
        }
        catch (...)
        {
            rethrowTraced("cNewProfile::getName");
        }
    }

    void cNewProfile::callUserOk()
    {
        try
        {
            if (mOnUserOk)
                mOnUserOk();
        }
        catch (...)
        {
            rethrowTraced("cNewProfile::callUserOk");
        }
    }

    Bool cNewProfile::OnConfirmChar(UInt* _char)
    {
        try
        {
            return cSelectProfile::OnConfirmChar(_char);
        }
        catch (...)
        {
            rethrowTraced("cNewProfile::OnConfirmChar");
        }
    }

    void cNewProfile::onNameChanged(cTextInput*)
    {
        try
        {
            cNewProfile* screen = getInstance();
            if (!screen)
                return;
            // Further letters leave a button that is already enabled alone.
            if (screen->isNameEmpty())
                screen->mOkButton->disable();
            else if (!screen->mOkButton->isEnabledInChain())
                screen->mOkButton->enable();
        }
        catch (...)
        {
            rethrowTraced("void cNewProfile::onNameChanged(cTextInput* _input)");
        }
    }

    void cNewProfile::onOk(cView*)
    {
        try
        {
            cNewProfile* screen = getInstance();
            // Return comes here directly, so the disabled button alone does not keep an empty name
            // out.
            if (!screen || screen->isNameEmpty() || !cSelectProfile::isAcceptableName(screen->mNameEdit))
                return;
            // The profile is made first: a throw leaves the screen open, and the owner's callback
            // finds the profile already made. The screen must outlive the call to
            // discardTransparently, as callUserOk still reads it.
            cSelectProfile::makeCurrentProfile(screen->getName());
            screen->discardTransparently();
            screen->callUserOk();
        }
        catch (...)
        {
            rethrowTraced("void cNewProfile::onOk(cView* parent)");
        }
    }

    void cNewProfile::onEditButton(cView*)
    {
        try
        {
            cNewProfile* screen = getInstance();
            if (screen && screen->isEnabledInChain() && !screen->mNameEdit->isFocused())
                screen->mNameEdit->setFocus(true);
        }
        catch (...)
        {
            rethrowTraced("void cNewProfile::onEditButton(cView* _parent)");
        }
    }

    Bool cNewProfile::onReturnKey(cView* _owner, const OIS::KeyEvent& _event)
    {
        if (_event.key == OIS::KC_RETURN)
            onOk(_owner);
        return true;
    }
}
