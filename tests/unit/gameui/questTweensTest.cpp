// The quest column's tweens on a tweener stepped by hand: linear moves and
// resizes, the end value on the step that reaches the duration (at once for
// a duration of 0 or less), the column hearing a scroll's and a removal's
// end, and the tweener deleting its finished tweens only after the walk in
// which they completed.
#include "gameUiFixture.h"
#include "tezTestDiscard.h"

#include "Quests/questTweens.h"
#include "ui/tween/uiTweener.h"
#include "ui/views/uiControl.h"

#include <string>
#include <vector>

namespace gameui::test
{
    namespace
    {
        // A position tween that tells when it is deleted.
        class cWatchedTween : public TweenPosition
        {
        public:
            cWatchedTween(const tez::cVector2& _end, const tez::cVector2& _start, tez::cControl* _control,
                          tez::Float _duration, bool* _deleted)
                : TweenPosition(_end, _start, _control, _duration, 0), mDeleted(_deleted)
            {
            }
            // Writes through the caller's pointer, so the flag has to outlive the tween.
            ~cWatchedTween() override { *mDeleted = true; }

        private:
            bool* mDeleted;
        };

        // The column's side: what its tweens told it.
        class cTweenLog : public iTweenedColumn
        {
        public:
            void onScrollTweenEnded() override { mEvents.push_back("scrolled"); }
            void onButtonRemoved(tez::cControl* _button) override
            {
                mEvents.push_back("removed");
                // The button is kept as a pointer for comparison and is not used otherwise.
                mRemoved.push_back(_button);
            }
            std::vector<std::string> mEvents;
            std::vector<tez::cControl*> mRemoved;
        };

        // A listener after the tweens that looks at every completed tween.
        class cLateListener : public tween::TweenerListener
        {
        public:
            void onStart(tween::TweenerParam&) override {}
            void onStep(tween::TweenerParam&) override {}
            void onComplete(tween::TweenerParam& _tween) override
            {
                ++mCompletions;
                // One bad completion keeps the flag false for good. The deletion flag is tested
                // before the tween is read, so a tween already marked as deleted is not touched. A
                // count equal to the duration shows that the tween stands at its end.
                mSawLiveTween = mSawLiveTween && !*mDeleted && _tween.timeCount == _tween.time;
            }
            // Must be set before the first completion, because onComplete reads through it.
            bool* mDeleted = nullptr;
            int mCompletions = 0;
            bool mSawLiveTween = true;
        };

        // One tween's run: steps and expected go in pairs and must have the same length.
        struct sMoveRow
        {
            const char* name;
            tez::Float duration;
            std::vector<tez::Float> steps;       // the first step only starts the tween
            std::vector<tez::cVector2> expected; // the position after each step
            int completesAfter;                  // steps until it is gone
        };
    }

    class cQuestTweensTest : public cGameUITest
    {
    protected:
        cQuestTweensTest() : mTweener(new tween::Tweener(mRoot)), mControl(new tez::cControl(mRoot)) {}

        tween::Tweener* mTweener;
        tez::cControl* mControl;
    };

    TEST_F(cQuestTweensTest, APositionTweenMovesLinearlyAndEndsOnItsEndValue)
    {
        const tez::cVector2 from(0, 0), to(10, -20);
        // In the first row the 0.1 step moves nothing. The following steps bring the time to 0.25,
        // 0.5 and 1.0 of the duration, which gives (2.5, -5), (5, -10) and (10, -20). The step of
        // 7 ends on the end value and does not overshoot.
        const sMoveRow rows[] = {
            {"quarter steps", 1.0f, {0.1f, 0.25f, 0.25f, 0.5f}, {{0, 0}, {2.5f, -5}, {5, -10}, {10, -20}}, 4},
            {"a step past the end", 1.0f, {0.1f, 0.5f, 7.0f}, {{0, 0}, {5, -10}, {10, -20}}, 3},
            {"no duration", 0.0f, {0.1f, 0.1f}, {{0, 0}, {10, -20}}, 2},
            {"a negative duration", -1.0f, {0.1f, 0.1f}, {{0, 0}, {10, -20}}, 2},
        };
        for (const sMoveRow& row : rows)
        {
            SCOPED_TRACE(row.name);
            // The rows share one control, which the row before left at the end position.
            mControl->setPosition(from);
            bool deleted = false;
            addTween(*mTweener, new cWatchedTween(to, from, mControl, row.duration, &deleted));
            for (size_t i = 0; i < row.steps.size(); ++i)
            {
                mTweener->step(row.steps[i]);
                EXPECT_FLOAT_EQ(row.expected[i].x, mControl->getPosition().x) << "step " << i;
                EXPECT_FLOAT_EQ(row.expected[i].y, mControl->getPosition().y) << "step " << i;
                // completesAfter counts from 1 and i from 0. With 3, the tween must be alive after
                // steps 0 and 1 and deleted after step 2, within the very step that completes it.
                EXPECT_EQ(int(i) + 1 >= row.completesAfter, deleted) << "step " << i;
            }
            EXPECT_TRUE(mTweener->getTweens().empty());
            EXPECT_TRUE(mTweener->getListeners().empty()) << "a finished tween stops listening";
        }
    }

    TEST_F(cQuestTweensTest, FinishedTweensAreDeletedOnlyAfterTheWalkThatCompletedThem)
    {
        bool deleted = false;
        addTween(*mTweener, new cWatchedTween(tez::cVector2(4, 4), tez::cVector2(0, 0), mControl, 0.5f, &deleted));
        cLateListener late;
        late.mDeleted = &deleted;
        // The order matters: added after the tween, this listener is called after it in the same
        // walk. Had the tween been deleted as soon as it completed, the flag would already be set
        // when onComplete looks.
        mTweener->addListener(&late);
        mTweener->step(0.1f);
        // The first step started the tween, and this one passes its 0.5 s in one go.
        mTweener->step(1.0f);
        EXPECT_EQ(1, late.mCompletions);
        EXPECT_TRUE(late.mSawLiveTween) << "listeners after the tween still see it whole";
        EXPECT_TRUE(deleted);
        // The listener lives on the stack and must leave the tweener before the test returns.
        mTweener->removeListener(&late);
    }

    TEST_F(cQuestTweensTest, SeveralTweensRunTogetherAndEachTellsTheColumnOfItsOwnEnd)
    {
        cTweenLog column;
        tez::cControl* slid = new tez::cControl(mRoot);
        tez::cControl* shrunk = new tez::cControl(mRoot);
        tez::cControl* icon = new tez::cControl(mRoot);
        slid->setPosition(tez::cVector2(0, 100));
        shrunk->setSize(tez::cVector2(80, 80));
        icon->setSize(tez::cVector2(40, 40));
        // Three tweens share one tweener. The slide takes 0.3 s and the two size tweens 0.5 s. The
        // icon's tween is given no column, so its end adds no event.
        addTween(*mTweener,
                 new cScrollTweenPosition(tez::cVector2(0, 10), slid->getPosition(), slid, 0.3f, 0, &column));
        addTween(*mTweener, new cRemoveTween(tez::cVector2(16, 16), shrunk->getSize(), shrunk, 0.5f, 0, &column));
        addTween(*mTweener, new TweenSize(tez::cVector2(8, 8), icon->getSize(), icon, 0.5f, 0));

        // Starts the three tweens without moving them, so the time counted below begins at 0.
        mTweener->step(0.01f);
        // 0.15 s is half of the slide, from 100 to 55, and 0.3 of the size tweens: 80 - 64 * 0.3 =
        // 60.8 and 40 - 32 * 0.3 = 30.4.
        mTweener->step(0.15f);
        EXPECT_FLOAT_EQ(55, slid->getPosition().y);
        EXPECT_FLOAT_EQ(80 - 64 * 0.3f, shrunk->getSize().x);
        EXPECT_FLOAT_EQ(40 - 32 * 0.3f, icon->getSize().y);
        EXPECT_TRUE(column.mEvents.empty());

        // Twice 0.15f is exactly 0.3f, so the slide reaches its duration in this step while the
        // size tweens stand at 0.6 of theirs.
        mTweener->step(0.15f);
        EXPECT_EQ(std::vector<std::string>{"scrolled"}, column.mEvents) << "the slide ends first";
        EXPECT_FLOAT_EQ(10, slid->getPosition().y);
        // Brings the total to 0.5 s, where both size tweens end. The column hears of the shrunk
        // button and not of the icon.
        mTweener->step(0.2f);
        EXPECT_EQ((std::vector<std::string>{"scrolled", "removed"}), column.mEvents);
        EXPECT_EQ(std::vector<tez::cControl*>{shrunk}, column.mRemoved);
        EXPECT_FLOAT_EQ(16, shrunk->getSize().y);
        EXPECT_FLOAT_EQ(8, icon->getSize().x);
        EXPECT_TRUE(mTweener->getTweens().empty());
        EXPECT_TRUE(mTweener->getListeners().empty());
    }
}
