// Where the mood indicators of visitors standing or sitting close together
// go so that each stays whole and readable: the indicators stay where their
// visitors put them unless they would overlap; then the one lowest on the
// screen (the visitor nearest the camera) keeps its place and each further
// one rises just above every indicator it would cover.
#pragma once

#include "utils/tezRect.h"

#include <vector>

namespace moodStacking
{
    // For each of _boxes (the indicators' rectangles where their visitors
    // put them, UI units) how far it rises (0 or more) so that no two
    // overlap, _gap apart where one had to rise. Boxes lower on the screen
    // are settled first; ties go left to right, then by their order.
    std::vector<tez::Float> lifts(const std::vector<tez::cRect>& _boxes, tez::Float _gap);
}
