// The views of a generated click mask: the mask holds its model as drawn
// standing under each point of a grid over a view LAYOUT_RESOLUTION high
// (9 x 9 points 100 UI units across and 50 down apart around its middle;
// row by row, one view under the other). A model drawn between those points
// is seen from a side between theirs, and its outline shifts by a few units
// from one point to the next (the more, the taller or deeper the model), so
// the click test blends the four views around where the model is drawn: the
// signed distances of the point to the outline in each (positive inside)
// weighed by how near each view's point is, the way a shape is morphed from
// one outline to the next.
#pragma once

#include "resources/tezMask.h"
#include "utils/tezVector2.h"

// How many views a generated click mask holds.
const tez::UInt kClickMaskViews = 81;

// Where on the grid of views a model is drawn: the view at the top left of
// the grid cell around it and how far across and down that cell it stands
// (0 to 1 each; a model beyond the grid's edge counts as on it).
struct sClickMaskViewPlace
{
    tez::UInt mColumn = 4;
    tez::UInt mRow = 4;
    tez::Float mAcross = 0;
    tez::Float mDown = 0;
};

// The grid place of a model drawn _fromMiddle (UI units of a view
// LAYOUT_RESOLUTION high) from the view's middle.
sClickMaskViewPlace clickMaskViewPlace(const tez::cVector2& _fromMiddle);

// Whether the point (_x, _y) in bit units of one view (0 at its first bit,
// each bit standing for the stretch nearest to it) lies on the model drawn at
// _place, for _bits holding kClickMaskViews views of _rows rows each.
tez::Bool isOnClickMaskViews(const tez::cMask& _bits, tez::UInt _rows, const sClickMaskViewPlace& _place,
                             tez::Float _x, tez::Float _y);
