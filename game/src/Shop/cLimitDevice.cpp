/*
 * Shows a fixed text from the layout in a rule panel. Loading keeps the decoded text in mFormat,
 * and startShowing hands it to the text view on each showing.
 */
#include "cLimitDevice.h"

#include "ui/views/uiMultilineText.h"
#include "utils/tezCallStack.h"
#include "utils/tezXml.h"

const char* const cLimitDevice::LAYOUT = "game/ui/limitdevice.xml";

cLimitDevice::cLimitDevice(tez::cView* _parent, cWidgetKit& _kit)
    : cRulePanel(_parent, _kit, false, nullptr),
      mText(new tez::cMultilineText(this))
{
    try
    {
        // Called in this constructor's body, when mText exists and a virtual call already reaches
        // this class's loadXML.
        loadLayout(LAYOUT);
    }
    catch (...)
    {
        tez::rethrowTraced("cLimitDevice::cLimitDevice");
    }
}

void cLimitDevice::loadXML(tez::iXml* _xml)
{
    try
    {
        cRulePanel::loadXML(_xml);
        mFormat = tez::cXml::decodeUtf8(_xml->getAttribute("Fmt"));
        bindChildren(_xml, {{"Text", mText, OPTIONAL}});
    }
    catch (...)
    {
        tez::rethrowTraced("cLimitDevice::loadXML");
    }
}

void cLimitDevice::startShowing()
{
    try
    {
        showAnimated(true);
        mText->setString(mFormat, true);
    }
    catch (...)
    {
        tez::rethrowTraced("cLimitDevice::startShowing");
    }
}
