/*
 * Serialises an sPyroFileData into a byte vector, field by field in the order cPyroReader takes
 * them. write makes a temporary writer that carries the file version and the growing output; the
 * record methods call one another down the tree and end in u32, f32, u8, bytes and string, which
 * append to mOut. The version decides which fields are left out, by the same comparisons the
 * reader uses, so a change to the layout has to be made in both. Links are written as ids, never
 * as the indices the reader resolved.
 */
#include "pyroWriter.h"

#include <cstring>

namespace PyroParticles
{
    // The version comes from the data and is not checked here, while the reader accepts only
    // PYRO_VERSION_OLDEST to PYRO_VERSION_NEWEST. The buffer is moved out of the local writer, so
    // it is not copied.
    std::vector<uint8_t> cPyroWriter::write(const sPyroFileData& _data)
    {
        cPyroWriter writer(_data.version);
        writer.u32(PYRO_FILE_ID);
        writer.u32(_data.version);
        writer.resources(_data.resources);
        writer.u32(uint32_t(_data.shapes.size()));
        for (const sShape& shape : _data.shapes)
            writer.shape(shape);
        writer.u32(uint32_t(_data.emitters.size()));
        for (const sEmitter& emitter : _data.emitters)
            writer.emitter(emitter);
        writer.u32(_data.trailer);
        for (uint32_t value : _data.trailerGroups)
            writer.u32(value);
        return std::move(writer.mOut);
    }

    // Appends the lowest byte first whatever the host's byte order: 513 becomes 01 02 00 00.
    void cPyroWriter::u32(uint32_t _value)
    {
        for (int i = 0; i < 4; ++i)
            mOut.push_back(uint8_t(_value >> (8 * i)));
    }

    // Copies the bit pattern instead of converting the number, so 1.0 is written as the word
    // 0x3F800000.
    void cPyroWriter::f32(float _value)
    {
        uint32_t bits;
        std::memcpy(&bits, &_value, 4);
        u32(bits);
    }

    void cPyroWriter::u8(uint8_t _value)
    {
        mOut.push_back(_value);
    }

    void cPyroWriter::bytes(const std::vector<uint8_t>& _bytes)
    {
        mOut.insert(mOut.end(), _bytes.begin(), _bytes.end());
    }

    // Uses the shortest of three length forms. Up to 254 characters take one byte; 255 gives FF FF
    // 00; 65534 gives FF FF FF followed by FE FF 00 00.
    void cPyroWriter::string(const std::string& _text)
    {
        const size_t length = _text.size();
        if (length < 0xFF)
            u8(uint8_t(length));
        else
        {
            u8(0xFF);
            // 0xFFFE cannot be written as a 16-bit length, because the reader takes both 0xFFFE
            // and 0xFFFF as the sign that a 32-bit length follows.
            const uint32_t short16 = length < 0xFFFE ? uint32_t(length) : 0xFFFF;
            u8(uint8_t(short16));
            u8(uint8_t(short16 >> 8));
            if (length >= 0xFFFE)
                u32(uint32_t(length));
        }
        mOut.insert(mOut.end(), _text.begin(), _text.end());
    }

    // A key takes its time, its value and the extra words, in that order; the smooth flag follows
    // the last key, also when there are none.
    void cPyroWriter::curve(const cCurve& _curve)
    {
        u32(uint32_t(_curve.getKeys().size()));
        for (const sCurveKey& key : _curve.getKeys())
        {
            f32(key.time);
            f32(key.value);
            for (uint32_t value : key.extra)
                u32(value);
        }
        // Flags take a whole word of 0 or 1. The reader turns any nonzero word into true, so a
        // different nonzero value in a source file comes out as 1.
        u32(_curve.isSmooth());
    }

    void cPyroWriter::colourTrack(const cColourTrack& _track)
    {
        u32(uint32_t(_track.getKeys().size()));
        for (const sColourKey& key : _track.getKeys())
        {
            f32(key.time);
            f32(key.colour.r);
            f32(key.colour.g);
            f32(key.colour.b);
            f32(key.colour.a);
        }
        u32(_track.getRepeat());
        u32(_track.getFlag());
    }

    // Only the id goes out. The bitmap index beside it is worked out again on reading, so changing
    // the index alone has no effect on the file.
    void cPyroWriter::bitmapReference(const sBitmapReference& _reference)
    {
        for (uint32_t value : _reference.values)
            u32(value);
        u32(_reference.bitmapId);
    }

    void cPyroWriter::meshObject(const sMeshObject& _object)
    {
        // The kind word: geometry, the only kind the reader accepts.
        u32(1);
        u32(_object.id);
        string(_object.name);
        for (float value : _object.transform)
            f32(value);
        u32(uint32_t(_object.vertices.size()));
        for (const tFloat3& vertex : _object.vertices)
            for (float value : vertex)
                f32(value);
        u32(uint32_t(_object.faces.size()));
        for (const tIndex3& face : _object.faces)
            for (uint32_t index : face)
                u32(index);
        u32(uint32_t(_object.channels.size()));
        for (const sTextureChannel& channel : _object.channels)
        {
            u32(uint32_t(channel.coordinates.size()));
            for (const tFloat2& uv : channel.coordinates)
                for (float value : uv)
                    f32(value);
            u32(uint32_t(channel.faces.size()));
            for (const tIndex3& face : channel.faces)
                for (uint32_t index : face)
                    u32(index);
        }
        // 0 means that the object has no material.
        u32(_object.materialId);
    }

    // Bitmaps, materials, objects and references go out in this order because the reader resolves
    // each list's ids against the ones before it.
    void cPyroWriter::resources(const sResources& _resources)
    {
        u32(uint32_t(_resources.bitmaps.size()));
        for (const sMeshBitmap& bitmap : _resources.bitmaps)
        {
            u32(bitmap.id);
            string(bitmap.name);
            u32(uint32_t(bitmap.image.size()));
            bytes(bitmap.image);
        }
        u32(uint32_t(_resources.materials.size()));
        for (const sMeshMaterial& material : _resources.materials)
        {
            for (uint32_t value : material.values)
                u32(value);
            // The reader decides by this flag whether a reference follows, so the flag and the
            // condition below must agree.
            u32(material.hasFirst);
            if (material.hasFirst)
                bitmapReference(material.first);
            u32(material.hasSecond);
            if (material.hasSecond)
                bitmapReference(material.second);
        }
        u32(uint32_t(_resources.objects.size()));
        for (const sMeshObject& object : _resources.objects)
            meshObject(object);
        u32(uint32_t(_resources.references.size()));
        for (const sMeshReference& reference : _resources.references)
        {
            u32(reference.id);
            u32(reference.objectId);
            for (uint32_t value : reference.values)
                u32(value);
        }
    }

    // The frame count stands before the name in older versions and after the flags word in the
    // newest. Older versions have no place for flags or linkedName, so those two are not written
    // there.
    void cPyroWriter::shape(const sShape& _shape)
    {
        const bool flagsWord = mVersion >= PYRO_VERSION_NEWEST;
        if (!flagsWord)
            u32(uint32_t(_shape.frames.size()));
        string(_shape.name);
        u32(_shape.id);
        if (flagsWord)
        {
            u32(_shape.flags);
            if (_shape.isLinked())
                string(_shape.linkedName);
            else
                u32(uint32_t(_shape.frames.size()));
        }
        // A linked shape of the newest version has written a name in place of its frame count, so
        // frames it may still hold must be left out, or the reader would take their bytes for the
        // loop count. Older versions have already written the count, so their frames always
        // follow.
        if (!flagsWord || !_shape.isLinked())
            for (const sShapeFrame& frame : _shape.frames)
            {
                u32(uint32_t(frame.image.size()));
                bytes(frame.image);
                f32(frame.width);
                f32(frame.height);
            }
        u32(_shape.loops);
        f32(_shape.frameRate);
        u8(_shape.reverse);
        u8(_shape.pingPong);
        if (mVersion >= PYRO_VERSION_E14)
            u8(_shape.thirdFlag);
    }

    // Curves are written in groups between the other fields, as the reader expects them. Layers
    // may hold emitters, so this method and layer call each other; the reader refuses data nested
    // deeper than its MAX_NESTING.
    void cPyroWriter::emitter(const sEmitter& _emitter)
    {
        for (size_t i = 0; i < 13; ++i)
            curve(_emitter.curves[i]);
        if (mVersion >= PYRO_VERSION_E14)
            curve(_emitter.curves[13]);
        curve(_emitter.curves[14]);
        curve(_emitter.curves[15]);
        for (float value : _emitter.values1)
            f32(value);
        curve(_emitter.curves[16]);
        u32(uint32_t(_emitter.layers.size()));
        for (const sLayer& each : _emitter.layers)
            layer(each);
        string(_emitter.name);
        for (uint32_t value : _emitter.values2)
            u32(value);
        u32(_emitter.flag1);
        u32(_emitter.valueA);
        // For older versions the reader fills valueB from valueA, so a valueB that differs is lost
        // in such a file.
        if (mVersion >= PYRO_VERSION_E14)
            u32(_emitter.valueB);
        u32(_emitter.flag2);
        u32(_emitter.flag3);
        u32(_emitter.value3);
        u32(_emitter.flags);
        for (size_t i = 17; i < 20; ++i)
            curve(_emitter.curves[i]);
        u32(_emitter.value4);
        f32(_emitter.value5);
    }

    // The shape id is present only behind a set hasShape, and the shape index is not written.
    void cPyroWriter::layer(const sLayer& _layer)
    {
        u32(_layer.hasShape);
        if (_layer.hasShape)
            u32(_layer.shapeId);
        string(_layer.name);
        u32(_layer.additive);
        for (uint32_t value : _layer.values1)
            u32(value);
        u32(_layer.mirror);
        u32(_layer.vertical);
        u32(_layer.flags);
        colourTrack(_layer.colour);
        for (size_t i = 0; i < 16; ++i)
            curve(_layer.curves[i]);
        // Older versions have no room for curves 16 to 18. The reader fills them again from curves
        // 1, 8 and 12, so separate changes to them do not survive there.
        if (mVersion >= PYRO_VERSION_L17)
            for (size_t i = 16; i < 19; ++i)
                curve(_layer.curves[i]);
        for (size_t i = 19; i < 26; ++i)
            curve(_layer.curves[i]);
        // Curve 26 is likewise left out of older files, where the reader substitutes a curve with
        // one default key.
        if (mVersion >= PYRO_VERSION_L27)
            curve(_layer.curves[26]);
        f32(_layer.value2);
        u32(_layer.flag2);
        for (size_t i = 27; i < 30; ++i)
            curve(_layer.curves[i]);
        u32(uint32_t(_layer.emitters.size()));
        for (const sEmitter& nested : _layer.emitters)
            emitter(nested);
        for (uint32_t value : _layer.values3)
            u32(value);
        for (size_t i = 30; i < 39; ++i)
            curve(_layer.curves[i]);
        u32(uint32_t(_layer.meshes.size()));
        for (const sMeshListEntry& entry : _layer.meshes)
        {
            // Four words per entry, matching the 16 bytes the reader counts for each; the resolved
            // reference index is left out.
            u32(entry.referenceId);
            u32(entry.weight);
            u32(entry.value);
            u32(entry.flag);
        }
        u32(_layer.sourceAlpha);
        u32(_layer.value4);
        for (size_t i = 39; i < 42; ++i)
            curve(_layer.curves[i]);
        for (float value : _layer.values5)
            f32(value);
    }
}
