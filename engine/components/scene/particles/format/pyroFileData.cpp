/*
 * Picks the frame an animated shape shows at a given time, finds shapes by id and compares file
 * contents field by field. Comparing two sPyroFileData descends through resources, shapes and
 * emitters; emitters compare their layers and layers their nested emitters, so the recursion ends
 * where a list is empty. The comparisons are exact, include the resolved link indices, and treat a
 * float that is not a number as unequal even to itself. A field added to a struct has to be added
 * to its comparison as well, or differences in it go unnoticed.
 */
#include "pyroFileData.h"

#include <algorithm>
#include <tuple>

namespace PyroParticles
{
    namespace
    {
        // Frame steps beyond this many count as this many: far past any time
        // an effect plays, and exact in 64 bits.
        const double MOST_FRAME_STEPS = 9007199254740992.0;   // 2^53
    }

    uint32_t sShape::frameAt(float _time, uint32_t _start) const
    {
        const uint32_t count = uint32_t(frames.size());
        // Returning here for an empty shape also keeps count - 1 below from wrapping around, and
        // guarantees that a ping-pong pass has at least one step.
        if (count <= 1)
            return 0;
        const uint32_t start = std::min(_start, count - 1);
        // The start frame is mirrored for reverse just as at the end of the method, so playback
        // does not jump when time begins to run.
        if (!(frameRate > 0) || !(_time > 0))
            return reverse ? count - 1 - start : start;
        // The start frame counts as steps already played, so a later start finishes the first loop
        // sooner. The product may overflow to infinity, and the limit has to apply before the
        // conversion to an integer, which is undefined for values out of range.
        const uint64_t n = start + uint64_t(std::min(double(frameRate * _time), MOST_FRAME_STEPS));
        uint64_t frame = 0;
        uint64_t loop = 0;
        if (!pingPong)
        {
            // With 4 frames, start 1, rate 10 and time 0.5, n is 6: frame 2 of the second loop,
            // loop being 1.
            frame = n % count;
            loop = n / count;
        }
        else
        {
            // A pass is one frame short of the count, so the end frames are not shown twice at a
            // turn: 4 frames run 0, 1, 2, 3, 2, 1, 0. At n = 4, step is 1 and passes is 1, giving
            // frame 2. There and back make one loop.
            const uint64_t pass = count - 1;
            const uint64_t step = n % pass;
            const uint64_t passes = n / pass;
            frame = (passes % 2) ? count - 1 - step : step;
            loop = passes / 2;
        }
        // A shape that has played all its loops rests on frame 0, which the reversal below turns
        // into the last frame.
        if (loops != 0 && loop >= loops)
            frame = 0;
        return reverse ? uint32_t(count - 1 - frame) : uint32_t(frame);
    }

    bool sMeshBitmap::operator==(const sMeshBitmap& _other) const
    {
        return std::tie(id, name, image) ==
               std::tie(_other.id, _other.name, _other.image);
    }

    bool sBitmapReference::operator==(const sBitmapReference& _other) const
    {
        return std::tie(values, bitmapId, bitmap) ==
               std::tie(_other.values, _other.bitmapId, _other.bitmap);
    }

    bool sMeshMaterial::operator==(const sMeshMaterial& _other) const
    {
        // Both references are compared even when their has-flags are false, so values left in an
        // unused one make materials differ.
        return std::tie(values, hasFirst, first, hasSecond, second) ==
               std::tie(_other.values, _other.hasFirst, _other.first, _other.hasSecond, _other.second);
    }

    bool sTextureChannel::operator==(const sTextureChannel& _other) const
    {
        return std::tie(coordinates, faces) ==
               std::tie(_other.coordinates, _other.faces);
    }

    bool sMeshObject::operator==(const sMeshObject& _other) const
    {
        return std::tie(id, name, transform, vertices, faces, channels, materialId, material) ==
               std::tie(_other.id, _other.name, _other.transform, _other.vertices, _other.faces, _other.channels, _other.materialId, _other.material);
    }

    bool sMeshReference::operator==(const sMeshReference& _other) const
    {
        return std::tie(id, objectId, object, values) ==
               std::tie(_other.id, _other.objectId, _other.object, _other.values);
    }

    bool sResources::operator==(const sResources& _other) const
    {
        return std::tie(bitmaps, materials, objects, references) ==
               std::tie(_other.bitmaps, _other.materials, _other.objects, _other.references);
    }

    bool sShapeFrame::operator==(const sShapeFrame& _other) const
    {
        return std::tie(image, width, height) ==
               std::tie(_other.image, _other.width, _other.height);
    }

    bool sShape::operator==(const sShape& _other) const
    {
        return std::tie(name, id, flags, linkedName, frames, loops, frameRate, reverse, pingPong, thirdFlag) ==
               std::tie(_other.name, _other.id, _other.flags, _other.linkedName, _other.frames, _other.loops, _other.frameRate, _other.reverse, _other.pingPong, _other.thirdFlag);
    }

    bool sMeshListEntry::operator==(const sMeshListEntry& _other) const
    {
        return std::tie(referenceId, reference, weight, value, flag) ==
               std::tie(_other.referenceId, _other.reference, _other.weight, _other.value, _other.flag);
    }

    bool sEmitter::operator==(const sEmitter& _other) const
    {
        return std::tie(curves, values1, layers, name, values2, flag1, valueA, valueB, flag2, flag3, value3, flags, value4, value5) ==
               std::tie(_other.curves, _other.values1, _other.layers, _other.name, _other.values2, _other.flag1, _other.valueA, _other.valueB, _other.flag2, _other.flag3, _other.value3, _other.flags, _other.value4, _other.value5);
    }

    bool sPyroFileData::operator==(const sPyroFileData& _other) const
    {
        return std::tie(version, resources, shapes, emitters, trailer, trailerGroups) ==
               std::tie(_other.version, _other.resources, _other.shapes, _other.emitters, _other.trailer, _other.trailerGroups);
    }

    bool sLayer::operator==(const sLayer& _other) const
    {
        return hasShape == _other.hasShape && shapeId == _other.shapeId && shape == _other.shape &&
               name == _other.name && additive == _other.additive && values1 == _other.values1 &&
               mirror == _other.mirror && vertical == _other.vertical && flags == _other.flags &&
               colour == _other.colour && curves == _other.curves && value2 == _other.value2 &&
               flag2 == _other.flag2 && emitters == _other.emitters && values3 == _other.values3 &&
               meshes == _other.meshes && sourceAlpha == _other.sourceAlpha && value4 == _other.value4 &&
               values5 == _other.values5;
    }

    int sPyroFileData::findShape(uint32_t _id) const
    {
        // When several shapes share an id, the first one wins.
        for (size_t i = 0; i < shapes.size(); ++i)
            if (shapes[i].id == _id)
                return int(i);
        return NO_LINK;
    }
}
