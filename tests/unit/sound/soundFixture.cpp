/*
 * Builds the setting the sound tests run in. A program-wide environment sets up Ogre and generates
 * the sound files once; each test then gets its own settings, constants and sound manager. start
 * writes and loads the constants, stores the volumes and only then makes the manager, which reads
 * them; stop and TearDown take this down again. frame raises a flag around the manager's update,
 * and the event recorder holds a reference to that flag to tell whether an event came from inside
 * it.
 */
#include "soundFixture.h"

#include "tezTestSound.h"
#include "tezTestWait.h"
#include "utils/tezGlobals.h"
#include "utils/tezXmlManager.h"

#include <OgreLogManager.h>
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdlib.h>

namespace tez::test
{
    namespace
    {
        // One Ogre root and Xml manager for the whole program, OpenAL on its
        // null output, and the generated sound files.
        class cSoundEnvironment : public ::testing::Environment
        {
        public:
            // The order matters: the log manager has to exist before the root, which would
            // otherwise make one of its own.
            void SetUp() override
            {
                // Has to be set before a device is opened, since OpenAL Soft picks its output by
                // it. The 1 replaces a value the caller's environment may hold.
                setenv("ALSOFT_DRIVERS", "null", 1);
                mLogManager = std::make_unique<Ogre::LogManager>();
                // The last argument suppresses the log file, so the name serves only to identify
                // the log.
                mLogManager->createLog("sound-tests.log", true, false, true);
                mRoot = std::make_unique<Ogre::Root>("", "", "");
                mXmlManager = std::make_unique<cXmlManager>();
                mFiles = std::make_unique<cTempDir>();
                writeFiles(mFiles->path() + "/");
            }

            void TearDown() override
            {
                // Reverse order of creation: the root still writes to the log while it shuts down,
                // so the log manager goes last.
                mFiles.reset();
                mXmlManager.reset();
                mRoot.reset();
                mLogManager.reset();
            }

            static const std::string& folder() { return msFolder; }

        private:
            // Expects a folder that ends in a slash. The file names are appended to it as they
            // are, and its last character is cut off without a check for the stored folder name.
            static void writeFiles(const std::string& _folder)
            {
                msFolder = _folder.substr(0, _folder.size() - 1);
                writeTestWav(_folder + "short.wav", 0.2f);
                writeTestOgg(_folder + "tone.ogg", 3.0f);
                writeTestOgg(_folder + "music.ogg", 1.2f);
                writeTestWav(_folder + "empty.wav", 0.0f);
                // The right four-byte mark followed by filler, so a look at the mark alone does
                // not reveal the damage.
                writeBytes(_folder + "broken.ogg", "OggS" + std::string(400, '\x5a'));
                // A RIFF WAVE file whose one chunk is neither format nor data. The length of 24 is
                // needed because the literal contains zero bytes.
                writeBytes(_folder + "broken.wav", std::string("RIFF\x14\0\0\0WAVEjunk\x04\0\0\0abcd", 24));
                // Takes the first 120 bytes of the finished music file, so that file must be
                // written before this point.
                std::ifstream good(_folder + "music.ogg", std::ios::binary);
                std::string head(120, '\0');
                good.read(&head[0], std::streamsize(head.size()));
                writeBytes(_folder + "truncated.ogg", head);
            }

            std::unique_ptr<Ogre::LogManager> mLogManager;
            std::unique_ptr<Ogre::Root> mRoot;
            std::unique_ptr<cXmlManager> mXmlManager;
            std::unique_ptr<cTempDir> mFiles;
            // Static so that soundFolder can reach it without the environment object. It is empty
            // until SetUp has run.
            static inline std::string msFolder;
        };

        ::testing::Environment* const gEnvironment = ::testing::AddGlobalTestEnvironment(new cSoundEnvironment());

        // Opening the stream empties an older file, so a second start in the same test can change
        // the flag. The stream closes on return, which puts the text on disk before the constants
        // are loaded.
        void writeConstants(const std::string& _folder, bool _disable)
        {
            std::filesystem::create_directories(_folder + "/common");
            std::ofstream out(_folder + "/common/constants.xml");
            out << "<main><sound disable=\"" << (_disable ? "true" : "false") << "\"/></main>";
        }
    }

    const std::string& soundFolder()
    {
        return cSoundEnvironment::folder();
    }

    // Keeps a reference to the flag, not a copy, so the flag must outlive the recorder. The thread
    // that makes the recorder is the one taken as the main thread.
    cEventRecorder::cEventRecorder(const bool& _inUpdate)
        : mInUpdate(_inUpdate), mMainThread(std::this_thread::get_id())
    {
    }

    void cEventRecorder::soundLoaded(cSound* _sound) { record("loaded", _sound); }
    void cEventRecorder::soundDestroyed(cSound* _sound) { record("destroyed", _sound); }
    void cEventRecorder::soundPlayed(cSound* _sound) { record("played", _sound); }
    void cEventRecorder::soundStopped(cSound* _sound) { record("stopped", _sound); }
    void cEventRecorder::soundPaused(cSound* _sound) { record("paused", _sound); }
    void cEventRecorder::soundLooping(cSound* _sound) { record("looping", _sound); }

    size_t cEventRecorder::count(const std::string& _event) const
    {
        return size_t(std::count(mEvents.begin(), mEvents.end(), _event));
    }

    void cEventRecorder::record(const std::string& _event, cSound* _sound)
    {
        mEvents.push_back(_event);
        mSources.push_back(_sound);
        // One event at the wrong time or on another thread clears the flag for good.
        if (!mInUpdate || std::this_thread::get_id() != mMainThread)
            mAllFromUpdate = false;
        // Comes last because the callback may release the handle. From then on _sound may point to
        // a deleted object, and nothing here uses it again.
        if (mOnEvent)
            mOnEvent(_event);
    }

    void cSoundTest::SetUp()
    {
        Ogre::ResourceGroupManager::getSingleton().addResourceLocation(soundFolder(), "FileSystem", GAME_DATA_GROUP);
        mSettings = std::make_unique<cSettings>("common/settings.xml", mUserFolder.path() + "/");
    }

    // The manager goes before the settings, as its shutdown saves the volumes there. A test that
    // never called start, or has already called stop, has no manager to end.
    void cSoundTest::TearDown()
    {
        if (mManager)
            stop();
        mSettings.reset();
        dropConstants();
        Ogre::ResourceGroupManager::getSingleton().removeResourceLocation(soundFolder(), GAME_DATA_GROUP);
    }

    // Also empties the Xml manager, so that the next start reads the newly written file and not
    // the document already loaded.
    void cSoundTest::dropConstants()
    {
        mConstants.reset();
        cXmlManager::getInstance()->removeAll();
        Ogre::ResourceGroupManager::getSingleton().removeResourceLocation(mConfigFolder.path(), GAME_DATA_GROUP);
    }

    void cSoundTest::start(bool _disable, int _soundPercent, int _musicPercent, const String& _deviceName,
                           bool _openAhead)
    {
        // Clears what an earlier start left behind, which lets a test call start once per table
        // row.
        dropConstants();
        writeConstants(mConfigFolder.path(), _disable);
        // Added only after the file is written, because Ogre lists a folder's files when the
        // location is added. The final true includes subfolders, which is where the constants lie.
        Ogre::ResourceGroupManager::getSingleton().addResourceLocation(mConfigFolder.path(), "FileSystem",
                                                                       GAME_DATA_GROUP, true);
        mConstants = std::make_unique<cConstants>();
        mConstants->load("common/constants.xml");
        if (_soundPercent >= 0)
            mSettings->setPropertyT("sound", "sound_volume", UInt(_soundPercent));
        if (_musicPercent >= 0)
            mSettings->setPropertyT("sound", "music_volume", UInt(_musicPercent));
        mManager = std::make_unique<cSoundManager>(_deviceName);
        if (_openAhead)
            mManager->openDeviceAhead();
        mManager->initialize();
    }

    void cSoundTest::stop()
    {
        mManager->shutdown();
        mManager.reset();
    }

    void cSoundTest::frame(Float _frameTime)
    {
        mInUpdate = true;
        mManager->update(_frameTime);
        mInUpdate = false;
    }

    // Frames 0, 3, 6 and so on last 1/60 s and the two after each last 0 s. A service that relied
    // on the frame time would therefore fall behind the real clock.
    bool cSoundTest::runFramesUntil(const std::function<bool()>& _done, const std::function<void()>& _each)
    {
        int count = 0;
        return waitUntil(_done, kWaitLimit, [&] {
            frame(count++ % 3 == 0 ? 1.0f / 60.0f : 0.0f);
            if (_each)
                _each();
        });
    }

    cAudioLibrary& cSoundTest::library()
    {
        cAudioLibrary* library = cAudioLibrary::getInstance();
        if (!library)
            throw std::runtime_error("the audio library is not running");
        return *library;
    }

    // Finds the sound by its listener, which is the handle itself. The pointer is converted to the
    // listener type first, so that both sides of the comparison have the same type. The library
    // owns the result, so the reference is good only as long as the library keeps the sound.
    cAudioSound& cSoundTest::librarySound(const SoundPtr& _handle)
    {
        const iAudioSoundListener* listener = _handle.get();
        for (const std::shared_ptr<cAudioSound>& sound : library().getSounds())
            if (sound->getListener() == listener)
                return *sound;
        throw std::runtime_error("the handle has no library sound");
    }

    UInt cSoundTest::savedPercent(const char* _key)
    {
        // 12345 lies outside 0 to 100, so a value that was never filled in cannot pass for a saved
        // one.
        UInt percent = 12345;
        mSettings->getPropertyT("sound", _key, percent);
        return percent;
    }
}
