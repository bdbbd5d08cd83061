// How far the player has come in the running café: the time played, the
// last comics episode seen, the level record of the player's level, the
// game mode, the expansion level, the exteriors bought, the free-money
// offers taken and the times the player's hand pointed at a full finger.
// It reads the player's level through the café's HUD handle, which outlives
// it.
#pragma once

#include "utils/tezTypes.h"

#include <map>
#include <utility>
#include <vector>

class cCafeHudHandle;
class cGameDb;
class iArch;
struct sLevelConfig;

class cCafeProgress
{
public:
    typedef std::vector<std::pair<tez::String, tez::Bool>> tExteriorList;
    typedef std::map<tez::String, tez::Bool> tFreeMoneyOffers;

    explicit cCafeProgress(const cCafeHudHandle& _hud);

    // Whole seconds played, and the part of a second carried to the next frame.
    tez::UInt getPlayTime() const { return mPlayTime; }
    tez::Float getPlayTimeFraction() const { return mPlayTimeFraction; }
    // Adds a frame's seconds to the fraction; a whole second of it, at
    // most one a frame, goes to the play time.
    void addPlayTime(tez::Float _seconds);

    tez::UInt getComicsEpisode() const { return mComicsEpisode; }
    void setComicsEpisode(tez::UInt _episode) { mComicsEpisode = _episode; }

    const sLevelConfig* getLevelConfig() const { return mLevelConfig; }
    // The level record becomes _db's one of the player's level; without a
    // game database it stays.
    void updateLevelConfig(const cGameDb* _db);

    tez::Int getGameMode() const { return mGameMode; }
    void setGameMode(tez::Int _mode) { mGameMode = _mode; }

    tez::Int getExpansion() const { return mExpansion; }
    void setExpansion(tez::Int _level) { mExpansion = _level; }

    const tExteriorList& getExteriors() const { return mExteriors; }
    // The bought flag of the first exterior with that Id; false without one.
    tez::Bool isExteriorBought(const tez::String& _id) const;
    // Sets the bought flag of every exterior with that Id.
    void setExteriorBought(const tez::String& _id);
    const tFreeMoneyOffers& getFreeMoneyOffers() const { return mFreeMoneyOffers; }
    // A new café's: every exterior of _db with its bought-on-start flag,
    // every free-money offer not taken.
    void initPurchases(const cGameDb& _db);

    // The counter, which its users change in place.
    tez::Int& handHints() { return mHandHints; }

    // No play time, no comics seen, no exterior and no free-money offer.
    void clear();

    // The play time's row of the café save: the seconds (UInt32) and the
    // fraction (a Float within 0 and 1).
    void serializePlayTime(iArch& _arch);
    // The exteriors' row: a UInt32 count, then each Id and bought flag.
    void serializeExteriors(iArch& _arch);
    // The free-money offers' row: a UInt32 count, then each Id and taken flag.
    void serializeFreeMoneyOffers(iArch& _arch);

private:
    const cCafeHudHandle& mHud;
    tez::UInt mPlayTime = 0;
    tez::Float mPlayTimeFraction = 0.0f;
    tez::UInt mComicsEpisode = 0;
    const sLevelConfig* mLevelConfig = nullptr;
    tez::Int mGameMode = 0;
    tez::Int mExpansion = 0;
    tExteriorList mExteriors;
    tFreeMoneyOffers mFreeMoneyOffers;
    tez::Int mHandHints = 0;
};
