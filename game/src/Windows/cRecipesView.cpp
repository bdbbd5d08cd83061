/*
 * Shows the recipes of the game database as a book of tabs, each with a scrolling page of cards.
 * onRecipesButton() stops the HUD and the scene, picks a tab and calls update(), which clears the
 * list, restyles the tabs and builds the page from pageRecipes(); a click on another tab runs
 * update() again. Closing starts an animated hide, and endTransform() gives the HUD and the scene
 * back once it is over. mTabs and mTabProducts run in parallel, with a tab's user data as the
 * index into both.
 */
#include "cRecipesView.h"

#include "Base/cClipPicture.h"
#include "Base/cScrollableList.h"
#include "Base/tLazyAccess.h"
#include "Data/cGameDb.h"
#include "Data/cPriceDiscounter.h"
#include "Data/sProductConfig.h"
#include "Data/sRecipeConfig.h"
#include "Game/cGameProfile.h"
#include "Game/cTutorial.h"
#include "Hud/cGameMenu.h"
#include "Base/cLevelDepButton.h"
#include "Base/cWidgetKit.h"
#include "Hud/iGameHud.h"
#include "Windows/cBookmarkButton.h"
#include "Windows/cRecipeItem.h"
#include "ui/views/uiTextAnimButton.h"
#include "ui/views/uiTextLine.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"
#include "utils/tezXml.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <utility>

const char* const cRecipesView::LAYOUT = "game/ui/recipesview.xml";

namespace
{
    // Without a café profile no recipe counts as makeable, so a page then goes by cost alone.
    tez::Bool isRecipeMakeable(const sRecipeConfig& _recipe)
    {
        const cGameProfile* cafe = cGameProfile::getInstance();
        return cafe && cafe->isRecipeAvailable(_recipe);
    }

    // Every recipe of the database whose main product is _productId, in Id order.
    template <typename F>
    void forEachRecipeOf(const tez::String& _productId, F _visit)
    {
        const cGameDb* db = cGameDb::getInstance();
        if (!db)
            return;
        // Recipes without a main product are skipped. A false from _visit ends the walk at once;
        // updateTabs() uses this to stop early, while pageRecipes() returns true to see them all.
        for (const auto& entry : db->getRecipes())
            if (entry.second.mMainProduct && entry.second.mMainProduct->mId == _productId)
                if (!_visit(entry.second))
                    return;
    }
}

// The button, the list and the prototype exist before loadLayout(), since loadXML() binds the
// layout to them. The tabs are made by loadXML() itself, their number being known from the layout
// alone.
cRecipesView::cRecipesView(tez::cView* _parent, cWidgetKit& _kit)
    : cGamePanel(_parent, _kit),
      mBackButton(new tez::cTextAnimButton(this)),
      mList(new cScrollableList(this, kit(), &cRecipesView::onPressOutsideList)),
      mPrototype(new cRecipeItem(this, _kit))
{
    try
    {
        mBackButton->setOnClick(&cRecipesView::onBackClick);
        closeOnEscape(mBackButton);
        loadLayout(LAYOUT);
        hide();
        disable();
    }
    catch (...)
    {
        tez::rethrowTraced("cRecipesView::cRecipesView");
    }
}

void cRecipesView::loadXML(tez::iXml* _xml)
{
    try
    {
        cGamePanel::loadXML(_xml);
        bindChildren(_xml, {{"BackButton", mBackButton, REQUIRED},
                            {"List", mList, REQUIRED},
                            {"RecipeItemProto", mPrototype, REQUIRED}});
        mPrototype->hide();
        tez::iXml* groups = nullptr;
        if (!_xml->getChild("Groups", groups))
            return;
        tez::iXml* group = nullptr;
        for (tez::UInt m = 0; groups->getChild(m, group); ++m)
        {
            cBookmarkButton* tab = new cBookmarkButton(this);
            tab->loadXML(group);
            // The tab's index, which onGroupClick() reads back to know which page to show.
            tab->setUserData(m);
            tab->setOnClick(&cRecipesView::onGroupClick);
            // One depth is kept for all tabs, that of the last one read, and updateTabs() sets it
            // on every inactive tab. The tabs of a layout are therefore expected to share one
            // depth.
            mTabDepth = tab->getDeep();
            mTabs.push_back(tab);
            std::vector<tez::String> products;
            // Reading by words splits at any run of blanks. A group with no products still adds an
            // empty list below, which keeps mTabProducts in step with mTabs.
            std::istringstream words(group->getAttribute("main_products"));
            for (tez::String id; words >> id;)
                products.push_back(id);
            mTabProducts.push_back(std::move(products));
        }
        // The distance in depth between the first tab's caption and the panel, used later to keep
        // the active tab's caption apart from its raised tab. A caption at 52 in a panel at 50
        // gives 2.
        if (!mTabs.empty())
            mCaptionDepthOffset = std::fabs(mTabs.front()->getText()->getDeep() - getDeep());
    }
    catch (...)
    {
        tez::rethrowTraced("cRecipesView::loadXML");
    }
}

void cRecipesView::endTransform(tez::Bool _shown)
{
    try
    {
        cGamePanel::endTransform(_shown);
        if (_shown)
            return;
        iGameHud* hud = iGameHud::getInstance();
        cLevelDepButton* recipes = kit().get<iHudButtonHost>().getRecipesButton();
        const cGameProfile* cafe = cGameProfile::getInstance();
        // Status 2 stands while new recipes remain on pages not yet shown, and 1 when there are
        // none or there is no café profile.
        if (recipes)
            recipes->setStatus(cafe && !cafe->getNewRecipes().empty() ? 2 : 1);
        const cGameMenu* menu = cGameMenu::getInstance();
        // With the game menu visible the HUD and the scene stay stopped, so closing the book does
        // not start the game behind the menu.
        if (hud && !(menu && menu->isVisible()))
        {
            hud->enableInterface();
            hud->setSceneEnabled(true, nullptr);
        }
    }
    catch (...)
    {
        tez::rethrowTraced("cRecipesView::endTransform");
    }
}

void cRecipesView::update(tez::UInt _tab)
{
    try
    {
        mCurrentTab = _tab;
        if (cPriceDiscounter* discounter = cPriceDiscounter::getInstance())
            discounter->updateDiscountCounters();
        // Goes through a copy of the items, because removeItem() changes the list's own collection
        // during the loop.
        for (tez::cView* card : std::vector<tez::cView*>(mList->getItems().begin(), mList->getItems().end()))
            mList->removeItem(card);
        // Runs before the cards take the new marks away, so the tab being opened still shows its
        // label for this visit; the label is worked out again at the next update().
        updateTabs(_tab);
        if (mTabs.empty())
            return;
        // The empty case has returned above, where size() - 1 would wrap round to a huge number.
        // With three tabs, a _tab of 7 gives page 2.
        const tez::UInt page = std::min<tez::UInt>(_tab, tez::UInt(mTabs.size() - 1));
        cGameProfile* cafe = cGameProfile::getInstance();
        // The log tells the page: each recipe with whether the café can
        // make it (+) or not (-) and a * while it is new.
        tez::String told;
        for (const sRecipeConfig* recipe : pageRecipes(page))
        {
            // Reads the new mark for the log, so it has to come before removeNewRecipe() below.
            told += " " + recipe->mId + (isRecipeMakeable(*recipe) ? "+" : "-") +
                    (cafe && cafe->isNewRecipe(recipe->mId) ? "*" : "");
            cRecipeItem* card = new cRecipeItem(*mPrototype);
            // The name comes before update(), which fills the card for the recipe it has been
            // given.
            card->setRecipeName(recipe->mId);
            card->update();
            card->show();
            card->enable();
            mList->addItem(card);
            if (cafe)
                cafe->removeNewRecipe(recipe->mId);
        }
        tez::log::info("Recipe book tab " + std::to_string(page) + ":" + told);
    }
    catch (...)
    {
        tez::rethrowTraced("cRecipesView::update");
    }
}

void cRecipesView::updateTabs(tez::UInt _tab)
{
    const cGameProfile* cafe = cGameProfile::getInstance();
    for (tez::UInt i = 0; i < mTabs.size(); ++i)
    {
        cBookmarkButton* tab = mTabs[i];
        if (i == _tab)
        {
            tab->setStatus(1);
            tab->setDeep(mTabDepth + kActiveTabRise);
            // With mTabDepth 40 and an offset of 2, the active tab stands at 50 and its caption,
            // icon and label at 52.
            const tez::Float captionDepth = mTabDepth + kActiveTabRise + mCaptionDepthOffset;
            tab->getText()->setDeep(captionDepth);
            tab->getIcon()->setDeep(captionDepth);
            tab->getLabel()->setDeep(captionDepth);
        }
        else
        {
            tab->setStatus(0);
            tab->setDeep(mTabDepth);
        }
        tez::Bool isNew = false;
        tez::Bool listed = false;
        for (const tez::String& product : mTabProducts[i])
        {
            forEachRecipeOf(product, [&](const sRecipeConfig& _recipe) {
                isNew = isNew || (cafe && cafe->isNewRecipe(_recipe.mId));
                listed = listed || (cafe && cafe->isRecipeOwned(&_recipe));
                return !isNew;
            });
            // The false returned by the visitor ends the walk for one product only; this ends the
            // search through the tab's other products.
            if (isNew)
                break;
        }
        tab->showLabel(isNew);
        tab->showLock(!listed);
    }
}

std::vector<const sRecipeConfig*> cRecipesView::pageRecipes(tez::UInt _tab) const
{
    std::vector<const sRecipeConfig*> recipes;
    // Gathers product by product, so a product named twice in a tab brings its recipes, and later
    // their cards, twice.
    for (const tez::String& product : mTabProducts[_tab])
        forEachRecipeOf(product, [&](const sRecipeConfig& _recipe) {
            recipes.push_back(&_recipe);
            return true;
        });
    const size_t count = recipes.size();
    // Availability is asked once per recipe and then moves along with it. The elements are char
    // because std::swap needs real references, which std::vector<bool> does not give.
    std::vector<char> available(count);
    for (size_t k = 0; k < count; ++k)
        available[k] = isRecipeMakeable(*recipes[k]);
    // The ones the café can make go first ...
    for (size_t k = 0; k + 1 < count; ++k)
        for (size_t l = k; l < count; ++l)
            if (!available[k] && available[l])
            {
                // Both vectors are swapped together so that available[k] goes on describing
                // recipes[k].
                std::swap(recipes[k], recipes[l]);
                std::swap(available[k], available[l]);
            }
    // ... and each part goes by cost.
    const size_t makeable = size_t(std::count(available.begin(), available.end(), char(true)));
    // Take recipes A, B, C, D where B and D can be made. The swaps above give B, D, C, A, makeable
    // is 2, and the parts are places 0 to 1 and 2 to 3. With costs A 5, B 30, C 20 and D 10 the
    // page ends as D, B, A, C. Sorting each part by itself keeps a cheap recipe the café cannot
    // make from passing a dearer one it can.
    for (const std::pair<size_t, size_t>& part : {std::make_pair(size_t(0), makeable), std::make_pair(makeable, count)})
        for (size_t k = part.first; k < part.second; ++k)
            for (size_t l = k + 1; l < part.second; ++l)
                if (recipes[k]->mCost > recipes[l]->mCost)
                    std::swap(recipes[k], recipes[l]);
    return recipes;
}

// Compares with every product of a tab, unlike showRecipe(), which looks at the first one only. A
// recipe without a main product also falls back to the current tab.
tez::UInt cRecipesView::findGroup(const sRecipeConfig& _recipe) const
{
    if (_recipe.mMainProduct)
        for (tez::UInt i = 0; i < mTabProducts.size(); ++i)
            for (const tez::String& product : mTabProducts[i])
                if (product == _recipe.mMainProduct->mId)
                    return i;
    return mCurrentTab;
}

cRecipeItem* cRecipesView::showRecipe(const tez::String& _recipeId)
{
    try
    {
        const cGameDb* db = cGameDb::getInstance();
        const sRecipeConfig* recipe = db ? db->findRecipe(_recipeId) : nullptr;
        if (!recipe)
            return nullptr;
        // Each update() here also takes the new marks off the page it builds, even if a later tab
        // replaces it. When no tab matches, nothing is rebuilt and findCard() searches the cards
        // already in the list.
        for (tez::UInt i = 0; i < mTabProducts.size(); ++i)
            if (!mTabProducts[i].empty() && recipe->mMainProduct && mTabProducts[i].front() == recipe->mMainProduct->mId)
                update(i);
        return findCard(_recipeId);
    }
    catch (...)
    {
        tez::rethrowTraced("cRecipesView::showRecipe");
    }
}

cRecipeItem* cRecipesView::findCard(const tez::String& _recipeId) const
{
    cRecipeItem* found = nullptr;
    for (cRecipeItem* card : getCards())
        if (card->getRecipeName() == _recipeId)
            found = card;
    return found;
}

tez::Bool cRecipesView::isPointOnGroupButton(const tez::cVector2& _point) const
{
    return std::any_of(mTabs.begin(), mTabs.end(), [&](cBookmarkButton* _tab) { return _tab->pointInRect(_point); });
}

// Built anew on each call from the list's items, which remain the only record of the cards; items
// of another type are passed over.
std::vector<cRecipeItem*> cRecipesView::getCards() const
{
    std::vector<cRecipeItem*> cards;
    for (tez::cView* item : mList->getItems())
        if (cRecipeItem* card = dynamic_cast<cRecipeItem*>(item))
            cards.push_back(card);
    return cards;
}

void cRecipesView::onRecipesButton(tez::cView* /*_sender*/)
{
    try
    {
        const cTutorial* tutorial = cTutorial::getInstance();
        if (tutorial && tutorial->getCurrentTip())
            return;
        // Obtained before the HUD is touched: without a book there would be no endTransform() to
        // give the HUD back.
        cRecipesView* book = tLazyAccess<cRecipesView>::obtain();
        if (!book)
            return;
        if (iGameHud* hud = iGameHud::getInstance())
        {
            hud->disableInterface();
            hud->setSceneEnabled(false, book);
        }
        // front() is read only after the check for an empty list. The group is found before
        // update() begins, as update() removes marks from that same list.
        const cGameProfile* cafe = cGameProfile::getInstance();
        if (cafe && !cafe->getNewRecipes().empty())
            book->update(book->findGroup(*cafe->getNewRecipes().front()));
        else
            book->update(book->mCurrentTab);
        book->showAnimated(true);
    }
    catch (...)
    {
        tez::rethrowTraced("cRecipesView::onRecipesButton");
    }
}

void cRecipesView::onBackClick(tez::cView* _sender)
{
    cRecipesView* book = getInstance();
    if (book && _sender == book->mBackButton)
        book->hideAnimated();
}

void cRecipesView::onGroupClick(tez::cView* _sender)
{
    cRecipesView* book = getInstance();
    // A click on the current tab is ignored, which spares rebuilding its page.
    if (book && _sender && tez::UInt(_sender->getUserData()) != book->mCurrentTab)
        book->update(tez::UInt(_sender->getUserData()));
}

void cRecipesView::onPressOutsideList(const tez::cVector2& _point)
{
    cRecipesView* book = getInstance();
    if (!book)
        return;
    // The list reports any press beyond itself, so presses on the rest of the book have to be
    // sorted out here. A book without a "border" picture goes on to the next tests.
    cClipPicture* border = book->getSubPicture("border");
    if (border && border->pointInRect(_point))
        return;
    if (book->isPointOnGroupButton(_point))
        return;
    // A press on the menu button leaves the book open, and endTransform() in turn allows for a
    // visible menu.
    tez::cTextAnimButton* menu = book->kit().get<iHudButtonHost>().getMenuButton();
    if (menu && menu->pointInRect(_point))
        return;
    book->hideAnimated();
}
