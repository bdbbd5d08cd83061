// The comics player's timeline: items appearing and fading on the scene
// clock, the camera over the pictures, the Next and Skip buttons, scene
// changes behind the fade, and frames in which no time passes.
#include "comicsFixture.h"

#include "ui/uiScavenger.h"
#include "ui/views/uiControl.h"
#include "ui/views/uiTextAnimButton.h"
#include "utils/tezCallStack.h"

#include <cmath>
#include <string>
#include <vector>

using comics::test::cComicsTest;
using comics::test::picture;

namespace
{
    // Exactly representable frame times keep the clocks free of rounding.
    constexpr tez::Float kDt = 1.0f / 64;

    tComicsPicture* flatPicture(const cComics& _comics, size_t _scene, size_t _index)
    {
        return dynamic_cast<tComicsPicture*>(_comics.getScenes().at(_scene).mPictures.at(_index));
    }
}

// An item shown at 2 s for 3 s, fading in at 2 and out at 4 alpha per second:
// its stay is shortened by the fade-out, it appears at 2 s from alpha 0, is
// opaque half a second later, starts to fade at 4.75 s and is gone at 5 s.
TEST_F(cComicsTest, AnItemFadesInStaysAndFadesOutOnTheSceneClock)
{
    writeComics("<Comics1><Scene1 TimeShowing=\"8\"><Pictures>" +
                picture("Item", "100 100", "TimeShow=\"2\" TimeShowing=\"3\" SpeedShowing=\"2\" SpeedHiding=\"4\"") +
                "</Pictures></Scene1></Comics1>");
    cComics& comics = play();
    tComicsPicture* item = flatPicture(comics, 0, 0);
    ASSERT_NE(nullptr, item);
    EXPECT_FLOAT_EQ(2.75f, item->getTimeShowing());
    EXPECT_FLOAT_EQ(-4.0f, item->getSpeedHiding());
    // The closing camera key stands at the scene's last event.
    EXPECT_FLOAT_EQ(4.75f, comics.getScenes()[0].mCameras.back().mTime);

    struct sCase
    {
        tez::Float time;
        bool visible;
        tez::Float minAlpha, maxAlpha;
    };
    const std::vector<sCase> cases = {
        {1.9f, false, 0.0f, 1.0f},   // not yet
        {2.1f, true, 0.0f, 0.3f},    // fading in from 0
        {2.6f, true, 1.0f, 1.0f},    // opaque after half a second
        {4.7f, true, 1.0f, 1.0f},    // still opaque before its fade-out
        {4.9f, true, 0.2f, 0.8f},    // fading out
        {5.1f, false, 0.0f, 0.0f},   // gone at 5 s
    };
    for (const sCase& c : cases)
    {
        runUntil(c.time, kDt);
        EXPECT_EQ(c.visible, item->isVisible()) << "at " << c.time << " s";
        if (c.visible || c.maxAlpha == 0.0f)
        {
            EXPECT_GE(item->getAlpha(), c.minAlpha - 1e-4f) << "at " << c.time << " s";
            EXPECT_LE(item->getAlpha(), c.maxAlpha + 1e-4f) << "at " << c.time << " s";
        }
    }
}

// Speeds of 0 show at full alpha at once and vanish within a frame; the
// signs in the file do not matter; without a stay the item lasts the scene.
TEST_F(cComicsTest, ItemSpeedsOfZeroOrNegativeSign)
{
    writeComics("<Comics1><Scene1 TimeShowing=\"6\"><Pictures>" +
                picture("At_once", "0 0", "TimeShow=\"1\" TimeShowing=\"2\"") +
                picture("Signed", "0 0", "TimeShow=\"1\" TimeShowing=\"2\" SpeedShowing=\"-4\" SpeedHiding=\"4\"") +
                picture("Stays", "0 0", "TimeShow=\"1\" SpeedShowing=\"4\"") + "</Pictures></Scene1></Comics1>");
    cComics& comics = play();
    // Children by index come ordered by name.
    tComicsPicture* atOnce = flatPicture(comics, 0, 0);
    tComicsPicture* signedItem = flatPicture(comics, 0, 1);
    tComicsPicture* stays = flatPicture(comics, 0, 2);
    EXPECT_FLOAT_EQ(4.0f, signedItem->getSpeedShowing());
    EXPECT_FLOAT_EQ(1.75f, signedItem->getTimeShowing());
    runUntil(1.0f + kDt, kDt);
    EXPECT_TRUE(atOnce->isVisible());
    EXPECT_FLOAT_EQ(1.0f, atOnce->getAlpha());
    EXPECT_LT(signedItem->getAlpha(), 0.5f);
    runUntil(3.0f + 3 * kDt, kDt);
    EXPECT_FALSE(atOnce->isVisible()) << "gone within a frame of its stay";
    runUntil(5.9f, kDt);
    EXPECT_FALSE(signedItem->isVisible());
    EXPECT_TRUE(stays->isVisible()) << "no stay: to the end of the scene";
}

// The camera: the position lerps between keys while the zoom is the scale
// of the key that ends the segment; a picture at the camera's point stays.
TEST_F(cComicsTest, TheCameraPlacesPicturesByItsKeys)
{
    writeComics("<Comics1><Scene1 TimeShowing=\"10\"><Pictures>" + picture("A", "100 50", "") +
                picture("B", "300 0", "") +
                "</Pictures><Cameras><K pos=\"0 0\" time=\"0\" scale=\"1\"/><K time=\"4\" scale=\"2\"/>"
                "<K pos=\"200 0\" time=\"6\"/></Cameras></Scene1></Comics1>");
    cComics& comics = play();
    const std::vector<cCameraProperty>& keys = comics.getScenes()[0].mCameras;
    ASSERT_EQ(4u, keys.size());
    EXPECT_FLOAT_EQ(2.0f, keys[2].mScale) << "an omitted scale carries over";
    EXPECT_FLOAT_EQ(6.0f, keys[3].mTime) << "the closing key at the last key";

    tComicsPicture* a = flatPicture(comics, 0, 0);
    tComicsPicture* b = flatPicture(comics, 0, 1);
    struct sCase
    {
        tez::Float time;
        tez::cVector2 a, b;
    };
    // Between 0 and 4 s the zoom is already 2; from 4 to 6 s the camera pans
    // from (0, 0) to (200, 0) at zoom 2; after 6 s it rests.
    const std::vector<sCase> cases = {
        {1.0f, {200, 100}, {600, 0}},
        {5.0f, {100, 100}, {500, 0}},
        {8.0f, {0, 100}, {400, 0}},
    };
    for (const sCase& c : cases)
    {
        runUntil(c.time, kDt);
        // Placed with the clock as it stood before this frame's step.
        frames(1, kDt);
        const tez::Float placedAt = comics.getTime() - kDt;
        ASSERT_NEAR(c.time, placedAt, 2 * kDt);
        EXPECT_NEAR(c.a.x, a->getPosition().x, 2.0f) << "at " << placedAt;
        EXPECT_NEAR(c.a.y, a->getPosition().y, 2.0f) << "at " << placedAt;
        EXPECT_NEAR(c.b.x, b->getPosition().x, 2.0f) << "at " << placedAt;
        EXPECT_NEAR(c.b.y, b->getPosition().y, 2.0f) << "at " << placedAt;
    }
}

// Frames in which no time passes change nothing: clock, camera and items stand.
TEST_F(cComicsTest, FramesWithoutTimeChangeNothing)
{
    writeComics("<Comics1><Scene1 TimeShowing=\"5\"><Pictures>" + picture("A", "100 0", "TimeShow=\"0.5\"") +
                "</Pictures><Cameras><K pos=\"0 0\" time=\"0\" scale=\"3\"/></Cameras></Scene1></Comics1>");
    cComics& comics = play();
    tComicsPicture* a = flatPicture(comics, 0, 0);
    frames(20, 0.0f);
    EXPECT_EQ(0.0f, comics.getTime());
    EXPECT_FALSE(a->isRunning());
    EXPECT_FLOAT_EQ(100.0f, a->getPosition().x) << "not placed by the camera";
    runUntil(0.5f, kDt);
    frames(1, kDt);
    const tez::Float time = comics.getTime();
    const tez::Float alpha = a->getAlpha();
    frames(20, 0.0f);
    EXPECT_EQ(time, comics.getTime());
    EXPECT_EQ(alpha, a->getAlpha());
}

// Next before any picture has started jumps to the first picture; then from
// picture to picture and, after the last, to the end of the scene. In a later
// scene Next first hurries the clock (100 times) to the next caption only.
TEST_F(cComicsTest, NextJumpsByPicturesAndHurriesToCaptions)
{
    const std::string text = "<MultilineTexts><T Localized=\"0\" String=\"hello\" TimeShow=\"2\"/></MultilineTexts>";
    writeComics("<Comics1><Scene1 TimeShowing=\"9\"><Pictures>" + picture("P1", "0 0", "TimeShow=\"1\"") +
                picture("P2", "0 0", "TimeShow=\"3\"") + "</Pictures>" + text +
                "</Scene1><Scene2 TimeShowing=\"9\">" + text + "</Scene2></Comics1>");
    cComics& comics = play();
    cComics::onNextButton(comics.getNextButton());
    EXPECT_FLOAT_EQ(1.0f, comics.getTime()) << "no picture started yet: the first one's time";
    frames(1, kDt);
    ASSERT_TRUE(flatPicture(comics, 0, 0)->isRunning());
    cComics::onNextButton(comics.getNextButton());
    EXPECT_FLOAT_EQ(3.0f, comics.getTime());
    frames(1, kDt);
    cComics::onNextButton(comics.getNextButton());
    EXPECT_FLOAT_EQ(9.0f, comics.getTime()) << "after the last picture: the scene's end";
    EXPECT_FLOAT_EQ(1.0f, comics.getTimeFactor());

    // The scene ends, the change waits for the fade, the next scene's clock starts.
    for (int i = 0; i < 200 && comics.getCurrentScene() == 0; ++i)
        frames(1, kDt);
    ASSERT_EQ(1u, comics.getCurrentScene());
    EXPECT_FALSE(comics.isSwitching());
    EXPECT_FALSE(flatPicture(comics, 0, 0)->isVisible()) << "the old scene's items are hidden";
    cComics::onNextButton(comics.getNextButton());
    EXPECT_FLOAT_EQ(cComics::FAST_FACTOR, comics.getTimeFactor());
    const tez::Float start = comics.getTime();
    frames(1, kDt);
    EXPECT_NEAR(start + kDt * cComics::FAST_FACTOR, comics.getTime(), 1e-4f);
    runUntil(2.0f, kDt);
    EXPECT_FLOAT_EQ(1.0f, comics.getTimeFactor()) << "normal again once the caption's time has passed";
    EXPECT_LT(comics.getTime(), 2.0f + kDt * cComics::FAST_FACTOR + 1e-4f);
}

// Skip ends the scene: on the last one the comics finishes in the next frames
// and deletes itself with its fade; a scene of no length ends at once, and
// the next scene still comes once the fade is idle.
TEST_F(cComicsTest, SkipAndEmptyScenesEndTheComics)
{
    writeComics("<Comics2><Scene1 TimeShowing=\"0\"/><Scene2 TimeShowing=\"30\"><Pictures>" +
                picture("P", "0 0", "") + "</Pictures></Scene2></Comics2>");
    cComics& comics = play(2);
    EXPECT_EQ(2, comics.getEpisode());
    frames(1, kDt);
    EXPECT_TRUE(comics.isSwitching()) << "a scene of no length ends in its first frame";
    for (int i = 0; i < 200 && cComics::getInstance() && comics.getCurrentScene() == 0; ++i)
        frames(1, kDt);
    ASSERT_NE(nullptr, cComics::getInstance()) << "the second scene was skipped";
    ASSERT_EQ(1u, comics.getCurrentScene());
    frames(3, kDt);
    cComics::onSkipButton(comics.getSkipButton());
    EXPECT_FLOAT_EQ(30.0f, comics.getTime());
    frames(2, kDt);
    EXPECT_EQ(nullptr, cComics::getInstance()) << "finished and deleted";
    mComics = nullptr;
}

// Loading: the layout's fade time, the side bars and their depth, and the
// error naming a missing episode or scene.
TEST_F(cComicsTest, LoadingReadsTheRootAndRefusesMissingEpisodes)
{
    writeComics("<Comics1><Scene1 TimeShowing=\"1\"/></Comics1>", "Deep=\"0\" FadeInTime=\"0.5\" FadeOutTime=\"0.2\"");
    {
        cComics& comics = play();
        EXPECT_FLOAT_EQ(0.2f, comics.getFadeOutTime());
        EXPECT_FALSE(comics.getRightBar()->isOwnVisible()) << "no right bar at depth 0";
        EXPECT_TRUE(comics.getLeftBar()->isOwnVisible());
        // The fade clears from black over half a second.
        EXPECT_NEAR(-2.0f, comics.getFade()->getSpeed(), 1e-5f);
        tez::discard(&comics);
        mComics = nullptr;
        frames(1, kDt);
    }
    for (const std::string& file : {std::string("<Comics2/>"), std::string("<Comics1><Scene2/></Comics1>")})
    {
        writeComics(file);
        mXml.removeAll();
        try
        {
            new cComics(mScreen, 1);
            ADD_FAILURE() << "no error for " << file;
        }
        catch (const tez::String& _trace)
        {
            EXPECT_NE(std::string::npos, _trace.find("cComics::cComics")) << _trace;
            EXPECT_NE(std::string::npos, tez::lastErrorCause().find("has no")) << tez::lastErrorCause();
        }
        tez::cScavenger::freeAll();
    }
}
