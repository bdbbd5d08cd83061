// The contents of a ".pyro" file, field by field, as the reader fills them and
// the writer writes them: resources (mesh bitmaps, materials, objects and
// references), shapes (particle images, possibly animated) and emitters made
// of layers. Fields whose meaning the format leaves open are kept as raw
// 4-byte values so that a file read and written again keeps them. What this
// kit makes of the curves and flags is in pyroMeanings.h.
#pragma once

#include "pyroCurve.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace PyroParticles
{
    // The bytes "PYRO" as a little-endian u32.
    const uint32_t PYRO_FILE_ID = 0x4F525950;
    // Versions the reader accepts, and the gates between them.
    const uint32_t PYRO_VERSION_OLDEST = 0x24000;
    const uint32_t PYRO_VERSION_E14 = 0x25000;       // emitter E14 and value B, third shape flag
    const uint32_t PYRO_VERSION_L17 = 0x26000;       // layer L17 to L19
    const uint32_t PYRO_VERSION_L27 = 0x27000;       // layer L27
    const uint32_t PYRO_VERSION_NEWEST = 0x28000;    // shape flags; frame count after them
    // A link that matches no record.
    const int NO_LINK = -1;
    // Most texture channels a mesh object may carry.
    const uint32_t MAX_TEXTURE_CHANNELS = 128;

    typedef std::array<float, 3> tFloat3;
    typedef std::array<float, 2> tFloat2;
    typedef std::array<uint32_t, 3> tIndex3;

    struct sMeshBitmap
    {
        uint32_t id = 0;
        std::string name;
        std::vector<uint8_t> image;      // an image file
        bool operator==(const sMeshBitmap&) const;
    };

    struct sBitmapReference
    {
        std::array<uint32_t, 5> values{};
        uint32_t bitmapId = 0;
        int bitmap = NO_LINK;            // index into the mesh bitmaps
        bool operator==(const sBitmapReference&) const;
    };

    struct sMeshMaterial
    {
        std::array<uint32_t, 14> values{};   // the first one is the material's id
        bool hasFirst = false;
        sBitmapReference first;
        bool hasSecond = false;
        sBitmapReference second;
        bool operator==(const sMeshMaterial&) const;
    };

    struct sTextureChannel
    {
        std::vector<tFloat2> coordinates;
        std::vector<tIndex3> faces;
        bool operator==(const sTextureChannel&) const;
    };

    // A geometric object (kind 1, the only kind).
    struct sMeshObject
    {
        uint32_t id = 0;
        std::string name;
        std::array<float, 12> transform{};   // three rows of four
        std::vector<tFloat3> vertices;
        std::vector<tIndex3> faces;
        std::vector<sTextureChannel> channels;
        uint32_t materialId = 0;             // 0: none
        int material = NO_LINK;              // index into the mesh materials
        bool operator==(const sMeshObject&) const;
    };

    struct sMeshReference
    {
        uint32_t id = 0;
        uint32_t objectId = 0;
        int object = NO_LINK;                // index into the mesh objects
        std::array<uint32_t, 3> values{};
        bool operator==(const sMeshReference&) const;
    };

    struct sResources
    {
        std::vector<sMeshBitmap> bitmaps;
        std::vector<sMeshMaterial> materials;
        std::vector<sMeshObject> objects;
        std::vector<sMeshReference> references;
        bool operator==(const sResources&) const;
    };

    // One picture of a shape: an image file (none when empty: a blank frame)
    // and its size in the kit's units.
    struct sShapeFrame
    {
        std::vector<uint8_t> image;
        float width = 0;
        float height = 0;
        bool operator==(const sShapeFrame&) const;
    };

    struct sShape
    {
        static const uint32_t FLAG_LINKED = 1;

        std::string name;
        uint32_t id = 0;
        uint32_t flags = 0;                  // stored from version 0x28000 on
        std::string linkedName;              // a linked shape's outside name
        std::vector<sShapeFrame> frames;     // none for a linked shape
        uint32_t loops = 0;                  // 0: endless
        float frameRate = 0;                 // frames per second
        bool reverse = false;
        bool pingPong = false;
        bool thirdFlag = false;              // stored from version 0x25000 on

        bool isLinked() const { return (flags & FLAG_LINKED) != 0; }
        // The frame shown _time seconds after start frame _start; the start
        // frame for a time or frame rate that is not above 0. A shape
        // without frames shows frame 0 (which the caller must not draw).
        uint32_t frameAt(float _time, uint32_t _start) const;
        bool operator==(const sShape&) const;
    };

    struct sMeshListEntry
    {
        uint32_t referenceId = 0;
        int reference = NO_LINK;             // index into the mesh references
        uint32_t weight = 0;
        uint32_t value = 0;
        bool flag = false;
        bool operator==(const sMeshListEntry&) const;
    };

    struct sEmitter;

    struct sLayer
    {
        static const size_t CURVES = 42;

        bool hasShape = false;
        uint32_t shapeId = 0;
        int shape = NO_LINK;                 // index into the file's shapes
        std::string name;
        bool additive = false;
        std::array<uint32_t, 2> values1{};
        bool mirror = false;
        bool vertical = false;
        uint32_t flags = 0;
        cColourTrack colour;
        std::array<cCurve, CURVES> curves;   // L1 to L42 at 0 to 41
        float value2 = 0;
        bool flag2 = false;
        std::vector<sEmitter> emitters;      // nested emitters
        std::array<uint32_t, 4> values3{};
        std::vector<sMeshListEntry> meshes;
        bool sourceAlpha = false;
        uint32_t value4 = 0;
        std::array<float, 2> values5{};

        bool operator==(const sLayer&) const;
    };

    struct sEmitter
    {
        static const size_t CURVES = 20;

        std::array<cCurve, CURVES> curves;   // E1 to E20 at 0 to 19
        std::array<float, 2> values1{};
        std::vector<sLayer> layers;
        std::string name;
        std::array<uint32_t, 4> values2{};
        bool flag1 = false;
        uint32_t valueA = 0;
        uint32_t valueB = 0;                 // stored from version 0x25000 on; else A
        bool flag2 = false;
        bool flag3 = false;
        uint32_t value3 = 0;
        uint32_t flags = 0;
        uint32_t value4 = 0;
        float value5 = 0;

        bool operator==(const sEmitter&) const;
    };

    struct sPyroFileData
    {
        uint32_t version = PYRO_VERSION_NEWEST;
        sResources resources;
        std::vector<sShape> shapes;
        std::vector<sEmitter> emitters;
        uint32_t trailer = 0;
        std::array<uint32_t, 12> trailerGroups{};

        // The index of the shape with id _id, or NO_LINK.
        int findShape(uint32_t _id) const;
        bool operator==(const sPyroFileData&) const;
    };
}
