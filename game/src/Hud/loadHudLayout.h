// Reading a HUD counter's layout without letting a missing or broken file
// take the café down: the counter then keeps counting with nothing to show.
#pragma once

#include "utils/tezTypes.h"

class cUnion;

// Loads the layout file _layout into _union. A failure (or no resource
// service, as in headless runs) is logged as an error naming _what and the
// file, and answers false.
tez::Bool loadHudLayout(cUnion& _union, const tez::String& _layout, const tez::String& _what);
