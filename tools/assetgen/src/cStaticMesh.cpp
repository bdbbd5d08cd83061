/*
 * Gathers triangles into one group per material, then writes each group as an OGRE XML sub-mesh
 * with vertices of its own. A face normal is worked out once, when the triangle is added, and
 * repeated for its three corners on output. The order of adding decides both the sub-mesh order
 * and the vertex numbers. Writing changes nothing, so more triangles can follow it.
 */
#include "cStaticMesh.h"

#include "ogreXmlText.h"

#include <limits>
#include <locale>
#include <sstream>
#include <stdexcept>

namespace assetgen
{
    void cStaticMesh::addTriangle(const std::string& _material, const sCorner& _a, const sCorner& _b,
                                  const sCorner& _c)
    {
        // The cross product is as long as twice the triangle's area, so its length doubles as the
        // area test. The test comes before normalising, which would divide by a length near zero.
        const sVector3 normal = (_b.position - _a.position).cross(_c.position - _a.position);
        if (normal.length() < 1e-12)
            throw std::invalid_argument("a mesh triangle has no area");
        sSubMesh* target = nullptr;
        for (sSubMesh& sub : mSubMeshes)
            if (sub.material == _material)
                target = &sub;
        if (!target)
        {
            mSubMeshes.push_back({_material, {}});
            // Taken only after the push, which may move the sub-meshes to new memory.
            target = &mSubMeshes.back();
        }
        target->triangles.push_back({{_a, _b, _c}, normal.normalised()});
    }

    void cStaticMesh::addQuad(const std::string& _material, const sCorner& _a, const sCorner& _b, const sCorner& _c,
                              const sCorner& _d)
    {
        // Both halves keep the quad's winding and share the diagonal from _a to _c. Each gets its
        // own normal, so a quad that is not flat shows a crease there.
        addTriangle(_material, _a, _b, _c);
        addTriangle(_material, _a, _c, _d);
    }

    size_t cStaticMesh::triangleCount() const
    {
        size_t count = 0;
        for (const sSubMesh& sub : mSubMeshes)
            count += sub.triangles.size();
        return count;
    }

    std::vector<std::string> cStaticMesh::materials() const
    {
        std::vector<std::string> names;
        for (const sSubMesh& sub : mSubMeshes)
            names.push_back(sub.material);
        return names;
    }

    std::string cStaticMesh::toXml() const
    {
        std::ostringstream out;
        // The classic locale keeps a global locale from grouping digits, as in "1,200" for a
        // count.
        out.imbue(std::locale::classic());
        out << "<mesh>\n  <submeshes>\n";
        for (const sSubMesh& sub : mSubMeshes)
        {
            const size_t vertexCount = sub.triangles.size() * 3;
            // 21845 triangles make 65535 vertices and pass; one more makes 65538 and throws.
            if (vertexCount > std::numeric_limits<uint16_t>::max())
                throw std::length_error("a sub-mesh of " + std::to_string(vertexCount) +
                                        " vertices needs 32-bit indices");
            out << "    <submesh material=\"" << sub.material
                << "\" usesharedvertices=\"false\" use32bitindexes=\"false\" operationtype=\"triangle_list\">\n"
                << "      <faces count=\"" << sub.triangles.size() << "\">\n";
            // Indices start again at 0 in each sub-mesh: triangle 2 uses vertices 6, 7 and 8. The
            // vertex loop below must therefore walk triangles and corners in this same order.
            for (size_t i = 0; i < sub.triangles.size(); ++i)
                out << "        <face v1=\"" << 3 * i << "\" v2=\"" << 3 * i + 1 << "\" v3=\"" << 3 * i + 2
                    << "\"/>\n";
            out << "      </faces>\n"
                << "      <geometry vertexcount=\"" << vertexCount << "\">\n"
                << "        <vertexbuffer positions=\"true\" normals=\"true\" texture_coords=\"1\" "
                   "texture_coord_dimensions_0=\"2\">\n";
            for (const sTriangle& triangle : sub.triangles)
                for (const sCorner& corner : triangle.corners)
                    out << "          <vertex><position" << xyzAttributes(corner.position) << "/><normal"
                        << xyzAttributes(triangle.normal) << "/><texcoord u=\"" << formatNumber(corner.u)
                        << "\" v=\"" << formatNumber(corner.v) << "\"/></vertex>\n";
            out << "        </vertexbuffer>\n      </geometry>\n    </submesh>\n";
        }
        out << "  </submeshes>\n</mesh>\n";
        return out.str();
    }
}
