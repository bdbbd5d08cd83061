// Installs the UI component into the running engine the way the game does,
// draws a control through the UI frame and the batcher, and takes the
// component down again with a view still queued for deletion.
#include "core/tezEngine.h"
#include "core/tezLogic.h"
#include "tezTestEngine.h"
#include "tezTestPixels.h"
#include "tezTestUi.h"
#include "ui/input/uiDebugUI.h"
#include "ui/input/uiInputManager.h"
#include "ui/uiComponentUI.h"
#include "ui/uiLogicUI.h"
#include "ui/uiScavenger.h"
#include "ui/uiSpriteManager.h"
#include "ui/views/uiControl.h"
#include "utils/tezConstants.h"

#include <OgreRenderWindow.h>
#include <gtest/gtest.h>

using namespace tez;

namespace
{
    // A view that counts its deletion.
    class cCountedView : public cView
    {
    public:
        cCountedView(int& _deleted) : cView(nullptr), mDeleted(_deleted) {}

    protected:
        ~cCountedView() override { ++mDeleted; }

    private:
        int& mDeleted;
    };

    Color readPixel(Ogre::RenderWindow* _window, unsigned _x, unsigned _y)
    {
        test::cWindowPixels pixels;
        pixels.read(_window, false);
        return pixels.pixel(int(_x), int(_y));
    }

    class ComponentUI : public test::cEngineTest
    {
    protected:
        ComponentUI() : cEngineTest("Talvory/UIComponentTest")
        {
            // Debug mode brings the UI's debug keys.
            mGame.mDebug = true;
            mGame.mWithComponentUI = true;
        }
    };
}

TEST_F(ComponentUI, RunsTheUIFrameInTheEngineAndShutsDownCleanly)
{
    cApplication& app = mRun.application();
    ASSERT_NE(nullptr, cComponentUI::getInstance());
    EXPECT_EQ("ui", mGame.getComponentUI()->getName());
    cLogicUI* logic = cLogicUI::getInstance();
    ASSERT_NE(nullptr, logic);
    EXPECT_TRUE(iLogic::getInstance()->hasSubLogic(logic));
    EXPECT_NE(nullptr, logic->getInputManager());
    EXPECT_NE(nullptr, cSpriteManager::getInstance());
    EXPECT_NE(nullptr, cDebugUI::getInstance());
    Bool noPyro = false;
    iConstants::getInstance()->getPropertyT("ui", "no_pyro", noPyro);
    EXPECT_EQ(noPyro, mGame.getComponentUI()->isNoPyro());

    // A red square over the centre, a green one in front of it on the right.
    cView* root = new cView(nullptr);
    root->show();
    test::loadView<cControl>(root, "<c Visible='1' Position='512 384' Size='200 200' Color='FFFF0000' Deep='1'/>");
    test::loadView<cControl>(root,
                             "<c Visible='1' Position='562 384' Size='100 100' Color='FF00FF00' Deep='2' Angle='45'/>");
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(app.processFrame(1.0f / 60));
    Ogre::RenderWindow* window = cEngine::getInstance()->getRenderWindow();
    const Color centre = readPixel(window, 480, 384);
    EXPECT_NEAR(1, centre.r, 0.02);
    EXPECT_NEAR(0, centre.g, 0.02);
    const Color inFront = readPixel(window, 562, 384);
    EXPECT_NEAR(0, inFront.r, 0.02);
    EXPECT_NEAR(1, inFront.g, 0.02);

    // Hidden at once, drawn no more from the next frames on, freed at shut-down.
    int deleted = 0;
    cCountedView* queued = new cCountedView(deleted);
    discard(root);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(app.processFrame(1.0f / 60));
    Color background(0, 0, 0, 1);
    iConstants::getInstance()->getPropertyT("graph", "back_color", background);
    EXPECT_NEAR(background.r, readPixel(window, 480, 384).r, 0.02);
    EXPECT_EQ(0, deleted);
    discard(queued);
    app.shutdown();
    EXPECT_EQ(1, deleted);
    EXPECT_EQ(nullptr, cComponentUI::getInstance());
    EXPECT_EQ(nullptr, cLogicUI::getInstance());
    EXPECT_EQ(nullptr, cSpriteManager::getInstance());
    EXPECT_EQ(nullptr, cInputManagerUI::getInstance());
    EXPECT_EQ(nullptr, cDebugUI::getInstance());
}
