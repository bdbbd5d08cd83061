// The sound volumes a profile keeps, and the new-profile callback that gives
// a new profile the volumes of the user settings.
#include "tezTestProfile.h"

#include "FrontEnd/cNewProfileCallback.h"
#include "utils/tezSettings.h"

namespace
{
    using namespace tez;
    using namespace tez::test;

    class ProfileVolumes : public cProfileTest
    {
    protected:
        // The three properties stand in the order and spelling of the profile file, so one string
        // serves both as input for a load and as the text searched for after a save. The search is
        // for the whole run of text, so a changed order or attribute spacing in the writer fails
        // it.
        String savedVolumes(const String& _music, const String& _sound) const
        {
            return "<prop Name=\"MusicVolume\" Val=\"" + _music + "\" Type=\"UInt\" />"
                   "<prop Name=\"SoundVolume\" Val=\"" + _sound + "\" Type=\"UInt\" />"
                   "<prop Name=\"SaveSettings\" Val=\"true\" Type=\"Bool\" />";
        }

        void setVolumeSetting(const char* _key, UInt _percent)
        {
            mSettings.setPropertyT("sound", _key, _percent);
        }

        cSettings mSettings{"common/settings.xml", mTemp.path() + "/"};
    };

    // The callback is a free function with no object to count in, hence a global. A test zeroes it
    // before counting, since it outlives the fixture.
    int gCallbackCalls = 0;
    void countCall()
    {
        ++gCallbackCalls;
    }

    TEST_F(ProfileVolumes, ANewProfileStoresTheServiceVolumesAsRoundedPercentages)
    {
        // 0.29f is held slightly below 0.29, so cutting off the exact product 28.999999 would
        // store 28; the 29 expected below needs rounding.
        mSound->setMusicVolume(0.29f);
        mSound->setSoundVolume(0.5f);
        std::unique_ptr<cProfile> ann = open("Ann");
        EXPECT_TRUE(ann->getBool("SaveSettings"));
        EXPECT_EQ(ann->getUInt("MusicVolume"), 29u);
        EXPECT_EQ(ann->getUInt("SoundVolume"), 50u);
    }

    TEST_F(ProfileVolumes, ASavedProfileSetsTheServiceVolumes)
    {
        // This object is destroyed at the end of the statement, and its save leaves Ann listed
        // with ID 1. The file must be written after that, or the save would replace it.
        open("Ann");
        writeFile("00000001.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Props>" + savedVolumes("30", "70") +
                                      "</Props>");
        open("Ann");
        EXPECT_FLOAT_EQ(mSound->getMusicVolume(), 0.3f);
        EXPECT_FLOAT_EQ(mSound->getSoundVolume(), 0.7f);
    }

    TEST_F(ProfileVolumes, TheVolumesOfTheMomentAreStoredWhenTheObjectIsDestroyed)
    {
        std::unique_ptr<cProfile> ann = open("Ann");
        mSound->setMusicVolume(0.8f);
        mSound->setSoundVolume(0.0f);
        // Nothing is handed to the profile here: it asks the sound service itself as it goes, so
        // 0.8 becomes 80, and silence is written as 0 rather than left out.
        ann.reset();
        EXPECT_NE(readFile("00000001.xml").find(savedVolumes("80", "0")), String::npos);
    }

    TEST_F(ProfileVolumes, TheCallbackRunsBeforeLoadingAndAgainForANewProfile)
    {
        cProfile::mNewProfileCallback = &countCall;
        gCallbackCalls = 0;
        open("Ann");
        // One call comes before loading and one because Ann is new. The second open finds her
        // stored, so that leaves the first call alone.
        EXPECT_EQ(gCallbackCalls, 2);
        gCallbackCalls = 0;
        open("Ann");
        EXPECT_EQ(gCallbackCalls, 1);
    }

    TEST_F(ProfileVolumes, ANewProfileTakesTheVolumesOfTheSettings)
    {
        installNewProfileCallback();
        setVolumeSetting("sound_volume", 30);
        setVolumeSetting("music_volume", 70);
        std::unique_ptr<cProfile> ann = open("Ann");
        EXPECT_FLOAT_EQ(mSound->getSoundVolume(), 0.3f);
        EXPECT_FLOAT_EQ(mSound->getMusicVolume(), 0.7f);
        EXPECT_EQ(ann->getUInt("SoundVolume"), 30u);
        EXPECT_EQ(ann->getUInt("MusicVolume"), 70u);
    }

    TEST_F(ProfileVolumes, AMissingVolumeSettingCountsAsHalf)
    {
        installNewProfileCallback();
        setVolumeSetting("music_volume", 20);
        // Starting at 0.9 shows that 0.5 comes from the rule for an absent key and not from a
        // volume left in place.
        mSound->setSoundVolume(0.9f);
        open("Ann");
        EXPECT_FLOAT_EQ(mSound->getSoundVolume(), 0.5f);
        EXPECT_FLOAT_EQ(mSound->getMusicVolume(), 0.2f);
    }

    TEST_F(ProfileVolumes, AProfileWithSavedVolumesKeepsThemOverTheSettings)
    {
        // These volumes are stored as 40 and 60 by the first open. The settings callback is
        // installed after it, as otherwise Ann would be made with the volumes of the settings.
        mSound->setMusicVolume(0.4f);
        mSound->setSoundVolume(0.6f);
        open("Ann");

        installNewProfileCallback();
        setVolumeSetting("sound_volume", 10);
        setVolumeSetting("music_volume", 10);
        // The callback also runs ahead of this load, so the saved 40 and 60 must have the last
        // word over the 10 of the settings.
        open("Ann");
        EXPECT_FLOAT_EQ(mSound->getMusicVolume(), 0.4f);
        EXPECT_FLOAT_EQ(mSound->getSoundVolume(), 0.6f);
    }
}
