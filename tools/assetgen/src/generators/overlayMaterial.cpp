/*
 * Builds the text of an OGRE material script by joining fixed lines with the caller's strings. The
 * result holds one technique with one pass and one texture unit, and the caller's strings go in
 * unescaped, so a line break in _comment would spill into the script proper.
 */
#include "overlayMaterial.h"

namespace assetgen
{
    std::string overlayMaterialScript(const std::string& _comment, const std::string& _name,
                                      const std::string& _texture, const std::string& _passExtra,
                                      const std::string& _unitExtra)
    {
        // The std::string _comment comes first so that each later + joins strings rather than bare
        // literals.
        return "// " + _comment + "\n"
               "material " + _name + "\n"
               "{\n"
               "    technique\n"
               "    {\n"
               "        pass\n"
               "        {\n"
               "            lighting off\n"
               "            scene_blend alpha_blend\n"
               "            depth_write off\n" +
               _passExtra +
               "            texture_unit\n"
               "            {\n"
               "                texture " + _texture + "\n"
               "                tex_address_mode clamp\n" +
               _unitExtra +
               "            }\n"
               "        }\n"
               "    }\n"
               "}\n";
    }
}
