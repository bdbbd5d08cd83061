// The background music on the sound service, OpenAL on its null output.
#include "FrontEnd/cAmbientMusic.h"
#include "sound/tezSoundManager.h"
#include "tezTestLog.h"
#include "tezTestSound.h"
#include "tezTestWait.h"
#include "utils/tezGlobals.h"

#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <stdlib.h>

using namespace tez;

namespace
{
    // One Ogre root for the program, OpenAL on its null output and the music
    // files in "GameData": "short.ogg" (0.4 s), "long.ogg" (3 s), "click.wav"
    // (3 s) and the damaged "damaged.ogg".
    class cMusicEnvironment : public ::testing::Environment
    {
    public:
        void SetUp() override
        {
            // The variable has to be set before OpenAL is first opened, and the 1 replaces any
            // value from the caller's environment.
            setenv("ALSOFT_DRIVERS", "null", 1);
            // The log manager is created before the root, which then uses it instead of making its
            // own. The last argument of createLog() keeps the log from being written to a file.
            mLogManager = std::make_unique<Ogre::LogManager>();
            mLogManager->createLog("frontend-tests.log", true, false, true);
            mRoot = std::make_unique<Ogre::Root>("", "", "");
            mFiles = std::make_unique<test::cTempDir>();
            test::writeTestOgg(mFiles->path() + "/short.ogg", 0.4f);
            test::writeTestOgg(mFiles->path() + "/long.ogg", 3.0f);
            test::writeTestWav(mFiles->path() + "/click.wav", 3.0f);
            // The file starts with the signature of an Ogg page, but what follows cannot be
            // decoded, so it exists and still fails to load.
            test::writeBytes(mFiles->path() + "/damaged.ogg", "OggS" + std::string(300, 'x'));
            Ogre::ResourceGroupManager::getSingleton().addResourceLocation(mFiles->path(), "FileSystem",
                                                                           GAME_DATA_GROUP);
        }

        void TearDown() override
        {
            // The location is taken out while the folder's path and the resource system still
            // exist. The log manager goes last because the root writes to it while shutting down.
            Ogre::ResourceGroupManager::getSingleton().removeResourceLocation(mFiles->path(), GAME_DATA_GROUP);
            mFiles.reset();
            mRoot.reset();
            mLogManager.reset();
        }

    private:
        std::unique_ptr<Ogre::LogManager> mLogManager;
        std::unique_ptr<Ogre::Root> mRoot;
        std::unique_ptr<test::cTempDir> mFiles;
    };

    ::testing::Environment* const gEnvironment = ::testing::AddGlobalTestEnvironment(new cMusicEnvironment);

    // The ambient music with the window's focus in the test's hand.
    class cTestAmbientMusic : public cAmbientMusic
    {
    public:
        Bool mActive = true;

    protected:
        // Setting mActive before play() decides whether the music starts under a focused window,
        // without any real window.
        Bool isWindowActive() const override { return mActive; }
    };

    class AmbientMusicTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            mSounds = std::make_unique<cSoundManager>();
            mSounds->initialize();
            // A fatal failure here skips the test body but not TearDown(), which copes with mMusic
            // still being null.
            ASSERT_TRUE(cAudioLibrary::getInstance()) << "OpenAL's null output did not open";
            mMusic = std::make_unique<cTestAmbientMusic>();
        }

        void TearDown() override
        {
            // The music is released while the sound service still runs. The check of mSounds is
            // for the test that has already shut the service down itself.
            mMusic.reset();
            if (mSounds)
                mSounds->shutdown();
            mSounds.reset();
        }

        // Runs the sound service's frames until _done holds, within the wait limit.
        bool runFramesUntil(const std::function<bool()>& _done)
        {
            // Playback advances in real time, so the wait keeps running the service's frames
            // between its looks at the condition.
            return test::waitUntil(_done, test::kWaitLimit, [this] { mSounds->update(0.0f); });
        }

        // Library sounds that are playing now.
        size_t playingCount() const
        {
            size_t count = 0;
            // A playing sound adds 1 and any other adds 0.
            for (const std::shared_ptr<cAudioSound>& sound : cAudioLibrary::getInstance()->getSounds())
                count += sound->isPlaying();
            return count;
        }

        // Declared first, the log capture is built before the sound service and destroyed after
        // it.
        test::cCapturedLog mLog;
        std::unique_ptr<cSoundManager> mSounds;
        std::unique_ptr<cTestAmbientMusic> mMusic;
    };
}

TEST_F(AmbientMusicTest, PlaysStreamedMusicThatLoopsOnAndOn)
{
    mMusic->play("short.ogg");

    const SoundPtr music = mMusic->getMusic();
    ASSERT_TRUE(music);
    EXPECT_TRUE(music->isStream());
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(mLog.contains("Ambient music 'short.ogg' playing"));
    // Past the end of the 0.4 s file: the position starts over.
    Float furthest = 0.0f;
    EXPECT_TRUE(runFramesUntil([&] {
        const Float position = music->getPlayPosition();
        // A restart shows as a drop: once a position beyond 0.3 s has been seen, falling more than
        // 0.1 s behind the furthest one means a new round, for example 0.38 followed by 0.05.
        // Small steps back do not count.
        furthest = std::max(furthest, position);
        return furthest > 0.3f && position < furthest - 0.1f;
    })) << "the music never started over";
    EXPECT_TRUE(music->isPlaying()) << "the music loops";
    EXPECT_EQ(playingCount(), 1u);
}

TEST_F(AmbientMusicTest, ANewPieceReplacesTheOneBefore)
{
    mMusic->play("long.ogg");
    // Holding the first piece keeps its object alive, so the comparison of pointers below cannot
    // be fooled by a reused address.
    SoundPtr first = mMusic->getMusic();
    mMusic->play("short.ogg");

    EXPECT_NE(mMusic->getMusic(), first);
    EXPECT_FALSE(first->isPlaying()) << "stopped";
    EXPECT_TRUE(mMusic->getMusic()->isPlaying());
    EXPECT_EQ(playingCount(), 1u);
    // The test's handle has to go before the library is counted, since it would keep the old sound
    // alive.
    first.reset();
    EXPECT_EQ(cAudioLibrary::getInstance()->getSounds().size(), 1u) << "the old music is released";
}

TEST_F(AmbientMusicTest, TheSameNameRestartsTheMusic)
{
    mMusic->play("long.ogg");
    SoundPtr first = mMusic->getMusic();
    // The first piece must get beyond 0.2 s, or the later check for a position below 0.2 s would
    // prove nothing about a restart.
    ASSERT_TRUE(runFramesUntil([&] { return first->getPlayPosition() > 0.2f; }));

    mMusic->play("long.ogg");

    EXPECT_NE(mMusic->getMusic(), first);
    EXPECT_FALSE(first->isPlaying());
    EXPECT_TRUE(mMusic->getMusic()->isPlaying());
    EXPECT_LT(mMusic->getMusic()->getPlayPosition(), 0.2f) << "from the start";
    EXPECT_EQ(playingCount(), 1u);
}

TEST_F(AmbientMusicTest, AnInactiveWindowPausesEverySoundUntilTheFocusReturns)
{
    // The effect lasts 3 s, long enough not to end by itself while the test runs.
    const SoundPtr effect = mSounds->createSound("click.wav", true, false);
    ASSERT_TRUE(effect->isPlaying());

    mMusic->play("long.ogg");
    EXPECT_TRUE(effect->isPlaying()) << "an active window pauses nothing";
    EXPECT_TRUE(mMusic->getMusic()->isPlaying());

    mMusic->mActive = false;
    // Starting music under an inactive window pauses the new piece and also the effect, which was
    // playing before.
    mMusic->play("short.ogg");
    const SoundPtr music = mMusic->getMusic();
    EXPECT_TRUE(music->isPaused());
    EXPECT_TRUE(effect->isPaused());

    mSounds->resumeAll(); // what the window's regaining the focus does
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(effect->isPlaying());
}

TEST_F(AmbientMusicTest, MusicSwitchedOffOrMissingLeavesSilence)
{
    const struct
    {
        const char* name;
        bool musicOn;
        bool handle;       // a (silent) handle is kept
        const char* line;  // logged
    } cases[] = {
        {"long.ogg", false, false, nullptr},
        {"missing.ogg", true, true, "Error: Can't load sound file 'missing.ogg'"},
        {"damaged.ogg", true, true, "Error: Can't load sound file 'damaged.ogg'"},
    };
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.name);
        // The row before may have switched music off, and "short.ogg" has to play so that there is
        // something to silence.
        mSounds->setMusicEnabled(true);
        mMusic->play("short.ogg");
        const SoundPtr before = mMusic->getMusic();
        mSounds->setMusicEnabled(row.musicOn);
        // Starting "short.ogg" logged a playing line of its own, which would otherwise upset the
        // check that nothing plays.
        mLog.clear();

        mMusic->play(row.name);

        EXPECT_FALSE(before->isPlaying());
        // Switched-off music leaves no handle, whereas a file that fails to load leaves one that
        // stays silent.
        EXPECT_EQ(bool(mMusic->getMusic()), row.handle);
        if (mMusic->getMusic())
        {
            EXPECT_FALSE(mMusic->getMusic()->isPlaying());
        }
        EXPECT_FALSE(mLog.contains("Ambient music '")) << "nothing plays";
        if (row.line)
        {
            EXPECT_TRUE(mLog.contains(row.line));
        }
        EXPECT_EQ(playingCount(), 0u);
    }
}

TEST_F(AmbientMusicTest, OneInstanceThatStopsItsMusicWhenItGoes)
{
    EXPECT_EQ(cAmbientMusic::getInstance(), mMusic.get());
    // The fixture's instance still exists, so constructing a second one must throw.
    EXPECT_THROW(cAmbientMusic(), Ogre::Exception);
    EXPECT_FLOAT_EQ(mMusic->getSavedMusicVolume(), 1.0f);
    mMusic->setSavedMusicVolume(0.35f);
    EXPECT_FLOAT_EQ(mMusic->getSavedMusicVolume(), 0.35f);

    mMusic->play("long.ogg");
    // This handle outlives the music object, so the sound can still be asked whether it was
    // stopped.
    const SoundPtr music = mMusic->getMusic();
    mMusic.reset();

    EXPECT_EQ(cAmbientMusic::getInstance(), nullptr);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(playingCount(), 0u);
}

TEST_F(AmbientMusicTest, WithoutASoundServiceNothingPlays)
{
    // The service is gone before play() is called, so the call must come back without a sound and
    // without a crash.
    mSounds->shutdown();
    mSounds.reset();
    mMusic->play("long.ogg");
    EXPECT_FALSE(mMusic->getMusic());
}
