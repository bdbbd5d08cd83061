// Buttons locked behind a level and a price: what a press does below the
// level, with the money short and unlocked; the tips that explain the lock
// and the arrow that points at a button each time it unlocks. Priced buttons
// only look disabled while the player cannot pay.
#include "Base/cExperienceDependentButton.h"
#include "Base/cMoneyButton.h"
#include "Base/cTipBase.h"
#include "Effects/cArrowEffect.h"
#include "Hud/cGameExperience.h"
#include "Hud/cGameMoney.h"
#include "hudWidgetFixture.h"
#include "ui/views/uiTextLine.h"

using namespace tez;
using namespace hudwidgets::test;

namespace
{
    // The buttons read the player's level and money through the shared kit, so a test changes
    // mExperience or mMoney and then looks at the button; only the requirements are set on the
    // button itself.
    class LockedButton : public cHudWidgetTest
    {
    protected:
        LockedButton()
        {
            loadDatabase();
            mExperience = new cGameExperience(mRoot, mKit);
            mMoney = new cGameMoney(mRoot, mKit);
            // The journal is a function static and outlives a single test, so without this an
            // entry left by an earlier test would show up in the next comparison.
            pressed().clear();
        }

        // Disabled frame 3, the others 0 to 2; _extra attributes and _children elements.
        template <typename T>
        T* button(const std::string& _extra = "", const std::string& _children = "")
        {
            // Position 200 600 matters to the tests, which hover by moving the pointer to that
            // literal point. _extra is pasted in before the closing bracket of the opening tag, so
            // it can hold only attributes, while _children lands between the tags.
            return load<T>("<Personnel Visible='1' Enable='1' Picture='staff.png' Position='200 600' Size='80 80' "
                           "FramesCount='4' AnimColumns='4' FrameNormal='0' FrameHover='1' FramePressed='2' "
                           "FrameDisabled='3' " +
                           _extra + ">" + _children + "</Personnel>");
        }

        // Clicks wherever the button stands now. The pointer is moved there before the press, so
        // the button has been hovered first, and it stays there afterwards, which matters to a
        // test that reads the frame later.
        void pressAndRelease(cButtonPrototype* _button)
        {
            const cVector2 at = _button->getPosition();
            move(int(at.x), int(at.y));
            press(int(at.x), int(at.y));
            release(int(at.x), int(at.y));
            frames(1);
        }

        // The callbacks are static functions and carry no fixture object, so they record into this
        // static list. Order and repeats are kept: a press that ran both callbacks, or one of them
        // twice, would fail the comparison.
        static std::vector<std::string>& pressed()
        {
            static std::vector<std::string> journal;
            return journal;
        }
        static void onClick(cView*) { pressed().push_back("click"); }
        static void onLocked(cView*) { pressed().push_back("locked"); }

        cGameExperience* mExperience = nullptr;
        cGameMoney* mMoney = nullptr;
    };

    // getArrows holds arrows for whatever target they point at, so they are filtered by target
    // here. Two arrows on the same button count as 2.
    size_t arrowsAt(const cControl* _target)
    {
        size_t count = 0;
        for (const auto& arrow : cArrowEffect::getArrows())
            count += arrow.second->getTargetControl() == _target ? 1 : 0;
        return count;
    }
}

TEST_F(LockedButton, APressBelowTheLevelRunsOnlyTheLockedCallback)
{
    struct sCase
    {
        UInt level;
        Int money;
        std::vector<std::string> journal;
    };
    // Each button asks for level 3 and 100 money, so the row {3, 100} sits exactly on both limits
    // and shows that reaching them is enough. The row {1, 500} has money to spare and still gives
    // only "locked".
    const std::vector<sCase> cases = {
        {1, 500, {"locked"}},   // below the level: money does not matter
        {1, 0, {"locked"}},
        {3, 50, {}},            // level reached, money short: nothing
        {3, 100, {"click"}},
        {5, 900, {"click"}},
    };
    for (const sCase& test : cases)
    {
        SCOPED_TRACE("level " + std::to_string(test.level) + " money " + std::to_string(test.money));
        cExperienceDependentButton* b = button<cExperienceDependentButton>();
        b->setRequiredLevel(3);
        b->setRequiredMoney(100);
        b->setOnClick(onClick);
        b->onLockedClick = onLocked;
        mExperience->setLevel(test.level);
        mMoney->setMoney(test.money, true);
        // Cleared after the level and money are set, so that only what the press itself causes is
        // compared.
        pressed().clear();
        pressAndRelease(b);
        EXPECT_EQ(test.journal, pressed());
        // Every pass loads its button at 200 600. One left active from the last pass would lie
        // under the same point and could take the next press or add its own entry to the journal.
        b->hide();
        b->disable();
    }
}

TEST_F(LockedButton, ALockedButtonShowsItsDisabledFrame)
{
    cExperienceDependentButton* b = button<cExperienceDependentButton>();
    b->setRequiredLevel(2);
    mExperience->setLevel(1);
    // The look is read only after a frame has run with the new level. Frame 3 is FrameDisabled and
    // 0 is FrameNormal in the markup of button().
    frames(1);
    EXPECT_EQ(3u, b->getAnimFrame());
    mExperience->setLevel(2);
    frames(1);
    EXPECT_EQ(0u, b->getAnimFrame());
}

TEST_F(LockedButton, HoveringBelowTheLevelNamesTheLevelInTheTip)
{
    cExperienceDependentButton* b = button<cExperienceDependentButton>();
    b->setRequiredLevel(4);
    mExperience->setLevel(1);
    // An assertion that ends the test, because the same pointer is dereferenced below to read its
    // text.
    ASSERT_NE(nullptr, b->getLevelTip()->getSubText("level")) << "the game's level tip has a text tagged level";
    // The pointer goes to the button's centre and a second passes before the tip is checked. The
    // priced button further down is checked without any wait.
    move(200, 600);
    run(1);
    EXPECT_TRUE(b->getLevelTip()->isVisible());
    EXPECT_EQ("4", b->getLevelTip()->getSubText("level")->getString().asUTF8());
    EXPECT_FALSE(b->getNoMoneyTip()->isVisible());

    // A point far outside the 80 by 80 button around 200 600, so the hover ends.
    move(1000, 740);
    run(1);
    EXPECT_FALSE(b->getLevelTip()->isVisible());
}

TEST_F(LockedButton, HoveringWithTheMoneyShortShowsTheNoMoneyTip)
{
    cExperienceDependentButton* b = button<cExperienceDependentButton>();
    // Level 2 against a required 1 rules the level out, leaving the 40 of 100 money as the only
    // thing that locks the button.
    b->setRequiredLevel(1);
    b->setRequiredMoney(100);
    mExperience->setLevel(2);
    mMoney->setMoney(40, true);
    move(200, 600);
    run(1);
    EXPECT_TRUE(b->getNoMoneyTip()->isVisible());
    EXPECT_FALSE(b->getLevelTip()->isVisible());
    // Disabling the button takes its tips away.
    b->disable();
    run(1);
    EXPECT_FALSE(b->getNoMoneyTip()->isVisible());
}

TEST_F(LockedButton, AButtonGetsOneArrowEachTimeItUnlocks)
{
    cExperienceDependentButton* b = button<cExperienceDependentButton>("has_arrow='1'");
    // Level 0 is met from the start, so the money alone locks and unlocks this button.
    b->setRequiredLevel(0);
    b->setRequiredMoney(100);
    mMoney->setMoney(200, true);
    // These frames let the button settle as unlocked with 200 money. An arrow comes from a change
    // from locked to unlocked, and no such change has happened yet.
    frames(3);
    EXPECT_EQ(0u, arrowsAt(b)) << "unlocked from the start: no arrow";

    // 50 is under the price of 100 and locks the button, and the frames let it notice. Setting 150
    // straight away could leave it without a locked state to unlock from.
    mMoney->setMoney(50, true);
    frames(3);
    mMoney->setMoney(150, true);
    frames(3);
    // Ends the test when there is no arrow, since the next line dereferences begin() and that is
    // undefined on an empty container.
    ASSERT_EQ(1u, arrowsAt(b));
    const cArrowEffect* arrow = cArrowEffect::getArrows().begin()->second;
    EXPECT_FLOAT_EQ(cExperienceDependentButton::ARROW_TIME, arrow->getTime());

    // The second unlock follows within a few frames, while the first arrow still stands, so the
    // two add up to 2 instead of one replacing the other.
    mMoney->setMoney(50, true);
    frames(3);
    mMoney->setMoney(150, true);
    frames(3);
    EXPECT_EQ(2u, arrowsAt(b));
    // Longer than the arrows' three seconds, counted from the later unlock, so both have run out.
    run(3.5f);
    EXPECT_EQ(0u, arrowsAt(b)) << "each arrow points for three seconds";
}

TEST_F(LockedButton, WithoutHasArrowAnUnlockPointsNothing)
{
    cExperienceDependentButton* b = button<cExperienceDependentButton>();
    b->setRequiredMoney(100);
    // Gives the button frames before the money changes, as in the test above; the markup differs
    // from that test's by the missing has_arrow.
    frames(2);
    mMoney->setMoney(150, true);
    frames(2);
    EXPECT_EQ(0u, arrowsAt(b));
}

TEST_F(LockedButton, APricedButtonLooksDisabledWhileThePlayerCannotPay)
{
    cMoneyButton* never = button<cMoneyButton>();
    cMoneyButton* priced = button<cMoneyButton>();
    priced->setPrice(100);
    priced->setOnClick(onClick);
    mMoney->setMoney(0, true);
    frames(1);
    EXPECT_EQ(0u, never->getAnimFrame()) << "a price never set is always affordable";
    EXPECT_EQ(3u, priced->getAnimFrame());
    // Presses still reach the owner, who checks the money itself.
    never->hide();
    pressAndRelease(priced);
    EXPECT_EQ(std::vector<std::string>{"click"}, pressed());
    // Exactly the price, which is already enough to pay.
    mMoney->setMoney(100, true);
    frames(1);
    // Not compared with 0, because the pointer still rests on the button after the press and the
    // frame may be the hover one.
    EXPECT_NE(3u, priced->getAnimFrame());
}

TEST_F(LockedButton, APricedButtonExplainsTheMoneyOrTheCondition)
{
    cMoneyButton* b = button<cMoneyButton>();
    cTipBase* conditionTip = tez::test::loadWidget<cTipBase>(b, mKit, "<Why Picture='tip.png' Size='100 60'/>");
    b->setConditionTip(conditionTip);
    // The condition fails throughout the test, so once the money suffices it is the only reason
    // left to grey the button.
    b->condition = [](cMoneyButton*) { return Bool(false); };
    b->setPrice(100);

    // With 50 of 100 both the money and the condition fail, and the money tip is the one shown.
    // The condition's tip has its turn only at 500.
    mMoney->setMoney(50, true);
    move(200, 600);
    EXPECT_TRUE(b->getNoMoneyTip()->isVisible()) << "shown at once";
    EXPECT_FALSE(conditionTip->isVisible());
    move(1000, 740);
    EXPECT_FALSE(b->getNoMoneyTip()->isVisible());

    mMoney->setMoney(500, true);
    frames(1);
    EXPECT_EQ(3u, b->getAnimFrame()) << "the failed condition greys the button";
    move(200, 600);
    EXPECT_FALSE(b->getNoMoneyTip()->isVisible());
    EXPECT_TRUE(conditionTip->isVisible());
    move(1000, 740);
    EXPECT_FALSE(conditionTip->isVisible());
}

TEST_F(LockedButton, AButtonsOwnLevelTipReplacesTheGamesOne)
{
    cExperienceDependentButton* b = button<cExperienceDependentButton>(
        "", "<UnavaliableTip Picture='own_tip.png' Size='120 60' Offset='0 -80'><SubTexts>"
            "<Number Tag='level' Visible='1' Enable='1' String='?' Localized='0'/></SubTexts></UnavaliableTip>");
    // The markup below the button holds one Number, so a count of 1 means that no texts from the
    // game's tip were mixed in.
    EXPECT_EQ(1u, b->getLevelTip()->getSubControls().size()) << "the game's tip is not read";
    EXPECT_EQ(cVector2(0, -80), b->getLevelTip()->getOffset());
    // The button's position plus the tip's offset: 200 + 0 and 600 - 80 = 520.
    EXPECT_EQ(cVector2(200, 520), b->getLevelTip()->getPosition()) << "placed at the button when loaded";
    b->setRequiredLevel(9);
    move(200, 600);
    run(1);
    EXPECT_TRUE(b->getLevelTip()->isVisible());
    // The loaded text was "?"; the required level has replaced it through the tag "level", as it
    // does in the game's tip.
    EXPECT_EQ("9", b->getLevelTip()->getSubText("level")->getString().asUTF8());
}
