/*
 * Defines the shared key strings and hands out the program-wide name generators, whose counters
 * run on from one caller to the next.
 */
#include "tezGlobals.h"

namespace tez
{
    const char* const GAME_DATA_GROUP = "GameData";
    const char* const RENDER_GRID_TYPE = "RenderGrid";
    // From index 2 on, the number in the key is the index plus 2: index 2 holds AWARD04.
    const char* const AWARD_KEYS[6] = {
        "AWARD01_X_VISITORS_HAPPY",    "AWARD02_X_MONEY_EARNED",
        "AWARD04_X_COURIER_DEPARTURE", "AWARD05_X_GARBAGE_COLLECTED",
        "AWARD06_X_COMPLICATED_DRINKS_SOLD", "AWARD07_X_PERSONEL"};
    const char* const BASE64_ALPHABET =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

    Ogre::NameGenerator& nameGenerator(eNameGenerator _which)
    {
        // Built on the first call. The prefixes must stay in the order of eNameGenerator, since
        // the enumerator is the index; NG_COUNT is the size and not a valid argument.
        static Ogre::NameGenerator generators[NG_COUNT] = {
            Ogre::NameGenerator("Actor_"),    Ogre::NameGenerator("EntityActor_"),
            Ogre::NameGenerator("Control3d_"), Ogre::NameGenerator("PyroTexture_"),
            Ogre::NameGenerator("Sound_"),    Ogre::NameGenerator("material"),
            Ogre::NameGenerator("g"),         Ogre::NameGenerator("recipe"),
            Ogre::NameGenerator("plate"),     Ogre::NameGenerator("smell"),
            Ogre::NameGenerator("progress"),  Ogre::NameGenerator("table_order")};
        return generators[_which];
    }
}
