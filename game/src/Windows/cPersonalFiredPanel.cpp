/*
 * Fills a notice with one staff record's picture, name and leaving text, and ties the camera
 * scroll, the HUD and the scene to its show and hide. The constructor copies the record and reads
 * the layout, during which loadXML puts the record's values on the tagged controls. The OK button
 * only starts the hide; endTransform does the rest once the movement is over.
 */
#include "cPersonalFiredPanel.h"

#include "Base/cClipPicture.h"
#include "Hud/cGameScroll.h"
#include "Hud/iGameHud.h"
#include "ui/views/uiMultilineText.h"
#include "ui/views/uiTextAnimButton.h"
#include "ui/views/uiTextLine.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"
#include "utils/tezXml.h"

const char* const cPersonalFiredPanel::LAYOUT = "game/ui/FiredPanel.xml";

// The record is copied into mConfig before the body runs, because loadXML reads it while
// loadLayout is working. The null parent makes the notice a root view.
cPersonalFiredPanel::cPersonalFiredPanel(cWidgetKit& _kit, const sPersonalConfig& _config,
                                         const tez::String& _layout)
    : cGamePanel(nullptr, _kit), mOkButton(new tez::cTextAnimButton(this)), mConfig(_config)
{
    try
    {
        loadLayout(_layout);
        mOkButton->setOnClick(&cPersonalFiredPanel::onYesButton);
        hide();
        disable();
    }
    catch (...)
    {
        tez::rethrowTraced("cPersonalFiredPanel::cPersonalFiredPanel");
    }
}

void cPersonalFiredPanel::loadXML(tez::iXml* _xml)
{
    try
    {
        cGamePanel::loadXML(_xml);
        bindChildren(_xml, {{"OkButton", mOkButton, REQUIRED}});
        const tez::String& where = _xml->getDocumentName();
        cClipPicture* icon = getSubPicture(tez::UTFString("Icon"));
        // An empty IconShop keeps the picture the layout gave. The two warnings tell a gap in the
        // record from a gap in the layout.
        if (icon && !mConfig.mIconShop.empty())
            icon->setPicture(mConfig.mIconShop);
        else if (icon)
            tez::log::warning("Staff record '" + mConfig.mId + "' has no IconShop: its fired notice keeps '" +
                              where + "''s picture");
        else
            tez::log::warning("The fired notice '" + where + "' has no picture tagged Icon");
        if (tez::cTextLine* name = getSubText(tez::UTFString("Name")))
            name->setString(tez::UTFString(mConfig.mName));
        else
            tez::log::warning("The fired notice '" + where + "' has no text tagged Name");
        // The layout may hold the text as a single line or as a paragraph. The line is tried
        // first, so if both carry the tag only the line is filled.
        if (tez::cTextLine* text = getSubText(tez::UTFString("Description")))
            text->setString(mConfig.mFiredText);
        else if (tez::cMultilineText* paragraph = getSubMultitext(tez::UTFString("Description")))
            paragraph->setString(mConfig.mFiredText, false);
        else
            tez::log::warning("The fired notice '" + where + "' has no text tagged Description");
    }
    catch (...)
    {
        tez::rethrowTraced("cPersonalFiredPanel::loadXML");
    }
}

void cPersonalFiredPanel::endTransform(tez::Bool _shown)
{
    try
    {
        cGamePanel::endTransform(_shown);
        cGameScroll* scroll = cGameScroll::getInstance();
        if (_shown)
        {
            tez::log::info("Fired notice of '" + mConfig.mId + "' stands");
            if (scroll)
                scroll->disable();
            return;
        }
        tez::log::info("Fired notice of '" + mConfig.mId + "' closed");
        // The callback runs before the HUD and the scene are enabled, so if it disables either of
        // them, the calls below enable it again.
        if (mOnClose)
            mOnClose(this);
        if (iGameHud* hud = iGameHud::getInstance())
        {
            hud->enableInterface();
            hud->setSceneEnabled(true, nullptr);
        }
        if (scroll)
            scroll->enable();
    }
    catch (...)
    {
        tez::rethrowTraced("cPersonalFiredPanel::endTransform");
    }
}

void cPersonalFiredPanel::onYesButton(tez::cView* _sender)
{
    cPersonalFiredPanel* notice = _sender ? dynamic_cast<cPersonalFiredPanel*>(_sender->getParent()) : nullptr;
    if (notice)
        notice->hideAnimated();
}
