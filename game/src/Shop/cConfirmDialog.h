// The exterior purchase's confirmation: a small dialog with the exterior's
// name and its price less the active discounts, in money when it has a
// money price, else in crystals. Yes pays the price once (no cashier sound,
// no money award), gives the exterior's experience with a flying reward,
// makes the exterior the café's, refreshes the exterior shop and tells the
// quests ("buy_exterier_xxx"); a balance that has fallen below the price
// since the buy click refuses the purchase instead. No and Escape close it.
// The exterior shop takes input again once the dialog has slid out.
//
// Layout "game/ui/confirmdialog.xml": the panel's attributes, then the
// elements "YesButton", "NoButton", "UnlockPrice" (the price label) and
// "DeviceName" (each loaded when present).
#pragma once

#include "Base/cGamePanel.h"
#include "utils/tezSingleton.h"

#include <OISKeyboard.h>

namespace tez
{
    class cMultilineText;
    class cTextAnimButton;
}

class cGamePrice;
class iExteriorShopOwner;
struct sExterierConfig;

class cConfirmDialog : public cGamePanel, public tez::cSingleton<cConfirmDialog>
{
public:
    using tez::cSingleton<cConfirmDialog>::getInstance;

    // The layout the constructor reads.
    static const char* const LAYOUT;

    // A hidden, disabled top-level dialog under _parent with its layout. A
    // second one raises "Object already exist.".
    cConfirmDialog(tez::cView* _parent, cWidgetKit& _kit);

    // The panel's attributes, then the children's elements; the price label
    // takes its crystal look.
    void loadXML(tez::iXml* _xml) override;
    // The view's events, then the key handler is bound (unbound).
    void enabled() override;
    void disabled() override;
    // The panel's end; once hidden, the exterior shop takes input again.
    void endTransform(tez::Bool _shown) override;

    // Fills the dialog for _record: its name and its price less the
    // discount, in money when it has a money price, else in crystals.
    void setContent(const sExterierConfig* _record);
    // The shop the dialog refreshes after a purchase and hands input back to
    // once hidden.
    void setOwner(iExteriorShopOwner* _shop) { mShop = _shop; }
    // Where the experience reward starts flying (UI units).
    void setFlightStart(const tez::cVector2& _at) { mFlightStart = _at; }

    // Yes: every arrow goes and the dialog slides out; the balance is
    // checked again against the price shown, then the price is paid, the
    // experience given and flown, the exterior recorded as owned, the shop
    // refreshed and the quests told. A purchase the player can no longer
    // pay, or of an exterior no longer offered, is logged and changes
    // nothing.
    void buy();

    // The yes button's click: buy.
    static void onYesButton(tez::cView* _sender);
    // The no button's click: the dialog slides out.
    static void onNoButton(tez::cView* _sender);
    // While enabled: Escape slides the dialog out; every key is consumed.
    static tez::Bool onKeyPressed(tez::cView* _owner, const OIS::KeyEvent& _event);

    const sExterierConfig* getRecord() const { return mRecord; }
    tez::Int getPrice() const { return mPrice; }
    // The price is in crystals.
    tez::Bool isCrystalPrice() const;
    const tez::cVector2& getFlightStart() const { return mFlightStart; }
    tez::cTextAnimButton* getYesButton() const { return mYesButton; }
    tez::cTextAnimButton* getNoButton() const { return mNoButton; }
    cGamePrice* getPriceLabel() const { return mPriceLabel; }
    tez::cMultilineText* getNameText() const { return mNameText; }

protected:
    // Unbinds the key handler; the singleton ends with it.
    ~cConfirmDialog() override;

private:
    const sExterierConfig* mRecord = nullptr;
    iExteriorShopOwner* mShop = nullptr;
    tez::cTextAnimButton* mYesButton = nullptr;
    tez::cTextAnimButton* mNoButton = nullptr;
    cGamePrice* mPriceLabel = nullptr;
    tez::cMultilineText* mNameText = nullptr;
    tez::Int mPrice = 0;
    tez::cVector2 mFlightStart;
};
