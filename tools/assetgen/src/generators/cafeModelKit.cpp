/*
 * Gives the model builders their common starting mesh, surface and material, and turns a finished
 * builder into an entry of the game pack. The registry receives a callable, so registering a model
 * builds nothing; running the entry builds the mesh, writes it as XML and converts that to binary.
 */
#include "cafeModelKit.h"

#include "ogreXmlConverter.h"

#include <filesystem>

namespace assetgen
{
    namespace
    {
        // The direction towards the café's sun, seen from the room, and how
        // much of a colour stays on the faces turned away from it.
        const sVector3 kTowardsSun{0.45, 0.8, 0.55};
        const float kShade = 0.62f;
    }

    cSkinnedMesh newCafeModel()
    {
        // The constant is about 1.07 long, so it is brought to unit length before it serves as a
        // light direction.
        return cSkinnedMesh(kTowardsSun.normalised(), kShade);
    }

    sSurface paint(uint32_t _rgb)
    {
        return {sColour::fromRgb(_rgb), 0};
    }

    std::string cafeModelMaterialScript()
    {
        return "// The café's furniture and people: colours and shading are in the vertex colours.\n"
               "material " + std::string(kCafeModelMaterial) + "\n"
               "{\n"
               "    technique\n"
               "    {\n"
               "        pass\n"
               "        {\n"
               "            lighting off\n"
               "        }\n"
               "    }\n"
               "}\n";
    }

    void addCafeModel(cGeneratorRegistry& _registry, const std::string& _path,
                      const std::function<cSkinnedMesh()>& _build)
    {
        const std::string binaryName = std::filesystem::path(_path).filename().string();
        // Builder and name are captured by value, because the parameters are references that need
        // not outlive this call.
        _registry.add({"game", _path, [_build, binaryName] {
                           return convertOgreXml(_build().toXml(kCafeModelMaterial, ""), binaryName);
                       }});
    }

    void registerCafeModelMaterial(cGeneratorRegistry& _registry)
    {
        _registry.add({"game", kCafeModelMaterialFile, [] {
                           const std::string script = cafeModelMaterialScript();
                           return tBytes(script.begin(), script.end());
                       }});
    }
}
