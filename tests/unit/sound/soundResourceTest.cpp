// Sounds and music declared as resources of the types "Sound" and "Music".
#include "soundFixture.h"

#include "sound/tezMusicResourceManager.h"
#include "sound/tezSoundResourceManager.h"
#include "utils/tezGlobals.h"

#include <OgreException.h>
#include <OgreResourceGroupManager.h>

using namespace tez;
using namespace tez::test;

namespace
{
    // The cast from Ogre's base resource pointer is unchecked, so pass only a manager whose
    // resources are cSound objects.
    SoundPtr loadResource(Ogre::ResourceManager& _manager, const String& _file)
    {
        return Ogre::static_pointer_cast<cSound>(_manager.load(_file, GAME_DATA_GROUP));
    }
}

TEST_F(cSoundTest, ResourceManagersServeTheirTypes)
{
    // The sound service has to run before anything is loaded. Without this call a resource loads
    // silent and play() has no effect, as the last test shows.
    start();
    cSoundResourceManager sounds;
    cMusicResourceManager music;
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    EXPECT_EQ(&sounds, groups._getResourceManager("Sound"));
    EXPECT_EQ(&music, groups._getResourceManager("Music"));

    SoundPtr effect = loadResource(sounds, "tone.ogg");
    SoundPtr song = loadResource(music, "music.ogg");
    EXPECT_FALSE(effect->isStream());
    EXPECT_TRUE(song->isStream());
    EXPECT_EQ("tone.ogg", effect->getName());
    effect->play();
    song->play();
    EXPECT_TRUE(effect->isPlaying());
    EXPECT_TRUE(song->isPlaying());
    // Stopping the music reaches the stream but not the effect. It ends playback only, so the
    // library still holds both sounds afterwards.
    mManager->stopMusic();
    EXPECT_TRUE(effect->isPlaying());
    EXPECT_FALSE(song->isPlaying());
    EXPECT_EQ(2u, library().getSounds().size());
}

TEST_F(cSoundTest, ResourceManagersUnregisterAndRefuseASecondInstance)
{
    {
        // The manager gets a block of its own because its destructor takes the type out of Ogre's
        // registry: after the closing brace the lookup of "Sound" throws.
        cSoundResourceManager sounds;
        EXPECT_THROW(cSoundResourceManager(), Ogre::Exception);
        EXPECT_EQ(&sounds, cSoundResourceManager::getInstance());
        EXPECT_EQ(&sounds, Ogre::ResourceGroupManager::getSingleton()._getResourceManager("Sound"));
    }
    EXPECT_THROW(Ogre::ResourceGroupManager::getSingleton()._getResourceManager("Sound"), Ogre::Exception);
    cMusicResourceManager music;
    EXPECT_THROW(cMusicResourceManager(), Ogre::Exception);
}

TEST_F(cSoundTest, UnloadingAResourceDestroysItsSoundAndReloadingRestoresIt)
{
    start();
    cSoundResourceManager sounds;
    cEventRecorder recorder(mInUpdate);
    // createResource() does not load yet, unlike loadResource(), so the listener and the volume
    // are in place before load() and the "loaded" event is caught.
    SoundPtr effect = Ogre::static_pointer_cast<cSound>(sounds.createResource("tone.ogg", GAME_DATA_GROUP));
    effect->setStateListener(&recorder);
    effect->setVolume(0.5f);
    effect->load();
    effect->play();
    // The volume set before load() reaches the library's sound, but as a gain of 0.25, not as the
    // 0.5 itself.
    EXPECT_NEAR(0.25f, librarySound(effect).getGain(), 1e-6);
    frame();
    EXPECT_EQ((std::vector<std::string>{"loaded", "played"}), recorder.mEvents);

    // No frame() runs between unload() and the second load(), so the old sound's event arrives
    // when the new one is already playing.
    effect->unload();
    EXPECT_FALSE(effect->isPlaying());
    EXPECT_TRUE(library().getSounds().empty());
    effect->load();
    effect->play();
    frame();
    EXPECT_EQ(1u, recorder.count("destroyed"));
    EXPECT_TRUE(effect->isPlaying()) << "the late destroyed event leaves the new sound alone";
    EXPECT_TRUE(recorder.mAllFromUpdate);
}

TEST_F(cSoundTest, ResourceWithAMissingFileLoadsSilent)
{
    start();
    cSoundResourceManager sounds;
    SoundPtr effect;
    EXPECT_NO_THROW(effect = loadResource(sounds, "missing.wav"));
    EXPECT_TRUE(mLog.contains("Error: Can't load sound file 'missing.wav'"));
    effect->play();
    EXPECT_FALSE(effect->isPlaying());
}

TEST_F(cSoundTest, ResourcesLoadSilentWithoutTheService)
{
    cSoundResourceManager sounds;
    SoundPtr effect = loadResource(sounds, "tone.ogg");
    effect->play();
    EXPECT_FALSE(effect->isPlaying());
    EXPECT_FALSE(effect->isStream());
}
