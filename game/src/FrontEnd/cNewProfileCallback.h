// What a new player profile starts with: the sound and music volumes of the
// user settings.
#pragma once

#include "utils/tezTypes.h"

// Makes every profile object, and every newly created profile, apply the user
// settings "sound"/"sound_volume" and "sound"/"music_volume" (whole
// percentages, 50 when a key is missing) to the sound service. The main
// menu's constructor calls this.
void installNewProfileCallback();

// The callback itself: reads both settings, then sets the sound volume and
// the music volume of the sound service, when there is one.
void applySoundSettings();

// The user setting "sound"/_key ("sound_volume" or "music_volume") in whole
// percent; 50 when it is missing.
tez::UInt settingsVolumePercent(const char* _key);
