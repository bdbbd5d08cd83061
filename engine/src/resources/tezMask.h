// A one-bit picture that says which pixels of an image are solid; controls and
// scene objects test the pointer against it. Resource type "Mask".
//
// Pixel (x, y), x from the left and y from the top, is bit i = x + y * width,
// stored in byte i / 8 at bit 7 - i % 8 (the first pixel of a byte is its most
// significant bit). Rows are not padded. A set bit means solid.
//
// A mask whose name ends in "mask" (any case) is read from a "MASK" file:
// the magic "MASK", width and height as little-endian UInt16, then the bits.
// Any other mask is made from the image of the same name in "GameData": from
// its alpha channel when the pixel format has alpha, else from its red
// channel; a pixel is solid when that channel is above 0.001.
#pragma once

#include "utils/tezTypes.h"
#include <OgreResource.h>
#include <OgreSharedPtr.h>
#include <vector>

namespace Ogre
{
    class PixelBox;
}

namespace tez
{
    class cMask : public Ogre::Resource
    {
    public:
        // Masks are always loaded from their file: a manual request is loaded
        // like any other.
        cMask(Ogre::ResourceManager* _creator, const String& _name, Ogre::ResourceHandle _handle,
              const String& _group, Bool _isManual, Ogre::ManualResourceLoader* _loader);

        // Whether pixel (x, y) is solid; false outside the mask.
        Bool isSet(UInt _x, UInt _y) const;
        UInt getWidth() const;
        UInt getHeight() const;

        // Does nothing when the size is unchanged. Otherwise the bit buffer
        // becomes (width * height) / 8 + 1 bytes, keeping its leading bytes
        // and clearing new ones.
        void setSize(UInt _width, UInt _height);
        // Copies the bytes to the start of the bit buffer; copies nothing when
        // the buffer is shorter than _length.
        void setData(const uint8_t* _bytes, UInt _length);

    protected:
        // A bad "MASK" header, a "MASK" file shorter than the bits its header
        // promises or an image format with neither alpha nor red is logged and
        // leaves the mask as it was. A missing file or an image the
        // codecs cannot read throws the resource system's exception.
        void loadImpl() override;
        // Does nothing: an unloaded mask keeps its bits.
        void unloadImpl() override;
        // The bit buffer's size in bytes plus 8.
        size_t calculateSize() const override;

    private:
        void readMaskFile();
        void generateFromImage();
        void setFromChannel(const Ogre::PixelBox& _pixels, Bool _useAlpha);
        void setBit(UInt _x, UInt _y);

        std::vector<uint8_t> mBits;
        UInt mWidth = 0;
        UInt mHeight = 0;
    };

    // The shared handle through which every user holds a mask.
    class MaskPtr : public Ogre::SharedPtr<cMask>
    {
    public:
        MaskPtr() = default;
        // From the generic handle of a mask (as getMask returns it).
        MaskPtr(const Ogre::ResourcePtr& _resource);
        MaskPtr& operator=(const Ogre::ResourcePtr& _resource);
    };
}
