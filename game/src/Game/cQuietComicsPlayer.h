// The comics player of a visit without the café module: no comics plays or
// shows.
#pragma once

#include "Game/iComicsPlayer.h"

class cQuietComicsPlayer : public iComicsPlayer
{
public:
    void playComics(tez::Int) override {}
    tez::Bool isComicsVisible() const override { return false; }
};
