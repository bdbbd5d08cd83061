/*
 * Turns the bytes of a particle file into an sPyroFileData in one forward pass. read takes the
 * header first, since the version decides which fields exist, then resources, shapes and emitters,
 * so that each record can resolve the ids it holds against lists already filled in mData.
 * readEmitter and readLayer call each other for nested emitters, with a depth that bounds the
 * recursion. All input passes through readBytes, which keeps mPosition in step with the input so
 * that remaining can limit counts and sizes before memory is taken. Fields an older version lacks
 * are filled from related ones.
 */
#include "pyroReader.h"

#include "pyroException.h"

#include <cstring>
#include <limits>

namespace PyroParticles
{
    namespace
    {
        // The least bytes each kind of record takes in a file.
        const size_t CURVE_KEY_BYTES = 28;
        const size_t COLOUR_KEY_BYTES = 20;
        // A curve without keys still stores its key count and its smooth flag.
        const size_t CURVE_BYTES = 8;
        // An empty string is its length byte alone.
        const size_t STRING_BYTES = 1;
        const size_t BITMAP_BYTES = 4 + STRING_BYTES + 4;
        const size_t BITMAP_REFERENCE_BYTES = 24;
        // Fourteen values and two presence flags, both unset; a set flag adds a bitmap reference.
        const size_t MATERIAL_BYTES = 14 * 4 + 4 + 4;
        const size_t MESH_OBJECT_BYTES = 4 + 4 + STRING_BYTES + 48 + 4 + 4 + 4 + 4;
        const size_t MESH_REFERENCE_BYTES = 20;
        const size_t VERTEX_BYTES = 12;
        const size_t FACE_BYTES = 12;
        const size_t UV_BYTES = 8;
        const size_t CHANNEL_BYTES = 8;
        // Name, id, frame count, loops, frame rate and two flag bytes, 19 in all. A linked shape
        // of the newest version takes at least 21, so the bound holds there too.
        const size_t SHAPE_BYTES = STRING_BYTES + 4 + 4 + 4 + 4 + 2;
        const size_t FRAME_BYTES = 12;
        const size_t MESH_ENTRY_BYTES = 16;
        // Layers and emitters of the oldest version, which stores the fewest curves.
        const size_t LAYER_BYTES = 4 + STRING_BYTES + 4 + 8 + 8 + 4 + 12 + 38 * CURVE_BYTES + 8 + 4 + 16 + 4 + 4 + 4 + 8;
        // Nineteen curves, because the oldest version does not store curves[13]. An emitter with
        // no keys, layers or name comes to 213 bytes. A field added to or dropped from readEmitter
        // for that version must change this sum as well, or readCount refuses sound files or lets
        // oversized counts through.
        const size_t EMITTER_BYTES = 19 * CURVE_BYTES + 8 + 4 + STRING_BYTES + 16 + 4 + 4 + 8 + 4 + 4 + 4 + 4;

        const uint32_t MESH_KIND_GEOMETRY = 1;
        const float FLOAT_MAX = std::numeric_limits<float>::max();

        // Returns the index of the first record with this id, so a later duplicate is never
        // linked, or NO_LINK when none matches. A missing target is therefore not an error while
        // reading.
        template <typename T>
        int findById(const std::vector<T>& _records, uint32_t _id)
        {
            for (size_t i = 0; i < _records.size(); ++i)
                if (_records[i].id == _id)
                    return int(i);
            return NO_LINK;
        }

        // Materials have no id member: the first of their values serves as the id, which is why
        // findById cannot be used for them.
        int findMaterial(const std::vector<sMeshMaterial>& _materials, uint32_t _id)
        {
            for (size_t i = 0; i < _materials.size(); ++i)
                if (_materials[i].values[0] == _id)
                    return int(i);
            return NO_LINK;
        }
    }

    cPyroReader::cPyroReader(IPyroFileIO& _input) : mInput(_input)
    {
        // Seeking to the end is how the size is learned; the input is then put back where it was.
        // mPosition is absolute, so a file that starts partway into the input still gets the right
        // remaining count.
        mPosition = mInput.tell();
        mSize = mInput.seek(0, IPyroFileIO::SEEK_FROM_END);
        mInput.seek(long(mPosition), IPyroFileIO::SEEK_FROM_START);
    }

    size_t cPyroReader::remaining() const
    {
        // Gives 0 instead of wrapping to a huge number if the position lies past the measured end.
        return mSize > mPosition ? mSize - mPosition : 0;
    }

    void cPyroReader::readBytes(void* _out, size_t _count)
    {
        const size_t got = mInput.read(_out, _count);
        // The position advances by what was really read, even when the read falls short and the
        // exception follows.
        mPosition += got;
        if (got != _count)
            throw CPyroArchiveException(_count, got);
    }

    // Puts the bytes together least significant first, so the result does not depend on the host's
    // byte order: 01 02 00 00 reads as 513.
    uint32_t cPyroReader::readU32()
    {
        uint8_t bytes[4];
        readBytes(bytes, 4);
        return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
    }

    float cPyroReader::readF32()
    {
        const uint32_t bits = readU32();
        float value;
        std::memcpy(&value, &bits, 4);
        return value;
    }

    // The test is written as a negated "inside" so that NaN, for which both comparisons are false,
    // is refused too. With limits of plus and minus FLOAT_MAX it lets through exactly the finite
    // numbers.
    float cPyroReader::readF32In(float _low, float _high, const char* _what)
    {
        const float value = readF32();
        if (!(value >= _low && value <= _high))
            corrupted(std::string("(") + _what + " " + std::to_string(value) + " lies outside " +
                      std::to_string(_low) + " to " + std::to_string(_high) + ")");
        return value;
    }

    uint8_t cPyroReader::readU8()
    {
        uint8_t value;
        readBytes(&value, 1);
        return value;
    }

    bool cPyroReader::readBool32()
    {
        return readU32() != 0;
    }

    // The length takes one byte below 255. A byte of 0xFF announces a 16-bit length, and a 16-bit
    // value of 0xFFFE or 0xFFFF announces a 32-bit one. The bytes FF 2C 01 thus start a string of
    // 300 characters. The text has no terminator in the file.
    std::string cPyroReader::readString()
    {
        uint32_t length = readU8();
        if (length == 0xFF)
        {
            uint8_t bytes[2];
            readBytes(bytes, 2);
            length = uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8;
            if (length >= 0xFFFE)
                length = readU32();
        }
        // Must come before the string is built, or a damaged length could ask for up to 4 GiB.
        if (length > remaining())
            throw CPyroArchiveException(length, remaining());
        std::string text(length, '\0');
        readBytes(text.data(), length);
        return text;
    }

    // The product is taken in 64 bits so that a large count cannot wrap to a small one. With 100
    // bytes left, 3 curve keys of 28 bytes pass (84) and 4 are refused (112). _recordSize has to
    // be a lower bound for every version, since a value too large would refuse sound files.
    uint32_t cPyroReader::readCount(size_t _recordSize, const char* _what)
    {
        const uint32_t count = readU32();
        if (uint64_t(count) * _recordSize > remaining())
            corrupted(std::string("(") + std::to_string(count) + " " + _what + " cannot fit in the " +
                      std::to_string(remaining()) + " bytes left)");
        return count;
    }

    void cPyroReader::corrupted(const std::string& _detail) const
    {
        throw CPyroException("Invalid or corrupted .pyro file " + _detail);
    }

    // Starts from an empty mData, which the nested readers consult for the version, shapes and
    // references, and moves it out at the end. The input is not rewound, so a reader serves one
    // file. The order of the calls is the order of the fields in the file.
    sPyroFileData cPyroReader::read()
    {
        mData = sPyroFileData();
        readHeader();
        readResources(mData.resources);
        const uint32_t shapes = readCount(SHAPE_BYTES, "shapes");
        for (uint32_t i = 0; i < shapes; ++i)
            mData.shapes.push_back(readShape());
        const uint32_t emitters = readCount(EMITTER_BYTES, "emitters");
        for (uint32_t i = 0; i < emitters; ++i)
            mData.emitters.push_back(readEmitter(0));
        mData.trailer = readU32();
        for (uint32_t& value : mData.trailerGroups)
            value = readU32();
        checkEnd();
        return std::move(mData);
    }

    // Both version limits are inclusive. Every later version test relies on mData.version being
    // set here, before any versioned record is read.
    void cPyroReader::readHeader()
    {
        if (readU32() != PYRO_FILE_ID)
            throw CPyroException("Invalid .pyro file ID");
        mData.version = readU32();
        if (mData.version < PYRO_VERSION_OLDEST)
            throw CPyroException("File was saved using old Pyro editor. Please, update this .pyro file.");
        if (mData.version > PYRO_VERSION_NEWEST)
            throw CPyroException("File was saved using new Pyro editor. Please, make sure your are using SDK "
                                 "from the same distribution.");
    }

    // The four lists build on one another: materials look up bitmaps, objects look up materials,
    // and references look up objects. Each list is complete before the next begins, so the indices
    // stored as links stay valid.
    void cPyroReader::readResources(sResources& _resources)
    {
        const uint32_t bitmaps = readCount(BITMAP_BYTES, "mesh bitmaps");
        for (uint32_t i = 0; i < bitmaps; ++i)
        {
            sMeshBitmap bitmap;
            bitmap.id = readU32();
            bitmap.name = readString();
            const uint32_t size = readU32();
            // The size is a plain byte count, so it is compared directly with what is left before
            // the buffer is grown.
            if (size > remaining())
                throw CPyroArchiveException(size, remaining());
            bitmap.image.resize(size);
            readBytes(bitmap.image.data(), size);
            _resources.bitmaps.push_back(std::move(bitmap));
        }
        const uint32_t materials = readCount(MATERIAL_BYTES, "mesh materials");
        for (uint32_t i = 0; i < materials; ++i)
            _resources.materials.push_back(readMaterial(_resources));
        const uint32_t objects = readCount(MESH_OBJECT_BYTES, "mesh objects");
        for (uint32_t i = 0; i < objects; ++i)
            _resources.objects.push_back(readMeshObject(_resources));
        const uint32_t references = readCount(MESH_REFERENCE_BYTES, "mesh references");
        for (uint32_t i = 0; i < references; ++i)
        {
            sMeshReference reference;
            reference.id = readU32();
            reference.objectId = readU32();
            reference.object = findById(_resources.objects, reference.objectId);
            for (uint32_t& value : reference.values)
                value = readU32();
            _resources.references.push_back(reference);
        }
    }

    // Keeps the id as read and adds the index it resolves to, so the id survives even when no
    // bitmap carries it.
    sBitmapReference cPyroReader::readBitmapReference(const sResources& _resources)
    {
        sBitmapReference reference;
        for (uint32_t& value : reference.values)
            value = readU32();
        reference.bitmapId = readU32();
        reference.bitmap = findById(_resources.bitmaps, reference.bitmapId);
        return reference;
    }

    // A reference follows a presence flag only when that flag is set; otherwise the member keeps
    // its default and no bytes are consumed.
    sMeshMaterial cPyroReader::readMaterial(const sResources& _resources)
    {
        sMeshMaterial material;
        for (uint32_t& value : material.values)
            value = readU32();
        material.hasFirst = readBool32();
        if (material.hasFirst)
            material.first = readBitmapReference(_resources);
        material.hasSecond = readBool32();
        if (material.hasSecond)
            material.second = readBitmapReference(_resources);
        return material;
    }

    // The kind is read before anything else and only geometry is accepted, because the fields that
    // follow are laid out for that kind and nothing in the record gives its length to skip it.
    sMeshObject cPyroReader::readMeshObject(const sResources& _resources)
    {
        const uint32_t kind = readU32();
        if (kind != MESH_KIND_GEOMETRY)
            corrupted("(mesh object of kind " + std::to_string(kind) + ")");
        sMeshObject object;
        object.id = readU32();
        object.name = readString();
        for (float& value : object.transform)
            value = readF32();
        object.vertices.resize(readCount(VERTEX_BYTES, "mesh vertices"));
        for (tFloat3& vertex : object.vertices)
            for (float& value : vertex)
                value = readF32();
        object.faces.resize(readCount(FACE_BYTES, "mesh faces"));
        for (tIndex3& face : object.faces)
            for (uint32_t& index : face)
                index = readU32();
        const uint32_t channels = readCount(CHANNEL_BYTES, "texture channels");
        // This limit is separate from the one in readCount: 200 empty channels need only 1600
        // bytes and could fit the file, but are still refused.
        if (channels > MAX_TEXTURE_CHANNELS)
            corrupted("(" + std::to_string(channels) + " texture channels, at most 128)");
        object.channels.resize(channels);
        for (sTextureChannel& channel : object.channels)
        {
            // Each channel has its own coordinates and its own faces, with counts independent of
            // the object's vertices and faces.
            channel.coordinates.resize(readCount(UV_BYTES, "texture coordinates"));
            for (tFloat2& uv : channel.coordinates)
                for (float& value : uv)
                    value = readF32();
            channel.faces.resize(readCount(FACE_BYTES, "texture faces"));
            for (tIndex3& face : channel.faces)
                for (uint32_t& index : face)
                    index = readU32();
        }
        object.materialId = readU32();
        // Id 0 stands for no material, so it is not looked up, even if a material has 0 as its
        // first value.
        object.material = object.materialId ? findMaterial(_resources.materials, object.materialId) : NO_LINK;
        return object;
    }

    // A size of 0 is valid and leaves the image empty; the width and height are stored after the
    // image bytes either way.
    sShapeFrame cPyroReader::readFrame()
    {
        sShapeFrame frame;
        const uint32_t size = readU32();
        if (size > remaining())
            throw CPyroArchiveException(size, remaining());
        frame.image.resize(size);
        readBytes(frame.image.data(), size);
        frame.width = readF32();
        frame.height = readF32();
        return frame;
    }

    // The newest version moved the frame count behind the name and id and put a flags word before
    // it. Older versions store the count first and have no flags word, so flags and linkedName
    // keep their defaults.
    sShape cPyroReader::readShape()
    {
        sShape shape;
        const bool flagsWord = mData.version >= PYRO_VERSION_NEWEST;
        uint32_t frames = 0;
        if (!flagsWord)
            frames = readCount(FRAME_BYTES, "shape frames");
        shape.name = readString();
        shape.id = readU32();
        if (flagsWord)
        {
            shape.flags = readU32();
            // A linked shape stores a name where the frame count would be. frames then stays 0,
            // the loop below does nothing, and reading goes on with the loop count.
            if (shape.isLinked())
                shape.linkedName = readString();
            else
                frames = readCount(FRAME_BYTES, "shape frames");
        }
        for (uint32_t i = 0; i < frames; ++i)
            shape.frames.push_back(readFrame());
        shape.loops = readU32();
        shape.frameRate = readF32In(0, MAX_FRAME_RATE, "shape frame rate");
        shape.reverse = readU8() != 0;
        shape.pingPong = readU8() != 0;
        if (mData.version >= PYRO_VERSION_E14)
            shape.thirdFlag = readU8() != 0;
        return shape;
    }

    // The range checks on time and value keep NaN and infinity out of the curve. The extra words
    // are carried as raw bits, and the smooth flag comes after the keys.
    cCurve cPyroReader::readCurve()
    {
        std::vector<sCurveKey> keys(readCount(CURVE_KEY_BYTES, "curve keys"));
        for (sCurveKey& key : keys)
        {
            key.time = readF32In(-MAX_KEY_TIME, MAX_KEY_TIME, "curve key time");
            key.value = readF32In(-FLOAT_MAX, FLOAT_MAX, "curve key value");
            for (uint32_t& value : key.extra)
                value = readU32();
        }
        const bool smooth = readBool32();
        return cCurve(std::move(keys), smooth);
    }

    // Channels are stored in the order r, g, b, a, which the pointer list must follow.
    cColourTrack cPyroReader::readColourTrack()
    {
        std::vector<sColourKey> keys(readCount(COLOUR_KEY_BYTES, "colour keys"));
        for (sColourKey& key : keys)
        {
            key.time = readF32In(-MAX_KEY_TIME, MAX_KEY_TIME, "colour key time");
            for (float* channel : {&key.colour.r, &key.colour.g, &key.colour.b, &key.colour.a})
                *channel = readF32In(0, 1, "colour channel");
        }
        const uint32_t repeat = readU32();
        if (repeat > MAX_COLOUR_REPEAT)
            corrupted("(colour track repeated " + std::to_string(repeat) + " times, at most " +
                      std::to_string(MAX_COLOUR_REPEAT) + ")");
        const bool flag = readBool32();
        return cColourTrack(std::move(keys), repeat, flag);
    }

    // Entries refer to mesh references by id, so the resources have to be read before any emitter.
    // An unknown id leaves NO_LINK as the index.
    std::vector<sMeshListEntry> cPyroReader::readMeshList()
    {
        std::vector<sMeshListEntry> entries(readCount(MESH_ENTRY_BYTES, "mesh list entries"));
        for (sMeshListEntry& entry : entries)
        {
            entry.referenceId = readU32();
            entry.reference = findById(mData.resources.references, entry.referenceId);
            entry.weight = readU32();
            entry.value = readU32();
            entry.flag = readBool32();
        }
        return entries;
    }

    // Top-level emitters have depth 0 and each nested one is a level deeper; depth 16 is read and
    // 17 is refused before any of its fields. Without this limit a small file could exhaust the
    // stack. Curve indices count from 0, so curves[13] is the E14 that PYRO_VERSION_E14 refers to.
    sEmitter cPyroReader::readEmitter(int _depth)
    {
        if (_depth > MAX_NESTING)
            corrupted("(emitters nested deeper than " + std::to_string(MAX_NESTING) + " levels)");
        sEmitter emitter;
        for (size_t i = 0; i < 13; ++i)
            emitter.curves[i] = readCurve();
        if (mData.version >= PYRO_VERSION_E14)
            emitter.curves[13] = readCurve();
        else
        {
            // An older file has one curve where newer ones have two. It is doubled first and then
            // copied, so both hold the doubled values: a stored 3 gives 6 in curves[12] and in
            // curves[13]. Swapping the two lines would leave the copy at 3.
            emitter.curves[12].scaleValues(2);
            emitter.curves[13] = emitter.curves[12];
        }
        emitter.curves[14] = readCurve();
        emitter.curves[15] = readCurve();
        for (float& value : emitter.values1)
            value = readF32();
        emitter.curves[16] = readCurve();
        const uint32_t layers = readCount(LAYER_BYTES, "layers");
        for (uint32_t i = 0; i < layers; ++i)
            emitter.layers.push_back(readLayer(_depth));
        emitter.name = readString();
        for (uint32_t& value : emitter.values2)
            value = readU32();
        emitter.flag1 = readBool32();
        emitter.valueA = readU32();
        // Versions without a second value reuse the first, so valueB is filled for every version.
        emitter.valueB = mData.version >= PYRO_VERSION_E14 ? readU32() : emitter.valueA;
        emitter.flag2 = readBool32();
        emitter.flag3 = readBool32();
        emitter.value3 = readU32();
        emitter.flags = readU32();
        for (size_t i = 17; i < 20; ++i)
            emitter.curves[i] = readCurve();
        emitter.value4 = readU32();
        emitter.value5 = readF32();
        return emitter;
    }

    // Passes the depth on unchanged and lets the nested emitters add one, so a level counts an
    // emitter together with its layers. The curves lie in several groups between other fields, and
    // the index ranges must together cover 0 to 41 once.
    sLayer cPyroReader::readLayer(int _depth)
    {
        sLayer layer;
        layer.hasShape = readBool32();
        if (layer.hasShape)
        {
            layer.shapeId = readU32();
            // Works only because read has already filled mData.shapes; the id is kept next to the
            // link.
            layer.shape = mData.findShape(layer.shapeId);
        }
        layer.name = readString();
        layer.additive = readBool32();
        for (uint32_t& value : layer.values1)
            value = readU32();
        layer.mirror = readBool32();
        layer.vertical = readBool32();
        layer.flags = readU32();
        layer.colour = readColourTrack();
        for (size_t i = 0; i < 16; ++i)
            layer.curves[i] = readCurve();
        // Older versions do not store curves 16 to 18. They are copied from curves 1, 8 and 12,
        // which were read just above, so the copies cannot be made earlier.
        if (mData.version >= PYRO_VERSION_L17)
            for (size_t i = 16; i < 19; ++i)
                layer.curves[i] = readCurve();
        else
        {
            layer.curves[16] = layer.curves[1];
            layer.curves[17] = layer.curves[8];
            layer.curves[18] = layer.curves[12];
        }
        for (size_t i = 19; i < 26; ++i)
            layer.curves[i] = readCurve();
        // Without a stored curve this one gets a single default key and no smoothing, not an empty
        // key list.
        if (mData.version >= PYRO_VERSION_L27)
            layer.curves[26] = readCurve();
        else
            layer.curves[26] = cCurve(std::vector<sCurveKey>(1), false);
        layer.value2 = readF32();
        layer.flag2 = readBool32();
        for (size_t i = 27; i < 30; ++i)
            layer.curves[i] = readCurve();
        const uint32_t nested = readCount(EMITTER_BYTES, "nested emitters");
        for (uint32_t i = 0; i < nested; ++i)
            layer.emitters.push_back(readEmitter(_depth + 1));
        for (uint32_t& value : layer.values3)
            value = readU32();
        for (size_t i = 30; i < 39; ++i)
            layer.curves[i] = readCurve();
        layer.meshes = readMeshList();
        layer.sourceAlpha = readBool32();
        layer.value4 = readU32();
        for (size_t i = 39; i < 42; ++i)
            layer.curves[i] = readCurve();
        for (float& value : layer.values5)
            value = readF32();
        return layer;
    }

    // Asks the input itself for its position and size and requires them to be equal, so even one
    // byte after the last field refuses the file. The position is restored before the test, which
    // leaves the input after the last field read.
    void cPyroReader::checkEnd()
    {
        const size_t position = mInput.tell();
        const size_t size = mInput.seek(0, IPyroFileIO::SEEK_FROM_END);
        mInput.seek(long(position), IPyroFileIO::SEEK_FROM_START);
        if (position != size)
            throw CPyroException("Invalid or corrupted .pyro file ");
    }
}
