#include "tezTestImageReading.h"

#include <OgreLogManager.h>
#include <OgreRoot.h>

namespace tez::test
{
    Ogre::LogManager* cImageReadingTest::msLog = nullptr;
    Ogre::Root* cImageReadingTest::msRoot = nullptr;

    void cImageReadingTest::SetUpTestSuite()
    {
        msLog = new Ogre::LogManager();
        msLog->createLog("image-reading.log", true, false, true);
        msRoot = new Ogre::Root("", "", "");
        msRoot->loadPlugin(TEZ_OGRE_PLUGIN_DIR "/Codec_STBI");
    }

    void cImageReadingTest::TearDownTestSuite()
    {
        delete msRoot;
        msRoot = nullptr;
        delete msLog;
        msLog = nullptr;
    }
}
