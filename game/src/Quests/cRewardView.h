// The rewards block of the quest dialog: a caption and one field per reward
// of the current quest, each the reward's picture with its amount beside
// it, copied from the prototype field.
//
// Layout (the dialog's "RewardView"): the control's attributes and the
// children "Caption" (a text line) and "RewardProto" (a field: the control's
// attributes and its child "Count", a text line).
#pragma once

#include "ui/views/uiControl.h"

#include <vector>

namespace tez
{
    class cTextLine;
}

struct sRewardInfo;

// One reward: its picture, with its amount.
class cRewardField : public tez::cControl
{
public:
    // The prototype: a root with an empty amount.
    cRewardField();
    // A field copied from _prototype, its amount text included.
    cRewardField(const cRewardField& _prototype);

    // The control's attributes, then "Count".
    void loadXML(tez::iXml* _xml) override;

    // Shows _field at _iconPos with its amount at _countPos: the amount
    // when it is not 0, the picture of the reward kind (none, with a
    // warning, for a kind without a readable picture).
    static void init(cRewardField* _field, const tez::cVector2& _countPos, const tez::cVector2& _iconPos,
                     const sRewardInfo& _reward);

    tez::cTextLine* getCount() const { return mCount; }

protected:
    ~cRewardField() override = default;

private:
    tez::cTextLine* mCount;
};

class cRewardView : public tez::cControl
{
public:
    // Where a reward field stands: only the x of each is used, the block's
    // y holds for both.
    struct sPlace
    {
        tez::cVector2 mIconPos;
        tez::cVector2 mCountTextPos;
    };

    // A hidden block under _parent, with its caption and prototype.
    explicit cRewardView(tez::cView* _parent);

    // The control's attributes, then "Caption" and "RewardProto".
    void loadXML(tez::iXml* _xml) override;

    // One field per reward of the current quest at _places (the previous
    // fields go). More rewards than places raise the runtime-assertion
    // exception "No config exists for this number of rewards.".
    static void init(const std::vector<sPlace>& _places, cRewardView* _block);

    tez::cTextLine* getCaption() const { return mCaption; }
    const std::vector<cRewardField*>& getFields() const { return mFields; }

protected:
    // The prototype goes with the block.
    ~cRewardView() override;

private:
    tez::cTextLine* mCaption;
    cRewardField* mPrototype;
    std::vector<cRewardField*> mFields;
};
