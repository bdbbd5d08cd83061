// The dialog the phone opens over the café when a delivery order comes in
// ("game/tips/PhoneTip.xml"): the ordered recipes with icons, texts and
// portions, the order's price and time (mm:ss), and the Yes and No of the
// yes/no panel to accept or decline it. It closes by itself after
// "VisibleTime"; a question that closes unanswered is declined. Its return
// Yes calls the courier back at once for the return price in crystals, its
// return No declines like No. One exists while the café runs.
//
// The layout is read twice: the constructor reads the yes/no part ("Text",
// "YesButton", "NoButton", "TextMask", "CloseButton"), loadXML the tip's own
// part: "Back", the optional "ReturnYesButton" and "ReturnNoButton",
// "TextProto" (each slot's count and recipe text), "IconProto", "OrderPictures",
// "DeliverPictures", "OrderTexts" (with texts named "Price" and "Time"),
// "DeliverTexts", "ConfigList" (a record per slot: "IconOrg", "TextOrg",
// "CountOrg") and "VisibleTime".
#pragma once

#include "Base/cCountdown.h"
#include "Base/cGamePanelYesNo.h"
#include "Game/scene/iPhoneDialog.h"
#include "Hud/recipeBubbles.h"
#include "utils/tezSingleton.h"

#include <array>
#include <map>
#include <vector>

namespace tez
{
    class cPicture;
    class cTextLine;
    class cTextAnimButton;
}

class cPhone;
struct sPhoneOrder;

class cPhoneTip : public cGamePanelYesNo, public tez::cSingleton<cPhoneTip>, public iPhoneDialog
{
public:
    struct sLayout
    {
        tez::cVector2 mIconOrg;
        tez::cVector2 mTextOrg;
        tez::cVector2 mCountOrg;
    };

    // The yes/no panel from "game/tips/PhoneTip.xml", then the singleton (a
    // second tip throws "Object already exist."), then the back, each slot's
    // recipe text, count text and icon, and the two return buttons.
    explicit cPhoneTip(cWidgetKit& _kit);

    // The tip's own part of the layout (see above); order texts without
    // "Price" or "Time", or fewer than three "ConfigList" records, are data
    // errors naming the layout. Ends hidden.
    void loadXML(tez::iXml* _xml) override;
    // The countdown on the scaled frame time, from the moment the show is
    // asked for: here while the tip fades, in process once it is shown.
    // When it runs out the tip hides with its transform (and so declines).
    void absoluteProcess() override;
    void process() override;
    // The yes/no show (the answer goes back to "no"), then the countdown
    // starts from the visible time.
    void showAnimated(tez::Bool _enableAfter) override;
    // The yes/no panel's answer after a finished hide, then the tip disables
    // and hides itself.
    void endTransform(tez::Bool _shown) override;
    // Hides the tip at once and tells the phone its dialog is gone; no
    // answer.
    void close() override;

    // Fills the tip with _order: the Yes and No buttons shown, the return
    // buttons hidden, the order texts and pictures shown and the deliver ones
    // hidden; entry k in slot k (an entry without a recipe leaves its slot
    // hidden; more than three entries: the first three, with a warning);
    // "Price" in decimal, "Time" as mm:ss.
    void showOrder(const sPhoneOrder& _order);
    // Fills the tip with _order (showOrder), stops the scene and the HUD
    // behind it and shows it for _phone: Yes answers its onOrderAccepted, No
    // or the countdown its onOrderRefused, once the tip has hidden.
    void offerOrder(const sPhoneOrder& _order, cPhone& _phone) override;
    // The hide with the transform (a refusal).
    void hideOrder() override;
    void forgetPhone(const cPhone& _phone) override;
    // The phone the order was offered for; null before an offer or once that
    // phone has gone.
    cPhone* getPhone() const { return mPhone; }

    // The return Yes: while a delivery runs and the player has the return
    // price in crystals, the price is taken and the delivery time ends at
    // once (the courier comes back); otherwise nothing changes.
    void callCourierBack();
    tez::Int getReturnPrice() const { return mReturnPrice; }
    void setReturnPrice(tez::Int _price) { mReturnPrice = _price; }

    tez::cTextLine* getCountText(tez::UInt _slot) const { return mSlots.at(_slot).mCountText; }
    tez::cTextLine* getRecipeText(tez::UInt _slot) const { return mSlots.at(_slot).mRecipeText; }
    tez::cPicture* getIcon(tez::UInt _slot) const { return mSlots.at(_slot).mIcon; }
    // The order or deliver text or picture of that element name, or null.
    tez::cTextLine* getOrderText(const tez::String& _name) const;
    tez::cPicture* getOrderPicture(const tez::String& _name) const;
    tez::cTextLine* getDeliverText(const tez::String& _name) const;
    tez::cPicture* getDeliverPicture(const tez::String& _name) const;
    tez::cTextAnimButton* getReturnYesButton() const { return mReturnYesButton; }
    tez::cTextAnimButton* getReturnNoButton() const { return mReturnNoButton; }
    tez::Float getVisibleTime() const { return mCountdown.getLength(); }
    tez::Float getRemainingTime() const { return mCountdown.getRemaining(); }

protected:
    ~cPhoneTip() override = default;

private:
    struct sSlot
    {
        tez::cTextLine* mRecipeText = nullptr;
        tez::cTextLine* mCountText = nullptr;
        tez::cPicture* mIcon = nullptr;
    };

    // One control per child of the element _list, loaded from it and kept
    // under the child's element name.
    template <typename T>
    void loadNamed(tez::iXml* _xml, const tez::String& _list, std::map<tez::String, T*>& _named);
    // Sets the order text _name, or warns that the layout has none.
    void setOrderText(const tez::String& _name, const tez::String& _text);

    tez::cPicture* mBack;
    std::array<sSlot, recipeBubbles::kSlots> mSlots;
    tez::cTextAnimButton* mReturnYesButton;
    tez::cTextAnimButton* mReturnNoButton;
    std::map<tez::String, tez::cTextLine*> mOrderTexts;
    std::map<tez::String, tez::cTextLine*> mDeliverTexts;
    std::map<tez::String, tez::cPicture*> mOrderPictures;
    std::map<tez::String, tez::cPicture*> mDeliverPictures;
    std::vector<sLayout> mLayouts;
    cCountdown mCountdown;
    tez::Int mReturnPrice = 0;
    cPhone* mPhone = nullptr;
};
