// What the café's devices show of their work, in the café style, with their
// materials (alpha blended, unlit, no depth written, the texture in technique
// 0, pass 0, unit 0), added to the game pack:
//   models/devices/portions/<product>.png  a sheet of one row of frames, frame
//                      n showing n ready portions of that product standing on
//                      the frame's bottom edge (frame 0 shows none): a cup,
//                      mug or glass for the drinks a machine brews (frames 0
//                      and 1), up to three croissants, cakes, scoops, jugs or
//                      bottles side by side, overlapping a little, for what a
//                      counter holds
//   models/devices/portions/<product>.mask  the sheet's click mask: a bit
//                      set where its picture is not fully transparent, in
//                      the engine's mask format, read where a click on a
//                      device asks which portion it falls on
//   models/devices/work_steam.png  8 frames (4 x 2) of steam rising from a
//                      brewing machine, none in frame 0, thickest in frame 7
//   models/devices/work_juice.png  8 frames (4 x 2) of juice running from a
//                      press, none in frame 0
//   game/tips/product_<product>_small.png  88x88: one portion, the icon a
//                      device's tip shows for that product
//   models/devices/work_ring.png  8 frames (4 x 2) of a ringing phone's
//                      sound waves spreading from its handset, looping
//   models/devices/phone_pad.png  the order pad and pencil beside a quiet phone
//   models/devices/portions.material  "portion_<product>" for every sheet,
//                      "work_steam", "work_juice", "work_ring" and "phone_pad"
// The device descriptions place the sheets, each on a quad wider than its
// frames, as the café camera sees the devices' fronts at an angle. Every
// picture comes out the same on every run.
#pragma once

#include "cGeneratorRegistry.h"
#include "cImage.h"

#include <string>
#include <vector>

namespace assetgen
{
    const char* const kDevicePortionsMaterialFile = "models/devices/portions.material";
    const char* const kWorkSteamTexture = "models/devices/work_steam.png";
    const char* const kWorkJuiceTexture = "models/devices/work_juice.png";
    const char* const kWorkRingTexture = "models/devices/work_ring.png";
    const char* const kPhonePadTexture = "models/devices/phone_pad.png";

    // Frames of a work animation's sheet.
    const uint32_t kWorkColumns = 4;
    const uint32_t kWorkRows = 2;

    // A product's sheet: how many portions it shows at most (its frames are
    // that many and one), and the size of a frame in pixels.
    struct sPortionSheet
    {
        std::string product;
        uint32_t portions;
        uint32_t frameWidth;
        uint32_t frameHeight;
    };

    // Every product a device holds, as the game database names it.
    const std::vector<sPortionSheet>& portionSheets();
    // "models/devices/portions/<product>.png" and "portion_<product>".
    std::string portionTexture(const std::string& _product);
    std::string portionMaterial(const std::string& _product);
    std::string portionIcon(const std::string& _product);
    // "models/devices/portions/<product>.mask", and the mask file of a sheet.
    std::string portionMask(const std::string& _product);
    tBytes portionMaskFile(const cImage& _sheet);

    // The sheet of that product; std::invalid_argument for another name.
    cImage portionSheetImage(const std::string& _product);
    cImage portionIconImage(const std::string& _product);
    cImage workSteamImage();
    cImage workJuiceImage();
    cImage workRingImage();
    cImage phonePadImage();
    std::string devicePortionsMaterialScript();

    void registerDevicePortionsGenerators(cGeneratorRegistry& _registry);
}
