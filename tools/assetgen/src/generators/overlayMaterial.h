// The material script of a flat picture laid over the scene: one unlit,
// alpha-blended pass that writes no depth, its texture clamped at the edges.
#pragma once

#include <string>

namespace assetgen
{
    // _comment: what the material is for, one line. _passExtra and
    // _unitExtra: further lines of the pass and of its texture unit, each
    // ending in a newline (empty for none).
    std::string overlayMaterialScript(const std::string& _comment, const std::string& _name,
                                      const std::string& _texture, const std::string& _passExtra = "",
                                      const std::string& _unitExtra = "");
}
