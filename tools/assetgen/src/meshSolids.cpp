/*
 * Places corner points and hands them to the mesh as quads and triangles, each carrying the
 * surface's colour and bone. Frustums and flat rings take two directions across their axis, walk a
 * circle of corners with them and join each corner to the next, wrapping at the last. A frustum's
 * caps are rings with an inner radius of 0. Boxes and ellipsoids compute their corners directly.
 * All faces are wound counter-clockwise as seen from outside, so the order of the corners in each
 * call decides which way a face shows.
 */
#include "meshSolids.h"

#include <cmath>
#include <vector>

namespace assetgen
{
    namespace solids
    {
        namespace
        {
            const double kPi = 3.14159265358979323846;

            // Two unit directions across _axis: the front (+z, or +y for an
            // axis along z) made square to it, and the axis turned onto it.
            void crossDirections(const sVector3& _axis, sVector3& _front, sVector3& _side)
            {
                // A reference nearly parallel to the axis would leave almost nothing once its part
                // along the axis is taken away, so steep z axes use +y instead. For the axis (0,
                // 0, 1) the front becomes (0, 1, 0) and the side (-1, 0, 0). _axis must have
                // length 1 for the subtraction to be exact.
                const sVector3 reference = std::fabs(_axis.z) > 0.9 ? sVector3{0.0, 1.0, 0.0} : sVector3{0.0, 0.0, 1.0};
                _front = (reference - _axis * _axis.dot(reference)).normalised();
                _side = _axis.cross(_front);
            }

            // The ring's corners, the first pair on either side of the front.
            std::vector<sVector3> ring(const sVector3& _centre, const sVector3& _front, const sVector3& _side,
                                       double _radius, int _sides)
            {
                std::vector<sVector3> corners;
                for (int i = 0; i < _sides; ++i)
                {
                    // The half step back puts a face, not an edge, at the front: with 4 sides the
                    // corners lie at -45, 45, 135 and 225 degrees, so the face from corner 0 to
                    // corner 1 is centred on _front.
                    const double angle = 2.0 * kPi * (i - 0.5) / _sides;
                    corners.push_back(_centre + (_front * std::cos(angle) + _side * std::sin(angle)) * _radius);
                }
                return corners;
            }
        }

        void addRing(cSkinnedMesh& _mesh, const sVector3& _centre, const sVector3& _normal, double _innerRadius,
                     double _outerRadius, int _sides, const sSurface& _surface)
        {
            sVector3 front, side;
            crossDirections(_normal.normalised(), front, side);
            const std::vector<sVector3> outer = ring(_centre, front, side, _outerRadius, _sides);
            const std::vector<sVector3> inner = ring(_centre, front, side, _innerRadius, _sides);
            for (int i = 0; i < _sides; ++i)
            {
                const int next = (i + 1) % _sides;
                // With no inner radius the inner corners would all fall on the centre and each
                // quad would have an edge of length 0, hence the triangles.
                if (_innerRadius > 0.0)
                    _mesh.addQuad(inner[i], outer[i], outer[next], inner[next], _surface.colour, _surface.bone);
                else
                    _mesh.addTriangle(_centre, outer[i], outer[next], _surface.colour, _surface.bone);
            }
        }

        void addFrustum(cSkinnedMesh& _mesh, const sVector3& _base, const sVector3& _top, double _baseRadius,
                        double _topRadius, int _sides, int _caps, const sSurface& _surface)
        {
            const sVector3 axis = (_top - _base).normalised();
            sVector3 front, side;
            crossDirections(axis, front, side);
            const std::vector<sVector3> bottom = ring(_base, front, side, _baseRadius, _sides);
            const std::vector<sVector3> top = ring(_top, front, side, _topRadius, _sides);
            for (int i = 0; i < _sides; ++i)
            {
                const int next = (i + 1) % _sides;
                _mesh.addQuad(bottom[i], bottom[next], top[next], top[i], _surface.colour, _surface.bone);
            }
            // The reversed axis keeps the front but flips the side, so the cap's corners run the
            // other way round and it shows downwards along the axis. They still fall on the wall's
            // corners: the cap's corner 0 is the wall's corner 1.
            if (_caps & BASE_CAP)
                addRing(_mesh, _base, axis * -1.0, 0.0, _baseRadius, _sides, _surface);
            if (_caps & TOP_CAP)
                addRing(_mesh, _top, axis, 0.0, _topRadius, _sides, _surface);
        }

        void addBox(cSkinnedMesh& _mesh, const sVector3& _min, const sVector3& _max, const sSurface& _surface)
        {
            const double x0 = _min.x, y0 = _min.y, z0 = _min.z, x1 = _max.x, y1 = _max.y, z1 = _max.z;
            const sColour& c = _surface.colour;
            const uint16_t bone = _surface.bone;
            // Top, bottom, front (+z), back, right (+x) and left in turn. Each coordinate of _min
            // must be below that of _max: swapping one pair mirrors the box and turns its faces
            // inwards.
            _mesh.addQuad({x0, y1, z1}, {x1, y1, z1}, {x1, y1, z0}, {x0, y1, z0}, c, bone);
            _mesh.addQuad({x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1}, c, bone);
            _mesh.addQuad({x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}, c, bone);
            _mesh.addQuad({x1, y0, z0}, {x0, y0, z0}, {x0, y1, z0}, {x1, y1, z0}, c, bone);
            _mesh.addQuad({x1, y0, z1}, {x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, c, bone);
            _mesh.addQuad({x0, y0, z0}, {x0, y0, z1}, {x0, y1, z1}, {x0, y1, z0}, c, bone);
        }

        sVector3 ellipsoidPoint(const sVector3& _centre, const sVector3& _radii, double _around, double _up,
                                double _lift)
        {
            // The direction has length 1 before the radii stretch it, so on an uneven ellipsoid
            // _up is not the true elevation. With radii (1, 2, 1), _around 0 and _up 45 degrees
            // the point is about (0, 1.41, 0.71), some 63 degrees up.
            const sVector3 direction{std::cos(_up) * std::sin(_around), std::sin(_up),
                                     std::cos(_up) * std::cos(_around)};
            return _centre + direction.scaled(_radii) * (1.0 + _lift);
        }

        void addEllipsoid(cSkinnedMesh& _mesh, const sVector3& _centre, const sVector3& _radii, int _segments,
                          int _rings, const sSurface& _surface)
        {
            // Ring 0 is the north pole and ring _rings the south pole; with 4 rings, ring 1 lies
            // 45 degrees up and ring 2 on the equator. The half step centres the first face on +z,
            // as in ring().
            auto corner = [&](int _ring, int _segment) {
                return ellipsoidPoint(_centre, _radii, 2.0 * kPi * (_segment - 0.5) / _segments,
                                      kPi / 2.0 - kPi * _ring / _rings);
            };
            const sVector3 northPole = _centre + sVector3{0.0, _radii.y, 0.0};
            const sVector3 southPole = _centre - sVector3{0.0, _radii.y, 0.0};
            for (int j = 0; j < _segments; ++j)
            {
                const int next = (j + 1) % _segments;
                _mesh.addTriangle(northPole, corner(1, j), corner(1, next), _surface.colour, _surface.bone);
                // The quads fill the bands between the two fans: 4 rings give two quad bands, 2
                // rings give none and the fans meet at the equator. Fewer than 2 rings leave no
                // ring between the poles.
                for (int i = 1; i + 1 < _rings; ++i)
                    _mesh.addQuad(corner(i, j), corner(i + 1, j), corner(i + 1, next), corner(i, next),
                                  _surface.colour, _surface.bone);
                // The corners are swapped against the northern fan so that this one shows outwards
                // from below.
                _mesh.addTriangle(southPole, corner(_rings - 1, next), corner(_rings - 1, j), _surface.colour,
                                  _surface.bone);
            }
        }
    }
}
