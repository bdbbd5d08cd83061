// One task row of the quest dialog: the task's icons, its description and
// progress ("3/5"), and, while the task is open, a help button (when the
// task type has a hint and its condition holds) and a button that buys the
// task for crystals (when it has a Cost), with its price. A finished task
// shows its done mark instead of both buttons. Rows are copies of the
// dialog's prototype row.
//
// Layout (the dialog's "TaskProto"): the control's attributes,
// "help_btn_offset" (how far the help button moves when there is nothing
// to buy) and "buy_btn_offset" (how far the buy button and its price move
// when there is no help), and the children "Icon", "Icon2", "Desc",
// "Progress", "BuyQuest", "HelpBtn", "CompleteIcon", "CrystalIcon" and
// "CrystalText".
#pragma once

#include "ui/views/uiControl.h"

namespace tez
{
    class cMultilineText;
    class cTextAnimButton;
    class cTextLine;
}

class cTaskView : public tez::cControl
{
public:
    // The prototype: a root with empty children and no offsets.
    cTaskView();
    // A row copied from _prototype, children and offsets included.
    cTaskView(const cTaskView& _prototype);

    // The control's attributes, the offsets, then the children.
    void loadXML(tez::iXml* _xml) override;

    // Fills _row for task _index of the current quest: icons, description,
    // the help and buy buttons as the task allows, then its progress.
    static void init(cTaskView* _row, tez::UInt _index);
    // The progress min(_counter, _count)/_count; a finished task hides the
    // buttons and the price and shows its done mark.
    static void update(tez::UInt _count, cTaskView* _row, tez::UInt _counter);
    // The buy button's click (the row is its parent): the row's task is
    // bought for crystals.
    static void onBuyBtnClicked(tez::cView* _sender);

    tez::cControl* getIcon() const { return mIcon; }
    tez::cControl* getIcon2() const { return mIcon2; }
    tez::cControl* getCompleteIcon() const { return mCompleteIcon; }
    tez::cMultilineText* getDesc() const { return mDesc; }
    tez::cTextLine* getProgress() const { return mProgress; }
    tez::cTextAnimButton* getBuyButton() const { return mBuyButton; }
    tez::cTextAnimButton* getHelpButton() const { return mHelpButton; }
    tez::cControl* getCrystalIcon() const { return mCrystalIcon; }
    tez::cTextLine* getCrystalText() const { return mCrystalText; }
    const tez::cVector2& getHelpButtonOffset() const { return mHelpButtonOffset; }
    const tez::cVector2& getBuyButtonOffset() const { return mBuyButtonOffset; }
    tez::Int getTaskIndex() const { return mTaskIndex; }

protected:
    ~cTaskView() override = default;

private:
    tez::cControl* mIcon;
    tez::cControl* mIcon2;
    tez::cControl* mCompleteIcon;
    tez::cMultilineText* mDesc;
    tez::cTextLine* mProgress;
    tez::cTextAnimButton* mBuyButton;
    tez::cTextAnimButton* mHelpButton;
    tez::cVector2 mHelpButtonOffset;
    tez::cVector2 mBuyButtonOffset;
    tez::cControl* mCrystalIcon;
    tez::cTextLine* mCrystalText;
    tez::Int mTaskIndex = 0;
};
