// The HUD's status buttons: the status table with its "new" badge, the café
// save of a status, the hide button's place beside the visible HUD buttons
// and its expand/collapse switch, and tabs that grow once while active.
#include "Base/cBookmark.h"
#include "Base/cExpandButton.h"
#include "Base/cLevelDepButton.h"
#include "Game/cTutorial.h"
#include "Data/cDataReader.h"
#include "Data/cDataWriter.h"
#include "Data/sTutorialTip.h"
#include "hudWidgetFixture.h"

using namespace tez;
using namespace hudwidgets::test;

namespace
{
    typedef cHudWidgetTest StatusButton;

    // InitStatus is 2, the status with a badge, so a test can tell it apart from a status of 0 or
    // 1 it sets itself.
    const char* const kLevelDep =
        "<Recipes Visible='1' Enable='1' Picture='hud.png' Position='100 700' Size='64 64' InitStatus='2'>"
        "<Shortcut Visible='1' Picture='new.png' Position='120 680' Size='24 24'/></Recipes>";

    // The x of each place differs, so it tells which one was picked. The two states differ in size
    // as well, which lets a test read the current look through getSize.
    const char* const kHideButton =
        "<HideBtn Visible='1' Enable='1' Picture='hide.png' Position='0 0' Size='48 48' PosMenu='900 40' "
        "PosPhoto='820 40' PosInventory='760 40' PosMove='700 40' PosLoop='640 40'>"
        "<ExpandState Picture='expand.png' Size='48 48'/><CollapseState Picture='collapse.png' Size='40 56'/>"
        "</HideBtn>";

    // The HUD stand-in with its photo, inventory and move buttons, hidden,
    // plugged into _kit while it stands.
    struct sHud
    {
        cFakeHud hud;
        tWidgetKitPlug<iHudButtonHost> plug;

        sHud(cView* _root, cWidgetKit& _kit) : plug(_kit, hud)
        {
            // Loops over the addresses of the members, so that each loaded button is stored in the
            // HUD itself and not in a copy of the pointer.
            for (cLevelDepButton** button : {&hud.mPhoto, &hud.mInventory, &hud.mMove})
                *button = tez::test::loadWidget<cLevelDepButton>(_root, _kit, "<B Picture='b.png' Size='64 64'/>");
            hud.mHide = tez::test::loadWidget<cExpandButton>(_root, _kit, kHideButton);
        }
    };
}

TEST_F(StatusButton, TheStatusShowsTheButtonAndItsBadge)
{
    cLevelDepButton* button = load<cLevelDepButton>(kLevelDep);
    ASSERT_NE(nullptr, button->getShortcut());
    EXPECT_EQ(2, button->getInitStatus());
    // Starts from hidden, so the first step to 2 is a real change and not the state left by
    // loading.
    button->setStatus(0);
    ASSERT_FALSE(button->isOwnVisible());

    struct sStep
    {
        Int status;
        bool button;
        bool badge;
    };
    // Shown with its badge, then without it, then hidden; the badge only
    // shows while the button does.
    for (const sStep& step : {sStep{2, true, true}, sStep{1, true, false}, sStep{0, false, false},
                              sStep{7, true, true}, sStep{0, false, false}})
    {
        SCOPED_TRACE("status " + std::to_string(step.status));
        button->setStatus(step.status);
        EXPECT_EQ(step.status, button->getStatus());
        EXPECT_EQ(step.button, button->isVisible());
        EXPECT_EQ(step.badge, button->getShortcut()->isVisible());
    }
}

TEST_F(StatusButton, ANewCafeTakesTheInitialStatusAndASaveKeepsTheStatus)
{
    cLevelDepButton* button = load<cLevelDepButton>(kLevelDep);
    button->setStatus(0);
    // Takes the status from InitStatus, replacing the 0 set just before.
    button->initDefault();
    EXPECT_EQ(2, button->getStatus());
    EXPECT_TRUE(button->getShortcut()->isVisible());

    button->setStatus(1);
    cDataWriter writer;
    button->serialize(writer);
    // The save holds the status and nothing more. Writing another value would change this size and
    // what a reader has to expect.
    ASSERT_EQ(4u, writer.getSize());

    cLevelDepButton* restored = load<cLevelDepButton>(kLevelDep);
    // The restored button is put at 0 first, so the 1 checked below can only come from the data.
    restored->setStatus(0);
    cDataReader reader;
    reader.setData(writer.getData(), writer.getSize());
    // The same serialize serves both directions: given a reader it takes the status, and the
    // button and badge must follow it as they do after setStatus.
    restored->serialize(reader);
    EXPECT_FALSE(reader.hasFailed());
    EXPECT_EQ(1, restored->getStatus());
    EXPECT_TRUE(restored->isVisible());
    EXPECT_FALSE(restored->getShortcut()->isVisible());
}

TEST_F(StatusButton, WithoutAHudAStatusChangePlacesNothing)
{
    cLevelDepButton* button = load<cLevelDepButton>(kLevelDep);
    EXPECT_NO_THROW(button->setStatus(1));
    cExpandButton* hide = load<cExpandButton>(kHideButton);
    EXPECT_NO_THROW(hide->switchExpanded());
    // The markup says Position 0 0, so the 900 comes from PosMenu, and switching without a HUD
    // leaves it there.
    EXPECT_EQ(900, hide->getPosition().x);
}

TEST_F(StatusButton, TheHideButtonStandsLeftOfTheVisibleHudButtons)
{
    sHud hud(mRoot, mKit);
    struct sCase
    {
        Int photo, inventory, move;
        Float x;
    };
    // The buttons reach further left in the order photo, inventory, move, and the leftmost visible
    // one decides: {1, 0, 1} gives 700 from PosMove, not 820. Status 2 counts as visible just like
    // 1, and with none visible PosMenu applies.
    const std::vector<sCase> cases = {
        {0, 0, 0, 900}, {1, 0, 0, 820}, {2, 0, 0, 820}, {1, 0, 1, 700},
        {0, 1, 0, 760}, {1, 1, 0, 760}, {0, 0, 2, 700}, {1, 1, 1, 700},
    };
    for (const sCase& test : cases)
    {
        SCOPED_TRACE(std::to_string(test.photo) + " " + std::to_string(test.inventory) + " " +
                     std::to_string(test.move));
        // Each status change re-places the hide button through the HUD.
        hud.hud.mPhoto->setStatus(test.photo);
        hud.hud.mInventory->setStatus(test.inventory);
        hud.hud.mMove->setStatus(test.move);
        // Checked only after the last of the three changes; the places taken in between depend on
        // the case before.
        EXPECT_EQ(test.x, hud.hud.mHide->getPosition().x);
        EXPECT_EQ(40, hud.hud.mHide->getPosition().y);
    }
}

TEST_F(StatusButton, TheHideButtonSwitchesItsLookAndSlidesThePanels)
{
    sHud hud(mRoot, mKit);
    cExpandButton* hide = hud.hud.mHide;
    ASSERT_TRUE(hide->isExpanded());
    EXPECT_EQ(cVector2(48, 48), hide->getSize());

    hide->switchExpanded();
    EXPECT_FALSE(hide->isExpanded());
    // The size is that of CollapseState, so the switch replaces the whole look and not only the
    // picture.
    EXPECT_EQ(cVector2(40, 56), hide->getSize());
    hide->switchExpanded();
    EXPECT_TRUE(hide->isExpanded());
    EXPECT_EQ(cVector2(48, 48), hide->getSize());
    // One entry per switch, with the new expanded state: false for the collapse, true for the
    // expansion. The extra parentheses are needed because the macro would split its arguments at
    // the comma inside the braces.
    EXPECT_EQ((std::vector<bool>{false, true}), hud.hud.mSlides);
}

TEST_F(StatusButton, APressSwitchesTheGroupUnlessATutorialTipIsUp)
{
    sHud hud(mRoot, mKit);
    cExpandButton* hide = hud.hud.mHide;
    const cVector2 at = hide->getPosition();
    press(int(at.x), int(at.y));
    release(int(at.x), int(at.y));
    EXPECT_FALSE(hide->isExpanded());

    cTutorial* tutorial = new cTutorial(mKit, mVisit);
    hide->setTutorial(tutorial);
    sTutorialTip tip;
    tip.mId = "click_shop";
    tutorial->startTip(tip, nullptr, nullptr, false);
    // The tip is up for a frame before the second press, which would otherwise expand the group
    // again.
    frames(1);
    press(int(at.x), int(at.y));
    release(int(at.x), int(at.y));
    EXPECT_FALSE(hide->isExpanded());
    // Still the single entry from the first press: the second one did not reach the HUD either.
    EXPECT_EQ((std::vector<bool>{false}), hud.hud.mSlides);
    tutorial->stopTip(true);
}

TEST_F(StatusButton, ATabGrowsOnceWhileActive)
{
    cBookmark* tab = load<cBookmark>("<Tab Visible='1' Enable='1' Picture='tab.png' Size='100 40' FramesCount='4' "
                                     "AnimColumns='4' FrameNormal='0' FrameHover='1' FramePressed='2' "
                                     "FrameDisabled='3' LargeCoeff='1.1'/>");
    EXPECT_EQ(-1, tab->getStatus());
    struct sStep
    {
        Int status;
        cVector2 size;
        UInt frame;
    };
    // LargeCoeff 1.1 turns 100 by 40 into 110 by 44. Status 1 comes twice in a row and must not
    // grow the tab again to 121; 0 and -1 both bring back the loaded size and the normal frame.
    for (const sStep& step : {sStep{1, {110, 44}, 2}, sStep{1, {110, 44}, 2}, sStep{0, {100, 40}, 0},
                              sStep{1, {110, 44}, 2}, sStep{-1, {100, 40}, 0}})
    {
        SCOPED_TRACE("status " + std::to_string(step.status));
        tab->setStatus(step.status);
        // Compared with a tolerance, since 1.1 has no exact binary value.
        EXPECT_NEAR(step.size.x, tab->getSize().x, 1e-4f);
        EXPECT_NEAR(step.size.y, tab->getSize().y, 1e-4f);
        EXPECT_EQ(step.frame, tab->getAnimFrame());
    }
    // The pointer does not change a tab's frame.
    tab->setStatus(1);
    // Hover would be frame 1, but the active tab keeps its pressed frame 2 and goes back to 0 only
    // through its status.
    tab->setStatePicture(BS_HOVER);
    EXPECT_EQ(2u, tab->getAnimFrame());
    tab->setStatus(0);
    EXPECT_EQ(0u, tab->getAnimFrame());
}
