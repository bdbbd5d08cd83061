/*
 * Fills one task row and keeps its progress current. A row is copied from a prototype that loadXML
 * has filled; init then ties it to a task of the current quest, decides on help and buying, and
 * ends in update, which can also be called alone when the counter changes. The stored task index
 * links the row to the quest manager: a click on the buy button finds its row through the parent
 * and passes that index on.
 */
#include "Quests/cTaskView.h"

#include "Data/sQuest.h"
#include "Data/sTaskConfig.h"
#include "Game/cQuestManager.h"
#include "Game/iQuestViews.h"
#include "ui/views/uiMultilineText.h"
#include "ui/views/uiTextAnimButton.h"
#include "ui/views/uiTextLine.h"
#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezXml.h"

#include <algorithm>

using namespace tez;

namespace
{
    template <typename T>
    T* adopt(T* _copy, cView* _parent)
    {
        _copy->setParent(_parent);
        return _copy;
    }

    void showEnabled(cControl* _control, Bool _on)
    {
        _control->setVisible(_on);
        if (_on)
            _control->enable();
        else
            _control->disable();
    }
}

cTaskView::cTaskView()
    : cControl(nullptr),
      mIcon(new cControl(this)),
      mIcon2(new cControl(this)),
      mCompleteIcon(new cControl(this)),
      mDesc(new cMultilineText(this)),
      mProgress(new cTextLine(this)),
      mBuyButton(new cTextAnimButton(this)),
      mHelpButton(new cTextAnimButton(this)),
      mCrystalIcon(new cControl(this)),
      mCrystalText(new cTextLine(this))
{
}

// Children are copied one by one, since copying the pointers would leave two rows sharing the same
// controls. mTaskIndex is not copied and stays 0 until init sets it.
cTaskView::cTaskView(const cTaskView& _prototype)
    : cControl(_prototype),
      mIcon(adopt(new cControl(*_prototype.mIcon), this)),
      mIcon2(adopt(new cControl(*_prototype.mIcon2), this)),
      mCompleteIcon(adopt(new cControl(*_prototype.mCompleteIcon), this)),
      mDesc(adopt(new cMultilineText(*_prototype.mDesc), this)),
      mProgress(adopt(new cTextLine(*_prototype.mProgress), this)),
      mBuyButton(adopt(new cTextAnimButton(*_prototype.mBuyButton), this)),
      mHelpButton(adopt(new cTextAnimButton(*_prototype.mHelpButton), this)),
      mHelpButtonOffset(_prototype.mHelpButtonOffset),
      mBuyButtonOffset(_prototype.mBuyButtonOffset),
      mCrystalIcon(adopt(new cControl(*_prototype.mCrystalIcon), this)),
      mCrystalText(adopt(new cTextLine(*_prototype.mCrystalText), this))
{
}

void cTaskView::loadXML(iXml* _xml)
{
    try
    {
        cControl::loadXML(_xml);
        fromString(mHelpButtonOffset, _xml->getAttribute("help_btn_offset"));
        fromString(mBuyButtonOffset, _xml->getAttribute("buy_btn_offset"));
        bindChildren(_xml, {{"Icon", mIcon, REQUIRED},
                            {"Icon2", mIcon2, OPTIONAL},
                            {"Desc", mDesc, REQUIRED},
                            {"Progress", mProgress, REQUIRED},
                            {"BuyQuest", mBuyButton, REQUIRED},
                            {"HelpBtn", mHelpButton, REQUIRED},
                            {"CompleteIcon", mCompleteIcon, REQUIRED},
                            {"CrystalIcon", mCrystalIcon, REQUIRED},
                            {"CrystalText", mCrystalText, REQUIRED}});
    }
    catch (...)
    {
        rethrowTraced("void cTaskView::loadXML(tez::iXml* _xml)");
    }
}

// Expects a current quest and a row fresh from the prototype. The layout offsets are shifts from
// where a control stands, so a second init on the same row could move its buttons again.
void cTaskView::init(cTaskView* _row, UInt _index)
{
    try
    {
        const cQuestManager& quests = *cQuestManager::getInstance();
        const sQuest* quest = quests.getCurrentQuest();
        const sQuestTask& task = quest->mTasks.at(_index);

        // Assigning through the cState reference overwrites only that part of the control.
        cState& icon = *_row->mIcon;
        icon = task.mIcon;
        if (!task.mIcon2.getPicture().empty())
        {
            task.mIcon2.apply(_row->mIcon2);
            _row->mIcon2->setSize(task.mIcon2.getSize());
            const Float offset = task.mIcon2.getOffset();
            _row->mIcon2->move(cVector2(offset, offset));
            _row->mIcon2->show();
        }
        else
            _row->mIcon2->hide();

        _row->mDesc->setString(task.mDesc, true);

        // A type without a hint offers no help: the buy button takes the
        // help button's place.
        const sTaskConfig* type = task.mType;
        if (type && type->mHint && type->mCondition && type->mCondition(quests.getSight()))
        {
            _row->mHelpButton->setOnClick(type->mHint);
            showEnabled(_row->mHelpButton, true);
            // The hint receives just the button, so the task's address travels with it. It points
            // into the quest's mTasks and is valid only while that container keeps its elements in
            // place.
            _row->mHelpButton->setUserData(reinterpret_cast<uintptr_t>(&task));
        }
        else
        {
            _row->mBuyButton->move(_row->mBuyButtonOffset);
            _row->mCrystalText->move(_row->mBuyButtonOffset);
            _row->mCrystalIcon->move(_row->mBuyButtonOffset);
            showEnabled(_row->mHelpButton, false);
        }

        if (task.mCost != 0)
        {
            _row->mCrystalText->setString(UTFString(std::to_string(task.mCost)));
            _row->mBuyButton->show();
            _row->mBuyButton->setOnClick(&cTaskView::onBuyBtnClicked);
            _row->mCrystalIcon->show();
            _row->mCrystalText->show();
            const iQuestViews* views = quests.getViews();
            const Int crystals = views ? views->getCrystals() : 0;
            // With no views crystals is 0, which disables the button for any positive cost.
            // Holding 5 crystals for a cost of 8 leaves button and price visible but the button
            // disabled. This is decided here only: update does not look at the crystals again.
            if (crystals < Int(task.mCost))
                _row->mBuyButton->disable();
            else
                _row->mBuyButton->enable();
        }
        else
        {
            _row->mHelpButton->move(_row->mHelpButtonOffset);
            showEnabled(_row->mBuyButton, false);
            _row->mCrystalIcon->hide();
            _row->mCrystalText->hide();
        }

        _row->mTaskIndex = Int(_index);
        // Has to come last: for a finished task it hides the buttons and the price that the steps
        // above may have shown.
        update(task.mCount, _row, task.mCounter);
    }
    catch (...)
    {
        rethrowTraced("void cTaskView::init(cTaskView* _row, tez::UInt _index)");
    }
}

void cTaskView::update(UInt _count, cTaskView* _row, UInt _counter)
{
    // A counter past the goal is capped: 7 of 5 shows as 5/5 and counts as finished, as does a
    // goal of 0.
    const UInt shown = std::min(_counter, _count);
    _row->mProgress->setString(UTFString(std::to_string(shown) + "/" + std::to_string(_count)));
    // An open task leaves the buttons as they are; this branch does not bring back ones hidden
    // earlier.
    if (shown < _count)
    {
        _row->mCompleteIcon->hide();
        return;
    }
    _row->mHelpButton->hide();
    _row->mBuyButton->hide();
    _row->mCrystalIcon->hide();
    _row->mCrystalText->hide();
    _row->mCompleteIcon->show();
}

void cTaskView::onBuyBtnClicked(cView* _sender)
{
    try
    {
        // The cast holds because both constructors put the buy button directly under its
        // cTaskView.
        const cTaskView* row = static_cast<const cTaskView*>(_sender->getParent());
        if (cQuestManager* quests = cQuestManager::getInstance())
            quests->buyQuestTask(UInt(row->mTaskIndex));
    }
    catch (...)
    {
        rethrowTraced("void cTaskView::onBuyBtnClicked(tez::cView* _sender)");
    }
}
