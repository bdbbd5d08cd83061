// A small resource world for the resource manager tests: a captured log, an
// Ogre root without a render system, the Xml manager, an initialised resource
// manager, a temporary folder that becomes the group "GameData", and a stand-in
// "Sound" resource manager whose resources need no files.
#pragma once

#include "resources/tezResourceGroupListener.h"
#include "resources/tezResourceManager.h"
#include "tezTestLog.h"
#include "utils/tezGlobals.h"
#include "utils/tezXmlManager.h"

#include <OgreException.h>
#include <OgreResourceGroupManager.h>
#include <OgreResourceManager.h>
#include <OgreRoot.h>
#include <gtest/gtest.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace tez::test
{
    // A resource that takes a set time to load; names starting with "bad" fail to load.
    class cFakeSoundResource : public Ogre::Resource
    {
    public:
        cFakeSoundResource(Ogre::ResourceManager* _creator, const String& _name, Ogre::ResourceHandle _handle,
                           const String& _group, std::chrono::milliseconds _loadTime)
            : Ogre::Resource(_creator, _name, _handle, _group), mLoadTime(_loadTime)
        {
        }

    protected:
        void loadImpl() override
        {
            // The time a load takes is what the frame budget measures: this
            // is the load's own duration, not a wait for something. A busy
            // machine only makes it longer, which the budget tests allow.
            std::this_thread::sleep_for(mLoadTime);
            if (mName.rfind("bad", 0) == 0)
                OGRE_EXCEPT(Ogre::Exception::ERR_FILE_NOT_FOUND, "broken sound " + mName, "cFakeSoundResource");
        }
        void unloadImpl() override {}

    private:
        std::chrono::milliseconds mLoadTime;
    };

    // Takes the place of the sound service's manager for "Sound" while it lives,
    // so loads can be timed and checked without audio.
    class cFakeSoundManager : public Ogre::ResourceManager
    {
    public:
        cFakeSoundManager() { mResourceType = "Sound"; }

        void takeOverType()
        {
            Ogre::ResourceGroupManager::getSingleton()._registerResourceManager(mResourceType, this);
        }
        ~cFakeSoundManager() override
        {
            Ogre::ResourceGroupManager::getSingleton()._unregisterResourceManager(mResourceType);
        }

        Bool isLoaded(const String& _name)
        {
            Ogre::ResourcePtr resource = getResourceByName(_name, GAME_DATA_GROUP);
            return resource && resource->isLoaded();
        }

        std::chrono::milliseconds mLoadTime{0};

    protected:
        Ogre::Resource* createImpl(const String& _name, Ogre::ResourceHandle _handle, const String& _group, bool,
                                   Ogre::ManualResourceLoader*, const Ogre::NameValuePairList*) override
        {
            return new cFakeSoundResource(this, _name, _handle, _group, mLoadTime);
        }
    };

    // Writes down every call it gets, then behaves as the engine's listener.
    class cRecordingListener : public cResourceGroupListener
    {
    public:
        void groupLoadStarted(const String& _group, Int _count) override
        {
            mCalls.push_back("loadStarted " + _group + " " + std::to_string(_count));
            cResourceGroupListener::groupLoadStarted(_group, _count);
        }
        void resourceLoaded() override
        {
            mCalls.push_back("loaded");
            cResourceGroupListener::resourceLoaded();
        }
        void groupLoadEnded(const String& _group) override
        {
            mCalls.push_back("loadEnded " + _group);
            cResourceGroupListener::groupLoadEnded(_group);
        }
        void groupUnloadStarted(const String& _group, Int _count) override
        {
            mCalls.push_back("unloadStarted " + _group + " " + std::to_string(_count));
            cResourceGroupListener::groupUnloadStarted(_group, _count);
        }
        void resourceUnloaded() override
        {
            mCalls.push_back("unloaded");
            cResourceGroupListener::resourceUnloaded();
        }
        void groupUnloadEnded(const String& _group) override
        {
            mCalls.push_back("unloadEnded " + _group);
            cResourceGroupListener::groupUnloadEnded(_group);
        }
        void groupFailed(const String& _group, const String& _error) override
        {
            mCalls.push_back("failed " + _group);
            cResourceGroupListener::groupFailed(_group, _error);
        }

        std::vector<std::string> mCalls;
    };

    class cResourceManagerTest : public ::testing::Test
    {
    protected:
        cResourceManagerTest()
        {
            Ogre::ResourceGroupManager::getSingleton().createResourceGroup(GAME_DATA_GROUP);
            mManager.initialize();
            mSounds.takeOverType();
            // One resource per update unless a test asks for more.
            mManager.setFrameBudget(0);
        }

        ~cResourceManagerTest() override { mManager.shutdown(); }

        // Writes a file into the data folder, creating its folders.
        void write(const std::string& _name, const std::string& _bytes)
        {
            const std::filesystem::path path = std::filesystem::path(dataFolder()) / _name;
            std::filesystem::create_directories(path.parent_path());
            std::ofstream(path, std::ios::binary) << _bytes;
        }

        // Makes the data folder a location of "GameData"; files must be written first.
        void mount()
        {
            std::filesystem::create_directories(dataFolder());
            Ogre::ResourceGroupManager::getSingleton().addResourceLocation(dataFolder(), "FileSystem",
                                                                           GAME_DATA_GROUP, true);
        }

        // Updates until the listener's group has ended, at most _limit times;
        // returns the number of updates made.
        int updateUntilEnded(const cResourceGroupListener& _listener, int _limit = 100)
        {
            int updates = 0;
            while (updates < _limit && (_listener.isLoading() || _listener.isUnloading()))
            {
                mManager.update(0.016f);
                ++updates;
            }
            return updates;
        }

        std::vector<std::string> errors() const
        {
            std::vector<std::string> found;
            for (const std::string& line : mLog.lines())
                if (line.rfind("Error: ", 0) == 0)
                    found.push_back(line);
            return found;
        }

        std::string dataFolder() const { return mDir.path() + "/data"; }

        cCapturedLog mLog;
        Ogre::Root mRoot{"", "", ""};
        cXmlManager mXmlManager;
        cFakeSoundManager mSounds;
        cResourceManager mManager;
        cTempDir mDir;
    };

    // Runs _call and checks that it throws an Ogre exception of type
    // Expected with this description and source function.
    template <typename Expected, typename Call>
    void expectOgreError(Call&& _call, const std::string& _description, const std::string& _source)
    {
        try
        {
            _call();
            ADD_FAILURE() << "expected \"" << _description << "\"";
        }
        catch (const Expected& _error)
        {
            EXPECT_EQ(_description, _error.getDescription());
            EXPECT_EQ(_source, _error.getSource());
        }
        catch (const Ogre::Exception& _error)
        {
            ADD_FAILURE() << "unexpected " << _error.getFullDescription();
        }
    }
}
