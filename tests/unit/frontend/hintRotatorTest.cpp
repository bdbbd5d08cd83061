// The loading screen's hints on the frame clock, with the random draws
// scripted: no hint twice in one loading, the countdown, hints without a
// timer, the second text, and a list without hints.
#include "FrontEnd/cSuggestionManager.h"
#include "frontScreenFixture.h"
#include "ui/uiScavenger.h"
#include "ui/views/uiControl.h"
#include "ui/views/uiMultilineText.h"
#include "ui/views/uiView.h"

#include <gtest/gtest.h>
#include <string>

using namespace tez;

namespace
{
    // A hint; the picture names it.
    std::string hint(const std::string& _name, const std::string& _extra)
    {
        return "<Hint Text='" + _name + "' " + _extra + "><State Picture='hints/" + _name + ".png'/></Hint>";
    }

    // Unit draws that pick hint 0, 1 or 2 of three.
    const float kFirst = 0.1f, kSecond = 0.5f, kThird = 0.9f;

    // Each test scripts its random draws first and then starts a loading, because the manager
    // takes its first draw in its constructor.
    class cHintRotatorTest : public frontend::test::cFrontScreenTest
    {
    protected:
        // Returns a running hint manager, made as a child of a new screen. _items is the text of
        // the Hint elements, and an empty string gives a list without hints.
        cSuggestionManager* startLoading(const std::string& _items)
        {
            // The layout has to be on disk before the manager is made, since its constructor
            // already picks a hint from it.
            writeData("common/Suggestions.xml", "<Suggestions><SuggestionTxt/><SuggestionPic/><SuggestionAddTxt/>"
                                                "<SuggestionsItems>" + _items + "</SuggestionsItems></Suggestions>");
            cView* screen = new cView(nullptr);
            cSuggestionManager* hints = new cSuggestionManager(screen);
            screen->show();
            screen->enable();
            hints->show();
            hints->enable();
            return hints;
        }

        static std::string shownText(const cSuggestionManager& _hints)
        {
            return _hints.getText()->getString().asUTF8();
        }
    };
}

TEST_F(cHintRotatorTest, ALoadingNeverShowsAHintTwiceAndADrawOfAShownHintKeepsTheOneOnScreen)
{
    // The draws in order: the constructor shows one; the first frame draws one again and keeps it;
    // after 5 s comes two; 5 s later the draw of one is refused and two stays; 5 s later comes
    // three.
    mRandom.mScript = {kFirst, kFirst, kSecond, kFirst, kThird};
    cSuggestionManager* hints = startLoading(hint("one", "Timer='5'") + hint("two", "Timer='5'") +
                                             hint("three", "Timer='5'"));
    EXPECT_EQ("one", shownText(*hints)) << "the constructor's draw";
    // The countdown starts at 0: the first frame draws again (hint one, shown).
    frames(1, 0.5f);
    EXPECT_EQ("one", shownText(*hints));
    EXPECT_FLOAT_EQ(5.0f, hints->getCountdown());

    struct sRow
    {
        Float seconds;
        const char* shown;
    };
    for (const sRow& row : {sRow{4.5f, "one"}, sRow{0.5f, "two"}, sRow{5.0f, "two"}, sRow{5.0f, "three"}})
    {
        // Frames of 0.5 s are exact in binary, so the cast loses nothing: 4.5 s are 9 frames and
        // leave 0.5 s on the countdown, and the single frame of the next row brings it to 0 and
        // draws.
        frames(int(row.seconds / 0.5f), 0.5f);
        EXPECT_EQ(row.shown, shownText(*hints));
    }
    // Indices stand in the order of their first showing; the two repeated draws of hint 0 added no
    // second entry.
    EXPECT_EQ((std::vector<Int>{0, 1, 2}), hints->getShown());
}

TEST_F(cHintRotatorTest, AHintWithoutTimerIsDrawnAgainEveryFrame)
{
    // The constructor takes the first draw and shows one, the first frame draws two, and the next
    // two frames draw the already shown one, which leaves two on screen.
    mRandom.mScript = {kFirst, kSecond, kFirst, kFirst};
    cSuggestionManager* hints = startLoading(hint("one", "") + hint("two", ""));
    frames(1, 0.25f);
    EXPECT_EQ("two", shownText(*hints));
    frames(2, 0.25f);
    // Four draws are scripted for the constructor and three frames; a further draw would be
    // counted here.
    EXPECT_EQ(0, mRandom.mUnscripted) << "one draw a frame";
    EXPECT_EQ("two", shownText(*hints));
}

TEST_F(cHintRotatorTest, TheSecondTextShowsOnlyWithHintsThatHaveOne)
{
    // The first frame draws hint one again and sets its timer of 1 s. Of the three frames after
    // it, the second brings the countdown to 0 and draws two, and the third only counts down.
    mRandom.mScript = {kFirst, kFirst, kSecond};
    cSuggestionManager* hints = startLoading(hint("one", "Timer='1' AdditionalText='more'") +
                                             hint("two", "Timer='1'") + hint("three", "Timer='1'"));
    EXPECT_TRUE(hints->getAdditionalText()->isVisible());
    EXPECT_EQ("more", hints->getAdditionalText()->getString().asUTF8());
    frames(1, 0.5f);
    frames(3, 0.5f);
    EXPECT_EQ("two", shownText(*hints));
    EXPECT_FALSE(hints->getAdditionalText()->isVisible());
}

TEST_F(cHintRotatorTest, EveryLoadingStartsWithEveryHintAvailable)
{
    // One draw for each constructor. Both pick hint 0, which the second loading could not show as
    // new if the list of shown hints outlived the first.
    mRandom.mScript = {kFirst, kFirst};
    cSuggestionManager* first = startLoading(hint("one", "Timer='5'") + hint("two", "Timer='5'"));
    EXPECT_EQ((std::vector<Int>{0}), first->getShown());
    first->getParent()->disable();
    tez::discard(first->getParent());
    // The discarded screen gets a frame to go away, so that the second manager is made when no
    // instance is left.
    frames(1, 0.1f);
    ASSERT_EQ(nullptr, cSuggestionManager::getInstance());
    cSuggestionManager* second = startLoading(hint("one", "Timer='5'") + hint("two", "Timer='5'"));
    EXPECT_EQ("one", shownText(*second));
    EXPECT_EQ((std::vector<Int>{0}), second->getShown());
}

TEST_F(cHintRotatorTest, WithoutHintsTheLoadingScreenShowsNoHintAndDrawsNothing)
{
    cSuggestionManager* hints = startLoading("");
    frames(3, 0.5f);
    EXPECT_EQ(-1, hints->getCurrent());
    EXPECT_FALSE(hints->getText()->isVisible());
    EXPECT_FALSE(hints->getPicture()->isVisible());
    EXPECT_FALSE(hints->getAdditionalText()->isVisible());
    // Nothing is scripted in this test, so even a single draw would show up in this count.
    EXPECT_EQ(0, mRandom.mUnscripted);
}
