/*
 * Asks the player to confirm putting away or selling a placed device, and carries it out on a yes.
 * updateText() words the question from mDevice and the HUD's current regime, using the two texts
 * that loadXML() read from the layout. onYesButton() dismounts the device, pays its sell price and
 * takes it out of the café's profile, while onNoButton() just closes. Both answers start an
 * animated hide, and endTransform() gives the camera scroll, the HUD and the scene back when it
 * ends.
 */
#include "cSellRemoveDialog.h"

#include "Data/sDeviceConfig.h"
#include "Game/cCafeRegime.h"
#include "Game/cGameProfile.h"
#include "Game/scene/cGameDevice.h"
#include "Game/ui/cGrid.h"
#include "Hud/cGameMoney.h"
#include "Hud/cGameScroll.h"
#include "Hud/iGameHud.h"
#include "ui/views/uiMultilineText.h"
#include "ui/views/uiTextAnimButton.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"
#include "utils/tezXml.h"

#include <string>

const char* const cSellRemoveDialog::LAYOUT = "game/ui/SellRemoveDialog.xml";

namespace
{
    // _text with its first _placeholder replaced by _value; a text without
    // the placeholder stays as it is, with a warning.
    tez::String fill(const tez::String& _text, const tez::String& _placeholder, const tez::String& _value)
    {
        // Only the first occurrence is replaced, so a text with two values is filled in two calls.
        // "Sell {0} for {1}?" with "Oven" gives "Sell Oven for {1}?", and the second call with
        // "150" gives "Sell Oven for 150?".
        const size_t at = _text.find(_placeholder);
        if (at == tez::String::npos)
        {
            tez::log::warning(tez::String(cSellRemoveDialog::LAYOUT) + ": the text \"" + _text + "\" has no " +
                              _placeholder);
            return _text;
        }
        return tez::String(_text).replace(at, _placeholder.size(), _value);
    }

    void readText(tez::iXml* _xml, const char* _child, tez::String& _text)
    {
        // A missing child leaves _text as it was, while a child that is there overwrites it, even
        // with an empty text.
        tez::iXml* element = nullptr;
        if (_xml->getChild(_child, element))
            _text = element->getAttribute("text");
    }

    void enableCameraScroll(tez::Bool _enable)
    {
        if (cGameScroll* scroll = cGameScroll::getInstance())
        {
            if (_enable)
                scroll->enable();
            else
                scroll->disable();
        }
    }
}

// The dialog is made without a parent view. Its buttons and text exist before loadLayout() because
// loadXML() binds the layout to them.
cSellRemoveDialog::cSellRemoveDialog(cWidgetKit& _kit)
    : cGamePanel(nullptr, _kit), mYesButton(new tez::cTextAnimButton(this)), mNoButton(new tez::cTextAnimButton(this)),
      mText(new tez::cMultilineText(this))
{
    try
    {
        mYesButton->setOnClick(&cSellRemoveDialog::onYesButton);
        mNoButton->setOnClick(&cSellRemoveDialog::onNoButton);
        loadLayout(LAYOUT);
        hide();
        disable();
    }
    catch (...)
    {
        tez::rethrowTraced("cSellRemoveDialog::cSellRemoveDialog");
    }
}

void cSellRemoveDialog::loadXML(tez::iXml* _xml)
{
    try
    {
        cGamePanel::loadXML(_xml);
        bindChildren(_xml, {{"YesButton", mYesButton, REQUIRED},
                            {"NoButton", mNoButton, REQUIRED},
                            {"Text", mText, REQUIRED}});
        readText(_xml, "RemoveString", mRemoveString);
        readText(_xml, "SellString", mSellString);
    }
    catch (...)
    {
        tez::rethrowTraced("cSellRemoveDialog::loadXML");
    }
}

void cSellRemoveDialog::endTransform(tez::Bool _shown)
{
    try
    {
        cGamePanel::endTransform(_shown);
        if (_shown)
            return;
        // Done at the end of the hide rather than in the click handlers, so both answers share it
        // and the scene stays stopped while the dialog is still moving out.
        enableCameraScroll(true);
        if (iGameHud* hud = iGameHud::getInstance())
        {
            hud->setHudEnabled(true);
            hud->setSceneEnabled(true, nullptr);
        }
    }
    catch (...)
    {
        tez::rethrowTraced("cSellRemoveDialog::endTransform");
    }
}

void cSellRemoveDialog::updateText()
{
    try
    {
        // Stays empty without a device, without its config, or in a regime other than the
        // warehouse and selling ones; setting it below then wipes the question asked before.
        tez::String text;
        const sDeviceConfig* config = mDevice ? mDevice->getConfig() : nullptr;
        const iGameHud* hud = iGameHud::getInstance();
        // Without a HUD the initial regime stands in, which matches neither branch.
        const tez::Int regime = hud ? hud->getGameRegime() : tez::Int(cCafeRegime::REGIME_INITIAL);
        if (config && regime == cCafeRegime::REGIME_WAREHOUSE)
            text = fill(mRemoveString, "{0}", config->mName.asUTF8());
        else if (config && regime == cCafeRegime::REGIME_SELLING)
            text = fill(fill(mSellString, "{0}", config->mName.asUTF8()), "{1}", std::to_string(config->mSellPrice));
        mText->setString(tez::UTFString(text), false);
    }
    catch (...)
    {
        tez::rethrowTraced("cSellRemoveDialog::updateText");
    }
}

void cSellRemoveDialog::onYesButton(tez::cView* /*_sender*/)
{
    try
    {
        cSellRemoveDialog* dialog = getInstance();
        if (!dialog)
            return;
        dialog->hideAnimated();
        cGameDevice* device = dialog->mDevice;
        // Cleared as soon as it is read, so a second click during the hide animation finds no
        // device and cannot pay for it twice.
        dialog->mDevice = nullptr;
        if (!device)
            return;
        // The visitors leave while the device is still mounted.
        device->removeVisitorsFromDevice();
        device->mount(false, false);
        // The price is read from the device's config before removeDevice(). A device without a
        // config is removed with no payment.
        if (cGameMoney* money = cGameMoney::getInstance())
            if (const sDeviceConfig* config = device->getConfig())
                money->addMoney(config->mSellPrice, true);
        // The last use of the device: nothing below relies on it still existing after the profile
        // has let it go.
        if (cGameProfile* cafe = cGameProfile::getInstance())
            cafe->removeDevice(device);
        if (cGrid* grid = cGrid::getInstance())
            grid->setAllCells(cGrid::kNoPlace);
    }
    catch (...)
    {
        tez::rethrowTraced("cSellRemoveDialog::onYesButton");
    }
}

void cSellRemoveDialog::onNoButton(tez::cView* /*_sender*/)
{
    // The device stays mounted and mDevice keeps pointing to it.
    if (cSellRemoveDialog* dialog = getInstance())
        dialog->hideAnimated();
}
