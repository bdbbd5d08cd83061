// The running café's visitors: the faces of the visitor generation, of the
// builder's visitors and of the visitors' spacing (cCafeVisitors), the
// staff's return after the café reopens, and the café's emptiness at the
// day end.
#include "Game/cGameProfile.h"

#include "Game/cCafeBuilder.h"
#include "Game/cCafeVisit.h"
#include "Game/cVisitorGenerator.h"
#include "Game/scene/cCourierManager.h"
#include "Game/scene/cGamePersonal.h"
#include "Game/scene/cGamePole.h"
#include "Game/scene/cGameVisitor.h"
#include "utils/tezCallStack.h"
#include "utils/tezGlobals.h"

// ---- Visitor generation (cVisitorGenerator) -------------------------------

void cGameProfile::processVisitors()
{
    // The methods of this section keep no state: each forwards to mGenerator without testing it,
    // so the generator must exist before any of them is called, the getters included.
    mGenerator->process();
}

tez::Bool cGameProfile::spawnGroupMember()
{
    return mGenerator->spawnGroupMember();
}

cGameVisitor* cGameProfile::spawnVisitor(const sCustomerConfig* _customer, tez::UInt _groupNumber,
                                         const sCustomerGroupConfig* _group, tez::Bool _sentOut)
{
    return mGenerator->spawnVisitor(_customer, _groupNumber, _group, _sentOut);
}

cGameVisitor* cGameProfile::pushVisitor(const tez::String& _customerId, const tez::String& _name,
                                        tez::UInt _groupNumber, const sCustomerGroupConfig* _group,
                                        tez::Bool _sentOut)
{
    // Names the customer by id and brings the visitor's own name, where spawnVisitor takes the
    // customer's record; the group and _sentOut pass through unchanged in both.
    return mGenerator->pushVisitor(_customerId, _name, _groupNumber, _group, _sentOut);
}

tez::Float cGameProfile::getNextVisitorCountdown() const
{
    return mGenerator->getNextVisitorCountdown();
}

tez::Float cGameProfile::getDayTime() const
{
    return mGenerator->getDayTime();
}

const sCustomerGroupConfig* cGameProfile::getPendingGroup() const
{
    return mGenerator->getPendingGroup();
}

tez::UInt cGameProfile::getMemberIndex() const
{
    return mGenerator->getMemberIndex();
}

tez::UInt cGameProfile::getCompositionIndex() const
{
    return mGenerator->getCompositionIndex();
}

tez::UInt cGameProfile::getGroupNumber() const
{
    return mGenerator->getGroupNumber();
}

void cGameProfile::setGroupNumber(tez::UInt _number)
{
    mGenerator->setGroupNumber(_number);
}

const sCustomerConfig* cGameProfile::getLastSingleCustomer() const
{
    return mGenerator->getLastSingleCustomer();
}

const sActionPoint* cGameProfile::getPeekedActionPoint() const
{
    return mGenerator->getPeekedActionPoint();
}

const sCustomerGroupConfig* cGameProfile::getTurnedAwayGroup() const
{
    return mGenerator->getTurnedAwayGroup();
}

// ---- The visitors in the café ----------------------------------------------

cGameVisitor* cGameProfile::createVisitor(const tez::String& _customerId, cGameProfile* _cafe,
                                          const tez::String& _name)
{
    try
    {
        // This profile's builder makes the visitor, but the visitor joins the list of _cafe, which
        // may be another profile. With _cafe null this method lists it nowhere, so the caller has
        // to hold on to the pointer it gets back.
        cGameVisitor* visitor =
            mBuilder->createVisitor(_customerId, _name, false, sCellPoint(), tez::UInt(-1), nullptr);
        if (visitor && _cafe)
            _cafe->mVisitors.add(visitor);
        return visitor;
    }
    catch (...)
    {
        // Nothing follows the catch in a method that must answer a pointer, so rethrowTraced has
        // to leave by throwing.
        tez::rethrowTraced("cGameProfile::createVisitor");
    }
}

void cGameProfile::removeVisitor(cGameVisitor* _visitor)
{
    mBuilder->removeVisitor(_visitor);
}

tez::Bool cGameProfile::removeVisitorActor(cGamePersonage* _character)
{
    // Matches by address, so a personage outside the visitor list is left alone and answers false.
    for (cGameVisitor* visitor : mVisitors.getVisitors())
        if (visitor == _character)
        {
            // The return right after the removal matters: the removal may change the list being
            // walked, and the loop must not step on from there.
            removeVisitor(visitor);
            return true;
        }
    return false;
}

void cGameProfile::enableVisitors(tez::Bool _enable)
{
    try
    {
        // Staff on the scene are switched together with the visitors. An exception part way leaves
        // those after it in their former state.
        for (cGameVisitor* visitor : mVisitors.getVisitors())
            visitor->setEnabled(_enable, true);
        for (cGamePersonal* member : mStaff.getOnScene())
            member->setEnabled(_enable, true);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameProfile::enableVisitors");
    }
}

void cGameProfile::setVisitorsVisible(const tez::Bool& _visible)
{
    // Unlike enableVisitors, this leaves the staff as they are.
    for (cGameVisitor* visitor : mVisitors.getVisitors())
        visitor->setVisible(_visible, true);
}

tez::Bool cGameProfile::isCafeEmpty() const
{
    const cGamePole* pole = mVisit.askAfter<cGamePole>();
    const sPoleCell* door = pole ? pole->getCell(kDoorCellX, kDoorCellY) : nullptr;
    // No pole, or no cell at the door's place, leaves no depth to compare with. The café is then
    // empty only once the visitor list is, and the courier is not asked about.
    if (!door)
        return mVisitors.isEmpty();
    // The courier's home may lie anywhere on the floor: it is out of the
    // café while it has no order in hand or is away delivering one, and
    // otherwise only beyond the door like a visitor.
    const cCourierManager& couriers = mVisit.get<cCourierManager>();
    if (const cGamePersonal* courier = couriers.findCourier())
    {
        // With the door at z 10, a busy and visible courier at 12 keeps the café occupied; one at
        // exactly 10 does not, nor does a hidden one wherever it stands.
        const tez::Bool busy = couriers.isOrderTaken() || couriers.getAcceptedOrder();
        if (busy && courier->isVisible() && courier->getPosition().z > door->mZ)
            return false;
    }
    // A visitor stops counting once it is leaving and its z is no greater than the door's: with
    // the door at 10, a leaving visitor at 9 is out and one at 11 is still in. One not yet leaving
    // counts even beyond the door.
    for (const cGameVisitor* visitor : mVisitors.getVisitors())
        if (!visitor->isLeaving() || visitor->getPosition().z > door->mZ)
            return false;
    return true;
}

tez::Bool cGameProfile::isVisitorAhead(cGameVisitor* _visitor)
{
    return mVisitors.isVisitorAhead(_visitor, mVisit.askAfter<cGamePole>());
}

tez::String cGameProfile::generateOrderName()
{
    return tez::nameGenerator(tez::NG_GENERIC).generate();
}

void cGameProfile::checkPersonalReturned()
{
    mStaff.checkReturned();
}
