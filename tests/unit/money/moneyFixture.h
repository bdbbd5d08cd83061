// The setting of the currency and effect tests: the game's layouts (data/game
// of the source tree) and a test database written per suite with ten levels,
// pictures of any name (64 x 64) and no fonts, the frame clock and the UI
// frame, and fakes of the sound service and the award counter that record
// what they are asked.
#pragma once

#include "Game/iAwardCounter.h"
#include "sound/tezSoundManager.h"
#include "tezTestFakeResources.h"
#include "tezTestUi.h"
#include "ui/uiLogicUI.h"
#include "utils/tezXmlManager.h"

#include <OgreRoot.h>
#include <memory>
#include <string>
#include <vector>

class cGameDb;

namespace money::test
{
    // Thresholds ("Exp") of the test database's ten levels, by index.
    extern const tez::UInt kThresholds[10];

    // Every one-shot sound asked for, in order.
    class cFakeSound : public tez::iSoundManager
    {
    public:
        void playSound(const tez::String& _file) override { mPlayed.push_back(_file); }
        tez::SoundPtr createSound(const tez::String&, tez::Bool, tez::Bool) override { return {}; }
        tez::SoundPtr createMusic(const tez::String&, tez::Bool, tez::Bool) override { return {}; }
        void pauseAll() override {}
        void resumeAll() override {}
        void stopAll() override {}
        void pauseSounds() override {}
        void resumeSounds() override {}
        void stopSounds() override {}
        void pauseMusic() override {}
        void resumeMusic() override {}
        void stopMusic() override {}
        void setSoundVolume(tez::Float) override {}
        tez::Float getSoundVolume() override { return 1; }
        void setMusicVolume(tez::Float) override {}
        tez::Float getMusicVolume() override { return 1; }
        void setSoundEnabled(tez::Bool) override {}
        void setMusicEnabled(tez::Bool) override {}
        tez::Bool isSoundEnabled() override { return true; }
        tez::Bool isMusicEnabled() override { return true; }

        std::vector<tez::String> mPlayed;
    };

    // Every counted award step as "<type> <delta>".
    class cFakeAwards : public iAwardCounter
    {
    public:
        void addCounter(tez::Int _type, tez::Int _delta) override
        {
            mCounted.push_back(std::to_string(_type) + " " + std::to_string(_delta));
        }

        std::vector<std::string> mCounted;
    };

    class cMoneyTest : public tez::test::cUITest
    {
    protected:
        static void SetUpTestSuite();
        static void TearDownTestSuite();

        cMoneyTest();
        ~cMoneyTest() override;

        // UI frames (tez::test::cFakeFrameLoop).
        void frames(int _count, tez::Float _dt) { mFrames.frames(_count, _dt); }
        void run(tez::Float _seconds, tez::Float _dt = 1.0f / 64) { mFrames.run(_seconds, _dt); }
        // Writes the file _name into the data found before the game's own
        // (from SetUpTestSuite, after the fixture's).
        static void writeDbFile(const std::string& _name, const std::string& _text);
        // The text of the game's data file _name (data/game of the source tree).
        static std::string readSourceFile(const std::string& _name);
        // Writes a layout file "test/<_name>" into the game data.
        void writeLayout(const std::string& _name, const std::string& _xml) const;

        Ogre::Root mOgre{"", "", ""};
        tez::cXmlManager mXml;
        tez::test::cFakeResources mResources;
        tez::cLogicUI mLogic;
        tez::test::cFakeFrameLoop mFrames{mClock, mLogic};
        cFakeSound mSound;
        cFakeAwards mAwards;
        std::unique_ptr<cGameDb> mDb;
    };
}
