// The benchmarks' copy of a drawn UI takes its particle effects along: each
// draw call the kit made becomes a "ui_particles" line with the call's
// texture, blending and vertices, the texture a "picture" line, and a bare
// scene manager built from the copy draws the same picture. The copy is of
// the draw the window made, whatever the effect does after it.
#include "benchSceneCopy.h"
#include "benchUiCopy.h"
#include "pyroRenderFixture.h"
#include "Base/tOwnedView.h"
#include "core/tezEngine.h"
#include "scene/particles/pyroEffect.h"
#include "tezTestDiscard.h"
#include "tezTestUi.h"

#include <OgreCamera.h>
#include <OgreHardwarePixelBuffer.h>
#include <OgreRenderTexture.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreTextureManager.h>
#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace tez::test
{
    namespace
    {
        class PyroFrameCopy : public cPyroRenderTest
        {
        };

        const Color COPIED_RED(1, 0, 0, 1);

        // The lines of _text whose first word is _kind.
        std::vector<std::string> copyLinesOf(const std::string& _text, const std::string& _kind)
        {
            std::vector<std::string> found;
            std::istringstream lines(_text);
            for (std::string line; std::getline(lines, line);)
                if (line.rfind(_kind + " ", 0) == 0)
                    found.push_back(line);
            return found;
        }
    }

    TEST_F(PyroFrameCopy, anEffectIsCopiedAsTheQuadsItDrewAndTheCopyDrawsThem)
    {
        if (!isStarted())
            return;
        tOwnedView<cPyroEffect> effect(new cPyroEffect(nullptr, ""));
        effect->loadXML(
            layout("<Effect PyroFile='test/solid.pyro' Position='300 200' Visible='1' Enable='1'/>").get());
        effect->start(true, 0, nullptr, nullptr);
        for (int i = 0; i < 3; ++i)
            frame();
        benchUiCopy::sDrawnUi drawn;
        {
            benchUiCopy::cDrawnUi listener(*cEngine::getInstance()->getRenderWindow());
            renderAndRead();
            drawn = listener.drawn();
        }
        ASSERT_TRUE(nearColour(COPIED_RED, pixel(300, 200))) << "the engine draws the effect";
        // After the draw, as the engine's update may, the effect loses its
        // particles: the copy still holds the quad the window showed.
        effect->reset();

        Ogre::Viewport& viewport = *cEngine::getInstance()->getViewport();
        std::ostringstream copy;
        EXPECT_EQ(1, benchUiCopy::write(copy, viewport, drawn));
        const std::vector<std::string> draws = copyLinesOf(copy.str(), "ui_particles");
        const std::vector<std::string> pictures = copyLinesOf(copy.str(), "picture");
        ASSERT_EQ(1u, draws.size()) << copy.str();
        ASSERT_EQ(1u, pictures.size()) << copy.str();
        EXPECT_EQ(0u, copyLinesOf(copy.str(), "ui_special").size());

        // One quad by the layer's alpha, of the effect's texture, around the
        // effect's place (clip space: x -1 to 1 over 1024 pixels, y 1 to -1
        // over 768).
        std::istringstream fields(draws[0]);
        std::string mark, texture;
        int source = 0, dest = 0;
        size_t vertices = 0;
        fields >> mark >> texture >> source >> dest >> vertices;
        std::istringstream picture(pictures[0]);
        std::string pictureName;
        int width = 0, height = 0;
        picture >> mark >> pictureName >> width >> height;
        EXPECT_EQ(pictureName, texture);
        EXPECT_EQ(8, width);
        EXPECT_EQ(8, height);
        EXPECT_EQ(PyroParticles::PyroGraphics::BLEND_SOURCE_ALPHA, source);
        EXPECT_EQ(PyroParticles::PyroGraphics::BLEND_ONE_MINUS_SOURCE_ALPHA, dest);
        ASSERT_EQ(4u, vertices);
        float minX = 2, maxX = -2, minY = 2, maxY = -2;
        for (size_t i = 0; i < vertices; ++i)
        {
            float x = 0, y = 0, u = 0, v = 0;
            uint32_t colour = 0;
            ASSERT_TRUE(fields >> x >> y >> u >> v >> colour);
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
        EXPECT_NEAR((300 - SOLID_SIZE / 2) * 2 / 1024.0f - 1, minX, 0.01f);
        EXPECT_NEAR((300 + SOLID_SIZE / 2) * 2 / 1024.0f - 1, maxX, 0.01f);
        EXPECT_NEAR(1 - (200 + SOLID_SIZE / 2) * 2 / 768.0f, minY, 0.01f);
        EXPECT_NEAR(1 - (200 - SOLID_SIZE / 2) * 2 / 768.0f, maxY, 0.01f);

        // The copy drawn by a scene manager of its own into a texture of the
        // window's size: the effect's red square where the engine drew it.
        Ogre::SceneManager* bare = Ogre::Root::getSingleton().createSceneManager();
        Ogre::TexturePtr target = Ogre::TextureManager::getSingleton().createManual(
            "frame_copy_target", Ogre::RGN_DEFAULT, Ogre::TEX_TYPE_2D, 1024, 768, 0, Ogre::PF_BYTE_RGBA,
            Ogre::TU_RENDERTARGET);
        Ogre::RenderTexture* texturePlace = target->getBuffer()->getRenderTarget();
        Ogre::Viewport* bareViewport = texturePlace->addViewport(bare->createCamera("bare"));
        bareViewport->setBackgroundColour(Ogre::ColourValue::Black);
        std::vector<Ogre::AnimationState*> playing;
        const std::string file = mRun.userFolder() + "frame_copy.txt";
        std::ofstream(file) << copy.str();
        EXPECT_EQ(0, benchSceneCopy::read(file, *bare, *bareViewport, playing));
        texturePlace->update();
        Ogre::Image image;
        target->convertToImage(image);
        const Ogre::ColourValue inside = image.getColourAt(300, 200, 0);
        const Ogre::ColourValue outside = image.getColourAt(300 + SOLID_SIZE, 200, 0);
        EXPECT_NEAR(1.0f, inside.r, 0.02f);
        EXPECT_NEAR(0.0f, inside.g, 0.02f);
        EXPECT_NEAR(0.0f, outside.r, 0.02f);
        Ogre::TextureManager::getSingleton().remove(target);
        Ogre::Root::getSingleton().destroySceneManager(bare);
    }
}
