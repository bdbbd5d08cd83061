// Low-poly solids added to a skinned mesh, each in one colour and moving with
// one bone. Faces show outwards; the first face of a ring faces the front (+z)
// wherever the solid's axis allows it.
#pragma once

#include "cSkinnedMesh.h"

namespace assetgen
{
    struct sSurface
    {
        sColour colour;
        uint16_t bone = 0;
    };

    namespace solids
    {
        enum eCaps
        {
            NO_CAPS = 0,
            BASE_CAP = 1,
            TOP_CAP = 2,
            BOTH_CAPS = BASE_CAP | TOP_CAP
        };

        // An axis-aligned box between the corners _min and _max, all six
        // faces showing outwards.
        void addBox(cSkinnedMesh& _mesh, const sVector3& _min, const sVector3& _max, const sSurface& _surface);

        // A tapered prism of _sides faces around the axis from _base to _top,
        // _baseRadius wide at the base and _topRadius at the top, closed by flat
        // caps as _caps says.
        void addFrustum(cSkinnedMesh& _mesh, const sVector3& _base, const sVector3& _top, double _baseRadius,
                        double _topRadius, int _sides, int _caps, const sSurface& _surface);

        // A flat ring of _sides quads between _innerRadius and _outerRadius
        // around _centre, showing towards _normal; an inner radius of 0 makes
        // it a disc of triangles.
        void addRing(cSkinnedMesh& _mesh, const sVector3& _centre, const sVector3& _normal, double _innerRadius,
                     double _outerRadius, int _sides, const sSurface& _surface);

        // An ellipsoid about the vertical axis, with _radii along x, y and z,
        // _segments faces around and _rings bands from pole to pole (the bands
        // at the poles are fans of triangles).
        void addEllipsoid(cSkinnedMesh& _mesh, const sVector3& _centre, const sVector3& _radii, int _segments,
                          int _rings, const sSurface& _surface);

        // The point of that ellipsoid's smooth surface in the direction given by
        // the angles _around (from +z towards +x) and _up (from the equator),
        // pushed out by the fraction _lift of the radii.
        sVector3 ellipsoidPoint(const sVector3& _centre, const sVector3& _radii, double _around, double _up,
                                double _lift = 0.0);
    }
}
