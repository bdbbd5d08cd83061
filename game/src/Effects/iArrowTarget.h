// What a pointing arrow follows and belongs to: a café actor. The arrow
// becomes the target's arrow when it starts and is let go by the target
// (hideTutorialArrow) when it ends; the target tells where it stands on
// screen.
#pragma once

#include "Base/iScreenAnchor.h"
#include "utils/tezTypes.h"

class cArrowEffect;

class iArrowTarget : public iScreenAnchor
{
public:
    // False while the target has no place on screen (its scene has no camera).
    virtual tez::Bool hasScreenPos() const = 0;
    // Makes _arrow the target's arrow; one it had before is discarded.
    virtual void setTutorialArrow(cArrowEffect* _arrow) = 0;
    // Discards the target's arrow, if any, and forgets it.
    virtual void hideTutorialArrow() = 0;

protected:
    ~iArrowTarget() = default;
};
