/*
 * Computes one cell of the placement grid pixel by pixel, builds the material script that shows
 * it, and registers both with the game pack as generators that make their bytes when called.
 */
#include "placementGridGenerator.h"

#include "overlayMaterial.h"
#include "pngEncoder.h"

#include <algorithm>
#include <cmath>

namespace assetgen
{
    namespace
    {
        const uint32_t kSide = 64;
        // The clear gap at the cell's edge, the soft rim inside it and the
        // corners' radius, in pixels.
        const double kGap = 1.5;
        const double kRim = 5.0;
        const double kCornerRadius = 10.0;
        // How much of the cell's colour the rim and the middle show.
        const double kRimAlpha = 1.0;
        const double kMiddleAlpha = 0.55;
    }

    cImage placementGridCellImage()
    {
        cImage image(kSide, kSide);
        const double half = kSide * 0.5;
        // Half the side of the square on whose corners the rounding is centred: 32 - 1.5 - 10 =
        // 20.5. Within it dx and dy are 0 and inside stays at 10, so a kRim above kCornerRadius
        // would keep the middle from reaching kMiddleAlpha.
        const double inner = half - kGap - kCornerRadius;
        for (uint32_t y = 0; y < kSide; ++y)
            for (uint32_t x = 0; x < kSide; ++x)
            {
                // The distance inside the rounded square's edge.
                const double dx = std::max(std::abs(x + 0.5 - half) - inner, 0.0);
                const double dy = std::max(std::abs(y + 0.5 - half) - inner, 0.0);
                const double inside = kCornerRadius - std::hypot(dx, dy);
                const double edge = std::clamp(inside + 0.5, 0.0, 1.0);
                const double rim = std::clamp(inside / kRim, 0.0, 1.0);
                // Along the middle row, x = 0 has inside -1 and alpha 0; x = 1 has inside 0, half
                // coverage and 128; x = 2 has 0.982 and 250; the middle has 0.55 and 140.
                const double alpha = edge * (kRimAlpha + (kMiddleAlpha - kRimAlpha) * rim * rim);
                image.setPixel(x, y, {255, 255, 255, static_cast<uint8_t>(std::lround(alpha * 255.0))});
            }
        return image;
    }

    std::string placementGridMaterialScript()
    {
        return overlayMaterialScript("The placement grid's cells over the café floor, tinted cell by cell.",
                                     kPlacementGridMaterial, kPlacementGridTexture,
                                     "            cull_hardware none\n"
                                     "            depth_bias 2 2\n",
                                     "                filtering trilinear\n");
    }

    void registerPlacementGridGenerators(cGeneratorRegistry& _registry)
    {
        _registry.add({"game", kPlacementGridTexture, [] { return encodePng(placementGridCellImage()); }});
        _registry.add({"game", kPlacementGridMaterialFile, [] {
                           const std::string script = placementGridMaterialScript();
                           return tBytes(script.begin(), script.end());
                       }});
    }
}
