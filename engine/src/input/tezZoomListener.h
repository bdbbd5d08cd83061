// A listener for zoom gestures. No input device raises them: the input
// manager keeps its zoom listeners registered without ever calling them.
#pragma once

namespace tez
{
    class ZoomListener
    {
    public:
        virtual ~ZoomListener() = default;
    };
}
