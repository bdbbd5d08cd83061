// A café object that stands on the floor: furniture, a decoration, and the
// base of every device. Its footprint is the café actor's.
#pragma once

#include "Game/scene/cGameActor.h"

class cGameDecor : public cGameActor
{
public:
    static constexpr tez::UInt TYPE_DECOR = 33;

    explicit cGameDecor(const tez::String& _name);
    // The actor part.
    cGameDecor(const cGameDecor& _other);

    tez::UInt getType() const override;

protected:
    ~cGameDecor() override;
};
