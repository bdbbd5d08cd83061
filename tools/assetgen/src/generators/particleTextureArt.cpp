/*
 * Draws the particle pictures from formulas, without files or random numbers, so a run repeats
 * exactly. Each draw function hands paint() a small shading function that gives brightness and
 * alpha at one point, and paint() averages it over each pixel. The shapes get their soft edges
 * from smoothstep(), mostly used as 1 - smoothstep() so that the inside is opaque.
 */
#include "generators/particleTextureArt.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace assetgen
{
    namespace
    {
        // The middle in pixels, 32 for a side of 64. It lies on the border between pixels 31 and
        // 32, so the even sampling grid is symmetrical about it.
        const double kCentre = kParticleTextureSize / 2.0;

        // Goes from 0 at _edge0 to 1 at _edge1 with a level start and end, and stays flat outside
        // them. The edges must differ, as their distance is the divisor.
        double smoothstep(double _edge0, double _edge1, double _x)
        {
            const double t = std::clamp((_x - _edge0) / (_edge1 - _edge0), 0.0, 1.0);
            return t * t * (3 - 2 * t);
        }

        // Clamps before scaling, so overshoot cannot wrap around in the byte, and rounds to
        // nearest: 0.5 becomes 128.
        uint8_t toByte(double _value)
        {
            return uint8_t(std::lround(std::clamp(_value, 0.0, 1.0) * 255.0));
        }

        // A picture whose pixel at (x, y) (centre coordinates, sampled 4 x 4
        // per pixel) has brightness and alpha _shade(x, y).
        cImage paint(const std::function<void(double _x, double _y, double& _light, double& _alpha)>& _shade)
        {
            cImage image(kParticleTextureSize, kParticleTextureSize);
            const int samples = 4;
            for (uint32_t y = 0; y < kParticleTextureSize; ++y)
                for (uint32_t x = 0; x < kParticleTextureSize; ++x)
                {
                    double light = 0, alpha = 0;
                    for (int sy = 0; sy < samples; ++sy)
                        for (int sx = 0; sx < samples; ++sx)
                        {
                            double l = 0, a = 0;
                            _shade(x + (sx + 0.5) / samples, y + (sy + 0.5) / samples, l, a);
                            // Brightness is weighted by alpha so that clear samples do not darken
                            // an edge. With 8 of 16 samples opaque at 0.8 and the rest clear,
                            // light is 6.4 and alpha 8, giving brightness 0.8 (204) and alpha 0.5
                            // (128).
                            light += l * a;
                            alpha += a;
                        }
                    const double a = alpha / (samples * samples);
                    // A fully clear pixel has no brightness to average, so it becomes white. This
                    // avoids dividing by zero and keeps dark fringes away when the texture is
                    // filtered.
                    const double l = alpha > 0 ? light / alpha : 1.0;
                    const uint8_t grey = toByte(l);
                    image.setPixel(x, y, {grey, grey, grey, toByte(a)});
                }
            return image;
        }
    }

    cImage drawSoftDot()
    {
        return paint([](double _x, double _y, double& _light, double& _alpha) {
            // Dividing by 31 rather than 32 ends the spot one pixel short of the picture's side.
            const double r = std::hypot(_x - kCentre, _y - kCentre) / (kCentre - 1);
            _light = 1.0;
            _alpha = std::pow(1.0 - smoothstep(0.0, 1.0, r), 1.6);
        });
    }

    cImage drawSparkleStar()
    {
        return paint([](double _x, double _y, double& _light, double& _alpha) {
            const double dx = std::fabs(_x - kCentre) / (kCentre - 1);
            const double dy = std::fabs(_y - kCentre) / (kCentre - 1);
            const double r = std::hypot(dx, dy);
            // Four thin rays that taper towards their tips.
            const double rayX = (1.0 - smoothstep(0.0, 1.0, dx)) * (1.0 - smoothstep(0.0, 0.09 * (1.1 - dx), dy));
            // The ray's half width shrinks from 0.099 at the centre to 0.009 at the tip. The 1.1
            // keeps it above zero even at the outermost samples, about 1.03 out, so smoothstep()
            // never gets equal edges.
            const double rayY = (1.0 - smoothstep(0.0, 1.0, dy)) * (1.0 - smoothstep(0.0, 0.09 * (1.1 - dy), dx));
            const double core = 1.0 - smoothstep(0.0, 0.32, r);
            const double glow = 0.45 * (1.0 - smoothstep(0.0, 0.7, r));
            _light = 1.0;
            // The glow is added only where the core leaves room, so the middle stays at exactly 1
            // and the halo fills in around it.
            _alpha = std::clamp(std::max({rayX, rayY, core}) + glow * (1 - core), 0.0, 1.0);
        });
    }

    cImage drawSteamPuff()
    {
        struct sBlob
        {
            double x, y, radius;
        };
        // Blobs in the picture's own units (0 to 1 across).
        static const sBlob blobs[] = {
            {0.50, 0.56, 0.30}, {0.34, 0.50, 0.22}, {0.66, 0.48, 0.22}, {0.48, 0.34, 0.22}, {0.58, 0.66, 0.18},
        };
        return paint([](double _x, double _y, double& _light, double& _alpha) {
            const double u = _x / kParticleTextureSize, v = _y / kParticleTextureSize;
            double density = 0;
            for (const sBlob& blob : blobs)
            {
                const double r = std::hypot(u - blob.x, v - blob.y) / blob.radius;
                // One blob alone reaches 0.55, so only overlapping blobs build up to a solid
                // middle, and the sum is clamped below.
                density += 0.55 * (1.0 - smoothstep(0.0, 1.0, r));
            }
            // Fade out well inside the picture's edge.
            const double rim = 1.0 - smoothstep(0.36, 0.5, std::hypot(u - 0.5, v - 0.5));
            _alpha = std::clamp(density, 0.0, 1.0) * rim;
            _light = 0.86 + 0.14 * (1.0 - v);
        });
    }

    cImage drawHeart()
    {
        return paint([](double _x, double _y, double& _light, double& _alpha) {
            // The classic heart curve (x^2 + y^2 - 1)^3 - x^2 y^3 <= 0, y up.
            const double x = (_x - kCentre) / (kCentre * 0.78);
            // Image rows run downwards, so y is negated. The centre sits 6 percent low because the
            // lobes rise above y = 1 while the point ends at y = -1, near row 59 of 64.
            const double y = -(_y - kCentre * 1.06) / (kCentre * 0.78);
            const double a = x * x + y * y - 1.0;
            const double f = a * a * a - x * x * y * y * y;
            // f is negative inside the heart and 0 on its outline, where alpha is one half.
            _alpha = 1.0 - smoothstep(-0.02, 0.02, f);
            // Shaded darker towards the point, a soft highlight on the left lobe.
            const double highlight = 1.0 - smoothstep(0.0, 0.28, std::hypot(x + 0.45, y - 0.55));
            _light = std::clamp(0.78 + 0.14 * (y + 1) / 2 + 0.3 * highlight, 0.0, 1.0);
        });
    }

    cImage drawConfetti()
    {
        return paint([](double _x, double _y, double& _light, double& _alpha) {
            // A rounded rectangle of half sides 0.9 x 0.45 of the half picture.
            const double x = std::abs(_x - kCentre) / kCentre, y = std::abs(_y - kCentre) / kCentre;
            const double corner = 0.12;
            // Distances are measured from an inner box smaller by the corner radius. They are 0
            // inside it, so the sides stay straight and only the corners are rounded.
            const double dx = std::max(x - (0.9 - corner), 0.0), dy = std::max(y - (0.45 - corner), 0.0);
            _alpha = 1.0 - smoothstep(corner - 0.03, corner + 0.03, std::hypot(dx, dy));
            _light = std::clamp(0.82 + 0.18 * (kCentre - _y) / (kCentre * 0.45), 0.65, 1.0);
        });
    }
}
