// The recipe windows over the running café: the recipe book's pages and
// tabs, the new-recipes panel's choice of recipes and cards, and the recipe
// cards' looks. The test database adds to the café's: milk and syrup with
// the devices that make them, a latte (coffee with milk, 15) and a grand
// coffee (coffee with milk, syrup and cake, 40); the cake recipe is a dessert
// (Type 1). The book's tabs: 0 coffee, 1 tea cake juice, 2 toast.
#include "cafeWorld.h"

#include "Base/cScrollableList.h"
#include "Base/cTipPanel.h"
#include "Base/cTipPanelTrigger.h"
#include "Data/cGameDb.h"
#include "Data/sProductConfig.h"
#include "Data/sRecipeConfig.h"
#include "Effects/cArrowEffect.h"
#include "Game/scene/cGameDevice.h"
#include "Hud/cGameUI.h"
#include "Windows/cBookmarkButton.h"
#include "Windows/cRecipeItem.h"
#include "Windows/cCafeWindows.h"
#include "Windows/cRecipesNew.h"
#include "Windows/cRecipesView.h"
#include "tezTestDiscard.h"
#include "tezTestFakeResources.h"
#include "ui/views/uiTextAnimButton.h"
#include "ui/views/uiTextLine.h"
#include "ui/views/uiMultilineText.h"

#include <OgreResourceGroupManager.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

namespace cafe::test
{
    namespace
    {
        std::string recipesReadData(const std::string& _name)
        {
            return Ogre::ResourceGroupManager::getSingleton().openResource(_name, "GameData")->getAsString();
        }

        // Replaces the first match only. It returns void because ASSERT_NE needs that, and a
        // failed ASSERT_NE leaves this function alone: the caller carries on with the text
        // unpatched.
        void recipesPatch(std::string& _text, const std::string& _from, const std::string& _to)
        {
            const size_t at = _text.find(_from);
            ASSERT_NE(std::string::npos, at) << _from;
            _text.replace(at, _from.size(), _to);
        }

        // A recipe card without fonts: offsets from its centre at (0, 0).
        const char* const kRecipesCard =
            R"(<RecipeItemProto Visible="0" Enable="1" Position="0 0" Size="330 96" available_icon="ok.png")"
            R"( unavailable_icon="lock.png" next_icon_offset="60 0" drink_icon_pos0="-100 10" drink_icon_pos1="-120 10")"
            R"( drink_icon_pos2="-130 10" drink_icon_pos3="-140 10" first_icon_pos1="-60 10" first_icon_pos2="-70 10")"
            R"( first_icon_pos3="-80 10" avail_color="FF102030" unavail_color="FF909090">)"
            R"(<Name Visible="1" Enable="1" Position="0 -30"/><PriceIcon Visible="1" Enable="1" Position="110 10" Size="20 20"/>)"
            R"(<PriceText Visible="1" Enable="1" Position="140 10"/><Status Visible="1" Enable="1" Position="150 -30" Size="20 20"/>)"
            R"(<new_sticker_pic Visible="0" Enable="1" Position="-150 -34" Size="30 30"/>)"
            R"(<Edgings><E Visible="0" Enable="1" Size="40 40"/><E Visible="0" Enable="1" Size="100 40"/>)"
            R"(<E Visible="0" Enable="1" Size="160 40"/><E Visible="0" Enable="1" Size="220 40"/></Edgings>)"
            R"(<Product Visible="1" Enable="1" Position="-100 10" Size="30 30"/></RecipeItemProto>)";

        // One tab of the book, with its group, label, icon and text all centred on column _x.
        // _products is a list separated by spaces. The label starts hidden, and the icon has two
        // frames: 0 when the café makes something of the tab, 1 when it makes nothing.
        std::string recipesTab(const std::string& _x, const std::string& _products)
        {
            return R"(<Group Visible="1" Enable="1" Position=")" + _x + R"( 120" Size="150 50" Deep="695" LargeCoeff="1.2")"
                   R"( main_products=")" + _products + R"("><Label Visible="0" Enable="1" Position=")" + _x +
                   R"( 100" Size="26 26" Deep="698"/><Icon Visible="1" Enable="1" Picture="group.png" AnimColumns="2")"
                   R"( FramesCount="2" Position=")" + _x +
                   R"( 120" Size="40 40" Deep="697"/><Text Visible="1" Enable="1" Position=")" + _x +
                   R"( 120" Deep="697"/></Group>)";
        }

        // Counts over all arrows alive, comparing targets by address, so an arrow on another
        // control adds nothing.
        int recipesArrowsAt(const tez::cControl* _target)
        {
            int count = 0;
            for (const auto& arrow : cArrowEffect::getArrows())
                count += arrow.second->getTargetControl() == _target ? 1 : 0;
            return count;
        }

        // Keeps the order of the cards, which the page tests compare. Each pointer is followed
        // without a check, so it suits the book's cards but not the panel's slots, which can be
        // null.
        std::vector<std::string> recipesNames(const std::vector<cRecipeItem*>& _cards)
        {
            std::vector<std::string> names;
            for (const cRecipeItem* card : _cards)
                names.push_back(card->getRecipeName());
            return names;
        }
    }

    // Each test starts with a café without devices, a fresh book and a fresh panel that the café
    // opens for new recipes. The data files are written once for the whole suite, so a change to
    // them touches each test here.
    class cRecipeWindowsTest : public cCafeTest
    {
    protected:
        static void SetUpTestSuite()
        {
            // The base runs first because the patches below start from the database read after it.
            cCafeTest::SetUpTestSuite();
            std::string db = recipesReadData("game/gamedb.xml");
            // Each patch repeats the text it looks for, so it must match the base database letter
            // for letter. A changed price or attribute order there makes the patch fail.
            recipesPatch(db, R"(<Product Id="toast" Price="4"/>)",
                         R"(<Product Id="toast" Price="4"/>)"
                         R"(<Product Id="milk" name="Milk" LockedText="Needs a fridge." Price="2"><IconSmall Picture="milk_small.png"/>)"
                         R"(<IconShadow Picture="milk_shadow.png" Size="18 18"/></Product>)"
                         R"(<Product Id="syrup" name="Syrup" LockedText="Needs a syrup stand." Price="2">)"
                         R"(<IconSmall Picture="syrup_small.png"/><IconShadow Picture="syrup_shadow.png" Size="18 18"/></Product>)");
            recipesPatch(db, R"(<Product Id="coffee" Price="6"/>)",
                         R"(<Product Id="coffee" name="Coffee" LockedText="Needs a coffee machine." Price="6">)"
                         R"(<IconSmall Picture="coffee_small.png"/><IconShadow Picture="coffee_shadow.png" Size="18 18"/></Product>)");
            recipesPatch(db, R"(<Product Id="cake" Price="9"/>)",
                         R"(<Product Id="cake" name="Cake" LockedText="Needs an oven." Price="9">)"
                         R"(<IconSmall Picture="cake_small.png"/><IconShadow Picture="cake_shadow.png" Size="18 18"/></Product>)");
            // The replacement gives r_cake its Type and adds the two recipes right behind it.
            // r_grand uses all three component slots, which the card test needs.
            recipesPatch(db, R"(<Recipe Id="r_cake" MainProduct="cake" Cost="30"/>)",
                         R"(<Recipe Id="r_cake" MainProduct="cake" Cost="30" Type="1"/>)"
                         R"(<Recipe Id="r_latte" Desc="Latte" MainProduct="coffee" Component1="milk" Cost="15"/>)"
                         R"(<Recipe Id="r_grand" Desc="Grand" MainProduct="coffee" Component1="milk" Component2="syrup")"
                         R"( Component3="cake" Cost="40"/>)");
            // Only the start of the juicer's element is matched. The new devices go in front of it
            // and the same start is written back, so the rest of the element stays whole.
            recipesPatch(db, R"(<DeviceItem Id="juicer" Output="juice")",
                         R"(<DeviceItem Id="milk_fridge" Output="milk" AccessLevel="4" Geometry="test/machine.xml"/>)"
                         R"(<DeviceItem Id="syrup_stand" Output="syrup" AccessLevel="4" Geometry="test/machine.xml"/>)"
                         R"(<DeviceItem Id="juicer" Output="juice")");
            // googletest runs this function before it constructs the suite's first fixture, so the
            // patched database is in place by then.
            writeData("game/gamedb.xml", db);
            writeData("game/ui/RecipieTip.xml", R"(<T Visible="1" Enable="1" Size="30 30"><Tip Visible="0" Enable="1">)"
                                                R"(<Name Visible="1" Enable="1"/><Description Visible="0" Enable="1"/></Tip></T>)");
            // Unlike the tooltip above, this one has its description visible: it carries the
            // LockedText of a product the café does not make.
            writeData("game/ui/RecipieTipUnavaliable.xml",
                      R"(<T Visible="1" Enable="1" Size="30 30"><Tip Visible="0" Enable="1">)"
                      R"(<Name Visible="1" Enable="1"/><Description Visible="1" Enable="1"/></Tip></T>)");
            writeData("game/ui/recipesview.xml",
                      R"(<RecipesView Position="512 384" Size="760 508" Deep="700"><SubPictures>)"
                      R"(<Border Tag="border" Visible="1" Enable="1" Position="512 384" Size="760 508"/></SubPictures>)"
                      R"(<BackButton Visible="1" Enable="1" Position="770 600" Size="150 40"/>)"
                      R"(<List Visible="1" Enable="1" Position="512 372" Size="700 400" Delta="10" RowCount="2">)"
                      R"(<VerticalScroll Visible="1" Enable="1" Position="870 372" Size="12 380" Layout="1" Max="100">)"
                      R"(<Slider Visible="1" Enable="1" Size="18 28"/></VerticalScroll><Mask Position="512 372" Size="700 400"/></List>)" +
                          std::string(kRecipesCard) + "<Groups>" + recipesTab("240", "coffee") +
                          recipesTab("400", "tea cake juice") + recipesTab("640", "toast") + "</Groups></RecipesView>");
            // The layout for two cards has one cell only.
            writeData("game/ui/recipesnew.xml",
                      R"(<RecipesNew Position="512 384" Size="440 280" Deep="800"><Back Visible="1" Enable="1"/>)"
                      R"(<Ornament Visible="1" Enable="1"/><Desc Visible="1" Enable="1"/>)"
                      R"(<BackButton Visible="1" Enable="1" Size="160 44"/>)" +
                          std::string(kRecipesCard) +
                          R"(<Configs><C Center="512 384" Size="440 280" BtnPos="512 470" TextPos="512 300" OrnamentPos="512 250">)"
                          R"(<Cells><c pos="512 380"/></Cells></C>)"
                          R"(<C Center="512 384" Size="440 380" BtnPos="512 520" TextPos="512 250" OrnamentPos="512 200">)"
                          R"(<Cells><c pos="512 330"/></Cells></C>)"
                          R"(<C Center="512 384" Size="440 490" BtnPos="512 580" TextPos="512 200" OrnamentPos="512 150">)"
                          R"(<Cells><c pos="512 270"/><c pos="512 380"/><c pos="512 490"/></Cells></C>)"
                          R"(<C Center="512 384" Size="780 380" BtnPos="512 524" TextPos="512 258" OrnamentPos="512 212">)"
                          R"(<Cells><c pos="340 330"/><c pos="684 330"/><c pos="340 436"/><c pos="684 436"/></Cells></C>)"
                          R"(</Configs></RecipesNew>)");
            writeData("game/effects/TaskArrow.xml", R"(<TaskArrow Visible="1" Enable="1" Size="40 40" Time="4"/>)");
        }

        cRecipeWindowsTest()
        {
            // Walks a copy of the device list, since removeDevice() changes the café's own list
            // during the loop.
            for (cGameDevice* device : cGameProfile::tDeviceList(mCafe->getDevices()))
                mCafe->removeDevice(device);
            // Brings the café's recipes in line with the empty floor, without announcing them,
            // before the panel is attached.
            mCafe->checkRecipes(false);
            mBook = new cRecipesView(nullptr, mKit.get());
            mPanel = new cRecipesNew(nullptr, mKit.get());
            mRecipeWindows.attach(*mPanel);
            mCafe->setWindows(mRecipeWindows);
        }

        // The order matters: the café goes back to its usual windows and the set forgets the panel
        // before the panel is discarded, so neither is left pointing at a deleted window.
        ~cRecipeWindowsTest() override
        {
            mCafe->setWindows(mWindows);
            mRecipeWindows.forgetAll();
            tez::test::discardNow(mPanel);
            tez::test::discardNow(mBook);
        }

        // Places the devices in a row, mounted, without telling of recipes.
        void placeAll(const std::vector<std::string>& _devices)
        {
            // The column grows by 2 before each use, so devices stand at columns 3, 5, 7 and so on
            // in row 7. A test that places one more by hand must pick a free column, as the oven
            // at 9 does.
            tez::Int column = 1;
            for (const std::string& device : _devices)
                place(device, column += 2, 7);
        }

        // The card of recipe _name on the book's page; null when it is not there.
        cRecipeItem* cardOf(const std::string& _name) const
        {
            // Searches the cards the book holds at this moment. The tests ask again after each
            // update() instead of keeping the pointer.
            for (cRecipeItem* each : mBook->getCards())
                if (each->getRecipeName() == _name)
                    return each;
            return nullptr;
        }

        // The texture the fake resources serve under _name.
        Ogre::ResourcePtr texture(const std::string& _name) { return mResources.getTexture(_name); }

        // Both windows are created in the constructor without a parent and belong to the fixture,
        // which discards them in its destructor.
        cRecipesView* mBook = nullptr;
        cRecipesNew* mPanel = nullptr;
        // The café's windows: the new-recipes panel.
        cCafeWindows mRecipeWindows;
    };

    // The page has two parts, first the recipes the café can make and then the others, each sorted
    // by cost. With the oven and juicer, r_juice (20) and r_cake (30) lead although both teas also
    // cost 20.
    TEST_F(cRecipeWindowsTest, APageListsWhatTheCafeCanMakeFirstEachPartByCostInTheBooksSwapOrder)
    {
        struct sCase
        {
            std::vector<std::string> devices;
            std::vector<std::string> page;
        };
        // Tab 1 collects tea (r_tea_a 20, r_tea_b 20), cake (r_cake 30), juice (r_juice 20).
        const sCase cases[] = {
            {{"tea_machine"}, {"r_tea_a", "r_tea_b", "r_juice", "r_cake"}},
            {{"oven", "juicer"}, {"r_juice", "r_cake", "r_tea_a", "r_tea_b"}},
            // The swaps are not stable: the two teas of equal cost change places.
            {{"juicer"}, {"r_juice", "r_tea_b", "r_tea_a", "r_cake"}},
            {{}, {"r_tea_a", "r_tea_b", "r_juice", "r_cake"}},
        };
        for (const sCase& c : cases)
        {
            // Clears the floor between cases, again over a copy, so that a device from one case
            // does not make recipes in the next.
            for (cGameDevice* device : cGameProfile::tDeviceList(mCafe->getDevices()))
                mCafe->removeDevice(device);
            placeAll(c.devices);
            mBook->update(1);
            // The matcher compares order as well as content. For the juicer alone, the order fits
            // r_juice trading places with r_tea_a: r_tea_b, r_cake, r_tea_a remain, and sorting
            // them by cost puts r_tea_b before r_tea_a.
            EXPECT_THAT(recipesNames(mBook->getCards()), ::testing::ElementsAreArray(c.page))
                << ::testing::PrintToString(c.devices);
        }
    }

    TEST_F(cRecipeWindowsTest, TheTabsShowTheCurrentOneNewRecipesAndLockedGroups)
    {
        placeAll({"coffee_machine"});
        // Marks the recipe new although no juicer stands. The label and the locked frame of tab 1
        // are therefore independent: both show at once.
        mCafe->addNewRecipe("r_juice");
        mBook->update(0);
        const std::vector<cBookmarkButton*>& tabs = mBook->getTabs();
        ASSERT_EQ(3u, tabs.size());
        EXPECT_EQ(1, tabs[0]->getStatus());
        EXPECT_EQ(0, tabs[1]->getStatus());
        // The active tab is lifted from its own depth of 695 by the rise, while the others stay at
        // 695.
        EXPECT_FLOAT_EQ(695.0f + cRecipesView::kActiveTabRise, tabs[0]->getDeep());
        EXPECT_FLOAT_EQ(695.0f, tabs[1]->getDeep());
        // The order of the products is kept, and it matters: showRecipe() turns to a tab by its
        // first product only.
        EXPECT_THAT(mBook->getTabProducts()[1], ::testing::ElementsAre("tea", "cake", "juice"));
        EXPECT_FALSE(tabs[0]->getLabel()->isOwnVisible());
        EXPECT_TRUE(tabs[1]->getLabel()->isOwnVisible()) << "r_juice is new";
        EXPECT_EQ(0u, tabs[0]->getIcon()->getAnimFrame()) << "the café makes coffee";
        EXPECT_EQ(1u, tabs[1]->getIcon()->getAnimFrame()) << "nothing of tab 1 is made";
        EXPECT_EQ(1u, tabs[2]->getIcon()->getAnimFrame());
        // The active tab grows with its caption.
        EXPECT_FLOAT_EQ(150.0f * 1.2f, tabs[0]->getSize().x);
        // LargeCoeff scales the icon along with the tab: 40 x 1.2 = 48, while an inactive tab
        // keeps 40.
        EXPECT_FLOAT_EQ(40.0f * 1.2f, tabs[0]->getIcon()->getSize().x);
        EXPECT_FLOAT_EQ(40.0f, tabs[1]->getIcon()->getSize().x);

        // Past the last tab: no tab is active and the last page shows.
        mBook->update(7);
        for (const cBookmarkButton* tab : tabs)
            EXPECT_NE(1, tab->getStatus());
        // The page falls back to the last tab, but getCurrentTab() returns the 7 that was asked
        // for. Code that uses it as an index must check the range itself.
        EXPECT_THAT(recipesNames(mBook->getCards()), ::testing::ElementsAre("r_toast"));
        EXPECT_EQ(7u, mBook->getCurrentTab());
        EXPECT_FLOAT_EQ(40.0f, tabs[0]->getIcon()->getSize().x) << "back to its size";
    }

    TEST_F(cRecipeWindowsTest, AShownPageTakesTheNewMarksOffItsRecipes)
    {
        placeAll({"juicer"});
        mCafe->addNewRecipe("r_juice");
        mCafe->addNewRecipe("r_toast");
        // One update draws the tabs, fills the cards and takes the marks off, in that order.
        // Sticker and label therefore still show r_juice as new while the café already says it is
        // not.
        mBook->update(1);
        ASSERT_NE(nullptr, cardOf("r_juice"));
        EXPECT_TRUE(cardOf("r_juice")->getNewSticker()->isOwnVisible()) << "shown while it was new";
        EXPECT_FALSE(cardOf("r_tea_a")->getNewSticker()->isOwnVisible());
        EXPECT_FALSE(mCafe->isNewRecipe("r_juice"));
        EXPECT_TRUE(mCafe->isNewRecipe("r_toast")) << "another page's mark stays";
        EXPECT_TRUE(mBook->getTabs()[1]->getLabel()->isOwnVisible()) << "the tabs were drawn before the page";

        // The second update finds the mark gone and hides both sticker and label. Tab 2 keeps its
        // label because its page has not been shown.
        mBook->update(1);
        EXPECT_FALSE(cardOf("r_juice")->getNewSticker()->isOwnVisible());
        EXPECT_FALSE(mBook->getTabs()[1]->getLabel()->isOwnVisible());
        EXPECT_TRUE(mBook->getTabs()[2]->getLabel()->isOwnVisible());
    }

    // showRecipe() returns the card, turning the page first if the recipe's main product is the
    // first one of another tab. When it finds nothing it returns null and leaves the page as it
    // was.
    TEST_F(cRecipeWindowsTest, ShowRecipeAndFindGroupLookAtTheTabsProducts)
    {
        placeAll({"tea_machine"});
        mBook->update(0);
        EXPECT_EQ(nullptr, mBook->showRecipe("no_such_recipe"));
        EXPECT_EQ(0u, mBook->getCurrentTab());
        // Cake is tab 1's second product: the page stays and does not show it.
        EXPECT_EQ(nullptr, mBook->showRecipe("r_cake"));
        EXPECT_EQ(0u, mBook->getCurrentTab());
        EXPECT_EQ(1u, mBook->findGroup(*mDb->findRecipe("r_cake"))) << "findGroup reads every product";
        // Tea is the first product of tab 1, so this call turns the page from 0 to 1.
        cRecipeItem* tea = mBook->showRecipe("r_tea_b");
        ASSERT_NE(nullptr, tea);
        EXPECT_EQ("r_tea_b", tea->getRecipeName());
        EXPECT_EQ(1u, mBook->getCurrentTab());
        // Now the page shows the cake too.
        EXPECT_NE(nullptr, mBook->showRecipe("r_cake"));
    }

    // Compares a recipe without components with one that has three. The number of components picks
    // the edging, the icon offsets and the tooltip index of the main product.
    TEST_F(cRecipeWindowsTest, ACardShowsWhatTheCafeMakesOfItsRecipe)
    {
        placeAll({"coffee_machine", "milk_fridge"});
        mBook->update(0);
        const sProductConfig* coffee = mDb->findProduct("coffee");
        const sProductConfig* syrup = mDb->findProduct("syrup");
        const sProductConfig* cake = mDb->findProduct("cake");

        cRecipeItem* plain = cardOf("r_coffee");
        ASSERT_NE(nullptr, plain);
        EXPECT_TRUE(plain->getEdging(0)->isOwnVisible());
        EXPECT_FALSE(plain->getEdging(1)->isOwnVisible());
        for (tez::UInt k = 0; k < cRecipeItem::kComponents; ++k)
            EXPECT_FALSE(plain->getComponentIcon(k)->isOwnVisible());
        EXPECT_EQ(texture(coffee->mIconSmall.getPicture()), plain->getProduct()->getPicture());
        // Triggers are numbered with the components first and the main product last, so without
        // components the main product has index 0.
        ASSERT_NE(nullptr, plain->getTrigger(0)) << "the main product's tooltip";
        EXPECT_EQ(nullptr, plain->getTrigger(1));
        EXPECT_EQ("Coffee", plain->getTrigger(0)->getPanel()->getName()->getString().asUTF8());
        EXPECT_EQ(texture("ok.png"), plain->getStatus()->getPicture());
        // The colour in the layout is written alpha first: FF102030 is opaque with red 10, green
        // 20 and blue 30 in hexadecimal.
        EXPECT_EQ(tez::Color(0x10 / 255.f, 0x20 / 255.f, 0x30 / 255.f, 1.f), plain->getName()->getColor());

        // Milk is made, syrup and cake are not, so the café cannot make it.
        cRecipeItem* grand = cardOf("r_grand");
        ASSERT_NE(nullptr, grand);
        // The edging's index is the number of components: 3 here, 0 for the plain coffee. The
        // other one must be hidden, or two frames would overlap.
        EXPECT_TRUE(grand->getEdging(3)->isOwnVisible());
        EXPECT_FALSE(grand->getEdging(0)->isOwnVisible());
        EXPECT_TRUE(grand->getComponentIcon(2)->isOwnVisible());
        // A component the café makes shows its small icon at the card's own 30. One it does not
        // make shows the shadow picture at the size from the product's data, 18.
        EXPECT_EQ(texture("milk_small.png"), grand->getComponentIcon(0)->getPicture());
        EXPECT_EQ(texture(syrup->mIconShadow.getPicture()), grand->getComponentIcon(1)->getPicture());
        EXPECT_FLOAT_EQ(18.0f, grand->getComponentIcon(1)->getSize().x) << "the shadow's own size";
        EXPECT_FLOAT_EQ(30.0f, grand->getComponentIcon(0)->getSize().x);
        EXPECT_EQ(texture(cake->mIconShadow.getPicture()), grand->getComponentIcon(2)->getPicture());
        EXPECT_EQ("Syrup", grand->getTrigger(1)->getPanel()->getName()->getString().asUTF8());
        EXPECT_EQ("Needs a syrup stand.", grand->getTrigger(1)->getPanel()->getDescription()->getString().asUTF8());
        // Milk is made, so its tooltip has no description, although the product has a LockedText.
        EXPECT_EQ("", grand->getTrigger(0)->getPanel()->getDescription()->getString().asUTF8());
        ASSERT_NE(nullptr, grand->getTrigger(3)) << "three components, then the main product";
        EXPECT_EQ("Coffee", grand->getTrigger(3)->getPanel()->getName()->getString().asUTF8());
        EXPECT_EQ(texture("lock.png"), grand->getStatus()->getPicture());
        EXPECT_EQ(tez::Color(0x90 / 255.f, 0x90 / 255.f, 0x90 / 255.f, 1.f), grand->getPriceText()->getColor());
        // The icons stand at the offsets for three components.
        EXPECT_FLOAT_EQ(grand->getPosition().x - 140.0f, grand->getProduct()->getPosition().x);
        // Component k stands at first_icon_pos3 plus k times next_icon_offset: -80 + 60 = -20 from
        // the card's centre for the syrup, and +40 for the cake.
        EXPECT_FLOAT_EQ(grand->getPosition().x - 80.0f + 60.0f, grand->getComponentIcon(1)->getPosition().x);
        EXPECT_EQ("40", grand->getPriceText()->getString().asUTF8());
    }

    TEST_F(cRecipeWindowsTest, ACardOfAnUnknownRecipeStaysAsCopied)
    {
        mBook->update(0);
        ASSERT_FALSE(mBook->getCards().empty());
        cRecipeItem* copy = new cRecipeItem(*mBook->getCards().front());
        // The value is remembered instead of assumed, since it depends on which recipe the first
        // card shows. The point is that update() leaves it alone for an unknown name.
        const bool edgingShown = copy->getEdging(0)->isOwnVisible();
        copy->setRecipeName("no_such_recipe");
        copy->update();
        EXPECT_EQ(edgingShown, copy->getEdging(0)->isOwnVisible());
        EXPECT_EQ(nullptr, copy->getTrigger(0));
        tez::test::discardNow(copy);
    }

    TEST_F(cRecipeWindowsTest, TheNewRecipesPanelAnnouncesWhatBecameMakeable)
    {
        placeAll({"coffee_machine"});
        cGameDevice* oven = place("oven", 9, 7);
        // Taking the oven off and settling the recipes silently makes the cake unknown again.
        // Without these two steps, mounting the oven would bring nothing new to announce.
        oven->mount(false, false);
        mCafe->checkRecipes(false);
        // Only a dessert: shown, but not marked new.
        EXPECT_TRUE(oven->mount(true, true)) << "the panel opened";
        EXPECT_TRUE(mPanel->isOwnVisible());
        EXPECT_FALSE(mPanel->isMarked());
        EXPECT_TRUE(mCafe->getNewRecipes().empty());
        // The layout index is the number of cards less one, so a single card uses the first
        // layout, with its cell at (512, 380) and a height of 280.
        EXPECT_EQ(0, mPanel->getLayoutIndex());
        ASSERT_NE(nullptr, mPanel->getCards()[0]);
        EXPECT_EQ("r_cake", mPanel->getCards()[0]->getRecipeName());
        EXPECT_FLOAT_EQ(512.0f, mPanel->getCards()[0]->getPosition().x);
        EXPECT_FLOAT_EQ(380.0f, mPanel->getCards()[0]->getPosition().y);
        EXPECT_EQ(nullptr, mPanel->getCards()[1]);
        EXPECT_FLOAT_EQ(280.0f, mPanel->getBack()->getSize().y);
        EXPECT_TRUE(mCafe->isRecipeOwned(mDb->findRecipe("r_cake")));

        // Nothing new: false, and the panel keeps its cards.
        cRecipeItem* shown = mPanel->getCards()[0];
        // update() adds to the list it is given, so the test passes a copy. The list already holds
        // what the café can make, so nothing is added and its size stays the same.
        cGameProfile::tRecipeList list = mCafe->getCafeRecipes();
        EXPECT_FALSE(mPanel->update(list));
        EXPECT_EQ(shown, mPanel->getCards()[0]);
        EXPECT_EQ(mCafe->getCafeRecipes().size(), list.size());

        // Closing it gives the café back; nothing marked, no arrow on the recipes button.
        cRecipesNew::onBackClick(mPanel->getBackButton());
        EXPECT_FALSE(mPanel->isOwnVisible());
        // Closing also empties the card slots, so a card pointer taken earlier must not be used
        // after this.
        EXPECT_EQ(nullptr, mPanel->getCards()[0]);
        EXPECT_EQ(0, recipesArrowsAt(mHud->getRecipesButton())) << "no arrow";
    }

    TEST_F(cRecipeWindowsTest, MoreThanFourNewRecipesAllJoinAndTheFourCheapestShow)
    {
        placeAll({"coffee_machine", "tea_machine", "oven", "juicer", "toaster"});
        // An empty list makes each recipe the café can make count as new, six in all. The panel
        // has only four places.
        cGameProfile::tRecipeList list;
        log().clear();
        ASSERT_TRUE(mPanel->update(list));
        EXPECT_TRUE(log().contains("cRecipesNew::update diff_recipes > 4 !!"));
        // In Id order, as collected.
        std::vector<std::string> joined;
        for (const sRecipeConfig* recipe : list)
            joined.push_back(recipe->mId);
        // The two recipes that get no card join the list too, so the next update with this list
        // would not announce them again.
        EXPECT_THAT(joined, ::testing::ElementsAre("r_cake", "r_coffee", "r_juice", "r_tea_a", "r_tea_b", "r_toast"));
        EXPECT_TRUE(mPanel->isMarked());
        for (const char* id : {"r_coffee", "r_juice", "r_tea_a", "r_tea_b", "r_toast"})
            EXPECT_TRUE(mCafe->isNewRecipe(id)) << id;
        EXPECT_FALSE(mCafe->isNewRecipe("r_cake")) << "a dessert";
        EXPECT_EQ(3, mPanel->getLayoutIndex());
        std::vector<std::string> shown;
        for (const cRecipeItem* each : mPanel->getCards())
            shown.push_back(each ? each->getRecipeName() : "");
        // The cards run from cheapest to dearest. r_juice costs 20 like the two teas but misses
        // the last place, and r_cake at 30 is too dear.
        EXPECT_THAT(shown, ::testing::ElementsAre("r_coffee", "r_toast", "r_tea_a", "r_tea_b"));
        // The values come from the fourth layout: its last cell is at x 684, its width is 780 and
        // its button stands at y 524.
        EXPECT_FLOAT_EQ(684.0f, mPanel->getCards()[3]->getPosition().x);
        EXPECT_FLOAT_EQ(780.0f, mPanel->getBack()->getSize().x);
        EXPECT_FLOAT_EQ(524.0f, mPanel->getBackButton()->getPosition().y);

        // Marked: closing points an arrow at the recipes button, which shows the new recipes.
        cRecipesNew::onBackClick(mPanel->getBackButton());
        EXPECT_EQ(1, recipesArrowsAt(mHud->getRecipesButton())) << "the arrow";
        EXPECT_EQ(2, mHud->getRecipesButton()->getStatus());
    }

    TEST_F(cRecipeWindowsTest, ALayoutWithTooFewCellsShowsTheCardsItHasPlaceFor)
    {
        placeAll({"coffee_machine", "tea_machine", "oven", "juicer", "toaster"});
        cGameProfile::tRecipeList list = mCafe->getCafeRecipes();
        // Takes two recipes out of the known list so that exactly these two are new, which selects
        // the layout for two cards.
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [](const sRecipeConfig* _r) { return _r->mId == "r_juice" || _r->mId == "r_toast"; }),
                   list.end());
        log().clear();
        ASSERT_TRUE(mPanel->update(list));
        // The layout is still chosen by the two new recipes, not by its single cell. The dearer
        // r_juice gets no card, its slot stays null and the shortage is logged.
        EXPECT_EQ(1, mPanel->getLayoutIndex());
        ASSERT_NE(nullptr, mPanel->getCards()[0]);
        EXPECT_EQ("r_toast", mPanel->getCards()[0]->getRecipeName()) << "the cheaper one";
        EXPECT_EQ(nullptr, mPanel->getCards()[1]);
        EXPECT_TRUE(log().contains("has 1 cells for 2 cards"));
    }

    // The handler is static and gets only the pressed point, so the test gives it points and reads
    // the result from the state of the book.
    TEST_F(cRecipeWindowsTest, APressOutsideTheBookClosesItUnlessItIsOnATabOrTheBook)
    {
        mBook->update(0);
        mBook->show();
        mBook->enable();
        struct sCase
        {
            tez::cVector2 point;
            bool closes;
        };
        // Tab 0 stands at (240, 120), 180 x 60 while active; the book covers 132..892 x 130..638.
        const sCase cases[] = {
            {{240, 120}, false}, {{315, 95}, false}, {{140, 600}, false}, {{1000, 700}, true}, {{20, 20}, true}};
        for (const sCase& c : cases)
        {
            // Active, tab 0 covers 150..330 x 90..150. The point (315, 95) lies above the book's
            // top edge at 130, so only the tab keeps the book open there. The point (140, 600) is
            // on the book but on no tab.
            cRecipesView::onPressOutsideList(c.point);
            EXPECT_EQ(c.closes, mBook->getTransformState() == cUnion::TRANSFORM_HIDING)
                << c.point.x << " " << c.point.y;
            if (mBook->getTransformState() == cUnion::TRANSFORM_HIDING)
            {
                // Opens the book again after a closing press. Otherwise the hiding state left by
                // (1000, 700) would answer for (20, 20) as well.
                mBook->showAnimated(true);
                mBook->absoluteProcess();
            }
        }
    }
}
