// A picture standing in the café as a card: one quad standing on its bottom
// edge at the origin, turned to the café camera and leaning back as the
// camera looks down, so it reads as a picture from where the player looks.
#pragma once

#include "cStaticMesh.h"

#include <string>

namespace assetgen
{
    // A card of _width x _height model units in the material _material, its
    // texture's top edge at the card's top.
    cStaticMesh cameraCardMesh(const std::string& _material, double _width, double _height);
}
