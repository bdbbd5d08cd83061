// The devices' generated portions, work animations and garbage pile: frame n
// of a sheet shows n portions, a work sheet starts empty, and the pile faces
// the café camera.
#include "cImage.h"
#include "generators/devicePortionsGenerator.h"
#include "generators/garbagePileGenerator.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <tinyxml.h>
#include <vector>

namespace devicePortionsTest
{
    using assetgen::cImage;
    using assetgen::sVector3;

    // Pixels of the frame (column _frame of _columns, row _row of _rows) that
    // are not fully transparent.
    size_t coveredPixels(const cImage& _image, uint32_t _frame, uint32_t _columns, uint32_t _rows)
    {
        const uint32_t width = _image.width() / _columns;
        const uint32_t height = _image.height() / _rows;
        const uint32_t left = (_frame % _columns) * width;
        const uint32_t top = (_frame / _columns) * height;
        size_t covered = 0;
        for (uint32_t y = top; y < top + height; ++y)
            for (uint32_t x = left; x < left + width; ++x)
                covered += _image.pixel(x, y).a > 0 ? 1 : 0;
        return covered;
    }
}

TEST(DevicePortions, FrameNOfASheetShowsNPortions)
{
    using namespace devicePortionsTest;
    ASSERT_EQ(15u, assetgen::portionSheets().size()) << "a sheet for every product a device holds";
    for (const assetgen::sPortionSheet& sheet : assetgen::portionSheets())
    {
        SCOPED_TRACE(sheet.product);
        const cImage image = assetgen::portionSheetImage(sheet.product);
        const uint32_t frames = sheet.portions + 1;
        ASSERT_EQ(sheet.frameWidth * frames, image.width());
        ASSERT_EQ(sheet.frameHeight, image.height());
        EXPECT_EQ(0u, coveredPixels(image, 0, frames, 1)) << "frame 0 shows none";
        const size_t one = coveredPixels(image, 1, frames, 1);
        EXPECT_GT(one, size_t(sheet.frameWidth * sheet.frameHeight / 40)) << "a portion big enough to see";
        // Each further portion adds at least half a portion's picture: the
        // portions of a row overlap only a little.
        for (uint32_t n = 2; n < frames; ++n)
            EXPECT_GT(coveredPixels(image, n, frames, 1), coveredPixels(image, n - 1, frames, 1) + one / 2)
                << "frame " << n;
        // The portions stand on the frame's bottom: something covers its last rows.
        size_t bottom = 0;
        for (uint32_t x = sheet.frameWidth; x < 2 * sheet.frameWidth; ++x)
            for (uint32_t y = image.height() - 8; y < image.height(); ++y)
                bottom += image.pixel(x, y).a > 0 ? 1 : 0;
        EXPECT_GT(bottom, 0u);
        const cImage icon = assetgen::portionIconImage(sheet.product);
        EXPECT_GT(coveredPixels(icon, 0, 1, 1), size_t(icon.width() * icon.height() / 8)) << "its tip's icon";
    }
    EXPECT_THROW(assetgen::portionSheetImage("no_such_product"), std::invalid_argument);
}

TEST(DevicePortions, AWorkSheetStartsEmptyAndGrowsToItsLastFrame)
{
    using namespace devicePortionsTest;
    const uint32_t frames = assetgen::kWorkColumns * assetgen::kWorkRows;
    for (const cImage& image : {assetgen::workSteamImage(), assetgen::workJuiceImage()})
    {
        EXPECT_EQ(0u, coveredPixels(image, 0, assetgen::kWorkColumns, assetgen::kWorkRows))
            << "an idle machine shows no work";
        for (uint32_t frame = 1; frame < frames; ++frame)
            EXPECT_GT(coveredPixels(image, frame, assetgen::kWorkColumns, assetgen::kWorkRows), 0u) << frame;
    }
}

TEST(DevicePortions, TheGarbagePileFacesTheCafeCameraFromItsFoot)
{
    using namespace devicePortionsTest;
    TiXmlDocument document;
    document.Parse(assetgen::garbagePileMesh().toXml().c_str());
    const TiXmlElement* buffer = TiXmlHandle(&document)
                                     .FirstChild("mesh")
                                     .FirstChild("submeshes")
                                     .FirstChild("submesh")
                                     .FirstChild("geometry")
                                     .FirstChild("vertexbuffer")
                                     .ToElement();
    ASSERT_NE(nullptr, buffer);
    // From the pile towards the camera of "game/scene/scene1.scene".
    const sVector3 towardsCamera{0.5572067, 0.615662, 0.5572067};
    double lowest = std::numeric_limits<double>::max();
    int vertices = 0;
    for (const TiXmlElement* vertex = buffer->FirstChildElement("vertex"); vertex;
         vertex = vertex->NextSiblingElement("vertex"), ++vertices)
    {
        sVector3 p, n;
        vertex->FirstChildElement("position")->QueryDoubleAttribute("y", &p.y);
        const TiXmlElement* normal = vertex->FirstChildElement("normal");
        normal->QueryDoubleAttribute("x", &n.x);
        normal->QueryDoubleAttribute("y", &n.y);
        normal->QueryDoubleAttribute("z", &n.z);
        EXPECT_GT(n.dot(towardsCamera), 0.99) << "the card looks at the camera";
        lowest = std::min(lowest, p.y);
    }
    EXPECT_EQ(6, vertices);
    EXPECT_NEAR(0.0, lowest, 1e-6) << "the pile's foot is the table top it lies on";
    EXPECT_EQ(std::vector<std::string>{assetgen::kGarbageMaterial}, assetgen::garbagePileMesh().materials());
    const cImage image = assetgen::garbagePileImage();
    EXPECT_GT(coveredPixels(image, 0, 1, 1), size_t(image.width() * image.height() / 6));
    EXPECT_EQ(0, image.pixel(0, 0).a) << "the card's corners are clear";
}
