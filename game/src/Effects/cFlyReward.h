// A reward icon with its count that pops out of a point, hops a short way
// ("PosOffset", bent by "MaxArc1"), rests for "WaitTime" seconds and then
// flies ("MaxArc2", spinning at "RotationSpeed") into the HUD's experience
// panel or money panel ("IsExperience"), while the reward fades away. The
// counter there is brought up to date when the icon lands: the experience
// bar is released, the money counter redrawn. A reward may carry follow-up
// money: when its own icon leaves, a money reward for that amount starts from
// the same point. The reward and its icon are discarded when the icon lands;
// whoever waits for the reward hears of it once its last flight has landed.
//
// The layout must have a sub-picture tagged "Icon" and a sub-text tagged
// "Count"; "MoveSpeed" (UI units per second) and "RotationSpeed" (radians
// per second) are expected too. The counters are the kit's.
#pragma once

#include "Base/cUnion.h"
#include "utils/tezVector2.h"

#include <functional>

class cArcMoveEffect;

class cFlyReward : public cUnion
{
public:
    // The layout of the money reward that follow-up money starts.
    static const char* const FOLLOW_UP_LAYOUT;
    // Used when a layout leaves out "MoveSpeed" or "RotationSpeed".
    static constexpr tez::Float DEFAULT_MOVE_SPEED = 200.0f;
    static constexpr tez::Float DEFAULT_ROTATION_SPEED = 0.0f;

    // A reward under _parent, read from the layout file _xmlFile unless empty.
    cFlyReward(const tez::String& _xmlFile, tez::cView* _parent, cWidgetKit& _kit);

    // The union's layout, then "WaitTime", "MoveSpeed", "RotationSpeed",
    // "PosOffset", "MaxArc1", "MaxArc2", "IsExperience". A missing speed
    // gets its default with a warning; a missing "Icon" or "Count" is a data
    // error.
    void loadXML(tez::iXml* _xml) override;
    // The picture's processing, then the rest before the second flight.
    void process() override;

    // Starts the hop from (_startX, _startY) showing _count; the second
    // flight will end at (_targetX, _targetY). With _countRides the count
    // hops along with the icon, otherwise it appears when the icon lands.
    // Only the flying copy is seen during the hop.
    void launch(tez::Float _startX, tez::Float _startY, tez::Int _count, tez::Float _targetX, tez::Float _targetY,
                tez::Bool _countRides, tez::Int _followUpMoney);

    // _onLanded runs when the reward's last flight has landed: its own, or
    // that of its follow-up money.
    void setOnLanded(std::function<void()> _onLanded) { mOnLanded = std::move(_onLanded); }

    tez::Bool isWaiting() const { return mWaiting; }
    tez::Float getCountdown() const { return mCountdown; }
    tez::Float getWaitTime() const { return mWaitTime; }
    tez::Float getMoveSpeed() const { return mMoveSpeed; }
    tez::Float getRotationSpeed() const { return mRotationSpeed; }
    tez::Bool isExperience() const { return mIsExperience; }
    tez::Int getCount() const { return mCount; }
    const tez::cVector2& getTarget() const { return mTarget; }

protected:
    ~cFlyReward() override = default;

private:
    // The hop's end: the reward shows at the hop point and starts resting.
    static void onHopEnd(cArcMoveEffect* _flight, void* _reward);
    // The icon reached its panel: the counter is brought up to date, the
    // reward and its icon are discarded.
    static void onLanded(cArcMoveEffect* _flight, void* _reward);
    // The rest is over: the reward fades, the icon flies to its panel and
    // the follow-up money starts.
    void leave();

    tez::cVector2 mStart;
    tez::Float mWaitTime = 0;
    tez::Float mCountdown = 0;
    // Resting at the hop point; a wait of 0 leaves on the next frame.
    tez::Bool mWaiting = false;
    tez::Float mMoveSpeed = DEFAULT_MOVE_SPEED;
    tez::Float mRotationSpeed = DEFAULT_ROTATION_SPEED;
    tez::cVector2 mHopOffset{0, 0};
    tez::cVector2 mFirstArc{0, 0};
    tez::cVector2 mSecondArc{0, 0};
    tez::Bool mCountRides = true;
    tez::cVector2 mTarget;
    tez::Int mFollowUpMoney = 0;
    tez::Bool mIsExperience = true;
    tez::Int mCount = 0;
    std::function<void()> mOnLanded;
};
