/*
 * Finds the recipes the café has become able to make and announces them on a panel of cards.
 * update() gathers them, extends the caller's list, picks a layout by their number and copies the
 * card prototype for each place; open() then makes the result visible. The HUD and the scene are
 * off while the panel is up, and onBackClick() turns them on again. mMarked carries from update()
 * to that click whether an arrow is due, and the cards stay in mCards until hid() or the next
 * filling discards them.
 */
#include "cRecipesNew.h"

#include "Base/cLevelDepButton.h"
#include "Data/cGameDb.h"
#include "Data/sRecipeConfig.h"
#include "Effects/cArrowEffect.h"
#include "Game/cGameProfile.h"
#include "Base/cWidgetKit.h"
#include "Hud/iGameHud.h"
#include "Windows/cRecipeItem.h"
#include "ui/uiScavenger.h"
#include "ui/views/uiTextAnimButton.h"
#include "ui/views/uiTextLine.h"
#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezLog.h"
#include "utils/tezXml.h"

#include <algorithm>
#include <string>
#include <utility>

const char* const cRecipesNew::LAYOUT = "game/ui/recipesnew.xml";
const char* const cRecipesNew::ARROW_LAYOUT = "game/effects/TaskArrow.xml";

namespace
{
    void readConfVector(tez::iXml* _xml, const char* _name, tez::cVector2& _value)
    {
        // An empty attribute leaves _value untouched, so the caller's default stands.
        const tez::String& text = _xml->getAttribute(_name);
        if (!text.empty())
            tez::fromString(_value, text);
    }
}

void sRecipesConf::loadXML(tez::iXml* _xml)
{
    readConfVector(_xml, "Center", Center);
    readConfVector(_xml, "Size", Size);
    readConfVector(_xml, "BtnPos", BtnPos);
    readConfVector(_xml, "TextPos", TextPos);
    readConfVector(_xml, "OrnamentPos", OrnamentPos);
    tez::iXml* cells = nullptr;
    if (!_xml->getChild("Cells", cells))
        return;
    tez::iXml* cell = nullptr;
    for (tez::UInt j = 0; cells->getChild(j, cell); ++j)
    {
        // Made afresh for each cell: one with an empty "pos" gets a default vector, not its
        // neighbour's, and still takes its place, so the cells after it keep their card numbers.
        tez::cVector2 pos;
        readConfVector(cell, "pos", pos);
        Cells.push_back(pos);
    }
}

// The pieces are created in the initializer list because loadXML() binds the layout's children to
// these pointers, so they must exist before loadLayout().
cRecipesNew::cRecipesNew(tez::cView* _parent, cWidgetKit& _kit)
    : cGamePanel(_parent, _kit),
      mBack(new tez::cPicture(this)),
      mOrnament(new tez::cPicture(this)),
      mDesc(new tez::cTextLine(this)),
      mBackButton(new tez::cTextAnimButton(this)),
      mPrototype(new cRecipeItem(this, _kit))
{
    try
    {
        mBackButton->setOnClick(&cRecipesNew::onBackClick);
        closeOnEscape(mBackButton);
        loadLayout(LAYOUT);
        hide();
        disable();
    }
    catch (...)
    {
        tez::rethrowTraced("cRecipesNew::cRecipesNew");
    }
}

void cRecipesNew::loadXML(tez::iXml* _xml)
{
    try
    {
        cGamePanel::loadXML(_xml);
        bindChildren(_xml, {{"Back", mBack, OPTIONAL},
                            {"Ornament", mOrnament, OPTIONAL},
                            {"Desc", mDesc, OPTIONAL},
                            {"BackButton", mBackButton, REQUIRED},
                            {"RecipeItemProto", mPrototype, REQUIRED}});
        mPrototype->hide();
        tez::iXml* configs = nullptr;
        if (!_xml->getChild("Configs", configs))
            return;
        tez::iXml* config = nullptr;
        // The bound is tested before getChild(), so a fifth layout in the file is ignored rather
        // than written past mLayouts.
        for (tez::UInt k = 0; k < kLayouts && configs->getChild(k, config); ++k)
            mLayouts[k].loadXML(config);
    }
    catch (...)
    {
        tez::rethrowTraced("cRecipesNew::loadXML");
    }
}

void cRecipesNew::showed()
{
    cGamePanel::showed();
    // hid() does not undo this; onBackClick() does. Code that hides the panel in another way has
    // to give the HUD and the scene back itself.
    if (iGameHud* hud = iGameHud::getInstance())
    {
        hud->setHudEnabled(false);
        hud->setSceneEnabled(false, nullptr);
    }
}

void cRecipesNew::hid()
{
    cGamePanel::hid();
    clearCards();
}

void cRecipesNew::clearCards()
{
    // The loop variable is a reference to the pointer, so nulling it empties the place in mCards
    // and a second call finds nothing to discard.
    for (cRecipeItem*& card : mCards)
        if (card)
        {
            card->disable();
            tez::discard(card);
            card = nullptr;
        }
}

tez::Bool cRecipesNew::update(tRecipeList& _cafeRecipes)
{
    try
    {
        // Reset before the early returns, so an update that finds nothing does not leave an arrow
        // due from the one before.
        mMarked = false;
        const cGameDb* db = cGameDb::getInstance();
        cGameProfile* cafe = cGameProfile::getInstance();
        if (!db || !cafe)
            return false;
        tRecipeList fresh;
        // The entry is taken by reference because the addresses of its recipes are kept in the
        // lists; a copy would leave them dangling after each turn.
        for (const auto& entry : db->getRecipes())
            if (cafe->isRecipeAvailable(entry.second) &&
                std::find(_cafeRecipes.begin(), _cafeRecipes.end(), &entry.second) == _cafeRecipes.end())
                fresh.push_back(&entry.second);
        // Leaving here keeps the caller's list, the layout and the present cards as they were.
        if (fresh.empty())
            return false;
        // The recipes beyond the fourth get no card, but they are still added to the list and,
        // unless cakes, marked new.
        if (fresh.size() > kLayouts)
            tez::log::info("cRecipesNew::update diff_recipes > 4 !!");
        tez::String told;
        for (const sRecipeConfig* recipe : fresh)
            told += " " + recipe->mId;
        tez::log::info("New recipes:" + told);

        for (const sRecipeConfig* recipe : fresh)
        {
            _cafeRecipes.push_back(recipe);
            // Cakes join the list and can get a card, but no new mark; an update that brings cakes
            // alone leaves mMarked false.
            if (recipe->mType != sRecipeConfig::KIND_CAKE)
            {
                cafe->addNewRecipe(recipe->mId);
                mMarked = true;
            }
        }

        // fresh is not empty here, so the index stays within 0 to 3: one recipe gives 0, and six
        // give min(6, 4) - 1 = 3.
        mLayoutIndex = tez::Int(std::min<size_t>(fresh.size(), kLayouts)) - 1;
        const sRecipesConf& layout = mLayouts[size_t(mLayoutIndex)];
        mBack->setPosition(layout.Center);
        mBack->setSize(layout.Size);
        mBackButton->setPosition(layout.BtnPos);
        mDesc->setPosition(layout.TextPos);
        mOrnament->setPosition(layout.OrnamentPos);

        // The whole of fresh is sorted, not just its first four, so that the cheapest of all get
        // the cards. Costs 30, 10, 20 become 10, 30, 20 after the first pass and 10, 20, 30 after
        // the second. The caller's list was filled earlier and keeps the database order.
        for (size_t j = 0; j < fresh.size(); ++j)
            for (size_t k = j + 1; k < fresh.size(); ++k)
                if (fresh[k]->mCost < fresh[j]->mCost)
                    std::swap(fresh[j], fresh[k]);

        // The old cards must go before mCards is refilled, or their pointers would be overwritten;
        // places that get no new card stay null.
        clearCards();
        for (size_t j = 0; j <= size_t(mLayoutIndex); ++j)
        {
            if (j >= layout.Cells.size())
            {
                tez::log::warning(getLayoutName() + ": layout " + std::to_string(mLayoutIndex) + " has " +
                                  std::to_string(layout.Cells.size()) + " cells for " +
                                  std::to_string(mLayoutIndex + 1) + " cards; the rest are not shown");
                break;
            }
            cRecipeItem* card = new cRecipeItem(*mPrototype);
            card->setParent(this);
            card->setRecipeName(fresh[j]->mId);
            card->update();
            // Its pieces, placed from the card, go with it.
            card->setPosition(layout.Cells[j]);
            card->show();
            card->enable();
            mCards[j] = card;
        }
        return true;
    }
    catch (...)
    {
        tez::rethrowTraced("cRecipesNew::update");
    }
}

void cRecipesNew::open()
{
    show();
    enable();
}

void cRecipesNew::onBackClick(tez::cView* /*_sender*/)
{
    try
    {
        cRecipesNew* panel = getInstance();
        if (!panel)
            return;
        panel->hide();
        tez::log::info("New recipes panel closed");
        iGameHud* hud = iGameHud::getInstance();
        iHudButtonHost& buttons = panel->kit().get<iHudButtonHost>();
        if (hud)
        {
            hud->enableInterface();
            hud->setSceneEnabled(true, nullptr);
        }
        cLevelDepButton* recipes = buttons.getRecipesButton();
        if (recipes)
            recipes->setStatus(2);
        if (cGameProfile* cafe = cGameProfile::getInstance())
            cafe->enableVisitors(true);
        buttons.updateRecipeButton();
        // The arrow needs both a recipe marked by the last update() and a button to point at. The
        // panel keeps no pointer to it.
        if (panel->mMarked && recipes)
            new cArrowEffect(recipes, panel->kit(), ARROW_LAYOUT, recipes);
    }
    catch (...)
    {
        tez::rethrowTraced("cRecipesNew::onBackClick");
    }
}
