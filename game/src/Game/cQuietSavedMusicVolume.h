// Where the music volume waits in a visit without background music: the
// volume set last is kept and handed back, and nothing else happens.
#pragma once

#include "Game/iSavedMusicVolume.h"

class cQuietSavedMusicVolume : public iSavedMusicVolume
{
public:
    void setSavedMusicVolume(tez::Float _volume) override { mVolume = _volume; }
    tez::Float getSavedMusicVolume() const override { return mVolume; }

private:
    tez::Float mVolume = 1.0f;
};
