/*
 * Makes the cards that stand for orders: one mesh for each product, one for an order still to be
 * cooked, the paper slip painted for the latter, and a script with all their materials. The meshes
 * differ only in the material they name, so the script is what gives each card its picture. Meshes
 * and script take their names from the same small functions, which keeps the links between them
 * intact. The script also defines plate materials for the recipes, which no mesh here uses.
 */
#include "generators/orderModelsGenerator.h"

#include "cCanvas.h"
#include "generators/cameraCard.h"
#include "generators/devicePortionsGenerator.h"
#include "generators/overlayMaterial.h"
#include "generators/recipeIconArt.h"
#include "generators/uiArtKit.h"
#include "generators/uiArtPalette.h"
#include "ogreXmlConverter.h"
#include "pngEncoder.h"

#include <filesystem>

namespace assetgen
{
    namespace
    {
        using uiart::polygon;
        using uiart::polyline;

        const uint32_t kSlipSide = 128;

        // The converter gets only the file name, so "models/orders/tea.mesh" is passed on as
        // "tea.mesh".
        tBytes meshFile(const std::string& _path, const std::string& _material)
        {
            return convertOgreXml(cameraCardMesh(_material, kOrderCardSize, kOrderCardSize).toXml(),
                                  std::filesystem::path(_path).filename().string());
        }
    }

    const std::vector<std::string>& orderedProducts()
    {
        // Each name ends up in a mesh path, in a material name and in the lookup of a portion
        // icon, so a new entry needs such an icon too.
        static const std::vector<std::string> products = {
            "espresso",  "tea",           "cocoa",          "orange_juice",      "croissant",          "muffin",
            "cheesecake", "chocolate_cake", "lemon_icecream", "vanilla_icecream", "chocolate_icecream"};
        return products;
    }

    std::string orderModelMesh(const std::string& _product)
    {
        return "models/orders/" + _product + ".mesh";
    }

    // Used both by the mesh that refers to the material and by the script that defines it; the
    // result has to be the same in both.
    std::string orderModelMaterial(const std::string& _product)
    {
        return "order_" + _product;
    }

    std::string plateRecipeMaterial(const std::string& _recipe)
    {
        return "plate_" + _recipe;
    }

    cImage orderSlipImage()
    {
        cCanvas canvas(kSlipSide, kSlipSide);
        // A slip of paper, a little turned, with its shadow.
        const std::vector<uiart::tPoint> slip = {{30, 14}, {104, 20}, {98, 118}, {24, 112}};
        // A copy of the slip's corners moved 3 right and 4 down, filled first so that the paper
        // covers all but its edge.
        std::vector<uiart::tPoint> shadow = slip;
        for (uiart::tPoint& point : shadow)
            point = {point.first + 3, point.second + 4};
        canvas.fill(polygon(shadow), uiart::kShadow);
        canvas.fill(polygon(slip), uiart::kFoam);
        // The lower corners lie on the slip's slanting sides, so the coloured heading follows the
        // turn of the paper.
        canvas.fill(polygon({{30, 14}, {104, 20}, {103, 32}, {29, 26}}), uiart::kCaramelLight);
        // Pencilled lines of the order.
        for (int line = 0; line < 4; ++line)
        {
            // The lines start at 44, 58, 72 and 86 and each drops by 2 to suit the tilt. Odd ones
            // end at 74 instead of 88, so the list looks handwritten.
            const double y = 44 + line * 14;
            canvas.fill(polyline({{40, y}, {line % 2 ? 74.0 : 88.0, y + 2}}, 1.6), uiart::kMocha);
        }
        // A small cup at the foot of the list.
        canvas.fill(uiart::roundedRect(64, 96, 84, 108, 4), uiart::kCaramel);
        // Overlaps the cup's right side at 84, so the ring reads as its handle.
        canvas.fill(uiart::ring(86, 101, 5, 2.5), uiart::kCaramel);
        return canvas.toImage();
    }

    std::string orderModelsMaterialScript()
    {
        std::string script =
            overlayMaterialScript("An order that still has to be cooked.", kOrderSlipMaterial, kOrderSlipTexture);
        for (const std::string& product : orderedProducts())
            script += "\n" + overlayMaterialScript("A cooked order of " + product + ".", orderModelMaterial(product),
                                                   portionIcon(product));
        // These pictures are referred to by path only and aren't registered here; the path must
        // match the one the recipe icons are stored under.
        for (const std::string& recipe : recipeIconIds())
            script += "\n" + overlayMaterialScript("The icon of " + recipe + " on an order's plate.",
                                                   plateRecipeMaterial(recipe), "game/tips/recipe_" + recipe + ".png");
        return script;
    }

    void registerOrderModelsGenerators(cGeneratorRegistry& _registry)
    {
        _registry.add({"game", kOrderSlipTexture, [] { return encodePng(orderSlipImage()); }});
        _registry.add({"game", kOrderSlipMesh, [] { return meshFile(kOrderSlipMesh, kOrderSlipMaterial); }});
        for (const std::string& product : orderedProducts())
        {
            const std::string mesh = orderModelMesh(product);
            // Path and product are captured by value, because the local path is gone by the time
            // the lambda is called.
            _registry.add({"game", mesh, [mesh, product] { return meshFile(mesh, orderModelMaterial(product)); }});
        }
        _registry.add({"game", kOrderModelsMaterialFile, [] {
                           const std::string script = orderModelsMaterialScript();
                           return tBytes(script.begin(), script.end());
                       }});
    }
}
