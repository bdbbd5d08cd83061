// The sound service: plays one-shot effects, makes effect and music handles,
// pauses, resumes and stops them in groups, and keeps a master volume and an
// on/off switch for effects and for music.
//
// While the service is not running (before initialize, or when no audio
// device could be opened) every operation is silent, the factories give
// empty handles, and the volume setters only store the value.
#pragma once

#include "tezAudioDevice.h"
#include "tezAudioDeviceOpening.h"
#include "tezAudioLibrary.h"
#include "tezSound.h"
#include "utils/tezSingleton.h"

namespace tez
{
    class iSoundManager : public cSingleton<iSoundManager>
    {
    public:
        ~iSoundManager() override = default;

        // Plays the file once at the effects volume, when effects are on.
        virtual void playSound(const String& _file) = 0;
        // An effect handle of the file, started when _play is set; empty
        // while effects are off.
        virtual SoundPtr createSound(const String& _file, Bool _play, Bool _loop) = 0;
        // A music handle of the file, streamed; empty while music is off.
        virtual SoundPtr createMusic(const String& _file, Bool _play, Bool _loop) = 0;

        // Pauses every playing effect and music and remembers exactly those.
        virtual void pauseAll() = 0;
        // Plays again exactly the sounds remembered by the last pauseAll.
        virtual void resumeAll() = 0;
        virtual void stopAll() = 0;

        virtual void pauseSounds() = 0;
        // Plays every effect, whether paused, stopped or never started.
        virtual void resumeSounds() = 0;
        virtual void stopSounds() = 0;
        virtual void pauseMusic() = 0;
        // Plays every music, whether paused, stopped or never started.
        virtual void resumeMusic() = 0;
        virtual void stopMusic() = 0;

        // Master volumes, 0 to 1: every effect (music) is heard at its
        // handle's volume times this.
        virtual void setSoundVolume(Float _volume) = 0;
        virtual Float getSoundVolume() = 0;
        virtual void setMusicVolume(Float _volume) = 0;
        virtual Float getMusicVolume() = 0;

        // Switching off also stops every effect (music); switching on starts nothing.
        virtual void setSoundEnabled(Bool _enabled) = 0;
        virtual void setMusicEnabled(Bool _enabled) = 0;
        virtual Bool isSoundEnabled() = 0;
        virtual Bool isMusicEnabled() = 0;
    };

    class cSoundManager : public iSoundManager
    {
    public:
        // _deviceName: the audio device initialize opens; empty for the
        // system's default. _libraryLog: the file OpenAL writes its own
        // messages into instead of the terminal (ALSA's become log lines);
        // empty: their messages go where the libraries send them.
        explicit cSoundManager(const String& _deviceName = String(), const String& _libraryLog = String());
        ~cSoundManager() override;

        // Starts opening the audio device on a worker thread (routing the
        // libraries' diagnostics first), so that initialize, called later,
        // finds it open, or not, without waiting for all of it. Does nothing
        // once the device is opening or open.
        void openDeviceAhead();
        // Logs "-*- Initialize Sound manager -*-", reads the volumes from the
        // settings "sound"/"music_volume" and "sound"/"sound_volume" (whole
        // percentages, 50 when missing) and opens the audio device (or waits
        // for the opening openDeviceAhead started). Without a
        // device it logs "Warning: Sound is off: no audio device" and
        // stays silent; otherwise it applies the volumes, and switches effects and
        // music on unless the constant "sound"/"disable" is true.
        void initialize();
        // Logs "-*- Shutdown Sound manager -*-", writes both volumes back to
        // the settings as rounded percentages (when initialize read them),
        // destroys every sound and closes the device.
        void shutdown();
        // Once a frame, on the main thread: keeps the music streams supplied
        // (whatever the frame time, which may be 0), frees finished one-shot
        // effects and delivers the sounds' events to their state listeners.
        void update(Float _frameTime);

        void playSound(const String& _file) override;
        SoundPtr createSound(const String& _file, Bool _play, Bool _loop) override;
        SoundPtr createMusic(const String& _file, Bool _play, Bool _loop) override;
        void pauseAll() override;
        void resumeAll() override;
        void stopAll() override;
        void pauseSounds() override;
        void resumeSounds() override;
        void stopSounds() override;
        void pauseMusic() override;
        void resumeMusic() override;
        void stopMusic() override;
        void setSoundVolume(Float _volume) override;
        Float getSoundVolume() override;
        void setMusicVolume(Float _volume) override;
        Float getMusicVolume() override;
        void setSoundEnabled(Bool _enabled) override;
        void setMusicEnabled(Bool _enabled) override;
        Bool isSoundEnabled() override;
        Bool isMusicEnabled() override;

    private:
        Bool startLibrary();
        void readVolumes();
        void writeVolumes();
        SoundPtr createHandle(const String& _file, Bool _stream, Bool _play, Bool _loop);

        std::unique_ptr<cAudioDeviceOpening> mOpening;
        std::unique_ptr<cAudioLibrary> mManager;
        std::unique_ptr<cAudioDevice> mPlugin;
        Float mSoundVolume = 1.0f;
        Float mMusicVolume = 1.0f;
        Bool mSoundEnabled = true;
        Bool mMusicEnabled = true;
        Bool mInitialized = false;
        Bool mVolumesRead = false;
        String mDeviceName;
        String mLibraryLog;
    };
}
