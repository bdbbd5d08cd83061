// The running café's visitors: the faces of the visitor generation (with
// the staff's return after the café reopens) and of the builder's visitors,
// the visitors' spacing and the café's emptiness at the day end.
#include "Game/cGameProfile.h"

#include "Game/cCafeBuilder.h"
#include "Game/cVisitorGenerator.h"
#include "Game/scene/cCourierManager.h"
#include "Game/scene/cGamePersonal.h"
#include "Game/scene/cGamePole.h"
#include "Game/scene/cGameVisitor.h"
#include "utils/tezCallStack.h"
#include "utils/tezGlobals.h"

#include <algorithm>

namespace
{
    // The direction on the floor, without height, of unit length (zero stays zero).
    tez::Vector3 floorDirection(const tez::Vector3& _direction)
    {
        tez::Vector3 flat(_direction.x, 0.0f, _direction.z);
        flat.normalise();
        return flat;
    }
}

// ---- Visitor generation (cVisitorGenerator) -------------------------------

void cGameProfile::processVisitors()
{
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
        cGameVisitor* visitor =
            mBuilder->createVisitor(_customerId, _name, false, sCellPoint(), tez::UInt(-1), nullptr);
        if (visitor && _cafe)
        {
            _cafe->mState.mVisitors.push_back(visitor);
            _cafe->mState.mVisitorIndex.invalidate();
        }
        return visitor;
    }
    catch (...)
    {
        tez::rethrowTraced("cGameProfile::createVisitor");
    }
}

void cGameProfile::removeVisitor(cGameVisitor* _visitor)
{
    mBuilder->removeVisitor(_visitor);
}

tez::Bool cGameProfile::removeVisitorActor(cGamePersonage* _character)
{
    for (cGameVisitor* visitor : mState.mVisitors)
        if (visitor == _character)
        {
            removeVisitor(visitor);
            return true;
        }
    return false;
}

void cGameProfile::enableVisitors(tez::Bool _enable)
{
    try
    {
        for (cGameVisitor* visitor : mState.mVisitors)
            visitor->setEnabled(_enable, true);
        for (cGamePersonal* member : mState.mPersonalOnScene)
            member->setEnabled(_enable, true);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameProfile::enableVisitors");
    }
}

void cGameProfile::setVisitorsVisible(const tez::Bool& _visible)
{
    for (cGameVisitor* visitor : mState.mVisitors)
        visitor->setVisible(_visible, true);
}

tez::Bool cGameProfile::isCafeEmpty() const
{
    const cGamePole* pole = cGamePole::getInstance();
    const sPoleCell* door = pole ? pole->getCell(kDoorCellX, kDoorCellY) : nullptr;
    if (!door)
        return mState.mVisitors.empty();
    // The courier's home may lie anywhere on the floor: it is out of the
    // café while it has no order in hand or is away delivering one, and
    // otherwise only beyond the door like a visitor.
    const cCourierManager* couriers = cCourierManager::getInstance();
    if (const cGamePersonal* courier = couriers ? couriers->findCourier() : nullptr)
    {
        const tez::Bool busy = couriers->isOrderTaken() || couriers->getAcceptedOrder();
        if (busy && courier->isVisible() && courier->getPosition().z > door->mZ)
            return false;
    }
    for (const cGameVisitor* visitor : mState.mVisitors)
        if (!visitor->isLeaving() || visitor->getPosition().z > door->mZ)
            return false;
    return true;
}

void cGameProfile::fileVisitors()
{
    const cGamePole* pole = cGamePole::getInstance();
    const tez::Float floorCell = pole ? std::max(pole->getCellSize().x, pole->getCellSize().y) : 0.0f;
    // Cells no smaller than the spacing: an ask looks into at most three
    // by three of them.
    mState.mVisitorIndex.clear(std::max(floorCell, kVisitorSpacing));
    for (const cGameVisitor* visitor : mState.mVisitors)
        mState.mVisitorIndex.file(visitor, visitor->getPosition());
}

tez::Bool cGameProfile::isVisitorAhead(cGameVisitor* _visitor)
{
    const tez::Vector3 direction = floorDirection(_visitor->getFacing());
    const tez::Vector3 here = _visitor->getPosition();
    // Every visitor asks this every frame: only those filed near it are
    // looked at, and of them the place tells first whether one is near
    // enough to count, before its animation and facing are looked at.
    if (mState.mVisitorIndex.needsFiling(_visitor))
        fileVisitors();
    mState.mVisitorIndex.noteAsk(_visitor, here);
    const auto walksAhead = [&](const cGameVisitor* _other) {
        if (_other == _visitor)
            return false;
        const tez::Vector3 offset = _other->getPosition() - here;
        if (offset.x * direction.x + offset.z * direction.z < 0.0f || offset.length() > kVisitorSpacing)
            return false;
        return _other->isPlayingMoveAnimation() && floorDirection(_other->getFacing()).dotProduct(direction) > 0.0f;
    };
    if (mState.mVisitorIndex.anyNear(here, kVisitorSpacing, walksAhead))
    {
        if (!_visitor->isSlowed())
        {
            _visitor->setCurrentSpeed(cGameVisitor::kSlowSpeed);
            _visitor->setSlowed(true);
        }
        return true;
    }
    _visitor->setSlowed(false);
    _visitor->setCurrentSpeed(_visitor->getNormalSpeed());
    return false;
}

tez::String cGameProfile::generateOrderName()
{
    return tez::nameGenerator(tez::NG_GENERIC).generate();
}

void cGameProfile::checkPersonalReturned()
{
    mGenerator->checkPersonalReturned();
}
