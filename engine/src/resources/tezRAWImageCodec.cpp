/*
 * Turns a raw pixel file into an Ogre image and manages the one codec instance that Ogre knows.
 * Registration puts that instance into Ogre's codec registry and keeps ownership here until it is
 * unregistered. Decoding reads the 8-byte header, works out the pixel size from it, reads that
 * many bytes in pieces and only then touches the output image. Failures are reported by throwing.
 */
#include "tezRAWImageCodec.h"
#include "utils/tezBytes.h"
#include "utils/tezLog.h"

#include <OgreDataStream.h>
#include <OgreException.h>
#include <OgreImage.h>
#include <OgreLogManager.h>
#include <cstring>
#include <memory>
#include <vector>

namespace tez
{
    namespace
    {
        const char RAW_MAGIC[3] = {'R', 'A', 'W'};
        const size_t RAW_HEADER_SIZE = 8;
        // Pixels are read in pieces of this size, so a header that promises
        // more than the file holds costs no more memory than the file.
        const size_t READ_CHUNK = 1 << 20;

        // Owns the registered codec; Ogre's registry holds only a plain pointer to it. Being
        // non-null also serves as the "already registered" flag.
        std::unique_ptr<cRAWImageCodec> gRegisteredCodec;


        // The pixel format a header's format code stands for.
        Ogre::PixelFormat formatFromCode(uint8_t _code)
        {
            switch (_code)
            {
            case 1:
                return Ogre::PF_R5G6B5;
            case 2:
            case 6:
                return Ogre::PF_A4R4G4B4;
            case 3:
            case 7:
                return Ogre::PF_A1R5G5B5;
            case 5:
            case 8:
                return Ogre::PF_R8G8B8A8;
            default:
                return Ogre::PF_A8R8G8B8;
            }
        }

        [[noreturn]] void throwDecodeError(const String& _text)
        {
            OGRE_EXCEPT(Ogre::Exception::ERR_INTERNAL_ERROR, _text, "cRAWImageCodec::decode");
        }

        // Reads up to _size bytes; returns fewer only when the stream ends first.
        std::vector<uint8_t> readBytes(Ogre::DataStream& _stream, size_t _size)
        {
            std::vector<uint8_t> bytes;
            while (bytes.size() < _size)
            {
                // Grows the buffer by one piece, then trims it to what really arrived. For
                // 2,500,000 bytes the pieces are 1,048,576, 1,048,576 and 402,848; a short read
                // ends the loop, and the caller detects it by comparing sizes.
                size_t done = bytes.size();
                size_t wanted = std::min(_size - done, READ_CHUNK);
                bytes.resize(done + wanted);
                size_t got = _stream.read(bytes.data() + done, wanted);
                bytes.resize(done + got);
                if (got < wanted)
                    break;
            }
            return bytes;
        }
    }

    cRAWImageCodec::cRAWImageCodec()
        : mType("rawimage")
    {
    }

    void cRAWImageCodec::registerRawImageCodec()
    {
        if (gRegisteredCodec)
            return;
        log::info("RAWImage codec registering");
        // The codec is handed to the global only after Ogre has accepted it. If registration
        // throws, the local pointer deletes it and a later call can try again.
        std::unique_ptr<cRAWImageCodec> codec(new cRAWImageCodec());
        Ogre::Codec::registerCodec(codec.get());
        gRegisteredCodec = std::move(codec);
    }

    void cRAWImageCodec::unregisterRawImageCodec()
    {
        if (!gRegisteredCodec)
            return;
        // Must come before the reset, or the registry would be left with a pointer to a deleted
        // codec.
        Ogre::Codec::unregisterCodec(gRegisteredCodec.get());
        gRegisteredCodec.reset();
    }

    Ogre::DataStreamPtr cRAWImageCodec::encode(const Ogre::Any&) const
    {
        OGRE_EXCEPT(Ogre::Exception::ERR_NOT_IMPLEMENTED, "RAWImage encoding not supported",
                    "cRAWImageCodec::code");
    }

    void cRAWImageCodec::encodeToFile(const Ogre::Any&, const String&) const
    {
        OGRE_EXCEPT(Ogre::Exception::ERR_NOT_IMPLEMENTED, "RAWImage encoding not supported",
                    "cRAWImageCodec::codeToFile");
    }

    void cRAWImageCodec::decode(const Ogre::DataStreamPtr& _input, const Ogre::Any& _output) const
    {
        uint8_t header[RAW_HEADER_SIZE];
        if (_input->read(header, RAW_HEADER_SIZE) < RAW_HEADER_SIZE)
            throwDecodeError("Can't read raw image header");

        Ogre::PixelFormat format = formatFromCode(header[3]);
        // Low byte first: the bytes 0x00 0x02 give 512.
        UInt width = readLittleEndian16(header + 4);
        UInt height = readLittleEndian16(header + 6);
        // Computed in size_t, because the product of two 16-bit sizes and the pixel size can
        // exceed 32 bits. A 512 x 256 image in R5G6B5 needs 2 * 512 * 256 = 262,144 bytes.
        size_t size = Ogre::PixelUtil::getNumElemBytes(format) * size_t(width) * height;
        std::vector<uint8_t> pixels = readBytes(*_input, size);
        if (pixels.size() < size)
            throwDecodeError("Corrupted RAW image file");

        Ogre::Image* image = Ogre::any_cast<Ogre::Image*>(_output);
        // One depth slice, one face and no extra mipmaps, so the image's data is exactly the block
        // that was read.
        image->create(format, width, height, 1, 1, 0);
        // An image with a zero side has no pixels to copy, and its data pointers may be null.
        if (size > 0)
            std::memcpy(image->getData(), pixels.data(), size);
    }

    String cRAWImageCodec::getType() const
    {
        return mType;
    }

    String cRAWImageCodec::magicNumberToFileExt(const char* _magic, size_t _maxBytes) const
    {
        // The length is tested first, so that three bytes are there to compare.
        if (_maxBytes > 2 && std::memcmp(_magic, RAW_MAGIC, sizeof(RAW_MAGIC)) == 0)
            return mType;
        return String();
    }
}
