// A sound handle: an effect (decoded whole) or music (streamed), shared
// through SoundPtr. A handle is made by the sound manager, or is a resource
// of the "Sound" or "Music" resource manager whose sound is made when it
// loads. A handle whose sound is gone (never made, unloaded, or destroyed at
// shut-down) stays usable and is silent.
#pragma once

#include "tezAudioSound.h"
#include "tezSoundStateListener.h"
#include <OgreResource.h>
#include <OgreSharedPtr.h>

namespace tez
{
    class iSound
    {
    public:
        virtual ~iSound() = default;

        // Starts, or goes on after a pause.
        virtual void play() = 0;
        virtual void stop() = 0;
        virtual void pause() = 0;
        virtual Bool isPlaying() = 0;
        virtual Bool isPaused() = 0;
        virtual void setLoop(Bool _loop) = 0;
        virtual Bool isLoop() = 0;
        // The handle's own volume, 0 to 1; the sound is heard at this volume
        // times the master volume of its kind.
        virtual void setVolume(Float _volume) = 0;
        virtual Float getVolume() = 0;
        virtual Bool isStream() = 0;
        // Seconds from the beginning.
        virtual void setPlayPosition(Float _seconds) = 0;
        virtual Float getPlayPosition() = 0;
    };

    class cSound : public iSound, public Ogre::Resource, public iAudioSoundListener
    {
    public:
        // A resource named by its file; _stream for "Music".
        cSound(Ogre::ResourceManager* _creator, const String& _name, Ogre::ResourceHandle _handle,
               const String& _group, Bool _isManual, Ogre::ManualResourceLoader* _loader, Bool _stream);
        // A handle outside any resource manager for a sound of the audio
        // library, which reports to it; _sound is null when the file failed.
        cSound(const String& _name, Bool _stream, const std::shared_ptr<cAudioSound>& _sound);
        // Destroys the library sound; no event is raised.
        ~cSound() override;

        void play() override;
        void stop() override;
        void pause() override;
        Bool isPlaying() override;
        Bool isPaused() override;
        // Stored, and applied to the sound at once. isLoop reports the stored
        // flag only: false at first, even for a sound made looping.
        void setLoop(Bool _loop) override;
        Bool isLoop() override;
        // 1 at first.
        void setVolume(Float _volume) override;
        Float getVolume() override;
        Bool isStream() override;
        void setPlayPosition(Float _seconds) override;
        // 0 without a sound.
        Float getPlayPosition() override;

        // Receives this sound's events; none at first.
        void setStateListener(iSoundStateListener* _listener);
        iSoundStateListener* getStateListener() const;

    protected:
        // Makes the library sound of the file (nothing while the sound
        // service is not running; a failing file is logged and leaves the
        // resource silent).
        void loadImpl() override;
        // Destroys the library sound; the state listener is told so.
        void unloadImpl() override;
        // Always 0.
        size_t calculateSize() const override;

    private:
        void attach(const std::shared_ptr<cAudioSound>& _sound);
        void audioEvent(eAudioEvent _event) override;

        Bool mStream;
        Bool mLoop = false;
        // Empties itself when the library destroys the sound.
        std::weak_ptr<cAudioSound> mSound;
        Float mVolume = 1.0f;
        iSoundStateListener* mStateListener = nullptr;
    };

    typedef Ogre::SharedPtr<cSound> SoundPtr;
}
