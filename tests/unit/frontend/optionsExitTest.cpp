// The options panel and the exit question with the game's own layouts: the
// sliders set the volumes at once, closing stores whole percents in the
// profile; Escape on the exit question answers No, Enter does nothing, and
// the face follows the pointer.
#include "FrontEnd/cExit.h"
#include "FrontEnd/cOptions.h"
#include "core/tezProfile.h"
#include "frontScreenFixture.h"
#include "shell/tezFileManager.h"
#include "tezTestProfile.h"
#include "tezTestRecordingSound.h"
#include "ui/views/uiPicture.h"
#include "ui/views/uiProgressFloat.h"
#include "ui/views/uiScrollBox.h"
#include "ui/views/uiTextAnimButton.h"

#include <gtest/gtest.h>
#include <memory>

using namespace tez;

namespace
{
    // A sound service that keeps the volumes it is given.
    class cVolumeSound : public test::cRecordingSound
    {
    public:
        void setSoundVolume(Float _volume) override { mSoundVolume = _volume; }
        Float getSoundVolume() override { return mSoundVolume; }
        void setMusicVolume(Float _volume) override { mMusicVolume = _volume; }
        Float getMusicVolume() override { return mMusicVolume; }

        Float mSoundVolume = 1;
        Float mMusicVolume = 1;
    };

    // Gives each test a profile in a temporary user folder, so that stored settings neither come
    // from nor reach a real user's profile.
    class cOptionsExitTest : public frontend::test::cFrontScreenTest
    {
    protected:
        cOptionsExitTest()
        {
            // The folder is set before the profile is made, so the profile belongs to the
            // temporary folder from the start.
            cProfile::setUserFolder(mUser.path() + "/");
            mProfile = std::make_unique<cProfile>(UTFString("Tester"));
        }

        ~cOptionsExitTest() override
        {
            // The profile goes first, while its folder is still set; as a member it would
            // otherwise outlive this body. The folder and the properties are static state of
            // cProfile and would carry over into the next test.
            mProfile.reset();
            cProfile::setUserFolder(String());
            cProfile::clearAllProps();
        }

        test::cTempDir mUser;
        cFileManager mFiles;
        test::cProfileConstants mConstants{"profiles"};
        cVolumeSound mSound;
        std::unique_ptr<cProfile> mProfile;
    };

    // The answers are plain function pointers that carry no data, so the counts live in globals; a
    // test sets them to 0 before it uses them.
    int gNoAnswers = 0;
    int gYesAnswers = 0;
    void countNo(cExit*) { ++gNoAnswers; }
    void countYes(cExit*) { ++gYesAnswers; }
}

TEST_F(cOptionsExitTest, TheSlidersSetTheVolumesAtOnceAndClosingStoresWholePercentsInTheProfile)
{
    // Marks the profile as having no saved settings before the panel is made, which leads the
    // constructor to its default volumes.
    mProfile->setBool(cOptions::SAVE_SETTINGS_KEY, false);
    cOptions* options = new cOptions(mKit);
    // Without settings the volumes start at half.
    EXPECT_FLOAT_EQ(0.5f, mSound.mSoundVolume);
    EXPECT_FLOAT_EQ(50.0f, options->getSoundBar()->getCurrentValue());

    struct sCase
    {
        Float sound, music;
        UInt storedSound, storedMusic;
    };
    // Percents are cut, not rounded: 73.9 is stored as 73, 99.99 as 99 and 0.5 as 0. The rows with
    // 0 and 100 cover both ends of the range.
    for (const sCase& c : {sCase{73.9f, 12.2f, 73, 12}, sCase{0.0f, 100.0f, 0, 100}, sCase{99.99f, 0.5f, 99, 0}})
    {
        options->showAnimated(false);
        // Calling the handlers directly stands for dragging the sliders. They take percents, while
        // the sound service works from 0 to 1, so 73.9 arrives there as 0.739.
        cOptions::onSoundVolume(options->getSoundSlider(), c.sound);
        cOptions::onMusicVolume(options->getMusicSlider(), c.music);
        EXPECT_FLOAT_EQ(c.sound / 100, mSound.mSoundVolume);
        EXPECT_FLOAT_EQ(c.music / 100, mSound.mMusicVolume);
        EXPECT_FLOAT_EQ(c.sound, options->getSoundBar()->getCurrentValue());
        // The handler was called without moving the slider itself, so the slider is compared only
        // after a frame has run.
        frames(1, 0.1f);
        EXPECT_FLOAT_EQ(c.music, options->getMusicSlider()->getValue()) << "the slider follows its bar";
        // Escape closes the panel, and the profile is checked before any further frame: the values
        // are stored on the key press, not when the panel has finished hiding.
        pressKey(OIS::KC_ESCAPE);
        EXPECT_TRUE(mProfile->getBool(cOptions::SAVE_SETTINGS_KEY));
        EXPECT_EQ(c.storedSound, mProfile->getUInt(cOptions::SOUND_VOLUME_KEY));
        EXPECT_EQ(c.storedMusic, mProfile->getUInt(cOptions::MUSIC_VOLUME_KEY));
        // One second of frames lets the closing animation end; the next row then opens a hidden
        // panel.
        frames(10, 0.1f);
        EXPECT_FALSE(options->isVisible());
    }
}

TEST_F(cOptionsExitTest, OpeningTheOptionsAppliesTheProfilesStoredVolumes)
{
    cOptions* options = new cOptions(mKit);
    // The values are stored after the panel was made, so the volumes checked below come from
    // opening it and not from its constructor. 30 percent becomes 0.3 for the sound service, while
    // the bar keeps percents.
    mProfile->setUInt(cOptions::SOUND_VOLUME_KEY, 30);
    mProfile->setUInt(cOptions::MUSIC_VOLUME_KEY, 80);
    options->showAnimated(true);
    EXPECT_FLOAT_EQ(0.3f, mSound.mSoundVolume);
    EXPECT_FLOAT_EQ(0.8f, mSound.mMusicVolume);
    EXPECT_FLOAT_EQ(80.0f, options->getMusicBar()->getCurrentValue());
    pressKey(OIS::KC_A);
    EXPECT_TRUE(options->isVisible()) << "other keys are swallowed";
}

TEST_F(cOptionsExitTest, EscapeOnTheExitQuestionAnswersNoAndEnterDoesNothing)
{
    cView* module = new cView(nullptr);
    module->show();
    module->enable();
    cExit* exit = new cExit(module, mKit);
    gNoAnswers = gYesAnswers = 0;
    exit->setOnNo(&countNo);
    exit->setOnYes(&countYes);
    exit->showAnimated(true);
    // Lets the opening animation run out, so that the keys meet a question that is shown and
    // enabled.
    frames(10, 0.1f);
    ASSERT_TRUE(exit->isVisible() && exit->isOwnEnabled());
    pressKey(OIS::KC_RETURN);
    // The sum catches either answer, so Enter must have triggered neither Yes nor No.
    EXPECT_EQ(0, gNoAnswers + gYesAnswers);
    pressKey(OIS::KC_ESCAPE);
    EXPECT_EQ(1, gNoAnswers);
    EXPECT_EQ(0, gYesAnswers);

    // The default answer only hides the question.
    exit->setOnNo(&cExit::hidePanel);
    // countNo left the question open, so this second Escape still reaches it, now with the handler
    // that hides it.
    pressKey(OIS::KC_ESCAPE);
    frames(10, 0.1f);
    EXPECT_FALSE(exit->isVisible());
}

TEST_F(cOptionsExitTest, TheFaceFrownsOverYesSmilesOverNoAndStaysWhileAButtonIsHeld)
{
    cView* module = new cView(nullptr);
    module->show();
    cExit* exit = new cExit(module, mKit);
    exit->show();
    EXPECT_TRUE(exit->getNeutralFace()->isVisible());
    EXPECT_FALSE(exit->getBadFace()->isVisible());
    // The hover handlers are called directly, with no pointer or frames. Each step checks that the
    // new face is shown and the one before it is hidden.
    cExit::onYesHover(exit->getYesButton());
    EXPECT_TRUE(exit->getBadFace()->isVisible());
    EXPECT_FALSE(exit->getNeutralFace()->isVisible());
    cExit::onNoHover(exit->getNoButton());
    EXPECT_TRUE(exit->getGoodFace()->isVisible());
    EXPECT_FALSE(exit->getBadFace()->isVisible());
    cExit::onButtonUnhover(exit->getNoButton());
    EXPECT_TRUE(exit->getNeutralFace()->isVisible());
    EXPECT_FALSE(exit->getGoodFace()->isVisible());
}
