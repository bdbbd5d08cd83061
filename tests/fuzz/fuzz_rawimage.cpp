// The raw image codec: any bytes decode to an image of the size the header
// gives, or fail with the codec's exception.
#include "fuzzSupport.h"

#include "resources/tezRAWImageCodec.h"
#include <OgreDataStream.h>
#include <OgreImage.h>

using namespace tez;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* _data, size_t _size)
{
    fuzz::startOgre();
    static cRAWImageCodec codec;
    Ogre::DataStreamPtr stream(
        new Ogre::MemoryDataStream(const_cast<uint8_t*>(_data), _size, false, true));
    Ogre::Image image;
    try
    {
        codec.decode(stream, Ogre::Any(&image));
        fuzz::require(_size >= 8 && image.getSize() <= _size - 8, "an image larger than its file");
        fuzz::require(image.getWidth() == (UInt(_data[4]) | UInt(_data[5]) << 8), "a wrong width");
        fuzz::require(image.getHeight() == (UInt(_data[6]) | UInt(_data[7]) << 8), "a wrong height");
    }
    catch (const Ogre::Exception&)
    {
    }
    return 0;
}
