// The quartic curve.
#pragma once

#include "uiPowerEasing.h"

namespace tween
{
    class Quart final : public tPowerEasing<4>
    {
    };
}
