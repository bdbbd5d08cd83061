// The musician: the staff member who plays for the visitors while on the
// scene and stops when taken off it.
#pragma once

#include "Game/scene/cGamePersonal.h"

class cMusician : public cGamePersonal
{
public:
    explicit cMusician(const tez::String& _name);

    // Stops playing.
    void onRemovedFromScene() override;

    tez::Bool isPlaying() const { return mPlaying; }
    void setPlaying(tez::Bool _playing) { mPlaying = _playing; }

protected:
    ~cMusician() override;

private:
    tez::Bool mPlaying = false;
};
