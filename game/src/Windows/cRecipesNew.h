// The new-recipes panel: announces the recipes the café has just become able
// to make. The café's recipe check (a device mounted) hands it the café's
// recipe list; the panel adds the new recipes to it, marks them new for the
// recipe book and the HUD's recipes button (desserts excepted), and lays out
// up to four cards, the cheapest, in one of four layouts chosen by their
// number. Its back button (or Escape) gives the HUD and the café back and, when a
// recipe was marked, points an arrow at the recipes button.
//
// Layout "game/ui/recipesnew.xml": the panel's attributes and the children
// "Back", "Ornament" (pictures), "Desc" (a text line), "BackButton",
// "RecipeItemProto" (the card, cRecipeItem) and "Configs", whose first four
// children are the layouts for 1, 2, 3 and 4 cards (sRecipesConf).
#pragma once

#include "Base/cGamePanel.h"
#include "Game/ui/iCafeWindows.h"
#include "utils/tezSingleton.h"
#include "utils/tezVector2.h"

#include <array>
#include <vector>

namespace tez
{
    class cTextAnimButton;
    class cTextLine;
}

class cRecipeItem;

// One layout of the panel: where its pieces stand for a number of cards.
// Attributes "Center" and "Size" (the Back picture), "BtnPos" (the back
// button), "TextPos" (Desc), "OrnamentPos", and the child "Cells" with one
// child per card carrying "pos".
struct sRecipesConf
{
    tez::cVector2 Center;
    tez::cVector2 Size;
    tez::cVector2 BtnPos;
    tez::cVector2 TextPos;
    tez::cVector2 OrnamentPos;
    std::vector<tez::cVector2> Cells;

    // Reads the attributes, then appends every cell in child order.
    void loadXML(tez::iXml* _xml);
};

class cRecipesNew : public cGamePanel, public tez::cSingleton<cRecipesNew>
{
public:
    using tez::cSingleton<cRecipesNew>::getInstance;
    typedef iCafeWindows::tRecipeList tRecipeList;

    static const char* const LAYOUT;
    static const char* const ARROW_LAYOUT;
    static constexpr tez::UInt kLayouts = 4;

    // The panel under _parent, read from LAYOUT, hidden. A second one
    // throws "Object already exist.".
    cRecipesNew(tez::cView* _parent, cWidgetKit& _kit);

    // The panel's attributes, its pieces (the card prototype hidden) and
    // the four layouts.
    void loadXML(tez::iXml* _xml) override;
    // The picture's event, joining the HUD's open panels; then the HUD is
    // disabled and the scene stops.
    void showed() override;
    // The panel's event; then the cards go.
    void hid() override;

    // Collects the recipes the café can make now and _cafeRecipes does not
    // hold, in Id order; none: false, nothing changes. Otherwise appends
    // them all to _cafeRecipes, marks those that are not desserts new, and
    // lays out the layout for their number (four at most) with a card for
    // each of the cheapest; true. The log tells the new recipes (and when
    // there are more than four).
    tez::Bool update(tRecipeList& _cafeRecipes);
    // Shows and enables the panel at once.
    void open();

    // The back button's click: the panel hides, the HUD and the café come
    // back, the recipes button shows the new recipes and, when the last
    // update marked one, an arrow points at it.
    static void onBackClick(tez::cView* _sender);

    tez::Int getLayoutIndex() const { return mLayoutIndex; }
    const sRecipesConf& getLayout(tez::UInt _index) const { return mLayouts[_index]; }
    tez::Bool isMarked() const { return mMarked; }
    // The cards shown, null for an empty place.
    const std::array<cRecipeItem*, kLayouts>& getCards() const { return mCards; }
    tez::cPicture* getBack() const { return mBack; }
    tez::cPicture* getOrnament() const { return mOrnament; }
    tez::cTextLine* getDesc() const { return mDesc; }
    tez::cTextAnimButton* getBackButton() const { return mBackButton; }

protected:
    ~cRecipesNew() override = default;

private:
    void clearCards();

    tez::Int mLayoutIndex = 0;
    std::array<sRecipesConf, kLayouts> mLayouts;
    tez::cPicture* mBack = nullptr;
    tez::cPicture* mOrnament = nullptr;
    tez::cTextLine* mDesc = nullptr;
    tez::cTextAnimButton* mBackButton = nullptr;
    cRecipeItem* mPrototype = nullptr;
    std::array<cRecipeItem*, kLayouts> mCards{};
    tez::Bool mMarked = false;
};
