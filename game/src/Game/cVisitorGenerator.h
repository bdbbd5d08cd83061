// Who comes into the running café, and when. While the café is open it
// counts down to the next arrival at the level's customer frequency, draws a
// kind of visitor (never the same kind alone twice in a row) or a group,
// which then comes in member by member, and runs the café day, at whose end
// the café's regime becomes the day end. The tutorial brings its own first
// visitor and holds the others back until its tips are done. While the café
// is not open a group on its way still comes in whole, and once it is closed
// the staff is away until it reopens and every member is back at its place.
//
// It is a part of the café: it reads the placed devices and the player's
// level, follows the café's visitors, staff, level record and regime through
// their operations, and its visitors are made and join the café through the
// café's builder. The floor's seats and queue, the game database and the
// frame time are those of the café's visit.
#pragma once

#include "Base/tOwnedView.h"
#include "Data/sCellPoint.h"
#include "utils/tezTypes.h"

#include <vector>

namespace tez
{
    class cTextLine;
}

class cCafeBuilder;
class cCafeDevices;
class cCafeHudHandle;
class cCafeProgress;
class cCafeRegime;
class cCafeStaff;
class cCafeVisit;
class cCafeVisitors;
class cGameVisitor;
class cServable;
struct sActionPoint;
struct sCustomerConfig;
struct sCustomerGroupConfig;
struct sTut;

class cVisitorGenerator
{
public:
    // The file whose "Freq" and "Period" children configure the two text lines.
    static const char* const kSettingsFile;
    // How often a draw may come out as the kind that came alone last before
    // that arrival is given up.
    static constexpr tez::UInt kMaxRedraws = 16;

    // Nobody pending, the two text lines configured from kSettingsFile; over
    // the café's visit and parts, which outlive it.
    cVisitorGenerator(cCafeVisit& _visit, const cCafeDevices& _devices, cCafeVisitors& _visitors, cCafeStaff& _staff,
                      cCafeProgress& _progress, cCafeRegime& _regime, const cCafeHudHandle& _hud,
                      cCafeBuilder& _builder);
    ~cVisitorGenerator();

    // One frame of visitor generation and of the café day.
    void process();
    // Sends the next member of the pending group; false when nothing was sent.
    tez::Bool spawnGroupMember();
    // A visitor of that kind named after the personage counter.
    cGameVisitor* spawnVisitor(const sCustomerConfig* _customer, tez::UInt _groupNumber,
                               const sCustomerGroupConfig* _group, tez::Bool _sentOut);
    // Creates the visitor on the entrance cell, adds it to the café's
    // visitors and sends it to its seat (or, sent out, straight out again);
    // null for a kind the database does not hold.
    cGameVisitor* pushVisitor(const tez::String& _customerId, const tez::String& _name, tez::UInt _groupNumber,
                              const sCustomerGroupConfig* _group, tez::Bool _sentOut);
    // A new café's generation: the next visitor at once, the day starting,
    // no turned-away group, no last single kind, no peeked seat.
    void restart();
    // No group pending, group numbers from 0 again.
    void clear();
    // The state a save holds; a pending group comes with its member and
    // composition index.
    void restore(tez::Float _countdown, tez::Float _dayTime, const sCustomerGroupConfig* _pending,
                 tez::UInt _memberIndex, tez::UInt _compositionIndex, tez::UInt _groupNumber);

    const tez::Bool& isNextVisitorAllowed() const { return mNextVisitorAllowed; }
    void allowNextVisitor(tez::Bool _allowed) { mNextVisitorAllowed = _allowed; }
    tez::Float getNextVisitorCountdown() const { return mNextVisitorCountdown; }
    tez::Float getDayTime() const { return mDayTime; }
    const sCustomerGroupConfig* getPendingGroup() const { return mPendingGroup; }
    tez::UInt getMemberIndex() const { return mMemberIndex; }
    tez::UInt getCompositionIndex() const { return mCompositionIndex; }
    tez::UInt getGroupNumber() const { return mGroupNumber; }
    void setGroupNumber(tez::UInt _number) { mGroupNumber = _number; }
    const sCustomerConfig* getLastSingleCustomer() const { return mLastSingleCustomer; }
    const sActionPoint* getPeekedActionPoint() const { return mPeekedActionPoint; }
    const sCustomerGroupConfig* getTurnedAwayGroup() const { return mTurnedAwayGroup; }

private:
    // The handle of the visit's tutorial tip _id.
    sTut tip(const tez::String& _id) const;
    // Whether the tutorial wants its first visitor now.
    tez::Bool isTutorialVisitorDue();
    // The tutorial's first visitor, sent when a seat and a queue place are free.
    void spawnTutorialVisitor();
    // A single kind other than the last single customer, a grouped kind, or
    // null when the draws give nothing else.
    const sCustomerConfig* drawVisitorKind();
    const sCustomerConfig* drawOnce();
    void startGroup(const sCustomerGroupConfig& _group);
    // Seats a visitor that came in (alone or with its group) and starts its
    // first task.
    void seatVisitor(cGameVisitor* _visitor, const sCustomerGroupConfig* _group);
    // The servable faces of the café's visitors of that group number, in visitor order.
    std::vector<cServable*> groupMembers(tez::UInt _groupNumber) const;

    cCafeVisit& mVisit;
    const cCafeDevices& mDevices;
    cCafeVisitors& mVisitors;
    cCafeStaff& mStaff;
    cCafeProgress& mProgress;
    cCafeRegime& mRegime;
    const cCafeHudHandle& mHud;
    cCafeBuilder& mBuilder;
    tez::Float mNextVisitorCountdown = 0.0f;
    tez::Float mDayTime = 0.0f;
    tez::Bool mNextVisitorAllowed = false;
    const sCustomerGroupConfig* mPendingGroup = nullptr;
    tez::UInt mMemberIndex = 0;
    tez::UInt mCompositionIndex = 0;
    tez::UInt mGroupNumber = 0;
    const sCustomerConfig* mLastSingleCustomer = nullptr;
    sActionPoint* mPeekedActionPoint = nullptr;
    const sCustomerGroupConfig* mTurnedAwayGroup = nullptr;
    tOwnedView<tez::cTextLine> mFreqText;
    tOwnedView<tez::cTextLine> mPeriodText;
};
