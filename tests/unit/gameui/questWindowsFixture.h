// The quest windows on the HUD: the HUD tests' setting with the money
// counter, a quest manager on a test clock whose catalogue each test writes
// as text (task types of the game database), the HUD's side of the quests,
// the quest column under the HUD and the quest dialog.
#pragma once

#include "gameUiFixture.h"
#include "tezTestDiscard.h"

#include "Data/cGameDb.h"
#include "Data/sQuest.h"
#include "Game/cQuestManager.h"
#include "Hud/cGameUI.h"
#include "Hud/cGameMoney.h"
#include "Hud/cQuestViews.h"
#include "Quests/cQuestButtonView.h"
#include "Quests/cQuestButtonsPanel.h"
#include "Quests/cQuestDlg.h"
#include "ui/tween/uiTweener.h"

#include <memory>
#include <string>
#include <vector>

namespace gameui::test
{
    inline int64_t gQuestNow = 1000000;
    inline int64_t questTestClock()
    {
        return gQuestNow;
    }

    class cQuestWindowsTest : public cGameUITest
    {
    protected:
        cQuestWindowsTest()
        {
            gQuestNow = 1000000;
            mQuests.setClock(&questTestClock);
            mQuests.showIn(&mViews);
            mMoney = new cGameMoney(mRoot, mKit);
            mColumn = new cQuestButtonsPanel(mHud, mKit);
            mDialog = new cQuestDlg(mKit);
        }

        void TearDown() override
        {
            tez::test::discardNow(mDialog);
            tez::test::discardNow(mMoney);
            cGameUITest::TearDown();
        }

        // The story and additional quests of the test (every additional one
        // may be active at once).
        void loadQuests(const std::string& _story, const std::string& _additional = "")
        {
            mQuests.clearSession();
            mQuests.seeRecords(mDb.get());
            mQuests.loadXmlStoryQuest(*tez::test::layout("<Story CompleteText=\"#\">" + _story + "</Story>"));
            mQuests.loadXmlAdditionalQuest(*tez::test::layout(
                "<Additional CompleteText=\"#\" FailText=\"#\"><MaxQuest><L m=\"9\"/></MaxQuest><Items>" + _additional +
                "</Items></Additional>"));
        }

        // The quests' frames (the column's UI frames run beside them).
        void questFrames(int _count)
        {
            for (int i = 0; i < _count; ++i)
            {
                mQuests.process(1.0f / 64);
                frames(1);
            }
        }

        // UI frames until the column's tweens have run out (at most _limit).
        int settle(int _limit = 400)
        {
            int count = 0;
            while (mColumn->hasTweens() && count < _limit)
            {
                frames(1);
                ++count;
            }
            return count;
        }

        // The quest ids of the column, first place first.
        std::vector<std::string> column() const
        {
            std::vector<std::string> ids;
            for (const cQuestButtonView* button : mColumn->getButtons())
                ids.push_back(button->getQuestId());
            return ids;
        }

        cQuestManager mQuests;
        cQuestViews mViews{mKit};
        cGameMoney* mMoney = nullptr;
        cQuestButtonsPanel* mColumn = nullptr;
        cQuestDlg* mDialog = nullptr;
    };
}
