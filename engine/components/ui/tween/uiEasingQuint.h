// The quintic curve.
#pragma once

#include "uiPowerEasing.h"

namespace tween
{
    class Quint final : public tPowerEasing<5>
    {
    };
}
