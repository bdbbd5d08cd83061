// What this particle kit makes of a ".pyro" file: the format names curves and
// flags by position only, so the kit gives the ones it uses the meaning below.
// Effects authored for the kit (the build's asset tool) follow this table.
//
// Emitter curves are evaluated at 50 x the emitter's local time in seconds
// (fiftieths of a second since the emitter began or was last reset). Layer
// curves marked "at birth" use the same time; those marked "over life" use the
// particle's age as a fraction of its life, 0 at birth to 1 at death. A
// "factor" curve without keys counts as 1; any other curve without keys as 0.
//
// Emitter
//   E1  factor on every layer's emission rate
//   E2  x of the emitter, units right of the point it is placed at
//   E3  y of the emitter, units below it
//   E4  radius of the disc particles are born in
//   E5  factor on the particles' speed
//   E6  factor on the particles' size
//   E7  factor on the particles' life
//   E8 to E20 and the unnamed fields: kept, not used.
//
// Layer
//   L1  particles born per second (at birth)
//   L2  life in seconds; L3 its random variation, plus or minus (at birth)
//   L4  speed in units per second; L5 its variation (at birth)
//   L6  direction of flight in degrees: 0 up, 90 right (at birth)
//   L7  spread: directions lie within half of it either side of L6 (at birth)
//   L8  size in units, the longer side of the particle; L9 its variation
//   L10 spin in degrees per second; L11 its variation (at birth)
//   L12 burst: particles born at once when the emitter begins (at its time 0)
//   L13 factor on the size (over life)
//   L14 gravity, units per second squared, downwards (over life)
//   L15 drag: the share of its speed a particle loses per second (over life)
//   L16 factor on the opacity (over life)
//   L17 to L42, the unnamed fields and the flags word: kept, not used.
//   Colour track: the particles' colour over life (time 0 to 1).
//   Additive flag: blending source factor, one; otherwise one minus source alpha.
//   Source-alpha flag: the source factor is source alpha; otherwise one.
//   Mirror flag: the texture is flipped left to right.
//   Shape: the particle's picture; an animated shape plays over the particle's
//   age from frame 0. A frame without image bytes is blank (not drawn).
//   Nested emitters and mesh lists are read and kept, not simulated.
#pragma once

#include <cstddef>

namespace PyroParticles
{
    enum eEmitterCurve : size_t
    {
        E_RATE = 0,
        E_X = 1,
        E_Y = 2,
        E_RADIUS = 3,
        E_SPEED = 4,
        E_SIZE = 5,
        E_LIFE = 6
    };

    enum eLayerCurve : size_t
    {
        L_RATE = 0,
        L_LIFE = 1,
        L_LIFE_VARIATION = 2,
        L_SPEED = 3,
        L_SPEED_VARIATION = 4,
        L_DIRECTION = 5,
        L_SPREAD = 6,
        L_SIZE = 7,
        L_SIZE_VARIATION = 8,
        L_SPIN = 9,
        L_SPIN_VARIATION = 10,
        L_BURST = 11,
        L_SIZE_OVER_LIFE = 12,
        L_GRAVITY = 13,
        L_DRAG = 14,
        L_OPACITY_OVER_LIFE = 15
    };

    // Emitter curves are evaluated at this many key-time units per second.
    const float CURVE_TIME_PER_SECOND = 50.0f;
}
