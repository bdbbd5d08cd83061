// A layout XML shown by the real UI component in ui_harness: a picture, an
// animated picture, a nine-slice frame and a turned, mirrored picture over a
// coloured background. The harness's screenshot is read back and checked; it
// stays next to the test binaries for a person to look at.
#include "uiRenderColours.h"
#include "tezTestDisplay.h"
#include "tezTestHarness.h"
#include "tezTestImageReading.h"
#include "tezTestLog.h"
#include "tezTestPaths.h"
#include "tezTestPixels.h"
#include "utils/tezTypes.h"

#include <OgreDataStream.h>
#include <OgreImage.h>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <set>

using namespace tez;

namespace
{
    using namespace tez::test::colours;
    // The eight frames of the 4 x 2 sheet, row by row.
    const Color FRAMES[8] = {Color(1, 0.5f, 0), Color(0.5f, 0, 1), Color(0, 0.5f, 0.5f), Color(0.5f, 0.5f, 0),
                             Color(1, 0.5f, 0.5f), Color(0.5f, 1, 0.5f), Color(0.25f, 0.25f, 1), Color(1, 1, 0.5f)};

    // Calls _texel once for each texel, x to the right and y down from the top-left corner. The
    // extension of _path chooses the file format.
    void writeImage(const std::string& _path, int _width, int _height, const std::function<Color(int, int)>& _texel)
    {
        Ogre::Image image(Ogre::PF_BYTE_RGBA, _width, _height);
        for (int y = 0; y < _height; ++y)
            for (int x = 0; x < _width; ++x)
                image.setColourAt(_texel(x, y), x, y, 0);
        image.save(_path);
    }

    // Writes three pictures and the layout that shows them. The layout names the pictures without
    // a folder, so the harness must be given _folder as well.
    std::string writeRenderLayout(const std::string& _folder)
    {
        // Four different quadrants make any turn or mirroring visible in the corners.
        writeImage(_folder + "/ui_layout_quadrants.png", 64, 64, [](int _x, int _y) {
            return _y < 32 ? (_x < 32 ? RED : GREEN) : (_x < 32 ? WHITE : BLUE);
        });
        // Integer division picks the cell: texel (70, 40) gives 1 * 4 + 2, frame 6.
        writeImage(_folder + "/ui_layout_sheet.png", 128, 64,
                   [](int _x, int _y) { return FRAMES[(_y / 32) * 4 + _x / 32]; });
        // Cells of 16 texels, the same as the layout's LUOffset and RDOffset, so each colour marks
        // one kind of slice: corner, edge or centre.
        writeImage(_folder + "/ui_layout_frame.png", 48, 48, [](int _x, int _y) {
            const int column = _x / 16, row = _y / 16;
            if (column == 1 && row == 1)
                return MAGENTA;
            return (column == 1 || row == 1) ? YELLOW : CYAN;
        });
        const std::string path = _folder + "/ui_render_layout.xml";
        std::ofstream(path)
            << "<Layout>\n"
               "  <Back Visible='1' Enable='1' Position='512 384' Size='1024 768' Color='FF336699'/>\n"
               "  <Picture Visible='1' Enable='1' Deep='1' Position='164 164' Size='128 128'"
               " Picture='ui_layout_quadrants.png'/>\n"
               "  <Animated Visible='1' Enable='1' Deep='1' Position='164 400' Size='64 64'"
               " Picture='ui_layout_sheet.png' AnimColumns='4' AnimRows='2' FramesCount='8' AnimLength='0.8'"
               " PlayAnimation='1'/>\n"
               "  <Frame Visible='1' Enable='1' Deep='1' Position='400 460' Size='200 120'"
               " Picture='ui_layout_frame.png' LUOffset='16 16' RDOffset='16 16'/>\n"
               "  <Turned Visible='1' Enable='1' Deep='1' Position='700 300' Size='128 64'"
               " Picture='ui_layout_quadrants.png' Angle='90' InverceX='1'/>\n"
               "</Layout>\n";
        return path;
    }

    ::testing::AssertionResult matchesColour(const Color& _expected, const Color& _actual)
    {
        return test::nearColour(_expected, _actual, 3.0f / 255);
    }

    // The index of the sheet frame _colour shows, or -1.
    int frameOf(const Color& _colour)
    {
        // Any two frame colours differ by at least 0.25 in some channel, far more than the
        // tolerance, so at most one entry can match.
        for (int i = 0; i < 8; ++i)
            if (matchesColour(FRAMES[i], _colour))
                return i;
        return -1;
    }

    // Each test gets its own folder and layout from SetUp, and each call of show starts a new
    // harness on that layout, so its animation begins anew.
    class LayoutRender : public tez::test::cImageReadingTest
    {
    protected:

        void SetUp() override
        {
            TEZ_REQUIRE_DISPLAY();
            mLayout = writeRenderLayout(mFolder.path());
        }

        // Shows the layout for _frames frames and loads the screenshot.
        Ogre::Image show(int _frames, const std::string& _screenshot)
        {
            const std::string path = std::string(test::kTestsDir) + "/" + _screenshot;
            // Removes the picture of an earlier run, which could otherwise be read as this run's
            // result if the harness saved nothing.
            std::remove(path.c_str());
            test::cHarness harness({mLayout, "--frames", std::to_string(_frames), "--screenshot", path},
                                   mFolder.path());
            // The file is read only after the harness has exited. ASSERT macros cannot be used
            // here, since the method returns a value.
            EXPECT_EQ(0, harness.waitForExit()) << "the harness failed";
            std::cout << "screenshot: " << path << std::endl;
            Ogre::Image image;
            std::ifstream* file = new std::ifstream(path, std::ios::binary);
            EXPECT_TRUE(file->good()) << "no screenshot at " << path;
            // The true hands the ifstream to the Ogre stream, which deletes it on closing; it must
            // not be deleted here too.
            Ogre::DataStreamPtr stream(new Ogre::FileStreamDataStream(path, file, true));
            image.load(stream, "png");
            return image;
        }

        test::cTempDir mFolder;
        std::string mLayout;
    };

}

TEST_F(LayoutRender, PicturesFrameAndTurnedMirroredControlOverABackground)
{
    const Ogre::Image shot = show(10, "ui_render_layout.png");
    // At this width one layout unit is one pixel, so the points below are given in layout units.
    ASSERT_EQ(1024u, shot.getWidth());
    auto pixel = [&](int _x, int _y) { return shot.getColourAt(_x, _y, 0); };

    EXPECT_TRUE(matchesColour(BACKGROUND, pixel(5, 5)));
    EXPECT_TRUE(matchesColour(BACKGROUND, pixel(1018, 762)));

    // The picture: centred on (164, 164), 128 units.
    EXPECT_TRUE(matchesColour(RED, pixel(110, 110)));
    EXPECT_TRUE(matchesColour(GREEN, pixel(218, 110)));
    EXPECT_TRUE(matchesColour(BLUE, pixel(218, 218)));
    EXPECT_TRUE(matchesColour(WHITE, pixel(110, 218)));
    // The picture ends at 164 + 64 = 228, so this point lies 4 units beyond its right edge.
    EXPECT_TRUE(matchesColour(BACKGROUND, pixel(232, 164)));

    // The animated picture shows one whole frame of its sheet.
    const int frame = frameOf(pixel(164, 400));
    EXPECT_NE(-1, frame) << "not a frame colour";
    // The control covers (132, 368)-(196, 432). This point and the next lie 4 units inside
    // opposite corners, so a cut across several sheet cells would give different indices.
    EXPECT_EQ(frame, frameOf(pixel(136, 372)));
    EXPECT_EQ(frame, frameOf(pixel(192, 428)));

    // The nine-slice frame over (300, 400)-(500, 520) with 16-unit borders.
    EXPECT_TRUE(matchesColour(CYAN, pixel(303, 403)));
    EXPECT_TRUE(matchesColour(CYAN, pixel(496, 516)));
    EXPECT_TRUE(matchesColour(YELLOW, pixel(400, 404)));
    EXPECT_TRUE(matchesColour(YELLOW, pixel(304, 460)));
    EXPECT_TRUE(matchesColour(YELLOW, pixel(313, 460)));
    // The left border ends at 300 + 16 = 316. Were the picture simply stretched, its left third
    // would reach to about 367 and this point would be yellow.
    EXPECT_TRUE(matchesColour(MAGENTA, pixel(327, 460)));
    EXPECT_TRUE(matchesColour(MAGENTA, pixel(400, 460)));

    // Turned by 90 degrees and mirrored: 64 wide, 128 tall around (700, 300).
    EXPECT_TRUE(matchesColour(RED, pixel(676, 246)));
    // Mirroring puts green and red on top, blue and white below. A quarter turn anticlockwise then
    // brings red to the top-left and white to the top-right. Without the mirroring, green and blue
    // would be on top.
    EXPECT_TRUE(matchesColour(WHITE, pixel(724, 246)));
    EXPECT_TRUE(matchesColour(BLUE, pixel(724, 354)));
    EXPECT_TRUE(matchesColour(GREEN, pixel(676, 354)));
    // The turned control spans x from 668 to 732. Unturned it would reach from 636 to 764 and
    // cover this point.
    EXPECT_TRUE(matchesColour(BACKGROUND, pixel(664, 300)));
    EXPECT_TRUE(matchesColour(BACKGROUND, pixel(700, 232)));
}

TEST_F(LayoutRender, AnimatedPictureMovesOnThroughItsSheet)
{
    // 0.8 s over eight frames at 60 engine frames a second: frame 2 after 0.2 s.
    std::set<int> frames;
    // The counts are 12 engine frames apart, 0.2 s or two sheet frames. First to last is 0.4 s,
    // half the animation, so it cannot come round to the same frame again.
    for (int count : {2, 14, 26})
    {
        const Ogre::Image shot = show(count, "ui_render_animation.png");
        frames.insert(frameOf(shot.getColourAt(164, 400, 0)));
    }
    // A colour outside the sheet enters the set as -1 and would count as one more frame, so it is
    // ruled out before the size is compared.
    EXPECT_EQ(0u, frames.count(-1)) << "every shot shows a sheet frame";
    EXPECT_EQ(3u, frames.size()) << "the frame changes as time passes";
}
