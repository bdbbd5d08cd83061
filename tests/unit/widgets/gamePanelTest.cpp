// Game panels: the hop, the HUD's set of open panels; the yes/no panel: one
// answer per question however the panel is hidden, the hand-back to the HUD,
// and the text with a value.
#include "Base/cGamePanel.h"
#include "Base/cGamePanelYesNo.h"
#include "tezTestDiscard.h"
#include "ui/views/uiAnimButton.h"
#include "ui/views/uiMultilineText.h"
#include "ui/views/uiTextAnimButton.h"
#include "widgetFixture.h"

#include <cmath>

using namespace tez;
using namespace tez::test;
using namespace widgets::test;

namespace
{
    // Drives panels against a fake HUD and records what they report. Showing and hiding take time,
    // so a test starts one, lets the clock run and then looks at the panel, at the HUD's set of
    // open panels and journal, and at this list of answers. The yes/no panels are loaded from
    // layouts that the fixture writes beforehand, and their callbacks add to the list.
    std::vector<std::string> gAnswers;

    void onYes(cGamePanelYesNo*) { gAnswers.push_back("yes"); }
    void onNo(cGamePanelYesNo*) { gAnswers.push_back("no"); }

    // The mask goes into a single-quoted attribute as it stands, so it must not contain a single
    // quote.
    std::string question(const std::string& _mask, bool _closeButton)
    {
        return "<Question Position='500 300' Size='400 200' MaxHeight='12' Deep='600' TextMask='" + _mask + "'>"
               "<YesButton Visible='1' Enable='1' Picture='yes.png' Position='420 350' Size='100 40' Deep='601'/>"
               "<NoButton Visible='1' Enable='1' Picture='no.png' Position='580 350' Size='100 40' Deep='601'/>"
               "<Text Visible='1' Enable='1' Position='500 260' Size='300 80' Localized='0'/>" +
               std::string(_closeButton ? "<CloseButton Visible='1' Enable='1' Picture='x.png' Position='690 210' "
                                          "Size='30 30' Deep='601'/>"
                                        : "") +
               "</Question>";
    }

    class GamePanel : public cWidgetTest
    {
    protected:
        GamePanel()
        {
            gAnswers.clear();
            // Two placeholders, so that filling one can be told from filling both. The other
            // layout has neither a placeholder nor a close button.
            writeLayout("Question.xml", question("{0} coins and {0}", true));
            writeLayout("Plain.xml", question("Really?", false));
        }

        cGamePanelYesNo* newQuestion()
        {
            cGamePanelYesNo* panel = new cGamePanelYesNo(mKit, "test/Question.xml");
            panel->onYes = onYes;
            panel->onNo = onNo;
            return panel;
        }

        // Runs the show to its end.
        void showFully(cGamePanelYesNo* _panel)
        {
            _panel->showAnimated(true);
            run(0.5f);
            // Being enabled marks the end of the show. A failed ASSERT leaves only this helper,
            // not the test that called it.
            ASSERT_TRUE(_panel->isOwnEnabled());
        }

        // Declared before the plug that refers to it: members are built in this order and
        // destroyed in reverse, so the HUD outlives its place in the kit.
        cFakePanelHost mHud;
        tWidgetKitPlug<iPanelHost> mHudPlug{mKit, mHud};
    };

    // A panel that never counts among the open ones.
    class cPrivatePanel : public cGamePanel
    {
    public:
        // Set in the constructor, before any show could register the panel.
        cPrivatePanel(cView* _parent, cWidgetKit& _kit) : cGamePanel(_parent, _kit) { setCountsAsOpen(false); }

    protected:
        // Being protected, it rules out panels on the stack and a plain delete from outside.
        ~cPrivatePanel() override = default;
    };
}

TEST_F(GamePanel, HopsUpAndBackAtItsRestX)
{
    cGamePanel* panel = loadWidget<cGamePanel>(nullptr, mKit, "<Panel Position='500 300' Size='100 100'/>");
    EXPECT_EQ(cVector2(500, 300), panel->getRestPosition());
    EXPECT_FLOAT_EQ(10, panel->getMaxHeight()) << "the default";
    // Moves the panel away first, so the hop has to start from the rest position and not from
    // wherever the panel happens to be.
    panel->setPosition(cVector2(20, 20));
    // The heights follow half a sine wave: 300 - 10 x sin(k x 180 degrees). At k = 0.25 that is
    // 300 - 7.071 = 292.929, and at 0.5 the full 10 above rest. Smaller y is higher on the screen.
    const std::vector<std::pair<Float, Float>> hop = {
        {0.0f, 300.0f}, {0.25f, 300.0f - 10 * std::sqrt(0.5f)}, {0.5f, 290.0f},
        {0.75f, 300.0f - 10 * std::sqrt(0.5f)}, {1.0f, 300.0f}};
    for (const auto& [k, y] : hop)
    {
        panel->transform(k);
        EXPECT_FLOAT_EQ(500, panel->getPosition().x) << k;
        EXPECT_NEAR(y, panel->getPosition().y, 1e-4f) << k;
        EXPECT_FLOAT_EQ(k, panel->getAlpha()) << k;
    }
}

TEST_F(GamePanel, JoinsTheOpenPanelsWhileShownExceptInMenuMode)
{
    cGamePanel* panel = loadWidget<cGamePanel>(nullptr, mKit, "<Panel Position='500 300'/>");
    panel->showAnimated(true);
    // Checked before any time has run: the panel counts as open from the start of the show.
    EXPECT_EQ(1u, mHud.mOpen.count(panel));
    run(0.5f);
    panel->hideAnimated();
    run(0.3f);
    EXPECT_EQ(0u, mHud.mOpen.count(panel)) << "left at the end of the hide";

    panel->show();
    EXPECT_EQ(1u, mHud.mOpen.count(panel)) << "a plain show registers too";
    mHud.mMenuMode = true;
    panel->close();
    EXPECT_FALSE(panel->isOwnVisible());
    EXPECT_EQ(1u, mHud.mOpen.count(panel)) << "the menu keeps the set as it is";
    // Menu mode is switched off again so that the destruction is seen in the ordinary mode, with
    // the panel still in the set.
    mHud.mMenuMode = false;
    discardNow(panel);
    EXPECT_TRUE(mHud.mOpen.empty()) << "a destroyed panel leaves the set";

    cPrivatePanel* own = new cPrivatePanel(nullptr, mKit);
    own->showAnimated(false);
    own->show();
    EXPECT_TRUE(mHud.mOpen.empty());
}

TEST_F(GamePanel, TheYesNoPanelAnswersEachQuestionOnceHoweverItIsHidden)
{
    struct sCase
    {
        const char* name;
        std::function<void(cGamePanelYesNo*)> hide;
        const char* answer;
    };
    // The button handlers are static and receive just the button, so they have to find the panel
    // through it. The last case hides a panel that is already closed, which must not bring a
    // second answer.
    const std::vector<sCase> cases = {
        {"yes button", [](cGamePanelYesNo* _p) { cGamePanelYesNo::onYesButton(_p->getYesButton()); }, "yes"},
        {"no button", [](cGamePanelYesNo* _p) { cGamePanelYesNo::onNoButton(_p->getNoButton()); }, "no"},
        {"close button", [](cGamePanelYesNo* _p) { cGamePanelYesNo::onNoButton(_p->getCloseButton()); }, "no"},
        {"hidden by its owner", [](cGamePanelYesNo* _p) { _p->hideAnimated(); }, "no"},
        {"closed at once, hidden later", [](cGamePanelYesNo* _p) { _p->close(); _p->hideAnimated(); }, "no"},
    };
    for (const sCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        gAnswers.clear();
        // The HUD serves all cases of this test, so the previous case's entries have to go.
        mHud.mJournal.clear();
        cGamePanelYesNo* panel = newQuestion();
        showFully(panel);
        test.hide(panel);
        run(0.3f);
        EXPECT_FALSE(panel->isOwnVisible());
        EXPECT_EQ(std::vector<std::string>{test.answer}, gAnswers);
        // The order matters: the interface comes back before the scene.
        EXPECT_EQ((std::vector<std::string>{"enableInterface", "setSceneEnabled true none"}), mHud.mJournal);
        // Hiding the hidden panel again repeats nothing.
        panel->hideAnimated();
        panel->hideAnimated();
        run(0.3f);
        EXPECT_EQ(std::vector<std::string>{test.answer}, gAnswers);
        // Still the two entries from the first hide, so the hand-back is not repeated either.
        EXPECT_EQ(2u, mHud.mJournal.size());
    }
}

TEST_F(GamePanel, EveryQuestionStartsWithTheAnswerNo)
{
    cGamePanelYesNo* panel = newQuestion();
    showFully(panel);
    cGamePanelYesNo::onYesButton(panel->getYesButton());
    run(0.3f);
    // The same panel is shown again after a yes. If the show did not reset the answer, the hide
    // below would report "yes" a second time.
    showFully(panel);
    EXPECT_FALSE(panel->getAnswer());
    // A timeout, say: the owner hides the second question.
    panel->hideAnimated();
    run(0.3f);
    EXPECT_EQ((std::vector<std::string>{"yes", "no"}), gAnswers);
}

TEST_F(GamePanel, TheYesNoPanelLoadsItsButtonsTextAndOptionalCloseButton)
{
    cGamePanelYesNo* panel = newQuestion();
    EXPECT_EQ(nullptr, panel->getParent());
    EXPECT_EQ(cVector2(500, 300), panel->getRestPosition());
    EXPECT_FLOAT_EQ(12, panel->getMaxHeight());
    EXPECT_EQ(cVector2(420, 350), panel->getYesButton()->getPosition());
    EXPECT_EQ(cVector2(580, 350), panel->getNoButton()->getPosition());
    ASSERT_NE(nullptr, panel->getCloseButton());
    EXPECT_EQ(panel, panel->getCloseButton()->getParent());
    EXPECT_EQ(panel, panel->getText()->getParent());
    // An absent close button gives null, so callers have to check before using it.
    EXPECT_EQ(nullptr, (new cGamePanelYesNo(mKit, "test/Plain.xml"))->getCloseButton());
}

TEST_F(GamePanel, SetTextValueFillsTheFirstPlaceholder)
{
    cGamePanelYesNo* panel = newQuestion();
    panel->setTextValue(250);
    EXPECT_EQ(UTFString("250 coins and {0}"), panel->getText()->getString()) << "a second {0} stays";
    // Each call starts from the mask and not from the text on show. Working on "250 coins and {0}"
    // would have filled the second placeholder and left the 250 standing.
    panel->setTextValue(-5);
    EXPECT_EQ(UTFString("-5 coins and {0}"), panel->getText()->getString());
    panel->setTextValue(1234567);
    EXPECT_EQ(UTFString("1234567 coins and {0}"), panel->getText()->getString()) << "no grouping";

    // A mask without the placeholder is data to mend, not a reason to stop the game.
    cGamePanelYesNo* plain = new cGamePanelYesNo(mKit, "test/Plain.xml");
    // The warning is there before any value is set, so the mask is checked while the panel is
    // being made.
    EXPECT_TRUE(mLog.contains("Warning: The text mask of the yes/no panel 'test/Plain.xml' has no \"{0}\""));
    EXPECT_NO_THROW(plain->setTextValue(7));
    // With nothing to fill, the mask is shown unchanged and the value is dropped.
    EXPECT_EQ(UTFString("Really?"), plain->getText()->getString());
}
