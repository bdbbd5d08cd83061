/*
 * Shows one award as a panel, laid out either for the awards screen or for a window, as mScreen
 * decides. The constructor creates the child views and loads the layout; loadXML binds the views
 * to their elements and picks the pictures for the award's stage. init then fills in progress,
 * texts and rewards from mAwards, and showReward looks each reward up in the game database. Stage
 * and counter are read afresh in these calls and not kept, so a later change in progress shows
 * only once they run again.
 */
#include "Awards/cAward.h"

#include "Data/cGameDb.h"
#include "ui/views/uiMultilineText.h"
#include "ui/views/uiPicture.h"
#include "ui/views/uiProgressFloat.h"
#include "ui/views/uiTextLine.h"
#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezXml.h"

#include <string>

const char* const cAward::LAYOUT = "common/Awards.xml";

namespace
{
    void hideControl(tez::cView* _view)
    {
        _view->hide();
        _view->disable();
    }

    void showControl(tez::cView* _view)
    {
        _view->show();
        _view->enable();
    }

    // The picture set of a stage in an award element.
    const char* iconSetName(tez::Int _stage)
    {
        switch (_stage)
        {
            case iAwardProgress::STAGE_NONE:
                return "iconSetNONE";
            case iAwardProgress::STAGE_BRONZE:
                return "iconSetBRONZE";
            case iAwardProgress::STAGE_SILVER:
                return "iconSetSILVER";
            case iAwardProgress::STAGE_GOLD:
                return "IconSetGOLD";
            default:
                // Null tells applyIconSet to leave the pictures as they are.
                return nullptr;
        }
    }
}

cAward::cAward(tez::cView* _parent, cWidgetKit& _kit, const iAwardCounter::eAwardType _award, tez::Bool _screen,
               const iAwardProgress* _awards)
    : cGamePanel(_parent, _kit),
      mScreen(_screen),
      mAwardType(_award),
      mAwards(_awards),
      mInfoText(new tez::cMultilineText(this)),
      mAwardName(new tez::cTextLine(this)),
      mRewardText(new tez::cTextLine(this)),
      mReward1Text(new tez::cTextLine(this)),
      mReward2Text(new tez::cTextLine(this)),
      mReward1Icon(new tez::cPicture(this)),
      mReward2Icon(new tez::cPicture(this)),
      mStageIcon(new tez::cPicture(this)),
      mIconBack(new tez::cPicture(this)),
      mProgress(new tez::cProgressFloat(this)),
      mProgressText(new tez::cTextLine(this))
{
    try
    {
        // The child views must exist by now, since loadXML passes their pointers to bindChildren.
        // Virtual calls made during construction reach cAward's own versions, not those of a class
        // derived from it.
        loadLayout(LAYOUT);
    }
    catch (...)
    {
        tez::rethrowTraced("cAward::cAward( cView* _parent, const iAwardCounter::eAwardType _award )");
    }
}

cAward::~cAward()
{
    hide();
    disable();
}

void cAward::loadXML(tez::iXml* _xml)
{
    try
    {
        tez::iXml* proto = nullptr;
        // Without the matching prototype neither the base class's loadXML nor the binding runs,
        // yet the icon set below is still applied.
        if (_xml->getChild(mScreen ? "AwardProtoScreen" : "AwardProtoWindow", proto))
        {
            cGamePanel::loadXML(proto);
            mMaxString = proto->getAttribute("MaxString");
            tez::fromString(mMaxTextOffset, proto->getAttribute("MaxTextOffset"));
            bindChildren(proto, {{"InfoText", mInfoText, OPTIONAL},
                                 {"AwardName", mAwardName, OPTIONAL},
                                 {"Reward1Text", mReward1Text, OPTIONAL},
                                 {"Reward2Text", mReward2Text, OPTIONAL},
                                 {"StageIcon", mStageIcon, OPTIONAL},
                                 {"Reward1Icon", mReward1Icon, OPTIONAL},
                                 {"Reward2Icon", mReward2Icon, OPTIONAL},
                                 {"Progress", mProgress, OPTIONAL},
                                 {"ProgressText", mProgressText, OPTIONAL},
                                 {"IconBack", mIconBack, OPTIONAL},
                                 {"RewardText", mRewardText, OPTIONAL}});
        }
        // With no award progress the stage is taken as 0.
        const tez::Int stage = mAwards ? mAwards->getStage(iAwardProgress::getAwardName(mAwardType)) : 0;
        tez::iXml* awards = nullptr;
        tez::iXml* award = nullptr;
        // The award's element is found by the number of its type and not by a name, so the layout
        // and the numbering of eAwardType must agree.
        if (_xml->getChild("Awards", awards) && awards->getChild(tez::UInt(mAwardType), award))
            applyIconSet(award, stage);
    }
    catch (...)
    {
        tez::rethrowTraced("cAward::loadXML");
    }
}

// Applies the pictures of one stage. A stage without a set name, or a set absent from the layout,
// changes nothing.
void cAward::applyIconSet(tez::iXml* _award, tez::Int _stage)
{
    const char* setName = iconSetName(_stage);
    tez::iXml* set = nullptr;
    if (!setName || !_award->getChild(setName, set))
        return;
    setPicture(set->getAttribute("Icon"));
    // An award with no stage reached has no stage picture to show, so the "Stage" attribute is not
    // read for it.
    if (_stage == iAwardProgress::STAGE_NONE)
        hideControl(mStageIcon);
    else
        mStageIcon->setPicture(set->getAttribute("Stage"));
    mIconBack->setPicture(set->getAttribute("IconBack"));
}

void cAward::init()
{
    try
    {
        // Without award progress the panel stays as the layout left it.
        if (!mAwards)
            return;
        const tez::String& name = iAwardProgress::getAwardName(mAwardType);
        const tez::Int stage = mAwards->getStage(name);
        const tez::Int counter = mAwards->getCounter(name);
        const sAwardInfo info = mAwards->getAwardInfo(mAwardType);

        // These starting values serve the stages that do not set their own: the goal is bronze and
        // the value is the raw counter. With bronze at 10 and a counter of 4, the progress text
        // reads "4/10".
        tez::Int target = info.mBronze;
        tez::Int value = counter;
        tez::String description;
        // The screen looks ahead and the window looks back. At STAGE_BRONZE, for example, the
        // screen describes silver and its rewards as the next goal, while the window describes
        // bronze and the rewards just earned. The progress target is the next stage in both.
        switch (stage)
        {
            case iAwardProgress::STAGE_NONE:
                mRewards = info.mBronzeRewards;
                // A window has no description for an award that has not reached bronze, though it
                // still gets the bronze rewards.
                description = mScreen ? info.mDescTextScreenBronze : "";
                break;
            case iAwardProgress::STAGE_BRONZE:
                target = info.mSilver;
                mRewards = mScreen ? info.mSilverRewards : info.mBronzeRewards;
                description = mScreen ? info.mDescTextScreenSilver : info.mDescTextWindowBronze;
                break;
            case iAwardProgress::STAGE_SILVER:
                target = info.mGold;
                mRewards = mScreen ? info.mGoldRewards : info.mSilverRewards;
                description = mScreen ? info.mDescTextScreenGold : info.mDescTextWindowSilver;
                break;
            case iAwardProgress::STAGE_GOLD:
                target = info.mGold;
                // The value is pinned to the target, so a counter that has run past gold still
                // shows a full bar: with gold at 100 and a counter of 130 the text is "100/100".
                value = info.mGold;
                mRewards = info.mGoldRewards;
                description = mScreen ? info.mDescTextScreenGold : info.mDescTextWindowGold;
                break;
            default:
                // Drops the rewards an earlier call may have left, so that showReward hides both
                // slots for an unknown stage.
                mRewards.clear();
                break;
        }

        mProgress->setMaxValue(tez::Float(target));
        mProgress->progressChanged();
        mProgress->setCurrentValue(tez::Float(value));
        mProgress->progressChanged();
        mProgressText->setString(tez::cXml::decodeUtf8(std::to_string(value) + "/" + std::to_string(target)));

        // Has to come after the switch, which fills mRewards. There are two slots, so a third
        // reward would not be shown.
        showReward(0, mReward1Icon, mReward1Text);
        showReward(1, mReward2Icon, mReward2Text);
        // On the screen a gold award has no further stage to aim for, so the reward slots give way
        // to the layout's "MaxString" text. A window at gold keeps showing the gold rewards.
        if (stage == iAwardProgress::STAGE_GOLD && mScreen)
        {
            hideControl(mReward1Icon);
            hideControl(mReward1Text);
            hideControl(mReward2Icon);
            hideControl(mReward2Text);
            mRewardText->setString(tez::cXml::decodeUtf8(mMaxString));
            mRewardText->move(mMaxTextOffset);
        }

        if (mScreen)
        {
            showControl(mProgress);
            showControl(mProgressText);
            mInfoText->setString(tez::cXml::decodeUtf8(description), false);
            mAwardName->setString(tez::cXml::decodeUtf8(info.mNameTextScreen));
        }
        else
        {
            mInfoText->setString(tez::cXml::decodeUtf8(description), true);
            mAwardName->setString(tez::cXml::decodeUtf8(info.mNameTextWindow));
            // The progress was filled in above for both forms; a window merely hides it.
            hideControl(mProgress);
            hideControl(mProgressText);
        }
    }
    catch (...)
    {
        tez::rethrowTraced("cAward::init");
    }
}

// Fills one reward slot from mRewards, which init must have set. The slot is hidden when the award
// has fewer rewards than that, when there is no game database or when the database does not know
// the reward's id.
void cAward::showReward(size_t _index, tez::cPicture* _icon, tez::cTextLine* _amount) const
{
    const cGameDb* db = cGameDb::getInstance();
    const sRewardConfig* config =
        _index < mRewards.size() && db ? db->findReward(mRewards[_index].mId) : nullptr;
    if (!config)
    {
        hideControl(_icon);
        hideControl(_amount);
        return;
    }
    _icon->setPicture(config->mPicture);
    _amount->setString(tez::cXml::decodeUtf8(std::to_string(mRewards[_index].mAmount)));
}

// Does nothing: hiding and disabling the panel is left to the destructor.
void cAward::close()
{
}
