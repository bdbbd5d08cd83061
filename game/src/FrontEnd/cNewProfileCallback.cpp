/*
 * Turns whole percentages from the user settings into volumes for the sound service, 75 becoming
 * 0.75. Once installed, the callback runs from cProfile, so it looks up both services afresh on
 * each call and copes with either being absent.
 */
#include "cNewProfileCallback.h"

#include "core/tezProfile.h"
#include "sound/tezSoundManager.h"
#include "utils/tezSettings.h"

namespace
{
    // The sound service starts at this volume too when a key is missing.
    const tez::UInt DEFAULT_VOLUME_PERCENT = 50;
}

tez::UInt settingsVolumePercent(const char* _key)
{
    // Preset before the lookup, so that 50 also stands when there is no settings service.
    tez::UInt percent = DEFAULT_VOLUME_PERCENT;
    if (tez::iSettings* settings = tez::iSettings::getInstance())
        settings->getPropertyT("sound", _key, percent);
    return percent;
}

void installNewProfileCallback()
{
    tez::cProfile::mNewProfileCallback = &applySoundSettings;
}

void applySoundSettings()
{
    const tez::Float soundVolume = tez::Float(settingsVolumePercent("sound_volume")) / 100.0f;
    const tez::Float musicVolume = tez::Float(settingsVolumePercent("music_volume")) / 100.0f;
    if (tez::iSoundManager* sound = tez::iSoundManager::getInstance())
    {
        sound->setSoundVolume(soundVolume);
        sound->setMusicVolume(musicVolume);
    }
}
