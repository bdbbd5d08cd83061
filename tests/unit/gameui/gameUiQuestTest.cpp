// What the HUD tells the quests: a photo of the café.
#include "gameUiFixture.h"
#include "tezTestTutorial.h"

#include "Base/cLevelDepButton.h"
#include "Data/cGameDb.h"
#include "Game/cTutorial.h"
#include "Game/iQuestEvents.h"
#include "Hud/cGameUI.h"

#include <string>
#include <vector>

namespace gameui::test
{
    namespace
    {
        // Every event told to the quests.
        class cHudQuestLog : public iQuestEvents
        {
        public:
            // The three vectors grow together, so one index describes one call in all of them.
            void incrementTask(const tez::String& _taskType, const sQuestEvent& _event, tez::Int _value) override
            {
                mTypes.push_back(_taskType);
                mEvents.push_back(_event);
                mValues.push_back(_value);
            }

            std::vector<std::string> mTypes;
            std::vector<sQuestEvent> mEvents;
            std::vector<tez::Int> mValues;
        };
    }

    TEST_F(cGameUITest, ThePhotoButtonCountsAPhotoUnlessATutorialTipIsUp)
    {
        cHudQuestLog quests;
        // Declared after the log it points to, so the seat is destroyed before the log is.
        tCafeVisitSeat<iQuestEvents> questsSeat(mVisit, quests);
        cLevelDepButton* photo = mHud->getPhotoButton();
        ASSERT_NE(nullptr, photo);
        // Status 0 hides a button, so it is given 1 to be sure that it is shown and can be
        // clicked.
        photo->setStatus(1);
        ASSERT_TRUE(photo->isEnabledInChain()) << "the HUD and its shown photo button take clicks";
        // A press and a release of the left button at the button's centre.
        const auto clickPhoto = [&] {
            tez::cVector2 centre;
            photo->getAlignedPosition(centre);
            OIS::MouseState state;
            state.X.abs = int(centre.x);
            state.Y.abs = int(centre.y);
            state.width = 1024;
            state.height = 768;
            mRouter.mouseMoved(OIS::MouseEvent(nullptr, state));
            // A frame runs after each mouse event, so the UI handles the move, the press and the
            // release one at a time, as it would in play.
            frames(1);
            mRouter.mousePressed(OIS::MouseEvent(nullptr, state), OIS::MB_Left);
            frames(1);
            mRouter.mouseReleased(OIS::MouseEvent(nullptr, state), OIS::MB_Left);
            frames(1);
        };
        clickPhoto();
        ASSERT_EQ(std::vector<std::string>{"make_photo"}, quests.mTypes);
        EXPECT_FALSE(quests.mEvents[0].mHasObject);
        // The value passed is 0 and there is no object; the photo is counted by the call itself.
        EXPECT_EQ(0, quests.mValues[0]);

        // The button's own callback, whatever the tip's shadow lets through.
        tez::test::setTipDone(*mTutorial, "welcome", false);
        // The fixture marks every tip done, so this one had to be set undone before it could be
        // shown.
        ASSERT_TRUE(tez::test::showTip(*mTutorial, "welcome"));
        cGameUI::onPhoto(photo);
        EXPECT_EQ(1u, quests.mTypes.size()) << "a tip is up";
        mTutorial->stopTip(false);
        cGameUI::onPhoto(photo);
        // The callback made while the tip was up added nothing, so the count goes from 1 to 2 and
        // not to 3. This also shows that stopping the tip lifts the block.
        EXPECT_EQ(2u, quests.mTypes.size());
    }
}
