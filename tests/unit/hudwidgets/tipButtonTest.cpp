// Tips behind a control: a button's tip shows at once while it is hovered,
// refreshed by its owner first, and not while a tutorial tip is up; tooltip
// panels show the name and description their owner fills in.
#include "Base/cTipBase.h"
#include "Base/cTipButton.h"
#include "Base/cTipPanel.h"
#include "Base/cTipPanelTrigger.h"
#include "Game/cTutorial.h"
#include "Data/sTutorialTip.h"
#include "hudWidgetFixture.h"
#include "ui/views/uiButton.h"
#include "ui/views/uiMultilineText.h"
#include "ui/views/uiTextLine.h"

using namespace tez;
using namespace hudwidgets::test;

namespace
{
    // The real button template joined to the plain tip class. A case loads it from XML and drives
    // it through the fixture's move, or by calling its methods directly.
    typedef cTipButton<cButton, cTipBase> tTipButton;
    typedef cHudWidgetTest TipButton;

    // The tip's place is the button's Position plus the tip's Offset: (300, 300) + (0, 60) = (300,
    // 360), which the first case checks. Delay='0.5' is set here, yet the cases expect the tip in
    // the same move that hovers the button. The tag "text" is the key by which refill and tipText
    // find the line, so the three must change together.
    const char* const kTipButton =
        "<MoneyTip Visible='1' Enable='1' Picture='panel.png' Position='300 300' Size='100 40'>"
        "<Tip Picture='tip.png' Size='160 60' Offset='0 60' Delay='0.5'>"
        "<SubTexts><Text Tag='text' Visible='1' Enable='1' String='Loaded' Localized='0'/></SubTexts>"
        "</Tip></MoneyTip>";

    std::vector<std::string>& refills()
    {
        // The static outlives a single test, so a case that counts refills has to clear it first.
        static std::vector<std::string> journal;
        return journal;
    }

    // Stands for the owner's callback. It receives the button's userValue, so with 7 the tip reads
    // "value 7" and the journal gains "7". The sub-text is used without a null check, so the
    // loaded tip must have one tagged "text".
    void refill(cTipBase* _tip, Int _userValue)
    {
        _tip->getSubText("text")->setString("value " + std::to_string(_userValue));
        refills().push_back(std::to_string(_userValue));
    }

    std::string tipText(tTipButton* _button)
    {
        return _button->getTip()->getSubText("text")->getString().asUTF8();
    }
}

TEST_F(TipButton, TheTipShowsAtOnceWhileHoveredWithTheLoadedText)
{
    tTipButton* button = load<tTipButton>(kTipButton);
    cTipBase* tip = button->getTip();
    EXPECT_EQ(button, tip->getAnchorControl());
    EXPECT_EQ(cVector2(300, 360), tip->getPosition()) << "placed at the button plus its offset";
    EXPECT_FALSE(tip->isVisible());

    move(300, 300);
    EXPECT_TRUE(tip->isVisible()) << "no show transform, no delay";
    EXPECT_EQ("Loaded", tipText(button));
    // (600, 600) is well outside the 100 by 40 button, so this move ends the hover.
    move(600, 600);
    EXPECT_FALSE(tip->isVisible());
}

TEST_F(TipButton, TheOwnerRefillsTheTipBeforeItShows)
{
    tTipButton* button = load<tTipButton>(kTipButton);
    button->onUpdateContent = refill;
    button->userValue = 7;
    refills().clear();
    move(300, 300);
    // Comparing the whole journal also fixes the number of calls: one hover must refill exactly
    // once.
    EXPECT_EQ(std::vector<std::string>{"7"}, refills());
    EXPECT_EQ("value 7", tipText(button));
}

TEST_F(TipButton, NothingShowsWhileATutorialTipIsUp)
{
    tTipButton* button = load<tTipButton>(kTipButton);
    cTutorial* tutorial = new cTutorial(mKit, mVisit);
    button->setTutorial(tutorial);
    sTutorialTip step;
    step.mId = "buy_element";
    tutorial->startTip(step, nullptr, nullptr, false);
    move(300, 300);
    EXPECT_FALSE(button->getTip()->isVisible());
    // The pointer leaves before the tutorial tip stops, so the move back below enters the button
    // anew instead of continuing a hover that was already refused.
    move(600, 600);

    tutorial->stopTip(true);
    move(300, 300);
    EXPECT_TRUE(button->getTip()->isVisible());
}

TEST_F(TipButton, DisablingOrHidingAHoveredButtonHidesItsTip)
{
    tTipButton* disabled = load<tTipButton>(kTipButton);
    move(300, 300);
    ASSERT_TRUE(disabled->getTip()->isVisible());
    disabled->disableButton();
    EXPECT_FALSE(disabled->getTip()->isVisible());
    disabled->enableButton();
    EXPECT_TRUE(disabled->isOwnEnabled());

    // Both buttons share one layout and so one position. The first is hidden and the pointer taken
    // away, so that the second is the one hovered next.
    move(600, 600);
    disabled->hide();
    tTipButton* hidden = load<tTipButton>(kTipButton);
    frames(1);   // a new frame asks afresh which button is on top
    move(300, 300);
    ASSERT_TRUE(hidden->getTip()->isOwnVisible());
    hidden->hide();
    EXPECT_FALSE(hidden->getTip()->isOwnVisible());
}

TEST_F(TipButton, AFrozenButtonShowsNoTip)
{
    tTipButton* button = load<tTipButton>(kTipButton);
    button->setFrozen(true);
    // The handler is called directly, without pointer movement. The refused call must leave
    // nothing behind that stops the second one, after the thaw, from showing the tip.
    button->hovered();
    EXPECT_FALSE(button->getTip()->isVisible());
    button->setFrozen(false);
    button->hovered();
    EXPECT_TRUE(button->getTip()->isVisible());
}

TEST_F(TipButton, APanelShowsTheNameAndDescriptionItIsGiven)
{
    cTipPanel* panel = load<cTipPanel>(
        "<Tip Visible='1' Picture='tip.png' Size='200 120'><Name Position='0 -40'/>"
        "<Description Position='0 10' Size='180 80'/></Tip>");
    ASSERT_FALSE(panel->getName()->isOwnVisible()) << "the layout leaves both hidden";
    ASSERT_FALSE(panel->getDescription()->isOwnVisible());
    // No separate show call follows: setting a text must also make its line visible.
    panel->setName("Cocoa");
    panel->setDescription("Warm and sweet");
    EXPECT_TRUE(panel->getName()->isVisible());
    EXPECT_TRUE(panel->getDescription()->isVisible());
    EXPECT_EQ("Cocoa", panel->getName()->getString().asUTF8());
    EXPECT_EQ("Warm and sweet", panel->getDescription()->getString().asUTF8());
}

TEST_F(TipButton, ATriggerShowsItsPanelWhileHovered)
{
    cTipPanelTrigger* card = load<cTipPanelTrigger>(
        "<Card Visible='1' Enable='1' Picture='card.png' Position='500 400' Size='90 90'>"
        "<Tip Picture='tip.png' Size='200 120' Offset='0 -120'/></Card>");
    cTipPanel* panel = card->getPanel();
    EXPECT_EQ(card, panel->getAnchorControl());
    EXPECT_FALSE(panel->isVisible());
    move(500, 400);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(panel->isOwnEnabled());
    // Position plus Offset again, this time upwards: (500, 400) + (0, -120) = (500, 280).
    EXPECT_EQ(cVector2(500, 280), panel->getPosition());
    move(100, 100);
    EXPECT_FALSE(panel->isVisible());
    // The panel is switched off as well as hidden, the reverse of what hovering did.
    EXPECT_FALSE(panel->isOwnEnabled());
}
