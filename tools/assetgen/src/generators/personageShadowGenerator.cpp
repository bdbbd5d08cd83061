/*
 * Draws a round, soft, black shadow and registers it with the overlay material that shows it. Only
 * alpha varies across the picture. Both generators do their work when run and use the same texture
 * path, which links the material to the picture.
 */
#include "personageShadowGenerator.h"

#include "overlayMaterial.h"
#include "pngEncoder.h"

#include <algorithm>
#include <cmath>

namespace assetgen
{
    namespace
    {
        const uint32_t kSide = 256;
        // The darkest the middle gets.
        const double kDarkest = 0.55;
        // The part of the radius that stays fully dark before the fall-off.
        const double kCore = 0.35;
    }

    cImage personageShadowImage()
    {
        cImage image(kSide, kSide);
        // Scales the radius from the plane's units to pixels, so the shadow keeps its intended
        // size once the picture is stretched over the plane.
        const double radius = kSide * kPersonageShadowRadius / kPersonageShadowPlane;
        const double middle = kSide * 0.5;
        for (uint32_t y = 0; y < kSide; ++y)
            for (uint32_t x = 0; x < kSide; ++x)
            {
                const double distance = std::hypot(x + 0.5 - middle, y + 0.5 - middle) / radius;
                const double fade = std::clamp((1.0 - distance) / (1.0 - kCore), 0.0, 1.0);
                // Smooths the fall-off so no ring shows at either end. The middle gets 0.55 (140);
                // at distance 0.675 fade is 0.5 and alpha 0.275 (70).
                const double alpha = kDarkest * fade * fade * (3.0 - 2.0 * fade);
                image.setPixel(x, y, {0, 0, 0, static_cast<uint8_t>(std::lround(alpha * 255.0))});
            }
        return image;
    }

    std::string personageShadowMaterialScript()
    {
        // The depth bias keeps the shadow from flickering against the ground it lies on.
        return overlayMaterialScript("The shadow under a walking character, on the square the game lays under it.",
                                     kPersonageShadowMaterial, kPersonageShadowTexture,
                                     "            depth_bias 2 2\n", "                filtering trilinear\n");
    }

    void registerPersonageShadowGenerators(cGeneratorRegistry& _registry)
    {
        _registry.add({"game", kPersonageShadowTexture, [] { return encodePng(personageShadowImage()); }});
        _registry.add({"game", kPersonageShadowMaterialFile, [] {
                           const std::string script = personageShadowMaterialScript();
                           return tBytes(script.begin(), script.end());
                       }});
    }
}
