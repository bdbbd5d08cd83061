// The café's views as café actors see them in these tests: no bubbles,
// device or staff displays, and every pointing arrow asked for, recorded as
// "<actor name> <arrow file>".
#pragma once

#include "Game/scene/cGameActor.h"
#include "Game/cQuietCafeViews.h"

#include <string>
#include <vector>

namespace actor_test
{
    class cFakeViews : public cQuietCafeViews
    {
    public:
        void showActorArrow(cGameActor& _actor, const tez::String& _arrowFile) override
        {
            mArrows.push_back(_actor.getName() + " " + _arrowFile);
        }

        std::vector<std::string> mArrows;
    };
}
