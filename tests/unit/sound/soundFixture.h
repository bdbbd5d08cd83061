// The setting of the sound tests: one Ogre root for the program, OpenAL on its
// null output, generated sound files in "GameData", the settings and the
// constants the sound service reads, and helpers to run frames and to watch
// a handle's events.
#pragma once

#include "sound/tezSoundManager.h"
#include "tezTestLog.h"
#include "utils/tezConstants.h"
#include "utils/tezSettings.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace tez::test
{
    // The files every sound test finds in "GameData":
    //   "short.wav"     0.2 s mono 16-bit tone
    //   "tone.ogg"      3 s stereo tone
    //   "music.ogg"     1.2 s stereo tone
    //   "empty.wav"     a valid header with no samples
    //   "broken.ogg", "broken.wav", "truncated.ogg"   damaged files
    const std::string& soundFolder();

    // Records the events of the handles it listens to, and whether each came
    // on the main thread from inside cSoundTest::frame.
    class cEventRecorder : public iSoundStateListener
    {
    public:
        explicit cEventRecorder(const bool& _inUpdate);

        void soundLoaded(cSound* _sound) override;
        void soundDestroyed(cSound* _sound) override;
        void soundPlayed(cSound* _sound) override;
        void soundStopped(cSound* _sound) override;
        void soundPaused(cSound* _sound) override;
        void soundLooping(cSound* _sound) override;

        size_t count(const std::string& _event) const;

        std::vector<std::string> mEvents;
        std::vector<cSound*> mSources;
        bool mAllFromUpdate = true;
        // Called with the event's name after it is recorded.
        std::function<void(const std::string&)> mOnEvent;

    private:
        void record(const std::string& _event, cSound* _sound);

        const bool& mInUpdate;
        std::thread::id mMainThread;
    };

    class cSoundTest : public ::testing::Test
    {
    protected:
        void SetUp() override;
        void TearDown() override;

        // Writes the constants (section "sound", key "disable") and the
        // volume settings (whole percentages; a negative value leaves the key
        // out), then makes the sound manager and initialises it; with
        // _openAhead the manager opens its device ahead first.
        void start(bool _disable = false, int _soundPercent = 50, int _musicPercent = 50,
                   const String& _deviceName = String(), bool _openAhead = false);
        // Shuts the manager down and deletes it.
        void stop();
        // Deletes the constants and forgets their file.
        void dropConstants();

        // One frame of the sound service.
        void frame(Float _frameTime = 0.0f);
        // Frames a few milliseconds apart, most with a frame time of 0, until
        // _done returns true or the wait limit passes; _each runs after every
        // frame. True when _done was reached.
        bool runFramesUntil(const std::function<bool()>& _done, const std::function<void()>& _each = nullptr);

        cAudioLibrary& library();
        // The library sound behind a handle; fails the test when there is none.
        cAudioSound& librarySound(const SoundPtr& _handle);
        UInt savedPercent(const char* _key);

        cCapturedLog mLog;
        cTempDir mUserFolder;
        cTempDir mConfigFolder;
        std::unique_ptr<cSettings> mSettings;
        std::unique_ptr<cConstants> mConstants;
        std::unique_ptr<cSoundManager> mManager;
        bool mInUpdate = false;
    };
}
