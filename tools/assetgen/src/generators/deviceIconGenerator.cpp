/*
 * Renders furniture models to small shop icons with a software rasteriser. drawMeshIcon projects
 * the lit triangles along a fixed viewing direction, measures their bounds, scales them to fit,
 * and fills them through a depth buffer at three times the final size. Averaging each block of
 * samples then gives smooth edges and a soft alpha. The registered functions build their model and
 * draw it only when called.
 */
#include "generators/deviceIconGenerator.h"

#include "generators/cafeFurnitureGenerator.h"
#include "pngEncoder.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace assetgen
{
    namespace
    {
        // Pixels of the drawing per pixel of the picture, on each axis.
        const uint32_t kSupersample = 3;
        // Share of the picture the model fills at most.
        const double kFill = 0.84;

        // A triangle in view coordinates: x grows to the right, y upwards, and a greater depth is
        // nearer to the eye.
        struct sFlatTriangle
        {
            double x[3], y[3], depth[3];
            sColour colour;
        };

        // The camera's axes: from the model towards the eye, to the right and up.
        struct sView
        {
            // The three axes are perpendicular and of length one. Each is computed from those
            // declared above it, and members are initialised in that order, so they must not be
            // rearranged.
            sVector3 towardsEye = sVector3{0.55, 0.62, 0.85}.normalised();
            sVector3 right = sVector3{0.0, 1.0, 0.0}.cross(towardsEye).normalised();
            sVector3 up = towardsEye.cross(right);
        };

        // Twice the signed area of the triangle a, b, p; its sign tells on which side of the line
        // a-b the point lies. For (0,0), (4,0), (0,3) it is 4 * 3 - 0 = 12.
        double edge(double _ax, double _ay, double _bx, double _by, double _px, double _py)
        {
            return (_bx - _ax) * (_py - _ay) - (_by - _ay) * (_px - _ax);
        }
    }

    cImage drawMeshIcon(const cSkinnedMesh& _mesh, uint32_t _size)
    {
        const sView view;
        std::vector<sFlatTriangle> triangles;
        // The bounds start inside out, so the first corner replaces all four.
        double left = std::numeric_limits<double>::max(), right = -left, top = -left, bottom = left;
        _mesh.forEachLitTriangle([&](const sVector3(&_corners)[3], const sColour& _colour) {
            sFlatTriangle flat;
            for (int i = 0; i < 3; ++i)
            {
                flat.x[i] = _corners[i].dot(view.right);
                flat.y[i] = _corners[i].dot(view.up);
                flat.depth[i] = _corners[i].dot(view.towardsEye);
                left = std::min(left, flat.x[i]);
                right = std::max(right, flat.x[i]);
                bottom = std::min(bottom, flat.y[i]);
                top = std::max(top, flat.y[i]);
            }
            flat.colour = _colour;
            triangles.push_back(flat);
        });

        const uint32_t side = _size * kSupersample;
        std::vector<sColour> pixels(size_t(side) * side);
        // Every depth starts at the lowest value, so the first triangle to reach a sample wins it.
        // A mesh without triangles skips the drawing and yields a clear picture.
        std::vector<double> depths(size_t(side) * side, -std::numeric_limits<double>::max());
        if (!triangles.empty())
        {
            // The longer side decides the scale, which keeps the proportions: at 128 pixels it
            // spans 384 * 0.84, about 323 samples. The small minimum avoids a division by zero.
            const double extent = std::max({right - left, top - bottom, 1e-6});
            const double scale = side * kFill / extent;
            // The offsets bring the middle of the bounds to the middle of the picture. The
            // vertical one has the opposite sign because rows count downwards.
            const double offsetX = side / 2.0 - (left + right) / 2.0 * scale;
            const double offsetY = side / 2.0 + (top + bottom) / 2.0 * scale;
            // A soft shadow under the model, behind everything.
            const double shadowX = side / 2.0, shadowY = offsetY - bottom * scale - side * 0.02;
            // The shadow is an ellipse 92% as wide as the model, centred just above its lowest
            // point.
            const double shadowRx = (right - left) * scale * 0.46, shadowRy = side * 0.06;
            for (uint32_t py = 0; py < side; ++py)
                for (uint32_t px = 0; px < side; ++px)
                {
                    // The alpha falls from 0.35 at the centre to 0 at the rim; halfway, at d =
                    // 0.5, it is 0.175.
                    const double dx = (px + 0.5 - shadowX) / shadowRx, dy = (py + 0.5 - shadowY) / shadowRy;
                    const double d = dx * dx + dy * dy;
                    if (d < 1.0)
                        pixels[size_t(py) * side + px] = {0.29f, 0.18f, 0.12f, float(0.35 * (1.0 - d))};
                }
            for (const sFlatTriangle& t : triangles)
            {
                double sx[3], sy[3];
                for (int i = 0; i < 3; ++i)
                {
                    sx[i] = offsetX + t.x[i] * scale;
                    sy[i] = offsetY - t.y[i] * scale;
                }
                const double area = edge(sx[0], sy[0], sx[1], sy[1], sx[2], sy[2]);
                // A triangle seen edge-on covers nothing, and its area is the divisor of the
                // weights below.
                if (std::fabs(area) < 1e-9)
                    continue;
                const int x0 = std::max(0, int(std::floor(std::min({sx[0], sx[1], sx[2]}))));
                const int x1 = std::min(int(side) - 1, int(std::ceil(std::max({sx[0], sx[1], sx[2]}))));
                const int y0 = std::max(0, int(std::floor(std::min({sy[0], sy[1], sy[2]}))));
                const int y1 = std::min(int(side) - 1, int(std::ceil(std::max({sy[0], sy[1], sy[2]}))));
                for (int py = y0; py <= y1; ++py)
                    for (int px = x0; px <= x1; ++px)
                    {
                        const double cx = px + 0.5, cy = py + 0.5;
                        // Dividing by the signed area makes the weights positive inside for either
                        // winding, so triangles facing away are drawn too and left to the depth
                        // test.
                        const double w0 = edge(sx[1], sy[1], sx[2], sy[2], cx, cy) / area;
                        const double w1 = edge(sx[2], sy[2], sx[0], sy[0], cx, cy) / area;
                        const double w2 = 1.0 - w0 - w1;
                        if (w0 < 0.0 || w1 < 0.0 || w2 < 0.0)
                            continue;
                        // Under a parallel projection depth is linear across the triangle, so the
                        // weighted sum is exact.
                        const double depth = w0 * t.depth[0] + w1 * t.depth[1] + w2 * t.depth[2];
                        const size_t at = size_t(py) * side + px;
                        if (depth <= depths[at])
                            continue;
                        depths[at] = depth;
                        // The shadow wrote no depth, so the model replaces it wherever they meet.
                        pixels[at] = {t.colour.r, t.colour.g, t.colour.b, 1.f};
                    }
            }
        }

        // Each picture pixel averages its samples (alpha-weighted colour).
        cImage image(_size, _size);
        const float samples = float(kSupersample * kSupersample);
        for (uint32_t y = 0; y < _size; ++y)
            for (uint32_t x = 0; x < _size; ++x)
            {
                float r = 0.f, g = 0.f, b = 0.f, a = 0.f;
                for (uint32_t sy = 0; sy < kSupersample; ++sy)
                    for (uint32_t sx = 0; sx < kSupersample; ++sx)
                    {
                        // Colour is weighted by alpha and divided by its sum, while alpha is
                        // divided by all nine samples. Three opaque samples of nine keep their
                        // colour at alpha 1/3, stored as 85.
                        const sColour& p = pixels[size_t(y * kSupersample + sy) * side + x * kSupersample + sx];
                        r += p.r * p.a;
                        g += p.g * p.a;
                        b += p.b * p.a;
                        a += p.a;
                    }
                const auto channel = [](float _value) { return uint8_t(std::lround(std::clamp(_value, 0.f, 1.f) * 255.f)); };
                if (a <= 0.f)
                    image.setPixel(x, y, {0, 0, 0, 0});
                else
                    image.setPixel(x, y, {channel(r / a), channel(g / a), channel(b / a), channel(a / samples)});
            }
        return image;
    }

    void registerDeviceIconGenerators(cGeneratorRegistry& _registry)
    {
        // The entry copies the name.
        for (const std::string& name : cafeFurnitureNames())
            _registry.add({"game", std::string(kDeviceIconFolder) + "/" + name + ".png",
                           [name] { return encodePng(drawMeshIcon(buildCafeFurniture(name), kDeviceIconSize)); }});
    }
}
