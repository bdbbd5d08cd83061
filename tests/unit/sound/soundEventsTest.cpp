// Sound events reach the state listener on the main thread from the per-frame
// update only; music streams without running dry whatever the frame time.
#include "soundFixture.h"
#include "tezTestWait.h"

#include <algorithm>
#include <chrono>

using namespace tez;
using namespace tez::test;

TEST_F(cSoundTest, EventsArriveOnlyFromTheFrameUpdate)
{
    start();
    // The recorder is declared before the handle, so at the end of the test the handle goes first
    // and never points to a dead listener.
    cEventRecorder recorder(mInUpdate);
    SoundPtr sound = mManager->createSound("short.wav", false, false);
    sound->setStateListener(&recorder);
    EXPECT_EQ(&recorder, sound->getStateListener());

    sound->play();
    EXPECT_TRUE(sound->isPlaying());
    // The state changes at once but the events wait for the next frame. That is why a listener set
    // after createSound still gets "loaded".
    EXPECT_TRUE(recorder.mEvents.empty());
    frame();
    EXPECT_EQ((std::vector<std::string>{"loaded", "played"}), recorder.mEvents);

    sound->pause();
    sound->play();
    // Two changes between frames are queued one by one. They arrive in order and do not cancel
    // out, although the sound ends up playing as before.
    EXPECT_EQ(2u, recorder.mEvents.size());
    frame();
    EXPECT_EQ((std::vector<std::string>{"loaded", "played", "paused", "played"}), recorder.mEvents);

    // The sound ends by itself.
    EXPECT_TRUE(runFramesUntil([&] { return recorder.count("stopped") > 0; }));
    EXPECT_FALSE(sound->isPlaying());
    EXPECT_EQ("stopped", recorder.mEvents.back());

    sound->play();
    sound->stop();
    frame();
    EXPECT_EQ("stopped", recorder.mEvents.back());
    // One "stopped" came from the natural end and one from the call to stop; both ways report the
    // same event.
    EXPECT_EQ(2u, recorder.count("stopped"));

    EXPECT_TRUE(recorder.mAllFromUpdate);
    for (cSound* source : recorder.mSources)
        EXPECT_EQ(sound.get(), source);
}

TEST_F(cSoundTest, LoopingEffectReportsEachStartOver)
{
    start();
    cEventRecorder recorder(mInUpdate);
    SoundPtr sound = mManager->createSound("short.wav", true, true);
    sound->setStateListener(&recorder);
    EXPECT_FALSE(sound->isLoop()) << "the flag reports what setLoop stored";

    // Each pass of the 0.2 s file reports "looping", so three of them take about 0.6 s. Starting
    // over must not look like an end, hence no "stopped".
    EXPECT_TRUE(runFramesUntil([&] { return recorder.count("looping") >= 3; }));
    EXPECT_TRUE(sound->isPlaying());
    EXPECT_EQ(0u, recorder.count("stopped"));

    sound->setLoop(true);
    EXPECT_TRUE(sound->isLoop());
    // Clearing the flag does not cut the sound off: it ends by itself, and the "stopped" event
    // then arrives from a frame.
    sound->setLoop(false);
    EXPECT_FALSE(sound->isLoop());
    EXPECT_TRUE(runFramesUntil([&] { return recorder.count("stopped") > 0; }));
    EXPECT_TRUE(recorder.mAllFromUpdate);
}

TEST_F(cSoundTest, ListenerMayReleaseItsHandleFromTheStoppedEvent)
{
    start();
    cEventRecorder recorder(mInUpdate);
    SoundPtr melody = mManager->createSound("short.wav", true, false);
    melody->setStateListener(&recorder);
    // The callback drops the last handle while that handle's own event is being delivered, so the
    // delivery must not touch the handle after the listener returns.
    recorder.mOnEvent = [&](const std::string& _event)
    {
        if (_event == "stopped")
            melody.reset();
    };
    EXPECT_TRUE(runFramesUntil([&] { return !melody; }));
    // One more frame gives the library the chance to drop the sound that has lost its handle.
    frame();
    EXPECT_TRUE(library().getSounds().empty());
    EXPECT_EQ(1u, recorder.count("stopped"));
}

TEST_F(cSoundTest, ReleasedHandleGetsNoMoreEvents)
{
    start();
    cEventRecorder recorder(mInUpdate);
    SoundPtr sound = mManager->createSound("tone.ogg", true, false);
    sound->setStateListener(&recorder);
    // "loaded" and "played" are still waiting at this point. They must vanish with the handle, and
    // no "destroyed" is reported in their place.
    sound.reset();
    frame();
    EXPECT_TRUE(recorder.mEvents.empty());
    EXPECT_TRUE(library().getSounds().empty());
}

TEST_F(cSoundTest, MusicStreamsForSecondsWithoutRunningDry)
{
    start();
    cEventRecorder recorder(mInUpdate);
    SoundPtr music = mManager->createMusic("music.ogg", true, true);
    music->setStateListener(&recorder);
    ASSERT_TRUE(music->isStream());

    bool alwaysPlaying = true;
    Float furthest = 0.0f;
    // 1.2 s of music, looped twice.
    EXPECT_TRUE(runFramesUntil([&] { return recorder.count("looping") >= 2 && furthest > 1.0f; },
                               [&]
                               {
                                   // Sampled after each frame and never set back to true, so a
                                   // single gap in the playback fails the test.
                                   alwaysPlaying = alwaysPlaying && music->isPlaying();
                                   // The position falls back at each loop, so the highest value
                                   // seen is kept.
                                   furthest = std::max(furthest, music->getPlayPosition());
                               }));
    EXPECT_TRUE(alwaysPlaying);
    EXPECT_FALSE(mLog.contains("ran dry"));
    EXPECT_EQ(0u, recorder.count("stopped"));
    EXPECT_GT(furthest, 1.0f);
    // The file lasts 1.2 s. A position that kept counting across loops would pass 1.21 in the
    // second round.
    EXPECT_LE(furthest, 1.21f);
    EXPECT_TRUE(recorder.mAllFromUpdate);
}

TEST_F(cSoundTest, MusicStreamsWithFramesOfZeroTimeOnly)
{
    start();
    SoundPtr music = mManager->createMusic("tone.ogg", true, false);
    bool alwaysPlaying = true;
    // Two seconds into the 3 s tone, fed by frames that take no time.
    EXPECT_TRUE(waitUntil([&] { return music->getPlayPosition() > 2.0f; }, kWaitLimit,
                          [&]
                          {
                              // Calls the manager directly so that the frame time is plainly 0.
                              // The stream's refill must follow what has been played, because the
                              // frame times never add up to anything.
                              mManager->update(0.0f);
                              alwaysPlaying = alwaysPlaying && music->isPlaying();
                          }));
    EXPECT_TRUE(alwaysPlaying);
    EXPECT_FALSE(mLog.contains("ran dry"));
}

TEST_F(cSoundTest, MusicThatDoesNotLoopEndsAfterItsLength)
{
    start();
    cEventRecorder recorder(mInUpdate);
    SoundPtr music = mManager->createMusic("music.ogg", false, false);
    music->setStateListener(&recorder);
    auto begin = std::chrono::steady_clock::now();
    music->play();
    EXPECT_TRUE(runFramesUntil([&] { return !music->isPlaying(); }));
    std::chrono::duration<float> took = std::chrono::steady_clock::now() - begin;
    // The limit is well under the 1.2 s of the file to leave room for timing, yet high enough to
    // catch music that stops after its first buffers.
    EXPECT_GT(took.count(), 1.0f);
    EXPECT_EQ("stopped", recorder.mEvents.back());
    EXPECT_EQ(0u, recorder.count("looping"));
    EXPECT_FALSE(mLog.contains("ran dry"));

    // It plays again from the beginning.
    music->play();
    // Not compared with 0, since the music may already have moved on a little after play.
    EXPECT_LT(music->getPlayPosition(), 0.2f);
    EXPECT_TRUE(music->isPlaying());
}
