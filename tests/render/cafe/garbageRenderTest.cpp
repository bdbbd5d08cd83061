// A garbage pile in the running engine over scene1's room: the player's
// click, found by the café's picking under the real pointer, starts its
// removal and takes every pointing arrow away; the pile grows and fades out
// frame by frame over the floor and ends hidden. The screenshots stay next to the test binaries for a person
// to look at.
#include "Effects/cArrowEffect.h"
#include "Game/cTutorial.h"
#include "Game/scene/cGamePickStrategy.h"
#include "Game/scene/cGamePole.h"
#include "Game/scene/cGarbage.h"
#include "core/tezEngine.h"
#include "scene/picking/pickManager.h"
#include "scene/sceneHost.h"
#include "scene/sceneScene.h"
#include "tezTestCafeGround.h"
#include "tezTestPixels.h"
#include "tezTestUi.h"
#include "tezTestXdotool.h"

#include <OgreHardwarePixelBuffer.h>
#include <OgreMaterialManager.h>
#include <OgreMeshManager.h>
#include <OgrePass.h>
#include <OgreRenderWindow.h>
#include <OgreTechnique.h>
#include <OgreTextureManager.h>

#include <iostream>
#include <memory>
#include <vector>

using namespace tez;
using namespace tez::test;

namespace
{
    const char* const kGarbagePileMaterial = "GarbageRenderPile";
    const char* const kGarbagePileMesh = "garbage_render_pile";
    // The pile's colour, far from the room's.
    const Color kGarbagePileColour(1, 0, 1, 1);
    // Frames of 1/60 s before the test gives up waiting: the removal takes 60.
    const int kGarbageFrameLimit = 600;

    class GarbageRender : public cCafeGroundOnlyTest
    {
    protected:
        GarbageRender() : cCafeGroundOnlyTest("Talvory/GarbageRender") {}

        void SetUp() override
        {
            cCafeGroundOnlyTest::SetUp();
            if (!isStarted())
                return;
            mPole->resetCells();
            mPicking = std::make_unique<cGamePickStrategy>(mVisit.get<iSceneHost>());
            mPicking->setSceneSource([this] { return mScene.get(); });
            cPickManager::getInstance()->setCustomStrategy(mPicking.get());
            if (Ogre::MaterialManager::getSingleton().resourceExists(kGarbagePileMaterial, Ogre::RGN_DEFAULT))
                return;
            // A flat magenta square facing +z, drawn blended so that its fade shows.
            Ogre::MeshManager::getSingleton().createPlane(kGarbagePileMesh, Ogre::RGN_DEFAULT, Ogre::Plane(Vector3::UNIT_Z, 0),
                                                          12, 12, 1, 1, true, 1, 1, 1, Vector3::UNIT_Y);
            Ogre::TexturePtr texture = Ogre::TextureManager::getSingleton().createManual(
                "garbage_render_pile", Ogre::RGN_DEFAULT, Ogre::TEX_TYPE_2D, 8, 8, 0, Ogre::PF_BYTE_RGBA);
            texture->getBuffer()->blitFromMemory(paintImage(8, 8, [](int, int) { return kGarbagePileColour; }).getPixelBox());
            Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().create(kGarbagePileMaterial, Ogre::RGN_DEFAULT);
            Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
            pass->setLightingEnabled(false);
            pass->setCullingMode(Ogre::CULL_NONE);
            pass->setSceneBlending(Ogre::SBT_TRANSPARENT_ALPHA);
            pass->setDepthWriteEnabled(false);
            pass->createTextureUnitState("garbage_render_pile");
        }

        void TearDown() override
        {
            if (isStarted())
                cPickManager::getInstance()->restoreDefaultStrategy();
            cCafeGroundOnlyTest::TearDown();
        }

        // A shown pile _name standing on the floor cell (_column, _row), facing the camera.
        cGarbage* shownPile(const std::string& _name, int _column, int _row)
        {
            cGarbage* pile = new cGarbage(_name, mVisit);
            pile->loadXML(layout("<node name='" + _name + "' Hoverable='true' ClickPriority='4' MaskSize='60 60' CellX='" +
                                 std::to_string(_column) + "' CellY='" + std::to_string(_row) + "'>"
                                 "<position x='0' y='6' z='0'/><entity meshFile='" + std::string(kGarbagePileMesh) +
                                 "'><subentities><subentity index='0' materialName='" + kGarbagePileMaterial +
                                 "'/></subentities></entity></node>")
                              .get(),
                          0);
            mScene->addActor(pile);
            pile->setOrientation(mScene->getActor("Camera")->getOrientation());
            pile->setVisible(true, false);
            pile->setEnabled(true, true);
            return pile;
        }

        // The window pixel the middle of _pile is drawn at.
        Ogre::Vector2 pixelOf(const cGarbage& _pile) const
        {
            return windowPixelOf(_pile.getSceneNode()->_getDerivedPosition());
        }

        // What the window shows at _at after one more frame.
        Color colourAfterFrame(const Ogre::Vector2& _at)
        {
            EXPECT_TRUE(mRun.frame());
            mPixels.read(cEngine::getInstance()->getRenderWindow(), true);
            return mPixels.pixel(int(_at.x), int(_at.y));
        }

        // Frames until _done holds; false after kGarbageFrameLimit frames.
        template <typename T>
        bool framesUntil(T _done)
        {
            for (int frame = 0; frame < kGarbageFrameLimit; ++frame)
            {
                if (_done())
                    return true;
                if (!mRun.frame())
                    return false;
            }
            return _done();
        }

        // Made once the engine's scene host stands.
        std::unique_ptr<cGamePickStrategy> mPicking;
        cWindowPixels mPixels;
    };
}

TEST_F(GarbageRender, AClickedPileFadesOutOverTheFloorAndEndsHidden)
{
    if (!isStarted())
        return;
    cGarbage* pile = shownPile("Pile", 12, 10);
    // Another pile the tutorial points at, far from the pointer.
    cGarbage* other = shownPile("Other", 6, 14);
    new cArrowEffect(mTutorial, *mKit, "game/effects/ButtonArrow.xml", other);
    ASSERT_EQ(1u, cArrowEffect::getArrows().size());
    const Ogre::Vector2 at = pixelOf(*pile);
    const Color shown = colourAfterFrame(at);
    ASSERT_TRUE(nearColour(kGarbagePileColour, shown, 0.05f)) << "the pile covers the floor";
    std::cout << "screenshot: " << mPixels.save("garbage_shown.png") << std::endl;

    const cXdotool pointer(cEngine::getInstance()->getRenderWindow());
    pointer.moveTo(int(at.x), int(at.y));
    ASSERT_TRUE(framesUntil([&] { return pile->isHovered(); })) << "the café's picking never found the pile";
    pointer.click();
    ASSERT_TRUE(framesUntil([&] { return pile->isRemoving(); })) << "the click never reached the pile";
    EXPECT_TRUE(cArrowEffect::getArrows().empty()) << "the click takes every pointing arrow away";
    EXPECT_EQ(nullptr, other->getTutorialArrow());
    EXPECT_FALSE(other->isRemoving()) << "only the clicked pile goes";

    // Frame by frame the magenta gives way to the floor: green rises, red and blue sink.
    std::vector<Color> seen{shown};
    while (pile->isRemoving() && int(seen.size()) < kGarbageFrameLimit)
    {
        seen.push_back(colourAfterFrame(at));
        if (seen.size() == 20)
            std::cout << "screenshot: " << mPixels.save("garbage_fading.png") << std::endl;
    }
    ASSERT_FALSE(pile->isRemoving()) << "the removal never ended";
    ASSERT_GE(seen.size(), 30u) << "a removal of a second shows over many frames";
    int fading = 0;
    for (size_t k = 1; k < seen.size(); ++k)
    {
        EXPECT_GE(seen[k].g + 0.02f, seen[k - 1].g) << "frame " << k;
        if (seen[k].g > seen[k - 1].g + 0.005f)
            ++fading;
    }
    EXPECT_GE(fading, 10) << "the pile fades in many small steps, not at once";
    const Color middle = seen[seen.size() / 2];
    EXPECT_FALSE(nearColour(kGarbagePileColour, middle, 0.1f)) << "half way the pile is half gone";

    const Color after = colourAfterFrame(at);
    std::cout << "screenshot: " << mPixels.save("garbage_cleared.png") << std::endl;
    EXPECT_FALSE(pile->isVisible());
    EXPECT_FALSE(pile->isEnabled());
    EXPECT_FALSE(nearColour(kGarbagePileColour, after, 0.2f)) << "the floor shows where the pile was";
    EXPECT_EQ(pile->getBaseScale(), pile->getScale());
}
