// The cubic curve.
#pragma once

#include "uiPowerEasing.h"

namespace tween
{
    class Cubic final : public tPowerEasing<3>
    {
    };
}
