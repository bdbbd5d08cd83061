/*
 * Fills a one-bit-per-pixel buffer from one of two sources and answers bounds-checked lookups in
 * it. Loading enters through loadImpl, which picks the source by the resource's name. Both paths
 * call setSize first and then write bits, either as one block through setData or pixel by pixel
 * through setBit. Size and buffer belong together: isSet and setBit both work out positions from
 * mWidth, so bits written before the size is set would land in the wrong place.
 */
#include "tezMask.h"
#include "utils/tezBytes.h"

#include "utils/tezGlobals.h"
#include "utils/tezLog.h"
#include <OgreImage.h>
#include <OgreResourceGroupManager.h>
#include <OgreString.h>
#include <cstring>

namespace tez
{
    namespace
    {
        const char MASK_MAGIC[4] = {'M', 'A', 'S', 'K'};
        const size_t MASK_HEADER_SIZE = 8;
        // A channel must exceed this to make its pixel solid.
        const Float SOLID_THRESHOLD = 0.001f;

    }

    cMask::cMask(Ogre::ResourceManager* _creator, const String& _name, Ogre::ResourceHandle _handle,
                 const String& _group, Bool, Ogre::ManualResourceLoader* _loader)
        : Ogre::Resource(_creator, _name, _handle, _group, false, _loader)
    {
        createParamDictionary("Mask");
    }

    Bool cMask::isSet(UInt _x, UInt _y) const
    {
        // Both coordinates are checked, because an x past the row's end would otherwise read a
        // pixel of a later row. A mask that never got a size has width 0 and stops here, before
        // its empty buffer is indexed.
        if (_x >= mWidth || _y >= mHeight)
            return false;
        // With width 10, pixel (3, 2) is bit 23: byte 2, and 0x80 >> 7 = 0x01 within it.
        size_t index = size_t(_x) + size_t(_y) * mWidth;
        return (mBits[index / 8] & (0x80 >> (index % 8))) != 0;
    }

    UInt cMask::getWidth() const
    {
        return mWidth;
    }

    UInt cMask::getHeight() const
    {
        return mHeight;
    }

    void cMask::setSize(UInt _width, UInt _height)
    {
        if (_width == mWidth && _height == mHeight)
            return;
        // The added byte holds the bits that the rounded-down division drops: 10 x 3 pixels give
        // 30 / 8 + 1 = 4 bytes. A count that divides evenly gets a spare byte, so 16 pixels give
        // 3.
        mBits.resize(size_t(_width) * _height / 8 + 1, 0);
        mWidth = _width;
        mHeight = _height;
    }

    void cMask::setData(const uint8_t* _bytes, UInt _length)
    {
        if (_length == 0 || mBits.size() < _length)
            return;
        std::memcpy(mBits.data(), _bytes, _length);
    }

    void cMask::loadImpl()
    {
        // The last argument lower-cases the name before comparing, so the pattern must stay in
        // lower case.
        if (Ogre::StringUtil::endsWith(mName, "mask", true))
            readMaskFile();
        else
            generateFromImage();
    }

    void cMask::unloadImpl()
    {
    }

    size_t cMask::calculateSize() const
    {
        return mBits.size() + 8;
    }

    void cMask::readMaskFile()
    {
        Ogre::DataStreamPtr stream = Ogre::ResourceGroupManager::getSingleton().openResource(mName, mGroup, this);
        Ogre::MemoryDataStream file(stream);
        const uint8_t* bytes = file.getPtr();
        // The length test comes first, so that the comparison and the 16-bit reads below stay
        // inside the file's bytes.
        if (file.size() < MASK_HEADER_SIZE || std::memcmp(bytes, MASK_MAGIC, sizeof(MASK_MAGIC)) != 0)
        {
            log::error("Mask " + mName + " has invalid header");
            return;
        }
        // The size is believed only as far as the file holds its bits.
        const UInt width = readLittleEndian16(bytes + 4);
        const UInt height = readLittleEndian16(bytes + 6);
        // Rounded up to whole bytes: 30 pixels need (30 + 7) / 8 = 4. The subtraction below cannot
        // wrap, because the file is known to hold a full header.
        const size_t needed = (size_t(width) * height + 7) / 8;
        if (file.size() - MASK_HEADER_SIZE < needed)
        {
            log::error("Mask " + mName + " claims " + std::to_string(width) + " x " + std::to_string(height) +
                       " pixels but holds " + std::to_string(file.size() - MASK_HEADER_SIZE) + " of the " +
                       std::to_string(needed) + " bytes of their bits");
            return;
        }
        setSize(width, height);
        setData(bytes + MASK_HEADER_SIZE, UInt(file.size() - MASK_HEADER_SIZE));
    }

    void cMask::generateFromImage()
    {
        log::warning("Mask " + mName + " is generated from texture");
        Ogre::Image image;
        image.load(mName, GAME_DATA_GROUP);

        int depths[4];
        // The depths come in the order red, green, blue, alpha, hence the indices 0 and 3.
        Ogre::PixelUtil::getBitDepths(image.getFormat(), depths);
        if (depths[0] == 0 && depths[3] == 0)
        {
            log::error("Mask texture " + mName + " has unsupported format. Mast be alpha or red chanel");
            return;
        }
        setFromChannel(image.getPixelBox(0, 0), Ogre::PixelUtil::hasAlpha(image.getFormat()));
    }

    void cMask::setFromChannel(const Ogre::PixelBox& _pixels, Bool _useAlpha)
    {
        UInt width = UInt(_pixels.getWidth());
        UInt height = UInt(_pixels.getHeight());
        setSize(width, height);
        for (UInt y = 0; y < height; ++y)
            for (UInt x = 0; x < width; ++x)
            {
                Ogre::ColourValue colour = _pixels.getColourAt(x, y, 0);
                Float value = _useAlpha ? colour.a : colour.r;
                if (value > SOLID_THRESHOLD)
                    setBit(x, y);
            }
    }

    void cMask::setBit(UInt _x, UInt _y)
    {
        size_t index = size_t(_x) + size_t(_y) * mWidth;
        mBits[index / 8] |= uint8_t(0x80 >> (index % 8));
    }

    MaskPtr::MaskPtr(const Ogre::ResourcePtr& _resource)
        : Ogre::SharedPtr<cMask>(Ogre::static_pointer_cast<cMask>(_resource))
    {
    }

    MaskPtr& MaskPtr::operator=(const Ogre::ResourcePtr& _resource)
    {
        Ogre::SharedPtr<cMask>::operator=(Ogre::static_pointer_cast<cMask>(_resource));
        return *this;
    }
}
