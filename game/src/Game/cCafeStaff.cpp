/*
 * Keeps the staff as lists of pointers and moves members between the on-scene and off-scene lists
 * by their record's Id. A member enters through add and is in neither scene list until putOnScene
 * or takeOffScene names its record. The spacing and return checks walk only the on-scene list, so
 * a member taken off no longer affects them. The slots are separate data with their own row in the
 * save.
 */
#include "Game/cCafeStaff.h"

#include "Data/iArch.h"
#include "Data/sPersonalConfig.h"
#include "Data/sPoleCell.h"
#include "Game/scene/cGamePersonal.h"

#include <algorithm>

void cCafeStaff::add(cGamePersonal* _member)
{
    mPersonal.push_back(_member);
}

cCafeStaff::tPersonalList cCafeStaff::takeAll()
{
    tPersonalList members;
    // Swapping with a fresh list empties mPersonal and keeps the order; the slots and the away
    // flag stay as they were.
    members.swap(mPersonal);
    mOnScene.clear();
    mOffScene.clear();
    return members;
}

cGamePersonal* cCafeStaff::findByConfig(const tez::String& _configId) const
{
    for (cGamePersonal* member : mPersonal)
        if (member->getConfig() && member->getConfig()->mId == _configId)
            return member;
    return nullptr;
}

tez::Bool cCafeStaff::isOnScene(const tez::String& _configId) const
{
    for (const cGamePersonal* member : mOnScene)
        if (member->getConfig() && member->getConfig()->mId == _configId)
            return true;
    return false;
}

void cCafeStaff::putOnScene(const tez::String& _configId)
{
    cGamePersonal* member = findByConfig(_configId);
    if (!member)
        return;
    // A member stands on the scene once, however often it is added: a
    // second entry would keep it there after it was taken off.
    if (std::find(mOnScene.begin(), mOnScene.end(), member) == mOnScene.end())
        mOnScene.push_back(member);
    member->setVisible(true, true);
    member->setEnabled(true, true);
    tPersonalList::iterator off = std::find(mOffScene.begin(), mOffScene.end(), member);
    if (off != mOffScene.end())
        mOffScene.erase(off);
}

void cCafeStaff::takeOffScene(const tez::String& _configId)
{
    cGamePersonal* member = findByConfig(_configId);
    if (!member)
        return;
    if (std::find(mOffScene.begin(), mOffScene.end(), member) == mOffScene.end())
        mOffScene.push_back(member);
    member->cancelJob();
    member->setVisible(false, true);
    member->setEnabled(false, true);
    member->onRemovedFromScene();
    tPersonalList::iterator on = std::find(mOnScene.begin(), mOnScene.end(), member);
    if (on != mOnScene.end())
        mOnScene.erase(on);
}

tez::Bool cCafeStaff::keepApart(cGamePersonal* _member)
{
    for (const cGamePersonal* other : mOnScene)
    {
        if (other == _member || other->isIdle())
            continue;
        // A neighbour already kept apart doesn't count, so two close members don't both wait: once
        // the first is flagged, the second finds no one to wait for. A distance of exactly
        // kSpacing still counts as close.
        if (other->getPosition().distance(_member->getPosition()) <= kSpacing && !other->isKeptApart())
        {
            _member->setKeptApart(true);
            return true;
        }
    }
    _member->setKeptApart(false);
    return false;
}

void cCafeStaff::checkReturned()
{
    // With nobody to check, this stays true and the away flag clears.
    bool allBack = true;
    for (cGamePersonal* member : mOnScene)
    {
        const sPersonalConfig* config = member->getConfig();
        if (!config || config->mType == sPersonalConfig::KIND_COURIER ||
            config->mType == sPersonalConfig::KIND_MUSICIAN)
            continue;
        const sCellPoint prefer{config->mPreferCellX, config->mPreferCellY};
        const sPoleCell* cell = member->getCellPos();
        if (member->isPlayingMoveAnimation() || !cell || !(cell->getPoint() == prefer))
        {
            // One member still out settles the answer; those checked before it have already had
            // their rapid state ended.
            allBack = false;
            break;
        }
        member->setRapid(false);
    }
    mAway = !allBack;
}

void cCafeStaff::serializeSlots(iArch& _arch, tez::UInt _maxCount)
{
    const tez::UInt slotBytes = 4 * 4;
    uint32_t count = uint32_t(mSlots.size());
    _arch << count;
    if (_arch.isReading())
    {
        // A count of 10 is checked as 10 slots of 16 bytes, before any memory is taken for them. A
        // refused count leaves the old slots in place.
        if (!_arch.checkCount(count, slotBytes, _maxCount))
            return;
        mSlots.assign(count, sPersonalSlotConfig());
    }
    // When reading, the list already has its new size, so this same loop fills the blank slots in
    // the order they were written.
    for (sPersonalSlotConfig& slot : mSlots)
        _arch << slot.mId << slot.mType << slot.mUnlockStar << slot.mUnlockMoney;
}
