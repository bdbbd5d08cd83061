// A floor cell in the café save: its column, then its row, each an Int.
#pragma once

#include "Data/sCellPoint.h"

class iArch;

// Writes _cell, or reads it; a cell read outside the floor grid fails the
// archive and leaves _cell unchanged.
void serializeCell(iArch& _arch, sCellPoint& _cell);
