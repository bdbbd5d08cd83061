// The recipe book: the recipes of the game database, one product group per
// tab. A tab's page is a scrolling list of recipe cards for the recipes
// whose main product is one of the tab's products: those the café can make
// first, each part by price. A tab shows its label while a recipe of its
// group is new and its locked icon while the café can make none of them;
// showing a page takes the new marks off its recipes. The book only shows:
// nothing is bought in it.
//
// The café module makes it, hidden; the HUD's recipes button and the quest
// hints open it. Its back button, Escape or a press outside the book closes it;
// once hidden it gives the HUD and the scene back.
//
// Layout "game/ui/recipesview.xml": the panel's attributes (a sub-picture
// tagged "border" is the book's outline), and the children "BackButton",
// "List", "RecipeItemProto" (the card, cRecipeItem) and "Groups": one tab
// (cBookmarkButton) per child, each with "main_products", the Ids of its
// products separated by blanks.
#pragma once

#include "Base/cGamePanel.h"
#include "utils/tezSingleton.h"

#include <vector>

namespace tez
{
    class cTextAnimButton;
}

class cBookmarkButton;
class cRecipeItem;
class cScrollableList;
struct sRecipeConfig;

class cRecipesView : public cGamePanel, public tez::cSingleton<cRecipesView>
{
public:
    static const char* const LAYOUT;
    // How far the active tab stands in front of the others.
    static constexpr tez::Float kActiveTabRise = 10.0f;

    // The book under _parent, read from LAYOUT, hidden; the current tab is 1.
    // A second book throws "Object already exist.".
    cRecipesView(tez::cView* _parent, cWidgetKit& _kit);

    // The panel's attributes, the back button, the list and the card
    // prototype (hidden), then one tab per Groups child with its products.
    void loadXML(tez::iXml* _xml) override;
    // At the end of the hide the HUD's recipes button shows whether new
    // recipes remain and, unless the game menu is up, the HUD and the scene
    // are given back.
    void endTransform(tez::Bool _shown) override;

    // Makes _tab current: the tabs' looks (active one raised, labels for new
    // recipes, locks for groups the café cannot make) and the page of that
    // tab (the last one past the end): the recipes the café can make now,
    // cheapest first, then the others, cheapest first. The recipes shown
    // lose their new marks. The log tells the page.
    void update(tez::UInt _tab);
    // The first tab listing the recipe's main product; the current tab when
    // none does.
    tez::UInt findGroup(const sRecipeConfig& _recipe) const;
    // Shows the page of every tab whose first product is the recipe's main
    // product (the last one stays) and returns the last card of the page
    // showing that recipe; null for an Id the database does not hold or a
    // recipe the page does not show.
    cRecipeItem* showRecipe(const tez::String& _recipeId);
    // The last card of the page showing recipe _recipeId; null when the page
    // does not show it.
    cRecipeItem* findCard(const tez::String& _recipeId) const;
    // True when _point lies on a tab, edges included.
    tez::Bool isPointOnGroupButton(const tez::cVector2& _point) const;

    // The HUD's recipes button: unless a tutorial tip is up, the HUD and the
    // scene stop and the book opens on the group of the first new recipe,
    // or on the current tab when none is new.
    static void onRecipesButton(tez::cView* _sender);
    // The back button's click: the book hides.
    static void onBackClick(tez::cView* _sender);
    // A tab's click: the tab whose number is the sender's user data becomes
    // current, unless it is.
    static void onGroupClick(tez::cView* _sender);
    // A press outside the list: the book hides unless the press is on the
    // book, a tab or the HUD's game-menu button.
    static void onPressOutsideList(const tez::cVector2& _point);

    tez::UInt getCurrentTab() const { return mCurrentTab; }
    const std::vector<cBookmarkButton*>& getTabs() const { return mTabs; }
    const std::vector<std::vector<tez::String>>& getTabProducts() const { return mTabProducts; }
    cScrollableList* getList() const { return mList; }
    tez::cTextAnimButton* getBackButton() const { return mBackButton; }
    // The cards of the page, in list order.
    std::vector<cRecipeItem*> getCards() const;

protected:
    ~cRecipesView() override = default;

private:
    // The tabs' looks for current tab _tab.
    void updateTabs(tez::UInt _tab);
    // The recipes of tab _tab, ordered for its page.
    std::vector<const sRecipeConfig*> pageRecipes(tez::UInt _tab) const;

    tez::cTextAnimButton* mBackButton = nullptr;
    cScrollableList* mList = nullptr;
    cRecipeItem* mPrototype = nullptr;
    std::vector<cBookmarkButton*> mTabs;
    std::vector<std::vector<tez::String>> mTabProducts;
    tez::Float mTabDepth = 0;
    tez::Float mCaptionDepthOffset = 0;
    tez::UInt mCurrentTab = 1;
};

