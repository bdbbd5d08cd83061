// An engine extension installed into cEngine, such as the UI component.
#pragma once

#include "utils/tezTypes.h"

namespace tez
{
    class iComponent
    {
    public:
        virtual ~iComponent() = default;
        // The engine ignores the result.
        virtual Bool initialize() = 0;
        virtual void shutdown() = 0;
        virtual String getName() = 0;
    };
}
