// A suite that reads pictures (screenshots, generated art) without a render
// system: for the whole suite, a log of its own and a rendering-library root
// with the image codecs.
#pragma once

#include <OgreImage.h>
#include <gtest/gtest.h>

#include <string>

namespace Ogre
{
    class LogManager;
    class Root;
}

namespace tez::test
{
    // The PNG file _path (a failed expectation when it cannot be opened).
    Ogre::Image loadPng(const std::string& _path);

    class cImageReadingTest : public ::testing::Test
    {
    protected:
        static void SetUpTestSuite();
        static void TearDownTestSuite();

    private:
        static Ogre::LogManager* msLog;
        static Ogre::Root* msRoot;
    };
}
