/*
 * Builds a quest's button from a layout and keeps it in step with the quest manager's data. A
 * prototype reads the XML once; the buttons in the column are copies, which get a quest Id and
 * then refresh(). The quest is looked up again by that Id when it is needed, so no pointer to it
 * is held. A click changes the tutorial and quest state first and ends with refresh(), while
 * process() watches for the moment to raise the service tip.
 */
#include "Quests/cQuestButtonView.h"

#include "Base/cWidgetKit.h"
#include "Base/tLazyAccess.h"
#include "Data/sQuest.h"
#include "Effects/cArrowEffect.h"
#include "Game/cQuestManager.h"
#include "Game/cTutorial.h"
#include "Game/sTut.h"
#include "Quests/cQuestDlg.h"
#include "Quests/cQuestTimer.h"
#include "resources/tezResourceManager.h"
#include "ui/views/uiPicture.h"
#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezXml.h"
#include "utils/tezXmlResource.h"

using namespace tez;

const char* const cQuestButtonView::LAYOUT = "game/ui/questbutton.xml";
const char* const cQuestButtonView::SERVICE_QUEST = "story0_client_service";
const char* const cQuestButtonView::SERVICE_TIP = "see_service";

namespace
{
    cPicture* copyUnder(const cPicture* _prototype, cView* _parent)
    {
        cPicture* copy = new cPicture(*_prototype);
        copy->setParent(_parent);
        return copy;
    }
}

// The pictures exist before the body runs because loadXML() binds the layout's children to them.
cQuestButtonView::cQuestButtonView(cView* _parent, cWidgetKit& _kit)
    : cAnimButton(_parent),
      mKit(_kit),
      mIcon(new cPicture(this)),
      mPart1Icon(new cPicture(this)),
      mPart2Icon(new cPicture(this)),
      mNewQuestIcon(new cPicture(this)),
      mTimerIcon(new cPicture(this))
{
    try
    {
        XmlResourcePtr layout(mKit.getResources().getXmlResource(LAYOUT));
        loadXML(layout->getXml());
        setOnClick(&cQuestButtonView::s_onClick);
    }
    catch (...)
    {
        rethrowTraced("cQuestButtonView::cQuestButtonView(tez::cView* _parent)");
    }
}

// mQuestId stays empty, so refresh() does nothing until setQuestId() has been called. The layout
// is not read again; the sizes already worked out are copied.
cQuestButtonView::cQuestButtonView(const cQuestButtonView& _prototype)
    : cAnimButton(_prototype),
      mKit(_prototype.mKit),
      mTimerXml(_prototype.mTimerXml),
      mTimerPosition(_prototype.mTimerPosition),
      mIcon(copyUnder(_prototype.mIcon, this)),
      mPart1Icon(copyUnder(_prototype.mPart1Icon, this)),
      mPart2Icon(copyUnder(_prototype.mPart2Icon, this)),
      mNewQuestIcon(copyUnder(_prototype.mNewQuestIcon, this)),
      mTimerIcon(copyUnder(_prototype.mTimerIcon, this)),
      mStoryPicture(_prototype.mStoryPicture),
      mStorySize(_prototype.mStorySize),
      mSizeModifier(_prototype.mSizeModifier),
      mStoryNewIconPos(_prototype.mStoryNewIconPos),
      mStoryIconSize(_prototype.mStoryIconSize)
{
    // The prototype stands for no quest, so it never has a countdown to copy.
}

void cQuestButtonView::loadXML(iXml* _xml)
{
    try
    {
        cAnimButton::loadXML(_xml);
        mStoryPicture = _xml->getAttribute("StoryPicture");
        fromString(mSizeModifier, _xml->getAttribute("SizeModifier"));
        fromString(mStoryNewIconPos, _xml->getAttribute("StoryNewIconPos"));
        bindChildren(_xml, {{"Icon", mIcon, REQUIRED},
                            {"IconPart1", mPart1Icon, OPTIONAL},
                            {"IconPart2", mPart2Icon, OPTIONAL},
                            {"NewQuestIcon", mNewQuestIcon, OPTIONAL},
                            {"TimerIcon", mTimerIcon, OPTIONAL}});
        fromString(mTimerPosition, _xml->getAttribute("TimerPosition"));
        mTimerXml = _xml->getAttribute("TimerXml");
        // Worked out once the layout has given the plain sizes: a button of 80 by 80 with modifier
        // 1.25 gets a story size of 100 by 100.
        mStorySize = getSize() * mSizeModifier;
        mStoryIconSize = mIcon->getSize() * mSizeModifier;
    }
    catch (...)
    {
        rethrowTraced("cQuestButtonView::loadXML");
    }
}

void cQuestButtonView::refresh()
{
    try
    {
        const cQuestManager* quests = cQuestManager::getInstance();
        const sQuest* quest = mQuestId.empty() || !quests ? nullptr : quests->findActiveQuest(mQuestId);
        if (!quest)
            return;
        if (mIcon->getPictureName() != quest->getPictureName())
        {
            // Assigning through the cState reference takes over the quest's picture state without
            // replacing the rest of the icon.
            cState& icon = *mIcon;
            icon = *quest;
        }
        const Bool story = quest->mType == QUEST_STORY;
        if (story)
        {
            if (!mStoryPicture.empty())
                setPicture(mStoryPicture);
            // Set from stored sizes, not multiplied here, so repeated refreshes do not make the
            // button grow.
            setSize(mStorySize);
            mIcon->setSize(mStoryIconSize);
        }
        // Part 1 shows the first badge, 2 and above the second, and a part below 1 shows neither.
        mPart1Icon->setVisible(quest->mPart == 1);
        mPart2Icon->setVisible(quest->mPart >= 2);
        if (quest->mViewed)
            mNewQuestIcon->hide();
        else
        {
            mNewQuestIcon->show();
            if (story)
                mNewQuestIcon->setPosition(getPosition() + mStoryNewIconPos);
        }
        if (!quest->mTimed)
            return;
        // Created at the first refresh that finds a timed quest and reused afterwards.
        if (!mCountdown)
        {
            mCountdown = new cQuestTimer(this, mKit);
            XmlResourcePtr layout(mKit.getResources().getXmlResource(mTimerXml));
            mCountdown->loadXML(layout->getXml());
            mCountdown->setDeep(mTimerIcon->getDeep() + 1.0f);
        }
        mCountdown->setPosition(getPosition() + mTimerPosition);
        mTimerIcon->show();
        mCountdown->show();
        // Starts with the time left: a duration of 300 and a start 120 before now give 180. A
        // running countdown is left alone, so refreshing does not restart it.
        if (!mCountdown->isRunning())
            mCountdown->start(quest->mDuration - double(questNow() - quest->mStartTime));
    }
    catch (...)
    {
        rethrowTraced("void cQuestButtonView::refresh()");
    }
}

void cQuestButtonView::s_onClick(cView* _sender)
{
    try
    {
        // The cast is unchecked, so this handler may be set on quest buttons only.
        cQuestButtonView* button = static_cast<cQuestButtonView*>(_sender);
        cArrowEffect::removeAllArrows();
        cTutorial* tutorial = cTutorial::getInstance();
        const sTut serviceTip(tutorial, SERVICE_TIP);
        // isNull() is asked first because the branch uses tutorial and mTip. The current tip ends
        // through finishStep(); one that is not current is just marked done.
        if (!serviceTip.isNull() && !serviceTip.isDone())
        {
            if (tutorial->getCurrentTip() == serviceTip.mTip)
                tutorial->finishStep(serviceTip.mTip);
            else
                tutorial->setDone(*serviceTip.mTip, true);
        }
        cQuestManager* quests = cQuestManager::getInstance();
        if (!quests)
            return;
        // Marked viewed before refresh() runs below, which then hides the new-quest badge.
        if (sQuest* quest = quests->setActiveNextQuest(button->mQuestId))
            quest->mViewed = true;
        // refresh() at the end shows the clock and countdown again if the quest is still active
        // and timed.
        button->mTimerIcon->hide();
        if (button->mCountdown)
            button->mCountdown->hide();
        if (cQuestDlg* dialog = tLazyAccess<cQuestDlg>::obtain())
        {
            dialog->updateContent();
            dialog->showAnimated(true);
        }
        button->refresh();
    }
    catch (...)
    {
        rethrowTraced("void cQuestButtonView::s_onClick(tez::cView* _sender)");
    }
}

void cQuestButtonView::process()
{
    try
    {
        cAnimButton::process();
        if (mQuestId != SERVICE_QUEST)
            return;
        const cQuestManager* quests = cQuestManager::getInstance();
        const sQuest* quest = quests ? quests->findActiveQuest(mQuestId) : nullptr;
        // The empty check must come before the first task is read. The tip is asked for on each
        // step while the counter is not 0.
        if (quest && !quest->mTasks.empty() && quest->mTasks[0].mCounter != 0)
            sTut(cTutorial::getInstance(), SERVICE_TIP).showOnButton(this);
    }
    catch (...)
    {
        rethrowTraced("cQuestButtonView::process");
    }
}
