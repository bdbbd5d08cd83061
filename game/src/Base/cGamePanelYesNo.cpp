/*
 * Records the player's answer at the press and acts on it only when the hide has ended. The static
 * button callbacks find the panel through the sender and call answer, which starts the hide;
 * endTransform then uses up the pending flag, runs one callback and gives the interface back. A
 * hide that follows showAnimated without a press takes the same path with the answer "no".
 */
#include "cGamePanelYesNo.h"

#include "cWidgetKit.h"
#include "iPanelHost.h"
#include "ui/views/uiAnimButton.h"
#include "ui/views/uiMultilineText.h"
#include "ui/views/uiOwnerOf.h"
#include "ui/views/uiTextAnimButton.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"
#include "utils/tezXml.h"

#include <sstream>

namespace
{
    const tez::UTFString kPlaceholder("{0}");
}

cGamePanelYesNo::cGamePanelYesNo(cWidgetKit& _kit, const tez::String& _layout)
    : cGamePanel(nullptr, _kit),
      mYesButton(new tez::cTextAnimButton(this)),
      mNoButton(new tez::cTextAnimButton(this)),
      mText(new tez::cMultilineText(this))
{
    try
    {
        // The buttons and the text must exist by now, since loadXML reads the layout's children
        // into them.
        loadLayout(_layout);
        mYesButton->setOnClick(onYesButton);
        mNoButton->setOnClick(onNoButton);
    }
    catch (...)
    {
        tez::rethrowTraced("cGamePanelYesNo::cGamePanelYesNo");
    }
}

cGamePanelYesNo::~cGamePanelYesNo() = default;

void cGamePanelYesNo::loadXML(tez::iXml* _xml)
{
    try
    {
        cGamePanel::loadXML(_xml);
        bindChildren(_xml, {{"YesButton", mYesButton, REQUIRED},
                            {"NoButton", mNoButton, REQUIRED},
                            {"Text", mText, OPTIONAL}});
        if (_xml->getAttribute("TextMask").size())
            mTextMask = tez::cXml::decodeUtf8(_xml->getAttribute("TextMask"));
        if (!mTextMask.empty() && mTextMask.find(kPlaceholder) == tez::UTFString::npos)
            tez::log::warning("The text mask of the yes/no panel '" + getLayoutName() + "' has no \"{0}\"");
        tez::iXml* close = nullptr;
        if (_xml->getChild("CloseButton", close))
        {
            // Made only when the layout asks for it, so mCloseButton stays null otherwise; it
            // shares the No button's callback.
            mCloseButton = new tez::cAnimButton(this);
            mCloseButton->loadXML(close);
            mCloseButton->setOnClick(onNoButton);
        }
    }
    catch (...)
    {
        tez::rethrowTraced("cGamePanel::loadXML");
    }
}

void cGamePanelYesNo::setTextValue(tez::Int _value)
{
    try
    {
        // The mask goes through the text control and is read back, so the placeholder is looked
        // for in the translated text. A mask "Pay {0} coins?" with the value 25 ends as "Pay 25
        // coins?".
        mText->setString(mTextMask, true);
        tez::UTFString text = mText->getString();
        const size_t at = text.find(kPlaceholder);
        if (at == tez::UTFString::npos)
        {
            tez::log::warning("The yes/no panel '" + getLayoutName() + "' shows its text without the value " +
                              std::to_string(_value) + ": the mask has no \"{0}\"");
            // The mask set above stays on show, without the number.
            return;
        }
        std::ostringstream number;
        number << _value;
        text.replace(at, kPlaceholder.size(), tez::UTFString(number.str()));
        mText->setString(text, true);
    }
    catch (...)
    {
        tez::rethrowTraced("void cGamePanelYesNo::setTextValue(tez::Int _value)");
    }
}

void cGamePanelYesNo::showAnimated(tez::Bool _enableAfter)
{
    mAnswer = false;
    mPending = true;
    cGamePanel::showAnimated(_enableAfter);
}

void cGamePanelYesNo::answer(tez::Bool _yes)
{
    mAnswer = _yes;
    // Set here as well as in showAnimated, so an answer gets its callback even if the panel was
    // shown another way.
    mPending = true;
    hideAnimated();
}

void cGamePanelYesNo::onYesButton(tez::cView* _sender)
{
    try
    {
        if (cGamePanelYesNo* panel = tez::ownerOf<cGamePanelYesNo>(_sender))
            panel->answer(true);
    }
    catch (...)
    {
        tez::rethrowTraced("cGamePanelYesNo::onYesButton");
    }
}

void cGamePanelYesNo::onNoButton(tez::cView* _sender)
{
    try
    {
        if (cGamePanelYesNo* panel = tez::ownerOf<cGamePanelYesNo>(_sender))
            panel->answer(false);
    }
    catch (...)
    {
        tez::rethrowTraced("cGamePanelYesNo::onNoButton");
    }
}

void cGamePanelYesNo::endTransform(tez::Bool _shown)
{
    try
    {
        // This also runs at the end of a show, which must leave the question pending for the hide.
        if (_shown || !mPending)
            return;
        // Cleared before the callback, so a callback that shows the panel again starts a new
        // question whose flag is not wiped afterwards.
        mPending = false;
        const fOnAnswer callback = mAnswer ? onYes : onNo;
        if (callback)
            callback(this);
        // Reached with or without a callback, but not when the callback throws. As it comes after
        // the callback, it has the last word on the interface and the scene.
        iPanelHost& host = kit().get<iPanelHost>();
        host.enableInterface();
        host.setSceneEnabled(true, nullptr);
    }
    catch (...)
    {
        tez::rethrowTraced("cGamePanelYesNo::endTransform");
    }
}
