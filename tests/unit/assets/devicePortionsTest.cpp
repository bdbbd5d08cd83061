// The devices' generated portions, work animations and garbage pile against
// the devices that show them: frame n of a sheet shows n portions and its
// mask is set where they are drawn, a work
// sheet starts empty, every picture of a device stands on its model where
// the device description places it, and the pile faces the café camera.
#include "cImage.h"
#include "generators/cafeFurnitureGenerator.h"
#include "generators/cafeModelKit.h"
#include "generators/devicePortionsGenerator.h"
#include "generators/garbagePileGenerator.h"
#include "attributeNumbers.h"
#include "tezTestPaths.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <limits>
#include <sstream>
#include <tinyxml.h>
#include <vector>

namespace devicePortionsTest
{
    using assetgen::cImage;
    using assetgen::sVector3;

    const std::string kDevices = std::string(tez::test::kSourceDir) + "/data/game/game/devices/";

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

    struct sTriangle
    {
        sVector3 corners[3];
    };

    // The vertex buffer of the first submesh of a mesh XML, or null.
    const TiXmlElement* vertexBuffer(TiXmlDocument& _document)
    {
        return TiXmlHandle(&_document)
            .FirstChild("mesh")
            .FirstChild("submeshes")
            .FirstChild("submesh")
            .FirstChild("geometry")
            .FirstChild("vertexbuffer")
            .ToElement();
    }

    // The triangles of the furniture model, read back from its mesh XML
    // (every triangle has three vertices of its own, in order).
    std::vector<sTriangle> triangles(const std::string& _model)
    {
        TiXmlDocument document;
        document.Parse(assetgen::buildCafeFurniture(_model).toXml(assetgen::kCafeModelMaterial, "").c_str());
        const TiXmlElement* buffer = vertexBuffer(document);
        std::vector<sVector3> points;
        for (const TiXmlElement* vertex = buffer ? buffer->FirstChildElement("vertex") : nullptr; vertex;
             vertex = vertex->NextSiblingElement("vertex"))
        {
            const TiXmlElement* position = vertex->FirstChildElement("position");
            sVector3 p;
            position->QueryDoubleAttribute("x", &p.x);
            position->QueryDoubleAttribute("y", &p.y);
            position->QueryDoubleAttribute("z", &p.z);
            points.push_back(p);
        }
        std::vector<sTriangle> all;
        for (size_t i = 0; i + 2 < points.size(); i += 3)
            all.push_back({{points[i], points[i + 1], points[i + 2]}});
        return all;
    }

    // The highest surface of the model under (_x, _z) no higher than
    // _below, or -infinity when there is none.
    double surfaceUnder(const std::vector<sTriangle>& _model, double _x, double _z, double _below)
    {
        double best = -std::numeric_limits<double>::infinity();
        for (const sTriangle& t : _model)
        {
            const sVector3& a = t.corners[0];
            const sVector3& b = t.corners[1];
            const sVector3& c = t.corners[2];
            const double d = (b.z - c.z) * (a.x - c.x) + (c.x - b.x) * (a.z - c.z);
            if (std::fabs(d) < 1e-9)
                continue;
            const double u = ((b.z - c.z) * (_x - c.x) + (c.x - b.x) * (_z - c.z)) / d;
            const double v = ((c.z - a.z) * (_x - c.x) + (a.x - c.x) * (_z - c.z)) / d;
            if (u < 0 || v < 0 || u + v > 1)
                continue;
            const double y = u * a.y + v * b.y + (1 - u - v) * c.y;
            if (y <= _below && y > best)
                best = y;
        }
        return best;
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

TEST(DevicePortions, ASheetsMaskIsSetExactlyWherePortionsAreDrawn)
{
    for (const assetgen::sPortionSheet& sheet : assetgen::portionSheets())
    {
        SCOPED_TRACE(sheet.product);
        EXPECT_EQ("models/devices/portions/" + sheet.product + ".mask", assetgen::portionMask(sheet.product));
        const assetgen::cImage image = assetgen::portionSheetImage(sheet.product);
        const assetgen::tBytes file = assetgen::portionMaskFile(image);
        const uint32_t width = image.width(), height = image.height();
        ASSERT_EQ(8 + (size_t(width) * height + 7) / 8, file.size());
        EXPECT_EQ(width, uint32_t(file[4] | file[5] << 8));
        EXPECT_EQ(height, uint32_t(file[6] | file[7] << 8));
        size_t wrong = 0;
        for (uint32_t y = 0; y < height; ++y)
            for (uint32_t x = 0; x < width; ++x)
            {
                const size_t i = size_t(y) * width + x;
                const bool set = (file[8 + i / 8] & (0x80 >> (i % 8))) != 0;
                wrong += set != (image.pixel(x, y).a > 0) ? 1 : 0;
            }
        EXPECT_EQ(0u, wrong);
    }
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

TEST(DevicePortions, EveryPictureOfADeviceStandsOnItsModel)
{
    using namespace devicePortionsTest;
    const char* const elements[] = {"ItemsAnimation", "ItemsAnimation1", "ItemsAnimation2", "WorkAnimation",
                                    "DeviceAnimation"};
    size_t checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kDevices))
    {
        TiXmlDocument document(entry.path().string());
        ASSERT_TRUE(document.LoadFile()) << entry.path();
        const TiXmlElement* root = document.RootElement();
        if (root->ValueStr() != "Device")
            continue;
        // A device without pictures (the street lamp's glow is no furniture model) has nothing to stand.
        const bool pictured = std::any_of(std::begin(elements), std::end(elements),
                                          [&](const char* _name) { return root->FirstChildElement(_name); });
        if (!pictured)
            continue;
        const std::string model = entry.path().stem().string();
        const std::vector<sTriangle> mesh = triangles(model);
        for (const char* name : elements)
        {
            const TiXmlElement* picture = root->FirstChildElement(name);
            if (!picture)
                continue;
            SCOPED_TRACE(model + " " + name);
            const std::vector<double> offset = attributeNumbers(picture->Attribute("Offset"));
            const std::vector<double> size = attributeNumbers(picture->Attribute("Size"));
            ASSERT_EQ(3u, offset.size());
            ASSERT_EQ(2u, size.size());
            EXPECT_DOUBLE_EQ(0.0, picture->Attribute("Deep") ? std::stod(picture->Attribute("Deep")) : 0.0)
                << "the picture stands where its offset says";
            // Under the middle of the picture and, for a row of portions,
            // where its outer portions stand, the model's top is its foot.
            // Steam and juice rise from, or fall to, one point.
            int frames = 0;
            picture->QueryIntAttribute("FramesCount", &frames);
            const double reach = std::string(name) == "WorkAnimation" ? 0.0 : frames > 2 ? 0.23 : 0.2;
            const std::vector<double> sides = {-reach, 0.0, reach};
            for (double side : sides)
            {
                const double x = offset[0] + side * size[0];
                const double top = surfaceUnder(mesh, x, offset[2], offset[1] + 0.3);
                EXPECT_NEAR(offset[1], top, 0.25) << "at x " << x << ": not floating, not sunk in";
            }
            ++checked;
        }
    }
    EXPECT_EQ(36u, checked) << "every output, work and device animation of the data set";
}

TEST(DevicePortions, TheGarbagePileFacesTheCafeCameraFromItsFoot)
{
    using namespace devicePortionsTest;
    TiXmlDocument document;
    document.Parse(assetgen::garbagePileMesh().toXml().c_str());
    const TiXmlElement* buffer = vertexBuffer(document);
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
