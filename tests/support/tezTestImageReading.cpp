/*
 * Decodes PNG files for tests that have no render system. The suite's set-up makes the log
 * manager, the root and the image codec that loadPng relies on, and the tests of the suite share
 * them.
 */
#include "tezTestImageReading.h"

#include <OgreDataStream.h>
#include <OgreLogManager.h>
#include <OgreRoot.h>

#include <fstream>

namespace tez::test
{
    Ogre::Image loadPng(const std::string& _path)
    {
        Ogre::Image image;
        std::ifstream* file = new std::ifstream(_path, std::ios::binary);
        EXPECT_TRUE(file->good()) << "no screenshot at " << _path;
        // The last argument hands the file over: the stream deletes it on closing.
        Ogre::DataStreamPtr stream(new Ogre::FileStreamDataStream(_path, file, true));
        image.load(stream, "png");
        return image;
    }

    Ogre::LogManager* cImageReadingTest::msLog = nullptr;
    Ogre::Root* cImageReadingTest::msRoot = nullptr;

    void cImageReadingTest::SetUpTestSuite()
    {
        msLog = new Ogre::LogManager();
        // Comes before the root, which would otherwise create a log manager itself.
        msLog->createLog("image-reading.log", true, false, true);
        msRoot = new Ogre::Root("", "", "");
        msRoot->loadPlugin(TEZ_OGRE_PLUGIN_DIR "/Codec_STBI");
    }

    void cImageReadingTest::TearDownTestSuite()
    {
        // The root still logs while it shuts down, so it goes before the log manager.
        delete msRoot;
        msRoot = nullptr;
        delete msLog;
        msLog = nullptr;
    }
}
