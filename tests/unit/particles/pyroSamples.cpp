/*
 * Builds effect data in memory for the particle tests, without reading any file. One builder fills
 * almost every field, with numbers drawn from a running counter, so that a field lost or swapped
 * in writing and reading shows up; the other makes a small effect with one shape, one emitter and
 * one layer. Links are set twice, as an id and as the index of the target, and the two must agree.
 * The counter is shared and never reset, so two calls with the same version give different
 * numbers: compare against the object that was written, not against a second one.
 */
#include "pyroSamples.h"

namespace tez::test
{
    using namespace PyroParticles;

    namespace
    {
        // Distinct values for the raw fields.
        uint32_t gNext = 100;
        // The first call gives 100. Because the count only moves on, the order of the calls
        // decides which field gets which number.
        uint32_t next() { return gNext++; }
        // Quarters are exact in a float at these sizes, so values can be compared for equality:
        // 101 becomes 25.25.
        float nextFloat() { return float(next()) * 0.25f; }

        // N cannot be deduced, so callers name it, and it has to match the size of the array
        // assigned to.
        template <size_t N>
        std::array<uint32_t, N> values()
        {
            std::array<uint32_t, N> out;
            for (uint32_t& value : out)
                value = next();
            return out;
        }

        // Key times rise, because the counter does. A curve takes 15 numbers, 7 for each key and
        // one for the flag. As 15 is odd, curves made in a row alternate: starting at 100 the flag
        // draws 114 and is true, and the next curve draws 129 and gets false.
        cCurve distinctCurve()
        {
            std::vector<sCurveKey> keys(2);
            for (sCurveKey& key : keys)
            {
                key.time = nextFloat();
                key.value = nextFloat();
                key.extra = values<5>();
            }
            return cCurve(keys, next() % 2 == 0);
        }

        // Declared ahead because layers and emitters build each other.
        sEmitter distinctEmitter(uint32_t _version, int _nesting);

        sLayer distinctLayer(uint32_t _version, int _nesting)
        {
            sLayer layer;
            layer.hasShape = true;
            // Id 7 is the first shape of fullFile(), hence index 0 on the next line.
            layer.shapeId = 7;
            layer.shape = 0;
            layer.name = "layer" + std::to_string(next());
            layer.additive = true;
            layer.values1 = values<2>();
            layer.mirror = true;
            layer.vertical = false;
            layer.flags = 0x37;
            layer.colour = cColourTrack({{0, {1, 0.5f, 0.25f, 1}}, {1, {0, 0, 1, 0}}}, 3, true);
            for (cCurve& each : layer.curves)
                each = distinctCurve();
            // Below L17 these three curves repeat curves 1, 8 and 12. The copies have to follow
            // the loop, which gave each curve numbers of its own.
            if (_version < PYRO_VERSION_L17)
            {
                layer.curves[16] = layer.curves[1];
                layer.curves[17] = layer.curves[8];
                layer.curves[18] = layer.curves[12];
            }
            // Below L27 this curve is a single key with default values.
            if (_version < PYRO_VERSION_L27)
                layer.curves[26] = cCurve(std::vector<sCurveKey>(1), false);
            layer.value2 = nextFloat();
            layer.flag2 = true;
            // _nesting drops by one at each level, which ends the recursion: 1 gives a layer
            // holding one emitter, whose own layer holds none.
            if (_nesting > 0)
                layer.emitters.push_back(distinctEmitter(_version, _nesting - 1));
            layer.values3 = values<4>();
            sMeshListEntry entry;
            // Id 30 is the only mesh reference of fullFile(), at index 0.
            entry.referenceId = 30;
            entry.reference = 0;
            entry.weight = next();
            entry.value = next();
            entry.flag = true;
            layer.meshes.push_back(entry);
            sMeshListEntry unknown = entry;
            // No reference has id 999, so this entry keeps its id while its index says NO_LINK.
            unknown.referenceId = 999;
            unknown.reference = NO_LINK;
            layer.meshes.push_back(unknown);
            layer.sourceAlpha = true;
            layer.value4 = next();
            layer.values5 = {nextFloat(), nextFloat()};
            return layer;
        }

        sEmitter distinctEmitter(uint32_t _version, int _nesting)
        {
            sEmitter emitter;
            for (cCurve& each : emitter.curves)
                each = distinctCurve();
            if (_version < PYRO_VERSION_E14)
            {
                // The reader doubles E13 of these versions: zero values stay as written.
                emitter.curves[12].scaleValues(0);
                // Copied after the scaling, so both curves hold the same zero values; twice 0 is
                // still 0.
                emitter.curves[13] = emitter.curves[12];
            }
            emitter.values1 = {nextFloat(), nextFloat()};
            emitter.layers.push_back(distinctLayer(_version, _nesting));
            emitter.name = "emitter" + std::to_string(next());
            emitter.values2 = values<4>();
            emitter.flag1 = true;
            emitter.valueA = next();
            // Below E14 both values are the same number. next() is not called then, so the numbers
            // that follow depend on the version too.
            emitter.valueB = _version < PYRO_VERSION_E14 ? emitter.valueA : next();
            emitter.flag2 = true;
            emitter.flag3 = false;
            emitter.value3 = next();
            emitter.flags = 3;
            emitter.value4 = next();
            emitter.value5 = nextFloat();
            return emitter;
        }
    }

    // Turns pairs of time and value into keys in the order given, without sorting them; the extra
    // numbers of each key keep their defaults.
    cCurve curve(std::vector<std::pair<float, float>> _keys, bool _smooth)
    {
        std::vector<sCurveKey> keys;
        for (const auto& each : _keys)
        {
            sCurveKey key;
            key.time = each.first;
            key.value = each.second;
            keys.push_back(key);
        }
        return cCurve(keys, _smooth);
    }

    // The version decides which fields get values of their own, so pass the one the data will be
    // written with.
    sPyroFileData fullFile(uint32_t _version)
    {
        sPyroFileData file;
        file.version = _version;

        sMeshBitmap bitmap;
        bitmap.id = 5;
        bitmap.name = "bitmap";
        bitmap.image = {9, 8, 7, 6};
        file.resources.bitmaps.push_back(bitmap);

        sMeshMaterial material;
        material.values = values<14>();
        // Replaces the drawn number with a fixed 11, the id by which the mesh object below names
        // this material.
        material.values[0] = 11;
        material.hasFirst = true;
        material.first.values = values<5>();
        material.first.bitmapId = 5;
        material.first.bitmap = 0;
        material.hasSecond = true;
        material.second.values = values<5>();
        // No bitmap has id 404, so the second slot covers a link whose target is absent, next to
        // the first slot's valid one.
        material.second.bitmapId = 404;
        material.second.bitmap = NO_LINK;
        file.resources.materials.push_back(material);

        sMeshObject object;
        object.id = 20;
        object.name = "cup";
        for (float& value : object.transform)
            value = nextFloat();
        // One triangle; the faces of the mesh and of its texture channel index three entries each,
        // 0 to 2.
        object.vertices = {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}};
        object.faces = {{0, 1, 2}};
        sTextureChannel channel;
        channel.coordinates = {{0, 0}, {1, 0}, {1, 1}};
        channel.faces = {{0, 1, 2}};
        object.channels.push_back(channel);
        object.materialId = 11;
        object.material = 0;
        file.resources.objects.push_back(object);

        sMeshReference reference;
        reference.id = 30;
        reference.objectId = 20;
        reference.object = 0;
        reference.values = values<3>();
        file.resources.references.push_back(reference);

        sShape shape;
        // 300 characters are more than a length of one byte could count.
        shape.name = std::string(300, 's');
        shape.id = 7;
        for (int i = 0; i < 3; ++i)
            shape.frames.push_back({{uint8_t(i), 1, 2}, nextFloat(), nextFloat()});
        // A frame without image bytes that still has a size.
        shape.frames.push_back({{}, 4, 4});
        shape.loops = 2;
        shape.frameRate = 12;
        shape.reverse = true;
        shape.pingPong = true;
        shape.thirdFlag = _version >= PYRO_VERSION_E14;
        file.shapes.push_back(shape);
        // Only the newest version gets a linked shape. It names another one by linkedName and has
        // no frames of its own.
        if (_version >= PYRO_VERSION_NEWEST)
        {
            sShape linked;
            linked.name = "linked";
            linked.id = 8;
            linked.flags = sShape::FLAG_LINKED | 0x10;
            linked.linkedName = "outside";
            linked.frameRate = 1;
            file.shapes.push_back(linked);
        }

        // The first emitter carries a nested one in its layer and the second does not, so both
        // forms occur in one file.
        file.emitters.push_back(distinctEmitter(_version, 1));
        file.emitters.push_back(distinctEmitter(_version, 0));
        file.trailer = next();
        file.trailerGroups = values<12>();
        return file;
    }

    // The least that links up: the layer finds the shape by id 1 at index 0. Fields not set here
    // keep their defaults, the version among them.
    sPyroFileData smallFile(const std::vector<uint8_t>& _image)
    {
        sPyroFileData file;
        sShape shape;
        shape.name = "dot";
        shape.id = 1;
        // The frame is 16 x 16 whatever _image holds; the bytes are not looked at here, so a test
        // can pass a damaged image.
        shape.frames.push_back({_image, 16, 16});
        file.shapes.push_back(shape);
        sLayer layer;
        layer.hasShape = true;
        layer.shapeId = 1;
        layer.shape = 0;
        layer.name = "dots";
        sEmitter emitter;
        emitter.name = "Main";
        emitter.layers.push_back(layer);
        file.emitters.push_back(emitter);
        return file;
    }
}
