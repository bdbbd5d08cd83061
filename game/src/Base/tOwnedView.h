// A view that belongs to an object outside the view tree (a café actor, a
// module): held like any owned object. When its owner lets it go it is
// disabled and discarded, so the UI deletes it once the frame that may still
// use it has ended.
#pragma once

#include "ui/uiScavenger.h"
#include "ui/views/uiView.h"

#include <memory>

struct sViewDiscarder
{
    void operator()(tez::cView* _view) const
    {
        _view->disable();
        tez::discard(_view);
    }
};

template <typename T>
using tOwnedView = std::unique_ptr<T, sViewDiscarder>;
