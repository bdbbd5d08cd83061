/*
 * Counts the play time and keeps the café's purchase flags, and moves both in and out of the café
 * save. Time comes in frame by frame, while the purchases start from the game database and change
 * through their flags. Each serialize method serves both directions: writing sends the members,
 * and reading a list fills a local one first, which replaces the member only when the archive has
 * not failed.
 */
#include "Game/cCafeProgress.h"

#include "Data/cGameDb.h"
#include "Game/cCafeHudHandle.h"
#include "Game/cafeSaveRows.h"

namespace
{
    // A saved Id with its flag: the String and a Bool.
    const tez::UInt kFlaggedIdBytes = cafeSaveRows::kStringBytes + 1;
}

cCafeProgress::cCafeProgress(const cCafeHudHandle& _hud) : mHud(_hud) {}

// Works as a carry: 0.75 held plus a frame of 0.5 gives 1.25, so one second goes to the play time
// and 0.25 waits for the next call.
void cCafeProgress::addPlayTime(tez::Float _seconds)
{
    mPlayTimeFraction += _seconds;
    if (mPlayTimeFraction >= 1.0f)
    {
        ++mPlayTime;
        mPlayTimeFraction -= 1.0f;
    }
}

void cCafeProgress::updateLevelConfig(const cGameDb* _db)
{
    if (_db)
        mLevelConfig = _db->getLevelConfig(mHud.getPlayerLevel());
}

tez::Bool cCafeProgress::isExteriorBought(const tez::String& _id) const
{
    for (const std::pair<tez::String, tez::Bool>& exterior : mExteriors)
        if (exterior.first == _id)
            return exterior.second;
    return false;
}

void cCafeProgress::setExteriorBought(const tez::String& _id)
{
    for (std::pair<tez::String, tez::Bool>& exterior : mExteriors)
        if (exterior.first == _id)
            exterior.second = true;
}

// Both lists are emptied first, so no flag of an earlier café survives.
void cCafeProgress::initPurchases(const cGameDb& _db)
{
    mExteriors.clear();
    for (const sExterierConfig& exterior : _db.getExteriers())
        mExteriors.emplace_back(exterior.mId, exterior.mIsBoughtOnStart != 0);
    mFreeMoneyOffers.clear();
    for (const sMoneyMarketOffer& offer : _db.getMoneyMarket(sMoneyMarketOffer::KIND_FREE_MONEY))
        mFreeMoneyOffers.emplace(offer.mId, false);
}

// The level record, game mode, expansion level and hand hints keep their values here.
void cCafeProgress::clear()
{
    mExteriors.clear();
    mFreeMoneyOffers.clear();
    mPlayTime = 0;
    mPlayTimeFraction = 0.0f;
    mComicsEpisode = 0;
}

void cCafeProgress::serializePlayTime(iArch& _arch)
{
    uint32_t playTime = mPlayTime;
    _arch << playTime;
    cafeSaveRows::serializeTime(_arch, mPlayTimeFraction, "play time fraction");
    if (_arch.isReading() && !_arch.hasFailed())
    {
        mPlayTime = playTime;
        // A fraction such as 1.5 fails the archive, because whole seconds belong to the play time.
        if (mPlayTimeFraction >= 1.0f)
            _arch.fail("play time fraction " + std::to_string(mPlayTimeFraction));
    }
}

void cCafeProgress::serializeExteriors(iArch& _arch)
{
    uint32_t count = uint32_t(mExteriors.size());
    _arch << count;
    if (!_arch.isReading())
    {
        for (std::pair<tez::String, tez::Bool>& exterior : mExteriors)
            _arch << exterior.first << exterior.second;
        return;
    }
    // The count is checked before the list is sized from it.
    if (!_arch.checkCount(count, kFlaggedIdBytes))
        return;
    tExteriorList exteriors(count);
    for (std::pair<tez::String, tez::Bool>& exterior : exteriors)
        _arch << exterior.first << exterior.second;
    if (!_arch.hasFailed())
        mExteriors.swap(exteriors);
}

void cCafeProgress::serializeFreeMoneyOffers(iArch& _arch)
{
    uint32_t count = uint32_t(mFreeMoneyOffers.size());
    _arch << count;
    if (!_arch.isReading())
    {
        for (std::pair<const tez::String, tez::Bool>& offer : mFreeMoneyOffers)
        {
            // Map keys are const, while the archive's << also reads into its operand, so the key
            // goes through a copy.
            tez::String id = offer.first;
            _arch << id << offer.second;
        }
        return;
    }
    if (!_arch.checkCount(count, kFlaggedIdBytes))
        return;
    tFreeMoneyOffers offers;
    for (uint32_t i = 0; i < count && !_arch.hasFailed(); ++i)
    {
        tez::String id;
        bool taken = false;
        _arch << id << taken;
        // With an Id saved twice the first flag stays, since emplace does not replace an entry.
        offers.emplace(id, taken);
    }
    if (!_arch.hasFailed())
        mFreeMoneyOffers.swap(offers);
}
