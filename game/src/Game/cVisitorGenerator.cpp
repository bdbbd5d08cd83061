/*
 * Decides in process(), frame by frame, whether anyone enters the café. The checks run in a fixed
 * order and each can end the frame: a café that is not open, staff still away, a tutorial visitor
 * due, a pending group, then the day's length and the countdown. A single kind that is drawn goes
 * through spawnVisitor() and pushVisitor() to seatVisitor(), while a drawn group is only noted by
 * startGroup() and comes in one member per call of spawnGroupMember(). Seats are first peeked at
 * to decide, and taken only in seatVisitor(), once the visitor exists.
 */
#include "Game/cVisitorGenerator.h"

#include "Data/cGameDb.h"
#include "Data/customerDraw.h"
#include "Data/sCustomerConfig.h"
#include "Data/sCustomerGroupConfig.h"
#include "Data/sRecipeConfig.h"
#include "Data/randomInt.h"
#include "Game/cCafeBuilder.h"
#include "Game/cafeActors.h"
#include "Game/cCafeDevices.h"
#include "Game/cCafeHudHandle.h"
#include "Game/cCafeProgress.h"
#include "Game/cCafeRegime.h"
#include "Game/cCafeStaff.h"
#include "Game/cCafeVisit.h"
#include "Game/cCafeVisitors.h"
#include "Game/sTut.h"
#include "Game/scene/cActionPointMap.h"
#include "Game/cRandomCafeGenerator.h"
#include "Game/scene/cClock.h"
#include "Game/scene/cGamePole.h"
#include "Game/scene/cGameVisitor.h"
#include "Game/scene/cVisitorQueue.h"
#include "ui/views/uiTextLine.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"
#include "utils/tezTime.h"
#include "utils/tezXmlManager.h"
#include "utils/tezXmlResource.h"

const char* const cVisitorGenerator::kSettingsFile = "game/VisitorGenerationInfo.xml";

namespace
{
    // A text line with no parent, configured from _root's child _name when it has one.
    tOwnedView<tez::cTextLine> makeTextLine(tez::iXml& _root, const char* _name)
    {
        tOwnedView<tez::cTextLine> line(new tez::cTextLine(nullptr));
        tez::iXml* element = nullptr;
        if (_root.getChild(_name, element))
            line->loadXML(element);
        return line;
    }

    // A free seat of the visit's floor, peeked at without taking it; null
    // when there is none.
    sActionPoint* peekSeat(const cCafeVisit& _visit)
    {
        cActionPointMap& points = _visit.get<cActionPointMap>();
        return points.takeFreeActionPoint(true);
    }

    // Asked for visitors that come alone, which need a queue place as well as a seat. Group
    // members are judged by their seat only.
    tez::Bool queueHasRoom(const cCafeVisit& _visit)
    {
        const cVisitorQueue& queue = _visit.get<cVisitorQueue>();
        return queue.getFreeCount() > 0;
    }
}

cVisitorGenerator::cVisitorGenerator(cCafeVisit& _visit, const cCafeDevices& _devices, cCafeVisitors& _visitors,
                                     cCafeStaff& _staff, cCafeProgress& _progress, cCafeRegime& _regime,
                                     const cCafeHudHandle& _hud, cCafeBuilder& _builder)
    : mVisit(_visit),
      mDevices(_devices),
      mVisitors(_visitors),
      mStaff(_staff),
      mProgress(_progress),
      mRegime(_regime),
      mHud(_hud),
      mBuilder(_builder)
{
    try
    {
        // root is borrowed from resource, so the handle stays in scope until both lines are
        // configured.
        tez::XmlResourcePtr resource = tez::cXmlManager::getXmlResource(kSettingsFile);
        tez::iXml& root = *resource->getXml();
        mFreqText = makeTextLine(root, "Freq");
        mPeriodText = makeTextLine(root, "Period");
    }
    catch (...)
    {
        tez::rethrowTraced("cVisitorGenerator::cVisitorGenerator()");
    }
}

// Defined here, where tez::cTextLine is a complete type; the header only declares it.
cVisitorGenerator::~cVisitorGenerator() = default;

void cVisitorGenerator::process()
{
    try
    {
        const tez::Int regime = mRegime.get();
        if (regime != cCafeRegime::REGIME_OPEN)
        {
            // A group on its way still comes in whole.
            if (mPendingGroup)
                spawnGroupMember();
            if (regime == cCafeRegime::REGIME_CLOSED)
                mStaff.setAway(true);
            return;
        }
        if (mStaff.isAway())
        {
            // No time runs and nobody is drawn until the staff is back. Even when this call finds
            // them back, arrivals resume with the next frame.
            mStaff.checkReturned();
            return;
        }
        if (mVisitors.isEmpty())
            mNextVisitorAllowed = true;
        // While this visitor is due, ordinary arrivals, groups and the day's time all stand still;
        // the visitor itself comes only into an empty café.
        if (isTutorialVisitorDue())
        {
            if (mVisitors.isEmpty())
                spawnTutorialVisitor();
            return;
        }
        // A member sent ends the frame, so the countdown and the day do not run while a group is
        // coming in.
        if (spawnGroupMember())
            return;
        // Until this tip is done, a new arrival waits for the café to empty. The return comes
        // before the clock, so the day stands still meanwhile.
        if (!tip("give_task").isDone() && !mVisitors.isEmpty())
            return;

        const tez::Float seconds = mVisit.get<tez::iTime>().getFrameTime();
        mNextVisitorCountdown -= seconds;
        mDayTime += seconds;
        cClock* clock = mVisit.askAfter<cClock>();
        if (clock && clock->isRunning())
            clock->advance(seconds);

        // Without a level nobody comes and the day cannot end, but the day time above has already
        // grown and keeps growing.
        const sLevelConfig* level = mProgress.getLevelConfig();
        if (!level)
            return;
        // With a period of 240 s, a frame of 0.5 s that starts at 239.8 gives 240.3 and ends the
        // day; the extra 0.3 s is dropped, as the day time restarts from 0.
        if (level->mPeriod <= mDayTime)
        {
            mProgress.updateLevelConfig(mVisit.askAfter<cGameDb>());
            mDayTime = 0.0f;
            // At 0 the countdown is already over in the first frame of the next day that reaches
            // it, so that day does not open with a wait.
            mNextVisitorCountdown = 0.0f;
            mNextVisitorAllowed = true;
            mRegime.set(cCafeRegime::REGIME_DAY_END, false);
            return;
        }
        if (mNextVisitorCountdown > 0.0f)
            return;
        // Drawn anew before it is known whether anyone can come: an arrival that fails for want of
        // a kind, a seat or a queue place is not tried again next frame but waits out the new
        // interval. With a range of 4 to 8 and a draw of 6, that is 6 s of counted time.
        mNextVisitorCountdown = randomRange(level->mCustomerFrequencyMax.x, level->mCustomerFrequencyMax.y);

        const sCustomerConfig* kind = drawVisitorKind();
        if (!kind)
            return;
        if (kind->mGroup)
        {
            // Only notes the group; its first member comes with a later call of
            // spawnGroupMember(), which looks for a seat member by member.
            startGroup(*kind->mGroup);
            return;
        }
        mPeekedActionPoint = peekSeat(mVisit);
        if (!queueHasRoom(mVisit) || !mPeekedActionPoint)
            return;
        if (cGameVisitor* visitor = spawnVisitor(kind, cGameVisitor::kNoGroup, nullptr, false))
        {
            visitor->setMaster(true);
            // Only a visitor that really came in alone is remembered. Groups leave this as it is,
            // so kind A, then a group, then A alone again is still refused.
            mLastSingleCustomer = kind;
            mNextVisitorAllowed = false;
        }
    }
    catch (...)
    {
        tez::rethrowTraced("cVisitorGenerator::process");
    }
}

sTut cVisitorGenerator::tip(const tez::String& _id) const
{
    return sTut(mVisit.askAfter<cTutorial>(), _id);
}

// An open tip asks for its visitor only once its device stands in the café; either of the two
// pairs is enough.
tez::Bool cVisitorGenerator::isTutorialVisitorDue()
{
    return (!tip("component_order").isDone() && mDevices.findByConfigName("syrup_chocolate")) ||
           (!tip("click_hand").isDone() && mDevices.findByConfigName("fridge_milk"));
}

void cVisitorGenerator::spawnTutorialVisitor()
{
    const cGameDb* db = mVisit.askAfter<cGameDb>();
    const sCustomerConfig* kind = db ? db->findCustomer("studentka") : nullptr;
    if (!kind)
        return;
    mPeekedActionPoint = peekSeat(mVisit);
    // The tutorial's visitor needs a seat and a queue place like any other.
    if (!mPeekedActionPoint || !queueHasRoom(mVisit))
        return;
    if (cGameVisitor* visitor = spawnVisitor(kind, cGameVisitor::kNoGroup, nullptr, false))
    {
        visitor->setMaster(true);
        mLastSingleCustomer = kind;
        mNextVisitorAllowed = false;
    }
}

const sCustomerConfig* cVisitorGenerator::drawOnce()
{
    // Rolled before the checks below, so a call uses up this random number even when the kind
    // turns out to be fixed or the database is missing.
    const tez::Float r = randomRange(0.0f, 1.0f);
    const cGameDb* db = mVisit.askAfter<cGameDb>();
    if (!db)
        return nullptr;
    // While this tip is open the draw is fixed. Once that customer has come alone,
    // drawVisitorKind() sees the same kind in all its draws and gives null, so no second one
    // follows.
    if (!tip("get_order").isDone())
        return db->findCustomer("studentka");
    const tez::UInt level =
        cRandomCafeGenerator::visitorLevel(mVisit.askAfter<cRandomCafeGenerator>(), mHud.getPlayerLevel());
    return drawCustomerKind(*db, level, r);
}

const sCustomerConfig* cVisitorGenerator::drawVisitorKind()
{
    // The same kind never comes alone twice in a row. When the draws keep
    // giving it (it may be the only kind there is), nobody comes this time.
    for (tez::UInt draw = 0; draw < kMaxRedraws; ++draw)
    {
        const sCustomerConfig* kind = drawOnce();
        if (!kind || kind->mGroup || kind != mLastSingleCustomer)
            return kind;
    }
    return nullptr;
}

void cVisitorGenerator::startGroup(const sCustomerGroupConfig& _group)
{
    if (mPendingGroup)
        return;
    const tez::UInt level =
        cRandomCafeGenerator::visitorLevel(mVisit.askAfter<cRandomCafeGenerator>(), mHud.getPlayerLevel());
    // Checked before any state changes: a group that cannot come uses up no group number and
    // leaves nothing pending.
    const std::vector<tez::UInt> candidates = candidateCompositions(_group, level);
    if (candidates.empty())
    {
        tez::log::warning("Customer group '" + _group.mId + "' has no composition that can come at this level");
        return;
    }
    mPendingGroup = &_group;
    mMemberIndex = 0;
    ++mGroupNumber;
    // The candidates are indices into the group's compositions, not compositions themselves. From
    // candidates {0, 2, 5} a draw of 1 stores 2.
    mCompositionIndex = candidates[size_t(randomInt(0, tez::Int(candidates.size()) - 1))];
    // 0 stays the number of visitors that came alone.
    if (mGroupNumber == cGameVisitor::kNoGroup)
        mGroupNumber = 1;
}

// Collected afresh on each call, so a member that has just joined is included. kNoGroup would
// match everyone who came alone, which is why seatVisitor() tells those apart first.
std::vector<cServable*> cVisitorGenerator::groupMembers(tez::UInt _groupNumber) const
{
    std::vector<cServable*> members;
    for (cGameVisitor* visitor : mVisitors.getVisitors())
        if (visitor->getGroupNumber() == _groupNumber)
            members.push_back(visitor);
    return members;
}

tez::Bool cVisitorGenerator::spawnGroupMember()
{
    try
    {
        // In an open café process() has already returned in these cases; here they also hold back
        // a group that is finishing its entry after the café stopped being open.
        if (!tip("component_order").isDone() && mDevices.findByConfigName("syrup_chocolate"))
            return false;
        if (!tip("click_hand").isDone() && mDevices.findByConfigName("fridge_milk") &&
            !mVisitors.isEmpty())
            return false;
        if (!mPendingGroup)
            return false;

        const sCustomerGroupConfig* group = mPendingGroup;
        cActionPointMap& points = mVisit.get<cActionPointMap>();
        // The last argument only peeks: the seat is looked for near the members already inside,
        // and seatVisitor() takes one later.
        sActionPoint* seat =
            points.findGroupActionPoint(groupMembers(mGroupNumber), group->mCount, true);
        mPeekedActionPoint = seat;
        // Neither index is checked, so both must fit the group: startGroup() sees to it for the
        // composition, and a restored state has to bring matching values.
        const sCustomerConfig* kind = group->mCompositions[mCompositionIndex][mMemberIndex];
        const bool turnedAway = !seat || group == mTurnedAwayGroup;
        if (cGameVisitor* visitor = spawnVisitor(kind, mGroupNumber, group, turnedAway))
        {
            visitor->setMaster(mMemberIndex == 0);
            if (!turnedAway)
                visitor->setActionPoint(seat);
        }
        // Advances even when no visitor could be made, so one missing kind cannot keep the group
        // pending forever.
        ++mMemberIndex;
        if (mMemberIndex == group->mCount)
        {
            mPendingGroup = nullptr;
            mMemberIndex = 0;
        }
        // Once one member is turned away, the rest follow. In a group of 3 whose second finds no
        // seat, the group is stored here and the third is sent out too; by then nothing is
        // pending, so null is stored and the same group can come afresh another time.
        if (turnedAway)
            mTurnedAwayGroup = mPendingGroup;
        mNextVisitorAllowed = false;
        return true;
    }
    catch (...)
    {
        tez::rethrowTraced("cVisitorGenerator::spawnGroupMember");
    }
}

cGameVisitor* cVisitorGenerator::spawnVisitor(const sCustomerConfig* _customer, tez::UInt _groupNumber,
                                              const sCustomerGroupConfig* _group, tez::Bool _sentOut)
{
    if (!_customer)
        return nullptr;
    // With the counter at 7, the kind "studentka" gives the name "studentka7".
    const tez::String name = _customer->mId + std::to_string(cGamePersonage::getInstanceCounter());
    return pushVisitor(_customer->mId, name, _groupNumber, _group, _sentOut);
}

cGameVisitor* cVisitorGenerator::pushVisitor(const tez::String& _customerId, const tez::String& _name,
                                             tez::UInt _groupNumber, const sCustomerGroupConfig* _group,
                                             tez::Bool _sentOut)
{
    try
    {
        if (mDevices.findByConfigName("syrup_caramel"))
            ++mVisitors.caramelArrivals();
        const cGamePole* pole = mVisit.askAfter<cGamePole>();
        cGameVisitor* visitor = mBuilder.addVisitor(
            _customerId, _name, true, pole ? pole->getEnterPoint() : sCellPoint(), _groupNumber, _group);
        if (!visitor)
            return nullptr;
        // Must come before the decision below, which depends on how many wishes were found.
        visitor->generateWishes();
        tez::String wishes;
        for (tez::UInt i = 0; i < visitor->getWishCount(); ++i)
            if (const sRecipeConfig* wish = visitor->getWishes()[i])
                wishes += " '" + wish->mId + "'";
        // A customer with wishes of its own that finds none of them on the
        // café's menu does not sit down to wait for nothing: it walks on.
        const sCustomerConfig* customer = visitor->getCustomer();
        // A customer whose configuration lists no wishes at all is still seated. One already
        // turned away is left out, so the log gives a single reason for leaving.
        const tez::Bool nothingToHave =
            !_sentOut && visitor->getWishCount() == 0 && customer && !customer->mWishes.empty();
        tez::log::info("Visitor '" + _name + "' (" + _customerId + ") comes in " +
                       (_group ? "with group " + std::to_string(_groupNumber) + " '" + _group->mId + "'"
                               : tez::String("alone")) +
                       (_sentOut ? " and is turned away" : "") + " at " +
                       std::to_string(tez::Int(mVisit.get<tez::iTime>().getTotalTime())) + " s of play, wishing" +
                       (wishes.empty() ? tez::String(" nothing") : wishes) +
                       (nothingToHave ? ", and walks on: the café makes nothing it wishes" : ""));
        if (_sentOut || nothingToHave)
            cafeActors::runTask("out", visitor);
        else
            seatVisitor(visitor, _group);
        return visitor;
    }
    catch (...)
    {
        tez::rethrowTraced("cVisitorGenerator::pushVisitor");
    }
}

void cVisitorGenerator::seatVisitor(cGameVisitor* _visitor, const sCustomerGroupConfig* _group)
{
    sActionPoint* seat = nullptr;
    cActionPointMap& points = mVisit.get<cActionPointMap>();
    // A group member is by now among the café's visitors, so the list passed on contains the
    // visitor being seated.
    if (_visitor->getGroupNumber() == cGameVisitor::kNoGroup)
        seat = points.takeFreeActionPoint(false);
    else
        seat = points.findGroupActionPoint(groupMembers(_visitor->getGroupNumber()),
                                            _group ? _group->mCount : 1, false);
    _visitor->setActionPoint(seat);
    _visitor->setArrived(true);
    _visitor->setGoingToSeat(true);
    _visitor->setSeatAssigned(true);
    // Only group members depend on this: one whose place has no device, or one that is not clean,
    // gets "move_to_table". A visitor alone takes the other task either way.
    const bool clean = seat && seat->device && seat->device->isClean();
    if (_visitor->getGroupNumber() == cGameVisitor::kNoGroup || clean)
        cafeActors::runTask("moving_action_point", _visitor);
    else
        cafeActors::runTask("move_to_table", _visitor);
}

// Leaves the pending group, its composition and the group number alone; those are dropped by
// clear().
void cVisitorGenerator::restart()
{
    mNextVisitorCountdown = 0.0f;
    mDayTime = 0.0f;
    mNextVisitorAllowed = true;
    mTurnedAwayGroup = nullptr;
    mLastSingleCustomer = nullptr;
    mPeekedActionPoint = nullptr;
    mMemberIndex = 0;
}

// The next group is number 1 again, and groupMembers() goes by number alone, so visitors of an
// earlier group must be gone by then or they would count as its members.
void cVisitorGenerator::clear()
{
    mPendingGroup = nullptr;
    mMemberIndex = 0;
    mCompositionIndex = 0;
    mGroupNumber = 0;
}

// With no pending group both indices become 0, whatever was passed. The group number must be the
// one the restored members carry, or the rest of their group would not be seated with them.
void cVisitorGenerator::restore(tez::Float _countdown, tez::Float _dayTime, const sCustomerGroupConfig* _pending,
                                tez::UInt _memberIndex, tez::UInt _compositionIndex, tez::UInt _groupNumber)
{
    mNextVisitorCountdown = _countdown;
    mDayTime = _dayTime;
    mPendingGroup = _pending;
    mMemberIndex = _pending ? _memberIndex : 0;
    mCompositionIndex = _pending ? _compositionIndex : 0;
    mGroupNumber = _groupNumber;
}
