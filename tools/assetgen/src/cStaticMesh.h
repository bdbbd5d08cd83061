// A mesh that does not move, built from flat triangles grouped by material and
// written as OGRE mesh XML: one sub-mesh per material (in the order materials
// first appear), every triangle with three vertices of its own carrying its
// face normal and texture coordinates, so the mesh is flat-shaded and lit by
// the scene's lights.
#pragma once

#include "sVector3.h"

#include <string>
#include <vector>

namespace assetgen
{
    class cStaticMesh
    {
    public:
        struct sCorner
        {
            sVector3 position;
            double u = 0.0;
            double v = 0.0;
        };

        // Corners counter-clockwise as seen from the side the face shows.
        // Throws std::invalid_argument for a triangle without area.
        void addTriangle(const std::string& _material, const sCorner& _a, const sCorner& _b, const sCorner& _c);
        // Two triangles, _a _b _c and _a _c _d.
        void addQuad(const std::string& _material, const sCorner& _a, const sCorner& _b, const sCorner& _c,
                     const sCorner& _d);

        size_t triangleCount() const;
        // The materials in sub-mesh order.
        std::vector<std::string> materials() const;

        // Positions, normals and one set of 2D texture coordinates per
        // sub-mesh, 16-bit indices. Throws std::length_error when a sub-mesh
        // has too many vertices for them.
        std::string toXml() const;

    private:
        struct sTriangle
        {
            sCorner corners[3];
            sVector3 normal;
        };
        struct sSubMesh
        {
            std::string material;
            std::vector<sTriangle> triangles;
        };

        std::vector<sSubMesh> mSubMeshes;
    };
}
