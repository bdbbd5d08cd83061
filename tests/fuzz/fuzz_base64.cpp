// Base64: any text either decodes or is refused with a thrown trace, never in
// part; what decodes encodes to a text that decodes to the same bytes; and
// the input's bytes, encoded, decode back unchanged.
#include "fuzzSupport.h"

#include "Data/Base64.h"

using tez::String;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* _data, size_t _size)
{
    const String input(reinterpret_cast<const char*>(_data), _size);

    const String encoded = base64Encode(_data, tez::UInt(_size));
    tez::fuzz::require(encoded.size() == (_size + 2) / 3 * 4, "an encoding of the wrong length");
    tez::fuzz::require(base64Decode(encoded) == input, "bytes do not survive encoding and decoding");

    String decoded;
    try
    {
        decoded = base64Decode(input);
    }
    catch (const String&)
    {
        return 0;
    }
    tez::fuzz::require(decoded.size() <= _size / 4 * 3 + 2, "more bytes than the text holds");
    tez::fuzz::require(base64Decode(base64Encode(decoded.data(), tez::UInt(decoded.size()))) == decoded,
                       "decoded bytes do not survive encoding");
    return 0;
}
