// Where the music volume waits while the musician plays: the background
// music keeps it. The music's owner implements this and the visit hands
// it; without one (a café run without its front end) the music is not
// turned down.
#pragma once

#include "utils/tezTypes.h"

class iSavedMusicVolume
{
public:
    virtual ~iSavedMusicVolume() = default;

    // The music volume set back when the melody ends.
    virtual void setSavedMusicVolume(tez::Float _volume) = 0;
    virtual tez::Float getSavedMusicVolume() const = 0;
};
