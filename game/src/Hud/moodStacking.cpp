/*
 * Settles boxes one at a time from the bottom of the screen up, sorting indices instead of boxes
 * so that the rises come back in the input's order.
 */
#include "Hud/moodStacking.h"

#include <algorithm>
#include <numeric>

namespace
{
    bool overlap(const tez::cRect& _a, const tez::cRect& _b)
    {
        // Strict comparisons: boxes that just share an edge do not overlap, so with a _gap of 0 a
        // box may rest exactly on another.
        return _a.left < _b.right && _b.left < _a.right && _a.top < _b.bottom && _b.top < _a.bottom;
    }
}

namespace moodStacking
{
    std::vector<tez::Float> lifts(const std::vector<tez::cRect>& _boxes, tez::Float _gap)
    {
        std::vector<size_t> order(_boxes.size());
        std::iota(order.begin(), order.end(), size_t(0));
        std::stable_sort(order.begin(), order.end(), [&](size_t _a, size_t _b) {
            if (_boxes[_a].bottom != _boxes[_b].bottom)
                return _boxes[_a].bottom > _boxes[_b].bottom;
            return _boxes[_a].left < _boxes[_b].left;
        });
        std::vector<tez::Float> result(_boxes.size(), 0);
        std::vector<tez::cRect> settled;
        settled.reserve(_boxes.size());
        for (const size_t index : order)
        {
            tez::cRect box = _boxes[index];
            // Rising only, a box passes each settled one at most once.
            for (bool moved = true; moved;)
            {
                moved = false;
                for (const tez::cRect& other : settled)
                {
                    if (!overlap(box, other))
                        continue;
                    // Example: a box with bottom 110 over another with top 100 and _gap 2 rises
                    // 110 - 98 = 12, so its bottom ends at 98.
                    const tez::Float rise = box.bottom - (other.top - _gap);
                    box.top -= rise;
                    box.bottom -= rise;
                    moved = true;
                }
            }
            result[index] = _boxes[index].top - box.top;
            settled.push_back(box);
        }
        return result;
    }
}
