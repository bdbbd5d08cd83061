// Floor cells in the café save.
#pragma once

#include "Data/sCellPoint.h"

class cGamePole;
class iArch;
struct sPoleCell;

// The column and row of _cell; (0, 0) for none.
sCellPoint cellPointOf(const sPoleCell* _cell);

// A cell by its column, then its row, each an Int. Writes _cell, or reads
// it; a cell read outside the grid of the floor _pole fails the archive and
// leaves _cell unchanged (without a floor, any cell is read).
void serializeCell(iArch& _arch, sCellPoint& _cell, const cGamePole* _pole);
// A cell of the floor or none: UInt32 1 followed by the column and row
// (Int each), or UInt32 0. Reading a cell outside the grid of the floor
// _pole (or without a floor) gives none with a warning in the log; a flag
// other than 0 and 1 fails the archive. A failed read leaves _cell unchanged.
void serializeCell(iArch& _arch, const sPoleCell*& _cell, const cGamePole* _pole);
