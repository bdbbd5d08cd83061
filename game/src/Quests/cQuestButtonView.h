// One quest's button in the HUD's quest column: the quest's icon, a part
// badge by the quest's Part, a new-quest badge until the player has opened
// the quest and, for a timed quest, a clock and its countdown. A story
// quest's button takes its own, larger look. Clicking it opens the quest
// dialog on its quest.
//
// Layout "game/ui/questbutton.xml": the animated button's attributes,
// "StoryPicture", "SizeModifier" (how much larger a story button and its
// icon are; 1 when absent), "StoryNewIconPos" (the new-quest badge's place
// on a story button), the children "Icon", "IconPart1", "IconPart2",
// "NewQuestIcon", "TimerIcon", then "TimerPosition" (the countdown's place
// on the button) and "TimerXml" (the countdown's layout).
#pragma once

#include "ui/views/uiAnimButton.h"

namespace tez
{
    class cPicture;
}

class cQuestTimer;
class cWidgetKit;

class cQuestButtonView : public tez::cAnimButton
{
public:
    static const char* const LAYOUT;
    // The quest whose button raises the tip that shows the quest column.
    static const char* const SERVICE_QUEST;
    static const char* const SERVICE_TIP;

    // The prototype button under _parent, read from its layout through _kit,
    // which outlives it and its copies.
    cQuestButtonView(tez::cView* _parent, cWidgetKit& _kit);
    // A copy of _prototype with copies of its pictures; no quest yet.
    cQuestButtonView(const cQuestButtonView& _prototype);

    // The button's step, then the service quest's button raises its tip
    // once the quest's first task has counted.
    void process() override;
    // The button's attributes, then its own (see above).
    void loadXML(tez::iXml* _xml) override;
    // Takes the quest's icon, look, badges and countdown; nothing for a
    // quest that is not active.
    virtual void refresh();

    // The click: every arrow goes, the service tip is done, the quest
    // becomes current and viewed and the quest dialog opens on it.
    static void s_onClick(tez::cView* _sender);

    const tez::String& getQuestId() const { return mQuestId; }
    void setQuestId(const tez::String& _id) { mQuestId = _id; }
    tez::cPicture* getIcon() const { return mIcon; }
    tez::cPicture* getPart1Icon() const { return mPart1Icon; }
    tez::cPicture* getPart2Icon() const { return mPart2Icon; }
    tez::cPicture* getNewQuestIcon() const { return mNewQuestIcon; }
    tez::cPicture* getTimerIcon() const { return mTimerIcon; }
    cQuestTimer* getCountdown() const { return mCountdown; }

protected:
    ~cQuestButtonView() override = default;

private:
    cWidgetKit& mKit;
    tez::String mQuestId;
    tez::String mTimerXml;
    tez::cVector2 mTimerPosition;
    tez::cPicture* mIcon;
    tez::cPicture* mPart1Icon;
    tez::cPicture* mPart2Icon;
    tez::cPicture* mNewQuestIcon;
    tez::cPicture* mTimerIcon;
    cQuestTimer* mCountdown = nullptr;
    tez::String mStoryPicture;
    tez::cVector2 mStorySize;
    tez::Float mSizeModifier = 1.0f;
    tez::cVector2 mStoryNewIconPos;
    tez::cVector2 mStoryIconSize;
};
