// The running café's staff: every member, those at work on the scene and
// those taken off it, the staff slots, and whether the staff is away (from
// the café's closing until every member is back at its place after it
// reopens). The lists only point to the actors: the café scene owns them,
// and the builder (cCafeBuilder) makes them.
#pragma once

#include "Data/sPersonalSlotConfig.h"
#include "utils/tezTypes.h"

#include <vector>

class cGamePersonal;
class iArch;

class cCafeStaff
{
public:
    typedef std::vector<cGamePersonal*> tPersonalList;

    // Staff members closer than this keep one of them apart.
    static constexpr tez::Float kSpacing = 1.0f;

    const tPersonalList& getPersonal() const { return mPersonal; }
    const tPersonalList& getOnScene() const { return mOnScene; }
    const tPersonalList& getOffScene() const { return mOffScene; }
    // The member joins the staff, neither on nor off the scene yet.
    void add(cGamePersonal* _member);
    // Empties every list of members, answering the staff in its order.
    tPersonalList takeAll();

    // The first member of that record, at work or not; null when none.
    cGamePersonal* findByConfig(const tez::String& _configId) const;
    // Whether the member of that record is at work on the scene.
    tez::Bool isOnScene(const tez::String& _configId) const;
    // Puts the member of that record to work: shown and enabled; a member on
    // the scene already stays there once. No such member changes nothing.
    void putOnScene(const tez::String& _configId);
    // Takes the member of that record off the scene: its job is dropped, its
    // removal hook run, it is hidden and disabled. No such member changes
    // nothing.
    void takeOffScene(const tez::String& _configId);
    // Whether _member must stay apart from another member on scene standing
    // within kSpacing that is not kept apart itself; sets _member's
    // kept-apart flag to the answer. A member at rest (idling, without a
    // job) holds nobody back: it is going nowhere, so waiting for it would
    // be waiting for good.
    tez::Bool keepApart(cGamePersonal* _member);

    const tez::Bool& isAway() const { return mAway; }
    void setAway(tez::Bool _away) { mAway = _away; }
    // Clears the away flag once every barista and waiter on the scene stands
    // still at its place, each found there back at its normal speeds.
    void checkReturned();

    const std::vector<sPersonalSlotConfig>& getSlots() const { return mSlots; }
    void setSlots(const std::vector<sPersonalSlotConfig>& _slots) { mSlots = _slots; }
    // The slots' row of the café save: a UInt32 count, then each slot's Id,
    // kind, unlock star and unlock money. Reading replaces the slots.
    void serializeSlots(iArch& _arch, tez::UInt _maxCount);

private:
    tPersonalList mPersonal;
    tPersonalList mOnScene;
    tPersonalList mOffScene;
    std::vector<sPersonalSlotConfig> mSlots;
    tez::Bool mAway = false;
};
