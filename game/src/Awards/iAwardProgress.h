// What the award tiles and the progress window read of the awards: the six
// definitions, each award's stage and counter and the stages reached in all.
// The award manager implements it and is handed to the tiles and the window
// that show it; handed none, they show every award at stage 0.
#pragma once

#include "Data/sRewardInfo.h"
#include "Game/iAwardCounter.h"

#include <climits>
#include <vector>

// One award's definition.
struct sAwardInfo
{
    // A threshold the database does not give is never reached.
    static constexpr tez::Int UNREACHABLE = INT_MAX;

    tez::Int mBronze = UNREACHABLE;
    tez::Int mSilver = UNREACHABLE;
    tez::Int mGold = UNREACHABLE;
    // Announcement tile texts after a stage, progress tile texts while a
    // stage is the next one (gold also once reached).
    tez::String mDescTextWindowBronze;
    tez::String mDescTextScreenBronze;
    tez::String mDescTextScreenSilver;
    tez::String mDescTextWindowSilver;
    tez::String mDescTextScreenGold;
    tez::String mDescTextWindowGold;
    // The award's name on the progress tile and on the announcement tile.
    tez::String mNameTextScreen;
    tez::String mNameTextWindow;
    std::vector<sRewardInfo> mBronzeRewards;
    std::vector<sRewardInfo> mSilverRewards;
    std::vector<sRewardInfo> mGoldRewards;
};

// One award's progress: its counter (signed, unbounded) and the stage
// reached (0 none, 1 bronze, 2 silver, 3 gold).
struct sAwardProgress
{
    tez::Int mCounter = 0;
    tez::Int mStage = 0;
};

class iAwardProgress
{
public:
    // The stages.
    static constexpr tez::Int STAGE_NONE = 0;
    static constexpr tez::Int STAGE_BRONZE = 1;
    static constexpr tez::Int STAGE_SILVER = 2;
    static constexpr tez::Int STAGE_GOLD = 3;

    // The name of award type _type ("AWARD01_X_VISITORS_HAPPY" ...): the key
    // of its progress and the prefix of its profile values.
    static const tez::String& getAwardName(iAwardCounter::eAwardType _type);

    // 0 for a name that is not an award's.
    virtual tez::Int getCounter(const tez::String& _name) const = 0;
    // The stage 0 to 3; 0 for a name that is not an award's.
    virtual tez::Int getStage(const tez::String& _name) const = 0;
    // The sum of the six stages (0 to 18).
    virtual tez::Int getReachedStages() const = 0;
    virtual const sAwardInfo& getAwardInfo(iAwardCounter::eAwardType _type) const = 0;

protected:
    // The manager ends it, never a tile through its face.
    virtual ~iAwardProgress() = default;
};
