/*
 * Runs a modal yes/no question. Construction builds the controls and loads the layout; after that,
 * view events and the per-frame step keep the owner's enabled flag and the yes button in line with
 * the dialog's state. Once constructed, the dialog reaches its owner only through getOwner, which
 * gives null when the owner has left the set of all views. The yes delay lives in mPauseLeft:
 * restartPause fills it and process counts it down. A click arrives at a static handler, which
 * finds the dialog from the pressed button and calls the stored callback.
 */
#include "uiYesNo.h"

#include "resources/tezResourceManager.h"
#include "ui/uiScavenger.h"
#include "ui/uiUI.h"
#include "uiMultilineText.h"
#include "uiTextAnimButton.h"
#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezTime.h"
#include "utils/tezXml.h"
#include "utils/tezXmlResource.h"

namespace tez
{
    namespace
    {
        const char* const DEFAULT_LAYOUT = "ui/YesNo.xml";
        // Where the time left rests once the delay is over.
        const Float PAUSE_OVER = -0.1f;

        // The choice both callbacks make until the owner sets its own.
        void discardDialog(cView* _dialog)
        {
            discard(_dialog);
        }

        // The dialog a pressed button belongs to; null for a button elsewhere.
        cYesNo* dialogOf(cView* _button)
        {
            return _button ? dynamic_cast<cYesNo*>(_button->getParent()) : nullptr;
        }
    }

    cYesNo::cYesNo(cView* _parent, String _layout)
    try : cPicture(nullptr), mOnYes(&discardDialog), mOnNo(&discardDialog), mOwner(_parent)
    {
        if (mOwner)
            mOwnerSerial = mOwner->getSerial();
        // The three controls must exist before loadXML runs: it binds them to the layout's
        // elements, and restartPause may disable the yes button.
        mYesButton = new cTextAnimButton(this);
        mNoButton = new cTextAnimButton(this);
        mText = new cMultilineText(this);
        mYesButton->setOnClick(&cYesNo::onYes);
        mNoButton->setOnClick(&cYesNo::onNo);
        if (_layout.empty())
            _layout = DEFAULT_LAYOUT;
        XmlResourcePtr document(iResourceManager::getInstance()->getXmlResource(_layout));
        loadXML(document->getXml());
    }
    catch (...)
    {
        rethrowTraced("cYesNo::cYesNo(cView * _parent)");
    }

    cYesNo::~cYesNo()
    {
        // While a destructor runs, the virtual call resolves to this class's own disabled, so the
        // owner is released even if a derived class overrides it.
        if (isEnabledInChain())
            disabled();
    }

    cView* cYesNo::getOwner() const
    {
        if (!mOwner || !cUI::getAllViews().containsKey(mOwnerSerial))
            return nullptr;
        return mOwner;
    }

    void cYesNo::process()
    {
        try
        {
            cPicture::process();
            cView* owner = getOwner();
            if (owner && owner->isEnabledInChain())
                owner->disable();
            if (mPauseYes == 0)
                return;
            // With a delay of 2 and frames of 0.5 the time left goes 1.5, 1, 0.5, 0, -0.5: at
            // exactly 0 the button is still disabled, and the fifth frame enables it. Resting at
            // PAUSE_OVER keeps later frames below 0, so the value does not sink further and the
            // button is enabled again on each of them.
            mPauseLeft -= iTime::getInstance()->getFrameTime();
            if (mPauseLeft < 0)
            {
                mPauseLeft = PAUSE_OVER;
                mYesButton->enable();
            }
            else
                mYesButton->disable();
        }
        catch (...)
        {
            rethrowTraced("void cYesNo::process()");
        }
    }

    void cYesNo::loadXML(iXml* _xml)
    {
        try
        {
            iXml* background = nullptr;
            if (_xml->getChild("Background", background))
                cPicture::loadXML(background);
            // Read after the background, so a showing caused by the background's own settings
            // still used the previous delay; the restart below applies the new one.
            fromString(mPauseYes, _xml->getAttribute("PauseYes"));
            bindChildren(_xml, {{"YesButton", mYesButton, REQUIRED},
                                {"NoButton", mNoButton, REQUIRED},
                                {"Text", mText, REQUIRED}});
            // Shown by its layout: the delay holds from this appearance on.
            if (isVisible())
                restartPause();
        }
        catch (...)
        {
            rethrowTraced("void cYesNo::loadXML(iXml* xml_doc)");
        }
    }

    void cYesNo::showed()
    {
        try
        {
            cPicture::showed();
            restartPause();
        }
        catch (...)
        {
            rethrowTraced("cYesNo::showed");
        }
    }

    void cYesNo::restartPause()
    {
        // With a delay of 0 the yes button is left in whatever state it has.
        mPauseLeft = mPauseYes;
        if (mPauseYes != 0)
            mYesButton->disable();
    }

    void cYesNo::enabled()
    {
        cPicture::enabled();
        if (cView* owner = getOwner())
            owner->disable();
    }

    void cYesNo::disabled()
    {
        cPicture::disabled();
        if (cView* owner = getOwner())
            owner->enable();
    }

    void cYesNo::setOnYes(onSelect _fun)
    {
        try
        {
            mOnYes = _fun;
        }
        catch (...)
        {
            rethrowTraced("void cYesNo::setOnYes(onSelect _fun)");
        }
    }

    void cYesNo::setOnNo(onSelect _fun)
    {
        try
        {
            mOnNo = _fun;
        }
        catch (...)
        {
            rethrowTraced("void cYesNo::setOnNo(onSelect _fun)");
        }
    }

    void cYesNo::setText(const UTFString& _text)
    {
        mText->setString(_text, true);
    }

    void cYesNo::onYes(cView* _self)
    {
        try
        {
            cYesNo* dialog = dialogOf(_self);
            // The callback may discard the dialog, as the default one does, so nothing here
            // touches the dialog after the call.
            if (dialog && dialog->mOnYes)
                dialog->mOnYes(dialog);
        }
        catch (...)
        {
            rethrowTraced("void cYesNo::onYes(cView * _self)");
        }
    }

    void cYesNo::onNo(cView* _self)
    {
        try
        {
            cYesNo* dialog = dialogOf(_self);
            if (dialog && dialog->mOnNo)
                dialog->mOnNo(dialog);
        }
        catch (...)
        {
            rethrowTraced("void cYesNo::onNo(cView * _self)");
        }
    }
}
