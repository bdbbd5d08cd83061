// What plays the café's story comics: the café module implements it and
// its visit hands it; without one no comics plays.
#pragma once

#include "utils/tezTypes.h"

class iComicsPlayer
{
public:
    // Episode _episode starts over the café, whose HUD the caller has hidden.
    virtual void playComics(tez::Int _episode) = 0;
    // True while a comics shows over the café.
    virtual tez::Bool isComicsVisible() const = 0;

protected:
    virtual ~iComicsPlayer() = default;
};
