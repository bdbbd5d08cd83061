/*
 * Forwards playback calls to a sound owned by the audio library and passes that sound's events on
 * to a state listener. The handle holds the sound only through a weak pointer, which each playback
 * call locks first, so a call after the sound has gone does nothing or returns a plain default.
 * The sound arrives through attach, either from the constructor or when Ogre loads the resource.
 * Volume and loop flag live in the handle itself and can be read without a sound.
 */
#include "tezSound.h"

#include "tezAudioLibrary.h"
#include "utils/tezGlobals.h"

namespace tez
{
    cSound::cSound(Ogre::ResourceManager* _creator, const String& _name, Ogre::ResourceHandle _handle,
                   const String& _group, Bool _isManual, Ogre::ManualResourceLoader* _loader, Bool _stream)
        : Ogre::Resource(_creator, _name, _handle, _group, _isManual, _loader), mStream(_stream)
    {
    }

    cSound::cSound(const String& _name, Bool _stream, const std::shared_ptr<cAudioSound>& _sound)
        : Ogre::Resource(nullptr, _name, 0, GAME_DATA_GROUP), mStream(_stream)
    {
        if (_sound)
            attach(_sound);
    }

    cSound::~cSound()
    {
        cAudioLibrary* library = cAudioLibrary::getInstance();
        // With the library gone there is nothing to detach from or destroy.
        if (!library)
            return;
        // Both the library and the sound drop this listener before the sound is destroyed; an
        // event delivered later would otherwise call into a freed handle.
        library->forgetListener(this);
        if (std::shared_ptr<cAudioSound> sound = mSound.lock())
        {
            sound->setListener(nullptr);
            library->destroySound(sound);
        }
    }

    void cSound::play()
    {
        if (std::shared_ptr<cAudioSound> sound = mSound.lock())
            sound->play();
    }

    void cSound::stop()
    {
        if (std::shared_ptr<cAudioSound> sound = mSound.lock())
            sound->stop();
    }

    void cSound::pause()
    {
        if (std::shared_ptr<cAudioSound> sound = mSound.lock())
            sound->pause();
    }

    Bool cSound::isPlaying()
    {
        std::shared_ptr<cAudioSound> sound = mSound.lock();
        return sound && sound->isPlaying();
    }

    Bool cSound::isPaused()
    {
        std::shared_ptr<cAudioSound> sound = mSound.lock();
        return sound && sound->isPaused();
    }

    void cSound::setLoop(Bool _loop)
    {
        mLoop = _loop;
        if (std::shared_ptr<cAudioSound> sound = mSound.lock())
            sound->setLoop(_loop);
    }

    Bool cSound::isLoop()
    {
        return mLoop;
    }

    void cSound::setVolume(Float _volume)
    {
        // Stored even without a sound, so that attach can apply it to one made later.
        mVolume = _volume;
        if (std::shared_ptr<cAudioSound> sound = mSound.lock())
            sound->setVolume(_volume);
    }

    Float cSound::getVolume()
    {
        return mVolume;
    }

    Bool cSound::isStream()
    {
        std::shared_ptr<cAudioSound> sound = mSound.lock();
        // The sound's own answer wins; the constructor's flag serves only while there is no sound.
        return sound ? sound->isStream() : mStream;
    }

    void cSound::setPlayPosition(Float _seconds)
    {
        if (std::shared_ptr<cAudioSound> sound = mSound.lock())
            sound->setPlayPosition(_seconds);
    }

    Float cSound::getPlayPosition()
    {
        std::shared_ptr<cAudioSound> sound = mSound.lock();
        return sound ? sound->getPlayPosition() : 0.0f;
    }

    void cSound::setStateListener(iSoundStateListener* _listener)
    {
        mStateListener = _listener;
    }

    iSoundStateListener* cSound::getStateListener() const
    {
        return mStateListener;
    }

    void cSound::loadImpl()
    {
        cAudioLibrary* library = cAudioLibrary::getInstance();
        // A live sound is kept: creating another would overwrite mSound and leave the first
        // without a handle.
        if (!library || !mSound.expired())
            return;
        std::shared_ptr<cAudioSound> sound =
            library->createSound(nameGenerator(NG_SOUND).generate(), mName, mStream, false);
        if (sound)
            attach(sound);
    }

    void cSound::unloadImpl()
    {
        // The local pointer keeps the sound reachable while mSound is emptied, so the handle is
        // already silent when the destruction starts. Unlike in the destructor, the listener stays
        // set, because the handle lives on and can still report AE_DESTROYED.
        std::shared_ptr<cAudioSound> sound = mSound.lock();
        mSound.reset();
        cAudioLibrary* library = cAudioLibrary::getInstance();
        if (sound && library)
            library->destroySound(sound);
    }

    size_t cSound::calculateSize() const
    {
        // Ogre adds this size to its memory accounting, so sounds do not count toward a manager's
        // budget.
        return 0;
    }

    // Needs a non-null sound; both callers check that first.
    void cSound::attach(const std::shared_ptr<cAudioSound>& _sound)
    {
        _sound->setListener(this);
        _sound->setVolume(mVolume);
        mSound = _sound;
    }

    void cSound::audioEvent(eAudioEvent _event)
    {
        // Without a state listener events are dropped, not kept for one set later.
        if (!mStateListener)
            return;
        switch (_event)
        {
        case AE_LOADED:
            mStateListener->soundLoaded(this);
            break;
        case AE_DESTROYED:
            mStateListener->soundDestroyed(this);
            break;
        case AE_PLAYED:
            mStateListener->soundPlayed(this);
            break;
        case AE_STOPPED:
            mStateListener->soundStopped(this);
            break;
        case AE_PAUSED:
            mStateListener->soundPaused(this);
            break;
        case AE_LOOPING:
            mStateListener->soundLooping(this);
            break;
        }
    }
}
