// Effect files for the particle tests: a file that fills every field of the
// format with a value of its own, and the smallest playable file.
#pragma once

#include "pyroFileData.h"

#include <cstdint>
#include <vector>

namespace tez::test
{
    // Every record kind, every field set to a distinct value, for _version:
    // a mesh bitmap, a material with both bitmap references, an object with a
    // texture channel, a mesh reference, an animated shape (a linked shape too
    // from 0x28000 on), an emitter with a layer that nests an emitter and
    // lists a mesh. Fields the version does not store hold what the reader
    // derives for them.
    PyroParticles::sPyroFileData fullFile(uint32_t _version);

    // One shape of one frame holding _image, one emitter "Main" with one layer.
    PyroParticles::sPyroFileData smallFile(const std::vector<uint8_t>& _image = {1, 2, 3});

    // A curve with keys (time, value) and the smooth flag.
    PyroParticles::cCurve curve(std::vector<std::pair<float, float>> _keys, bool _smooth = false);
}
