/*
 * Supplies a hint handler that is callable but has no effect.
 */
#include "Data/questTaskHints.h"

void hintNone(tez::cView*) {}
