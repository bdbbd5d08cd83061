/*
 * Gathers flat-shaded triangles, each tied to one bone, and writes them as mesh XML with the
 * lighting baked into the vertex colours. Triangles keep their unlit colour, and the shade is
 * computed from normal and light direction when they are visited or written. Whatever moves the
 * mesh must therefore keep normals and light in step with the corners. Moving into a frame carries
 * the light along, while moving by bones leaves it in place, so the shades can change.
 */
#include "cSkinnedMesh.h"

#include "ogreXmlText.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <locale>
#include <sstream>
#include <stdexcept>

namespace assetgen
{
    namespace
    {
        void writePlace(std::ostringstream& _out, const sVector3& _position, const sVector3& _normal)
        {
            _out << "          <vertex><position" << xyzAttributes(_position) << "/><normal" << xyzAttributes(_normal)
                 << "/></vertex>\n";
        }

        // _vector turned by the angle of that cosine and sine about +y, the
        // way OGRE turns a node about it: +z goes towards +x.
        sVector3 turnedAboutY(const sVector3& _vector, double _cosine, double _sine)
        {
            // A quarter turn has cosine 0 and sine 1, so (0, 0, 1) becomes (1, 0, 0). The height
            // never changes.
            return {_vector.x * _cosine + _vector.z * _sine, _vector.y, _vector.z * _cosine - _vector.x * _sine};
        }

        void writeColour(std::ostringstream& _out, const sColour& _colour)
        {
            _out << "          <vertex><colour_diffuse value=\"" << formatNumber(_colour.r) << ' '
                 << formatNumber(_colour.g) << ' ' << formatNumber(_colour.b) << ' ' << formatNumber(_colour.a)
                 << "\"/></vertex>\n";
        }
    }

    cSkinnedMesh::cSkinnedMesh(const sVector3& _towardsLight, float _ambient)
        : mTowardsLight(_towardsLight.normalised()), mAmbient(_ambient)
    {
    }

    void cSkinnedMesh::addTriangle(const sVector3& _a, const sVector3& _b, const sVector3& _c,
                                   const sColour& _colour, uint16_t _bone)
    {
        // The corner order decides which side is the front: (0,0,0), (1,0,0), (0,1,0) gives a
        // normal along +z. The length is twice the area, so corners that coincide or lie on a line
        // are refused before the normal is normalised.
        const sVector3 normal = (_b - _a).cross(_c - _a);
        if (normal.length() < 1e-12)
            throw std::invalid_argument("a mesh triangle has no area");
        mTriangles.push_back({{_a, _b, _c}, normal.normalised(), _colour, _bone});
    }

    void cSkinnedMesh::addQuad(const sVector3& _a, const sVector3& _b, const sVector3& _c, const sVector3& _d,
                               const sColour& _colour, uint16_t _bone)
    {
        // Splits along the diagonal from _a to _c. The corners must go round the outline in order,
        // so that both halves face the same way.
        addTriangle(_a, _b, _c, _colour, _bone);
        addTriangle(_a, _c, _d, _colour, _bone);
    }

    void cSkinnedMesh::turnAboutVertical(double _radians)
    {
        // Turning the mesh is moving it into axes turned the other way.
        const double cosine = std::cos(_radians);
        const double sine = std::sin(_radians);
        sFrame unturned;
        // The negated sine turns the axes backwards. Seen from axes turned by minus a quarter, a
        // corner at (0, 0, 1) reads as (1, 0, 0), which is the forward turn asked for.
        for (sVector3& axis : unturned.axes)
            axis = turnedAboutY(axis, cosine, -sine);
        moveInto(unturned);
    }

    void cSkinnedMesh::moveInto(const sFrame& _frame)
    {
        for (sTriangle& triangle : mTriangles)
        {
            for (sVector3& corner : triangle.corners)
                corner = _frame.pointIn(corner);
            // A normal is a direction, so it takes the frame's turn but not its origin.
            triangle.normal = _frame.directionIn(triangle.normal);
        }
        // The light moves into the same axes as the normals, so the angle between them, and with
        // it each baked shade, stays the same.
        mTowardsLight = _frame.directionIn(mTowardsLight);
    }

    void cSkinnedMesh::moveWithBones(const std::function<sVector3(uint16_t _bone, const sVector3& _corner)>& _move)
    {
        for (sTriangle& triangle : mTriangles)
        {
            for (sVector3& corner : triangle.corners)
                corner = _move(triangle.bone, corner);
            // Computed after all three corners have moved, since the move may turn or bend the
            // triangle.
            const sVector3 normal =
                (triangle.corners[1] - triangle.corners[0]).cross(triangle.corners[2] - triangle.corners[0]);
            // A triangle squeezed to no area has no direction of its own and keeps its previous
            // normal.
            if (normal.length() > 0.0)
                triangle.normal = normal.normalised();
        }
    }

    void cSkinnedMesh::forEachLitTriangle(
        const std::function<void(const sVector3 (&_corners)[3], const sColour& _colour)>& _visit) const
    {
        for (const sTriangle& triangle : mTriangles)
            _visit(triangle.corners, lit(triangle.colour, triangle.normal));
    }

    sColour cSkinnedMesh::lit(const sColour& _colour, const sVector3& _normal) const
    {
        // Faces turned away from the light have a negative cosine. Clamping it to 0 leaves them at
        // the ambient level.
        const double facing = std::max(0.0, _normal.dot(mTowardsLight));
        // Runs from mAmbient to 1: an ambient of 0.4 and a facing of 0.5 give 0.4 + 0.6 * 0.5 =
        // 0.7.
        return _colour.brightened(static_cast<float>(mAmbient + (1.0 - mAmbient) * facing));
    }

    std::string cSkinnedMesh::toXml(const std::string& _material, const std::string& _skeleton) const
    {
        // Corners are not shared between triangles, because each triangle has its own normal and
        // colour.
        const size_t vertexCount = mTriangles.size() * 3;
        // The faces are written with 16-bit indices. 21845 triangles make 65535 vertices and pass;
        // one more makes 65538 and throws.
        if (vertexCount > std::numeric_limits<uint16_t>::max())
            throw std::length_error("a mesh of " + std::to_string(vertexCount) +
                                    " vertices needs 32-bit indices");
        std::ostringstream out;
        // Keeps digit grouping out of the counts and indices, whatever the global locale is.
        out.imbue(std::locale::classic());
        out << "<mesh>\n  <submeshes>\n"
            << "    <submesh material=\"" << _material
            << "\" usesharedvertices=\"false\" use32bitindexes=\"false\" operationtype=\"triangle_list\">\n"
            << "      <faces count=\"" << mTriangles.size() << "\">\n";
        for (size_t i = 0; i < mTriangles.size(); ++i)
            out << "        <face v1=\"" << 3 * i << "\" v2=\"" << 3 * i + 1 << "\" v3=\"" << 3 * i + 2 << "\"/>\n";
        out << "      </faces>\n"
            << "      <geometry vertexcount=\"" << vertexCount << "\">\n"
            << "        <vertexbuffer positions=\"true\" normals=\"true\">\n";
        for (const sTriangle& triangle : mTriangles)
            for (const sVector3& corner : triangle.corners)
                writePlace(out, corner, triangle.normal);
        // The colours in a buffer of their own: skinning replaces the buffer
        // of positions and normals with one it blends.
        out << "        </vertexbuffer>\n        <vertexbuffer colours_diffuse=\"true\">\n";
        // Must visit the triangles in the same order as the position loop, since entry n of both
        // buffers describes the same vertex.
        for (const sTriangle& triangle : mTriangles)
        {
            const sColour colour = lit(triangle.colour, triangle.normal);
            for (int corner = 0; corner < 3; ++corner)
                writeColour(out, colour);
        }
        out << "        </vertexbuffer>\n      </geometry>\n";
        // Without a skeleton the mesh is closed here, and the triangles' bone numbers are left
        // out.
        if (_skeleton.empty())
        {
            out << "    </submesh>\n  </submeshes>\n</mesh>\n";
            return out.str();
        }
        out << "      <boneassignments>\n";
        for (size_t i = 0; i < vertexCount; ++i)
            out << "        <vertexboneassignment vertexindex=\"" << i << "\" boneindex=\""
                << mTriangles[i / 3].bone << "\" weight=\"1\"/>\n";
        out << "      </boneassignments>\n    </submesh>\n  </submeshes>\n"
            << "  <skeletonlink name=\"" << _skeleton << "\"/>\n</mesh>\n";
        return out.str();
    }
}
