// The click masks against their models: every device that can be picked and
// stands as a model of its own, every visitor and staff member standing, and
// every visitor seated at each seat angle, names the mask made from that
// model and places its box where the model is drawn; the mask file is in the engine's format and its bits outline the
// model, not its whole box.
#include "attributeNumbers.h"
#include "generators/cafeFigureGenerator.h"
#include "generators/cafeFurnitureGenerator.h"
#include "generators/clickMaskGenerator.h"
#include "ogreAssetEnvironment.h"
#include "tezTestPaths.h"

#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <tinyxml.h>

using namespace assetgen;

namespace
{
    const std::string kGameFolder = std::string(tez::test::kSourceDir) + "/data/game/game/";
    const std::string kGeometryFolder = kGameFolder + "devices/";

    std::string text(double _x, double _y)
    {
        std::ostringstream out;
        out << _x << " " << _y;
        return out.str();
    }

    bool same(const char* _attribute, double _x, double _y)
    {
        const std::vector<double> values = attributeNumbers(_attribute);
        return values.size() == 2 && std::fabs(values[0] - _x) < 1e-6 && std::fabs(values[1] - _y) < 1e-6;
    }

    // _element names _file as its mask and places _mask's box.
    void expectMask(const TiXmlElement& _element, const std::string& _file, const sClickMaskArt& _mask)
    {
        const char* name = _element.Attribute("Mask");
        EXPECT_EQ(_file, name ? name : "");
        EXPECT_TRUE(same(_element.Attribute("MaskOffset"), _mask.offsetX, _mask.offsetY))
            << "MaskOffset=\"" << text(_mask.offsetX, _mask.offsetY) << "\"";
        EXPECT_TRUE(same(_element.Attribute("MaskSize"), _mask.width, _mask.height))
            << "MaskSize=\"" << text(_mask.width, _mask.height) << "\"";
    }
}

TEST(ClickMasks, EveryPickableModelNamesTheMaskOfItsOutlineInTheBoxItIsDrawnIn)
{
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kGeometryFolder))
    {
        TiXmlDocument document(entry.path().string());
        ASSERT_TRUE(document.LoadFile()) << entry.path();
        const TiXmlElement* root = document.RootElement();
        const TiXmlElement* entity = root->FirstChildElement("entity");
        const char* hoverable = root->Attribute("Hoverable");
        if (!entity || !hoverable || std::string(hoverable) != "true")
            continue;
        const std::string mesh = entity->Attribute("meshFile");
        const std::string folder = std::string(kCafeFurnitureFolder) + "/";
        if (mesh.compare(0, folder.size(), folder) != 0)
            continue;
        const std::string model = mesh.substr(folder.size(), mesh.size() - folder.size() - 5);
        SCOPED_TRACE(entry.path().filename().string());
        expectMask(*root, std::string(kDeviceClickMaskFolder) + "/" + model + ".mask",
                   deviceClickMask(buildCafeFurniture(model)));
        ++checked;
    }
    EXPECT_GT(checked, 40);
}

TEST(ClickMasks, EveryVisitorAndStaffMemberStandingNamesTheMaskOfItsFigure)
{
    for (const std::string& kind : cafeFigureKinds())
    {
        SCOPED_TRACE(kind);
        const std::string visitor = kGameFolder + "visitors/" + kind + ".xml";
        TiXmlDocument document(std::filesystem::exists(visitor) ? visitor : kGameFolder + "personal/" + kind + ".xml");
        ASSERT_TRUE(document.LoadFile());
        const TiXmlElement* root = document.RootElement();
        const std::string file = std::string(kFigureClickMaskFolder) + "/" + kind + ".mask";
        const sClickMaskArt mask = figureClickMask(kind);
        expectMask(*root, file, mask);
        if (const TiXmlElement* stay = root->FirstChildElement("StayMask"))
            expectMask(*stay, file, mask);
    }
}

// Every seated mask of the built data set is named and sized by its
// description; making a mask again takes seconds, so a mask is made again
// and compared to the built one, bit by bit, for one kind at each seat angle.
TEST(ClickMasks, EveryVisitorSeatedNamesTheMaskOfItsSeatedFigureForEachSeatAngle)
{
    const tez::test::tArchivePtr pack = tez::test::openZip(std::string(tez::test::kRuntimeDir) + "/Data/Data.pack");
    const std::vector<std::string> kinds = cafeVisitorKinds();
    const size_t angles = sizeof(kSeatAngles) / sizeof(kSeatAngles[0]);
    for (size_t k = 0; k < kinds.size(); ++k)
    {
        const std::string& kind = kinds[k];
        SCOPED_TRACE(kind);
        TiXmlDocument document(kGameFolder + "visitors/" + kind + ".xml");
        ASSERT_TRUE(document.LoadFile());
        const TiXmlElement* seat = TiXmlHandle(document.RootElement()).FirstChild("SeatMasks").FirstChildElement().ToElement();
        for (size_t a = 0; a < angles; ++a)
        {
            const int angle = kSeatAngles[a];
            SCOPED_TRACE(angle);
            ASSERT_NE(nullptr, seat);
            const std::string file = figureSeatClickMaskFile(kind, angle);
            const std::string built = tez::test::readEntry(*pack, file);
            ASSERT_GE(built.size(), 8u) << file;
            const std::vector<double> size = attributeNumbers(seat->Attribute("MaskSize"));
            ASSERT_EQ(2u, size.size());
            const uint32_t width = uint8_t(built[4]) | uint8_t(built[5]) << 8;
            const uint32_t height = uint8_t(built[6]) | uint8_t(built[7]) << 8;
            EXPECT_EQ(uint32_t(size[0]) + 1, width) << "a bit per unit across the box and one more";
            EXPECT_EQ(0u, height % (uint32_t(size[1]) + 1)) << "the box's rows for each view";
            if (a == k % angles)
            {
                const sClickMaskArt mask = figureSeatClickMask(kind, angle);
                expectMask(*seat, file, mask);
                const tBytes made = maskFile(mask);
                EXPECT_TRUE(built == std::string(made.begin(), made.end())) << "the built mask is the one made";
            }
            else
            {
                const char* name = seat->Attribute("Mask");
                EXPECT_EQ(file, name ? name : "");
            }
            seat = seat->NextSiblingElement();
        }
    }
}

TEST(ClickMasks, ASeatedFiguresMaskKeepsTheBlobAndFollowsTheSeatsTurn)
{
    // Seated, the figure keeps the blob under it and sits lower than it
    // stands; turned a quarter one way or the other, it leans to the other
    // side of its place on screen, and facing one way or the opposite, it is
    // seen from other sides.
    const sClickMaskArt standing = figureClickMask("office_worker");
    const sClickMaskArt seated = figureSeatClickMask("office_worker", 90);
    const uint32_t feetColumn = uint32_t(seated.width / 2 - seated.offsetX);
    const uint32_t feetRow = uint32_t(seated.height / 2 - seated.offsetY);
    EXPECT_TRUE(seated.isSet(feetColumn, feetRow + 3, sClickMaskArt::kMiddleView)) << "the blob";
    EXPECT_LT(seated.height, standing.height);
    const sClickMaskArt other = figureSeatClickMask("office_worker", 270);
    EXPECT_GT(std::fabs(seated.offsetX - other.offsetX), 2.0);
    const sClickMaskArt forward = figureSeatClickMask("office_worker", 0);
    const sClickMaskArt back = figureSeatClickMask("office_worker", 180);
    EXPECT_GT(std::fabs(forward.offsetX - back.offsetX) + std::fabs(forward.offsetY - back.offsetY), 2.0);
}

TEST(ClickMasks, AFiguresMaskHoldsItTurnedEveryWayAndTheBlobUnderIt)
{
    // Reaching below its feet (the node's projection) for the blob on the
    // floor, and as wide at the waist seen from the side as from the front.
    const sClickMaskArt mask = figureClickMask("grandma");
    EXPECT_GT(mask.offsetY + mask.height / 2, 3.0);
    EXPECT_LT(mask.offsetY - mask.height / 2, -60.0);
    const uint32_t feetColumn = uint32_t(mask.width / 2 - mask.offsetX);
    const uint32_t feetRow = uint32_t(mask.height / 2 - mask.offsetY);
    const uint32_t middle = sClickMaskArt::kMiddleView;
    EXPECT_TRUE(mask.isSet(feetColumn, feetRow + 3, middle));
    EXPECT_TRUE(mask.isSet(feetColumn - 10, feetRow - 30, middle));
    EXPECT_TRUE(mask.isSet(feetColumn + 10, feetRow - 30, middle));
    EXPECT_FALSE(mask.isSet(0, 0, middle));
}

TEST(ClickMasks, TheMaskOutlinesTheModelInTheEnginesFormat)
{
    // The espresso machine: a cabinet with a machine on it, narrower than the cabinet.
    const sClickMaskArt mask = deviceClickMask(buildCafeFurniture("espresso1"));
    ASSERT_GT(mask.columns, 10u);
    ASSERT_GT(mask.rows, 10u);
    EXPECT_EQ(mask.width + 1, mask.columns);
    EXPECT_EQ(mask.height + 1, mask.rows);
    ASSERT_EQ(81u, mask.views);
    ASSERT_EQ(size_t(mask.columns) * mask.rows * mask.views, mask.bits.size());
    // Each view outlines the model, smaller than the box that holds them all;
    // the corner views see it from other sides than the middle one.
    const size_t perView = size_t(mask.columns) * mask.rows;
    std::vector<size_t> set(mask.views, 0);
    for (size_t i = 0; i < mask.bits.size(); ++i)
        set[i / perView] += mask.bits[i] ? 1 : 0;
    for (uint32_t view = 0; view < mask.views; ++view)
    {
        EXPECT_GT(set[view], perView / 4) << "view " << view;
        EXPECT_LT(set[view], perView) << "view " << view;
    }
    const auto viewBits = [&](uint32_t _view) {
        return std::vector<bool>(mask.bits.begin() + _view * perView, mask.bits.begin() + (_view + 1) * perView);
    };
    EXPECT_NE(viewBits(0), viewBits(sClickMaskArt::kMiddleView));
    EXPECT_NE(viewBits(mask.views - 1), viewBits(sClickMaskArt::kMiddleView));
    // The box's corners lie outside the outline, its middle inside.
    EXPECT_FALSE(mask.isSet(0, 0, sClickMaskArt::kMiddleView));
    EXPECT_TRUE(mask.isSet(mask.columns / 2, mask.rows / 2, sClickMaskArt::kMiddleView));

    const tBytes file = maskFile(mask);
    ASSERT_EQ(8 + (mask.bits.size() + 7) / 8, file.size());
    EXPECT_EQ("MASK", std::string(file.begin(), file.begin() + 4));
    EXPECT_EQ(mask.columns, uint32_t(file[4] | file[5] << 8));
    EXPECT_EQ(mask.rows * mask.views, uint32_t(file[6] | file[7] << 8));
    for (size_t i = 0; i < mask.bits.size(); ++i)
        ASSERT_EQ(mask.bits[i], bool(file[8 + i / 8] & (0x80 >> (i % 8)))) << "bit " << i;
}

TEST(ClickMasks, TheFloorBetweenATablesStemAndItsChairsPicksTheTableButNotBeyondItsOutline)
{
    // A round table on one stem with a chair at each end: pressed in the
    // middle of the group, a hand's width beside the stem under the top,
    // where the floor shows between the stem and a chair.
    const sClickMaskArt mask = deviceClickMask(buildCafeFurniture("table2_style0"));
    const uint32_t middle = sClickMaskArt::kMiddleView;
    const uint32_t nodeColumn = uint32_t(std::lround(mask.width / 2 - mask.offsetX));
    const uint32_t nodeRow = uint32_t(std::lround(mask.height / 2 - mask.offsetY));
    for (uint32_t across : {3u, 5u})
        EXPECT_TRUE(mask.isSet(nodeColumn + across, nodeRow - 17, middle)) << across;
    // The box's corners stay off it.
    for (uint32_t column : {0u, mask.columns - 1})
        for (uint32_t row : {0u, mask.rows - 1})
            EXPECT_FALSE(mask.isSet(column, row, middle)) << column << " " << row;
}
