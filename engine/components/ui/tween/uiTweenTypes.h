// The engine's scalar types, as used by the tween classes.
#pragma once

#include "utils/tezTypes.h"

namespace tween
{
    using tez::Bool;
    using tez::Float;
    using tez::Int;
}
