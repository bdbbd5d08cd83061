// Base64 text of the save blob (RFC 4648, section 4: the standard alphabet,
// "=" padding, no line breaks), so that it can be kept as a profile value.
#pragma once

#include "utils/tezTypes.h"

// The Base64 text of the _length bytes at _data; empty for length 0.
tez::String base64Encode(const void* _data, tez::UInt _length);

// The bytes of a Base64 text; empty text gives no bytes. The final group may
// come without its padding: two characters give one byte, three give two.
// Text that is not Base64 is refused with a thrown error rather than decoded
// in part: a character outside the alphabet (blanks and line breaks too), an
// "=" anywhere but in the padding of the last group, or a last group of a
// single character.
tez::String base64Decode(const tez::String& _text);
