/*
 * Runs the sound service on top of one audio device and one audio library. initialize reads the
 * volumes, takes the device from an opening that may have begun earlier, creates the library and
 * then sets mInitialized, the flag that lets calls through to the library. Effects and music share
 * the same code paths, told apart by a Bool that is true for music. shutdown goes the other way:
 * it saves the volumes, closes the gate, destroys the sounds, then releases the library and last
 * the device.
 */
#include "tezSoundManager.h"

#include "shell/tezSoundDiagnostics.h"
#include "utils/tezConstants.h"
#include "utils/tezGlobals.h"
#include "utils/tezLog.h"
#include "utils/tezSettings.h"
#include <OgreLogManager.h>
#include <algorithm>
#include <cmath>

namespace tez
{
    namespace
    {
        const UInt MAX_SOURCES = 100;
        const UInt DEFAULT_VOLUME_PERCENT = 50;
        const char* const SECTION = "sound";
        const char* const MUSIC_VOLUME_KEY = "music_volume";
        const char* const SOUND_VOLUME_KEY = "sound_volume";
        const char* const DISABLE_KEY = "disable";

        Float readVolume(const char* _key)
        {
            // The default stands when there are no settings; 50 gives a volume of 0.5.
            UInt percent = DEFAULT_VOLUME_PERCENT;
            if (iSettings* settings = iSettings::getInstance())
                settings->getPropertyT(SECTION, _key, percent);
            return Float(percent) / 100.0f;
        }

        void writeVolume(iSettings& _settings, const char* _key, Float _volume)
        {
            // Rounds to the nearest percent, so 0.456 is stored as 46. Negative volumes become 0
            // before the unsigned conversion, which would turn them into huge numbers; there is no
            // upper limit, so 1.5 is stored as 150.
            UInt percent = UInt(std::max(0L, std::lround(_volume * 100.0f)));
            _settings.setPropertyT(SECTION, _key, percent);
        }

        Bool isDisabledByConstants()
        {
            // Sound stays on when the constants are missing.
            Bool disable = false;
            if (iConstants* constants = iConstants::getInstance())
                constants->getPropertyT(SECTION, DISABLE_KEY, disable);
            return disable;
        }
    }

    cSoundManager::cSoundManager(const String& _deviceName, const String& _libraryLog)
        : mDeviceName(_deviceName), mLibraryLog(_libraryLog)
    {
    }

    cSoundManager::~cSoundManager()
    {
        // Members are destroyed in reverse order of declaration, which would close the device
        // before the library that plays through it. The explicit resets keep the library first.
        mManager.reset();
        mPlugin.reset();
    }

    void cSoundManager::openDeviceAhead()
    {
        if (mOpening || mPlugin)
            return;
        // Must come before the opening starts, as the audio libraries can write messages from the
        // worker thread at once.
        if (!mLibraryLog.empty())
            routeSoundDiagnostics(mLibraryLog);
        mOpening = std::make_unique<cAudioDeviceOpening>(mDeviceName);
    }

    void cSoundManager::initialize()
    {
        log::info("-*- Initialize Sound manager -*-");
        readVolumes();
        if (!startLibrary())
        {
            // The volumes are already read at this point, so they can still be changed and are
            // saved by shutdown even without a device.
            log::warning("Sound is off: no audio device");
            return;
        }
        mManager->setResourceGroup(GAME_DATA_GROUP);
        mManager->setDistanceModel(AL_LINEAR_DISTANCE);
        mInitialized = true;
        // Before mInitialized was set the setters only stored their value; calling them again
        // hands the stored volumes to the new library.
        setMusicVolume(mMusicVolume);
        setSoundVolume(mSoundVolume);
        Bool disable = isDisabledByConstants();
        // Overwrites both switches, so a choice made before initialize does not last.
        mSoundEnabled = !disable;
        mMusicEnabled = !disable;
    }

    void cSoundManager::shutdown()
    {
        log::info("-*- Shutdown Sound manager -*-");
        // Without a prior read the members still hold their initial 1.0, and saving them would
        // replace the player's setting with 100.
        if (mVolumesRead)
            writeVolumes();
        // Cleared before the library goes, since the other methods use mManager without a null
        // check once this flag is set.
        mInitialized = false;
        if (mManager)
            mManager->destroyAllSounds();
        mManager.reset();
        mPlugin.reset();
    }

    void cSoundManager::update(Float)
    {
        if (mInitialized)
            mManager->update();
    }

    void cSoundManager::playSound(const String& _file)
    {
        if (!mSoundEnabled || !mInitialized)
            return;
        // Trivial detail: a player's log at normal detail is not filled with clicks.
        log::verbose("Sound: play '" + _file + "'");
        // The name is generated afresh for each call, so repeated plays of one file do not share a
        // name.
        std::shared_ptr<cAudioSound> sound =
            mManager->createSound(nameGenerator(NG_SOUND).generate(), _file, false, false);
        if (!sound)
            return;
        sound->play();
        // No handle exists that could destroy this sound, so it is marked for update to free once
        // it has finished.
        sound->setTemporary();
    }

    SoundPtr cSoundManager::createSound(const String& _file, Bool _play, Bool _loop)
    {
        // The empty pointer means effects are off or the service is not running; a file that fails
        // gives a non-empty, silent handle instead.
        if (!mSoundEnabled || !mInitialized)
            return SoundPtr();
        return createHandle(_file, false, _play, _loop);
    }

    SoundPtr cSoundManager::createMusic(const String& _file, Bool _play, Bool _loop)
    {
        if (!mMusicEnabled || !mInitialized)
            return SoundPtr();
        return createHandle(_file, true, _play, _loop);
    }

    void cSoundManager::pauseAll()
    {
        if (mInitialized)
            mManager->pauseAllSounds();
    }

    void cSoundManager::resumeAll()
    {
        if (mInitialized)
            mManager->resumeAllPausedSounds();
    }

    void cSoundManager::stopAll()
    {
        if (mInitialized)
            mManager->stopAllSounds();
    }

    void cSoundManager::pauseSounds()
    {
        // The argument picks the kind here and in the group calls below: false for effects, true
        // for music.
        if (mInitialized)
            mManager->pauseSounds(false);
    }

    void cSoundManager::resumeSounds()
    {
        if (mInitialized)
            mManager->playSounds(false);
    }

    void cSoundManager::stopSounds()
    {
        if (mInitialized)
            mManager->stopSounds(false);
    }

    void cSoundManager::pauseMusic()
    {
        if (mInitialized)
            mManager->pauseSounds(true);
    }

    void cSoundManager::resumeMusic()
    {
        if (mInitialized)
            mManager->playSounds(true);
    }

    void cSoundManager::stopMusic()
    {
        if (mInitialized)
            mManager->stopSounds(true);
    }

    void cSoundManager::setSoundVolume(Float _volume)
    {
        mSoundVolume = _volume;
        if (mInitialized)
            mManager->setMasterVolume(false, _volume);
    }

    Float cSoundManager::getSoundVolume()
    {
        return mSoundVolume;
    }

    void cSoundManager::setMusicVolume(Float _volume)
    {
        mMusicVolume = _volume;
        if (mInitialized)
            mManager->setMasterVolume(true, _volume);
    }

    Float cSoundManager::getMusicVolume()
    {
        return mMusicVolume;
    }

    void cSoundManager::setSoundEnabled(Bool _enabled)
    {
        // The switch is consulted when a sound is made, not when an existing handle is played.
        mSoundEnabled = _enabled;
        if (!_enabled)
            stopSounds();
    }

    void cSoundManager::setMusicEnabled(Bool _enabled)
    {
        mMusicEnabled = _enabled;
        if (!_enabled)
            stopMusic();
    }

    Bool cSoundManager::isSoundEnabled()
    {
        return mSoundEnabled;
    }

    Bool cSoundManager::isMusicEnabled()
    {
        return mMusicEnabled;
    }

    Bool cSoundManager::startLibrary()
    {
        // Does nothing if an opening is already under way; otherwise it starts one now, so both
        // cases continue with take.
        openDeviceAhead();
        if (mOpening)
            mPlugin = mOpening->take();
        mOpening.reset();
        flushSoundDiagnostics();
        // Both mOpening and mPlugin are empty after a failure, so a later initialize can try the
        // device again.
        if (!mPlugin)
            return false;
        mManager = std::make_unique<cAudioLibrary>(MAX_SOURCES);
        return true;
    }

    void cSoundManager::readVolumes()
    {
        mMusicVolume = readVolume(MUSIC_VOLUME_KEY);
        mSoundVolume = readVolume(SOUND_VOLUME_KEY);
        mVolumesRead = true;
    }

    void cSoundManager::writeVolumes()
    {
        iSettings* settings = iSettings::getInstance();
        if (!settings)
            return;
        writeVolume(*settings, MUSIC_VOLUME_KEY, mMusicVolume);
        writeVolume(*settings, SOUND_VOLUME_KEY, mSoundVolume);
    }

    // Callers must have checked mInitialized, because mManager is used unchecked. The handle and
    // its library sound share one generated name. A null sound still gives a handle, on which play
    // does nothing.
    SoundPtr cSoundManager::createHandle(const String& _file, Bool _stream, Bool _play, Bool _loop)
    {
        String name = nameGenerator(NG_SOUND).generate();
        SoundPtr handle(new cSound(name, _stream, mManager->createSound(name, _file, _stream, _loop)));
        if (_play)
            handle->play();
        return handle;
    }
}
