// A recipe card: one recipe of the game database with its name and price,
// the icon of its main product and of up to three components (each with a
// tooltip on hover), a frame that fits the number of components, a sticker
// while the recipe is new, and a status picture and text colour telling
// whether the café can make it.
//
// Its owners (the recipe book, the new-recipes panel) read one prototype
// from their layout's "RecipeItemProto", hide it, and show copies of it:
// each copy is named with setRecipeName and filled once with update.
//
// Layout: the picture's attributes, then "available_icon",
// "unavailable_icon" (the status picture's two textures),
// "next_icon_offset", "drink_icon_pos0" .. "drink_icon_pos3",
// "first_icon_pos0" .. "first_icon_pos3" (offsets from the card for a
// recipe of 0 .. 3 components), "avail_color", "unavail_color", and the
// children "Name", "PriceIcon", "PriceText", "Status", "new_sticker_pic",
// "Edgings" (its first four children: the frames for 0 .. 3 components)
// and "Product" (the main product's icon and each component icon).
#pragma once

#include "ui/views/uiPicture.h"
#include "utils/tezVector2.h"

#include <array>

namespace tez
{
    class cTextLine;
}

class cTipPanelTrigger;
class cWidgetKit;
struct sProductConfig;

class cRecipeItem : public tez::cPicture
{
public:
    static constexpr tez::UInt kEdgings = 4;
    static constexpr tez::UInt kComponents = 3;
    // The tooltips of a product a device of the café makes, and of one none
    // makes (which also tells what the product needs).
    static const char* const TIP_LAYOUT;
    static const char* const TIP_UNAVAILABLE_LAYOUT;

    // An empty card under _parent: every child made, colours white, no recipe.
    cRecipeItem(tez::cView* _parent, cWidgetKit& _kit);
    // A copy of _prototype without a parent: its textures, offsets and
    // colours and a copy of each child control; no recipe, no tooltips.
    cRecipeItem(const cRecipeItem& _prototype);

    // The picture's attributes, then the layout above; the component icons
    // end hidden.
    void loadXML(tez::iXml* _xml) override;
    // The picture's event; then no tooltip of the card stays open.
    void hid() override;

    // Fills the card from its recipe: name and price, the frame of its
    // number of components, the new sticker, the product icons (the small
    // icon when a placed device makes the product, else its shadow with
    // the shadow's size and a tooltip telling what it needs) with their
    // tooltips, and the status with its colours. A recipe name the game
    // database does not hold leaves the card as it is. Each call makes new
    // tooltips: a card is filled once.
    void update();

    const tez::String& getRecipeName() const { return mRecipeName; }
    void setRecipeName(const tez::String& _name) { mRecipeName = _name; }

    tez::cTextLine* getName() const { return mName; }
    tez::cPicture* getPriceIcon() const { return mPriceIcon; }
    tez::cTextLine* getPriceText() const { return mPriceText; }
    tez::cPicture* getStatus() const { return mStatus; }
    tez::cPicture* getNewSticker() const { return mNewSticker; }
    tez::cPicture* getEdging(tez::UInt _components) const { return mEdgings[_components]; }
    tez::cPicture* getProduct() const { return mProduct; }
    tez::cPicture* getComponentIcon(tez::UInt _index) const { return mComponentIcons[_index]; }
    // Tooltip _index: the components' first, then the main product's; null
    // before update.
    cTipPanelTrigger* getTrigger(tez::UInt _index) const { return mTriggers[_index]; }
    const tez::String& getAvailableIcon() const { return mAvailableIcon; }
    const tez::String& getUnavailableIcon() const { return mUnavailableIcon; }
    const tez::Color& getAvailColor() const { return mAvailColor; }
    const tez::Color& getUnavailColor() const { return mUnavailColor; }

protected:
    ~cRecipeItem() override = default;

private:
    // A copy of _child under this card.
    template <typename T>
    T* adopt(const T* _child);
    // Gives _icon the product's small icon when a device of the café makes
    // it, else its shadow (at the shadow's size with _shadowSize); true for
    // the small icon.
    static tez::Bool showProductIcon(tez::cPicture& _icon, const sProductConfig& _product, tez::Bool _shadowSize);
    // A tooltip over _icon naming _product; for a product no device makes,
    // the other layout with the product's LockedText.
    cTipPanelTrigger* makeTrigger(const tez::cPicture& _icon, const sProductConfig& _product, tez::Bool _made);

    // What the card's tooltips are made with.
    cWidgetKit& mKit;
    tez::cTextLine* mName = nullptr;
    tez::cPicture* mPriceIcon = nullptr;
    tez::cTextLine* mPriceText = nullptr;
    tez::cPicture* mStatus = nullptr;
    tez::String mAvailableIcon;
    tez::String mUnavailableIcon;
    tez::cPicture* mNewSticker = nullptr;
    tez::cVector2 mStickerOffset;
    std::array<tez::cPicture*, kEdgings> mEdgings{};
    std::array<tez::cVector2, kEdgings> mDrinkIconPos{};
    std::array<tez::cVector2, kEdgings> mFirstIconPos{};
    tez::cVector2 mNextIconOffset;
    tez::Color mAvailColor = tez::Color::White;
    tez::Color mUnavailColor = tez::Color::White;
    tez::cPicture* mProduct = nullptr;
    std::array<tez::cPicture*, kComponents> mComponentIcons{};
    std::array<cTipPanelTrigger*, kComponents + 1> mTriggers{};
    tez::String mRecipeName;
};
