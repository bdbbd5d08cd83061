// Program-wide names: the unique-name generators and the constant key strings.
#pragma once

#include "tezTypes.h"
#include <OgreNameGenerator.h>

namespace tez
{
    // The engine's resource group for game data.
    extern const char* const GAME_DATA_GROUP;      // "GameData"
    // Movable-object type of the grid renderable.
    extern const char* const RENDER_GRID_TYPE;     // "RenderGrid"
    // Award keys by award type 0 to 5 (there is no key numbered 03).
    extern const char* const AWARD_KEYS[6];
    // The standard Base64 alphabet used by the save-game coder.
    extern const char* const BASE64_ALPHABET;

    // Each generator gives its prefix followed by a counter that starts at 1.
    enum eNameGenerator
    {
        NG_ACTOR,           // "Actor_": scene actors created without a name
        NG_ENTITY_ACTOR,    // "EntityActor_"
        NG_CONTROL3D,       // "Control3d_": scene objects of the 3D-mesh control
        NG_PYRO_TEXTURE,    // "PyroTexture_": textures of the particle kit
        NG_SOUND,           // "Sound_": sounds created without a name
        NG_MATERIAL,        // "material": materials cloned by café actors
        NG_GENERIC,         // "g": scene nodes and entities of game objects
        NG_RECIPE,          // "recipe": order plates
        NG_PLATE,           // "plate": prepared orders
        NG_SMELL,           // "smell"
        NG_PROGRESS,        // "progress"
        NG_TABLE_ORDER,     // "table_order": serving tables
        NG_COUNT
    };

    Ogre::NameGenerator& nameGenerator(eNameGenerator _which);
}
