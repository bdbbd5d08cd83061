// The panel that opens when the player lacks crystals for what was asked
// (the shop's unlock button): the crystal offers, with a sale sticker while
// a "crystal" discount runs. Crystals are not sold in this game, so the
// offers only show; the close button takes the panel away and gives back
// what it disabled.
//
// Layout "game/ui/crystalmarket.xml": the panel's attributes, the children
// "CloseButton", "Sale" (a picture) and "Offers" (one picture per child,
// each with its "ItemId").
#pragma once

#include "Base/cGamePanel.h"
#include "utils/tezSingleton.h"

#include <utility>
#include <vector>

namespace tez
{
    class cTextAnimButton;
}

class cCrystalMarket : public cGamePanel, public tez::cSingleton<cCrystalMarket>
{
public:
    using tez::cSingleton<cCrystalMarket>::getInstance;
    static const char* const LAYOUT;

    // The hidden panel under _parent, read from LAYOUT. A second one raises
    // "Object already exist.".
    cCrystalMarket(tez::cView* _parent, cWidgetKit& _kit);

    // See the layout above.
    void loadXML(tez::iXml* _xml) override;
    // Remembers _caller and disables it (without one: the HUD and the scene
    // behind the panel), refreshes the content and shows the panel animated.
    void startShowing(tez::cView* _caller);
    // Drops expired discounts; the sale sticker shows while a "crystal"
    // discount runs.
    void updateContent();
    // The end of a hide enables the caller again (without one: the HUD and
    // the scene).
    void endTransform(tez::Bool _shown) override;

    // The close button hides the panel animated.
    static void onCloseClick(tez::cView* _sender);

    tez::cView* getCaller() const { return mCaller; }
    tez::Bool hasSale() const { return mSale; }
    const std::vector<std::pair<tez::String, tez::cPicture*>>& getOffers() const { return mOffers; }
    tez::cTextAnimButton* getCloseButton() const { return mCloseButton; }
    tez::cPicture* getSaleSticker() const { return mSaleSticker; }

protected:
    ~cCrystalMarket() override = default;

private:
    tez::cView* mCaller = nullptr;
    tez::cTextAnimButton* mCloseButton;
    tez::cPicture* mSaleSticker;
    std::vector<std::pair<tez::String, tez::cPicture*>> mOffers;
    tez::Bool mSale = false;
};
