// An award tile: one award drawn with its medal for the stage reached, its
// name and description, up to two rewards of a stage and, in the progress
// window, a progress bar with "counter/target". It works in window mode (the
// announcement of a stage just reached: that stage's rewards, no bar) or in
// screen mode (a row of the progress window: the next stage's rewards, the
// bar; at gold the text "all reached" in place of the rewards).
//
// Layout "common/Awards.xml": the prototype "AwardProtoWindow" (window mode)
// or "AwardProtoScreen" (screen mode) with the panel's attributes,
// "MaxString" (the text when all is reached), "MaxTextOffset" (how far that
// text moves) and the children "InfoText", "AwardName", "Reward1Text",
// "Reward2Text", "StageIcon", "Reward1Icon", "Reward2Icon", "Progress",
// "ProgressText", "IconBack", "RewardText"; and "Awards", one element per
// award type taken by position, each with the picture sets "iconSetNONE",
// "iconSetBRONZE", "iconSetSILVER" and "IconSetGOLD" ("Icon": the tile's own
// picture, "Stage": the medal, "IconBack": the icon's background).
#pragma once

#include "Awards/iAwardProgress.h"
#include "Base/cGamePanel.h"
#include "Data/sRewardInfo.h"
#include "utils/tezVector2.h"

#include <vector>

namespace tez
{
    class cMultilineText;
    class cPicture;
    class cProgressFloat;
    class cTextLine;
}

class cAward : public cGamePanel
{
public:
    // The layout every tile reads.
    static const char* const LAYOUT;

    // A tile of award _award under _parent, in screen mode when _screen is
    // set, showing the progress of _awards (none: the award at stage 0, and
    // init leaves the tile as loaded), read from LAYOUT with the pictures of
    // the award's current stage. _awards outlives the tile.
    cAward(tez::cView* _parent, cWidgetKit& _kit, iAwardCounter::eAwardType _award, tez::Bool _screen,
           const iAwardProgress* _awards);

    // The mode's prototype (a missing one leaves the children as made), then
    // the pictures of the award's current stage (a missing "Awards", award
    // element or picture set leaves the pictures as they are).
    void loadXML(tez::iXml* _xml) override;
    // Fills the tile from the award's counter, stage and definition:
    // the rewards (window mode: of the stage reached; screen mode: of the
    // next one, gold at gold), the bar and "value/target", the reward icons
    // and amounts (hidden when the stage has no such reward or the game
    // database does not know its picture), the texts of the mode.
    void init();
    // Nothing: closing the HUD's open panels leaves tiles alone.
    void close() override;

    iAwardCounter::eAwardType getAwardType() const { return mAwardType; }
    tez::Bool isScreenMode() const { return mScreen; }
    // The rewards init copied from the definition.
    const std::vector<sRewardInfo>& getRewards() const { return mRewards; }
    const tez::String& getMaxString() const { return mMaxString; }
    const tez::cVector2& getMaxTextOffset() const { return mMaxTextOffset; }
    tez::cMultilineText* getInfoText() const { return mInfoText; }
    tez::cTextLine* getAwardName() const { return mAwardName; }
    tez::cTextLine* getRewardText() const { return mRewardText; }
    tez::cTextLine* getReward1Text() const { return mReward1Text; }
    tez::cTextLine* getReward2Text() const { return mReward2Text; }
    tez::cPicture* getReward1Icon() const { return mReward1Icon; }
    tez::cPicture* getReward2Icon() const { return mReward2Icon; }
    tez::cPicture* getStageIcon() const { return mStageIcon; }
    tez::cPicture* getIconBack() const { return mIconBack; }
    tez::cProgressFloat* getProgress() const { return mProgress; }
    tez::cTextLine* getProgressText() const { return mProgressText; }

protected:
    // Hidden and disabled, then freed with its children.
    ~cAward() override;

private:
    // Reward _index of the tile into _icon and _amount; both hidden and
    // disabled when the tile has no such reward or its picture is unknown.
    void showReward(size_t _index, tez::cPicture* _icon, tez::cTextLine* _amount) const;
    // The stage's pictures of the award element _award.
    void applyIconSet(tez::iXml* _award, tez::Int _stage);

    tez::Bool mScreen;
    iAwardCounter::eAwardType mAwardType;
    const iAwardProgress* mAwards;
    tez::cMultilineText* mInfoText;
    tez::cTextLine* mAwardName;
    tez::cTextLine* mRewardText;
    tez::String mMaxString;
    tez::cVector2 mMaxTextOffset;
    tez::cTextLine* mReward1Text;
    tez::cTextLine* mReward2Text;
    tez::cPicture* mReward1Icon;
    tez::cPicture* mReward2Icon;
    tez::cPicture* mStageIcon;
    tez::cPicture* mIconBack;
    tez::cProgressFloat* mProgress;
    tez::cTextLine* mProgressText;
    std::vector<sRewardInfo> mRewards;
};
