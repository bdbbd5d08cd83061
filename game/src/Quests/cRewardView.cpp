/*
 * Builds the row of reward fields by copying one prototype per reward. loadXML fills the caption
 * and the hidden prototype, so it has to run before the static init, which reads the current
 * quest, discards the old fields and places a fresh copy for each reward. The field's own init
 * then sets amount and picture, and a picture that cannot be read costs only that picture, not the
 * block.
 */
#include "Quests/cRewardView.h"

#include "Data/cGameDb.h"
#include "Data/sQuest.h"
#include "Data/sRewardConfig.h"
#include "Game/cQuestManager.h"
#include "ui/uiScavenger.h"
#include "ui/views/uiTextLine.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"
#include "utils/tezXml.h"

#include <OgreException.h>

using namespace tez;

cRewardField::cRewardField() : cControl(nullptr), mCount(new cTextLine(this)) {}

// The copy needs an amount text of its own, since sharing the prototype's pointer would make the
// fields write into one text. Setting the parent puts the new text under this field.
cRewardField::cRewardField(const cRewardField& _prototype)
    : cControl(_prototype), mCount(new cTextLine(*_prototype.mCount))
{
    mCount->setParent(this);
}

void cRewardField::loadXML(iXml* _xml)
{
    try
    {
        cControl::loadXML(_xml);
        bindChildren(_xml, {{"Count", mCount, REQUIRED}});
    }
    catch (...)
    {
        rethrowTraced("void cRewardField::loadXML(tez::iXml* _xml)");
    }
}

void cRewardField::init(cRewardField* _field, const cVector2& _countPos, const cVector2& _iconPos,
                        const sRewardInfo& _reward)
{
    try
    {
        _field->setPosition(_iconPos);
        _field->mCount->setPosition(_countPos);
        _field->show();
        if (_reward.mAmount != 0)
        {
            _field->mCount->setString(UTFString(std::to_string(_reward.mAmount)));
            _field->mCount->show();
        }
        else
            _field->mCount->hide();

        const cGameDb* db = cGameDb::getInstance();
        const sRewardConfig* kind = db ? db->findReward(_reward.mId) : nullptr;
        // A field without its picture draws nothing of its own: only the
        // amount shows.
        if (!kind || kind->mPicture.empty())
        {
            log::warning("The reward kind '" + _reward.mId + "' has no picture in the RewardList: its field shows none");
            _field->setSize(cVector2(0, 0));
            return;
        }
        // Caught here so that one unreadable picture does not stop cRewardView::init from filling
        // the remaining fields; other exception types still go to the outer handler.
        try
        {
            _field->setPicture(kind->mPicture);
        }
        catch (const Ogre::Exception& _error)
        {
            log::warning("The picture \"" + kind->mPicture + "\" of the reward kind '" + _reward.mId +
                         "' cannot be read: its field shows none (" + _error.getDescription() + ")");
            _field->setSize(cVector2(0, 0));
        }
    }
    catch (...)
    {
        rethrowTraced("void cRewardField::init(cRewardField* _field, ...)");
    }
}

cRewardView::cRewardView(cView* _parent)
    : cControl(_parent), mCaption(new cTextLine(this)), mPrototype(new cRewardField())
{
}

cRewardView::~cRewardView()
{
    // The prototype is created without a parent, so the block has to discard it itself.
    discard(mPrototype);
}

void cRewardView::loadXML(iXml* _xml)
{
    try
    {
        cControl::loadXML(_xml);
        bindChildren(_xml, {{"Caption", mCaption, REQUIRED}, {"RewardProto", mPrototype, REQUIRED}});
        mPrototype->hide();
    }
    catch (...)
    {
        rethrowTraced("void cRewardView::loadXML(tez::iXml* _xml)");
    }
}

void cRewardView::init(const std::vector<sPlace>& _places, cRewardView* _block)
{
    try
    {
        const sQuest* quest = cQuestManager::getInstance()->getCurrentQuest();
        const size_t count = quest ? quest->mRewards.size() : 0;
        // Checked before anything is discarded, so on this exception the block keeps its old
        // fields. Without a current quest count is 0 and the block just ends up empty.
        if (count > _places.size())
            OGRE_EXCEPT(Ogre::Exception::ERR_RT_ASSERTION_FAILED, "No config exists for this number of rewards.",
                        "cRewardView::init");
        for (cRewardField* field : _block->mFields)
            discard(field);
        _block->mFields.clear();
        const Float y = _block->getPosition().y;
        for (size_t i = 0; i < count; ++i)
        {
            cRewardField* field = new cRewardField(*_block->mPrototype);
            field->setParent(_block);
            // Reward i takes place i, and spare places stay unused. A place with icon x 40 in a
            // block at y 120 puts the icon at (40, 120), whatever y the place itself gives.
            cRewardField::init(field, cVector2(_places[i].mCountTextPos.x, y), cVector2(_places[i].mIconPos.x, y),
                               quest->mRewards[i]);
            _block->mFields.push_back(field);
        }
    }
    catch (...)
    {
        rethrowTraced("void cRewardView::init(const std::vector<sPlace>& _places, cRewardView* _block)");
    }
}
