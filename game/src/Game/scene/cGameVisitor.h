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
    // The current speed.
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

    // The visitor's own section of the café save (the café writes its kind
    // before it): its floor cell; group number (UInt32), group Id (String,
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
    const sCustomerConfig* mCustomer = nullptr;
    tez::UInt mGroupNumber = kNoGroup;
    const sCustomerGroupConfig* mGroup = nullptr;
    tez::Bool mMaster = false;
    tez::Bool mArrived = false;
    tez::Bool mLeaving = false;
    tez::Int mQueuePlace = -1;
    tez::Float mSpeed = 0.0f;
    tez::Float mNormalSpeed = 0.0f;
    tez::Float mRotSpeed = 0.0f;
    tez::Bool mSlowed = false;
    std::array<const sRecipeConfig*, kMaxWishes> mWishes{};
    tez::UInt mWishCount = 0;
    std::vector<sRecipeConfig> mReceived;
    std::unique_ptr<iVisitorBubbles> mBubbles;
};
