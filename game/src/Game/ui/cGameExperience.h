// The player's experience and level. The level indexes the level list of
// the game database; experience counts from the moment the level was
// reached.
#pragma once

#include "Base/cUnion.h"
#include "utils/tezSingleton.h"

class iArch;

class cGameExperience : public cUnion, public tez::cSingleton<cGameExperience>
{
public:
    // Level 0, experience 0.
    explicit cGameExperience(tez::cView* _parent);

    tez::UInt getLevel() const { return mLevel; }
    tez::UInt getExperience() const { return mExperience; }

    // The level; every staff member of the café whose "UnlockLevel" it
    // reaches is unlocked.
    void setLevel(tez::UInt _level);
    void setExperience(tez::UInt _experience) { mExperience = _experience; }

    // The café save's experience row: level, then experience, each a
    // UInt32. Reading sets the level (setLevel), then the experience; a level
    // the game database has no record for fails the archive.
    void serialize(iArch& _arch);

private:
    tez::UInt mLevel = 0;
    tez::UInt mExperience = 0;
};
