// Told when the engine switches between windowed and full-screen mode.
#pragma once

#include "utils/tezTypes.h"

namespace tez
{
    class iEngineListener
    {
    public:
        // True after a switch to full screen, false after a switch to windowed mode.
        virtual void onFullScreenChanged(Bool _fullScreen) = 0;

    protected:
        ~iEngineListener() = default;
    };
}
