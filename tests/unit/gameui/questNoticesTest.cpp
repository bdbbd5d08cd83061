// The quest tip that a reminder puts at a quest's button, with its arrow,
// for its lifetime of café time; and the notice of an expired quest, which
// holds the HUD until the player closes it.
#include "questWindowsFixture.h"

#include "Effects/cArrowEffect.h"
#include "Hud/cGameUI.h"
#include "Quests/cQuestComplete.h"
#include "Quests/cQuestTip.h"
#include "ui/views/uiMultilineText.h"
#include "ui/views/uiTextAnimButton.h"
#include "ui/views/uiTextLine.h"

namespace gameui::test
{
    // The lifetime runs on the frame time passed to frames(). A step of 1/64 s is exact in binary,
    // so 64 of them add up to one second without rounding.
    TEST_F(cQuestWindowsTest, AQuestTipTellsItsTextAndGoesWithItsArrowWhenItsTimeIsUp)
    {
        tez::cControl* button = new tez::cControl(mRoot);
        button->show();
        button->enable();
        // The tip gets a lifetime of 4 seconds and the name that its text will end with.
        cQuestTip* tip = new cQuestTip(button, mKit, 4.0f, "Espresso machine");
        // The description is the basic text, a space and the name. The next check makes sure that
        // an empty basic text does not pass here.
        EXPECT_EQ(tip->getBasicText() + " Espresso machine", tip->getDescription()->getString().asUTF8());
        EXPECT_FALSE(tip->getBasicText().empty());
        EXPECT_EQ(2u, button->getChildren().size()) << "the tip and its arrow stand at the button";
        // 192 frames make 3 s, still short of the 4 s lifetime.
        frames(3 * 64, 1.0f / 64);
        EXPECT_TRUE(tez::cView::isValid(tip));
        EXPECT_LT(tip->getElapsed(), 4.0f);
        // Two more seconds bring the total to 5 s. The tip is gone by then, so the check counts
        // the button's children and leaves the tip's pointer alone.
        frames(2 * 64, 1.0f / 64);
        EXPECT_EQ(0u, button->getChildren().size()) << "after four seconds of café time tip and arrow are gone";
    }

    TEST_F(cQuestWindowsTest, AnExpiredQuestsNoticeHoldsTheHudUntilItIsClosed)
    {
        cQuestComplete* notice = new cQuestComplete(mRoot, mKit);
        sQuest quest;
        quest.mName = "Winter cheer";
        quest.mFailText = tez::UTFString("Time ran out for Winter cheer.");
        notice->makeShow(quest);
        frames(64);
        EXPECT_TRUE(notice->isVisible());
        EXPECT_EQ("Winter cheer", notice->getTitle()->getString().asUTF8());
        EXPECT_EQ("Time ran out for Winter cheer.", notice->getFailText()->getString().asUTF8());
        EXPECT_FALSE(mHud->getPanelHost().isHudEnabled()) << "the HUD waits behind the notice";

        // Escape closes the notice and gives the HUD back. The object itself outlives the closing,
        // which is why it can still be asked for its visibility and has to be discarded at the
        // end.
        pressKey(OIS::KC_ESCAPE);
        frames(64);
        EXPECT_FALSE(notice->isVisible());
        EXPECT_TRUE(mHud->getPanelHost().isHudEnabled());
        tez::test::discardNow(notice);
    }
}
