// The plain colours the UI render tests draw with and read back.
#pragma once

#include "utils/tezTypes.h"

namespace tez::test::colours
{
    inline const Color BACKGROUND(0.2f, 0.4f, 0.6f);
    inline const Color RED(1, 0, 0), GREEN(0, 1, 0), BLUE(0, 0, 1), WHITE(1, 1, 1);
    inline const Color CYAN(0, 1, 1), YELLOW(1, 1, 0), MAGENTA(1, 0, 1);
}
