// The click masks of the café's devices and people, made from their models:
// where a model is drawn on screen around its place (the projection of its
// node), seen through the café camera (that of "game/scene/scene1.scene",
// stepped back as the café does) in a view 768 UI units high, at the depth
// of the floor point the view centres on, as one bit per UI unit. The game
// scales a mask by that depth over its actor's (cGameActor::maskScale). A
// model is seen a little from another side away from the view's middle, so
// the mask holds one view of it for each point of a grid over the view
// (9 x 9, 100 UI units across and 50 down apart), each its outline standing
// there (a bit set where its point is drawn), in one box that holds them all
// with a unit to spare all round; the game blends the views around where the
// model is drawn (clickMaskViews.h). Each outline has the gaps between the
// model's parts narrower than 12 units filled (the floor seen between a
// table's stem and its chairs, between a person's legs), never reaching past
// its outer edge. A single outline
// for the whole view would either take clicks from the neighbours drawn next
// to a model or miss the edges of a model drawn away from the middle.
//
// A person turns every way while it stands and walks, and a dark blob lies
// on the floor under it: its standing mask is the union of its outlines
// turned to every eighth of a full turn and of that blob.
//
// A seated visitor is seen turned the seat's way in the poses it takes
// there (idling, waiting, ordering, eating, paying, waving), its legs under
// the table, the blob still under it: its mask for a seat is the union of
// its outlines in those poses, turned by the seat's angle, and of the blob.
//
// The description names the mask ("Mask") and places its box ("MaskOffset",
// "MaskSize", from the node's projection, y down): the box the mask reports,
// which tests keep in step with the files. Written to the game pack as
// "<folder>/<model or kind>.mask" in the engine's mask format.
#pragma once

#include "cByteWriter.h"
#include "cGeneratorRegistry.h"
#include "cSkinnedMesh.h"

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen
{
    const char* const kDeviceClickMaskFolder = "masks/devices";
    const char* const kFigureClickMaskFolder = "masks/people";

    struct sClickMaskArt
    {
        // The box's middle from the node's projection, and its size, in UI
        // units (whole and half units).
        double offsetX = 0.0, offsetY = 0.0;
        double width = 0.0, height = 0.0;
        // Bits row by row, (columns - 1) x (rows - 1) spanning the box, for
        // each view one after the other, the views row by row of the grid
        // from its top left.
        uint32_t columns = 0, rows = 0, views = 0;
        std::vector<bool> bits;

        static const uint32_t kMiddleView = 40;
        bool isSet(uint32_t _column, uint32_t _row, uint32_t _view) const
        {
            return bits[(size_t(_view) * rows + _row) * columns + _column];
        }
    };

    // The seats' angles (degrees about the vertical) in the order a
    // visitor's "SeatMasks" lists their masks.
    const int kSeatAngles[] = {180, 0, 90, 270};

    sClickMaskArt deviceClickMask(const cSkinnedMesh& _model);
    // The standing mask of a customer or staff kind (cafeFigureKinds).
    sClickMaskArt figureClickMask(const std::string& _kind);
    // The mask of a visitor kind seated on a seat turned _seatAngle degrees,
    // and its file: "<folder>/<kind>_seated<angle>.mask".
    sClickMaskArt figureSeatClickMask(const std::string& _kind, int _seatAngle);
    std::string figureSeatClickMaskFile(const std::string& _kind, int _seatAngle);
    // "MASK", the width and the height of all views as 16-bit little-endian
    // numbers, then the bits row by row, the most significant bit of a byte
    // first.
    tBytes maskFile(const sClickMaskArt& _mask);

    // A mask for every café model but the expansions' screens and rubbish,
    // which are never picked, for every figure kind standing, and for every
    // visitor kind on a seat of each angle.
    void registerClickMaskGenerators(cGeneratorRegistry& _registry);
}
