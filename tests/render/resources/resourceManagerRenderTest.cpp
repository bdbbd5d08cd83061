// Loads a resource list with XML, mask, PNG and raw image entries through the
// resource manager while a GL window renders frames, as a loading screen does.
#include "resources/tezMask.h"
#include "resources/tezResourceGroupListener.h"
#include "resources/tezResourceManager.h"
#include "tezTestDisplay.h"
#include "tezTestLog.h"
#include "utils/tezGlobals.h"
#include "utils/tezXmlManager.h"

#include <OgreImage.h>
#include <OgreRenderWindow.h>
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>
#include <OgreTextureManager.h>
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

using namespace tez;

namespace
{
    // Entry paths are relative to the temporary directory that SetUp adds as a resource location,
    // so they match the files writeData puts under "level". The two Mask entries take different
    // routes: the PNG's mask is generated from its texture, while "hit.mask" holds the bits
    // itself.
    const char* const kResourceList = R"(<Resources>
  <Group name="level">
    <Resource path="level/layout.xml" type="Xml"/>
    <Resource path="level/button.png" type="Texture"/>
    <Resource path="level/cursor.png" type="Mask"/>
    <Resource path="level/hit.mask" type="Mask"/>
    <Resource path="level/pixels.rawimage" type="Texture"/>
  </Group>
</Resources>)";
    // Must equal the number of Resource entries in the list above; the test also expects one frame
    // for each.
    const int kResources = 5;

    class cResourceManagerRenderTest : public ::testing::Test
    {
    protected:
        // The order matters. The codec plugin must be loaded before writeData can save PNGs, and
        // the files must exist before their directory is added, because Ogre indexes a location
        // when it is added.
        void SetUp() override
        {
            TEZ_REQUIRE_DISPLAY();
            mRoot = std::make_unique<Ogre::Root>("", "", "");
            mRoot->loadPlugin(std::string(TEZ_OGRE_PLUGIN_DIR) + "/RenderSystem_GL");
            mRoot->loadPlugin(std::string(TEZ_OGRE_PLUGIN_DIR) + "/Codec_STBI");
            // Only one render system plugin was loaded, so the first available renderer is the GL
            // one.
            mRoot->setRenderSystem(mRoot->getAvailableRenderers().front());
            // No automatic window; the next line makes a small one, which gives the GL context
            // that textures need.
            mRoot->initialise(false);
            mWindow = mRoot->createRenderWindow("resources", 160, 120, false);

            writeData();
            // The last argument makes the location recursive, so files are found by names such as
            // "level/button.png".
            Ogre::ResourceGroupManager::getSingleton().addResourceLocation(mDir.path(), "FileSystem",
                                                                           GAME_DATA_GROUP, true);
            mXmlManager = std::make_unique<cXmlManager>();
            mManager = std::make_unique<cResourceManager>();
            mManager->initialize();
        }

        // Takes things down in reverse order of creation, Ogre's root last because the textures
        // belong to it. gtest also calls this when SetUp returns early, hence the null check.
        void TearDown() override
        {
            if (mManager)
                mManager->shutdown();
            mManager.reset();
            mXmlManager.reset();
            mRoot.reset();
        }

        // The binary strings carry explicit lengths because they contain zero bytes, at which a
        // plain literal would end. The mask is 4 + 2 + 2 + 1 = 9 bytes; its last byte, 0x40, is
        // 01000000 in bits, read from the top, so x = 1 is solid. The raw image has an 8 byte
        // header and 2 x 2 x 4 = 16 bytes of pixels.
        void writeData()
        {
            const std::filesystem::path folder = std::filesystem::path(mDir.path()) / "level";
            std::filesystem::create_directories(folder);
            std::ofstream(folder / "resources.xml") << kResourceList;
            std::ofstream(folder / "layout.xml") << "<layout><button name=\"ok\"/></layout>";
            // "MASK", 3 x 1, the middle pixel solid.
            std::ofstream(folder / "hit.mask", std::ios::binary) << std::string("MASK\x03\x00\x01\x00\x40", 9);
            // "RAW", code 5 (R8G8B8A8), 2 x 2, then 16 bytes of pixels.
            std::ofstream(folder / "pixels.rawimage", std::ios::binary)
                << std::string("RAW\x05\x02\x00\x02\x00", 8) << std::string(16, '\x7f');
            writeImage((folder / "button.png").string(), 8, 4, 0.0f);
            // Four pixels wide, so x 0 and 1 are opaque and 2 and 3 clear; the test reads the mask
            // on both sides of that edge.
            writeImage((folder / "cursor.png").string(), 4, 2, 1.0f);
        }

        // An RGBA image whose left half is opaque and whose right half is clear.
        static void writeImage(const std::string& _path, uint32_t _width, uint32_t _height, Float _red)
        {
            Ogre::Image image(Ogre::PF_BYTE_RGBA, _width, _height);
            for (uint32_t y = 0; y < _height; ++y)
                for (uint32_t x = 0; x < _width; ++x)
                    image.setColourAt(Color(_red, 0.5f, 0.25f, x < _width / 2 ? 1.0f : 0.0f), x, y, 0);
            image.save(_path);
        }

        // Renders a frame and updates the manager until the listener's group
        // has ended; returns the number of frames.
        int renderUntilEnded(const cResourceGroupListener& _listener)
        {
            // Loading or unloading must have begun before the call, otherwise the loop ends at
            // once with 0. The limit of 100 keeps a group that never ends from hanging the test.
            int frames = 0;
            while (frames < 100 && (_listener.isLoading() || _listener.isUnloading()))
            {
                mRoot->renderOneFrame();
                mManager->update(0.016f);
                ++frames;
            }
            return frames;
        }

        static Ogre::TexturePtr texture(const String& _name)
        {
            // Gives a null pointer when the group has no such texture, so callers assert the
            // result first.
            return Ogre::TextureManager::getSingleton().getByName(_name, GAME_DATA_GROUP);
        }

        test::cCapturedLog mLog;
        test::cTempDir mDir;
        std::unique_ptr<Ogre::Root> mRoot;
        // Owned by mRoot and gone with it; never deleted here.
        Ogre::RenderWindow* mWindow = nullptr;
        std::unique_ptr<cXmlManager> mXmlManager;
        std::unique_ptr<cResourceManager> mManager;
    };
}

TEST_F(cResourceManagerRenderTest, ResourceListLoadsOverSeveralFramesAndUnloads)
{
    mManager->loadResourceGroupFromXml("level/resources.xml");
    cResourceGroupListener listener;
    mManager->prepareResourceGroup("level");
    listener.registerGroup("level");
    // With a budget of 0 each update handles a single resource, which makes the frame counts below
    // exact: 5 resources, 5 frames.
    mManager->setFrameBudget(0);
    mManager->loadResourceGroup("level");

    const int frames = renderUntilEnded(listener);
    EXPECT_EQ(kResources, frames);
    EXPECT_TRUE(listener.isLoaded());
    EXPECT_FALSE(listener.isFailed());
    EXPECT_EQ(kResources, listener.getLoadedCount());
    EXPECT_EQ(kResources, listener.getResourceCount());
    EXPECT_TRUE(mLog.contains("RAWImage codec registering"));
    EXPECT_TRUE(mLog.contains("Load: Resource group level"));
    EXPECT_TRUE(mLog.contains("Mask level/cursor.png is generated from texture"));
    EXPECT_TRUE(mLog.contains("<- Loaded 5 of 5 in group level"));
    // rfind from position 0 can match only at the start of the line, so this rejects lines that
    // begin with "Error: " but not ones that merely contain it.
    for (const std::string& line : mLog.lines())
        EXPECT_NE(0u, line.rfind("Error: ", 0)) << line;

    Ogre::TexturePtr button = texture("level/button.png");
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->isLoaded());
    EXPECT_EQ(8u, button->getWidth());
    Ogre::TexturePtr pixels = texture("level/pixels.rawimage");
    ASSERT_TRUE(pixels);
    EXPECT_TRUE(pixels->isLoaded());
    EXPECT_EQ(2u, pixels->getWidth());
    EXPECT_EQ(2u, pixels->getHeight());
    MaskPtr cursor = mManager->getMask("level/cursor.png");
    EXPECT_EQ(4u, cursor->getWidth());
    EXPECT_TRUE(cursor->isSet(1, 1));
    EXPECT_FALSE(cursor->isSet(2, 1));
    MaskPtr hit = mManager->getMask("level/hit.mask");
    EXPECT_TRUE(hit->isSet(1, 0));
    EXPECT_FALSE(hit->isSet(0, 0));
    // Compares pointers: the manager must hand out the very texture Ogre holds, not a second copy.
    EXPECT_EQ(button, Ogre::TexturePtr(Ogre::static_pointer_cast<Ogre::Texture>(
                          mManager->getTexture("level/button.png"))));

    // The frame budget is still 0, so unloading also takes one frame per resource. The test's own
    // pointers keep the texture objects alive, so their state can still be asked afterwards.
    mManager->unloadResourceGroup("level");
    EXPECT_EQ(kResources, renderUntilEnded(listener));
    EXPECT_TRUE(listener.isUnloaded());
    EXPECT_EQ(0, listener.getLoadedCount());
    EXPECT_FALSE(button->isLoaded());
    EXPECT_FALSE(pixels->isLoaded());
    EXPECT_TRUE(mLog.contains("Unload: Resource group level"));
    listener.unregister();
}

TEST_F(cResourceManagerRenderTest, BrokenImageFailsTheGroupWithAnErrorLine)
{
    // One byte short: the header promises 2 x 2 pixels of 4 bytes, 16 in all, but only 15 follow.
    std::ofstream(std::filesystem::path(mDir.path()) / "level" / "broken.rawimage", std::ios::binary)
        << std::string("RAW\x05\x02\x00\x02\x00", 8) << std::string(15, '\x7f');
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    // Removing and adding the location again makes Ogre index it anew, now with the file written
    // after SetUp.
    groups.removeResourceLocation(mDir.path(), GAME_DATA_GROUP);
    groups.addResourceLocation(mDir.path(), "FileSystem", GAME_DATA_GROUP, true);
    mManager->declareResources({{"level/broken.rawimage", RT_TEXTURE}, {"level/button.png", RT_TEXTURE}}, "bad");
    cResourceGroupListener listener;
    listener.registerGroup("bad");
    mManager->loadResourceGroup("bad");

    renderUntilEnded(listener);
    EXPECT_FALSE(listener.isLoaded());
    EXPECT_TRUE(listener.isFailed());
    // The intact "button.png" does not count as loaded either: one broken resource leaves the
    // group at 0 of 2.
    EXPECT_EQ(0, listener.getLoadedCount());
    EXPECT_TRUE(mLog.contains("<- Loaded 0 of 2 in group bad"));
    EXPECT_TRUE(mLog.contains("Error: Can't load resource 'level/broken.rawimage' of group 'bad': "));
    EXPECT_TRUE(mLog.contains("Corrupted RAW image file"));
    listener.unregister();
}
