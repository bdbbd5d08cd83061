// The café's facade and its exterior elements: every element the game
// database sells has its picture and its shop icon, lies on the facade, and
// stands in the exterior view's layout exactly where the art puts it; the
// pictures are overlays (clear around the drawing) and the icons are round
// medallions.
#include "cImage.h"
#include "generators/exteriorArtGenerator.h"
#include "tezTestPaths.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
    // A file that cannot be opened gives an empty string and no error, so callers check for
    // emptiness before they search the text.
    std::string exteriorSourceText(const std::string& _path)
    {
        std::ifstream file(std::string(tez::test::kSourceDir) + "/" + _path);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    // Gives null for an id without art, which the caller has to check before reading the place.
    const assetgen::sExteriorElement* exteriorPlace(const std::string& _id)
    {
        for (const assetgen::sExteriorElement& element : assetgen::exteriorElements())
            if (element.id == _id)
                return &element;
        return nullptr;
    }

    // Runs from 0 for a clear picture to 1 for an opaque one. The image must not be empty, or the
    // division is by zero.
    double exteriorMeanAlpha(const assetgen::cImage& _image)
    {
        double sum = 0;
        for (uint32_t y = 0; y < _image.height(); ++y)
            for (uint32_t x = 0; x < _image.width(); ++x)
                sum += _image.pixel(x, y).a / 255.0;
        return sum / (double(_image.width()) * _image.height());
    }
}

TEST(ExteriorArt, EveryElementOfTheDatabaseIsDrawnOnTheFacadeWhereTheViewPutsIt)
{
    const std::string db = exteriorSourceText("data/game/game/gamedb.xml");
    const std::string view = exteriorSourceText("data/game/game/ui/Exterior/ExteriorView.xml");
    ASSERT_FALSE(db.empty());
    ASSERT_FALSE(view.empty());
    std::smatch root;
    // The layout places a view by its centre, so half the facade's size is taken off to reach its
    // top left corner.
    ASSERT_TRUE(std::regex_search(view, root, std::regex("<ExteriorView [^>]*Position=\"([0-9.]+) ([0-9.]+)\"")));
    const double left = std::stod(root[1]) - assetgen::kExteriorFacadeWidth / 2.0;
    const double top = std::stod(root[2]) - assetgen::kExteriorFacadeHeight / 2.0;

    // Matches a record just when its Icon follows the opening tag with nothing but white space
    // between. A record written otherwise is skipped and shows up as a short count at the end.
    const std::regex record("<Exterier Id=\"([a-z_0-9]+)\"[^>]*>\\s*<Icon Picture=\"([^\"]+)\"");
    int records = 0;
    for (std::sregex_iterator it(db.begin(), db.end(), record), end; it != end; ++it, ++records)
    {
        const std::string id = (*it)[1];
        SCOPED_TRACE(id);
        EXPECT_EQ((*it)[2].str(), "game/shop/exterior/" + id + ".png");
        const assetgen::sExteriorElement* place = exteriorPlace(id);
        ASSERT_NE(place, nullptr) << "no art";
        EXPECT_GE(place->left, 0);
        EXPECT_GE(place->top, 0);
        EXPECT_LE(place->left + place->width, assetgen::kExteriorFacadeWidth);
        EXPECT_LE(place->top + place->height, assetgen::kExteriorFacadeHeight);

        std::smatch sub;
        // The id can go into the pattern unescaped, since the record pattern admits just
        // lower-case letters, digits and underscores. The attributes must stand in this order in
        // the layout.
        ASSERT_TRUE(std::regex_search(view, sub,
                                      std::regex("Tag=\"" + id + "\"[^>]*Picture=\"game/ui/Exterior/" + id
                                                 + ".png\" Position=\"([0-9.]+) ([0-9.]+)\" Size=\"([0-9]+) ([0-9]+)\"")));
        // Turns the art's corner into the layout's centre: an element 100 wide at 40 from the
        // facade's left edge is expected at left + 90.
        EXPECT_DOUBLE_EQ(std::stod(sub[1]), left + place->left + place->width / 2);
        EXPECT_DOUBLE_EQ(std::stod(sub[2]), top + place->top + place->height / 2);
        EXPECT_EQ(std::stod(sub[3]), place->width);
        EXPECT_EQ(std::stod(sub[4]), place->height);
    }
    // Each record found its art above, so a longer element list means art that has no record.
    EXPECT_EQ(records, int(assetgen::exteriorElements().size())) << "every element is sold or owned";
}

TEST(ExteriorArt, ElementsAreOverlaysOfTheirPlacesSizeAndIconsAreRoundMedallions)
{
    const assetgen::cImage facade = assetgen::drawExteriorFacade();
    ASSERT_EQ(facade.width(), assetgen::kExteriorFacadeWidth);
    ASSERT_EQ(facade.height(), assetgen::kExteriorFacadeHeight);
    EXPECT_EQ(facade.pixel(assetgen::kExteriorFacadeWidth / 2, assetgen::kExteriorFacadeHeight / 2).a, 255);
    EXPECT_EQ(facade.pixel(0, 0).a, 0) << "rounded corners";

    std::map<std::string, std::vector<uint8_t>> icons;
    for (const assetgen::sExteriorElement& element : assetgen::exteriorElements())
    {
        SCOPED_TRACE(element.id);
        const assetgen::cImage picture = assetgen::drawExteriorElement(element.id);
        ASSERT_EQ(picture.width(), uint32_t(element.width));
        ASSERT_EQ(picture.height(), uint32_t(element.height));
        const double alpha = exteriorMeanAlpha(picture);
        // A blank picture would give 0 and a filled rectangle 1, so the two bounds rule out both.
        EXPECT_GT(alpha, 0.15) << "drawn";
        EXPECT_LT(alpha, 0.95) << "the facade shows around it";

        const assetgen::cImage icon = assetgen::drawExteriorIcon(element.id);
        ASSERT_EQ(icon.width(), 100u);
        ASSERT_EQ(icon.height(), 100u);
        // Clear at two opposite corners and solid in the middle, as a disc that fills the square
        // would be.
        EXPECT_EQ(icon.pixel(0, 0).a, 0);
        EXPECT_EQ(icon.pixel(99, 99).a, 0);
        EXPECT_EQ(icon.pixel(50, 50).a, 255);
        // Compares with the icons drawn so far and is stored afterwards, so each pair is compared
        // once and no icon meets itself.
        for (const auto& [other, bytes] : icons)
            EXPECT_NE(icon.bytes(), bytes) << "the same icon as " << other;
        icons[element.id] = icon.bytes();
    }
    // An unknown id must raise an error and not yield a blank picture.
    EXPECT_THROW(assetgen::drawExteriorElement("no_such_element"), std::invalid_argument);
}
