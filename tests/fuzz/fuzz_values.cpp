// The text conversions: every target type from bytes and from Unicode text,
// and the settings' text forms read back.
#include "fuzzSupport.h"

#include "utils/tezFromString.h"
#include "utils/tezPropertyStore.h"
#include <cmath>

using namespace tez;

namespace
{
    template <typename T>
    void readBoth(const String& _bytes, const UTFString& _text, T _start)
    {
        T fromBytes = _start;
        fromString(fromBytes, _bytes);
        T fromText = _start;
        fromString(fromText, _text);
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* _data, size_t _size)
{
    const String bytes(reinterpret_cast<const char*>(_data), _size);
    const UTFString text = cXml::decodeUtf8(bytes);

    readBoth<Float>(bytes, text, 7.0f);
    readBoth<double>(bytes, text, 7.0);
    readBoth<Int>(bytes, text, 7);
    readBoth<UInt>(bytes, text, 7u);
    readBoth<UInt16>(bytes, text, 7);
    readBoth<Bool>(bytes, text, true);
    readBoth<Ogre::Degree>(bytes, text, Ogre::Degree(7));
    readBoth<Ogre::Radian>(bytes, text, Ogre::Radian(7));
    readBoth<cVector2>(bytes, text, cVector2(1, 2));
    readBoth<Vector3>(bytes, text, Vector3(1, 2, 3));
    readBoth<cRect>(bytes, text, cRect(1, 2, 3, 4));
    String copy;
    fromString(copy, text);

    // What the settings write comes back: integers and flags exactly, and
    // every colour but the transparent ones below 0x10000 (too few digits).
    Int number = 0;
    fromString(number, bytes);
    Int back = ~number;
    fuzz::require(fromString(back, cPropertyStore::toText(number)) == number, "an Int changed on its way back");
    Bool flag = false;
    fromString(flag, bytes);
    Bool flagBack = !flag;
    fuzz::require(fromString(flagBack, cPropertyStore::toText(flag)) == flag, "a Bool changed on its way back");

    Color colour(0.25f, 0.5f, 0.75f, 0.125f);
    fromString(colour, text);
    if (colour.getAsARGB() >= 0x10000)
    {
        Color back(0, 0, 0, 0);
        fromString(back, cXml::decodeUtf8(cPropertyStore::toText(colour)));
        fuzz::require(back.getAsARGB() == colour.getAsARGB(), "a colour changed on its way back");
    }
    return 0;
}
