// How deep the elements of an XML text nest, measured without recursion and
// along TinyXML's own reading of the text, so that a document too deep for a
// recursive parser can be refused before it is parsed.
#pragma once

#include "tezTypes.h"

namespace tez
{
    // The deepest nesting of elements TinyXML reaches in _text (a root with
    // no children is 1), counting no further than _limit + 1. Reading stops
    // where TinyXML would stop with an error.
    size_t measureXmlNesting(const String& _text, size_t _limit);

    // How many bytes TinyXML takes as one character from a byte that begins
    // one: 2 to 4 for the lead bytes of UTF-8, whatever follows them, else 1.
    size_t xmlCharacterLength(unsigned char _lead);
}
