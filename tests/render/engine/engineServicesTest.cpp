// The engine as the game boots it: a resource list loads in steps through the
// running engine, and pointer and keys made with xdotool reach listeners of
// the engine's input service at the engine window's pixels.
#include "core/tezEngine.h"
#include "input/tezInputManager.h"
#include "resources/tezResourceGroupListener.h"
#include "resources/tezResourceManager.h"
#include "tezTestDisplay.h"
#include "tezTestEngine.h"
#include "tezTestWait.h"
#include "tezTestXdotool.h"

#include <OgreImage.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

using namespace tez;
namespace fs = std::filesystem;

namespace
{
    // Two instances given one journal write into a single sequence, so a test can compare the
    // order between listeners as well as the order of events. The journal is held by reference and
    // has to outlive the listener. Moves and releases leave no entry, so they never count towards
    // the sizes a test waits for.
    class cListener : public OIS::KeyListener, public OIS::MouseListener
    {
    public:
        cListener(std::string _name, std::vector<std::string>& _journal) : mName(std::move(_name)), mJournal(_journal) {}

        // The number is OIS's key code, which stands for a place on the keyboard and not for a
        // character: the A key is 30 and gives "key 30".
        bool keyPressed(const OIS::KeyEvent& _e) override { return note("key " + std::to_string(_e.key)); }
        bool keyReleased(const OIS::KeyEvent&) override { return true; }
        bool mouseMoved(const OIS::MouseEvent&) override { return true; }
        bool mousePressed(const OIS::MouseEvent& _e, OIS::MouseButtonID) override
        {
            return note("press " + std::to_string(_e.state.X.abs) + "," + std::to_string(_e.state.Y.abs));
        }
        bool mouseReleased(const OIS::MouseEvent&, OIS::MouseButtonID) override { return true; }

    private:
        bool note(const std::string& _event)
        {
            mJournal.push_back(mName + " " + _event);
            return true;
        }

        std::string mName;
        std::vector<std::string>& mJournal;
    };

    // Boots the engine with the per-user folder in a temporary home.
    class EngineServicesTest : public testing::Test
    {
    protected:
        void SetUp() override
        {
            TEZ_REQUIRE_DISPLAY();
            // Has to come before any test body: an ofstream makes no folders, and writeFile would
            // fail without a word.
            fs::create_directories(userFolder());
        }

        void boot()
        {
            ASSERT_NO_FATAL_FAILURE(mRun.start());
            ASSERT_NE(nullptr, cEngine::getInstance());
        }

        void frames(int _count)
        {
            for (int i = 0; i < _count; ++i)
                mRun.frame();
        }

        // Frames until _done holds, within the wait limit.
        bool runUntil(const std::function<bool()>& _done)
        {
            // The frame is handed over as the step of the wait, so the engine keeps running while
            // _done is waited for.
            return test::waitUntil(_done, test::kWaitLimit, [this] { mRun.frame(); });
        }

        std::string userFolder() const { return mRun.userFolder(); }

        test::cTestDelegate mGame{"Talvory/ServicesTest"};
        // Built on mGame, so it has to stay declared after it: members go in reverse order, and
        // the delegate then outlives the engine run that uses it.
        test::cTestEngine mRun{mGame};
    };

    void writeFile(const std::string& _path, const std::string& _bytes)
    {
        // The temporary stream closes at the end of this statement, so the bytes are in the file
        // on return. An existing file is replaced, and binary mode keeps the bytes as given.
        std::ofstream(_path, std::ios::binary) << _bytes;
    }

    // A 2 x 2 raw image: "RAW", format code 5 (8-bit RGBA), u16 width, u16 height, pixels.
    std::string rawImage()
    {
        // Built from a list of characters because the header holds zero bytes, at which a plain
        // string literal would end. Each u16 has its low byte first: 2, 0 is 2.
        std::string bytes = {'R', 'A', 'W', 5, 2, 0, 2, 0};
        // 2 x 2 pixels of 4 bytes make 16, so the file is 24 bytes long with its header.
        bytes.append(16, char(0x80));
        return bytes;
    }
}

TEST_F(EngineServicesTest, AResourceListLoadsInStepsThroughTheRunningEngine)
{
    // The picture is written with OGRE's own codec before the engine exists.
    {
        // Ogre::Root is a singleton, so this one has to be gone at the closing brace before boot()
        // brings up the engine's.
        Ogre::Root root("", "", "");
        root.loadPlugin(TEZ_OGRE_PLUGIN_DIR "/Codec_STBI");
        Ogre::Image image(Ogre::PF_A8R8G8B8, 4, 4);
        for (unsigned y = 0; y < 4; ++y)
            for (unsigned x = 0; x < 4; ++x)
                image.setColourAt(Ogre::ColourValue(1, 0, 0, x < 2 ? 1.0f : 0.0f), x, y, 0);
        image.save(userFolder() + "shape.png");
        image.save(userFolder() + "outline.png");
    }
    writeFile(userFolder() + "doc.xml", "<doc><a/></doc>");
    writeFile(userFolder() + "tile.rawimage", rawImage());
    writeFile(userFolder() + "level.xml",
              "<Resources><Group name=\"level\">"
              "<Resource path=\"doc.xml\" type=\"Xml\"/>"
              "<Resource path=\"shape.png\" type=\"Texture\"/>"
              "<Resource path=\"outline.png\" type=\"Mask\"/>"
              "<Resource path=\"tile.rawimage\" type=\"Texture\"/>"
              "</Group></Resources>");
    boot();

    iResourceManager* resources = iResourceManager::getInstance();
    resources->loadResourceGroupFromXml("level.xml");
    cResourceGroupListener listener;
    // The listener joins the group before the load is asked for, and the count of 4 is expected
    // straight after the request, before a single frame has run.
    listener.registerGroup("level");
    resources->loadResourceGroup("level");
    EXPECT_EQ(4, listener.getResourceCount());
    int updates = 0;
    // The cap of 200 frames turns a load that never ends into failed expectations below instead of
    // a hanging test.
    while (listener.isLoading() && updates < 200)
    {
        frames(1);
        ++updates;
    }
    EXPECT_TRUE(listener.isLoaded());
    EXPECT_FALSE(listener.isFailed());
    EXPECT_EQ(4, listener.getLoadedCount());
    listener.unregister();

    // The engine is still running here, so its lines must have reached the file without waiting
    // for a shutdown.
    std::ifstream log(userFolder() + "tez.log");
    const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(std::string::npos, text.find("Load: Resource group level"));
    EXPECT_NE(std::string::npos, text.find("<- Loaded 4 of 4 in group level"));
}

TEST_F(EngineServicesTest, PointerAndKeysReachListenersInOrderAtWindowPixels)
{
    boot();
    std::vector<std::string> journal;
    cListener first("A", journal), second("B", journal);
    iInputManager* input = iInputManager::getInstance();
    input->registerMouseListener(&first);
    input->registerMouseListener(&second);
    input->registerKeyListener(&first);
    input->registerKeyListener(&second);
    frames(3);

    const test::cXdotool xdotool(cEngine::getInstance()->getRenderWindow());
    xdotool.focus();
    // A move to where the pointer already is makes no event: one pixel aside first.
    xdotool.moveTo(101, 120);
    xdotool.moveTo(100, 120);
    xdotool.click(1);
    xdotool.key("a");
    // One click and one key, each noted by two listeners, make four entries; the second key brings
    // them to six.
    EXPECT_TRUE(runUntil([&] { return journal.size() >= 4; }));
    // Nothing else came of them: a later key arrives after them, and only it.
    xdotool.key("b");
    EXPECT_TRUE(runUntil([&] { return journal.size() >= 6; }));

    // Each event reaches both listeners, in the order they registered, before the next event is
    // handed out. 30 and 48 are the codes of A and B.
    EXPECT_EQ((std::vector<std::string>{"A press 100,120", "B press 100,120", "A key 30", "B key 30", "A key 48",
                                        "B key 48"}),
              journal);
    // The listeners live on this test's stack while the engine lives on in the fixture, so they
    // have to be taken out before the body ends.
    input->unregisterMouseListener(&first);
    input->unregisterMouseListener(&second);
    input->unregisterKeyListener(&first);
    input->unregisterKeyListener(&second);
}
