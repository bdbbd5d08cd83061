// The harness's one way of reporting: a whole line on stdout, flushed at once
// so a test reading the pipe sees it while the harness runs.
#pragma once

#include "ui/views/uiControl.h"
#include "utils/tezTypes.h"

#include <iostream>

namespace tez::harness
{
    inline void print(const String& _line)
    {
        std::cout << _line << std::endl;
    }

    // "place <name> <x> <y>": the centre of the control's rectangle, in UI coordinates.
    inline void printPlace(const String& _name, const cControl* _control)
    {
        const cRect rect = _control->getRect();
        print("place " + _name + " " + std::to_string(int((rect.left + rect.right) / 2)) + " " +
              std::to_string(int((rect.top + rect.bottom) / 2)));
    }
}
