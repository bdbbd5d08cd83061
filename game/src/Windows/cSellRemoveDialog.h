// The dialog that sells a placed device (sell regime) or sends it to the
// warehouse (warehouse regime): it names the device, and in the sell regime
// its price; yes takes the device out of the café and pays its sell price
// (in both regimes), no only closes. While it is up the HUD, the camera
// scroll and the scene are off; they come back when its hide ends.
//
// The moving-regime bar makes and owns it. Layout
// "game/ui/SellRemoveDialog.xml": the panel's attributes and the children
// "YesButton", "NoButton", "Text" (a paragraph), "RemoveString" and
// "SellString" (each a "text" attribute: the remove text with "{0}" for the
// device's name, the sell text with "{0}" for the name and "{1}" for the
// price).
#pragma once

#include "Base/cGamePanel.h"
#include "utils/tezSingleton.h"

namespace tez
{
    class cMultilineText;
    class cTextAnimButton;
}

class cGameDevice;

class cSellRemoveDialog : public cGamePanel, public tez::cSingleton<cSellRemoveDialog>
{
public:
    static const char* const LAYOUT;

    // The dialog without a parent, read from LAYOUT, hidden. A second one
    // throws "Object already exist.".
    explicit cSellRemoveDialog(cWidgetKit& _kit);

    // The panel's attributes, the buttons, the text and the two texts.
    void loadXML(tez::iXml* _xml) override;
    // At the end of the hide the camera scroll, the HUD and the scene come
    // back.
    void endTransform(tez::Bool _shown) override;

    // The device the dialog is about (not owned); null: none.
    void setDevice(cGameDevice* _device) { mDevice = _device; }
    cGameDevice* getDevice() const { return mDevice; }
    // The dialog's text for its device in the HUD's regime: the remove text
    // in the warehouse regime, the sell text in the sell regime, empty in
    // any other. A placeholder the text lacks is logged and the text kept.
    void updateText();

    // Yes: the dialog hides, the device's visitors leave, the device is
    // unmounted, its sell price paid and it leaves the café; the placement
    // grid offers no place.
    static void onYesButton(tez::cView* _sender);
    // No: the dialog hides.
    static void onNoButton(tez::cView* _sender);

    tez::cTextAnimButton* getYesButton() const { return mYesButton; }
    tez::cTextAnimButton* getNoButton() const { return mNoButton; }
    tez::cMultilineText* getText() const { return mText; }
    const tez::String& getSellString() const { return mSellString; }
    const tez::String& getRemoveString() const { return mRemoveString; }

protected:
    ~cSellRemoveDialog() override = default;

private:
    cGameDevice* mDevice = nullptr;
    tez::cTextAnimButton* mYesButton = nullptr;
    tez::cTextAnimButton* mNoButton = nullptr;
    tez::cMultilineText* mText = nullptr;
    tez::String mSellString;
    tez::String mRemoveString;
};

