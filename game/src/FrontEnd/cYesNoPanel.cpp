/*
 * Builds a question panel from a layout and turns its button clicks into the creator's callbacks.
 * The constructor makes the fixed controls before loading, so that loadXML has them to fill, and
 * hooks their click handlers afterwards. The handlers are static and find their panel from the
 * clicked button through ownerOf.
 */
#include "cYesNoPanel.h"

#include "ui/views/uiAnimButton.h"
#include "ui/views/uiMultilineText.h"
#include "ui/views/uiOwnerOf.h"
#include "ui/views/uiTextAnimButton.h"
#include "utils/tezCallStack.h"
#include "utils/tezXml.h"

using namespace tez;

cYesNoPanel::cYesNoPanel(cWidgetKit& _kit, const String& _layout)
    : cUnion(nullptr, _kit),
      mYesButton(new cTextAnimButton(this)),
      mNoButton(new cTextAnimButton(this)),
      mText(new cMultilineText(this))
{
    try
    {
        loadLayout(_layout);
        mYesButton->setOnClick(&cYesNoPanel::onYesButton);
        mNoButton->setOnClick(&cYesNoPanel::onNoButton);
    }
    catch (...)
    {
        rethrowTraced("cYesNoPanel::cYesNoPanel(const String& _layout)");
    }
}

cYesNoPanel::~cYesNoPanel() = default;

void cYesNoPanel::loadXML(iXml* _xml)
{
    try
    {
        cUnion::loadXML(_xml);
        bindChildren(_xml, {{"YesButton", mYesButton, OPTIONAL},
                            {"NoButton", mNoButton, OPTIONAL},
                            {"Text", mText, OPTIONAL}});
        iXml* close = nullptr;
        // The test of mCloseButton keeps a second load from adding another button. The click
        // handler is set here because the constructor cannot count on the button existing.
        if (_xml->getChild("CloseButton", close) && !mCloseButton)
        {
            mCloseButton = new cAnimButton(this);
            mCloseButton->loadXML(close);
            mCloseButton->setOnClick(&cYesNoPanel::onNoButton);
        }
    }
    catch (...)
    {
        rethrowTraced("void cYesNoPanel::loadXML(iXml* _xml)");
    }
}

void cYesNoPanel::onYesButton(cView* _sender)
{
    try
    {
        cYesNoPanel* panel = ownerOf<cYesNoPanel>(_sender);
        // Nothing touches the panel after the callback, which may hand it to discard.
        if (panel && panel->mOnYes)
            panel->mOnYes(panel);
    }
    catch (...)
    {
        rethrowTraced("void cYesNoPanel::onYesButton(cView* _sender)");
    }
}

void cYesNoPanel::onNoButton(cView* _sender)
{
    try
    {
        cYesNoPanel* panel = ownerOf<cYesNoPanel>(_sender);
        if (panel && panel->mOnNo)
            panel->mOnNo(panel);
    }
    catch (...)
    {
        rethrowTraced("void cYesNoPanel::onNoButton(cView* _sender)");
    }
}
