// The pictures particle effects are made of: white, soft-edged shapes on a
// transparent ground, which each effect tints through its colour track.
#pragma once

#include "cImage.h"

namespace assetgen
{
    // Every particle picture is this many pixels square (a power of two).
    const uint32_t kParticleTextureSize = 64;

    // A round spot, opaque at its centre and fading to nothing at its rim.
    cImage drawSoftDot();
    // A four-pointed twinkle with a glowing core.
    cImage drawSparkleStar();
    // A cloudy puff of a few overlapping soft blobs, lighter at the top.
    cImage drawSteamPuff();
    // A plump heart with a highlight on its upper left lobe.
    cImage drawHeart();
    // A scrap of confetti: a little paper strip twice as long as it is wide,
    // its rounded corners soft, lit along its upper edge.
    cImage drawConfetti();
}
