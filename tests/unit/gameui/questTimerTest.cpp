// A timed quest's countdown: its text, its end, and the text effects that
// play in windows of it counted from its start or back from its end.
#include "questWindowsFixture.h"

#include "Effects/TextEffects/cTextEffectBase.h"
#include "Quests/cQuestTimer.h"

namespace gameui::test
{
    // Minutes and seconds have two digits and hours are not padded. A fraction is cut off, not
    // rounded: 59.9 gives 00:59, so a minute is not shown before it is full.
    TEST(FormatCountdown, HoursOnlyWhenThereAreAny)
    {
        const struct
        {
            double seconds;
            const char* text;
        } rows[] = {{3725, "1:02:05"}, {125, "02:05"}, {5, "00:05"}, {0, "00:00"},
                    {59.9, "00:59"}, {3600, "1:00:00"}, {36000 + 61, "10:01:01"}};
        for (const auto& row : rows)
            EXPECT_EQ(row.text, formatCountdown(row.seconds)) << row.seconds;
    }

    class cQuestTimerTest : public cQuestWindowsTest
    {
    protected:
        // Builds the timer from a layout written in place. The effects text goes inside the
        // Effects element, and without it the timer has no effects.
        cQuestTimer* timer(const std::string& _effects = "")
        {
            return tez::test::loadWidget<cQuestTimer>(
                mRoot, mKit, "<T Visible=\"1\" Enable=\"1\" Localized=\"0\"><Effects>" + _effects + "</Effects></T>");
        }
    };

    TEST_F(cQuestTimerTest, TheCountdownShowsTheTimeLeftAndStopsAtItsEnd)
    {
        cQuestTimer* countdown = timer();
        countdown->start(90);
        EXPECT_EQ("01:30", countdown->getString().asUTF8());
        // Time moves by setting the test clock. process() takes no time step and works out what is
        // left from the clock: 90 - 30 gives 01:00.
        gQuestNow += 30;
        countdown->process();
        EXPECT_EQ("01:00", countdown->getString().asUTF8());
        gQuestNow += 60;
        countdown->process();
        EXPECT_EQ("00:00", countdown->getString().asUTF8());
        EXPECT_FALSE(countdown->isRunning());

        countdown->start(90);
        gQuestNow += 30;
        countdown->process();
        // The clock jumps from 30 s to 100 s and skips the end at 90 s. The timer stops without
        // writing a new text, so 01:00 from the last process() stays, whereas landing exactly on
        // the end wrote 00:00.
        gQuestNow += 70;
        countdown->process();
        EXPECT_FALSE(countdown->isRunning());
        EXPECT_EQ("01:00", countdown->getString().asUTF8()) << "a frame past the end keeps the last text";
    }

    TEST_F(cQuestTimerTest, EffectsPlayInTheirWindowsCountedFromTheStartOrBackFromTheEnd)
    {
        // Negative times count back from the end: in a run of 60 s, -10 to 0 is the window from 50
        // s to 60 s. The second effect counts from the start, 5 s to 8 s.
        cQuestTimer* countdown = timer(R"(<E Id="timer_blinking" StartTime="-10" EndTime="0"/>
                                          <E Id="timer_sizing" StartTime="5" EndTime="8"/>)");
        // The lines below index both effects, so the test must end here if the layout gave fewer.
        ASSERT_EQ(2u, countdown->getEffects().size());
        const cTextEffectBase& lastTen = *countdown->getEffects()[0].mEffect;
        const cTextEffectBase& fiveToEight = *countdown->getEffects()[1].mEffect;
        countdown->start(60);
        const int64_t start = gQuestNow;
        const struct
        {
            int elapsed;
            // A window's end is outside it: at 8 s the second effect is already off. At 60 s the
            // timer stops, and the last-ten effect stops with it.
            bool lastTenRuns, fiveToEightRuns, running;
        } rows[] = {{4, false, false, true}, {6, false, true, true},  {8, false, false, true},
                    {49, false, false, true}, {51, true, false, true}, {59, true, false, true},
                    {60, false, false, false}};
        for (const auto& row : rows)
        {
            // The clock is set from the saved start, so a row's seconds are the whole time elapsed
            // and not a step from the row before.
            gQuestNow = start + row.elapsed;
            countdown->process();
            EXPECT_EQ(row.lastTenRuns, lastTen.isRunning()) << row.elapsed << " s";
            EXPECT_EQ(row.fiveToEightRuns, fiveToEight.isRunning()) << row.elapsed << " s";
            EXPECT_EQ(row.running, countdown->isRunning()) << row.elapsed << " s";
        }
    }
}
