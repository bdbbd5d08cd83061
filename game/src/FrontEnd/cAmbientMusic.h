// The background music: one looping piece at a time, started by name. Every
// start replaces the piece before it, the same name included (it restarts).
// The application delegate makes the one instance at start-up; the main menu
// and the café play their own music through it, and the musician keeps the
// music volume here while he plays.
#pragma once

#include "Game/iSavedMusicVolume.h"
#include "sound/tezSound.h"
#include "utils/tezSingleton.h"
#include <OgreSharedPtr.h>

class cAmbientMusic : public tez::cSingleton<cAmbientMusic>, public iSavedMusicVolume
{
public:
    // No music at first.
    cAmbientMusic() = default;
    // Stops and releases the current music.
    ~cAmbientMusic() override;

    // Stops and releases the current music, then asks the sound manager for
    // the music file _name, streamed, looping and started at once, and keeps
    // its handle (empty while music is off or without a sound manager). Logs
    // "Ambient music '<name>' playing" when it does play. While the
    // application window is not active every sound is paused (the new music
    // with them); the window's regaining the focus resumes them.
    void play(const tez::String& _name);

    // The current music; empty when none.
    const tez::SoundPtr& getMusic() const;

    // The music volume the musician sets back when his melody ends; 1 until set.
    void setSavedMusicVolume(tez::Float _volume) override;
    tez::Float getSavedMusicVolume() const override;

protected:
    // Whether the application window has the focus: the engine's window
    // pump's view; true while there is no engine or window.
    virtual tez::Bool isWindowActive() const;

private:
    void releaseMusic();

    tez::SoundPtr mMusic;
    tez::Float mSavedMusicVolume = 1.0f;
};
