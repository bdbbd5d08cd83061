// The game's random whole numbers and fractions. Both draw on the rendering
// library's random source (Ogre::Math::UnitRandom), which the engine seeds
// at start-up and a test replaces with its own provider
// (Ogre::Math::SetRandomValueProvider).
#pragma once

#include "utils/tezTypes.h"

// A whole number from _min to _max, both included; _min when _max < _min.
tez::Int randomInt(tez::Int _min, tez::Int _max);

// A fraction from _low to _high (Ogre::Math::RangeRandom).
tez::Float randomRange(tez::Float _low, tez::Float _high);
