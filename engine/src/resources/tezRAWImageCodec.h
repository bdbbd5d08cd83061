// Decodes the engine's uncompressed "rawimage" files for the image loader, so
// raw pixel dumps load like any other image or texture. It cannot encode.
//
// File layout (little-endian): the magic "RAW", a pixel-format code (1 byte),
// width and height (UInt16 each), then the rows from the top, each exactly
// width * bytes-per-pixel long, in the image library's layout of the format.
// Codes: 1 R5G6B5; 2 and 6 A4R4G4B4; 3 and 7 A1R5G5B5; 5 and 8 R8G8B8A8;
// any other value A8R8G8B8. Bytes after the pixels are ignored.
#pragma once

#include "utils/tezTypes.h"
#include <OgreImageCodec.h>

namespace tez
{
    class cRAWImageCodec : public Ogre::ImageCodec
    {
    public:
        cRAWImageCodec();

        // Logs "RAWImage codec registering" and adds a codec to the codec
        // registry; does nothing while one is registered already.
        static void registerRawImageCodec();
        // Removes the registered codec from the registry and deletes it.
        static void unregisterRawImageCodec();

        // Encoding always throws the not-implemented exception
        // "RAWImage encoding not supported".
        Ogre::DataStreamPtr encode(const Ogre::Any& _input) const override;
        void encodeToFile(const Ogre::Any& _input, const String& _outFileName) const override;

        // Fills the Ogre::Image* held by _output. Throws the internal-error
        // exception "Can't read raw image header" when the stream is shorter
        // than the header, and "Corrupted RAW image file" when it ends before
        // the last pixel; the image is left untouched in both cases.
        void decode(const Ogre::DataStreamPtr& _input, const Ogre::Any& _output) const override;

        // "rawimage".
        String getType() const override;
        // "rawimage" for data that starts with "RAW", else the empty string.
        String magicNumberToFileExt(const char* _magic, size_t _maxBytes) const override;

    private:
        String mType;
    };
}
