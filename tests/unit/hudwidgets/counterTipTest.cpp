// The HUD counters' tips: resting the pointer on the money, the crystals, the
// level star or the experience bar shows what each is; the experience tip
// fills its template with the experience and the next threshold (the first
// placeholders only, and a template without them stays as written); at the
// top level the level and experience tips are off; none shows while a tip of
// the tutorial the counters were handed is up; a shown tip lies against its
// own counter and clear of the others.
#include "Base/cTipBase.h"
#include "Base/cTipButton.h"
#include "Base/iTutorialGate.h"
#include "Data/cGameDb.h"
#include "Hud/cGameExperience.h"
#include "Hud/cGameMoney.h"
#include "hudWidgetFixture.h"
#include "ui/views/uiButton.h"
#include "ui/views/uiMultilineText.h"

using namespace tez;
using namespace hudwidgets::test;

namespace
{
    typedef cTipButton<cButton, cTipBase> tTipButton;

    class CounterTip : public cHudWidgetTest
    {
    protected:
        CounterTip()
        {
            loadDatabase();
            mExperience = new cGameExperience(mRoot, mKit);
            mMoney = new cGameMoney(mRoot, mKit);
            frames(1);
        }

        // Rests the pointer on _button's middle, then moves it away from
        // every counter; answers whether its tip showed meanwhile, and where
        // it was when _shownAt is given.
        bool tipShowsUnder(tTipButton* _button, cRect* _shownAt = nullptr)
        {
            const cVector2 at = _button->getPosition();
            move(int(at.x), int(at.y));
            const bool shown = _button->getTip()->isVisible();
            if (_shownAt)
                *_shownAt = _button->getTip()->getRect();
            move(600, 600);
            frames(1);
            return shown;
        }

        std::vector<tTipButton*> counters() const
        {
            return {mMoney->getMoneyTip(), mMoney->getCrystalTip(), mExperience->getLevelTip(),
                    mExperience->getExpTip()};
        }

        static std::string tipText(tTipButton* _button)
        {
            return _button->getTip()->getSubMultitext("name")->getString().asUTF8();
        }

        // Gives the experience tip another template.
        void useTemplate(const std::string& _template)
        {
            mExperience->loadXML(
                tez::test::layout("<GameExperience Visible='1' Enable='1'><ExpTip Visible='1' Enable='1' Picture='exp.png' Position='422 36' "
                                  "Size='220 56'><Tip Picture='tip.png' Size='240 120' Offset='0 100'><SubMultitexts>"
                                  "<Line Tag='name' Visible='1' Enable='1' Size='220 80'><Text>" +
                                  _template + "</Text></Line></SubMultitexts></Tip></ExpTip></GameExperience>")
                    .get());
        }

        cGameExperience* mExperience = nullptr;
        cGameMoney* mMoney = nullptr;
    };
}

TEST_F(CounterTip, EachCounterShowsItsTipUnderThePointer)
{
    for (tTipButton* button : counters())
    {
        SCOPED_TRACE(tipText(button));
        ASSERT_NE(nullptr, button->getTip()->getSubMultitext("name")) << "every counter tip has its text";
        EXPECT_EQ(button, button->getTip()->getAnchorControl());
        EXPECT_FALSE(button->getTip()->isVisible());
        EXPECT_TRUE(tipShowsUnder(button));
        EXPECT_FALSE(button->getTip()->isVisible());
    }
    EXPECT_NE(std::string::npos, tipText(mMoney->getMoneyTip()).find("Money"));
    EXPECT_NE(std::string::npos, tipText(mMoney->getCrystalTip()).find("Crystals"));
}

TEST_F(CounterTip, AShownTipLiesAgainstItsCounterAndCoversNoOther)
{
    // How far apart two rectangles are: the larger of their gaps on the two
    // axes, negative when they overlap.
    const auto apart = [](const cRect& _a, const cRect& _b) {
        return std::max(std::max(_b.left - _a.right, _a.left - _b.right),
                        std::max(_b.top - _a.bottom, _a.top - _b.bottom));
    };
    for (tTipButton* button : counters())
    {
        SCOPED_TRACE(tipText(button));
        cRect tip;
        ASSERT_TRUE(tipShowsUnder(button, &tip));
        const Float fromOwn = apart(button->getRect(), tip);
        EXPECT_GT(fromOwn, -0.5f) << "the tip covers its own counter";
        EXPECT_LT(fromOwn, 4.0f) << "the tip lies off its counter";
        for (tTipButton* other : counters())
        {
            if (other == button)
                continue;
            EXPECT_GT(apart(other->getRect(), tip), -0.5f)
                << "the tip covers the counter of \"" << tipText(other) << "\"";
        }
    }
}

TEST_F(CounterTip, TheExperienceTipNamesTheExperienceAndTheNextThreshold)
{
    // The game's template (its layout's particle effect needs the particle
    // kit, which these tests do not start, so it is read here on its own).
    useTemplate("{0} of {1} experience\\nto the next level");
    EXPECT_EQ("{0} of {1} experience\\nto the next level", mExperience->getTipTemplate());
    mExperience->setLevel(2);
    mExperience->setExperience(20);
    ASSERT_TRUE(tipShowsUnder(mExperience->getExpTip()));
    EXPECT_EQ("20 of " + std::to_string(cGameExperience::threshold(3)) + " experience\\nto the next level",
              tipText(mExperience->getExpTip()));
    EXPECT_EQ("{0} of {1} experience\\nto the next level", mExperience->getTipTemplate()) << "the template stays";
}

TEST_F(CounterTip, OnlyTheFirstPlaceholdersAreFilled)
{
    useTemplate("{1}: {0} / {1} {0}");
    mExperience->setLevel(1);
    mExperience->setExperience(7);
    ASSERT_TRUE(tipShowsUnder(mExperience->getExpTip()));
    const std::string next = std::to_string(cGameExperience::threshold(2));
    EXPECT_EQ(next + ": 7 / {1} {0}", tipText(mExperience->getExpTip()));
}

TEST_F(CounterTip, ATemplateWithoutPlaceholdersIsShownAsWritten)
{
    useTemplate("Keep serving");
    mExperience->setExperience(5);
    ASSERT_TRUE(tipShowsUnder(mExperience->getExpTip()));
    EXPECT_EQ("Keep serving", tipText(mExperience->getExpTip()));
    EXPECT_TRUE(mLog.contains("Warning: The experience tip's text \"Keep serving\" has no {0}"));
    EXPECT_TRUE(mLog.contains("Warning: The experience tip's text \"Keep serving\" has no {1}"));
}

TEST_F(CounterTip, NoCounterShowsItsTipWhileATipOfItsTutorialIsUp)
{
    struct sTutorial : iTutorialGate
    {
        tez::Bool isTipUp() const override { return mTipUp; }
        void forgetTarget(const iScreenAnchor*) override {}
        bool mTipUp = true;
    } tutorial;
    mMoney->setTutorial(tutorial);
    mExperience->setTutorial(tutorial);
    for (tTipButton* button : counters())
    {
        SCOPED_TRACE(tipText(button));
        EXPECT_FALSE(tipShowsUnder(button));
    }
    tutorial.mTipUp = false;
    for (tTipButton* button : counters())
    {
        SCOPED_TRACE(tipText(button));
        EXPECT_TRUE(tipShowsUnder(button));
    }
}

TEST_F(CounterTip, AtTheTopLevelTheLevelAndExperienceTipsAreOff)
{
    const UInt top = cGameDb::getInstance()->getLevelCount() - 1;
    mExperience->setLevel(top);
    EXPECT_FALSE(mExperience->getLevelTip()->isOwnEnabled());
    EXPECT_FALSE(mExperience->getExpTip()->isOwnEnabled());
    EXPECT_FALSE(tipShowsUnder(mExperience->getExpTip()));
    EXPECT_FALSE(tipShowsUnder(mExperience->getLevelTip()));
    EXPECT_TRUE(tipShowsUnder(mMoney->getMoneyTip())) << "the money keeps its tip";
}
