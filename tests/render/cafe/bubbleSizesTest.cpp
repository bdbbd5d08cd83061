// The bubbles over the café's people and machines at the window sizes the
// game opens at, 4:3, 16:10 and 16:9, and on the full screen: a visitor's
// order bubble stands right over the visitor's head, pointing down at it,
// and the white cup of its icon is drawn there; the espresso machine's tip
// stands by the machine, each as far from its owner as the owner is drawn
// large (the scene grows with the window's height); the mood
// indicators of three visitors seated side by side stay apart, each whole.
// A screenshot per size stays next to the test binaries.
#include "Data/cGameDb.h"
#include "Data/sCustomerMoodConfig.h"
#include "Data/sRecipeConfig.h"
#include "Game/scene/cDeviceTip.h"
#include "Game/scene/cGameDevice.h"
#include "Game/scene/cGamePole.h"
#include "Game/scene/cGameVisitor.h"
#include "Hud/cMoodTip.h"
#include "Hud/cOrderTip.h"
#include "Hud/cVisitorBubbles.h"
#include "core/tezEngine.h"
#include "scene/sceneScene.h"
#include "tezTestCafeGround.h"
#include "tezTestPixels.h"
#include "ui/uiSpriteManager.h"
#include "utils/tezXmlManager.h"
#include "utils/tezXmlResource.h"

#include <OgreRenderWindow.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <vector>

using namespace tez;
using namespace tez::test;

namespace
{
    struct sSize
    {
        UInt width;
        UInt height;
        bool fullScreen;
    };

    std::ostream& operator<<(std::ostream& _out, const sSize& _size)
    {
        return _out << _size.width << "x" << _size.height << (_size.fullScreen ? " full screen" : "");
    }

    class BubbleSizes : public cCafeGroundOnlyTest, public ::testing::WithParamInterface<sSize>
    {
    protected:
        BubbleSizes() : cCafeGroundOnlyTest("Talvory/BubbleSizes")
        {
            // The window opens at the player's saved resolution.
            std::filesystem::create_directories(mRun.userFolder() + "common");
            std::ofstream(mRun.userFolder() + "common/settings.xml")
                << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><main><graph full_screen=\""
                << (GetParam().fullScreen ? 1 : 0) << "\" fsaa=\"0\" resolution=\"" << GetParam().width << " " << GetParam().height << "\" vsync=\"0\"/></main>";
        }

        void SetUp() override
        {
            cCafeGroundOnlyTest::SetUp();
            if (isStarted())
                mPole->resetCells();
        }

        // A visitor of that kind on the floor cell (_column, _row), arrived.
        cGameVisitor* visitor(const String& _kind, int _column, int _row)
        {
            cGameVisitor* guest = new cGameVisitor(_kind + std::to_string(++mGuests), mVisit);
            guest->setCustomer(mDb->findCustomer(_kind));
            XmlResourcePtr description(cXmlManager::getXmlResource(guest->getCustomer()->mGeometry));
            guest->loadXML(description->getXml());
            guest->setVisible(true, true);
            guest->setEnabled(true, true);
            mScene->addActor(guest);
            guest->setCellPos(_column, _row);
            guest->setArrived(true);
            return guest;
        }

        // A UI point in window pixels.
        static cVector2 onWindow(const cVector2& _ui)
        {
            const cSpriteManager* sprites = cSpriteManager::getInstance();
            return cVector2(sprites->getOffset().x + _ui.x * sprites->getScale().x,
                            sprites->getOffset().y + _ui.y * sprites->getScale().y);
        }

        static cRect onWindow(const cRect& _ui)
        {
            return cRect(onWindow(cVector2(_ui.left, _ui.top)), onWindow(cVector2(_ui.right, _ui.bottom)));
        }

        // The window pixel the camera draws _actor's feet on.
        cVector2 feetOf(const cGameActor& _actor) const
        {
            const Ogre::Vector2 at = windowPixelOf(_actor.getSceneNode()->_getDerivedPosition());
            return cVector2(at.x, at.y);
        }

        // Window pixels of an offset authored over the scene: the scene is
        // drawn to the window's height, the layouts to 768.
        static Float sceneScale() { return cEngine::getInstance()->getViewportSize().y / 768; }
        static Float scale() { return cSpriteManager::getInstance()->getScale().y; }

        std::string shotName() const
        {
            const Ogre::RenderWindow* window = cEngine::getInstance()->getRenderWindow();
            return "bubble_sizes_" + std::to_string(window->getWidth()) + "x" + std::to_string(window->getHeight())
                   + (window->isFullScreen() ? "_full_screen" : "") + ".png";
        }

        int mGuests = 0;
    };
}

TEST_P(BubbleSizes, BubblesStandByTheirOwnersAndMoodsOfNeighboursStayApart)
{
    if (!isStarted())
        return;
    // Around the middle of the floor, in view at every size.
    const int column = mPole->getCellCountX() / 2, row = mPole->getCellCountY() / 2;

    // A visitor telling its order.
    cGameVisitor* guest = visitor("studentka", column - 2, row - 2);
    cOrderTip& order = static_cast<cVisitorBubbles*>(guest->getBubbles())->getOrderTip();
    const std::vector<const sRecipeConfig*> ordered = {mDb->findRecipe("espresso")};
    order.updatePos();
    order.setup(ordered.data(), 1, nullptr, 0);
    order.showAnimated(true);

    // The espresso machine with its tip up.
    XmlResourcePtr file(cXmlManager::getXmlResource("game/devices/espresso.xml"));
    cGameDevice* machine = new cGameDevice("Espresso", mVisit);
    machine->loadXML(file->getXml());
    mScene->addActor(machine);
    machine->setCellPos(column + 2, row - 3);
    cDeviceTip* tip = machine->getTip();
    ASSERT_NE(nullptr, tip);
    tip->showAnimated(true);

    // Three visitors seated side by side, each with its mood up.
    std::vector<cMoodTip*> moods;
    for (int i = 0; i < 3; ++i)
    {
        cGameVisitor* neighbour = visitor("student", column + i, row + 2);
        cMoodTip& mood = static_cast<cVisitorBubbles*>(neighbour->getBubbles())->getMoodIndicator();
        mood.setFace(*mDb->findCustomerMood(i == 1 ? "mood2" : "mood5"));
        mood.setMood(0.3f + 0.3f * Float(i));
        mood.updatePos();
        mood.showAnimated(true);
        moods.push_back(&mood);
    }
    ASSERT_TRUE(runUntil([&] {
        bool up = order.isOwnEnabled() && tip->isOwnEnabled();
        for (const cMoodTip* mood : moods)
            up = up && mood->isOwnEnabled();
        return up;
    })) << "the bubbles never finished showing";
    ASSERT_TRUE(runUntil([] { return true; }));
    cWindowPixels pixels = screenshot(shotName());

    // The order bubble's pointer stands right above the visitor's feet, as
    // high over them as on the layouts' own window for a visitor drawn
    // this large, and its cup is drawn there.
    const cVector2 feet = feetOf(*guest);
    const cVector2 pointer = onWindow(order.getPosition());
    EXPECT_NEAR(feet.x, pointer.x, 2.0f) << "the bubble over the visitor";
    EXPECT_NEAR(feet.y + order.getOffset().y * sceneScale(), pointer.y, 2.0f) << "over the visitor's head";
    const cVector2 cup = onWindow(order.getIcon(0)->getPosition());
    const Color cupPixel = pixels.pixel(int(cup.x), int(cup.y + 6 * scale()));
    EXPECT_GT(cupPixel.r + cupPixel.g + cupPixel.b, 1.8f) << "the white cup, not the room";

    // The machine's tip stands by its output.
    cVector2 output;
    ASSERT_TRUE(machine->getOutputScreenPos(0, output));
    const cVector2 tipAt = onWindow(tip->getPosition());
    const cVector2 outputAt = onWindow(output);
    EXPECT_NEAR(outputAt.x + tip->getOffset().x * sceneScale(), tipAt.x, 2.0f) << "the tip by its machine";
    EXPECT_NEAR(std::abs(tip->getOffset().y) * sceneScale(), std::abs(tipAt.y - outputAt.y), 2.0f);

    // No mood indicator reaches into another one.
    for (size_t a = 0; a < moods.size(); ++a)
        for (size_t b = a + 1; b < moods.size(); ++b)
        {
            const cRect first = onWindow(moods[a]->getRect());
            const cRect second = onWindow(moods[b]->getRect());
            const bool apart = first.right <= second.left || second.right <= first.left ||
                               first.bottom <= second.top || second.bottom <= first.top;
            EXPECT_TRUE(apart) << "moods " << a << " and " << b << " overlap";
        }
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, BubbleSizes,
                         ::testing::Values(sSize{1024, 768, false}, sSize{1280, 800, false},
                                           sSize{1920, 1080, false}, sSize{1920, 1080, true}),
                         [](const ::testing::TestParamInfo<sSize>& _info) {
                             return std::to_string(_info.param.width) + "x" + std::to_string(_info.param.height)
                                    + (_info.param.fullScreen ? "_full_screen" : "");
                         });
