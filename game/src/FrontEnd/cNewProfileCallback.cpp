#include "cNewProfileCallback.h"

#include "core/tezProfile.h"
#include "sound/tezSoundManager.h"
#include "utils/tezSettings.h"

namespace
{
    // The sound service starts at this volume too when a key is missing.
    const tez::UInt DEFAULT_VOLUME_PERCENT = 50;

    tez::Float settingsVolume(const char* _key)
    {
        tez::UInt percent = DEFAULT_VOLUME_PERCENT;
        if (tez::iSettings* settings = tez::iSettings::getInstance())
            settings->getPropertyT("sound", _key, percent);
        return tez::Float(percent) / 100.0f;
    }
}

void installNewProfileCallback()
{
    tez::cProfile::mNewProfileCallback = &applySettingsVolumes;
}

void applySettingsVolumes()
{
    const tez::Float soundVolume = settingsVolume("sound_volume");
    const tez::Float musicVolume = settingsVolume("music_volume");
    if (tez::iSoundManager* sound = tez::iSoundManager::getInstance())
    {
        sound->setSoundVolume(soundVolume);
        sound->setMusicVolume(musicVolume);
    }
}
