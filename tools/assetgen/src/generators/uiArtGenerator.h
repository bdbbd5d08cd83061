// The interface art of the engine's own screens, drawn in a warm café style
// (cream, caramel, espresso brown, soft shadows, rounded corners) and added
// to the game pack as RGBA PNG files:
//   ui/button_normal.png, ui/button_hover.png, ui/button_pressed.png,
//   ui/button_disabled.png                      256x64 pill buttons
//   ui/panel.png                                64x64 frame, 16-pixel nine-slice
//   ui/backdrop.png                             256x256 seamless tile of beans and cups
//   ui/field.png                                256x32 sunken text field
//   ui/list_row.png, ui/list_row_hover.png,
//   ui/list_row_selected.png                    256x32 list rows
//   ui/arrow_up.png, ui/arrow_up_hover.png,
//   ui/arrow_down.png, ui/arrow_down_hover.png  32x32 round scroll buttons
//   ui/knob.png                                 32x32 slider knob
//   ui/track.png                                256x16 slider track
//   ui/check_off.png, ui/check_on.png           32x32 check boxes
//   ui/icon_ok.png, ui/icon_cancel.png,
//   ui/icon_delete.png, ui/icon_new.png         32x32 tick, cross, bin and plus
// Every picture fills its texture and comes out the same on every run.
#pragma once

#include "cGeneratorRegistry.h"
#include "cImage.h"

#include <functional>
#include <string>
#include <vector>

namespace assetgen
{
    // Side of a nine-slice piece of ui/panel.png.
    const uint32_t kUiPanelSlice = 16;

    struct sUiArtImage
    {
        std::string path;             // name in the game pack
        std::function<cImage()> draw;
    };

    // Every interface picture, in the order they are registered.
    const std::vector<sUiArtImage>& uiArtImages();

    // Adds every interface picture as a PNG to the game pack.
    void registerUiArtGenerators(cGeneratorRegistry& _registry);
}
