// A sound service for tests that records every one-shot sound asked of it,
// in order, and plays nothing.
#pragma once

#include "sound/tezSoundManager.h"

#include <vector>

namespace tez::test
{
    // Stands in for the sound service by keeping the file names passed to playSound(), repeats
    // included, in a public list that a test can read or clear. Nothing else leaves a trace:
    // volumes and switches that are set are dropped, and the getters go on answering full volume
    // and enabled.
    class cRecordingSound : public iSoundManager
    {
    public:
        void playSound(const String& _file) override { mPlayed.push_back(_file); }
        // Callers get a default-constructed handle, and the request is not recorded.
        SoundPtr createSound(const String&, Bool, Bool) override { return {}; }
        SoundPtr createMusic(const String&, Bool, Bool) override { return {}; }
        void pauseAll() override {}
        void resumeAll() override {}
        void stopAll() override {}
        void pauseSounds() override {}
        void resumeSounds() override {}
        void stopSounds() override {}
        void pauseMusic() override {}
        void resumeMusic() override {}
        void stopMusic() override {}
        void setSoundVolume(Float) override {}
        Float getSoundVolume() override { return 1; }
        void setMusicVolume(Float) override {}
        Float getMusicVolume() override { return 1; }
        void setSoundEnabled(Bool) override {}
        void setMusicEnabled(Bool) override {}
        Bool isSoundEnabled() override { return true; }
        Bool isMusicEnabled() override { return true; }

        std::vector<String> mPlayed;
    };
}
