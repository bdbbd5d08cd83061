// The UI frame through the real engine: frames in which nothing changed draw
// the last frame's vertices again without filling the buffer, a change is on
// the screen in the next frame, and the debug overlay's batch and triangle
// counts include the UI's draws.
#include "uiRenderColours.h"
#include "tezTestDiscard.h"
#include "uiRenderFixture.h"

#include "core/tezEngine.h"
#include "core/tezEngineDebug.h"
#include "tezTestWait.h"
#include "ui/uiSpriteManager.h"
#include "ui/views/uiPicture.h"

#include <OgreOverlayElement.h>
#include <OgreOverlayManager.h>
#include <OgreRenderWindow.h>
#include <regex>

using namespace tez;
using namespace tez::test;
using namespace tez::test::colours;

namespace
{
    class UIFrameRender : public cUIRenderFixture
    {
    protected:
        UIFrameRender() { mGame.mWithComponentUI = true; }

        void SetUp() override
        {
            cUIRenderFixture::SetUp();
            if (!isStarted())
                return;
            mRed = makeTexture("ui_frame_red", 16, 16, [](int, int) { return RED; });
            mGreen = makeTexture("ui_frame_green", 16, 16, [](int, int) { return GREEN; });
            mRoot = new cView(nullptr);
            mRoot->show();
            mRoot->enable();
            // Textures alternate in draw order: one batch per picture.
            for (int i = 0; i < 4; ++i)
            {
                cPicture* picture = new cPicture(mRoot);
                picture->setPicture(i % 2 ? mGreen : mRed);
                picture->setSize(cVector2(64, 64));
                picture->setPosition(Float(100 + 200 * i), 100);
                picture->show();
                picture->enable();
                mPictures.push_back(picture);
            }
        }

        void TearDown() override
        {
            // The pictures and the textures go before the engine does.
            discardNow(mRoot);
            mRoot = nullptr;
            mRed.reset();
            mGreen.reset();
            cUIRenderFixture::TearDown();
        }

        // A UI frame, then the drawing of its records read back.
        void frameAndRead()
        {
            processFrame();
            renderAndRead();
        }

        static const cSpriteManager& batcher() { return *cSpriteManager::getInstance(); }

        Ogre::TexturePtr mRed;
        Ogre::TexturePtr mGreen;
        cView* mRoot = nullptr;
        std::vector<cPicture*> mPictures;
    };

    // The same UI with the engine in debug mode and the full statistics panel shown.
    class UIFrameStatistics : public UIFrameRender
    {
    protected:
        UIFrameStatistics() { mGame.mDebug = true; }

        void SetUp() override
        {
            UIFrameRender::SetUp();
            if (!isStarted())
                return;
            ASSERT_NE(nullptr, cEngine::getInstance()->getDebug());
            cEngine::getInstance()->getDebug()->setOverlayVisible(true, false);
            // Forty pictures in all, textures still alternating: forty batches,
            // more triangles than the panel's changing text can hide.
            for (int i = 4; i < PICTURES; ++i)
            {
                cPicture* picture = new cPicture(mRoot);
                picture->setPicture(i % 2 ? mGreen : mRed);
                picture->setSize(cVector2(8, 8));
                picture->setPosition(Float(20 + 20 * i), 600);
                picture->show();
                picture->enable();
            }
        }

        static const long PICTURES = 40;
        // The panel's text is drawn too, two triangles a letter: the frame
        // rates in it change their length with the machine's speed, so the
        // letters are counted with the triangles. What is left is a frame's
        // lag between a caption and the count it is drawn in.
        static const long TEXT_NOISE = 24;

        struct sCounts
        {
            long mBatches;
            long mTriangles;
            long mLetters;   // of the panel's captions
            bool operator==(const sCounts& _other) const
            {
                return mBatches == _other.mBatches && mTriangles == _other.mTriangles && mLetters == _other.mLetters;
            }
        };

        // The letters of the full panel's captions.
        static long panelLetters()
        {
            long letters = 0;
            for (const char* element : {"Core/AverageFps", "Core/CurrFps", "Core/BestFps", "Core/WorstFps",
                                        "Core/NumTris", "Core/NumBatches"})
                letters += long(
                    Ogre::OverlayManager::getSingleton().getOverlayElement(element)->getCaption().asUTF8().size());
            return letters;
        }

        // The number the caption of _element ends with ("Batch Count: 12").
        static long shownCount(const char* _element)
        {
            const String caption =
                Ogre::OverlayManager::getSingleton().getOverlayElement(_element)->getCaption().asUTF8();
            std::smatch match;
            const std::regex number("([0-9]+)$");
            return std::regex_search(caption, match, number) ? std::stol(match[1]) : -1;
        }

        // Frames until the panel shows the same counts twice running (the UI's
        // records reach the screen a frame after they were collected).
        sCounts steadyCounts()
        {
            sCounts last{-1, -1, -1}, now{-2, -2, -2};
            EXPECT_TRUE(waitUntil(
                [&] {
                    last = now;
                    now = {shownCount("Core/NumBatches"), shownCount("Core/NumTris"), panelLetters()};
                    return now == last && now.mBatches >= 0;
                },
                kWaitLimit, [this] { processFrame(); }));
            return now;
        }
    };
}

TEST_F(UIFrameStatistics, TheDebugPanelCountsTheUIsBatchesAndTriangles)
{
    mRoot->hide();
    const sCounts without = steadyCounts();
    mRoot->show();
    const sCounts with = steadyCounts();
    ASSERT_EQ(size_t(PICTURES), batcher().getBatches().size()) << "textures alternate: one batch per picture";
    EXPECT_EQ(without.mBatches + PICTURES, with.mBatches) << "one batch for each picture";
    const long textChange = 2 * (with.mLetters - without.mLetters);
    EXPECT_NEAR(without.mTriangles + 2 * PICTURES + textChange, with.mTriangles, TEXT_NOISE)
        << "two triangles for each picture";

    // A still frame draws, and counts, the same again.
    const size_t fills = batcher().getFillCount();
    processFrame();
    processFrame();
    EXPECT_EQ(fills, batcher().getFillCount());
    EXPECT_EQ(with.mBatches, shownCount("Core/NumBatches"));
}

TEST_F(UIFrameRender, AControlDestroyedBetweenTheUIFrameAndTheDrawIsNotRead)
{
    frameAndRead();
    ASSERT_TRUE(sameColour(GREEN, pixel(300, 100)));

    // The UI frame hands over the records of the moved picture and the
    // others; one of them goes before they are drawn.
    mPictures[0]->setPosition(100, 300);
    processFrame();
    discardNow(mPictures[1]);
    mPictures.erase(mPictures.begin() + 1);
    renderAndRead();
    EXPECT_FALSE(sameColour(GREEN, pixel(300, 100))) << "the destroyed picture is not drawn";
    EXPECT_TRUE(sameColour(RED, pixel(100, 300))) << "the others are, as they are now";
    EXPECT_TRUE(sameColour(GREEN, pixel(700, 100)));
}

TEST_F(UIFrameRender, TheUIsDrawsCountInTheWindowsFrameStatistics)
{
    // Nothing but the UI draws: no scene object, no overlay.
    for (int i = 0; i < 3; ++i)
        processFrame();
    const Ogre::RenderTarget::FrameStats& stats = cEngine::getInstance()->getRenderWindow()->getStatistics();
    EXPECT_EQ(4u, stats.batchCount) << "one batch for each picture";
    EXPECT_EQ(8u, stats.triangleCount) << "two triangles for each picture";
}

TEST_F(UIFrameRender, StillFramesDrawTheLastVerticesAgain)
{
    frameAndRead();
    EXPECT_TRUE(sameColour(RED, pixel(100, 100)));
    EXPECT_TRUE(sameColour(GREEN, pixel(300, 100)));
    ASSERT_EQ(4u, batcher().getBatches().size());
    const size_t fills = batcher().getFillCount();

    for (int i = 0; i < 3; ++i)
        frameAndRead();
    EXPECT_EQ(fills, batcher().getFillCount()) << "nothing changed: the buffer is not filled";
    EXPECT_EQ(4u, batcher().getBatches().size());
    EXPECT_TRUE(sameColour(RED, pixel(100, 100))) << "the repeated frame still shows the UI";
    EXPECT_TRUE(sameColour(GREEN, pixel(700, 100)));
    std::cout << "screenshot: " << saveScreenshot("ui_frame_still.png") << std::endl;

    mPictures[0]->setPosition(100, 300);
    frameAndRead();
    EXPECT_EQ(fills + 1, batcher().getFillCount());
    EXPECT_TRUE(sameColour(RED, pixel(100, 300))) << "the moved picture is drawn where it went";
    EXPECT_FALSE(sameColour(RED, pixel(100, 100)));

    mPictures[1]->hide();
    frameAndRead();
    EXPECT_EQ(2u, batcher().getBatches().size()) << "the two red pictures now follow each other: one batch";
    EXPECT_FALSE(sameColour(GREEN, pixel(300, 100))) << "a hidden picture leaves the screen";
}
