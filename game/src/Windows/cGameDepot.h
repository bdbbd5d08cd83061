// The depot window: one box (cDepotBox) per depot product of the game
// database, in its order, two to a row in a scrolling list, the money
// needed to refill every stocked product and the button that does it. A
// product is stocked while a device of the café makes a product from it;
// the others show why they are missing. Every stocked product starts with
// its DefaultLoad (at most its room) at upgrade 0. A modal window: whoever
// opens it takes the HUD and the scene from the player first; the end of
// its hide gives them back. The close button closes it.
//
// Layout "game/ui/depot.xml": the panel's attributes and
//   "HighFill", "LowFill" (fractions of the room at or above which a bar
//   looks full, at or below which it looks low; 0.7 and 0.3),
//   "ThresholdFill" (the marker's count as a fraction of the room; 0.25),
//   "StockedColor", "UnavailableColor" (title colours), "StockedFont",
//   "StockedFrame", "StockedOtherFrame", "UnavailableFrame" (box frames),
//   "UnavailablePicture" (the icon of a product not stocked), "BarFull",
//   "BarMiddle", "BarLow", "LidFull", "LidMiddle", "LidLow" (fill bar and
//   its lid pictures), "CaptionOffset" (from the reload button), "ReloadText"
//   and "FullText" (the caption with and without a total);
//   children "CloseButton", "List" (cScrollableList), "ReloadAllButton",
//   "Total" (cGamePrice), "Caption" (text line), "BoxProto" (what every
//   cDepotBox loads) and
//   optionally "NoGoodsTip" (a picture) and "HudButton" (the look of the
//   HUD's depot button, which then shows centred on its plaque).
#pragma once

#include "Base/cGamePanel.h"
#include "Windows/iDepotBoxHost.h"
#include "Windows/sDepotLook.h"
#include "utils/tezSingleton.h"

#include <vector>

namespace tez
{
    class cTextAnimButton;
    class cTextLine;
}

class cDepotBox;
class cGamePrice;
class cScrollableList;

class cGameDepot : public cGamePanel, public tez::cSingleton<cGameDepot>, public iDepotBoxHost
{
public:
    using tez::cSingleton<cGameDepot>::getInstance;
    static const char* const LAYOUT;

    // The hidden window under _parent with a box per depot product, read
    // from LAYOUT. A second one raises "Object already exist.".
    cGameDepot(tez::cView* _parent, cWidgetKit& _kit);

    // See the layout above.
    void loadXML(tez::iXml* _xml) override;
    // The end of a hide gives the HUD and the scene back; the log tells both
    // ends, the end of a show with each stocked product's fill and place.
    void endTransform(tez::Bool _shown) override;

    tez::Bool isShown() const { return isVisible(); }
    // Finds the stocked products, refreshes the content and shows the window
    // animated, enabled at the end.
    void showDepot();
    // Hides the no-goods tip.
    void showNoTips() override;
    // Drops expired discounts, recomputes the reload total (the price of
    // every stocked product's missing units), shows it on the reload button
    // (grey while the player's money is short; hidden, with the full caption
    // and the button disabled, at 0) and refreshes every box.
    void updateContent() override;
    // Back to the list's start, then down by the rows before the box of
    // _name (two boxes a row): that box; null when there is none.
    tez::cView* scrollToProduct(const tez::String& _name);
    // The button that refills every stocked product at once.
    tez::cView* getReloadAllButton() const;
    // Each product is stocked while a placed device of the café makes a
    // product kept in it.
    void updateStocked();
    // The count held of _product; setting it on a product without a box
    // does nothing, reading it gives 0.
    void setCargo(const sDepotProductConfig& _product, tez::Int _count);
    tez::Int getCargo(const sDepotProductConfig& _product) const;
    // The storage upgrade level held for _product (a reading operation
    // despite its name); 0 when the depot has no box for it.
    tez::Int setUpgrade(const sDepotProductConfig& _product) const;

    // The room the product's storage has at the upgrade level its box holds;
    // 0 when it has no box or the level is not in its upgrade list.
    tez::Int getVolume(const sDepotProductConfig& _product) const;
    void applyUpgrade(cDepotBox& _box, tez::Int _level) override;
    tez::Bool isNoGoodsTipAt(const sDepotProductConfig& _product) const override;
    // Points the no-goods tip at the box of _product and shows it.
    void showNoGoodsTip(const sDepotProductConfig& _product);

    // The reload button: pays the total and fills every stocked product,
    // when the player has the money.
    static void onReloadAll(tez::cView* _sender);
    // The close button hides the window animated.
    static void onCloseClick(tez::cView* _sender);

    const sDepotLook& getLook() const override { return mLook; }
    tez::Int getReloadTotal() const { return mReloadTotal; }
    const std::vector<cDepotBox*>& getBoxes() const { return mBoxes; }
    cDepotBox* findBox(const sDepotProductConfig& _product) const;
    cScrollableList* getList() const { return mList; }
    cGamePrice* getTotal() const { return mTotal; }
    tez::cTextLine* getCaption() const { return mCaption; }
    tez::cTextAnimButton* getReloadButton() const { return mReloadAll; }
    tez::cTextAnimButton* getCloseButton() const { return mCloseButton; }
    tez::cPicture* getNoGoodsTip() const { return mNoGoodsTip; }

protected:
    ~cGameDepot() override;

private:
    // Whether a device of the café makes a product kept in _product.
    static tez::Bool isUsedByCafe(const sDepotProductConfig& _product);
    // The HUD's depot button takes the look of the layout's "HudButton" and
    // its plaque shows.
    void dressHudButton(tez::iXml* _xml) const;
    // A box per depot product of the game database, loaded from _proto and
    // filled to its DefaultLoad.
    void createBoxes(tez::iXml* _proto);

    sDepotLook mLook;
    tez::cTextAnimButton* mCloseButton;
    cScrollableList* mList;
    tez::cTextAnimButton* mReloadAll;
    cGamePrice* mTotal;
    tez::cTextLine* mCaption;
    tez::cPicture* mNoGoodsTip;
    const sDepotProductConfig* mNoGoodsProduct = nullptr;
    tez::cVector2 mCaptionOffset;
    tez::UTFString mReloadText;
    tez::UTFString mFullText;
    tez::Int mReloadTotal = 0;
    std::vector<cDepotBox*> mBoxes;
};
