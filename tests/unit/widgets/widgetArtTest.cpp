// The widget kit's art: each picture at the size its layouts expect, clear
// where the layouts rely on transparency, the grey frames of the currency
// icons grey, the shadow dark and see-through, and the same on every run.
#include "cImage.h"
#include "generators/widgetArtGenerator.h"

#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <map>
#include <stdexcept>

using assetgen::cImage;
using assetgen::sRgba8;

namespace
{
    typedef std::pair<uint32_t, uint32_t> tPixel;

    // Finds the picture by path and draws it on first use; later calls get the stored copy. A
    // std::map does not move its entries when others are added, so a returned reference stays
    // valid while further pictures are drawn. An unknown path throws, which fails the test that
    // asked for it.
    const cImage& drawn(const std::string& _path)
    {
        static std::map<std::string, cImage> cache;
        const auto found = cache.find(_path);
        if (found != cache.end())
            return found->second;
        for (const assetgen::sUiArtImage& image : assetgen::widgetArtImages())
            if (image.path == _path)
                return cache.emplace(_path, image.draw()).first->second;
        throw std::invalid_argument("no widget picture '" + _path + "'");
    }

    // How far the pixel is from grey, 0..1.
    double saturation(const sRgba8& _pixel)
    {
        const int high = std::max({_pixel.r, _pixel.g, _pixel.b});
        const int low = std::min({_pixel.r, _pixel.g, _pixel.b});
        // Black counts as grey, which also avoids a division by zero. The cast comes before the
        // division, so 200, 150, 100 gives 100 / 200 = 0.5 and not 0.
        return high == 0 ? 0.0 : double(high - low) / high;
    }

    struct sArtCase
    {
        const char* path;
        uint32_t width;
        uint32_t height;
        // Alpha must be exactly 0 here and exactly 255 in solid; a partly transparent pixel fits
        // neither list.
        std::vector<tPixel> clear;
        std::vector<tPixel> solid;
    };

    // Coordinates count from the corner of the whole picture: in the button picture 128, 30 and
    // 128, 94 are the same spot 64 rows apart. For the coin and the crystal only the left 64
    // columns are listed, as the right half is compared with the left in a test of its own.
    const sArtCase kArt[] = {
        {"game/ui/panel_frame.png", 128, 128, {{0, 0}, {127, 0}, {0, 127}, {127, 127}}, {{64, 64}, {64, 5}, {6, 64}}},
        {"game/ui/tip_bubble.png", 128, 96, {{0, 95}, {127, 95}, {10, 5}, {120, 5}}, {{64, 58}, {62, 16}}},
        {"game/ui/tip_bubble_corner.png", 128, 96, {{0, 95}, {127, 95}, {62, 10}, {120, 5}}, {{64, 58}, {12, 12}}},
        {"game/ui/coin.png", 128, 64, {{0, 0}, {63, 63}}, {{32, 31}}},
        {"game/ui/crystal.png", 128, 64, {{0, 0}, {63, 63}}, {{32, 31}}},
        {"game/ui/button_frames.png", 256, 256, {{0, 0}, {255, 63}, {0, 64}, {255, 255}}, {{128, 30}, {128, 94}}},
        {"game/ui/close_button.png", 96, 32, {{0, 0}, {31, 31}, {32, 0}, {95, 31}}, {{16, 15}, {48, 15}, {80, 16}}},
    };

    class WidgetArt : public ::testing::TestWithParam<sArtCase>
    {
    };
}

TEST_P(WidgetArt, HasItsSizeAndItsClearAndSolidParts)
{
    const sArtCase& art = GetParam();
    const cImage& image = drawn(art.path);
    EXPECT_EQ(art.width, image.width());
    EXPECT_EQ(art.height, image.height());
    for (const tPixel& pixel : art.clear)
        EXPECT_EQ(0, image.pixel(pixel.first, pixel.second).a) << pixel.first << " " << pixel.second;
    for (const tPixel& pixel : art.solid)
        EXPECT_EQ(255, image.pixel(pixel.first, pixel.second).a) << pixel.first << " " << pixel.second;
}

INSTANTIATE_TEST_SUITE_P(Pictures, WidgetArt, ::testing::ValuesIn(kArt),
                         [](const ::testing::TestParamInfo<sArtCase>& _info) {
                             std::string name = _info.param.path;
                             // googletest takes only letters, digits and underscores in a
                             // parameter name, so game/ui/coin.png becomes game_ui_coin_png. The
                             // names must stay distinct after this. The cast is needed because
                             // std::isalnum is undefined for a negative char.
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

TEST(WidgetArtLooks, TheCurrencyIconsSecondFrameIsTheGreyOfTheFirst)
{
    for (const char* path : {"game/ui/coin.png", "game/ui/crystal.png"})
    {
        SCOPED_TRACE(path);
        const cImage& icon = drawn(path);
        double normal = 0, grey = 0;
        int counted = 0;
        for (uint32_t y = 0; y < 64; ++y)
            for (uint32_t x = 0; x < 64; ++x)
            {
                const sRgba8 left = icon.pixel(x, y);
                const sRgba8 right = icon.pixel(x + 64, y);
                EXPECT_EQ(left.a == 0, right.a == 0) << "the same shape at " << x << " " << y;
                // Only fully opaque pixels go into the averages; for partly transparent ones just
                // the shape check above applies.
                if (left.a < 255)
                    continue;
                normal += saturation(left);
                grey += saturation(right);
                ++counted;
            }
        // An assert, as the divisions below need a count above zero. On failure it ends the whole
        // test, so the crystal is not looked at when the coin fails here.
        ASSERT_GT(counted, 500);
        EXPECT_GT(normal / counted, 0.3) << "the normal look is coloured";
        EXPECT_LT(grey / counted, 0.02) << "the grey look has no colour";
    }
}

TEST(WidgetArtLooks, TheShadowDarkensWithoutHidingAndDeepensTowardsTheEdges)
{
    const cImage& shadow = drawn("game/ui/shadow.png");
    EXPECT_EQ(128u, shadow.width());
    for (const tPixel& pixel : std::vector<tPixel>{{64, 64}, {0, 0}, {127, 127}, {0, 64}})
    {
        const sRgba8 p = shadow.pixel(pixel.first, pixel.second);
        EXPECT_LT(std::max({p.r, p.g, p.b}), 40) << "dark";
        EXPECT_GT(p.a, 110);
        EXPECT_LT(p.a, 200) << "the game shows through";
    }
    EXPECT_GT(shadow.pixel(0, 0).a, shadow.pixel(64, 64).a);
}

TEST(WidgetArtLooks, EveryPictureComesOutTheSameOnEveryRun)
{
    // Each picture is drawn afresh and compared with the copy that drawn() holds or makes now, so
    // two separate draws within one process must agree byte for byte.
    for (const assetgen::sUiArtImage& image : assetgen::widgetArtImages())
        EXPECT_EQ(image.draw().bytes(), drawn(image.path).bytes()) << image.path;
}
