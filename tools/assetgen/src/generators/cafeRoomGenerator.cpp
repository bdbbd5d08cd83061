/*
 * Builds the café room as three static meshes (floor, walls, counter), paints the six textures
 * they use and writes the material script that ties the two together. Meshes are made of quads and
 * axis-aligned boxes in room space, each tagged with a material name that the script must define.
 * Textures are functions from a pixel position to a colour, with fixed seeds for their noise.
 * Registration at the end only stores callables, so geometry and pictures are made when an entry
 * runs. The shared constants for extents, openings and the wainscot keep meshes and textures
 * aligned.
 */
#include "generators/cafeRoomGenerator.h"

#include "cRandom.h"
#include "generators/uiArtKit.h"
#include "ogreXmlConverter.h"
#include "pngEncoder.h"
#include "sColour.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <vector>

namespace assetgen
{
    using uiart::mix;

    namespace
    {
        // The interface art's palette, and a few colours of the room's own.
        const sColour kEspresso = sColour::fromRgb(0x4b2e1f);
        const sColour kMocha = sColour::fromRgb(0x7a4d2e);
        const sColour kCaramelDark = sColour::fromRgb(0x9c6434);
        const sColour kCaramel = sColour::fromRgb(0xc08552);
        const sColour kCaramelLight = sColour::fromRgb(0xdeac7c);
        const sColour kLatte = sColour::fromRgb(0xe6cfaf);
        const sColour kCream = sColour::fromRgb(0xf7eddc);
        const sColour kTerracotta = sColour::fromRgb(0xcf8a5a);
        const sColour kGrout = sColour::fromRgb(0xa57a55);
        const sColour kSky = sColour::fromRgb(0x8fcbea);
        const sColour kHaze = sColour::fromRgb(0xe9f5f4);
        const sColour kLeaf = sColour::fromRgb(0x6f9a4a);
        const sColour kLeafDark = sColour::fromRgb(0x4f7a36);
        const sColour kChalkboard = sColour::fromRgb(0x2f3d34);
        const sColour kBrass = sColour::fromRgb(0xe0b45a);

        const char* const kFloorTexture = "scene/cafe_floor.png";
        const char* const kWallTexture = "scene/cafe_wall.png";
        const char* const kWoodTexture = "scene/cafe_wood.png";
        const char* const kDoorTexture = "scene/cafe_door.png";
        const char* const kWindowTexture = "scene/cafe_window.png";
        const char* const kMenuBoardTexture = "scene/cafe_menu.png";

        // Material names.
        const char* const kFloor = "CafeFloor";
        const char* const kFloorEdge = "CafeFloorEdge";
        const char* const kWall = "CafeWall";
        const char* const kWallTrim = "CafeWallTrim";
        const char* const kFrame = "CafeFrame";
        const char* const kGlass = "CafeWindow";
        const char* const kDoor = "CafeDoor";
        const char* const kMenuBoard = "CafeMenuBoard";
        const char* const kCounterWood = "CafeCounterWood";
        const char* const kCounterTop = "CafeCounterTop";
        const char* const kMachine = "CafeMachine";
        const char* const kMachineDark = "CafeMachineDark";
        const char* const kCup = "CafeCup";

        // The room is centred on the origin. The back wall's inner face lies at z = -kHalfDepth
        // and the side wall's at x = -kHalfWidth; wall thickness is added outwards from there, so
        // it takes nothing from the floor. The +x and +z sides stay open.
        const double kHalfWidth = kCafeFloorWidth / 2;
        const double kHalfDepth = kCafeFloorDepth / 2;
        const double kWallThickness = 2.0;
        const double kFloorThickness = 4.0;
        // Wall textures repeat every so many units along the wall.
        const double kWallRepeat = 20.0;
        // The wainscot's share of the wall texture, from the bottom.
        const double kWainscot = 10.0 / kCafeWallHeight;

        // The block and its top together reach 11 + 1.5 = 12.5 units, the level on which the
        // machine and its cups stand.
        const double kCounterHeight = 11.0;
        const double kCounterTopThickness = 1.5;

        // How a box's faces take texture coordinates from room space: side
        // faces run u along the face (repeating every uScale) and v down from
        // vTop (over vScale); top and bottom faces use x and z.
        struct sUvMap
        {
            // uScale is the length in room units of one texture repeat, vScale the height that one
            // repeat covers, and vTop the height at which v is 0. With vTop = vScale = 11, a point
            // at height 11 gets v = 0 and one on the floor gets v = 1.
            double uScale;
            double vScale;
            double vTop;
        };

        cStaticMesh::sCorner corner(const sVector3& _position, double _u, double _v)
        {
            return {_position, _u, _v};
        }

        // Bit flags, one per face, to be joined with |. NO_BOTTOM is 63 without 8, that is 55, and
        // is the default of addBox because boxes resting on something never show their underside.
        enum eFaces
        {
            FACE_POS_X = 1,
            FACE_NEG_X = 2,
            FACE_TOP = 4,
            FACE_BOTTOM = 8,
            FACE_POS_Z = 16,
            FACE_NEG_Z = 32,
            ALL_FACES = 63,
            NO_BOTTOM = ALL_FACES & ~FACE_BOTTOM
        };

        // The box [_min, _max]: sides in _sides, top and bottom in _top.
        void addBox(cStaticMesh& _mesh, const std::string& _sides, const std::string& _top, const sVector3& _min,
                    const sVector3& _max, const sUvMap& _uv, int _faces = NO_BOTTOM)
        {
            // Each face lists its corners counter-clockwise as seen from outside, starting at the
            // lower left for the sides. This holds only while _min is below _max on every axis;
            // swapping the two on one axis would turn the box inside out.
            const double x0 = _min.x, y0 = _min.y, z0 = _min.z, x1 = _max.x, y1 = _max.y, z1 = _max.z;
            // The callers pass the coordinate along the face with the sign that makes u grow from
            // left to right for someone looking at it from outside, so +x faces use -z and -z
            // faces use -x. Since u comes from the room position and not from the box,
            // neighbouring boxes continue one pattern: with a repeat of 20, x = -30 gives u = -1.5
            // in both boxes that meet there.
            auto side = [&](const sVector3& _p, double _along) {
                return corner(_p, _along / _uv.uScale, (_uv.vTop - _p.y) / _uv.vScale);
            };
            auto flat = [&](const sVector3& _p) { return corner(_p, _p.x / _uv.uScale, _p.z / _uv.uScale); };
            if (_faces & FACE_POS_X)
                _mesh.addQuad(_sides, side({x1, y0, z1}, -z1), side({x1, y0, z0}, -z0), side({x1, y1, z0}, -z0),
                              side({x1, y1, z1}, -z1));
            if (_faces & FACE_NEG_X)
                _mesh.addQuad(_sides, side({x0, y0, z0}, z0), side({x0, y0, z1}, z1), side({x0, y1, z1}, z1),
                              side({x0, y1, z0}, z0));
            if (_faces & FACE_POS_Z)
                _mesh.addQuad(_sides, side({x0, y0, z1}, x0), side({x1, y0, z1}, x1), side({x1, y1, z1}, x1),
                              side({x0, y1, z1}, x0));
            if (_faces & FACE_NEG_Z)
                _mesh.addQuad(_sides, side({x1, y0, z0}, -x1), side({x0, y0, z0}, -x0), side({x0, y1, z0}, -x0),
                              side({x1, y1, z0}, -x1));
            if (_faces & FACE_TOP)
                _mesh.addQuad(_top, flat({x0, y1, z1}), flat({x1, y1, z1}), flat({x1, y1, z0}), flat({x0, y1, z0}));
            if (_faces & FACE_BOTTOM)
                _mesh.addQuad(_top, flat({x0, y0, z0}), flat({x1, y0, z0}), flat({x1, y0, z1}), flat({x0, y0, z1}));
        }

        // A picture on a quad facing +z (back wall) or +x (side wall), the
        // whole texture from its top-left corner.
        void addPictureZ(cStaticMesh& _mesh, const std::string& _material, double _x0, double _x1, double _y0,
                         double _y1, double _z)
        {
            _mesh.addQuad(_material, corner({_x0, _y0, _z}, 0, 1), corner({_x1, _y0, _z}, 1, 1),
                          corner({_x1, _y1, _z}, 1, 0), corner({_x0, _y1, _z}, 0, 0));
        }

        void addPictureX(cStaticMesh& _mesh, const std::string& _material, double _z0, double _z1, double _y0,
                         double _y1, double _x)
        {
            // Seen from +x, the picture's left edge is at the larger z.
            _mesh.addQuad(_material, corner({_x, _y0, _z1}, 0, 1), corner({_x, _y0, _z0}, 1, 1),
                          corner({_x, _y1, _z0}, 1, 0), corner({_x, _y1, _z1}, 0, 0));
        }

        // Scale and top are both the wall's height, so v runs from 0 at the ceiling edge to 1 at
        // the floor in every piece of wall. The pieces under and over a window therefore show the
        // matching part of the wallpaper and wainscot.
        const sUvMap kWallUv{kWallRepeat, kCafeWallHeight, kCafeWallHeight};
        // Used for boxes whose materials are plain colours, where the texture coordinates have no
        // visible effect.
        const sUvMap kTrimUv{10.0, 10.0, 10.0};

        // An opening in a wall, along the wall from _from to _to, from _bottom to _top.
        struct sOpening
        {
            double from;
            double to;
            double bottom;
            double top;
        };

        // Window openings in the back wall and the door in the side wall.
        const sOpening kWindows[] = {{-48.0, -30.0, 10.0, 26.0}, {-20.0, -2.0, 10.0, 26.0}};
        // Measured along z, as the side wall runs that way. The bottom of 0 makes addWallAround
        // leave out the piece below the opening and addFrame leave out the lower bar.
        const sOpening kDoorway{14.0, 28.0, 0.0, 24.0};

        // One wall along an axis, cut around its openings: _box makes a box
        // from (along0, bottom) to (along1, top) in the wall's own terms.
        void addWallAround(const std::vector<sOpening>& _openings, double _start, double _end,
                           const std::function<void(double, double, double, double)>& _box)
        {
            // Walks the wall from _start to _end, making a full-height piece before each opening,
            // then the pieces below and above it. The openings must be sorted by from and must not
            // overlap, since along only moves on to the end of the last one. For the back wall
            // this gives full pieces up to -48, from -30 to -20 and from -2 to the end, with a
            // piece 0 to 10 high under each window.
            double along = _start;
            for (const sOpening& opening : _openings)
            {
                _box(along, opening.from, 0, kCafeWallHeight);
                if (opening.bottom > 0)
                    _box(opening.from, opening.to, 0, opening.bottom);
                _box(opening.from, opening.to, opening.top, kCafeWallHeight);
                along = opening.to;
            }
            _box(along, _end, 0, kCafeWallHeight);
        }

        // A frame of bars _width wide around an opening, standing _depth out
        // of the wall's inner face; _box makes one bar in the wall's terms
        // (along0, along1, bottom, top).
        void addFrame(const sOpening& _opening, double _width,
                      const std::function<void(double, double, double, double)>& _box)
        {
            // The upright bars run up past the opening by _width, so they fill the upper corners
            // and the top bar fits between them. The lower bar does the opposite and runs under
            // both uprights. For the window from -48 to -30 with _width 1, the uprights reach
            // height 27 and the lower bar spans -49 to -29 at heights 9 to 10.
            _box(_opening.from - _width, _opening.from, _opening.bottom, _opening.top + _width);
            _box(_opening.to, _opening.to + _width, _opening.bottom, _opening.top + _width);
            _box(_opening.from, _opening.to, _opening.top, _opening.top + _width);
            if (_opening.bottom > 0)
                _box(_opening.from - _width, _opening.to + _width, _opening.bottom - _width, _opening.bottom);
        }

        void addBackWall(cStaticMesh& _mesh)
        {
            const double inner = -kHalfDepth;
            auto wallBox = [&](double _a0, double _a1, double _b0, double _b1) {
                // addWallAround does not check its pieces, so empty or reversed ones are dropped
                // here, for example when an opening starts right at the wall's end or reaches its
                // full height.
                if (_a1 > _a0 && _b1 > _b0)
                    addBox(_mesh, kWall, kWallTrim, {_a0, _b0, inner - kWallThickness}, {_a1, _b1, inner}, kWallUv);
            };
            // Starting one wall thickness beyond the floor's edge closes the outer corner, where
            // the side wall begins; addSideWall starts the same distance behind the back wall's
            // face.
            addWallAround({std::begin(kWindows), std::end(kWindows)}, -kHalfWidth - kWallThickness, kHalfWidth,
                          wallBox);
            // The bars straddle the wall's inner face, 0.6 units into the opening's depth and 0.6
            // out into the room.
            auto frameBar = [&](double _a0, double _a1, double _b0, double _b1) {
                addBox(_mesh, kFrame, kFrame, {_a0, _b0, inner - 0.6}, {_a1, _b1, inner + 0.6}, kTrimUv);
            };
            for (const sOpening& window : kWindows)
            {
                // The pane sits halfway into the wall, 1 unit behind its inner face, so the
                // opening has visible depth in front of it.
                addPictureZ(_mesh, kGlass, window.from, window.to, window.bottom, window.top,
                            inner - kWallThickness / 2);
                addFrame(window, 1.0, frameBar);
                // Mullions: a cross of thin bars in the middle of the glass.
                const double middle = (window.from + window.to) / 2;
                // For the first window the cross is centred at x = -39 and height 18. Its bars
                // reach from 1.2 to 0.7 units behind the inner face, which encloses the pane at
                // 1.0 and leaves them standing 0.3 in front of the glass.
                const double level = (window.bottom + window.top) / 2;
                addBox(_mesh, kFrame, kFrame, {middle - 0.35, window.bottom, inner - 1.2},
                       {middle + 0.35, window.top, inner - 0.7}, kTrimUv);
                addBox(_mesh, kFrame, kFrame, {window.from, level - 0.35, inner - 1.2},
                       {window.to, level + 0.35, inner - 0.7}, kTrimUv);
                // The sill.
                addBox(_mesh, kWallTrim, kFrame, {window.from - 1.6, window.bottom - 1.6, inner},
                       {window.to + 1.6, window.bottom - 0.8, inner + 1.6}, kTrimUv, ALL_FACES);
            }
            // The menu board above the counter, in a wooden frame.
            const sOpening board{22.0, 50.0, 16.0, 28.0};
            // The board borrows the opening type only for its rectangle; no hole is cut in the
            // wall. It floats 0.3 in front of the wall so the two surfaces do not coincide, and
            // the frame bars, 0.7 deep, leave it recessed by 0.4.
            addPictureZ(_mesh, kMenuBoard, board.from, board.to, board.bottom, board.top, inner + 0.3);
            auto boardBar = [&](double _a0, double _a1, double _b0, double _b1) {
                addBox(_mesh, kWallTrim, kWallTrim, {_a0, _b0, inner}, {_a1, _b1, inner + 0.7}, kTrimUv);
            };
            addFrame(board, 0.8, boardBar);
            // The skirting board.
            addBox(_mesh, kWallTrim, kWallTrim, {-kHalfWidth, 0, inner}, {kHalfWidth, 1.4, inner + 0.5}, kTrimUv);
        }

        void addSideWall(cStaticMesh& _mesh)
        {
            // Same construction as the back wall with the axes exchanged: the helpers' along
            // values become z, and depth runs along x. The order of arguments passed to addBox
            // must follow that exchange, or the boxes end up in the wrong plane.
            const double inner = -kHalfWidth;
            // Along the side wall runs z; its boxes take (z0, z1, y0, y1).
            auto wallBox = [&](double _a0, double _a1, double _b0, double _b1) {
                if (_a1 > _a0 && _b1 > _b0)
                    addBox(_mesh, kWall, kWallTrim, {inner - kWallThickness, _b0, _a0}, {inner, _b1, _a1}, kWallUv);
            };
            addWallAround({kDoorway}, -kHalfDepth - kWallThickness, kHalfDepth, wallBox);
            addPictureX(_mesh, kDoor, kDoorway.from, kDoorway.to, kDoorway.bottom, kDoorway.top,
                        inner - kWallThickness / 2);
            auto frameBar = [&](double _a0, double _a1, double _b0, double _b1) {
                addBox(_mesh, kFrame, kFrame, {inner - 0.6, _b0, _a0}, {inner + 0.6, _b1, _a1}, kTrimUv);
            };
            addFrame(kDoorway, 1.2, frameBar);
            // The skirting is split in two so that it does not cross the doorway. Each piece stops
            // at the outer edge of the door frame, whose bars are 1.2 wide: at z = 14 - 1.2 = 12.8
            // here and at 28 + 1.2 = 29.2 for the other piece. A change of the frame's width has
            // to be repeated in both.
            addBox(_mesh, kWallTrim, kWallTrim, {inner, 0, -kHalfDepth}, {inner + 0.5, 1.4, kDoorway.from - 1.2},
                   kTrimUv);
            addBox(_mesh, kWallTrim, kWallTrim, {inner, 0, kDoorway.to + 1.2}, {inner + 0.5, 1.4, kHalfDepth},
                   kTrimUv);
        }

        // A counter block of wood under a top that overhangs it by _overhang.
        void addCounterBlock(cStaticMesh& _mesh, const sVector3& _min, const sVector3& _max, double _overhang)
        {
            // One repeat of the wood texture covers the block's full height, so its eight planks
            // are each 11 / 8 = 1.375 units high.
            const sUvMap woodUv{10.0, kCounterHeight, kCounterHeight};
            // The height in _max.y is not used; the block ends at kCounterHeight, which is why the
            // callers pass 0 there.
            addBox(_mesh, kCounterWood, kCounterWood, _min, {_max.x, kCounterHeight, _max.z}, woodUv);
            // All faces are drawn because the overhanging rim shows its underside.
            addBox(_mesh, kCounterTop, kCounterTop, {_min.x - _overhang, kCounterHeight, _min.z - _overhang},
                   {_max.x + _overhang, kCounterHeight + kCounterTopThickness, _max.z + _overhang}, kTrimUv,
                   ALL_FACES);
        }

        // An espresso machine standing on the counter at (_x, _z), its front to +z.
        void addMachine(cStaticMesh& _mesh, double _x, double _z)
        {
            // The body fills 12.5 to 19.5 in height and the lid adds 0.8, overhanging by 0.3 on
            // each side. All other measures are offsets from this base, so the machine follows a
            // change of the counter's height.
            const double base = kCounterHeight + kCounterTopThickness;
            addBox(_mesh, kMachine, kMachineDark, {_x - 5, base, _z - 3}, {_x + 5, base + 7, _z + 3}, kTrimUv);
            addBox(_mesh, kMachineDark, kMachineDark, {_x - 5.3, base + 7, _z - 3.3}, {_x + 5.3, base + 7.8, _z + 3.3},
                   kTrimUv, ALL_FACES);
            // Two group heads, and a cup under each.
            for (double offset : {-2.5, 2.5})
            {
                // The heads start at the body's front face and hang 4 units above the counter. The
                // cups are 1.5 high, which leaves a gap of 2.5 between a cup and its head.
                addBox(_mesh, kMachineDark, kMachineDark, {_x + offset - 0.8, base + 4, _z + 3},
                       {_x + offset + 0.8, base + 5.2, _z + 4.4}, kTrimUv, ALL_FACES);
                addBox(_mesh, kCup, kCup, {_x + offset - 0.7, base, _z + 3.2}, {_x + offset + 0.7, base + 1.5, _z + 4.6},
                       kTrimUv);
            }
        }

        tBytes textBytes(const std::string& _text) { return tBytes(_text.begin(), _text.end()); }

        std::string fileName(const char* _path) { return std::filesystem::path(_path).filename().string(); }

        // Clamping comes before the conversion because shade can push a component past 1, and the
        // byte would then wrap round to a dark value. A component of 1.2 becomes 255, and 0.5
        // becomes 128.
        uint8_t channel(float _value)
        {
            return static_cast<uint8_t>(std::lround(std::clamp(_value, 0.f, 1.f) * 255.f));
        }

        // A picture painted pixel by pixel, asked at each pixel's centre.
        cImage paint(uint32_t _width, uint32_t _height, const std::function<sColour(double, double)>& _colourAt)
        {
            // Rows run from the top down, so y = 0 is the edge that v = 0 shows. Asking at x + 0.5
            // keeps positions strictly between 0 and the size, so the painters can divide and
            // truncate without landing on a tile past the last one.
            cImage image(_width, _height);
            for (uint32_t y = 0; y < _height; ++y)
                for (uint32_t x = 0; x < _width; ++x)
                {
                    const sColour c = _colourAt(x + 0.5, y + 0.5);
                    image.setPixel(x, y, {channel(c.r), channel(c.g), channel(c.b), channel(c.a)});
                }
            return image;
        }

        // Small, repeatable variations of brightness: value noise on a lattice
        // of _cell pixels that repeats every _period pixels.
        class cGrain
        {
        public:
            // _period should be a multiple of _cell, since the lattice has _period / _cell points
            // per side in whole numbers and otherwise repeats sooner. A _cell larger than _period
            // would give a side of 0 and a division by zero in at. With 256 and 16 there are 16 x
            // 16 values.
            cGrain(uint32_t _seed, int _period, int _cell) : mPeriod(_period), mCell(_cell)
            {
                cRandom random(_seed);
                const int side = _period / _cell;
                for (int i = 0; i < side * side; ++i)
                    mValues.push_back(random.signedUnit());
            }

            // In [-1, 1].
            double at(double _x, double _y) const
            {
                // Blends the four lattice values around the point by its distance to each. With
                // cells of 16, x = 24 gives gx = 1.5, halfway between columns 1 and 2. The result
                // is a weighted mean, so it cannot leave the range of the stored values.
                const int side = mPeriod / mCell;
                const double gx = _x / mCell, gy = _y / mCell;
                const int ix = static_cast<int>(std::floor(gx)), iy = static_cast<int>(std::floor(gy));
                const double fx = gx - ix, fy = gy - iy;
                auto value = [&](int _i, int _j) {
                    // The remainder is taken twice because % keeps the sign of a negative index.
                    // With a side of 16, index 16 wraps to 0 and index -1 to 15, which makes the
                    // noise join up at the period's edge.
                    return mValues[((_j % side + side) % side) * side + ((_i % side + side) % side)];
                };
                const double top = value(ix, iy) * (1 - fx) + value(ix + 1, iy) * fx;
                const double bottom = value(ix, iy + 1) * (1 - fx) + value(ix + 1, iy + 1) * fx;
                return top * (1 - fy) + bottom * fy;
            }

        private:
            int mPeriod;
            int mCell;
            std::vector<double> mValues;
        };

        // _amount is a relative change: 0 keeps the colour, and -0.08 passes a factor of 0.92.
        // Limits are left to channel, when the pixel is written.
        sColour shade(const sColour& _colour, double _amount)
        {
            return _colour.brightened(static_cast<float>(1.0 + _amount));
        }

        std::string texturedMaterial(const char* _name, const char* _texture)
        {
            // White ambient and diffuse let the scene's lights act on the texture without tinting
            // it. The trailing blank line separates the block from the next one when the script is
            // joined.
            return std::string("material ") + _name +
                   "\n{\n    technique\n    {\n        pass\n        {\n"
                   "            ambient 1 1 1\n            diffuse 1 1 1\n"
                   "            texture_unit\n            {\n                texture " +
                   _texture + "\n                filtering trilinear\n            }\n        }\n    }\n}\n\n";
        }

        std::string colourMaterial(const char* _name, const sColour& _colour)
        {
            const std::string rgb = std::to_string(_colour.r) + " " + std::to_string(_colour.g) + " " +
                                    std::to_string(_colour.b);
            return std::string("material ") + _name + "\n{\n    technique\n    {\n        pass\n        {\n" +
                   "            ambient " + rgb + "\n            diffuse " + rgb + "\n        }\n    }\n}\n\n";
        }
    }

    cStaticMesh buildCafeFloor()
    {
        // The texture holds 2 x 2 tiles, hence one repeat per two cells. Coordinates come from the
        // room position, so a line x = 3 cells gets u = 1.5, the grout in the texture's middle.
        // This fits the grid only while kHalfWidth and kHalfDepth are whole numbers of cells.
        cStaticMesh mesh;
        // One quad per cell, so the grid's lines fall on the tiles' grout.
        const double tileRepeat = 2 * kCafeCellSize;
        for (int column = 0; column < kCafeGridColumns; ++column)
            for (int row = 0; row < kCafeGridRows; ++row)
            {
                const double x0 = -kHalfWidth + column * kCafeCellSize, x1 = x0 + kCafeCellSize;
                const double z0 = -kHalfDepth + row * kCafeCellSize, z1 = z0 + kCafeCellSize;
                auto at = [&](double _x, double _z) { return corner({_x, 0, _z}, _x / tileRepeat, _z / tileRepeat); };
                mesh.addQuad(kFloor, at(x0, z1), at(x1, z1), at(x1, z0), at(x0, z0));
            }
        // The wooden base under the tiles, seen at the open front and side.
        addBox(mesh, kFloorEdge, kFloorEdge, {-kHalfWidth - kWallThickness, -kFloorThickness, -kHalfDepth - kWallThickness},
               {kHalfWidth, 0, kHalfDepth}, kTrimUv, FACE_POS_X | FACE_POS_Z);
        return mesh;
    }

    cStaticMesh buildCafeWalls()
    {
        cStaticMesh mesh;
        addBackWall(mesh);
        addSideWall(mesh);
        return mesh;
    }

    cStaticMesh buildCafeCounter()
    {
        cStaticMesh mesh;
        // The block stands 2 units off the wall, and its top, overhanging by 0.8, still leaves 1.2
        // free.
        const double back = -kHalfDepth + 2.0;
        // Along the back wall, and a return towards the room at its right end.
        addCounterBlock(mesh, {16.0, 0, back}, {56.0, 0, back + 9.0}, 0.8);
        // Starts at the front of the long block and shares its right end at x = 56, which makes
        // the L shape. Moving or deepening the long block means adjusting this one too.
        addCounterBlock(mesh, {47.0, 0, back + 9.0}, {56.0, 0, back + 26.0}, 0.8);
        addMachine(mesh, 28.0, back + 4.0);
        return mesh;
    }

    // Every material name the mesh builders pass on needs a block here. The lit blocks, textured
    // or plain, come from the two helpers; the window is written out by hand because it alone
    // switches lighting off.
    std::string cafeRoomMaterialScript()
    {
        std::string script = "// The café room: fixed-function materials lit by the scene's lights.\n\n";
        script += texturedMaterial(kFloor, kFloorTexture);
        script += texturedMaterial(kWall, kWallTexture);
        script += texturedMaterial(kCounterWood, kWoodTexture);
        script += texturedMaterial(kDoor, kDoorTexture);
        script += texturedMaterial(kMenuBoard, kMenuBoardTexture);
        script += colourMaterial(kFloorEdge, kMocha);
        script += colourMaterial(kWallTrim, kMocha);
        script += colourMaterial(kFrame, kCream);
        script += colourMaterial(kCounterTop, kLatte);
        script += colourMaterial(kMachine, kCaramel);
        script += colourMaterial(kMachineDark, kEspresso);
        script += colourMaterial(kCup, kCream);
        // Daylight through the windows does not depend on the room's light.
        script += std::string("material ") + kGlass +
                  "\n{\n    technique\n    {\n        pass\n        {\n            lighting off\n"
                  "            texture_unit\n            {\n                texture " +
                  kWindowTexture + "\n            }\n        }\n    }\n}\n";
        return script;
    }

    cImage drawCafeFloorTexture()
    {
        // 2 x 2 glazed tiles in a checker of cream and terracotta, grout
        // between them and a small mocha diamond where four tiles meet.
        const double tile = 128;
        const cGrain grain(0xf1002u, 256, 16);
        return paint(256, 256, [&](double _x, double _y) {
            // column + row is odd for two of the four tiles, which gives the checker; two tiles
            // each way keep it unbroken where the texture repeats.
            const int column = static_cast<int>(_x / tile), row = static_cast<int>(_y / tile);
            const double lx = std::fmod(_x, tile), ly = std::fmod(_y, tile);
            // The distance to the nearest tile corner, summed over both axes, so equal values form
            // a diamond. At (4.5, 3.5) it is 8, inside the mocha part; from 10 to 13 lies a cream
            // rim. This test must precede the grout's, whose lines cross at the same corners.
            const double toCorner = std::min(lx, tile - lx) + std::min(ly, tile - ly);
            if (toCorner < 13)
                return toCorner < 10 ? kMocha : kCream;
            const double edge = std::min(std::min(lx, tile - lx), std::min(ly, tile - ly));
            if (edge < 2.5)
                return kGrout;
            const sColour base = (column + row) % 2 ? kTerracotta : sColour::fromRgb(0xefdcc0);
            // A soft glaze: lighter towards the tile's upper left, a bevel at its rim.
            const double glaze = 0.05 * (1 - (lx + ly) / (2 * tile)) + 0.025 * grain.at(_x, _y);
            const double bevel = edge < 6 ? -0.06 : 0.0;
            return shade(base, glaze + bevel);
        });
    }

    cImage drawCafeWallTexture()
    {
        // Striped wallpaper above a wooden wainscot with a chair rail; the
        // texture spans the wall's whole height.
        const double height = 256;
        // The wainscot ends 10 units above the floor on the wall, the height at which the window
        // openings begin. Changing one without the other would shift the chair rail against the
        // windows.
        const double wainscotTop = height * (1 - kWainscot);
        const cGrain grain(0x3a11u, 256, 8);
        return paint(256, 256, [&](double _x, double _y) {
            if (_y < 5)
                return shade(kCaramel, _y < 2 ? 0.1 : -0.05);
            // The rail reaches 3 pixels into the wainscot, so it has to be tested first. Its upper
            // part is lighter and the rest darker, which makes it look rounded.
            if (_y >= wainscotTop - 5 && _y < wainscotTop + 3)
                return shade(kCaramelLight, _y < wainscotTop - 2 ? 0.08 : -0.1);
            if (_y >= wainscotTop)
            {
                // Panels of 64 pixels with darker grooves.
                const double lx = std::fmod(_x, 64.0);
                if (lx < 3)
                    return shade(kEspresso, 0.1);
                const double depth = lx < 8 || lx > 58 || _y > height - 8 ? -0.08 : 0.0;
                // Scaling the position stretches the noise: cells of 8 pixels become 32 wide and 4
                // high, which reads as horizontal wood grain.
                return shade(kMocha, depth + 0.06 * grain.at(_x * 0.25, _y * 2));
            }
            // Stripes of 32 pixels and panels of 64 both divide 256 evenly, so the pattern meets
            // itself at each repeat along the wall.
            const double lx = std::fmod(_x, 32.0);
            if (lx < 1.5 || (lx > 15 && lx < 17))
                return kCaramelLight;
            return shade(lx < 16 ? kCream : kLatte, 0.015 * grain.at(_x, _y));
        });
    }

    cImage drawCafeWoodTexture()
    {
        // Horizontal planks in caramel tones with grain and dark seams.
        const cGrain grain(0x700du, 256, 4);
        return paint(256, 256, [&](double _x, double _y) {
            const int plank = static_cast<int>(_y / 32);
            const double ly = std::fmod(_y, 32.0);
            if (ly < 2)
                return kEspresso;
            const sColour base = plank % 2 ? kCaramelDark : mix(kCaramel, kCaramelDark, 0.35);
            // The noise bends the sine by up to 3 radians, so the streaks waver instead of
            // standing in even bands. The offset of 1.7 per plank keeps the streaks of
            // neighbouring planks from lining up.
            const double streak = std::sin(_x * 0.09 + plank * 1.7 + 3 * grain.at(_x * 0.2, _y * 3));
            return shade(base, 0.07 * streak + 0.04 * grain.at(_x, _y));
        });
    }

    cImage drawCafeDoorTexture()
    {
        // A mocha door with a glazed upper panel, a wooden lower panel and a brass knob.
        return paint(128, 256, [&](double _x, double _y) {
            const double knobX = 108, knobY = 140;
            // A disc of radius 6, lighter at the top and darker below. It comes first because it
            // overlaps the lower panel and its rim. On the wall it appears near z = 28 - 14 * 108
            // / 128, about 16.2, at a height of roughly 10.9.
            if ((_x - knobX) * (_x - knobX) + (_y - knobY) * (_y - knobY) < 36)
                return shade(kBrass, (knobY - _y) * 0.03);
            const bool inGlass = _x > 22 && _x < 106 && _y > 20 && _y < 110;
            if (inGlass)
                return mix(kSky, kHaze, (_y - 20) / 90);
            const bool inPanel = _x > 22 && _x < 106 && _y > 140 && _y < 236;
            // These rectangles are the panels widened by 4 pixels and include the panels' own
            // area, so they are tested only after glass and panel have returned.
            const bool rim = (_x > 18 && _x < 110 && ((_y > 16 && _y < 114) || (_y > 136 && _y < 240)));
            if (inPanel)
                return shade(kMocha, 0.08);
            if (rim)
                return shade(kEspresso, 0.15);
            return shade(kMocha, -0.04 + 0.04 * std::sin(_x * 0.3));
        });
    }

    cImage drawCafeWindowTexture()
    {
        // Sky fading to haze above a row of green bushes.
        const cGrain bushes(0xb05eu, 128, 16);
        return paint(128, 128, [&](double _x, double _y) {
            // With y fixed at 0, only one lattice row is used, which turns the noise into an
            // outline between rows 82 and 102. Its period equals the picture's width, so both
            // edges have the same height.
            const double bushTop = 92 + 10 * bushes.at(_x, 0);
            // Darkens downwards over 30 pixels. The cap matters where the outline is high: 45
            // pixels below it the ratio would be 1.5.
            if (_y > bushTop)
                return mix(kLeaf, kLeafDark, std::min(1.0, (_y - bushTop) / 30));
            return mix(kSky, kHaze, _y / 100);
        });
    }

    cImage drawCafeMenuBoardTexture()
    {
        // A chalkboard with rows of chalk "writing" and a cup drawn in one corner.
        cRandom random(0x3e4u);
        // Drawn once before painting, as every pixel of a line must see the same length. Lines are
        // 70 to 150 pixels long from x = 16, so they end by 166, clear of the saucer's edge at
        // 178.
        std::vector<double> lineLengths;
        for (int i = 0; i < 6; ++i)
            lineLengths.push_back(70 + 80 * random.unit());
        const cGrain chalk(0xc4a1u, 256, 4);
        return paint(256, 128, [&](double _x, double _y) {
            const sColour board = shade(kChalkboard, 0.05 * chalk.at(_x, _y));
            // The cup at the right: a body, a handle and the saucer.
            const double cx = 206, cy = 70;
            const bool body = std::fabs(_x - cx) < 18 && _y > cy - 14 && _y < cy + 12;
            // The distance from a point just right of the body; keeping distances from 5 to 8 on
            // the right side only leaves a half ring that joins the cup.
            const double handle = std::hypot(_x - (cx + 20), _y - cy);
            const bool saucer = std::fabs(_y - (cy + 15)) < 2.5 && std::fabs(_x - cx) < 28;
            if (body || saucer || (handle > 5 && handle < 8 && _x > cx + 18))
                return kCream;
            // Steam: a thin line swaying 4 pixels to either side, between rows 40 and 52 above the
            // cup.
            if (std::fabs(_y - (cy - 24)) < 6 && std::fabs(_x - cx - 4 * std::sin(_y * 0.5)) < 1.5)
                return mix(kCream, kChalkboard, 0.4);
            // Six lines of writing from the left.
            const double row = (_y - 18) / 16;
            // Rounding down matters above the first line. At y = 10.5 the row is about -0.47,
            // which floor makes -1 and the range check rejects; a plain cast would give 0 and draw
            // chalk there. The same check guards the index into lineLengths.
            const int line = static_cast<int>(std::floor(row));
            if (line >= 0 && line < 6 && row - line < 0.3 && _x > 16 && _x < 16 + lineLengths[line])
            {
                // Words: gaps every so often.
                const double word = std::fmod(_x + line * 13, 28.0);
                // Each word takes 23 of 28 pixels and the rest is a gap; the shift of 13 per line
                // keeps the gaps from forming columns.
                if (word < 23)
                    return mix(kCream, board, 0.15 + 0.2 * std::fabs(chalk.at(_x * 2, _y)));
            }
            return board;
        });
    }

    void registerCafeRoomGenerators(cGeneratorRegistry& _registry)
    {
        // The table lives only during this call, so the callables copy the path and function
        // pointers out of it instead of referring to its elements.
        const std::pair<const char*, cStaticMesh (*)()> meshes[] = {
            {kCafeFloorMesh, buildCafeFloor}, {kCafeWallsMesh, buildCafeWalls}, {kCafeCounterMesh, buildCafeCounter}};
        for (const auto& mesh : meshes)
            _registry.add({"game", mesh.first, [path = mesh.first, build = mesh.second] {
                               return convertOgreXml(build().toXml(), fileName(path));
                           }});
        _registry.add({"game", kCafeMaterialFile, [] { return textBytes(cafeRoomMaterialScript()); }});
        const std::pair<const char*, cImage (*)()> textures[] = {
            {kFloorTexture, drawCafeFloorTexture}, {kWallTexture, drawCafeWallTexture},
            {kWoodTexture, drawCafeWoodTexture},   {kDoorTexture, drawCafeDoorTexture},
            {kWindowTexture, drawCafeWindowTexture}, {kMenuBoardTexture, drawCafeMenuBoardTexture}};
        for (const auto& texture : textures)
            _registry.add({"game", texture.first, [draw = texture.second] { return encodePng(draw()); }});
    }
}
