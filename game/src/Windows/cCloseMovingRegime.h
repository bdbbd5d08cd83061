// The bar of the café's arranging: a captioned button that stays on screen
// while the player moves, sells or stores placed devices, with three mode
// buttons beside it (move, sell, send to the warehouse) and a tip telling
// what the current mode does. Each mode sets the HUD's regime (1 move, 3
// sell, 4 warehouse) and which placed devices can be picked for it;
// pressing the bar itself ends the arranging and opens the café again. In
// the sell and warehouse modes a click on a device opens its sell dialog
// (through the café's windows, iCafeWindows), which the bar owns.
//
// The HUD's arrange button makes it and the HUD drops it when the café
// opens (regime 0). Layout "game/ui/CloseMovingRegimeButton.xml": the
// captioned button's own attributes, "MoveTipName", "MoveTipText",
// "SellTipName", "SellTipText" (the tip's texts for the move and the sell
// modes), and the children "SellBtn", "WarehouselBtn", "MoveBtn" and "Tip"
// (a tip with the paragraphs tagged "name" and "description").
#pragma once

#include "Base/tOwnedView.h"
#include "ui/views/uiTextAnimButton.h"
#include "utils/tezRect.h"
#include "utils/tezSingleton.h"

#include <vector>

class cGameDevice;
class cSellRemoveDialog;
class cTipBase;
class cWidgetKit;

class cCloseMovingRegime : public tez::cTextAnimButton, public tez::cSingleton<cCloseMovingRegime>
{
public:
    using tez::cSingleton<cCloseMovingRegime>::getInstance;

    static const char* const LAYOUT;

    // The bar without a parent: its mode buttons and tip, read from LAYOUT,
    // its own click ending the arranging, its sell dialog, and the move
    // mode's texts in the tip. A second bar throws "Object already exist.".
    explicit cCloseMovingRegime(cWidgetKit& _kit);

    // The captioned button's attributes, the four texts, then the children.
    void loadXML(tez::iXml* _xml) override;

    // Starts in the move mode: the move button off, the sell button on, the
    // HUD in regime 1 and every placed device's pickable flag saved and set
    // to whether it can be moved (its cell kept as the move's start).
    void startRegime();
    // Opens the sell dialog for _device (the log tells which): the dialog
    // filled and shown, the camera scroll, the HUD and the scene off.
    void showSellDialog(cGameDevice& _device);

    // The HUD's arrange button: unless a tutorial tip is up, a bar exists
    // or a device waits for its yes or no (regime 2), the button hides and a
    // new bar, kept by the HUD, starts.
    static void onArrangeButton(tez::cView* _sender);
    // A mode button's click (the sender): that mode starts (see the source).
    static void onRegimeButton(tez::cView* _sender);
    // The bar's click: a device waiting for its yes or no is answered no
    // (iDeviceMover::cancelPlacement), every device's pickable flag as it was
    // before the bar opened, the scroll, HUD and scene on, the café open (which drops
    // the bar), the arrange button back and the shadow gone.
    static void closeRegime(tez::cView* _sender);

    // Where the bar stands while it is shown: its own button, the three
    // mode buttons and, while it shows, the tip (UI units); nothing while it
    // is hidden. The put-device panel keeps clear of these.
    std::vector<tez::cRect> getCoveredRects() const;

    tez::cTextAnimButton* getSellButton() const { return mSellButton; }
    tez::cTextAnimButton* getWarehouseButton() const { return mWarehouseButton; }
    tez::cTextAnimButton* getMoveButton() const { return mMoveButton; }
    cTipBase* getTip() const { return mTip; }
    cSellRemoveDialog* getDialog() const { return mDialog.get(); }

protected:
    // Discards the sell dialog.
    ~cCloseMovingRegime() override;

private:
    // The tip's "name" and "description" paragraphs.
    void setTipTexts(const tez::String& _name, const tez::String& _text);

    tez::cTextAnimButton* mSellButton = nullptr;
    tez::cTextAnimButton* mWarehouseButton = nullptr;
    tez::cTextAnimButton* mMoveButton = nullptr;
    tOwnedView<cSellRemoveDialog> mDialog;
    cTipBase* mTip = nullptr;
    tez::String mMoveTipName;
    tez::String mMoveTipText;
    tez::String mSellTipName;
    tez::String mSellTipText;
};
