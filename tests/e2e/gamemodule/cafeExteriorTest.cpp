// The exterior shop in the played café, with real clicks on the headless
// clock. The HUD's exterior button slides the shop in with the café's facade
// above it; its six boxes fit the strip, so the wheel leaves it still; hovering a box previews its element on the facade; the flower
// boxes are bought through the confirmation and charged once, the painted
// sign the player cannot pay for is refused, and the bought flower boxes are
// in the saved café and stay there through the next visit. Screenshots of
// each stage are kept in the tests' folder.
#include "cafePlay.h"
#include "cafeVisits.h"
#include "tezTestImageReading.h"
#include "tezTestPaths.h"
#include "tezTestWait.h"
#include "tezTestXdotool.h"

#include <OgreImage.h>
#include <chrono>
#include <cstring>
#include <gtest/gtest.h>
#include <regex>
#include <string>

namespace
{
    using namespace std::chrono_literals;
    using cafePlay::CafePlay;
    using cafePlay::cPlayedCafe;
    using cafePlay::cStageShots;

    const int kExteriorSeries = 5;
    const int kExteriorSpeed = 12;
    const uint32_t kExteriorMoney = 1000;
    // The crystals follow the money at the head of the café save.
    const size_t kCrystalsAt = cafePlay::kMoneyAt + 4;

    // Window pixels of the 1024 x 768 layout: the HUD's exterior button, the
    // row of the shop's boxes (six centred: the scalloped awning, the painted
    // sign, the flower boxes, the lanterns, the bench, the bicycle rack), the
    // buy buttons' row and the confirmation's yes button.
    const int kExteriorButton[2] = {968, 430};
    const int kFlowerBoxesX = 437;
    // Once the flower boxes are bought five boxes are centred.
    const int kSignX = 362;
    const int kBoxStep = 150;
    const int kBoxIconY = 634;
    const int kExteriorBuyY = 720;
    const int kExteriorYes[2] = {427, 392};
    // The flower boxes' place on the facade, in window pixels.
    const int kFlowerBoxesOnFacade[4] = {224, 398, 800, 446};

    class CafeExterior : public CafePlay
    {
    protected:
        std::string logFrom(size_t _from) const
        {
            const std::string text = log();
            return text.substr(std::min(_from, text.size()));
        }

        bool waitFor(const std::string& _text, size_t _from)
        {
            return tez::test::waitUntil([&] { return logFrom(_from).find(_text) != std::string::npos; }, 60s);
        }

        // The share of pixels in the window rectangle _rect that differ
        // between two screenshots.
        double changedShare(const std::string& _before, const std::string& _after, const int* _rect)
        {
            const Ogre::Image before = tez::test::loadPng(_before);
            const Ogre::Image after = tez::test::loadPng(_after);
            if (before.getWidth() != after.getWidth() || before.getHeight() != after.getHeight()
                || before.getWidth() < size_t(_rect[2]) || before.getHeight() < size_t(_rect[3]))
                return -1;
            int changed = 0, all = 0;
            for (int y = _rect[1]; y < _rect[3]; ++y)
                for (int x = _rect[0]; x < _rect[2]; ++x, ++all)
                {
                    const Ogre::ColourValue a = before.getColourAt(x, y, 0);
                    const Ogre::ColourValue b = after.getColourAt(x, y, 0);
                    if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.1f)
                        ++changed;
                }
            return double(changed) / all;
        }

        // Whether the café save marks the exterior _id as bought.
        static bool savedAsBought(const std::string& _blob, const std::string& _id)
        {
            const uint32_t length = uint32_t(_id.size());
            std::string text(reinterpret_cast<const char*>(&length), 4);
            text += _id;
            const size_t at = _blob.find(text);
            return at != std::string::npos && at + text.size() < _blob.size() && _blob[at + text.size()] != 0;
        }
    };

    TEST_F(CafeExterior, HoverPreviewsAPurchaseChangesTheFacadeAndChargesOnceAndTheUnaffordableIsRefused)
    {
        ASSERT_EQ(0, play(60)) << log();
        std::string blob = saveBlob();
        ASSERT_FALSE(savedAsBought(blob, "flower_boxes"));
        ASSERT_TRUE(savedAsBought(blob, "awning0")) << "a new café owns its first awning";
        cafePlay::setLevel(blob, 8);
        std::memcpy(&blob[cafePlay::kMoneyAt], &kExteriorMoney, 4);
        uint32_t crystals = 0;
        std::memcpy(&crystals, &blob[kCrystalsAt], 4);
        setSaveBlob(blob);

        const std::string stem = std::string(tez::test::kTestsDir) + "/cafe_exterior";
        cStageShots shots(stem, kExteriorSeries);
        cPlayedCafe game(env(1000000), kExteriorSpeed, shots.series(), kExteriorSeries);
        ASSERT_TRUE(game.hasWindow()) << log();
        ASSERT_TRUE(tez::test::waitUntil([&] { return log().find("Game regime 8") != std::string::npos; }, 240s))
            << log();

        // The HUD may still be waking up: the button is clicked until the
        // shop has slid in.
        size_t at = log().size();
        ASSERT_TRUE(tez::test::waitUntil(
            [&] {
                game.clickAt(kExteriorButton[0], kExteriorButton[1]);
                return logFrom(at).find("Exterior shop shown with 6 boxes") != std::string::npos;
            },
            60s))
            << logFrom(at);
        tez::test::cXdotool pointer(cafePlay::gameWindow());
        pointer.moveTo(512, 200);
        ASSERT_TRUE(shots.keep("shown"));

        // Hovering the flower boxes shows them on the facade.
        at = log().size();
        pointer.moveTo(kFlowerBoxesX, kBoxIconY);
        ASSERT_TRUE(waitFor("Exterior shop previews flower_boxes", at)) << logFrom(at);
        ASSERT_TRUE(shots.keep("preview"));
        const std::string previewed = logFrom(at);
        EXPECT_GT(changedShare(stem + "_shown.png", stem + "_preview.png", kFlowerBoxesOnFacade), 0.1)
            << "the flower boxes appear under the windows\n" << previewed;

        // Bought: asked about at its price, then paid once.
        at = log().size();
        game.clickAt(kFlowerBoxesX, kExteriorBuyY);
        ASSERT_TRUE(waitFor("Exterior purchase asks about flower_boxes for 400 money", at)) << logFrom(at);
        ASSERT_TRUE(shots.keep("asked"));
        at = log().size();
        game.clickAt(kExteriorYes[0], kExteriorYes[1]);
        ASSERT_TRUE(waitFor("Exterior bought: flower_boxes for 400 money, 600 money", at)) << logFrom(at);
        // The bought box leaves the row.
        ASSERT_TRUE(waitFor("Exterior shop lists 5 boxes", at)) << logFrom(at);
        pointer.moveTo(512, 200);
        ASSERT_TRUE(shots.keep("bought"));
        EXPECT_GT(changedShare(stem + "_shown.png", stem + "_bought.png", kFlowerBoxesOnFacade), 0.1)
            << "the flower boxes stay on the facade";

        // The painted sign costs 1200: the buy click is refused and no
        // confirmation opens.
        at = log().size();
        game.clickAt(kSignX, kExteriorBuyY);
        ASSERT_TRUE(waitFor("Exterior shop: signboard1 refused, unaffordable", at)) << logFrom(at);
        ASSERT_TRUE(shots.keep("refused"));
        EXPECT_EQ(std::string::npos, logFrom(at).find("Exterior purchase asks about")) << logFrom(at);

        // The shop never lists more than six boxes, which fit the strip: a
        // wheel notch either way over the next box leaves the strip where it
        // stands.
        at = log().size();
        game.wheelAt(kSignX + kBoxStep, kBoxIconY, false);
        game.wheelAt(kSignX + kBoxStep, kBoxIconY, true);
        ASSERT_TRUE(waitFor("Exterior shop previews", at)) << "the pointer reached the boxes\n" << logFrom(at);
        EXPECT_EQ(std::string::npos, logFrom(at).find("scrolled the strip")) << logFrom(at);

        ASSERT_EQ(0, game.close()) << log();
        EXPECT_EQ(std::string::npos, log().find("Error")) << log();
        const std::string text = log();
        size_t bought = 0;
        for (size_t pos = text.find("Exterior bought: "); pos != std::string::npos;
             pos = text.find("Exterior bought: ", pos + 1))
            ++bought;
        EXPECT_EQ(1u, bought) << "one purchase, paid once";
        blob = saveBlob();
        EXPECT_EQ(kExteriorMoney - 400, cafePlay::countersOf(blob).money) << "the flower boxes' price, once";
        uint32_t crystalsAfter = 0;
        std::memcpy(&crystalsAfter, &blob[kCrystalsAt], 4);
        EXPECT_EQ(crystals, crystalsAfter);
        EXPECT_TRUE(savedAsBought(blob, "flower_boxes"));
        EXPECT_FALSE(savedAsBought(blob, "signboard1"));

        // The next visit restores the café with its flower boxes and saves
        // them again.
        ASSERT_EQ(0, play(60)) << log();
        EXPECT_TRUE(savedAsBought(saveBlob(), "flower_boxes"));
        EXPECT_EQ(std::string::npos, log().find("Error")) << log();
    }
}
