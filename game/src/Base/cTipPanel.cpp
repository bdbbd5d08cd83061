/*
 * Adds a name and a description to a tip; both text controls exist from construction on, so the
 * setters can be called before a layout is loaded.
 */
#include "cTipPanel.h"

#include "ui/views/uiMultilineText.h"
#include "ui/views/uiTextLine.h"
#include "utils/tezCallStack.h"
#include "utils/tezXml.h"

cTipPanel::cTipPanel(tez::cView* _parent, cWidgetKit& _kit)
    : cTipBase(_parent, _kit), mName(new tez::cTextLine(this)), mDescription(new tez::cMultilineText(this))
{
}

void cTipPanel::loadXML(tez::iXml* _xml)
{
    try
    {
        cTipBase::loadXML(_xml);
        // Runs after the base has loaded the tip itself; both children are marked required.
        bindChildren(_xml, {{"Name", mName, REQUIRED}, {"Description", mDescription, REQUIRED}});
    }
    catch (...)
    {
        tez::rethrowTraced("cTipPanel::loadXML");
    }
}

void cTipPanel::setName(const tez::String& _text)
{
    mName->setString(tez::UTFString(_text));
    mName->show();
}

void cTipPanel::setDescription(const tez::String& _text)
{
    mDescription->setString(tez::UTFString(_text), true);
    mDescription->show();
}
