// A view that belongs to an object outside the view tree (a café actor, a
// module): held like any owned object, and discarded when its owner lets it
// go, so the UI deletes it once the frame that may still use it has ended.
#pragma once

#include "ui/uiScavenger.h"

#include <memory>

struct sViewDiscarder
{
    void operator()(tez::cView* _view) const { tez::discard(_view); }
};

template <typename T>
using tOwnedView = std::unique_ptr<T, sViewDiscarder>;
