// Button sounds through the real sound service on OpenAL's null output: the
// click sound on press (or on release), the hover sound while hovered, and
// no sound from switched-off or inactive buttons.
#include "tezTestButtons.h"

#include "sound/tezSoundManager.h"
#include "tezTestDiscard.h"
#include "tezTestEnv.h"
#include "tezTestSound.h"
#include "ui/views/uiButton.h"
#include "utils/tezGlobals.h"

#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>
#include <filesystem>

using namespace tez;
using namespace tez::test;

namespace
{
    // "sounds/click.wav" exists; the hover sound names a file that does not,
    // so the sound service logs its name when asked to play it.
    const char* const kSounds = "<Sounds Click='sounds/click.wav' Hover='sounds/no-hover.wav'/>";
    const char* const kHoverAsked = "Error: Can't load sound file 'sounds/no-hover.wav'";

    class ButtonSound : public cButtonTest
    {
    protected:
        static void SetUpTestSuite()
        {
            msDriver = new cScopedEnv("ALSOFT_DRIVERS", "null");
            msLogManager = new Ogre::LogManager();
            msLogManager->createLog("button-sound-tests.log", true, false, true);
            msRoot = new Ogre::Root("", "", "");
            msFiles = new cTempDir();
            std::filesystem::create_directories(msFiles->path() + "/sounds");
            writeTestWav(msFiles->path() + "/sounds/click.wav", 0.5f);
            Ogre::ResourceGroupManager::getSingleton().addResourceLocation(msFiles->path(), "FileSystem",
                                                                           GAME_DATA_GROUP, true);
        }

        static void TearDownTestSuite()
        {
            delete msFiles;
            delete msRoot;
            delete msLogManager;
            delete msDriver;
        }

        void SetUp() override
        {
            mSounds.initialize();
            ASSERT_NE(nullptr, cAudioLibrary::getInstance()) << "no audio device on the null output";
        }

        void TearDown() override
        {
            cButtonTest::TearDown();
            mSounds.shutdown();
        }

        cButton* button(const std::string& _extra = "")
        {
            cButton* made = load<cButton>("Position='100 100' Size='100 50' " + _extra, nullptr, kSounds);
            cCallbackJournal::watch(made, "b");
            return made;
        }

        // Sounds the library plays now.
        static size_t playing()
        {
            size_t count = 0;
            for (const auto& sound : cAudioLibrary::getInstance()->getSounds())
                count += sound->isPlaying() ? 1 : 0;
            return count;
        }

        cSoundManager mSounds;

        static cScopedEnv* msDriver;
        static Ogre::LogManager* msLogManager;
        static Ogre::Root* msRoot;
        static cTempDir* msFiles;
    };

    cScopedEnv* ButtonSound::msDriver = nullptr;
    Ogre::LogManager* ButtonSound::msLogManager = nullptr;
    Ogre::Root* ButtonSound::msRoot = nullptr;
    cTempDir* ButtonSound::msFiles = nullptr;
}

TEST_F(ButtonSound, HoverAndClickSoundsGoThroughTheSoundService)
{
    button();
    move(100, 100);
    EXPECT_TRUE(mLog.contains(kHoverAsked)) << "the hover sound was asked for";
    EXPECT_EQ(0u, playing());

    press(100, 100);
    EXPECT_EQ(1u, playing()) << "the click sound plays on press";
    release(100, 100);
    EXPECT_EQ(1u, playing()) << "and not again on release";
    EXPECT_FALSE(mLog.contains("Error: Can't load sound file 'sounds/click.wav'"));
}

TEST_F(ButtonSound, ClickSoundOnUnclickPlaysOnRelease)
{
    button("SoundOnUnclick='1'");
    move(100, 100);
    press(100, 100);
    EXPECT_EQ(0u, playing());
    release(100, 100);
    EXPECT_EQ(1u, playing());
}

TEST_F(ButtonSound, SwitchedOffInactiveOrUnhoveringButtonsStaySilent)
{
    cButton* off = button();
    off->setSoundsEnabled(false);
    move(100, 100);
    click(100, 100);
    EXPECT_EQ(0u, playing());
    EXPECT_FALSE(mLog.contains(kHoverAsked));
    discardNow(off);

    // An inactive button hovers with its sound but takes no press.
    cButton* inactive = button();
    inactive->setInactive(true);
    frame();
    move(101, 100);
    EXPECT_TRUE(mLog.contains(kHoverAsked));
    click(101, 100);
    EXPECT_EQ(0u, playing());
    discardNow(inactive);

    // A hover callback that leaves the hover state stops the hover sound.
    mLog.clear();
    cButton* leaving = button();
    leaving->setOnHover([](cView* _sender) { static_cast<cButtonPrototype*>(_sender)->setState(BS_NORMAL); });
    frame();
    move(102, 100);
    EXPECT_EQ(BS_NORMAL, leaving->getState());
    EXPECT_FALSE(mLog.contains(kHoverAsked));
}
