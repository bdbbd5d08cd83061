/*
 * Puts a test's comics XML on disk, makes Ogre list it, plays it and steps frames. A test calls
 * writeComics before play, then moves the clock with runUntil. TearDown discards a comics that is
 * still alive.
 */
#include "comicsFixture.h"

#include "ui/uiScavenger.h"

#include <OgreResourceGroupManager.h>
#include <filesystem>
#include <fstream>

namespace comics::test
{
    namespace fs = std::filesystem;

    cComicsTest::cComicsTest()
    {
        fs::create_directories(fs::path(mData.path()) / "game" / "Comics");
    }

    cComicsTest::~cComicsTest() = default;

    void cComicsTest::TearDown()
    {
        // Asks the singleton rather than mComics, which dangles once a finished comics has deleted
        // itself.
        if (cComics* comics = cComics::getInstance())
            tez::discard(comics);
        tez::cScavenger::freeAll();
        tez::test::cUITest::TearDown();
    }

    void cComicsTest::writeComics(const std::string& _episodes, const std::string& _attributes)
    {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // its location is listed again.
        std::ofstream(fs::path(mData.path()) / "game" / "Comics" / "Comics.xml")
            << "<Comics " << _attributes << "><Fade Visible=\"1\" Enable=\"1\" Picture=\"black.png\"/>" << _episodes
            << "</Comics>";
        // A location lists its files when it is added: add it again.
        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        if (groups.resourceLocationExists(mData.path(), "GameData"))
            groups.removeResourceLocation(mData.path(), "GameData");
        groups.addResourceLocation(mData.path(), "FileSystem", "GameData", true);
    }

    cComics& cComicsTest::play(tez::Int _episode)
    {
        mComics = new cComics(mScreen, _episode);
        mComics->showComics();
        return *mComics;
    }

    // Stops on the first frame at or past _time: 1.9 in steps of 1/64 from 0 takes 122 frames and
    // ends at 1.90625. The instance is looked up on each pass because a frame can delete it.
    void cComicsTest::runUntil(tez::Float _time, tez::Float _dt, int _limit)
    {
        for (int i = 0; i < _limit && cComics::getInstance() && cComics::getInstance()->getTime() < _time; ++i)
            frames(1, _dt);
    }

    std::string picture(const std::string& _name, const std::string& _position, const std::string& _timing)
    {
        return "<" + _name + " Picture=\"" + _name + ".png\" Position=\"" + _position + "\" Size=\"10 10\" " + _timing +
               "/>";
    }
}
