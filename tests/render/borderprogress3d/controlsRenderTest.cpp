// A nine-piece border with a tiled top edge, progress bars and the animated
// mascot in a 3D control, shown through the UI component in the running
// engine and checked on the window's pixels. The screenshot is kept next to
// the test binaries.
#include "core/tezEngine.h"
#include "tezTestDiscard.h"
#include "tezTestEngine.h"
#include "tezTestPaths.h"
#include "tezTestUi.h"
#include "ui/views/uiBorder.h"
#include "ui/views/uiControl3d.h"
#include "ui/views/uiProgressFloat.h"
#include "utils/tezConstants.h"
#include "utils/tezGlobals.h"

#include <OgreAnimationState.h>
#include <OgreImage.h>
#include <OgreRenderWindow.h>
#include <OgreTextureManager.h>
#include <gtest/gtest.h>
#include <iostream>

using namespace tez;

namespace
{
    // The step handed to processFrame, so the frame counts below translate into engine time: 30
    // frames are half a second.
    const Float kFrame = 1.0f / 60;

    // A texture of the game data painted by _paint(x, y).
    template <typename F>
    void makeTexture(const String& _name, Ogre::uint32 _width, Ogre::uint32 _height, F _paint)
    {
        // The image gets its own memory of four bytes per pixel, and the loops below set each
        // pixel once, row by row.
        Ogre::Image image(Ogre::PF_BYTE_RGBA, _width, _height);
        for (Ogre::uint32 y = 0; y < _height; ++y)
            for (Ogre::uint32 x = 0; x < _width; ++x)
                image.setColourAt(_paint(x, y), x, y, 0);
        // Stored under the name that the layouts give as Picture. The test makes its textures
        // before it loads the views that use them.
        Ogre::TextureManager::getSingleton().loadImage(_name, GAME_DATA_GROUP, image);
    }

    // Any two of these colours differ by at least 1 in the sum of their channels, ten times the
    // tolerance of isNot, so one cannot pass for another.
    const Color kRed(1, 0, 0), kYellow(1, 1, 0), kGreen(0, 1, 0), kBlue(0, 0, 1);
    const Color kCyan(0, 1, 1), kMagenta(1, 0, 1), kWhite(1, 1, 1), kGrey(0.5f, 0.5f, 0.5f);

    // 64x64, cut 16 in from every edge: red corners, green edges, a blue
    // middle; the top edge's strip is yellow on its left half.
    void makeFrameTexture()
    {
        makeTexture("border_frame.png", 64, 64, [](Ogre::uint32 _x, Ogre::uint32 _y) {
            // The inner range is 16 to 47 on both axes. A pixel inside on both is the middle,
            // outside on both a corner, and inside on just one an edge.
            const Bool innerX = _x >= 16 && _x < 48, innerY = _y >= 16 && _y < 48;
            if (innerX && innerY)
                return kBlue;
            if (!innerX && !innerY)
                return kRed;
            // Only edge pixels get here. (20, 8) lies in the top strip's left half and is yellow,
            // (40, 8) is green, and (8, 30) on the left edge is green because its y is not below
            // 16.
            return _y < 16 && _x < 32 ? kYellow : kGreen;
        });
    }

    // The window's pixels as drawn.
    class cShot
    {
    public:
        // Copies the picture at once, so a shot keeps its frame while the engine draws on. The
        // size is widened to size_t before multiplying.
        explicit cShot(Ogre::RenderWindow* _window)
            : mWidth(_window->getWidth()), mHeight(_window->getHeight()), mPixels(size_t(mWidth) * mHeight * 4)
        {
            // The box only describes the memory of mPixels and does not own it, so the vector has
            // to have its full size by now.
            Ogre::PixelBox box(mWidth, mHeight, 1, Ogre::PF_BYTE_RGBA, mPixels.data());
            // The first box is the region of the window to read and the second the memory to fill.
            // One box serves for both because the whole window is copied at its own size.
            _window->copyContentsToMemory(box, box);
        }

        Color at(unsigned _x, unsigned _y) const
        {
            // Rows lie one after another with four bytes per pixel: in a window 1024 wide, (2, 1)
            // starts at byte (1024 + 2) * 4 = 4104. The coordinates have to lie inside the window.
            // The fourth byte is left out.
            const uint8_t* p = &mPixels[(size_t(_y) * mWidth + _x) * 4];
            return Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f);
        }

        // Pixels of the rectangle that differ from _colour.
        int countOther(unsigned _left, unsigned _top, unsigned _right, unsigned _bottom, const Color& _colour) const
        {
            // The right and bottom limits are excluded, so 495..705 by 225..275 covers 210 * 50 =
            // 10500 pixels.
            int count = 0;
            for (unsigned y = _top; y < _bottom; ++y)
                for (unsigned x = _left; x < _right; ++x)
                    count += isNot(at(x, y), _colour);
            return count;
        }

        // Pixels of the rectangle that differ between two shots.
        int countChanged(const cShot& _other, unsigned _left, unsigned _top, unsigned _right, unsigned _bottom) const
        {
            // Both shots are read at the same coordinates, each through its own width.
            int count = 0;
            for (unsigned y = _top; y < _bottom; ++y)
                for (unsigned x = _left; x < _right; ++x)
                    count += isNot(at(x, y), _other.at(x, y));
            return count;
        }

        static Bool isNot(const Color& _a, const Color& _b)
        {
            // The three channel differences are added up and alpha is ignored. Grey 0.5 read back
            // as 128 / 255 = 0.502 differs by about 0.006 in total, well under the limit, which
            // leaves room for rounding.
            return std::fabs(_a.r - _b.r) + std::fabs(_a.g - _b.g) + std::fabs(_a.b - _b.b) > 0.1f;
        }

    private:
        unsigned mWidth;
        unsigned mHeight;
        // Has to stay declared after mWidth and mHeight: members are initialised in the order of
        // declaration, and the constructor computes this size from the other two.
        std::vector<uint8_t> mPixels;
    };

    ::testing::AssertionResult near(const Color& _expected, const Color& _actual)
    {
        // Gives an AssertionResult instead of a Bool, so a failing EXPECT_TRUE prints both
        // colours.
        if (!cShot::isNot(_expected, _actual))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "expected (" << _expected.r << ", " << _expected.g << ", "
                                             << _expected.b << "), drawn (" << _actual.r << ", " << _actual.g
                                             << ", " << _actual.b << ")";
    }

    class ControlsRender : public test::cEngineTest
    {
    protected:
        ControlsRender() : cEngineTest("Talvory/ControlsRenderTest")
        {
            // Set in the constructor because gtest runs it before SetUp.
            mGame.mWithComponentUI = true;
        }
    };
}

TEST_F(ControlsRender, BorderProgressBarsAndAnimatedMeshThroughTheUIComponent)
{
    cApplication& app = mRun.application();
    Ogre::RenderWindow* window = cEngine::getInstance()->getRenderWindow();
    Color background(0, 0, 0, 1);
    // The configured clear colour is looked up, so the checks for empty places compare with what
    // the game really uses.
    iConstants::getInstance()->getPropertyT("graph", "back_color", background);

    makeFrameTexture();
    // Two colours tell cropping from squeezing: a bar that squeezed the whole picture into its
    // filled half would show magenta near the moving edge.
    makeTexture("progress_bar.png", 128, 32, [](Ogre::uint32 _x, Ogre::uint32) { return _x < 64 ? kCyan : kMagenta; });
    makeTexture("progress_lid.png", 8, 8, [](Ogre::uint32, Ogre::uint32) { return kWhite; });

    // The views of this test hang below this root, so discarding it at the end takes them along.
    cView* root = new cView(nullptr);
    root->show();
    root->enable();
    // Over (100, 100)-(300, 200); the top edge repeats its strip every 32 units.
    test::loadView<cBorder>(root, "<b Visible='1' Picture='border_frame.png' Position='200 150' Size='200 100' "
                                  "Deep='1' SliceTopLeft='16 16' SliceBottomRight='16 16' TileTop='1'/>");
    // Half full from the left over x 500..700: the picture's left half, not
    // the whole picture squeezed; the lid at x 600.
    cProgressFloat* half = test::loadView<cProgressFloat>(
        root, "<p Visible='1' Picture='progress_bar.png' Position='600 150' Size='200 40' Deep='2' Side='1' "
              "ProgressCurrentValue='50'><Lid Visible='1' Picture='progress_lid.png' Size='8 8' Deep='3'/></p>");
    // A maximum of 0: an empty bar without lid.
    cProgressFloat* none = test::loadView<cProgressFloat>(
        root, "<p Visible='1' Picture='progress_bar.png' Position='600 250' Size='200 40' Deep='2' "
              "ProgressMaxValue='0' ProgressCurrentValue='10'><Lid Visible='1' Picture='progress_lid.png' Size='8 8' "
              "Deep='3'/></p>");
    // The mascot, 160 units tall standing at (512, 600) in front of a grey panel.
    test::loadView<cControl>(root, "<c Visible='1' Position='512 500' Size='300 300' Color='FF808080' Deep='5'/>");
    // Its Deep of 10 against the panel's 5 puts the mascot in front, as the lid's 3 does over the
    // bar's 2.
    cControl3d* mascot = test::loadView<cControl3d>(
        root, "<m Visible='1' Enable='1' Mesh='models/mascot.mesh' Animation='models/mascot.skeleton' "
              "Position='512 600' Scale='80 80 80' Yaw='180' Deep='10'/>");
    ASSERT_NE(nullptr, mascot->getEntity());
    mascot->playAnimation("Idle", true, false);
    for (int i = 0; i < 30; ++i)
        ASSERT_TRUE(app.processFrame(kFrame));

    // Kept until the end of the test, since the waving shot is compared with it.
    const cShot idle(window);
    EXPECT_TRUE(near(kRed, idle.at(104, 104))) << "top-left corner";
    // The top edge runs from x 116 to 284 between the corners. The first tile is yellow over
    // 116..131 and green over 132..147, and the second starts at 148.
    EXPECT_TRUE(near(kYellow, idle.at(123, 108))) << "first tile, left half";
    EXPECT_TRUE(near(kGreen, idle.at(139, 108))) << "first tile, right half";
    EXPECT_TRUE(near(kYellow, idle.at(155, 108))) << "second tile";
    // The edge is 168 wide, which is five tiles of 32 and a rest of 8. The sixth starts at 276 and
    // has room only for the yellow part; a squeezed tile would turn green at 280.
    EXPECT_TRUE(near(kYellow, idle.at(280, 108))) << "the cropped last tile shows the strip's left";
    EXPECT_TRUE(near(kGreen, idle.at(108, 150))) << "left edge";
    EXPECT_TRUE(near(kBlue, idle.at(200, 150))) << "middle";
    EXPECT_TRUE(near(kRed, idle.at(296, 196))) << "bottom-right corner";
    EXPECT_TRUE(near(background, idle.at(95, 150))) << "outside the border";

    EXPECT_TRUE(near(kCyan, idle.at(520, 150))) << "the bar's kept half";
    // x 590 is 90 of 200 along the bar, picture column 57, still cyan. With the whole picture
    // squeezed into 100 units it would be column 115, magenta.
    EXPECT_TRUE(near(kCyan, idle.at(590, 150))) << "the bar's kept half";
    EXPECT_TRUE(near(kWhite, idle.at(600, 150))) << "the lid at the moving edge";
    EXPECT_TRUE(near(background, idle.at(650, 150))) << "the bar's cut half";
    EXPECT_TRUE(half->getLid()->isOwnVisible());
    // The rectangle is the bar's area with 5 pixels of margin around it, and not one pixel may
    // differ from the background.
    EXPECT_EQ(0, idle.countOther(495, 225, 705, 275, background)) << "the bar with maximum 0";
    // The layout says Visible='1' for this lid too, so it is the empty bar that hides it.
    EXPECT_FALSE(none->getLid()->isOwnVisible());

    EXPECT_TRUE(near(kGrey, idle.at(370, 360))) << "the panel behind the mascot";
    // The rectangle lies wholly on the grey panel, so pixels of another colour belong to the
    // mascot. The upper limit is the whole area, 36000, so some grey must still show around the
    // figure.
    const int mascotPixels = idle.countOther(412, 430, 612, 610, kGrey);
    EXPECT_GT(mascotPixels, 3000) << "the mascot in front of the panel";
    EXPECT_LT(mascotPixels, 200 * 180) << "the mascot in front of the panel";

    // Waving, cross-faded from idling over the blend time.
    mascot->playAnimation("Wave", false, true);
    // The animation being left is still held while the fade lasts.
    EXPECT_NE(nullptr, mascot->getPreviousAnimation());
    // A quarter of a second, which has to be enough for the whole blend: afterwards the old
    // animation is gone and the new one has full weight.
    for (int i = 0; i < 15; ++i)
        ASSERT_TRUE(app.processFrame(kFrame));
    EXPECT_EQ(nullptr, mascot->getPreviousAnimation());
    EXPECT_FLOAT_EQ(1, mascot->getCurrentAnimation()->getWeight());
    for (int i = 0; i < 30; ++i)
        ASSERT_TRUE(app.processFrame(kFrame));
    const cShot waving(window);
    EXPECT_GT(waving.countChanged(idle, 362, 380, 662, 620), 300) << "the raised arm";
    EXPECT_TRUE(near(kBlue, waving.at(200, 150))) << "the 2D controls stay";
    const std::string screenshot = std::string(test::kTestsDir) + "/border_progress_3d.png";
    window->writeContentsToFile(screenshot);
    std::cout << "screenshot: " << screenshot << std::endl;

    // Stopped at its end, the mascot stands still.
    for (int i = 0; i < 60; ++i)
        ASSERT_TRUE(app.processFrame(kFrame));
    // Since Wave began 15 + 30 + 60 = 105 frames have passed, 1.75 seconds, by which time it must
    // have run out.
    EXPECT_FALSE(mascot->isAnimationPlaying());
    // The views go while the engine is still up, and only then is the application shut down.
    tez::test::discardNow(root);
    app.shutdown();
}
