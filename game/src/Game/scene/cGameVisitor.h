// A customer of the café: its kind, the group it came with, its seat and
// queue place, its pace, and the recipes it wished for and received.
#pragma once

#include "Game/scene/cGamePersonage.h"
#include "Game/scene/cServable.h"

#include <array>
#include <memory>
#include <vector>

class iVisitorBubbles;
class iArch;
struct sCustomerConfig;
struct sCustomerGroupConfig;
struct sRecipeConfig;

class cGameVisitor : public cGamePersonage, public cServable
{
public:
    static constexpr tez::UInt TYPE_VISITOR = 36;
    static constexpr tez::UInt kMaxWishes = 3;
    // The group number of a visitor that came alone.
    static constexpr tez::UInt kNoGroup = 0;
    // The speed of a visitor that keeps its distance from the one ahead.
    static constexpr tez::Float kSlowSpeed = 0.2f;

    explicit cGameVisitor(const tez::String& _name);

    tez::UInt getType() const override;
    // The walking character's, then the description's "Speed" (a factor of
    // the kind's speed, default 1), "RotSpeed" (degrees per second, default
    // 360, a factor of the kind's turning speed) and the animations of
    // sitting down, "OcupyTableAnimation" and "OcupyBarSeatAnimation".
    void loadXML(tez::iXml* _xml) override;
    // The current speed (the kind's, or the slow one) times the
    // description's factor; the kind's turning speed times the description's.
    tez::Float getSpeed() const override;
    tez::Float getRotSpeed() const override;

    // The kind; its speeds become the visitor's normal and current speed.
    const sCustomerConfig* getCustomer() const { return mCustomer; }
    void setCustomer(const sCustomerConfig* _customer);

    tez::UInt getGroupNumber() const { return mGroupNumber; }
    void setGroupNumber(tez::UInt _number) { mGroupNumber = _number; }
    const sCustomerGroupConfig* getGroup() const { return mGroup; }
    void setGroup(const sCustomerGroupConfig* _group) { mGroup = _group; }
    // The visitor that came alone, or the first member of its group.
    tez::Bool isMaster() const { return mMaster; }
    void setMaster(tez::Bool _master) { mMaster = _master; }

    // An arriving visitor gets its bubbles (while the UI runs).
    virtual void setArrived(tez::Bool _arrived);
    virtual tez::Bool isArrived() const { return mArrived; }
    virtual void setLeaving(tez::Bool _leaving) { mLeaving = _leaving; }
    virtual tez::Bool isLeaving() const { return mLeaving; }

    // Walking to the seat it found (from the queue), and whether a seat was found for it.
    tez::Bool isGoingToSeat() const { return mGoingToSeat; }
    void setGoingToSeat(tez::Bool _going) { mGoingToSeat = _going; }
    tez::Bool isSeatAssigned() const { return mSeatAssigned; }
    void setSeatAssigned(tez::Bool _assigned) { mSeatAssigned = _assigned; }
    // How much longer a group at the head of the queue waits for a table, in seconds.
    static constexpr tez::Float kGroupWaitTime = 2.0f;
    tez::Float getGroupWaitTime() const { return mGroupWaitTime; }

    // The visitor's tasks by name, for the task registry: along the queue
    // ("moving_queue_point", "wait_queue_point"), to the seat and onto it
    // ("moving_action_point", "ocupy_action_point"), waiting seated for the
    // order to be taken ("wait_make_order"), and out of the café ("out").
    static const std::vector<std::pair<tez::String, sActorTask>>& getTaskTable();

    // The visitor's place in the entrance queue; -1 when it holds none.
    tez::Int getQueuePlace() const { return mQueuePlace; }
    void setQueuePlace(tez::Int _place) { mQueuePlace = _place; }

    tez::Float getNormalSpeed() const { return mNormalSpeed; }
    void setCurrentSpeed(tez::Float _speed) { mSpeed = _speed; }
    tez::Bool isSlowed() const { return mSlowed; }
    void setSlowed(tez::Bool _slowed) { mSlowed = _slowed; }

    // Wished recipes (entries may be empty) and their number; the received
    // recipes as whole records.
    const std::array<const sRecipeConfig*, kMaxWishes>& getWishes() const { return mWishes; }
    tez::UInt getWishCount() const { return mWishCount; }
    const std::vector<sRecipeConfig>& getReceived() const { return mReceived; }

    // Its wish, order and mood bubbles; null before it arrived and while the
    // UI does not run.
    iVisitorBubbles* getBubbles() const { return mBubbles.get(); }

    // The visitor's section of the café save (the café writes its kind
    // before it): the walking character's section (cell, task, walk); group number (UInt32), group Id (String,
    // empty for none) and whether it leads (Bool); arrived and leaving
    // (Bool); queue place (Int, -1 for none); whether it holds a seat (Bool),
    // the seat's device id (UInt32) and cell; the wish count (UInt32) and the three wished
    // recipe Ids (empty for none); the received recipes as a count and Ids.
    // Read after the action points: the seat must be an occupied seat, and
    // the queue place one of the entrance queue's. A recipe the database no longer holds is
    // dropped with a warning; anything else that cannot be right fails the
    // archive.
    void serialize(iArch& _arch) override;

protected:
    ~cGameVisitor() override;

private:
    // Queue: walk to the queue place, then step on, wait at the head for a
    // seat or (a group) give up after kGroupWaitTime; walking to the seat
    // and sitting down facing the point's angle; the seated wait, one
    // seated idle after another; out to the exit cell, where the café
    // removes the visitor.
    static void startMovingQueuePoint(cGameActor* _owner);
    static void endMovingQueuePoint(cGameActor* _owner);
    static void startWaitQueuePoint(cGameActor* _owner);
    static tez::Bool processWaitQueuePoint(cGameActor* _owner);
    static void endWaitQueuePoint(cGameActor* _owner);
    static void startMovingActionPoint(cGameActor* _owner);
    static void endMovingActionPoint(cGameActor* _owner);
    static void startOcupyActionPoint(cGameActor* _owner);
    static void endOcupyActionPoint(cGameActor* _owner);
    static void startWaitMakeOrder(cGameActor* _owner);
    static tez::Bool processWaitMakeOrder(cGameActor* _owner);
    static void endWaitMakeOrder(cGameActor* _owner);
    static void startOut(cGameActor* _owner);
    static void endOut(cGameActor* _owner);

    // The seat search: alone the café's freest seat, in a group a table
    // seat with its friends; the seat found (or none) becomes the held one.
    tez::Bool findSeat();
    // The servable faces of the café's visitors of this visitor's group.
    std::vector<cServable*> groupMembers() const;

    const sCustomerConfig* mCustomer = nullptr;
    tez::UInt mGroupNumber = kNoGroup;
    const sCustomerGroupConfig* mGroup = nullptr;
    tez::Bool mMaster = false;
    tez::Bool mArrived = false;
    tez::Bool mLeaving = false;
    tez::Int mQueuePlace = -1;
    tez::Float mSpeed = 0.0f;
    tez::Float mNormalSpeed = 0.0f;
    tez::Bool mSlowed = false;
    tez::Float mSpeedFactor = 1.0f;
    // The description's turning factor, radians per second (360 degrees by default).
    tez::Float mRotSpeed = Ogre::Math::TWO_PI;
    tez::String mOcupyTableAnimation;
    tez::String mOcupyBarSeatAnimation;
    tez::Bool mGoingToSeat = false;
    tez::Bool mSeatAssigned = false;
    tez::Float mGroupWaitTime = kGroupWaitTime;
    std::array<const sRecipeConfig*, kMaxWishes> mWishes{};
    tez::UInt mWishCount = 0;
    std::vector<sRecipeConfig> mReceived;
    std::unique_ptr<iVisitorBubbles> mBubbles;
};
