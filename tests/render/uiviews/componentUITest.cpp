// Installs the UI component into the running engine the way the game does,
// draws a control through the UI frame and the batcher, and takes the
// component down again with a view still queued for deletion.
#include "core/tezApplication.h"
#include "core/tezEngine.h"
#include "core/tezLogic.h"
#include "tezTestLog.h"
#include "tezTestPaths.h"
#include "ui/input/uiDebugUI.h"
#include "ui/input/uiInputManager.h"
#include "ui/uiComponentUI.h"
#include "ui/uiLogicUI.h"
#include "ui/uiScavenger.h"
#include "ui/uiSpriteManager.h"
#include "ui/views/uiControl.h"
#include "utils/tezConstants.h"
#include "utils/tezXml.h"

#include <OgreDataStream.h>
#include <OgrePixelFormat.h>
#include <OgreRenderWindow.h>
#include <cstdlib>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace tez;

namespace
{
    class cUIDelegate : public iApplicationDelegate
    {
    public:
        void onInitialize() override
        {
            mComponent = new cComponentUI();
            cEngine::getInstance()->installComponent(mComponent);
        }
        Bool onWindowClosing() override { return true; }
        void onShutdown() override
        {
            cEngine::getInstance()->uninstallComponent(mComponent);
            delete mComponent;
            mComponent = nullptr;
        }
        void onFocusChanged(Bool) override {}
        void onReserved1(Bool) override {}
        void onReserved2() override {}
        String getGameDataDir() override { return "Data"; }
        StringListPtr getResourceLocations() override
        {
            return std::make_shared<std::list<String>>(std::list<String>{"Data.pack", "Sounds.pack", "."});
        }
        String getSharedDir() override { return "Talvory/UIComponentTest"; }
        Int getIconId() override { return 101; }
        // Debug mode brings the UI's debug keys.
        Bool isDebug() override { return true; }

        cComponentUI* mComponent = nullptr;
    };

    // A view that counts its deletion.
    class cCountedView : public cView
    {
    public:
        cCountedView(int& _deleted) : cView(nullptr), mDeleted(_deleted) {}
        ~cCountedView() override { ++mDeleted; }

    private:
        int& mDeleted;
    };

    // Builds a control under _parent from a layout element written as text.
    cControl* loadControl(cView* _parent, const std::string& _xml)
    {
        Ogre::DataStreamPtr stream(new Ogre::MemoryDataStream("layout.xml", _xml.size()));
        std::static_pointer_cast<Ogre::MemoryDataStream>(stream)->write(_xml.data(), _xml.size());
        stream->seek(0);
        cXml element;
        EXPECT_TRUE(element.parse(stream, TIXML_ENCODING_UTF8));
        cControl* control = new cControl(_parent);
        control->loadXML(&element);
        return control;
    }

    Color readPixel(Ogre::RenderWindow* _window, unsigned _x, unsigned _y)
    {
        const unsigned w = _window->getWidth(), h = _window->getHeight();
        std::vector<uint8_t> pixels(size_t(w) * h * 4);
        Ogre::PixelBox box(w, h, 1, Ogre::PF_BYTE_RGBA, pixels.data());
        _window->copyContentsToMemory(box, box);
        return box.getColourAt(_x, _y, 0);
    }
}

TEST(ComponentUI, RunsTheUIFrameInTheEngineAndShutsDownCleanly)
{
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "needs a display";
    test::cTempDir home;
    setenv("XDG_DATA_HOME", home.path().c_str(), 1);
    ASSERT_EQ(0, chdir(test::kRuntimeDir));

    cUIDelegate game;
    cApplication app(&game);
    app.run(nullptr, false);
    ASSERT_NE(nullptr, cComponentUI::getInstance());
    EXPECT_EQ("ui", game.mComponent->getName());
    cLogicUI* logic = cLogicUI::getInstance();
    ASSERT_NE(nullptr, logic);
    EXPECT_TRUE(iLogic::getInstance()->hasSubLogic(logic));
    EXPECT_NE(nullptr, logic->getInputManager());
    EXPECT_NE(nullptr, cSpriteManager::getInstance());
    EXPECT_NE(nullptr, cDebugUI::getInstance());
    Bool noPyro = false;
    iConstants::getInstance()->getPropertyT("ui", "no_pyro", noPyro);
    EXPECT_EQ(noPyro, game.mComponent->isNoPyro());

    // A red square over the centre, a green one in front of it on the right.
    cView* root = new cView(nullptr);
    root->show();
    loadControl(root, "<c Visible='1' Position='512 384' Size='200 200' Color='FFFF0000' Deep='1'/>");
    loadControl(root, "<c Visible='1' Position='562 384' Size='100 100' Color='FF00FF00' Deep='2' Angle='45'/>");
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
