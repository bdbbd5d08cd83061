// How the first café is framed, in the game's own delegate at the window
// sizes a player picks: the room (its floor and walls, projected through the
// café's camera) stands whole in the view and fills most of its width, and
// around it the view shows the café's surroundings, not one flat colour. The
// screenshots stay next to the test binaries for a person to look at.
#include "cafeWindow.h"
#include "core/tezEngine.h"
#include "tezTestPixels.h"

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreMesh.h>
#include <OgreRenderWindow.h>
#include <OgreSceneManager.h>

#include <algorithm>
#include <map>
#include <sstream>

using namespace tez;

namespace
{
    // The least share of the view's width the room spans at that size.
    Float minWidthShare(const test::sWindowSize& _size)
    {
        return _size.mWidth >= 1920 ? 0.5f : 0.6f;
    }

    // The room's box on screen, in pixels from the top-left.
    struct sScreenBox
    {
        Float mLeft = 1e9f, mTop = 1e9f, mRight = -1e9f, mBottom = -1e9f;
    };

    // The world box of the room's floor and walls, through the camera onto a
    // _width x _height view.
    sScreenBox roomOnScreen(int _width, int _height)
    {
        Ogre::SceneManager* scene = cEngine::getInstance()->getSceneManager();
        Ogre::AxisAlignedBox room;
        for (const auto& entry : scene->getMovableObjects(Ogre::EntityFactory::FACTORY_TYPE_NAME))
        {
            const Ogre::Entity* entity = static_cast<const Ogre::Entity*>(entry.second);
            const Ogre::String& mesh = entity->getMesh()->getName();
            if (mesh == "scene/cafe_floor.mesh" || mesh == "scene/cafe_walls.mesh")
                room.merge(entity->getWorldBoundingBox(true));
        }
        sScreenBox box;
        if (room.isNull())
        {
            ADD_FAILURE() << "no floor or walls in the scene";
            return box;
        }
        const Ogre::Camera* camera = cEngine::getInstance()->getCamera();
        const Ogre::Matrix4 viewProjection = camera->getProjectionMatrix() * camera->getViewMatrix();
        for (const Ogre::Vector3& corner : room.getAllCorners())
        {
            const Ogre::Vector3 ndc = viewProjection * corner;
            const Float x = (ndc.x + 1) / 2 * Float(_width), y = (1 - ndc.y) / 2 * Float(_height);
            box.mLeft = std::min(box.mLeft, x);
            box.mRight = std::max(box.mRight, x);
            box.mTop = std::min(box.mTop, y);
            box.mBottom = std::max(box.mBottom, y);
        }
        return box;
    }

    // The share of the pixels outside _box that the commonest colour holds.
    Float commonestColourShareOutside(const test::cWindowPixels& _pixels, const sScreenBox& _box)
    {
        std::map<uint32_t, size_t> counts;
        size_t outside = 0;
        for (int y = 0; y < _pixels.height(); y += 2)
            for (int x = 0; x < _pixels.width(); x += 2)
            {
                if (x >= _box.mLeft && x <= _box.mRight && y >= _box.mTop && y <= _box.mBottom)
                    continue;
                ++counts[_pixels.pixel(x, y).getAsRGBA()];
                ++outside;
            }
        size_t commonest = 0;
        for (const auto& count : counts)
            commonest = std::max(commonest, count.second);
        return outside ? Float(commonest) / Float(outside) : 1.0f;
    }

    class cCafeFramingTest : public test::cCafeWindowTest
    {
    };
}

TEST_P(cCafeFramingTest, TheRoomFillsMostOfTheViewAmidItsSurroundings)
{
    const test::sWindowSize& framing = GetParam();
    // The café as it opens after its opening comics.
    sTestAids aids;
    aids.mComicsSeen = true;
    ASSERT_NO_FATAL_FAILURE(openCafe(aids));

    test::cWindowPixels pixels;
    pixels.read(cEngine::getInstance()->getRenderWindow(), true);
    std::ostringstream name;
    name << "cafe_frame_" << framing << ".png";
    std::cout << "screenshot: " << pixels.save(name.str()) << std::endl;
    ASSERT_EQ(framing.mWidth, pixels.width());
    ASSERT_EQ(framing.mHeight, pixels.height());

    const sScreenBox room = roomOnScreen(framing.mWidth, framing.mHeight);
    EXPECT_GE(room.mLeft, 0.0f) << "the whole room is in view";
    EXPECT_GE(room.mTop, 0.0f);
    EXPECT_LE(room.mRight, Float(framing.mWidth));
    EXPECT_LE(room.mBottom, Float(framing.mHeight));
    EXPECT_GE((room.mRight - room.mLeft) / Float(framing.mWidth), minWidthShare(framing))
        << "the room spans " << room.mLeft << " to " << room.mRight;
    EXPECT_LT(commonestColourShareOutside(pixels, room), 0.2f) << "a flat colour around the room";
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, cCafeFramingTest,
                         ::testing::Values(test::sWindowSize{1024, 768}, test::sWindowSize{1280, 800},
                                           test::sWindowSize{1280, 1024}, test::sWindowSize{1920, 1080}),
                         test::windowSizeName);
