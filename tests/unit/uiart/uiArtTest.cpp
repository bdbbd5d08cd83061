// The interface art of the engine's screens: every picture the layouts name,
// at its size, with the transparency, shading and tiling they rely on.
#include "cGeneratorRegistry.h"
#include "cImage.h"
#include "generators.h"
#include "generators/uiArtGenerator.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <set>

using assetgen::cImage;
using assetgen::sRgba8;

namespace
{
    // Column first, then row, the order in which pixel() takes them.
    typedef std::pair<uint32_t, uint32_t> tPixel;

    struct sArtCase
    {
        const char* path;
        uint32_t width;
        uint32_t height;
        std::vector<tPixel> clear; // fully transparent
        std::vector<tPixel> solid; // fully opaque
    };

    // The last column and row are the size less one: 255 for 256 wide, 63 for 64 high. These lists
    // must stand above kArt, which copies them while it is being initialised.
    const std::vector<tPixel> kWideCorners = {{0, 0}, {255, 0}, {0, 63}, {255, 63}};
    const std::vector<tPixel> kRowCorners = {{0, 0}, {255, 0}, {0, 31}, {255, 31}};
    const std::vector<tPixel> kSmallCorners = {{0, 0}, {31, 0}, {0, 31}, {31, 31}};

    // Serves both as the parameters of the picture tests and as the full list of expected names,
    // so a new picture needs a row here. An empty list means that no pixel is claimed: the
    // disabled button and the plain row promise no opaque spot, the backdrop no clear one.
    const sArtCase kArt[] = {
        {"ui/button_normal.png", 256, 64, kWideCorners, {{128, 30}, {8, 30}, {247, 30}}},
        {"ui/button_hover.png", 256, 64, kWideCorners, {{128, 30}, {8, 30}, {247, 30}}},
        {"ui/button_pressed.png", 256, 64, kWideCorners, {{128, 30}, {8, 30}, {247, 30}}},
        {"ui/button_disabled.png", 256, 64, kWideCorners, {}},
        {"ui/panel.png", 64, 64, {{0, 0}, {63, 0}, {0, 63}, {63, 63}}, {{32, 32}, {32, 3}, {3, 32}}},
        {"ui/backdrop.png", 256, 256, {}, {{0, 0}, {255, 255}, {128, 128}}},
        {"ui/field.png", 256, 32, kRowCorners, {{128, 16}, {128, 0}, {0, 16}}},
        {"ui/list_row.png", 256, 32, kRowCorners, {}},
        {"ui/list_row_hover.png", 256, 32, kRowCorners, {{128, 16}}},
        {"ui/list_row_selected.png", 256, 32, kRowCorners, {{128, 16}, {2, 16}}},
        {"ui/arrow_up.png", 32, 32, kSmallCorners, {{16, 15}}},
        {"ui/arrow_up_hover.png", 32, 32, kSmallCorners, {{16, 15}}},
        {"ui/arrow_down.png", 32, 32, kSmallCorners, {{16, 15}}},
        {"ui/arrow_down_hover.png", 32, 32, kSmallCorners, {{16, 15}}},
        {"ui/knob.png", 32, 32, kSmallCorners, {{16, 15}}},
        {"ui/track.png", 256, 16, {{0, 0}, {255, 0}, {0, 15}, {255, 15}}, {{128, 8}, {2, 8}}},
        {"ui/check_off.png", 32, 32, kSmallCorners, {{16, 16}, {5, 16}}},
        {"ui/check_on.png", 32, 32, kSmallCorners, {{16, 16}, {5, 16}}},
        {"ui/icon_ok.png", 32, 32, kSmallCorners, {{13, 22}}},
        {"ui/icon_cancel.png", 32, 32, kSmallCorners, {{16, 16}}},
        {"ui/icon_delete.png", 32, 32, kSmallCorners, {{16, 9}, {10, 20}}},
        {"ui/icon_new.png", 32, 32, kSmallCorners, {{16, 16}}},
    };

    // Found by the test library through the namespace of the argument, so it has to stay beside
    // sArtCase. Without it a failure would print the raw bytes of the struct.
    void PrintTo(const sArtCase& _case, std::ostream* _out) { *_out << _case.path; }

    // Each picture is drawn once per run; the determinism test draws its own.
    const cImage& drawn(const std::string& _path)
    {
        // Tests hold several returned references at once. That works because inserting into a
        // std::map does not move the entries already there.
        static std::map<std::string, cImage> cache;
        auto found = cache.find(_path);
        if (found != cache.end())
            return found->second;
        for (const assetgen::sUiArtImage& image : assetgen::uiArtImages())
            if (image.path == _path)
                return cache.emplace(_path, image.draw()).first->second;
        // An unknown path throws, which the test library reports as a failure of the running test.
        throw std::invalid_argument("no interface picture '" + _path + "'");
    }

    // The three weights add up to 1, so the result runs from 0 for black to 1 for white. Alpha
    // plays no part here.
    double luminance(const sRgba8& _pixel)
    {
        return (0.299 * _pixel.r + 0.587 * _pixel.g + 0.114 * _pixel.b) / 255.0;
    }

    // Mean luminance weighted by alpha: how light the picture looks.
    double meanLuminance(const cImage& _image)
    {
        // Clear pixels add nothing, whatever colour they store. A white pixel of alpha 255 beside
        // a black one of alpha 85 gives 255 / 340 = 0.75.
        double sum = 0.0;
        double weight = 0.0;
        for (uint32_t y = 0; y < _image.height(); ++y)
            for (uint32_t x = 0; x < _image.width(); ++x)
            {
                const sRgba8 pixel = _image.pixel(x, y);
                sum += luminance(pixel) * pixel.a;
                weight += pixel.a;
            }
        // A picture that is clear throughout counts as 0 and avoids a division by zero.
        return weight > 0.0 ? sum / weight : 0.0;
    }

    double meanAlpha(const cImage& _image)
    {
        double sum = 0.0;
        for (uint32_t y = 0; y < _image.height(); ++y)
            for (uint32_t x = 0; x < _image.width(); ++x)
                sum += _image.pixel(x, y).a / 255.0;
        return sum / (double(_image.width()) * _image.height());
    }

    // The first row from the top where column _x is fully opaque.
    uint32_t firstOpaqueRow(const cImage& _image, uint32_t _x)
    {
        for (uint32_t y = 0; y < _image.height(); ++y)
            if (_image.pixel(_x, y).a == 255)
                return y;
        // One past the last row stands for "no such pixel".
        return _image.height();
    }

    // The first row from the top where column _x shows the cream chevron.
    uint32_t firstCreamRow(const cImage& _image, uint32_t _x)
    {
        // Asks for full opacity as well as lightness, so the blended pixels at a soft edge are not
        // taken for the chevron.
        for (uint32_t y = 0; y < _image.height(); ++y)
            if (_image.pixel(_x, y).a == 255 && luminance(_image.pixel(_x, y)) > 0.93)
                return y;
        return _image.height();
    }

    // Sums the four channels, from 0 for equal pixels to 1020 when each differs by 255.
    int channelDifference(const sRgba8& _a, const sRgba8& _b)
    {
        return std::abs(_a.r - _b.r) + std::abs(_a.g - _b.g) + std::abs(_a.b - _b.b) + std::abs(_a.a - _b.a);
    }

    // Taking 1 away flips the lowest set bit and those below it, so a lone bit leaves nothing in
    // common: 64 & 63 is 0, while 96 & 95 is 64. Zero would pass that step and is ruled out first.
    bool isPowerOfTwo(uint32_t _value) { return _value != 0 && (_value & (_value - 1)) == 0; }

    // Reads four bytes, highest first: 0, 0, 1, 0 gives 256. The casts come before the shifts
    // because a byte of 128 or more, shifted by 24 as a signed int, would not fit. The caller
    // makes sure that _at + 3 lies inside the data.
    uint32_t bigEndian(const assetgen::tBytes& _bytes, size_t _at)
    {
        return uint32_t(_bytes[_at]) << 24 | uint32_t(_bytes[_at + 1]) << 16 | uint32_t(_bytes[_at + 2]) << 8 |
               _bytes[_at + 3];
    }

    class UiArtImage : public ::testing::TestWithParam<sArtCase>
    {
    };
}

TEST(UiArt, DrawsExactlyThePicturesTheLayoutsName)
{
    std::set<std::string> expected;
    for (const sArtCase& art : kArt)
        expected.insert(art.path);
    std::set<std::string> drawnNames;
    // The insertion reports false for a name already present, which the comparison of sets below
    // could not show.
    for (const assetgen::sUiArtImage& image : assetgen::uiArtImages())
        EXPECT_TRUE(drawnNames.insert(image.path).second) << image.path << " twice";
    // Equal sets rule out both a missing picture and an extra one.
    EXPECT_EQ(drawnNames, expected);
}

TEST_P(UiArtImage, IsAnRgbaPngOfItsSizeInTheGamePack)
{
    const sArtCase& art = GetParam();
    ASSERT_TRUE(isPowerOfTwo(art.width) && isPowerOfTwo(art.height));
    const cImage& image = drawn(art.path);
    EXPECT_EQ(image.width(), art.width);
    EXPECT_EQ(image.height(), art.height);

    // Goes through the registry and not through uiArtImages(), so it also covers the registration,
    // the pack and the encoding to PNG.
    assetgen::cGeneratorRegistry registry;
    assetgen::registerAllGenerators(registry);
    const auto& generators = registry.generators();
    auto found = std::find_if(generators.begin(), generators.end(),
                              [&art](const assetgen::sGenerator& _gen) { return _gen.path == art.path; });
    // Stops before the iterator is used when the picture is not registered.
    ASSERT_NE(found, generators.end());
    EXPECT_EQ(found->pack, "game");
    const assetgen::tBytes png = found->make();
    // A PNG opens with 8 bytes of signature and a 25-byte header chunk, 33 together: length, type
    // at 12, width at 16, height at 20, depth at 24, colour type at 25, then the checksum. The
    // size check also keeps the reads below in bounds.
    ASSERT_GT(png.size(), 33u);
    EXPECT_EQ(std::string(png.begin() + 12, png.begin() + 16), "IHDR");
    EXPECT_EQ(bigEndian(png, 16), art.width);
    EXPECT_EQ(bigEndian(png, 20), art.height);
    EXPECT_EQ(png[24], 8) << "bits per channel";
    EXPECT_EQ(png[25], 6) << "colour type RGBA";
}

TEST_P(UiArtImage, IsClearAndSolidWhereTheLayoutsExpect)
{
    const sArtCase& art = GetParam();
    const cImage& image = drawn(art.path);
    for (const tPixel& pixel : art.clear)
        EXPECT_EQ(image.pixel(pixel.first, pixel.second).a, 0) << pixel.first << "," << pixel.second;
    for (const tPixel& pixel : art.solid)
        EXPECT_EQ(image.pixel(pixel.first, pixel.second).a, 255) << pixel.first << "," << pixel.second;
    // The few listed pixels could be right in a nearly empty picture, so the overall coverage is
    // checked too.
    EXPECT_GT(meanAlpha(image), 0.2) << "the picture fills its texture";
}

TEST_P(UiArtImage, ComesOutTheSameEveryTime)
{
    for (const assetgen::sUiArtImage& image : assetgen::uiArtImages())
        if (image.path == GetParam().path)
        {
            // drawn() keeps its first result, so this sets a fresh drawing against an earlier one,
            // byte for byte.
            EXPECT_EQ(image.draw().bytes(), drawn(image.path).bytes());
        }
}

INSTANTIATE_TEST_SUITE_P(Pictures, UiArtImage, ::testing::ValuesIn(kArt),
                         [](const ::testing::TestParamInfo<sArtCase>& _info) {
                             // Turns "ui/button_normal.png" into "button_normal" by cutting 3
                             // characters in front and 4 behind. The paths must keep that shape,
                             // because test names may hold just letters, digits and underscores
                             // and have to be unique.
                             std::string name = std::string(_info.param.path).substr(3);
                             return name.substr(0, name.size() - 4);
                         });

TEST(UiArtButton, HoverIsLighterAndPressedDarkerAndLower)
{
    const cImage& normal = drawn("ui/button_normal.png");
    const cImage& hover = drawn("ui/button_hover.png");
    const cImage& pressed = drawn("ui/button_pressed.png");
    // The margin of 0.03 asks for a change that can be seen, not one of rounding.
    EXPECT_GT(meanLuminance(hover), meanLuminance(normal) + 0.03);
    EXPECT_LT(meanLuminance(pressed), meanLuminance(normal) - 0.03);
    // Rows count downwards, so one more means that the pressed button's face starts a pixel lower.
    // Three columns show that the whole edge moved.
    for (uint32_t x : {40u, 128u, 200u})
        EXPECT_EQ(firstOpaqueRow(pressed, x), firstOpaqueRow(normal, x) + 1) << "column " << x;
}

TEST(UiArtButton, DisabledIsGreyAndTranslucent)
{
    const cImage& normal = drawn("ui/button_normal.png");
    const cImage& disabled = drawn("ui/button_disabled.png");
    const sRgba8 centre = disabled.pixel(128, 40);
    // Both bounds leave out the ends, so neither a nearly clear nor a nearly opaque button passes.
    EXPECT_GT(centre.a, 64);
    EXPECT_LT(centre.a, 192);
    // Grey means nearly equal channels; 2 steps are left for rounding.
    EXPECT_LE(std::abs(centre.r - centre.g), 2);
    EXPECT_LE(std::abs(centre.g - centre.b), 2);
    const sRgba8 plain = normal.pixel(128, 40);
    EXPECT_GT(plain.r - plain.b, 40) << "the plain button is caramel";
}

// The border cuts the panel into nine pieces at 16 pixels and tiles or
// stretches the edges and the centre: those must look the same all along.
TEST(UiArtPanel, NineSliceCentreIsUniformAndEdgesRepeat)
{
    const cImage& panel = drawn("ui/panel.png");
    const uint32_t slice = assetgen::kUiPanelSlice;
    // The first column of the right-hand slice. With a slice of 16 in a panel 64 wide it is 48, so
    // the centre covers 16 to 47.
    const uint32_t far = panel.width() - slice;
    const sRgba8 centre = panel.pixel(slice, slice);
    EXPECT_EQ(centre.a, 255);
    for (uint32_t y = slice; y < far; ++y)
        for (uint32_t x = slice; x < far; ++x)
            ASSERT_EQ(panel.pixel(x, y), centre) << "centre pixel " << x << "," << y;
    // Depth counts inwards from an edge, and along starts after the corner, so the corners are
    // left out. At depth 3 and along 20 the top edge compares (20, 3) with (16, 3), the right edge
    // (60, 20) with (60, 16).
    for (uint32_t depth = 0; depth < slice; ++depth)
        for (uint32_t along = slice; along < far; ++along)
        {
            SCOPED_TRACE("depth " + std::to_string(depth) + ", along " + std::to_string(along));
            ASSERT_EQ(panel.pixel(along, depth), panel.pixel(slice, depth)) << "top edge";
            ASSERT_EQ(panel.pixel(along, panel.height() - 1 - depth), panel.pixel(slice, panel.height() - 1 - depth))
                << "bottom edge";
            ASSERT_EQ(panel.pixel(depth, along), panel.pixel(depth, slice)) << "left edge";
            ASSERT_EQ(panel.pixel(panel.width() - 1 - depth, along), panel.pixel(panel.width() - 1 - depth, slice))
                << "right edge";
        }
    // Uniform slices alone would also pass for a plain square, so the border has to stand out from
    // the centre.
    EXPECT_GT(channelDifference(panel.pixel(32, 3), centre), 60) << "a dark border round the cream";
}

TEST(UiArtPanel, CornersAreTransparentOutsideTheRounding)
{
    const cImage& panel = drawn("ui/panel.png");
    const uint32_t last = panel.width() - 1;
    // The triangle cut off each corner by the rounding.
    for (uint32_t i = 0; i < 3; ++i)
        for (uint32_t j = 0; i + j < 3; ++j)
        {
            SCOPED_TRACE(std::to_string(i) + "," + std::to_string(j));
            // The two loops give six pixels: (0,0), (0,1), (0,2), (1,0), (1,1) and (2,0). Taking
            // them from last mirrors them into the other corners.
            EXPECT_EQ(panel.pixel(i, j).a, 0);
            EXPECT_EQ(panel.pixel(last - i, j).a, 0);
            EXPECT_EQ(panel.pixel(i, last - j).a, 0);
            EXPECT_EQ(panel.pixel(last - i, last - j).a, 0);
        }
    EXPECT_EQ(panel.pixel(6, 6).a, 255) << "inside the rounding";
}

// Opposite edges of the tile meet without a seam: the step from the last
// column to the first is no bigger than the steps between neighbouring
// columns inside, though motifs run across the edge (a motif cut off at the
// edge makes a step about three times the largest inside), and likewise for rows.
TEST(UiArtBackdrop, TilesWithoutASeam)
{
    const cImage& tile = drawn("ui/backdrop.png");
    const uint32_t side = tile.width();
    ASSERT_EQ(tile.height(), side);
    // The mean difference between two columns, pixel by pixel, so the two need not be neighbours
    // in the picture.
    auto columnStep = [&tile](uint32_t _a, uint32_t _b) {
        double sum = 0.0;
        for (uint32_t y = 0; y < tile.height(); ++y)
            sum += channelDifference(tile.pixel(_a, y), tile.pixel(_b, y));
        return sum / tile.height();
    };
    auto rowStep = [&tile](uint32_t _a, uint32_t _b) {
        double sum = 0.0;
        for (uint32_t x = 0; x < tile.width(); ++x)
            sum += channelDifference(tile.pixel(x, _a), tile.pixel(x, _b));
        return sum / tile.width();
    };
    double largestColumnStep = 0.0;
    double largestRowStep = 0.0;
    // Starts at 1 and leaves out the step from the last column to the first. Were it included, the
    // final comparison could not fail.
    for (uint32_t i = 1; i < side; ++i)
    {
        largestColumnStep = std::max(largestColumnStep, columnStep(i - 1, i));
        largestRowStep = std::max(largestRowStep, rowStep(i - 1, i));
    }
    // A flat margin would tile without a seam and prove nothing, so something has to be drawn
    // across the edge first.
    ASSERT_GT(columnStep(0, 1), 0.5) << "motifs cross the left edge";
    ASSERT_GT(rowStep(0, 1), 0.5) << "motifs cross the top edge";
    EXPECT_LE(columnStep(side - 1, 0), largestColumnStep);
    EXPECT_LE(rowStep(side - 1, 0), largestRowStep);
}

TEST(UiArtBackdrop, IsOpaqueAndLowInContrast)
{
    const cImage& tile = drawn("ui/backdrop.png");
    // The start values are the wrong way round on purpose, so the first pixel replaces both.
    double lightest = 0.0;
    double darkest = 1.0;
    for (uint32_t y = 0; y < tile.height(); ++y)
        for (uint32_t x = 0; x < tile.width(); ++x)
        {
            ASSERT_EQ(tile.pixel(x, y).a, 255);
            lightest = std::max(lightest, luminance(tile.pixel(x, y)));
            darkest = std::min(darkest, luminance(tile.pixel(x, y)));
        }
    EXPECT_GT(darkest, 0.6) << "light enough to read dark text on";
    EXPECT_LT(lightest - darkest, 0.12);
}

TEST(UiArtControls, HoverStatesAreLighter)
{
    EXPECT_GT(meanLuminance(drawn("ui/arrow_up_hover.png")), meanLuminance(drawn("ui/arrow_up.png")) + 0.02);
    EXPECT_GT(meanLuminance(drawn("ui/arrow_down_hover.png")), meanLuminance(drawn("ui/arrow_down.png")) + 0.02);
    // Plain and hovered rows are compared by opacity, not by lightness: the hovered row covers
    // more of what lies behind it.
    EXPECT_GT(meanAlpha(drawn("ui/list_row_hover.png")), meanAlpha(drawn("ui/list_row.png")));
    EXPECT_LT(meanLuminance(drawn("ui/list_row_selected.png")), meanLuminance(drawn("ui/list_row_hover.png")) - 0.05);
}

TEST(UiArtControls, ChevronsPointTheirWay)
{
    // The tip is the chevron's highest point on the up arrow and its lowest on the down arrow.
    const cImage& up = drawn("ui/arrow_up.png");
    const cImage& down = drawn("ui/arrow_down.png");
    // Column 16 runs through the tip and column 11 lies to its left. Rows count downwards, so a
    // smaller row is higher. With no chevron both give the picture's height, and the strict
    // comparison fails.
    EXPECT_LT(firstCreamRow(up, 16), firstCreamRow(up, 11));
    EXPECT_GT(firstCreamRow(down, 16), firstCreamRow(down, 11));
}

TEST(UiArtControls, CheckBoxesShareTheirOutlineAndDifferInside)
{
    const cImage& off = drawn("ui/check_off.png");
    const cImage& on = drawn("ui/check_on.png");
    int differentInside = 0;
    for (uint32_t y = 0; y < off.height(); ++y)
        for (uint32_t x = 0; x < off.width(); ++x)
        {
            // Equal alpha throughout means that ticking the box cannot shift or resize its
            // outline.
            ASSERT_EQ(off.pixel(x, y).a, on.pixel(x, y).a) << x << "," << y;
            // Adds 1 for each pixel that differs clearly; a difference of 30 or less in all does
            // not count.
            differentInside += channelDifference(off.pixel(x, y), on.pixel(x, y)) > 30;
        }
    // Out of 32 * 32 = 1024 pixels, enough for a mark that is easy to see.
    EXPECT_GT(differentInside, 150);
}

TEST(UiArtControls, IconsAreDistinctGlyphs)
{
    const std::string icons[] = {"ui/icon_ok.png", "ui/icon_cancel.png", "ui/icon_delete.png", "ui/icon_new.png"};
    // The inner loop starts one past the outer one, so the four icons give 6 pairs and none meets
    // itself.
    for (size_t first = 0; first < std::size(icons); ++first)
        for (size_t second = first + 1; second < std::size(icons); ++second)
            EXPECT_NE(drawn(icons[first]).bytes(), drawn(icons[second]).bytes()) << icons[first] << " and " << icons[second];
}
