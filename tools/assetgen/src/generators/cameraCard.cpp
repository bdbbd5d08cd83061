#include "generators/cameraCard.h"

namespace assetgen
{
    namespace
    {
        // The café camera's right and up, from "game/scene/scene1.scene": it
        // looks at the room's front from the +x side, down by 38 degrees.
        const sVector3 kCameraRight{0.7071068, 0.0, -0.7071068};
        const sVector3 kCameraUp{-0.4353391, 0.7880098, -0.4353391};
    }

    cStaticMesh cameraCardMesh(const std::string& _material, double _width, double _height)
    {
        const sVector3 half = kCameraRight * (_width * 0.5);
        const sVector3 top = kCameraUp * _height;
        const sVector3 origin{0.0, 0.0, 0.0};
        cStaticMesh mesh;
        mesh.addQuad(_material, {origin - half, 0, 1}, {origin + half, 1, 1}, {origin + half + top, 1, 0},
                     {origin - half + top, 0, 0});
        return mesh;
    }
}
