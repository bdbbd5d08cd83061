// Text effects made by name from the catalogue "game/effects/TextEffects.xml":
// a root whose children each carry an "Id" (the effect's name) and an "Xml"
// (the layout file with the effect's settings). The kind comes from the name:
// one containing "blinking" blinks, else one containing "sizing" sizes, else
// one containing "coloring" colours.
#pragma once

#include "utils/tezTypes.h"

namespace tez
{
    class cTextLine;
}

class cTextEffectBase;
class cWidgetKit;

// A new effect, owned by the caller.
typedef cTextEffectBase* tTextEffectBasePtr;

// The catalogue file.
extern const char* const TEXT_EFFECTS_CATALOGUE;

// The effect _effect_id (the first catalogue entry of that exact "Id") for
// the text line _target, read from its layout file through _kit's resources
// and run on its frame time. An id the catalogue does
// not list, an entry without "Xml" or an id that names no kind raises the
// rendering library's item-not-found exception ("Unknown effect id").
tTextEffectBasePtr createTextEffect(cWidgetKit& _kit, tez::cTextLine* _target, const tez::String& _effect_id);
