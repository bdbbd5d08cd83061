// A skinned mesh built from flat triangles, written as OGRE mesh XML.
//
// Every triangle has three vertices of its own, which carry its face normal,
// its colour and one bone with full weight: the mesh is flat-shaded and each
// of its parts moves rigidly with its bone. The colours are lit once here by a
// fixed key light, so the flat shading shows even where the mesh is drawn
// without lighting (in the interface, or with a material that turns it off).
#pragma once

#include "sColour.h"
#include "sFrame.h"
#include "sVector3.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace assetgen
{
    class cSkinnedMesh
    {
    public:
        // _towardsLight: the direction from the mesh to the key light. A face
        // turned to it gets its full colour, one turned away _ambient of it.
        cSkinnedMesh(const sVector3& _towardsLight, float _ambient);

        // Corners counter-clockwise as seen from the side the face shows.
        // Throws std::invalid_argument for a triangle without area.
        void addTriangle(const sVector3& _a, const sVector3& _b, const sVector3& _c,
                         const sColour& _colour, uint16_t _bone);
        // Two triangles, _a _b _c and _a _c _d.
        void addQuad(const sVector3& _a, const sVector3& _b, const sVector3& _c, const sVector3& _d,
                     const sColour& _colour, uint16_t _bone);

        // Turns every triangle by _radians about the vertical (+y) through the
        // origin, counter-clockwise seen from above, as cSkeleton::setRootTurn
        // turns a skeleton. The key light turns with them, so each face keeps
        // the shade it had.
        void turnAboutVertical(double _radians);
        // Moves every triangle into the axes of _frame, given in this mesh's
        // space: a corner at its origin goes to the origin, its axes become
        // x, y and z. The key light moves along, so each face keeps its shade:
        // a model built and lit where a bone holds it becomes a model in the
        // bone's own axes.
        void moveInto(const sFrame& _frame);

        // Moves every triangle with its bone: each corner goes where _move
        // takes it, given the triangle's bone; the normals follow.
        void moveWithBones(const std::function<sVector3(uint16_t _bone, const sVector3& _corner)>& _move);

        size_t triangleCount() const { return mTriangles.size(); }
        // Calls _visit with the three corners and the lit colour of every
        // triangle, in the order they were added (for pictures of the mesh).
        void forEachLitTriangle(
            const std::function<void(const sVector3 (&_corners)[3], const sColour& _colour)>& _visit) const;

        // One sub-mesh with the material, a triangle list with 16-bit indices,
        // positions, normals and diffuse colours, one bone assignment per
        // vertex, and a link to the skeleton resource. With an empty
        // _skeleton the mesh stands on its own: no bones, no link. Throws
        // std::length_error when 16-bit indices cannot reach every vertex.
        std::string toXml(const std::string& _material, const std::string& _skeleton) const;

    private:
        struct sTriangle
        {
            sVector3 corners[3];
            sVector3 normal;
            sColour colour;
            uint16_t bone;
        };

        // The colour as the key light shows a face with that normal.
        sColour lit(const sColour& _colour, const sVector3& _normal) const;

        sVector3 mTowardsLight;
        float mAmbient;
        std::vector<sTriangle> mTriangles;
    };
}
