// The harness's one way of reporting: a whole line on stdout, flushed at once
// so a test reading the pipe sees it while the harness runs.
#pragma once

#include "utils/tezTypes.h"

#include <iostream>

namespace tez::harness
{
    inline void print(const String& _line)
    {
        std::cout << _line << std::endl;
    }
}
