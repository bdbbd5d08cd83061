// The quest dialog: the quest manager's current quest in full, its name,
// description and face picture, one row per task (cTaskView) with its
// progress, help and buy buttons, the rewards (cRewardView) and, for a
// timed quest, its countdown. Whoever opens it makes a quest current, calls
// updateContent and shows it animated; while it is up the HUD and the café
// stop behind it. OK, the exit button, Escape and Enter close it.
//
// The layout depends on the number of tasks: "Configs" holds one
// configuration per task count (the first for one task), "RewardConfigs"
// one place per reward.
//
// Layout "game/ui/questdlg.xml": the panel's attributes (with sub-pictures
// tagged "DecorationUp" and "DecorationDown"); the children "Name", "Desc",
// "TaskProto", "RewardView", "OkBtn", "Tip", "Caption", "CaptionBack",
// "DescBack", "Face", "ExitBtn"; the attributes "TimerPosition" and
// "TimerXml" (the countdown's layout file); "Configs" (children with
// "back_picture", "back_pos", "back_size", "name_pos", "desc_pos",
// "caption_pos", "caption_back_pos", "face_pos", "desc_back_pos",
// "ok_btn_pos", "exit_btn_pos", "decoration_up_pos", "decoration_down_pos",
// "reward_pos" and a child "tasks_places" whose children give each row's
// "pos") and "RewardConfigs" (children with "icon_pos" and
// "count_text_pos", of which only x counts).
#pragma once

#include "Base/cGamePanel.h"
#include "Game/ui/cNoCafeWindows.h"
#include "Quests/cRewardView.h"
#include "utils/tezSingleton.h"

#include <OISKeyboard.h>
#include <vector>

namespace tez
{
    class cAnimButton;
    class cMultilineText;
    class cPicture;
    class cTextAnimButton;
    class cTextLine;
}

class cQuestTimer;
class cTaskView;
class cTipBase;

class cQuestDlg : public cGamePanel, public tez::cSingleton<cQuestDlg>
{
public:
    static const char* const LAYOUT;

    // The layout for one number of tasks.
    struct sConfig
    {
        tez::String mBackPicture;
        tez::cVector2 mBackPos;
        tez::cVector2 mBackSize;
        tez::cVector2 mNamePos;
        tez::cVector2 mDescPos;
        tez::cVector2 mCaptionPos;
        tez::cVector2 mCaptionBackPos;
        tez::cVector2 mFacePos;
        tez::cVector2 mDescBackPos;
        tez::cVector2 mOkBtnPos;
        tez::cVector2 mExitBtnPos;
        tez::cVector2 mDecorationUpPos;
        tez::cVector2 mDecorationDownPos;
        tez::cVector2 mRewardPos;
        std::vector<tez::cVector2> mTasksPlaces;

        void loadXML(tez::iXml& _xml);
    };
    typedef cRewardView::sPlace sRewardPlace;

    // The hidden dialog, a root, read from its layout, with its hidden
    // countdown at TimerPosition just above it. A second one raises "Object
    // already exist.".
    explicit cQuestDlg(cWidgetKit& _kit);

    // The café's windows it stops and closes while it shows; none until the
    // visit hands them.
    void setWindows(iCafeWindows& _windows) { mWindows = &_windows; }

    // The panel's attributes, the children, the countdown's layout, the
    // configurations and the reward places; the face's loaded picture and
    // size become its defaults.
    void loadXML(tez::iXml* _xml) override;
    // The panel's events, then the key handler is bound (unbound).
    void enabled() override;
    void disabled() override;
    // A show or a hide begins: the HUD and the café stop, the device shop
    // stops and the device confirmations close.
    void startTransform(tez::Bool _show) override;
    // The end of a hide logs "Quest dialog closed" and gives the HUD, the
    // café and the shop back.
    void endTransform(tez::Bool _shown) override;
    // Hides the dialog (an animated hide ends at once for a hidden one),
    // stops the countdown and leaves no quest current.
    void close() override;
    // With _atOnce hidden and disabled at once, the HUD and the café given
    // back; else the animated hide. Then the countdown stops and no quest
    // is current.
    void close(tez::Bool _atOnce);

    // Fills the dialog from the current quest (it does not show it).
    void updateContent();
    // The configuration for the current quest's number of tasks, rows and
    // rewards rebuilt.
    void applyLayout();
    // Every row shows its task's progress again.
    void refreshRows();

    // The OK and exit buttons' click: the animated close.
    static void onClose(tez::cView* _sender);
    // Escape and Enter close; every key counts as handled.
    static tez::Bool onKeyPressed(tez::cView* _owner, const OIS::KeyEvent& _event);

    const std::vector<sConfig>& getConfigs() const { return mConfigs; }
    const std::vector<sRewardPlace>& getRewardPlaces() const { return mRewardPlaces; }
    const std::vector<cTaskView*>& getRows() const { return mRows; }
    cRewardView* getRewardView() const { return mRewardView; }
    cQuestTimer* getCountdown() const { return mCountdown; }
    tez::cTextLine* getName() const { return mName; }
    tez::cMultilineText* getDesc() const { return mDesc; }
    tez::cPicture* getFace() const { return mFace; }
    tez::cTextAnimButton* getOkButton() const { return mOkButton; }
    tez::cAnimButton* getExitButton() const { return mExitButton; }
    // The configuration index for _tasks tasks among _configs: the smaller
    // of both less one, 0 for none.
    static size_t configIndex(size_t _tasks, size_t _configs);

protected:
    ~cQuestDlg() override;

private:
    // Stops the countdown; no quest current.
    void forgetQuest();

    std::vector<sConfig> mConfigs;
    std::vector<sRewardPlace> mRewardPlaces;
    tez::cMultilineText* mCaption;
    tez::cPicture* mCaptionBack;
    tez::cTextLine* mName;
    tez::cMultilineText* mDesc;
    tez::cPicture* mDescBack;
    tez::cPicture* mFace;
    std::vector<cTaskView*> mRows;
    cTaskView* mTaskProto;
    cRewardView* mRewardView;
    tez::cTextAnimButton* mOkButton;
    tez::cAnimButton* mExitButton;
    cTipBase* mTip;
    cQuestTimer* mCountdown;
    tez::cVector2 mTimerPosition;
    tez::String mDefaultFacePicture;
    tez::cVector2 mDefaultFaceSize;
    cNoCafeWindows mNoWindows;
    iCafeWindows* mWindows = &mNoWindows;
};
