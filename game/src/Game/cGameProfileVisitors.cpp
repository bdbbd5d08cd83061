// The running café's visitors: who comes in and when, groups and their
// seats, the café day, the spacing of walking visitors and the staff's
// return after the café reopens.
#include "Game/cGameProfile.h"

#include "Game/sTut.h"
#include "Data/cGameDb.h"
#include "Data/customerDraw.h"
#include "Data/randomInt.h"
#include "Game/scene/cActionPointMap.h"
#include "Game/scene/cClock.h"
#include "Game/scene/cCourierManager.h"
#include "Game/scene/cGamePersonal.h"
#include "Game/scene/cGamePole.h"
#include "Game/scene/cGameVisitor.h"
#include "Game/scene/cVisitorQueue.h"
#include "scene/sceneActorManager.h"
#include "scene/sceneScene.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"
#include "utils/tezTime.h"
#include "utils/tezXmlManager.h"
#include "utils/tezXmlResource.h"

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

    sActionPoint* peekSeat()
    {
        cActionPointMap* points = cActionPointMap::getInstance();
        return points ? points->takeFreeActionPoint(true) : nullptr;
    }

    tez::Bool queueHasRoom()
    {
        const cVisitorQueue* queue = cVisitorQueue::getInstance();
        return queue && queue->getFreeCount() > 0;
    }
}

void cGameProfile::processVisitors()
{
    try
    {
        if (mRegime.get() != cCafeRegime::REGIME_OPEN)
        {
            // A group on its way still comes in whole.
            if (mPendingGroup)
                spawnGroupMember();
            if (mRegime.get() == cCafeRegime::REGIME_CLOSED)
                mPersonalAway = true;
            return;
        }
        if (mPersonalAway)
        {
            checkPersonalReturned();
            return;
        }
        if (mVisitors.empty())
            mNextVisitorAllowed = true;
        if (isTutorialVisitorDue())
        {
            if (mVisitors.empty())
                spawnTutorialVisitor();
            return;
        }
        if (spawnGroupMember())
            return;
        if (!tip("give_task").isDone() && !mVisitors.empty())
            return;

        const tez::Float seconds = tez::iTime::getInstance()->getFrameTime();
        mNextVisitorCountdown -= seconds;
        mDayTime += seconds;
        cClock* clock = cClock::getInstance();
        if (clock && clock->isRunning())
            clock->advance(seconds);

        if (!mLevelConfig)
            return;
        if (mLevelConfig->mPeriod <= mDayTime)
        {
            updateLevelConfig();
            mDayTime = 0.0f;
            mNextVisitorCountdown = 0.0f;
            mNextVisitorAllowed = true;
            mRegime.set(cCafeRegime::REGIME_DAY_END, false);
            return;
        }
        if (mNextVisitorCountdown > 0.0f)
            return;
        mNextVisitorCountdown =
            randomRange(mLevelConfig->mCustomerFrequencyMax.x, mLevelConfig->mCustomerFrequencyMax.y);

        const sCustomerConfig* kind = drawVisitorKind();
        if (!kind)
            return;
        if (kind->mGroup)
        {
            startGroup(*kind->mGroup);
            return;
        }
        mPeekedActionPoint = peekSeat();
        if (!queueHasRoom() || !mPeekedActionPoint)
            return;
        if (cGameVisitor* visitor = spawnVisitor(kind, cGameVisitor::kNoGroup, nullptr, false))
        {
            visitor->setMaster(true);
            mLastSingleCustomer = kind;
            mNextVisitorAllowed = false;
        }
    }
    catch (...)
    {
        tez::rethrowTraced("cGameProfile::processVisitors");
    }
}

tez::Bool cGameProfile::isTutorialVisitorDue()
{
    return (!tip("component_order").isDone() && findDeviceByConfigName("syrup_chocolate")) ||
           (!tip("click_hand").isDone() && findDeviceByConfigName("fridge_milk"));
}

void cGameProfile::spawnTutorialVisitor()
{
    const cGameDb* db = cGameDb::getInstance();
    const sCustomerConfig* kind = db ? db->findCustomer("studentka") : nullptr;
    if (!kind)
        return;
    mPeekedActionPoint = peekSeat();
    // The tutorial's visitor needs a seat and a queue place like any other.
    if (!mPeekedActionPoint || !queueHasRoom())
        return;
    if (cGameVisitor* visitor = spawnVisitor(kind, cGameVisitor::kNoGroup, nullptr, false))
    {
        visitor->setMaster(true);
        mLastSingleCustomer = kind;
        mNextVisitorAllowed = false;
    }
}

const sCustomerConfig* cGameProfile::drawOnce()
{
    const tez::Float r = randomRange(0.0f, 1.0f);
    const cGameDb* db = cGameDb::getInstance();
    if (!db)
        return nullptr;
    if (!tip("get_order").isDone())
        return db->findCustomer("studentka");
    return drawCustomerKind(*db, getPlayerLevel(), r);
}

const sCustomerConfig* cGameProfile::drawVisitorKind()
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

void cGameProfile::startGroup(const sCustomerGroupConfig& _group)
{
    if (mPendingGroup)
        return;
    const std::vector<tez::UInt> candidates = candidateCompositions(_group, getPlayerLevel());
    if (candidates.empty())
    {
        tez::log::warning("Customer group '" + _group.mId + "' has no composition that can come at this level");
        return;
    }
    mPendingGroup = &_group;
    mMemberIndex = 0;
    ++mGroupNumber;
    mCompositionIndex = candidates[size_t(randomInt(0, tez::Int(candidates.size()) - 1))];
    // 0 stays the number of visitors that came alone.
    if (mGroupNumber == cGameVisitor::kNoGroup)
        mGroupNumber = 1;
}

std::vector<cServable*> cGameProfile::groupMembers(tez::UInt _groupNumber) const
{
    std::vector<cServable*> members;
    for (cGameVisitor* visitor : mVisitors)
        if (visitor->getGroupNumber() == _groupNumber)
            members.push_back(visitor);
    return members;
}

tez::Bool cGameProfile::spawnGroupMember()
{
    try
    {
        if (!tip("component_order").isDone() && findDeviceByConfigName("syrup_chocolate"))
            return false;
        if (!tip("click_hand").isDone() && findDeviceByConfigName("fridge_milk") && !mVisitors.empty())
            return false;
        if (!mPendingGroup)
            return false;

        const sCustomerGroupConfig* group = mPendingGroup;
        cActionPointMap* points = cActionPointMap::getInstance();
        sActionPoint* seat =
            points ? points->findGroupActionPoint(groupMembers(mGroupNumber), group->mCount, true) : nullptr;
        mPeekedActionPoint = seat;
        const sCustomerConfig* kind = group->mCompositions[mCompositionIndex][mMemberIndex];
        const bool turnedAway = !seat || group == mTurnedAwayGroup;
        if (cGameVisitor* visitor = spawnVisitor(kind, mGroupNumber, group, turnedAway))
        {
            visitor->setMaster(mMemberIndex == 0);
            if (!turnedAway)
                visitor->setActionPoint(seat);
        }
        ++mMemberIndex;
        if (mMemberIndex == group->mCount)
        {
            mPendingGroup = nullptr;
            mMemberIndex = 0;
        }
        if (turnedAway)
            mTurnedAwayGroup = mPendingGroup;
        mNextVisitorAllowed = false;
        return true;
    }
    catch (...)
    {
        tez::rethrowTraced("cGameProfile::spawnGroupMember");
    }
}

cGameVisitor* cGameProfile::spawnVisitor(const sCustomerConfig* _customer, tez::UInt _groupNumber,
                                         const sCustomerGroupConfig* _group, tez::Bool _sentOut)
{
    if (!_customer)
        return nullptr;
    const tez::String name = _customer->mId + std::to_string(cGamePersonage::getInstanceCounter());
    return pushVisitor(_customer->mId, name, _groupNumber, _group, _sentOut);
}

cGameVisitor* cGameProfile::makeVisitor(const tez::String& _customerId, const tez::String& _name, tez::Bool _visible,
                                        const sCellPoint& _cell, tez::UInt _groupNumber,
                                        const sCustomerGroupConfig* _group)
{
    const cGameDb* db = cGameDb::getInstance();
    const sCustomerConfig* kind = db ? db->findCustomer(_customerId) : nullptr;
    if (!kind)
        return nullptr;
    tez::XmlResourcePtr description = tez::cXmlManager::getXmlResource(kind->mGeometry);
    cGameVisitor* visitor = new cGameVisitor(_name);
    try
    {
        visitor->setCustomer(kind);
        visitor->loadXML(description->getXml());
        visitor->setVisible(_visible, true);
        visitor->setEnabled(true, true);
        visitor->setCellPos(_cell.mX, _cell.mY);
        visitor->setGroupNumber(_groupNumber);
        visitor->setGroup(_group);
        if (mScene)
            mScene->addActor(visitor);
    }
    catch (...)
    {
        // A visitor whose description cannot be read does not stay half made.
        discardActor(visitor);
        throw;
    }
    return visitor;
}

cGameVisitor* cGameProfile::pushVisitor(const tez::String& _customerId, const tez::String& _name,
                                        tez::UInt _groupNumber, const sCustomerGroupConfig* _group,
                                        tez::Bool _sentOut)
{
    try
    {
        if (findDeviceByConfigName("syrup_caramel"))
            ++mCaramelArrivals;
        const cGamePole* pole = cGamePole::getInstance();
        cGameVisitor* visitor =
            makeVisitor(_customerId, _name, true, pole ? pole->getEnterPoint() : sCellPoint(), _groupNumber, _group);
        if (!visitor)
            return nullptr;
        mVisitors.push_back(visitor);
        if (_sentOut)
            runTask("out", visitor);
        else
            seatVisitor(visitor, _group);
        return visitor;
    }
    catch (...)
    {
        tez::rethrowTraced("cGameProfile::pushVisitor");
    }
}

void cGameProfile::seatVisitor(cGameVisitor* _visitor, const sCustomerGroupConfig* _group)
{
    sActionPoint* seat = nullptr;
    if (cActionPointMap* points = cActionPointMap::getInstance())
    {
        if (_visitor->getGroupNumber() == cGameVisitor::kNoGroup)
            seat = points->takeFreeActionPoint(false);
        else
            seat = points->findGroupActionPoint(groupMembers(_visitor->getGroupNumber()),
                                                _group ? _group->mCount : 1, false);
    }
    _visitor->setActionPoint(seat);
    _visitor->setArrived(true);
    _visitor->setBusy(true);
    const bool clean = seat && seat->mDevice && seat->mDevice->isClean();
    if (_visitor->getGroupNumber() == cGameVisitor::kNoGroup || clean)
        runTask("moving_action_point", _visitor);
    else
        runTask("move_to_table", _visitor);
}

void cGameProfile::removeVisitor(cGameVisitor* _visitor)
{
    try
    {
        if (_visitor->getQueuePlace() != -1)
        {
            if (cVisitorQueue* queue = cVisitorQueue::getInstance())
                queue->freePlace(_visitor->getQueuePlace());
            _visitor->setQueuePlace(-1);
        }
        _visitor->freeActionPoint();
        mVisitors.erase(std::remove(mVisitors.begin(), mVisitors.end(), _visitor), mVisitors.end());
        discardActor(_visitor);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameProfile::removeVisitor");
    }
}

void cGameProfile::enableVisitors(tez::Bool _enable)
{
    try
    {
        for (cGameVisitor* visitor : mVisitors)
            visitor->setEnabled(_enable, true);
        for (cGamePersonal* member : mPersonalOnScene)
            member->setEnabled(_enable, true);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameProfile::enableVisitors");
    }
}

void cGameProfile::setVisitorsVisible(const tez::Bool& _visible)
{
    for (cGameVisitor* visitor : mVisitors)
        visitor->setVisible(_visible, true);
}

tez::Bool cGameProfile::isCafeEmpty() const
{
    const cGamePole* pole = cGamePole::getInstance();
    const sPoleCell* door = pole ? pole->getCell(kDoorCellX, kDoorCellY) : nullptr;
    if (!door)
        return mVisitors.empty();
    const cCourierManager* couriers = cCourierManager::getInstance();
    if (const cGamePersonal* courier = couriers ? couriers->findCourier() : nullptr)
        if (courier->getPosition().z > door->mZ)
            return false;
    for (const cGameVisitor* visitor : mVisitors)
        if (!visitor->isLeaving() || visitor->getPosition().z > door->mZ)
            return false;
    return true;
}

tez::Bool cGameProfile::isVisitorAhead(cGameVisitor* _visitor)
{
    const tez::Vector3 direction = floorDirection(_visitor->getDirection());
    for (const cGameVisitor* other : mVisitors)
    {
        if (other == _visitor || !other->isPlayingStoredAnimation())
            continue;
        const tez::Vector3 offset = other->getPosition() - _visitor->getPosition();
        if (offset.x * direction.x + offset.z * direction.z < 0.0f)
            continue;
        if (floorDirection(other->getDirection()).dotProduct(direction) <= 0.0f)
            continue;
        if (offset.length() > kVisitorSpacing)
            continue;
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

void cGameProfile::checkPersonalReturned()
{
    bool allBack = true;
    for (cGamePersonal* member : mPersonalOnScene)
    {
        const sPersonalConfig* config = member->getConfig();
        if (!config || config->mType == sPersonalConfig::KIND_COURIER ||
            config->mType == sPersonalConfig::KIND_MUSICIAN)
            continue;
        const sCellPoint prefer{config->mPreferCellX, config->mPreferCellY};
        if (member->isPlayingStoredAnimation() || !(member->getCellPos() == prefer))
        {
            allBack = false;
            break;
        }
        member->selectTarget(false);
    }
    mPersonalAway = !allBack;
}
