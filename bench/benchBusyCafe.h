// The running café made busy, for the benchmarks that time it with many
// visitors. Tables come in as the floor's default layer lays its furniture
// (the café's own construction: made mounted, then placed). Visitors come in
// through the café's own arrival (cGameProfile::spawnVisitor: on the
// entrance cell, their wishes drawn, sent to the seat the café finds them),
// one per call of arrive(): the members of a group of the database (its
// first composition, under a new group number) one after another, the
// largest group that fits both the visitors still wanted and a free table,
// else a visitor of a kind that comes alone, while a table is free. The
// café's own generation goes on beside it (in a new café, the tutorial's
// first visitor comes and the tutorial then holds the others back).
// keepCooking() keeps every device of the café at work: a cooking device
// that stopped starts a batch of its full output, a loading device that is
// not loading starts loading output 0 full.
#pragma once

#include "Data/cGameDb.h"
#include "Data/sCellPoint.h"
#include "Data/sCustomerConfig.h"
#include "Data/sCustomerGroupConfig.h"
#include "Data/sDeviceConfig.h"
#include "Data/sPoleCell.h"
#include "Game/cGameProfile.h"
#include "Game/scene/cActionPointMap.h"
#include "Game/scene/cGameDevice.h"
#include "Game/scene/cGamePole.h"
#include "Game/scene/cGameVisitor.h"

#include <vector>

class cBusyCafe
{
public:
    // Tables of _configId laid with their centres on _centres, each only
    // where every cell within _reach of its centre (the table's own and an
    // aisle around them) is free; how many were laid.
    static int layTables(const tez::String& _configId, const std::vector<sCellPoint>& _centres, tez::Int _reach)
    {
        cGameProfile* cafe = cGameProfile::getInstance();
        int laid = 0;
        for (const sCellPoint& centre : _centres)
        {
            if (!isFree(centre, _reach))
                continue;
            if (cGameDevice* table = cafe->createBaseDevice(_configId, centre, true, -1))
            {
                cafe->addDevice(centre, table);
                ++laid;
            }
        }
        return laid;
    }

    // One arrival toward _target visitors in the café; false when it holds
    // that many already or has no table for another.
    bool arrive(size_t _target)
    {
        cGameProfile* cafe = cGameProfile::getInstance();
        if (!mGroup)
        {
            const size_t present = cafe->getVisitors().size();
            if (present >= _target)
                return false;
            mGroup = fittingGroup(tez::UInt(_target - present));
            if (!mGroup)
                return comeAlone();
            cafe->setGroupNumber(cafe->getGroupNumber() + 1);
            mMember = 0;
        }
        const sCustomerConfig* kind = mGroup->mCompositions.front()[mMember];
        cGameVisitor* visitor = cafe->spawnVisitor(kind, cafe->getGroupNumber(), mGroup, false);
        if (visitor)
            visitor->setMaster(mMember == 0);
        if (++mMember == mGroup->mCount)
            mGroup = nullptr;
        return visitor != nullptr;
    }

    // Every device that cooks or loads at work again; how many are at work.
    static int keepCooking()
    {
        int working = 0;
        for (cGameDevice* device : cGameProfile::getInstance()->getDevices())
        {
            const sDeviceConfig* config = device->getConfig();
            if (!config)
                continue;
            if (device->isCookingDevice() && !device->isCooking())
                device->startCooking(config->mOutputCount);
            else if (device->usesLoading() && !device->isLoading())
                device->startLoading(config->mOutputCount, 0);
            working += device->isCooking() || device->isLoading() ? 1 : 0;
        }
        return working;
    }

private:
    static bool isFree(const sCellPoint& _centre, tez::Int _reach)
    {
        const cGamePole* pole = cGamePole::getInstance();
        for (tez::Int x = _centre.mX - _reach; x <= _centre.mX + _reach; ++x)
            for (tez::Int y = _centre.mY - _reach; y <= _centre.mY + _reach; ++y)
            {
                const sPoleCell* cell = pole->getCell(x, y);
                if (!cell || cell->mState != sPoleCell::STATE_FREE)
                    return false;
            }
        return true;
    }

    // The largest group of at most _wanted members that finds a free table,
    // the groups of one size taken in turn; null when none does.
    const sCustomerGroupConfig* fittingGroup(tez::UInt _wanted)
    {
        cActionPointMap* points = cActionPointMap::getInstance();
        std::vector<const sCustomerGroupConfig*> fitting;
        for (const auto& each : cGameDb::getInstance()->getCustomerGroups())
        {
            const sCustomerGroupConfig& group = each.second;
            if (group.mCount < 2 || group.mCount > _wanted || group.mCompositions.empty() ||
                (!fitting.empty() && group.mCount < fitting.front()->mCount) ||
                !points->findGroupActionPoint({}, group.mCount, true))
                continue;
            if (!fitting.empty() && group.mCount > fitting.front()->mCount)
                fitting.clear();
            fitting.push_back(&group);
        }
        return fitting.empty() ? nullptr : fitting[mGroupTurn++ % fitting.size()];
    }

    // A visitor of a kind that comes alone, the kinds taken in turn, when a
    // table is free.
    bool comeAlone()
    {
        if (!cActionPointMap::getInstance()->takeFreeActionPoint(true))
            return false;
        std::vector<const sCustomerConfig*> alone;
        for (const auto& each : cGameDb::getInstance()->getCustomers())
            if (!each.second.mGroup)
                alone.push_back(&each.second);
        if (alone.empty())
            return false;
        cGameVisitor* visitor = cGameProfile::getInstance()->spawnVisitor(alone[mAloneTurn++ % alone.size()],
                                                                          cGameVisitor::kNoGroup, nullptr, false);
        if (visitor)
            visitor->setMaster(true);
        return visitor != nullptr;
    }

    const sCustomerGroupConfig* mGroup = nullptr;
    tez::UInt mMember = 0;
    size_t mGroupTurn = 0;
    size_t mAloneTurn = 0;
};
