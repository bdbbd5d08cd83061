// The sound service's rules: start-up, volumes, switches, group pause and
// resume, one-shot effects and files that cannot be played.
#include "soundFixture.h"

#include <OgreException.h>
#include <OgreLogManager.h>
#include <algorithm>

using namespace tez;
using namespace tez::test;

namespace
{
    // Matches the start of a line only, so "Error" in the middle of a message does not count. A
    // line shorter than the prefix is no match.
    size_t countLinesStartingWith(const std::vector<std::string>& _lines, const std::string& _prefix)
    {
        return size_t(std::count_if(_lines.begin(), _lines.end(), [&](const std::string& _line)
                                    { return _line.compare(0, _prefix.size(), _prefix) == 0; }));
    }
}

TEST_F(cSoundTest, StartsOnTheNullOutputWithTheSettingsVolumes)
{
    start(false, 29, 70);
    EXPECT_TRUE(mLog.contains("-*- Initialize Sound manager -*-"));
    EXPECT_EQ(0u, countLinesStartingWith(mLog.lines(), "Error"));
    EXPECT_NE(nullptr, cAudioLibrary::getInstance());
    // The manager registers itself under its interface, which is how other code is meant to find
    // it.
    EXPECT_EQ(mManager.get(), iSoundManager::getInstance());
    EXPECT_FLOAT_EQ(0.29f, mManager->getSoundVolume());
    EXPECT_FLOAT_EQ(0.70f, mManager->getMusicVolume());
    EXPECT_TRUE(mManager->isSoundEnabled());
    EXPECT_TRUE(mManager->isMusicEnabled());

    stop();
    EXPECT_TRUE(mLog.contains("-*- Shutdown Sound manager -*-"));
    // stop must end the library too, or the next start would meet an old instance.
    EXPECT_EQ(nullptr, cAudioLibrary::getInstance());
}

TEST_F(cSoundTest, VolumePercentagesSurviveARoundTrip)
{
    struct sRow
    {
        int mSetting;     // -1: the key is missing
        UInt mSaved;
    };
    // 29 and 57 are the awkward rows: as binary fractions 0.29 and 0.57 fall slightly short, so
    // cutting off instead of rounding could save 28 or 56. The last row has no key and expects the
    // start value of 50.
    const sRow rows[] = {{29, 29}, {50, 50}, {0, 0}, {57, 57}, {100, 100}, {1, 1}, {-1, 50}};
    for (const sRow& row : rows)
    {
        SCOPED_TRACE(row.mSetting);
        // Each row needs fresh settings, above all the last, which must find no stored value. The
        // reset deletes the old object first; a plain assignment would have both alive for a
        // moment.
        mSettings.reset();
        mSettings = std::make_unique<cSettings>("common/settings.xml", mUserFolder.path() + "/");
        // Gives the music another percentage than the effects, still within 0 to 100, so that
        // swapped keys show up: 29 goes with 42, and 100 with 113 % 101 = 12.
        int music = row.mSetting < 0 ? -1 : (row.mSetting + 13) % 101;
        start(false, row.mSetting, music);
        EXPECT_FLOAT_EQ(Float(row.mSaved) / 100.0f, mManager->getSoundVolume());
        stop();
        // Read after stop, because the volumes reach the settings at shutdown.
        EXPECT_EQ(row.mSaved, savedPercent("sound_volume"));
        EXPECT_EQ(music < 0 ? 50u : UInt(music), savedPercent("music_volume"));
    }
}

TEST_F(cSoundTest, VolumesSetDuringTheRunAreSavedRounded)
{
    start();
    // The same awkward fractions, this time coming from the setters instead of the settings.
    mManager->setSoundVolume(0.29f);
    mManager->setMusicVolume(0.57f);
    stop();
    EXPECT_EQ(29u, savedPercent("sound_volume"));
    EXPECT_EQ(57u, savedPercent("music_volume"));
}

TEST_F(cSoundTest, GainIsHandleVolumeTimesMasterVolume)
{
    struct sRow
    {
        bool mMusic;
        int mSettingPercent;
        Float mHandleVolume;   // < 0: left at its start value
        Float mMasterLater;    // < 0: not changed after the handle was made
        Float mGain;
    };
    // A later master volume replaces the one from the settings and does not multiply with it:
    // setting 20, handle 0.8 and master 0.5 later give 0.8 * 0.5 = 0.4. With the handle left
    // alone, setting 20 and master 0.5 give 0.5.
    const sRow rows[] = {
        {false, 50, -1.0f, -1.0f, 0.5f},  {false, 50, 0.5f, -1.0f, 0.25f}, {false, 100, 0.3f, -1.0f, 0.3f},
        {false, 20, 0.8f, 0.5f, 0.4f},    {false, 50, -1.0f, 0.0f, 0.0f},  {true, 50, -1.0f, -1.0f, 0.5f},
        {true, 20, -1.0f, 0.5f, 0.5f},    {true, 20, 0.8f, 0.5f, 0.4f},    {true, 80, 0.5f, 1.0f, 0.5f},
    };
    for (const sRow& row : rows)
    {
        SCOPED_TRACE(::testing::Message() << "music " << row.mMusic << ", setting " << row.mSettingPercent
                                          << ", handle " << row.mHandleVolume << ", later " << row.mMasterLater);
        start(false, row.mSettingPercent, row.mSettingPercent);
        SoundPtr handle = row.mMusic ? mManager->createMusic("music.ogg", true, true)
                                     : mManager->createSound("tone.ogg", true, true);
        ASSERT_TRUE(handle);
        // The handle reports its own factor, which starts at 1 whatever the master volume is.
        EXPECT_FLOAT_EQ(1.0f, handle->getVolume());
        if (row.mHandleVolume >= 0.0f)
            handle->setVolume(row.mHandleVolume);
        if (row.mMasterLater >= 0.0f)
            row.mMusic ? mManager->setMusicVolume(row.mMasterLater) : mManager->setSoundVolume(row.mMasterLater);
        // The product can be seen only on the library's sound, since getVolume on the handle
        // leaves the master volume out.
        EXPECT_NEAR(row.mGain, librarySound(handle).getGain(), 1e-6);
        handle.reset();
        // Each row has to end its manager, because a second one cannot be made while the first
        // lives.
        stop();
    }
}

TEST_F(cSoundTest, OneShotPlaysAtTheSoundVolumeAndMusicVolumeLeavesItAlone)
{
    start(false, 40, 90);
    mManager->playSound("tone.ogg");
    ASSERT_EQ(1u, library().getSounds().size());
    // A one-shot gives no handle back, so the library's list is the way to reach it. No frame runs
    // in this test, so the sound is not freed under the reference.
    cAudioSound& oneShot = *library().getSounds().front();
    EXPECT_TRUE(oneShot.isPlaying());
    EXPECT_NEAR(0.4f, oneShot.getGain(), 1e-6);
    mManager->setMusicVolume(0.1f);
    EXPECT_NEAR(0.4f, oneShot.getGain(), 1e-6);
    // A one-shot already playing follows the effects' master volume at once, without waiting for a
    // frame.
    mManager->setSoundVolume(0.7f);
    EXPECT_NEAR(0.7f, oneShot.getGain(), 1e-6);
}

// The one-shot's log line is trivial: hidden at the normal log detail, shown
// at the most verbose one.
TEST_F(cSoundTest, OneShotIsLoggedOnlyAtTheVerboseLogDetail)
{
    start();
    Ogre::Log* log = Ogre::LogManager::getSingleton().getDefaultLog();
    // The log is shared by the whole program, so its detail is remembered here and put back before
    // the last check.
    const Ogre::LoggingLevel detail = log->getLogDetail();
    log->setLogDetail(Ogre::LL_NORMAL);
    mManager->playSound("short.wav");
    // Has to be checked before the verbose call, because the captured lines stay in the log.
    EXPECT_FALSE(mLog.contains("Sound: play 'short.wav'"));
    log->setLogDetail(Ogre::LL_BOREME);
    mManager->playSound("short.wav");
    log->setLogDetail(detail);
    EXPECT_TRUE(mLog.contains("Sound: play 'short.wav'"));
}

TEST_F(cSoundTest, OneShotsAreFreedWhenTheyEndOrAreStopped)
{
    start();
    for (int i = 0; i < 3; ++i)
        mManager->playSound("short.wav");
    // The same file played three times gives three separate sounds, not one that starts over.
    EXPECT_EQ(3u, library().getSounds().size());
    EXPECT_TRUE(runFramesUntil([&] { return library().getSounds().empty(); }));

    mManager->playSound("tone.ogg");
    frame();
    // A frame must not free a one-shot that is still playing; the 3 s tone is far from its end
    // here.
    EXPECT_EQ(1u, library().getSounds().size());
    mManager->stopAll();
    // The check comes after a frame because the update is where ended one-shots are cleared away.
    frame();
    EXPECT_TRUE(library().getSounds().empty());
}

TEST_F(cSoundTest, PauseAllAndResumeAllTouchExactlyWhatWasPlaying)
{
    start();
    SoundPtr playing = mManager->createSound("tone.ogg", true, true);
    SoundPtr pausedBefore = mManager->createSound("tone.ogg", true, true);
    pausedBefore->pause();
    SoundPtr neverStarted = mManager->createSound("tone.ogg", false, false);
    SoundPtr music = mManager->createMusic("music.ogg", true, true);
    mManager->playSound("tone.ogg");
    // Taken right after playSound, while the one-shot is still the newest and so the last in the
    // list.
    cAudioSound& oneShot = *library().getSounds().back();

    mManager->pauseAll();
    EXPECT_TRUE(playing->isPaused());
    EXPECT_TRUE(music->isPaused());
    EXPECT_TRUE(oneShot.isPaused());
    EXPECT_TRUE(pausedBefore->isPaused());
    // Pausing leaves a sound that never started as it is. If it were marked paused, the resume
    // below could start it.
    EXPECT_FALSE(neverStarted->isPlaying() || neverStarted->isPaused());

    mManager->resumeAll();
    EXPECT_TRUE(playing->isPlaying());
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(oneShot.isPlaying());
    // Paused by hand before the group pause, so it is not among the remembered sounds and stays
    // paused.
    EXPECT_TRUE(pausedBefore->isPaused());
    EXPECT_FALSE(neverStarted->isPlaying());

    // The remembered set is used once.
    playing->pause();
    // This sound was in the first set, so it would start again here if the set were not emptied by
    // the first resume.
    mManager->resumeAll();
    EXPECT_TRUE(playing->isPaused());
}

TEST_F(cSoundTest, ASecondPauseAllKeepsWhatTheFirstPaused)
{
    start();
    SoundPtr effect = mManager->createSound("tone.ogg", true, true);
    mManager->pauseAll();
    SoundPtr music = mManager->createMusic("music.ogg", true, true);
    // The effect is already paused, so only the music is found playing. It must be added to the
    // remembered effect and not take its place.
    mManager->pauseAll();
    // A third call finds nothing playing and must not empty the set.
    mManager->pauseAll();

    mManager->resumeAll();
    EXPECT_TRUE(effect->isPlaying());
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(cSoundTest, GroupOperationsTouchOnlyTheirKind)
{
    start();
    SoundPtr paused = mManager->createSound("tone.ogg", true, true);
    paused->pause();
    SoundPtr stopped = mManager->createSound("tone.ogg", true, true);
    stopped->stop();
    SoundPtr neverStarted = mManager->createSound("tone.ogg", false, true);
    SoundPtr music = mManager->createMusic("music.ogg", false, true);

    // Unlike resumeAll, this needs no group pause before it: paused, stopped and never started
    // effects all play afterwards.
    mManager->resumeSounds();
    EXPECT_TRUE(paused->isPlaying());
    EXPECT_TRUE(stopped->isPlaying());
    EXPECT_TRUE(neverStarted->isPlaying());
    EXPECT_FALSE(music->isPlaying());

    mManager->resumeMusic();
    EXPECT_TRUE(music->isPlaying());
    mManager->pauseMusic();
    EXPECT_TRUE(music->isPaused());
    EXPECT_TRUE(paused->isPlaying());

    mManager->pauseSounds();
    EXPECT_TRUE(paused->isPaused() && stopped->isPaused() && neverStarted->isPaused());
    // The music is started again so that the check after stopSounds can tell whether it was
    // spared.
    mManager->resumeMusic();
    mManager->stopSounds();
    EXPECT_FALSE(paused->isPlaying() || paused->isPaused());
    EXPECT_TRUE(music->isPlaying());
    mManager->stopMusic();
    EXPECT_FALSE(music->isPlaying() || music->isPaused());
}

TEST_F(cSoundTest, SwitchingEffectsOffStopsThemAndSwitchingOnRestartsNothing)
{
    start();
    SoundPtr effect = mManager->createSound("tone.ogg", true, true);
    SoundPtr music = mManager->createMusic("music.ogg", true, true);
    mManager->playSound("tone.ogg");

    // Switching off acts on the effects at once, the one-shot included. The handle stays valid but
    // silent.
    mManager->setSoundEnabled(false);
    EXPECT_FALSE(mManager->isSoundEnabled());
    EXPECT_FALSE(effect->isPlaying());
    EXPECT_TRUE(music->isPlaying());
    frame();
    // Three sounds less the one-shot leaves the effect and the music, which are still held by
    // their handles.
    EXPECT_EQ(2u, library().getSounds().size()) << "the stopped one-shot is freed";
    mManager->playSound("tone.ogg");
    EXPECT_FALSE(mManager->createSound("tone.ogg", true, false));
    // Neither call made a sound: playSound did nothing and createSound returned an empty handle.
    EXPECT_EQ(2u, library().getSounds().size());
    EXPECT_TRUE(mManager->createMusic("music.ogg", false, false)) << "music is still on";

    mManager->setSoundEnabled(true);
    // Switching on only allows new sounds. What the switch stopped stays stopped until it is
    // played again.
    EXPECT_FALSE(effect->isPlaying());
    SoundPtr again = mManager->createSound("tone.ogg", true, false);
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->isPlaying());
}

TEST_F(cSoundTest, SwitchingMusicOffStopsMusicOnly)
{
    start();
    SoundPtr effect = mManager->createSound("tone.ogg", true, true);
    SoundPtr music = mManager->createMusic("music.ogg", true, true);

    mManager->setMusicEnabled(false);
    EXPECT_FALSE(mManager->isMusicEnabled());
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(effect->isPlaying());
    EXPECT_FALSE(mManager->createMusic("music.ogg", true, true));

    mManager->setMusicEnabled(true);
    // As with the effects, the stopped music does not come back by itself; the next line shows
    // that new music is possible again.
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(mManager->createMusic("music.ogg", true, true));
}

TEST_F(cSoundTest, DisableConstantGivesEmptyHandlesButKeepsTheVolumes)
{
    // One constant turns both switches off, while the volumes are still read from the settings.
    start(true, 29, 60);
    EXPECT_FALSE(mManager->isSoundEnabled());
    EXPECT_FALSE(mManager->isMusicEnabled());
    EXPECT_FLOAT_EQ(0.29f, mManager->getSoundVolume());
    EXPECT_FLOAT_EQ(0.60f, mManager->getMusicVolume());
    mManager->playSound("tone.ogg");
    EXPECT_FALSE(mManager->createSound("tone.ogg", true, false));
    EXPECT_FALSE(mManager->createMusic("music.ogg", true, false));
    // The library does run in this case: the helper would throw without it. It simply holds no
    // sounds.
    EXPECT_TRUE(library().getSounds().empty());
    EXPECT_EQ(0u, countLinesStartingWith(mLog.lines(), "Error"));
}

TEST_F(cSoundTest, StartsSilentWhenNoDeviceOpens)
{
    start(false, 29, 60, "No such audio device");
    EXPECT_EQ(0u, countLinesStartingWith(mLog.lines(), "Error"));
    // A missing device is a warning, not an error, since the program goes on without sound.
    EXPECT_TRUE(mLog.contains("Warning: Sound is off: no audio device"));
    EXPECT_EQ(nullptr, cAudioLibrary::getInstance());
    // The switches stay on: they tell what the player chose, not whether a device exists.
    EXPECT_TRUE(mManager->isSoundEnabled());
    EXPECT_TRUE(mManager->isMusicEnabled());

    // From here to the frame, each call has to cope with there being no library. Creating a sound
    // gives an empty handle, as it does when the kind is switched off.
    mManager->playSound("tone.ogg");
    EXPECT_FALSE(mManager->createSound("tone.ogg", true, true));
    EXPECT_FALSE(mManager->createMusic("music.ogg", true, true));
    mManager->pauseAll();
    mManager->resumeAll();
    mManager->stopAll();
    mManager->resumeSounds();
    mManager->setSoundEnabled(false);
    mManager->setSoundEnabled(true);
    frame(0.5f);

    // The player's volumes are kept, not replaced by the start values.
    EXPECT_FLOAT_EQ(0.29f, mManager->getSoundVolume());
    mManager->setMusicVolume(0.8f);
    EXPECT_FLOAT_EQ(0.8f, mManager->getMusicVolume());
    stop();
    EXPECT_EQ(29u, savedPercent("sound_volume"));
    EXPECT_EQ(80u, savedPercent("music_volume"));
    // The warning appears once at the start and is not repeated by the calls that find no device.
    EXPECT_EQ(1u, countLinesStartingWith(mLog.lines(), "Warning: Sound is off"));
}

TEST_F(cSoundTest, ADeviceOpenedAheadStartsTheServiceAsADirectStartDoes)
{
    struct sRow
    {
        const char* mDevice;
        bool mOpens;
    };
    for (const sRow& row : {sRow{"", true}, sRow{"No such audio device", false}})
    {
        SCOPED_TRACE(row.mDevice);
        // The log keeps its lines from row to row. Without this, what one row logged could decide
        // the checks of the next.
        mLog.clear();
        start(false, 29, 60, row.mDevice, true);
        EXPECT_EQ(0u, countLinesStartingWith(mLog.lines(), "Error"));
        // The outcome of the opening has to be settled by the time initialize returns, so these
        // checks need no waiting.
        EXPECT_EQ(row.mOpens, cAudioLibrary::getInstance() != nullptr);
        EXPECT_EQ(!row.mOpens, mLog.contains("Warning: Sound is off: no audio device"));
        EXPECT_FLOAT_EQ(0.29f, mManager->getSoundVolume());
        if (row.mOpens)
        {
            // The handle lives in this block only and is released before stop ends the service.
            SoundPtr music = mManager->createMusic("music.ogg", true, false);
            ASSERT_TRUE(music);
            EXPECT_TRUE(runFramesUntil([&] { return music->isPlaying(); })) << "the device opened ahead plays";
        }
        stop();
        EXPECT_EQ(29u, savedPercent("sound_volume"));
    }
}

TEST_F(cSoundTest, AServiceEndedBeforeItsStartKeepsThePlayersVolumes)
{
    // Stored directly, as start is not used here. Both values differ from the start value of 50,
    // so an overwrite would be seen.
    mSettings->setPropertyT("sound", "sound_volume", UInt(29));
    mSettings->setPropertyT("sound", "music_volume", UInt(61));
    {
        cSoundManager manager;
        manager.openDeviceAhead();
        // The engine stops here when its start fails after the opening began.
        manager.shutdown();
    }
    EXPECT_EQ(29u, savedPercent("sound_volume"));
    EXPECT_EQ(61u, savedPercent("music_volume"));
    EXPECT_EQ(nullptr, cAudioLibrary::getInstance());
}

TEST_F(cSoundTest, NothingPlaysBeforeInitialize)
{
    // A local manager, so mManager stays empty and TearDown has nothing to stop.
    cSoundManager manager;
    manager.playSound("tone.ogg");
    EXPECT_FALSE(manager.createSound("tone.ogg", true, false));
    // The volume is kept by the manager itself and needs no library behind it.
    manager.setSoundVolume(0.3f);
    EXPECT_FLOAT_EQ(0.3f, manager.getSoundVolume());
    manager.update(0.1f);
    // Neither the calls nor the update may start the library; that is left to initialize.
    EXPECT_EQ(nullptr, cAudioLibrary::getInstance());
}

TEST_F(cSoundTest, SecondManagerIsRefused)
{
    start();
    try
    {
        cSoundManager second;
        FAIL() << "a second sound manager was made";
    }
    catch (const Ogre::Exception& e)
    {
        EXPECT_EQ("Object already exist.", e.getDescription());
    }
    // The failed constructor must leave the first manager registered.
    EXPECT_EQ(mManager.get(), iSoundManager::getInstance());
}

TEST_F(cSoundTest, MissingFileIsLoggedAndLeavesASilentHandle)
{
    start();
    mManager->playSound("missing.ogg");
    EXPECT_TRUE(mLog.contains("Error: Can't load sound file 'missing.ogg'"));
    EXPECT_TRUE(library().getSounds().empty());

    SoundPtr effect = mManager->createSound("missing.wav", true, true);
    SoundPtr music = mManager->createMusic("missing.ogg", true, true);
    // Unlike a kind that is switched off, a missing file gives a real handle, so callers can use
    // it without a check.
    ASSERT_TRUE(effect);
    ASSERT_TRUE(music);
    EXPECT_TRUE(mLog.contains("Error: Can't load sound file 'missing.wav'"));
    effect->play();
    effect->setPlayPosition(1.0f);
    EXPECT_FALSE(effect->isPlaying());
    // Setting a position has no effect without a loaded sound: it reads 0, not the 1.0 just set.
    EXPECT_EQ(0.0f, effect->getPlayPosition());
    EXPECT_FALSE(effect->isStream());
    // Whether a handle is a stream follows from the call that made it, so it holds even though no
    // file was opened.
    EXPECT_TRUE(music->isStream());
    frame();
}

TEST_F(cSoundTest, DamagedFilesAreLogged)
{
    start();
    for (const char* file : {"broken.ogg", "broken.wav", "truncated.ogg"})
        for (bool music : {false, true})
        {
            SCOPED_TRACE(::testing::Message() << file << (music ? " as music" : " as effect"));
            // Cleared for each file and kind, so a message from the case before cannot satisfy
            // this one.
            mLog.clear();
            SoundPtr handle = music ? mManager->createMusic(file, true, false) : mManager->createSound(file, true, false);
            // The text stops after the colon and leaves the reason open, since it differs with the
            // damage.
            EXPECT_TRUE(mLog.contains(String("Error: Can't load sound file '") + file + "': "));
            EXPECT_FALSE(handle->isPlaying());
        }
    mLog.clear();
    mManager->playSound("empty.wav");
    // This file has a valid header, so it is refused for having no samples and not for its format.
    EXPECT_TRUE(mLog.contains("Error: Can't load sound file 'empty.wav': the sound holds no audio"));
    frame();
}

TEST_F(cSoundTest, HandlesOutliveTheServiceAsSilentSounds)
{
    start();
    SoundPtr effect = mManager->createSound("tone.ogg", true, true);
    SoundPtr music = mManager->createMusic("music.ogg", true, true);
    stop();
    EXPECT_FALSE(effect->isPlaying());
    // The library is gone, so play must do nothing rather than reach for a sound that no longer
    // exists.
    effect->play();
    EXPECT_FALSE(effect->isPlaying());
    EXPECT_TRUE(music->isStream());
    EXPECT_EQ(0.0f, music->getPlayPosition());
    music->setVolume(0.3f);
    // The volume is stored in the handle, so it can still be set and read when nothing plays.
    EXPECT_FLOAT_EQ(0.3f, music->getVolume());
}

TEST_F(cSoundTest, PlayPositionMovesForEffectsAndMusic)
{
    start();
    SoundPtr effect = mManager->createSound("tone.ogg", false, false);
    effect->setPlayPosition(1.5f);
    // The sound has not started, so the position stands still and can be checked closely. Once it
    // plays, the tolerance grows to 0.1 s because time passes between the calls.
    EXPECT_NEAR(1.5f, effect->getPlayPosition(), 1e-3);
    effect->play();
    EXPECT_NEAR(1.5f, effect->getPlayPosition(), 0.1);
    effect->setPlayPosition(0.5f);
    EXPECT_NEAR(0.5f, effect->getPlayPosition(), 0.1);

    SoundPtr music = mManager->createMusic("music.ogg", true, false);
    music->setPlayPosition(0.8f);
    EXPECT_NEAR(0.8f, music->getPlayPosition(), 0.1);
    // Moving within a stream must not stop it.
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(runFramesUntil([&] { return music->getPlayPosition() > 0.85f; })) << "it plays on from there";
    music->stop();
    // Stopping goes back to the beginning instead of keeping the place.
    EXPECT_EQ(0.0f, music->getPlayPosition());
}
