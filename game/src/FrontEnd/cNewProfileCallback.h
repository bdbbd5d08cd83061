// What a new player profile starts with: the sound and music volumes of the
// user settings.
#pragma once

// Makes every profile object, and every newly created profile, apply the user
// settings "sound"/"sound_volume" and "sound"/"music_volume" (whole
// percentages, 50 when a key is missing) to the sound service. The main
// menu's constructor calls this.
void installNewProfileCallback();

// The callback itself: reads both settings, then sets the sound volume and
// the music volume of the sound service, when there is one.
void applySettingsVolumes();
