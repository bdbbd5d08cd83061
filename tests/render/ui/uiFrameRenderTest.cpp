// The UI frame through the real engine: frames in which nothing changed draw
// the last frame's vertices again without filling the buffer, and a change is
// on the screen in the next frame.
#include "uiRenderColours.h"
#include "uiRenderFixture.h"

#include "ui/uiSpriteManager.h"
#include "ui/views/uiPicture.h"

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
            delete mRoot;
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
