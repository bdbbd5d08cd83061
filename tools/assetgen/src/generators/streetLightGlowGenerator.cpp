#include "generators/streetLightGlowGenerator.h"

#include "cCanvas.h"
#include "generators/overlayMaterial.h"
#include "ogreXmlConverter.h"
#include "pngEncoder.h"
#include "shapes.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace assetgen
{
    namespace
    {
        const uint32_t kWidth = 256;
        const uint32_t kHeight = 128;
        // The lamp light: a candle-warm white at the glass, honey further out.
        const sColour kCore = sColour::fromRgb(0xFFF6D8);
        const sColour kHoney = sColour::fromRgb(0xFFC95E);

        // The café camera's right and up, as the other cards use them.
        const sVector3 kCameraRight{0.7071068, 0.0, -0.7071068};
        const sVector3 kCameraUp{-0.4353391, 0.7880098, -0.4353391};
        // The halo's size in model units, and the pool's radii on the ground.
        const double kHaloSize = 26.0;
        const double kPoolRadiusX = 17.0, kPoolRadiusZ = 13.0;

        sColour mix(const sColour& _a, const sColour& _b, double _t)
        {
            const float t = float(std::clamp(_t, 0.0, 1.0));
            return {_a.r + (_b.r - _a.r) * t, _a.g + (_b.g - _a.g) * t, _a.b + (_b.b - _a.b) * t,
                    _a.a + (_b.a - _a.a) * t};
        }

        // A soft light round (_cx, _cy): white-hot in the middle, honey at
        // the rim, its alpha falling off smoothly to nothing at radius 1.
        tPaint lightPaint(double _cx, double _cy, double _rx, double _ry, double _peak)
        {
            return [=](double _x, double _y) {
                const double dx = (_x - _cx) / _rx, dy = (_y - _cy) / _ry;
                const double d = std::sqrt(dx * dx + dy * dy);
                const double fall = std::max(0.0, 1.0 - d);
                sColour colour = mix(kCore, kHoney, d * 1.4);
                colour.a = float(_peak * fall * fall * (3.0 - 2.0 * fall));
                return colour;
            };
        }
    }

    cImage streetLightGlowImage()
    {
        cCanvas canvas(kWidth, kHeight);
        // The halo, with a brighter heart where the glass is.
        canvas.fill(shapes::ellipse(64, 64, 63, 63), lightPaint(64, 64, 63, 63, 0.75));
        canvas.fill(shapes::ellipse(64, 64, 20, 22), lightPaint(64, 64, 20, 22, 0.9));
        // Four faint rays.
        for (const double angle : {0.0, 0.5 * 3.14159265358979, 0.25 * 3.14159265358979, 0.75 * 3.14159265358979})
        {
            const double c = std::cos(angle), s = std::sin(angle);
            canvas.fill(
                [=](double _x, double _y) {
                    const double u = (_x - 64) * c + (_y - 64) * s, v = -(_x - 64) * s + (_y - 64) * c;
                    return std::fabs(v) < 1.6 * (1.0 - std::fabs(u) / 58.0) && std::fabs(u) < 58.0;
                },
                lightPaint(64, 64, 58, 58, 0.35));
        }
        // The pool on the pavement.
        canvas.fill(shapes::ellipse(192, 64, 63, 63), lightPaint(192, 64, 63, 63, 0.8));
        return canvas.toImage();
    }

    cStaticMesh streetLightGlowMesh()
    {
        cStaticMesh mesh;
        const sVector3 origin{0.0, 0.0, 0.0};
        const sVector3 half = kCameraRight * (kHaloSize * 0.5);
        const sVector3 up = kCameraUp * (kHaloSize * 0.5);
        mesh.addQuad(kStreetLightMaterial, {origin - half - up, 0.0, 1.0}, {origin + half - up, 0.5, 1.0},
                     {origin + half + up, 0.5, 0.0}, {origin - half + up, 0.0, 0.0});
        // Just over the pavement, so the pool never sinks into it.
        const double y = 0.6 - kStreetLightGlassHeight;
        mesh.addQuad(kStreetLightMaterial, {{-kPoolRadiusX, y, kPoolRadiusZ}, 0.5, 1.0},
                     {{kPoolRadiusX, y, kPoolRadiusZ}, 1.0, 1.0}, {{kPoolRadiusX, y, -kPoolRadiusZ}, 1.0, 0.0},
                     {{-kPoolRadiusX, y, -kPoolRadiusZ}, 0.5, 0.0});
        return mesh;
    }

    std::string streetLightMaterialScript()
    {
        return overlayMaterialScript("The street lamp's glow, faded in at dusk and out at dawn.", kStreetLightMaterial,
                                     kStreetLightTexture);
    }

    void registerStreetLightGlowGenerators(cGeneratorRegistry& _registry)
    {
        _registry.add({"game", kStreetLightTexture, [] { return encodePng(streetLightGlowImage()); }});
        _registry.add({"game", kStreetLightMesh, [] {
                           return convertOgreXml(streetLightGlowMesh().toXml(),
                                                 std::filesystem::path(kStreetLightMesh).filename().string());
                       }});
        _registry.add({"game", kStreetLightMaterialFile, [] {
                           const std::string script = streetLightMaterialScript();
                           return tBytes(script.begin(), script.end());
                       }});
    }
}
