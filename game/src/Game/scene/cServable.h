// The face through which staff and the player's hand serve a client (a
// visitor, or the courier waiting for a delivery): the staff member that
// serves it and the service flags, the seat it holds, the recipes it waits
// for and the hand-over of one.
//
// A face goes: free (no staff member, order not taken) -> locked
// (lockService) -> conversation (mConversationStarted) -> order bubble seen
// (mOrderTipSeen) -> unlocked (unlockService clears the order and
// conversation flags, the staff member stays) -> released (release: staff
// task removed, staff job cancelled, seat freed).
//
// A mix-in: its owner's destructor ends it, never a pointer to the face
// (the destructor is protected and not virtual). The owner names the staff's
// task registry the client queues in (getStaffTasks).
#pragma once

#include "utils/tezTypes.h"

#include <vector>

class cGamePersonal;
class cPersonalTaskManager;
class cTipBase;
struct sActionPoint;
struct sRecipeConfig;

class cServable
{
public:
    // ---- Service -------------------------------------------------------
    // Whether a staff member or the player has the client already: here the
    // order-taken flag.
    virtual tez::Bool isServiceLocked() const;
    // _staff serves the client from now on (null: nobody).
    virtual void lockService(cGamePersonal* _staff);
    // The order and conversation flags fall (order taker 0, bubble not seen,
    // order not taken, conversation not started); the staff member stays.
    virtual void unlockService();
    // Whether the talk with the client is over: here the order bubble has
    // been seen.
    virtual tez::Bool conversationEnded() const;
    // The staff's task registry the client queues in (its visit's); null
    // when there is none, and then it queues nowhere.
    virtual cPersonalTaskManager* getStaffTasks() const = 0;
    // The staff task goes, the staff member's job is cancelled (only when a
    // task was registered), and the seat is freed (freeActionPoint).
    void release();
    // The client is seated: a task of the visitor group _groupId of
    // _groupSize members in the staff's task registry, once.
    void registerStaffTask(tez::UInt _groupId, tez::UInt _groupSize);
    // The task saved under _id is back in the registry (under a new id when
    // _id is taken); kNoTask: none.
    void restoreStaffTask(tez::Int _id, tez::UInt _groupId, tez::UInt _groupSize);
    // Its task leaves the registry; the id becomes kNoTask.
    void unregisterStaffTask();
    // The held action point is free again (a device's point: the device's
    // wait points are freed, logged, and its free-point counter grows by
    // one) and no longer held. Nothing without a point.
    void freeActionPoint();

    // ---- Bubbles -------------------------------------------------------
    // The bubble of the order being taken; here none.
    virtual cTipBase* getOrderTip() const;
    // The bubble of the client's wishes; null while it has none.
    virtual cTipBase* getWishTip() const = 0;
    // A product flies away from the client with the effect _file; here
    // nothing.
    virtual void showMeltingEffect(const tez::String& _file);

    // ---- Wishes and hand-over ------------------------------------------
    virtual tez::UInt getReceivedCount() const = 0;
    virtual tez::UInt getWishCount() const = 0;
    // The recipes the client still waits for, appended to _wishes.
    virtual void getWishList(std::vector<const sRecipeConfig*>& _wishes) const = 0;
    // The wish _old becomes _new.
    virtual void changeWish(const sRecipeConfig* _old, const sRecipeConfig* _new) = 0;
    // The client is upset (a staff member cannot make its wish); here nothing.
    virtual void upset();
    // Hands _recipe over: whether the client took it, and in _substitute
    // whether it took it in place of another wish.
    virtual tez::Bool giveRecipe(const sRecipeConfig& _recipe, tez::Bool& _substitute) = 0;
    // The client has received _recipe; here nothing.
    virtual void onReceiveRecipe(const sRecipeConfig& _recipe, tez::Bool _substitute);

    // ---- Fields --------------------------------------------------------
    tez::Int getHandCount() const { return mHandCount; }
    void setHandCount(tez::Int _count) { mHandCount = _count; }
    tez::Bool isOrderTipSeen() const { return mOrderTipSeen; }
    void setOrderTipSeen(tez::Bool _seen) { mOrderTipSeen = _seen; }
    tez::Bool isOrderTaken() const { return mOrderTaken; }
    void setOrderTaken(tez::Bool _taken) { mOrderTaken = _taken; }
    // The staff task registered for the client; kNoTask for none.
    static constexpr tez::Int kNoTask = -1;
    tez::Int getTaskId() const { return mTaskId; }
    void setTaskId(tez::Int _id) { mTaskId = _id; }
    tez::Bool isConversationStarted() const { return mConversationStarted; }
    void setConversationStarted(tez::Bool _started) { mConversationStarted = _started; }
    cGamePersonal* getStaff() const { return mStaff; }
    // Who took the order; kPlayer is the player.
    static constexpr tez::Int kPlayer = 0;
    tez::Int getOrderTaker() const { return mOrderTaker; }
    void setOrderTaker(tez::Int _taker) { mOrderTaker = _taker; }
    // A seat was assigned on the way in.
    tez::Bool isSeatAssigned() const { return mSeatAssigned; }
    void setSeatAssigned(tez::Bool _assigned) { mSeatAssigned = _assigned; }
    sActionPoint* getActionPoint() const { return mActionPoint; }
    void setActionPoint(sActionPoint* _point) { mActionPoint = _point; }
    // The sounds of a refused product.
    const std::vector<tez::String>& getDeclineSounds() const { return mDeclineSounds; }

protected:
    cServable() = default;
    ~cServable() = default;

    // Most products the player's hand gave at once.
    tez::Int mHandCount = 0;
    tez::Bool mOrderTipSeen = false;
    tez::Bool mOrderTaken = false;
    tez::Int mTaskId = kNoTask;
    tez::Bool mConversationStarted = false;
    // Not owned.
    cGamePersonal* mStaff = nullptr;
    tez::Int mOrderTaker = kPlayer;
    tez::Bool mSeatAssigned = false;
    // Not owned: the café's action-point map holds it.
    sActionPoint* mActionPoint = nullptr;
    std::vector<tez::String> mDeclineSounds;
};
