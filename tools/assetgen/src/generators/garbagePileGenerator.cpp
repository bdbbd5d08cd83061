/*
 * Paints a picture of table leftovers, builds the card that carries it and writes the material
 * script that joins the two. The mesh and the script take the same material name, and the script
 * and the picture's registry entry the same texture path, so a rename has to go through those
 * shared constants. Registering paints nothing: each entry holds a function that makes the bytes
 * of its file when called.
 */
#include "generators/garbagePileGenerator.h"

#include "cCanvas.h"
#include "cRandom.h"
#include "generators/cameraCard.h"
#include "generators/overlayMaterial.h"
#include "generators/uiArtKit.h"
#include "generators/uiArtPalette.h"
#include "ogreXmlConverter.h"
#include "pngEncoder.h"

#include <cmath>
#include <filesystem>

namespace assetgen
{
    namespace
    {
        using uiart::disc;
        using uiart::polygon;
        using uiart::polyline;

        // The same 2 to 1 ratio as the card of 3.2 by 1.6 units. The shapes below use fixed pixel
        // coordinates, so a new size here does not scale them.
        const uint32_t kWidth = 256;
        const uint32_t kHeight = 128;
        const uint32_t kSeed = 0x0061b5e;
        const int kCrumbs = 26;

        const sColour kCoffee = sColour::fromRgb(0x6b3e26);
        const sColour kCrumb = sColour::fromRgb(0xc98a4a);
    }

    cImage garbagePileImage()
    {
        cCanvas canvas(kWidth, kHeight);
        canvas.fill(shapes::ellipse(128, 108, 112, 18), uiart::kShadow);
        // A coffee stain and a cup on its side, its mouth to the left.
        canvas.fill(shapes::ellipse(92, 104, 40, 10), uiart::withAlpha(kCoffee, 0.7f));
        // The mouth spans y 62 to 106, just the left edge of the cup's body. The coffee goes in
        // last with radii 4 pixels smaller, which leaves a rim around it.
        canvas.fill(shapes::ellipse(70, 84, 14, 22), uiart::kLatte);
        canvas.fill(polygon({{70, 62}, {134, 68}, {134, 100}, {70, 106}}), uiart::kFoam);
        canvas.fill(polygon({{70, 86}, {134, 88}, {134, 100}, {70, 106}}), uiart::kCream);
        canvas.fill(shapes::ellipse(134, 84, 9, 16), uiart::kCream);
        canvas.fill(uiart::ring(104, 58, 12, 6), uiart::kFoam);
        canvas.fill(shapes::ellipse(70, 84, 10, 18), kCoffee);
        // A crumpled napkin: a heap of creased folds.
        const tShape napkin = polygon({{136, 106}, {140, 64}, {158, 42}, {176, 54}, {196, 34}, {214, 60},
                                       {232, 72}, {224, 106}});
        canvas.fill(napkin, uiart::kFoam);
        // Both shaded folds reuse corners of the napkin's outline, such as (196, 34) and (214,
        // 60), so move them together or the shading leaves the heap.
        canvas.fill(polygon({{160, 106}, {176, 54}, {196, 34}, {190, 106}}), uiart::kCream);
        canvas.fill(polygon({{206, 106}, {214, 60}, {232, 72}, {224, 106}}), uiart::kLatte);
        for (const auto& crease : {std::vector<uiart::tPoint>{{150, 98}, {160, 68}, {176, 56}},
                                   std::vector<uiart::tPoint>{{196, 38}, {200, 78}, {212, 102}},
                                   std::vector<uiart::tPoint>{{170, 100}, {182, 76}}})
            canvas.fill(polyline(crease, 1.2), uiart::withAlpha(uiart::kCaramelLight, 0.8f));
        // Crumbs all over.
        cRandom random(kSeed);
        for (int i = 0; i < kCrumbs; ++i)
        {
            // For a unit() from 0 to 1 the centres fall at x 30 to 230 and y 88 to 116, around the
            // feet of the cup and the napkin.
            const double x = 30 + random.unit() * 200;
            const double y = 88 + random.unit() * 28;
            canvas.fill(disc(x, y, 2 + random.unit() * 3), kCrumb.brightened(float(0.8 + random.unit() * 0.4)));
        }
        return canvas.toImage();
    }

    cStaticMesh garbagePileMesh()
    {
        return cameraCardMesh(kGarbageMaterial, kGarbageWidth, kGarbageHeight);
    }

    std::string garbageMaterialScript()
    {
        return overlayMaterialScript("The leftovers on a table, faded out as they are cleared.", kGarbageMaterial,
                                     kGarbageTexture);
    }

    void registerGarbagePileGenerators(cGeneratorRegistry& _registry)
    {
        _registry.add({"game", kGarbageTexture, [] { return encodePng(garbagePileImage()); }});
        _registry.add({"game", kGarbageMesh, [] {
                           // The converter gets the bare name garbage.mesh, without its folders.
                           return convertOgreXml(garbagePileMesh().toXml(),
                                                 std::filesystem::path(kGarbageMesh).filename().string());
                       }});
        _registry.add({"game", kGarbageMaterialFile, [] {
                           const std::string script = garbageMaterialScript();
                           return tBytes(script.begin(), script.end());
                       }});
    }
}
