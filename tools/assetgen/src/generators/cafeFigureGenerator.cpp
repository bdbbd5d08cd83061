#include "cafeFigureGenerator.h"

#include "cafeModelKit.h"
#include "meshSolids.h"
#include "pngEncoder.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace assetgen
{
    namespace
    {
        using solids::addBox;
        using solids::addEllipsoid;
        using solids::addFrustum;

        enum eHair
        {
            HAIR_SHORT,
            HAIR_LONG,
            HAIR_BUN,
            HAIR_PONYTAIL,
            HAIR_BALDING
        };

        enum eExtra
        {
            EXTRA_NONE = 0,
            EXTRA_APRON = 1 << 0,
            EXTRA_BOW_TIE = 1 << 1,
            EXTRA_CAP = 1 << 2,
            EXTRA_BERET = 1 << 3,
            EXTRA_SUN_HAT = 1 << 4,
            EXTRA_SUNGLASSES = 1 << 5,
            EXTRA_GLASSES = 1 << 6,
            EXTRA_BACKPACK = 1 << 7,
            EXTRA_TIE = 1 << 8,
            EXTRA_SKIRT = 1 << 9,
            EXTRA_SCARF = 1 << 10
        };

        struct sLook
        {
            const char* kind;
            double scale;       // 1 for an adult
            double width;       // the body's girth, 1 for most
            uint32_t skin;
            uint32_t hair;
            eHair hairStyle;
            uint32_t top;
            uint32_t bottom;
            uint32_t shoes;
            uint32_t accent;    // apron, tie, hat, bag ...
            int extras;
        };

        const sLook LOOKS[] = {
            // Visitors.
            {"studentka", 1.0, 0.9, 0xF2CDA8, 0x7A4524, HAIR_PONYTAIL, 0xE8748A, 0x4A6FA5, 0xF4F1EA, 0xF6D55C,
             EXTRA_SKIRT | EXTRA_BACKPACK},
            {"student", 1.02, 1.0, 0xE0B48C, 0x2F241D, HAIR_SHORT, 0x5A9E6F, 0x3B4A6B, 0x8C5A3C, 0xE07B39,
             EXTRA_BACKPACK},
            {"office_worker", 1.04, 1.0, 0xF0C9A0, 0x4A3426, HAIR_SHORT, 0xF4F4F0, 0x39414F, 0x2B211C, 0xC0392B,
             EXTRA_TIE},
            {"girlfriend", 0.97, 0.9, 0xF5D2B0, 0xC98A3D, HAIR_LONG, 0xB56FD6, 0x5B3E8A, 0xC2455B, 0xFFFFFF,
             EXTRA_SKIRT},
            {"boyfriend", 1.04, 1.05, 0xD9A57A, 0x1F1A17, HAIR_SHORT, 0x3E7CB1, 0x6B5A48, 0x3A2C24, 0xFFFFFF,
             EXTRA_NONE},
            {"mother", 1.0, 1.05, 0xF0C8A2, 0x8C4A2F, HAIR_BUN, 0x3FA39A, 0x7A5C8E, 0x6B3A2E, 0xF0E6D2,
             EXTRA_SKIRT | EXTRA_SCARF},
            {"child", 0.66, 1.05, 0xF6D4B5, 0xE3B04B, HAIR_SHORT, 0xF2C14E, 0x4E8FD1, 0xD9473F, 0xFFFFFF,
             EXTRA_NONE},
            {"grandma", 0.93, 1.1, 0xEBC7AA, 0xDCDCDC, HAIR_BUN, 0xA25A7A, 0x6E5F75, 0x4A3A32, 0xF1E4C3,
             EXTRA_GLASSES | EXTRA_SKIRT | EXTRA_SCARF},
            {"grandpa", 0.95, 1.1, 0xE2B996, 0xE2E2E2, HAIR_BALDING, 0x8A9A5B, 0x5E5448, 0x3A2C24, 0x8B5A2B,
             EXTRA_GLASSES},
            {"tourist", 1.0, 1.1, 0xF3C3A0, 0xB0612E, HAIR_SHORT, 0xF28C28, 0xD9C8A0, 0x7B5B3A, 0xF2E3B3,
             EXTRA_SUN_HAT | EXTRA_BACKPACK},
            {"artist", 1.03, 0.95, 0xE8BC98, 0x2B2B2B, HAIR_LONG, 0x2E2E3A, 0x4B4B5A, 0x222222, 0xC8283C,
             EXTRA_BERET | EXTRA_SCARF},
            {"celebrity", 1.05, 0.95, 0xF0C8A8, 0xF4D27A, HAIR_LONG, 0xD4AF37, 0x1C1C1C, 0xB8232F, 0x1C1C1C,
             EXTRA_SUNGLASSES},
            // Staff.
            {"barista1", 0.98, 0.95, 0xF3CBA5, 0xA0522D, HAIR_PONYTAIL, 0x3F7F5F, 0x3A2E28, 0x2B211C, 0x7B4A2A,
             EXTRA_APRON},
            {"barista2", 1.05, 1.05, 0xD6A27A, 0x1E1A18, HAIR_SHORT, 0xF5F2EA, 0x2E2A28, 0x1E1A18, 0x4A2C1C,
             EXTRA_APRON},
            {"waiter1", 0.98, 0.9, 0xF2CEAD, 0x5C3A21, HAIR_BUN, 0xFAF8F2, 0x1F1F24, 0x1A1A1A, 0x8E1C2B,
             EXTRA_BOW_TIE | EXTRA_SKIRT},
            {"waiter2", 1.04, 1.0, 0xE6B58E, 0x3B2A1E, HAIR_SHORT, 0xFAF8F2, 0x1F1F24, 0x1A1A1A, 0x1F1F24,
             EXTRA_BOW_TIE},
            {"courier1", 1.02, 1.0, 0xE9BE96, 0x6B4226, HAIR_SHORT, 0xD9412B, 0x34404F, 0x2B2B2B, 0xD9412B,
             EXTRA_CAP},
            {"musician1", 1.03, 1.0, 0xCF9A70, 0x2A1D15, HAIR_SHORT, 0x6A4C93, 0x2E2E3A, 0x3A2C24, 0x2E2E3A,
             EXTRA_BERET | EXTRA_SCARF},
        };

        const sLook& findLook(const std::string& _kind)
        {
            for (const sLook& look : LOOKS)
                if (_kind == look.kind)
                    return look;
            throw std::invalid_argument("no figure for '" + _kind + "'");
        }

        const int kSegments = 14;
        const int kRings = 9;
        const uint32_t kEyes = 0x2A1E18;
        const uint32_t kCheeks = 0xF09C8C;

        // The figure at adult size, scaled afterwards by the caller's frame.
        class cFigure
        {
        public:
            cFigure(cSkinnedMesh& _mesh, const sLook& _look) : mMesh(_mesh), mLook(_look) {}

            void build()
            {
                legs();
                torso();
                arms();
                head();
                hair();
                extras();
            }

        private:
            sVector3 at(double _x, double _y, double _z) const { return sVector3{_x, _y, _z} * mLook.scale; }
            double size(double _length) const { return _length * mLook.scale; }

            void ball(const sVector3& _centre, const sVector3& _radii, uint32_t _colour)
            {
                addEllipsoid(mMesh, _centre, _radii * mLook.scale, kSegments, kRings, paint(_colour));
            }

            void limb(const sVector3& _from, const sVector3& _to, double _fromRadius, double _toRadius,
                      uint32_t _colour)
            {
                addFrustum(mMesh, _from, _to, size(_fromRadius), size(_toRadius), 10, solids::BOTH_CAPS,
                           paint(_colour));
            }

            void legs()
            {
                for (double side : {-1.0, 1.0})
                {
                    limb(at(side * 1.05, 0.8, 0.0), at(side * 1.1, 7.2, 0.0), 0.8, 1.0, mLook.bottom);
                    ball(at(side * 1.05, 0.6, 0.45), {0.95, 0.6, 1.45}, mLook.shoes);
                }
                if (mLook.extras & EXTRA_SKIRT)
                    limb(at(0, 4.6, 0), at(0, 8.4, 0), 3.0 * mLook.width, 2.2 * mLook.width, mLook.bottom);
            }

            void torso()
            {
                const double w = mLook.width;
                ball(at(0, 10.3, 0), {2.55 * w, 3.5, 2.0 * w}, mLook.top);
                // Hips in the colour of the trousers or skirt.
                ball(at(0, 7.6, 0), {2.25 * w, 1.5, 1.8 * w}, mLook.bottom);
                limb(at(0, 12.8, 0), at(0, 14.0, 0), 0.75, 0.7, mLook.skin);
                if (mLook.extras & EXTRA_APRON)
                {
                    addBox(mMesh, at(-1.9 * w, 5.2, 1.7 * w), at(1.9 * w, 11.0, 2.05 * w), paint(mLook.accent));
                    addBox(mMesh, at(-0.25, 11.0, 1.75 * w), at(0.25, 12.9, 1.95 * w), paint(mLook.accent));
                }
                if (mLook.extras & EXTRA_TIE)
                    addBox(mMesh, at(-0.35, 8.6, 1.95 * w), at(0.35, 12.7, 2.15 * w), paint(mLook.accent));
                if (mLook.extras & EXTRA_BOW_TIE)
                    for (double side : {-1.0, 1.0})
                        ball(at(side * 0.5, 12.9, 1.6), {0.55, 0.35, 0.3}, mLook.accent);
                if (mLook.extras & EXTRA_SCARF)
                    addFrustum(mMesh, at(0, 12.4, 0), at(0, 13.4, 0), size(1.5), size(1.3), 12, solids::BOTH_CAPS,
                               paint(mLook.accent));
                if (mLook.extras & EXTRA_BACKPACK)
                    addBox(mMesh, at(-1.7, 8.2, -2.9 * w), at(1.7, 12.2, -1.4 * w), paint(mLook.accent));
            }

            void arms()
            {
                const double w = mLook.width;
                for (double side : {-1.0, 1.0})
                {
                    ball(at(side * 2.45 * w, 12.2, 0), {0.95, 0.95, 0.95}, mLook.top);
                    limb(at(side * 2.6 * w, 12.0, 0), at(side * 3.05 * w, 8.2, 0.35), 0.75, 0.62, mLook.top);
                    ball(at(side * 3.1 * w, 7.6, 0.4), {0.72, 0.8, 0.72}, mLook.skin);
                }
            }

            void head()
            {
                ball(at(0, 16.0, 0), {2.35, 2.45, 2.3}, mLook.skin);
                if (!(mLook.extras & EXTRA_SUNGLASSES))
                    for (double side : {-1.0, 1.0})
                    {
                        ball(at(side * 0.8, 16.2, 2.05), {0.3, 0.38, 0.22}, kEyes);
                        ball(at(side * 1.35, 15.4, 1.85), {0.42, 0.28, 0.2}, kCheeks);
                    }
                ball(at(0, 15.7, 2.3), {0.32, 0.36, 0.3}, mLook.skin);
                for (double side : {-1.0, 1.0})
                    ball(at(side * 2.3, 16.0, 0), {0.35, 0.6, 0.45}, mLook.skin);
                if (mLook.extras & EXTRA_SUNGLASSES)
                {
                    for (double side : {-1.0, 1.0})
                        ball(at(side * 0.85, 16.25, 2.05), {0.75, 0.5, 0.3}, mLook.accent);
                    addBox(mMesh, at(-0.3, 16.3, 2.05), at(0.3, 16.45, 2.3), paint(mLook.accent));
                }
                if (mLook.extras & EXTRA_GLASSES)
                    for (double side : {-1.0, 1.0})
                        addRingAround(at(side * 0.8, 16.2, 2.2), 0.45, 0.62, 0x5A4A3A);
            }

            void addRingAround(const sVector3& _centre, double _inner, double _outer, uint32_t _colour)
            {
                solids::addRing(mMesh, _centre, {0, 0, 1}, size(_inner), size(_outer), 12, paint(_colour));
            }

            void hair()
            {
                switch (mLook.hairStyle)
                {
                case HAIR_SHORT:
                    ball(at(0, 16.7, -0.25), {2.5, 2.1, 2.45}, mLook.hair);
                    break;
                case HAIR_LONG:
                    ball(at(0, 16.7, -0.25), {2.55, 2.15, 2.5}, mLook.hair);
                    ball(at(0, 14.2, -0.9), {2.45, 3.0, 1.6}, mLook.hair);
                    break;
                case HAIR_BUN:
                    ball(at(0, 16.7, -0.25), {2.5, 2.1, 2.45}, mLook.hair);
                    ball(at(0, 18.6, -1.0), {1.15, 1.05, 1.15}, mLook.hair);
                    break;
                case HAIR_PONYTAIL:
                    ball(at(0, 16.7, -0.25), {2.5, 2.1, 2.45}, mLook.hair);
                    limb(at(0, 17.0, -2.2), at(0, 13.4, -2.9), 0.75, 0.35, mLook.hair);
                    break;
                case HAIR_BALDING:
                    for (double side : {-1.0, 1.0})
                        ball(at(side * 1.75, 16.3, -0.7), {0.9, 1.2, 1.6}, mLook.hair);
                    ball(at(0, 16.0, -1.45), {1.9, 1.3, 1.0}, mLook.hair);
                    break;
                }
            }

            void extras()
            {
                if (mLook.extras & EXTRA_CAP)
                {
                    ball(at(0, 17.6, -0.1), {2.5, 1.45, 2.5}, mLook.accent);
                    addBox(mMesh, at(-1.5, 17.45, 1.6), at(1.5, 17.75, 3.6), paint(mLook.accent));
                }
                if (mLook.extras & EXTRA_BERET)
                    ball(at(0.4, 18.3, -0.2), {2.6, 0.85, 2.5}, mLook.accent);
                if (mLook.extras & EXTRA_SUN_HAT)
                {
                    addFrustum(mMesh, at(0, 17.7, 0), at(0, 17.95, 0), size(4.0), size(3.9), 16, solids::BOTH_CAPS,
                               paint(mLook.accent));
                    ball(at(0, 18.3, -0.1), {2.35, 1.4, 2.35}, mLook.accent);
                    addFrustum(mMesh, at(0, 17.9, 0), at(0, 18.5, 0), size(2.45), size(2.35), 16, solids::NO_CAPS,
                               paint(0xB5533C));
                }
            }

            cSkinnedMesh& mMesh;
            const sLook& mLook;
        };
    }

    std::vector<std::string> cafeFigureKinds()
    {
        std::vector<std::string> kinds;
        for (const sLook& look : LOOKS)
            kinds.push_back(look.kind);
        return kinds;
    }

    cSkinnedMesh buildCafeFigure(const std::string& _kind)
    {
        const sLook& look = findLook(_kind);
        cSkinnedMesh mesh = newCafeModel();
        cFigure(mesh, look).build();
        return mesh;
    }

    cImage drawPersonageShadow()
    {
        // The characters' ground plane is 70 units square and a figure about
        // 7 units wide: the blob fills the middle tenth, the rest is clear.
        const uint32_t side = 256;
        const double radius = side * 0.055;
        cImage image(side, side);
        for (uint32_t y = 0; y < side; ++y)
            for (uint32_t x = 0; x < side; ++x)
            {
                const double d = std::hypot(x + 0.5 - side * 0.5, y + 0.5 - side * 0.5) / radius;
                const double a = std::clamp(1.0 - d * d, 0.0, 1.0) * 0.45;
                image.setPixel(x, y, {20, 14, 10, static_cast<uint8_t>(std::lround(a * 255))});
            }
        return image;
    }

    std::string personageShadowMaterialScript()
    {
        return "// The soft shadow under every café character, on its ground plane.\n"
               "material " + std::string(kPersonageShadowMaterial) + "\n"
               "{\n"
               "    technique\n"
               "    {\n"
               "        pass\n"
               "        {\n"
               "            lighting off\n"
               "            scene_blend alpha_blend\n"
               "            depth_write off\n"
               "            depth_bias 2\n"
               "            texture_unit\n"
               "            {\n"
               "                texture " + std::string(kPersonageShadowTexture) + "\n"
               "                tex_address_mode clamp\n"
               "            }\n"
               "        }\n"
               "    }\n"
               "}\n";
    }

    void registerCafeFigureGenerators(cGeneratorRegistry& _registry)
    {
        _registry.add({"game", kPersonageShadowTexture,
                       [] { return encodePng(drawPersonageShadow()); }});
        _registry.add({"game", std::string(kCafeFigureFolder) + "/personageshadow.material", [] {
                           const std::string script = personageShadowMaterialScript();
                           return tBytes(script.begin(), script.end());
                       }});
        for (const std::string& kind : cafeFigureKinds())
            addCafeModel(_registry, std::string(kCafeFigureFolder) + "/" + kind + ".mesh",
                         [kind] { return buildCafeFigure(kind); });
    }
}
