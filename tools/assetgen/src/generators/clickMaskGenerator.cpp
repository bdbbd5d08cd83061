#include "generators/clickMaskGenerator.h"

#include "generators/cafeExpansionGenerator.h"
#include "generators/cafeFigureGenerator.h"
#include "generators/cafeFurnitureGenerator.h"
#include "generators/personageShadowGenerator.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace assetgen
{
    namespace
    {
        // The café camera of "game/scene/scene1.scene": its place, its turn
        // (w, x, y, z) and its vertical field of view in radians; the café
        // steps it back along its line of sight by kBackOff as it opens.
        const sVector3 kScenePlace{57.65, 65.26, 57.65};
        const double kTurn[4] = {0.873545, -0.300786, 0.361834, 0.12459};
        const double kFieldOfView = 0.78;
        const double kBackOff = 100.0;
        // The height of the view the masks are measured in (UI units).
        const double kViewHeight = 768.0;
        // Where on the view the outlines are taken: the model stands on the
        // floor point under these UI points (from the view's middle), one
        // view of the mask each (cGameActor reads them in this order).
        const double kAcross[] = {-400.0, -300.0, -200.0, -100.0, 0.0, 100.0, 200.0, 300.0, 400.0};
        const double kDown[] = {-200.0, -150.0, -100.0, -50.0, 0.0, 50.0, 100.0, 150.0, 200.0};
        // The room left around the outlines in the box, in UI units.
        const double kMargin = 1.0;
        // Gaps between the parts of a model narrower than twice this (UI
        // units) take its clicks: the floor seen between a table's stem and
        // its chairs, between a person's legs.
        const int kGapRadius = 6;
        // The turns a person's outline is taken at, and the corners of the
        // floor blob under it.
        const int kFigureTurns = 8;
        const int kBlobCorners = 24;
        // What a visitor does seated, each seen at these parts of its length.
        const char* const kSeatedAnimations[] = {"SitIdle",   "SitLook",        "SitWaitTap", "SitWaitWatch",
                                                 "SitDrink",  "SitEatCake",     "SitEatIcecream", "OrderSeated",
                                                 "PaySeated", "SitWave"};
        const double kSeatedPhases[] = {0.0, 0.5};
        const double kPi = 3.14159265358979323846;

        sVector3 turned(const sVector3& _v)
        {
            const double w = kTurn[0];
            const sVector3 u{kTurn[1], kTurn[2], kTurn[3]};
            return u * (2.0 * u.dot(_v)) + _v * (w * w - u.dot(u)) + u.cross(_v) * (2.0 * w);
        }

        struct sProjector
        {
            sVector3 right = turned({1, 0, 0});
            sVector3 up = turned({0, 1, 0});
            sVector3 forward = turned({0, 0, -1});
            sVector3 eye = kScenePlace - forward * kBackOff;
            double scale = kViewHeight * 0.5 / std::tan(kFieldOfView * 0.5);

            double depth(const sVector3& _point) const { return (_point - eye).dot(forward); }
            // A world point on screen in UI units, y down, from the view's middle.
            void project(const sVector3& _point, double& _x, double& _y) const
            {
                const sVector3 d = _point - eye;
                _x = scale * d.dot(right) / depth(_point);
                _y = -scale * d.dot(up) / depth(_point);
            }
            // The floor point (y = 0) seen at UI point (_x, _y) from the view's middle.
            sVector3 floorAt(double _x, double _y) const
            {
                const sVector3 ray = forward + right * (_x / scale) - up * (_y / scale);
                return eye + ray * (eye.y / -ray.y);
            }
        };

        struct sFlat
        {
            double x[3], y[3];
        };

        // Whether triangle _t reaches into the square of half side _half
        // around (_x, _y): no axis of the square or side of the triangle
        // separates them.
        bool reaches(const sFlat& _t, double _x, double _y, double _half)
        {
            if (std::max({_t.x[0], _t.x[1], _t.x[2]}) < _x - _half || std::min({_t.x[0], _t.x[1], _t.x[2]}) > _x + _half ||
                std::max({_t.y[0], _t.y[1], _t.y[2]}) < _y - _half || std::min({_t.y[0], _t.y[1], _t.y[2]}) > _y + _half)
                return false;
            const double area = (_t.x[1] - _t.x[0]) * (_t.y[2] - _t.y[0]) - (_t.y[1] - _t.y[0]) * (_t.x[2] - _t.x[0]);
            for (int i = 0; i < 3; ++i)
            {
                const int j = (i + 1) % 3;
                // The side's outward normal and how far the square reaches along it.
                double nx = _t.y[j] - _t.y[i], ny = _t.x[i] - _t.x[j];
                if (area < 0)
                {
                    nx = -nx;
                    ny = -ny;
                }
                const double nearest = nx * (_x - _t.x[i]) + ny * (_y - _t.y[i]) - _half * (std::fabs(nx) + std::fabs(ny));
                if (nearest > 0)
                    return false;
            }
            return true;
        }
    }

    namespace
    {
        typedef std::function<void(const sVector3 (&_corners)[3])> tTriangleVisit;
        typedef std::function<void(const tTriangleVisit&)> tShape;

        void visitModel(const cSkinnedMesh& _model, const tTriangleVisit& _visit)
        {
            _model.forEachLitTriangle([&](const sVector3(&_corners)[3], const sColour&) { _visit(_corners); });
        }

        // The dark blob on the floor under a person.
        void visitBlob(const tTriangleVisit& _visit)
        {
            for (int i = 0; i < kBlobCorners; ++i)
            {
                const double from = 2.0 * kPi * i / kBlobCorners, to = 2.0 * kPi * (i + 1) / kBlobCorners;
                const double r = kPersonageShadowRadius;
                const sVector3 corners[3] = {
                    {0.0, 0.0, 0.0}, {r * std::cos(from), 0.0, r * std::sin(from)}, {r * std::cos(to), 0.0, r * std::sin(to)}};
                _visit(corners);
            }
        }

        // The outline of the triangles _shape visits standing on the floor
        // point under the UI point (_across, _down), measured as if at the
        // depth of the view's middle.
        std::vector<sFlat> outlineAt(const sProjector& _view, double _across, double _down, const tShape& _shape)
        {
            const sVector3 place = _view.floorAt(_across, _down);
            const double toMiddleDepth = _view.depth(place) / _view.depth(_view.floorAt(0.0, 0.0));
            double anchorX = 0, anchorY = 0;
            _view.project(place, anchorX, anchorY);
            std::vector<sFlat> outline;
            _shape([&](const sVector3(&_corners)[3]) {
                sFlat flat;
                for (int i = 0; i < 3; ++i)
                {
                    _view.project(place + _corners[i], flat.x[i], flat.y[i]);
                    flat.x[i] = (flat.x[i] - anchorX) * toMiddleDepth;
                    flat.y[i] = (flat.y[i] - anchorY) * toMiddleDepth;
                }
                outline.push_back(flat);
            });
            return outline;
        }

        // The bits of _outline in a box of _columns x _rows whose top left
        // corner is (_left, _top): a bit is set when the outline reaches into
        // the stretch it stands for (a unit square around its point), so that
        // thin parts keep their bits, and the outline the game finds half way
        // between set and clear bits lies less than a unit outside the
        // model's own, taking next to no clicks from its neighbours.
        std::vector<bool> rasterise(const std::vector<sFlat>& _outline, double _left, double _top, uint32_t _columns,
                                    uint32_t _rows)
        {
            std::vector<bool> bits(size_t(_columns) * _rows, false);
            for (const sFlat& t : _outline)
            {
                const double minX = std::min({t.x[0], t.x[1], t.x[2]}) - _left;
                const double maxX = std::max({t.x[0], t.x[1], t.x[2]}) - _left;
                const double minY = std::min({t.y[0], t.y[1], t.y[2]}) - _top;
                const double maxY = std::max({t.y[0], t.y[1], t.y[2]}) - _top;
                for (uint32_t row = uint32_t(std::max(0.0, std::floor(minY))); row <= uint32_t(std::ceil(maxY)) && row < _rows;
                     ++row)
                    for (uint32_t column = uint32_t(std::max(0.0, std::floor(minX)));
                         column <= uint32_t(std::ceil(maxX)) && column < _columns; ++column)
                        if (reaches(t, _left + column, _top + row, 0.5))
                            bits[size_t(row) * _columns + column] = true;
            }
            return bits;
        }

        // _bits (_columns x _rows) with every bit within _radius of a bit of
        // _value that borders one of the other value set to _value.
        std::vector<bool> spread(const std::vector<bool>& _bits, uint32_t _columns, uint32_t _rows, bool _value,
                                 int _radius)
        {
            std::vector<bool> out = _bits;
            const auto at = [&](int _column, int _row) { return _bits[size_t(_row) * _columns + size_t(_column)]; };
            for (int row = 0; row < int(_rows); ++row)
                for (int column = 0; column < int(_columns); ++column)
                {
                    if (at(column, row) != _value)
                        continue;
                    const bool borders = (column > 0 && at(column - 1, row) != _value) ||
                                         (column + 1 < int(_columns) && at(column + 1, row) != _value) ||
                                         (row > 0 && at(column, row - 1) != _value) ||
                                         (row + 1 < int(_rows) && at(column, row + 1) != _value);
                    if (!borders)
                        continue;
                    for (int dy = -_radius; dy <= _radius; ++dy)
                        for (int dx = -_radius; dx <= _radius; ++dx)
                        {
                            const int x = column + dx, y = row + dy;
                            if (dx * dx + dy * dy <= _radius * _radius && x >= 0 && y >= 0 && x < int(_columns) &&
                                y < int(_rows))
                                out[size_t(y) * _columns + size_t(x)] = _value;
                        }
                }
            return out;
        }

        // _bits (_columns x _rows) with the gaps narrower than twice
        // kGapRadius between its set bits set: the bits every disc of that
        // radius around them reaches a set bit from (a closing). It never
        // reaches past the outline's outer edge.
        std::vector<bool> closeGaps(const std::vector<bool>& _bits, uint32_t _columns, uint32_t _rows)
        {
            const uint32_t pad = uint32_t(kGapRadius);
            const uint32_t columns = _columns + 2 * pad, rows = _rows + 2 * pad;
            std::vector<bool> padded(size_t(columns) * rows, false);
            for (uint32_t row = 0; row < _rows; ++row)
                for (uint32_t column = 0; column < _columns; ++column)
                    padded[size_t(row + pad) * columns + column + pad] = _bits[size_t(row) * _columns + column];
            const std::vector<bool> closed =
                spread(spread(padded, columns, rows, true, kGapRadius), columns, rows, false, kGapRadius);
            std::vector<bool> bits(_bits.size());
            for (uint32_t row = 0; row < _rows; ++row)
                for (uint32_t column = 0; column < _columns; ++column)
                    bits[size_t(row) * _columns + column] = closed[size_t(row + pad) * columns + column + pad];
            return bits;
        }

        // The mask of the triangles _shape visits: one view for each floor
        // point under kDown x kAcross, in one box that holds them all.
        sClickMaskArt outlineMask(const tShape& _shape)
        {
            const sProjector view;
            std::vector<std::vector<sFlat>> outlines;
            double left = std::numeric_limits<double>::max(), right = -left, top = left, bottom = -left;
            for (double down : kDown)
                for (double across : kAcross)
                {
                    outlines.push_back(outlineAt(view, across, down, _shape));
                    for (const sFlat& t : outlines.back())
                        for (int i = 0; i < 3; ++i)
                        {
                            left = std::min(left, t.x[i]);
                            right = std::max(right, t.x[i]);
                            top = std::min(top, t.y[i]);
                            bottom = std::max(bottom, t.y[i]);
                        }
                }

            sClickMaskArt mask;
            if (outlines.front().empty())
                return mask;
            left = std::floor(left - kMargin);
            top = std::floor(top - kMargin);
            right = std::ceil(right + kMargin);
            bottom = std::ceil(bottom + kMargin);
            mask.width = right - left;
            mask.height = bottom - top;
            mask.offsetX = (left + right) * 0.5;
            mask.offsetY = (top + bottom) * 0.5;
            mask.columns = uint32_t(mask.width) + 1;
            mask.rows = uint32_t(mask.height) + 1;
            mask.views = uint32_t(outlines.size());
            for (const std::vector<sFlat>& outline : outlines)
            {
                const std::vector<bool> bits = closeGaps(rasterise(outline, left, top, mask.columns, mask.rows),
                                                         mask.columns, mask.rows);
                mask.bits.insert(mask.bits.end(), bits.begin(), bits.end());
            }
            return mask;
        }
    }

    sClickMaskArt deviceClickMask(const cSkinnedMesh& _model)
    {
        return outlineMask([&](const tTriangleVisit& _visit) { visitModel(_model, _visit); });
    }

    sClickMaskArt figureClickMask(const std::string& _kind)
    {
        const cSkinnedMesh figure = buildCafeFigure(_kind);
        return outlineMask([&](const tTriangleVisit& _visit) {
            for (int turn = 0; turn < kFigureTurns; ++turn)
            {
                cSkinnedMesh turned = figure;
                turned.turnAboutVertical(2.0 * kPi * turn / kFigureTurns);
                visitModel(turned, _visit);
            }
            visitBlob(_visit);
        });
    }

    sClickMaskArt figureSeatClickMask(const std::string& _kind, int _seatAngle)
    {
        std::vector<cSkinnedMesh> poses;
        for (const char* animation : kSeatedAnimations)
            for (double phase : kSeatedPhases)
            {
                poses.push_back(posedCafeFigure(_kind, animation, phase));
                poses.back().turnAboutVertical(_seatAngle * kPi / 180.0);
            }
        return outlineMask([&](const tTriangleVisit& _visit) {
            for (const cSkinnedMesh& pose : poses)
                visitModel(pose, _visit);
            visitBlob(_visit);
        });
    }

    std::string figureSeatClickMaskFile(const std::string& _kind, int _seatAngle)
    {
        return std::string(kFigureClickMaskFolder) + "/" + _kind + "_seated" + std::to_string(_seatAngle) + ".mask";
    }

    tBytes maskFile(const sClickMaskArt& _mask)
    {
        tBytes bytes{'M', 'A', 'S', 'K'};
        for (uint32_t extent : {_mask.columns, _mask.rows * _mask.views})
        {
            bytes.push_back(uint8_t(extent & 0xFF));
            bytes.push_back(uint8_t(extent >> 8));
        }
        const size_t count = _mask.bits.size();
        bytes.resize(bytes.size() + (count + 7) / 8, 0);
        for (size_t i = 0; i < count; ++i)
            if (_mask.bits[i])
                bytes[8 + i / 8] |= uint8_t(0x80 >> (i % 8));
        return bytes;
    }

    void registerClickMaskGenerators(cGeneratorRegistry& _registry)
    {
        const std::vector<std::string> expansions = cafeExpansionNames();
        for (const std::string& name : cafeFurnitureNames())
            if (std::find(expansions.begin(), expansions.end(), name) == expansions.end())
                _registry.add({"game", std::string(kDeviceClickMaskFolder) + "/" + name + ".mask",
                               [name] { return maskFile(deviceClickMask(buildCafeFurniture(name))); }});
        for (const std::string& kind : cafeFigureKinds())
            _registry.add({"game", std::string(kFigureClickMaskFolder) + "/" + kind + ".mask",
                           [kind] { return maskFile(figureClickMask(kind)); }});
        for (const std::string& kind : cafeVisitorKinds())
            for (int angle : kSeatAngles)
                _registry.add({"game", figureSeatClickMaskFile(kind, angle),
                               [kind, angle] { return maskFile(figureSeatClickMask(kind, angle)); }});
    }
}
