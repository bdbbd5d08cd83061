#include "tezAudioLibrary.h"

#include "tezAudioClip.h"
#include "tezAudioStream.h"
#include "utils/tezLog.h"
#include <OgreException.h>
#include <OgreLogManager.h>
#include <OgreResourceGroupManager.h>
#include <algorithm>

namespace tez
{
    cAudioLibrary::cAudioLibrary(UInt _maxSources)
        : mGroup(Ogre::RGN_AUTODETECT), mSources(_maxSources)
    {
    }

    cAudioLibrary::~cAudioLibrary()
    {
        destroyAllSounds();
    }

    void cAudioLibrary::setResourceGroup(const String& _group)
    {
        mGroup = _group;
    }

    void cAudioLibrary::setDistanceModel(ALenum _model)
    {
        alDistanceModel(_model);
    }

    std::shared_ptr<cAudioSound> cAudioLibrary::createSound(const String& _name, const String& _file, Bool _stream,
                                                            Bool _loop)
    {
        String reason;
        try
        {
            std::shared_ptr<cAudioSound> sound =
                std::make_shared<cAudioSound>(_name, _stream, openFeed(_file, _stream), mSources, mEvents);
            sound->setLoop(_loop);
            sound->setMasterVolume(mMasterVolume[_stream]);
            mSounds.push_back(sound);
            mEvents.push(sound, AE_LOADED);
            return sound;
        }
        catch (const Ogre::Exception& e)
        {
            reason = e.getDescription();
        }
        catch (const std::exception& e)
        {
            reason = e.what();
        }
        log::error("Can't load sound file '" + _file + "': " + reason);
        return nullptr;
    }

    void cAudioLibrary::destroySound(const std::shared_ptr<cAudioSound>& _sound)
    {
        auto found = std::find(mSounds.begin(), mSounds.end(), _sound);
        if (found == mSounds.end())
            return;
        std::shared_ptr<cAudioSound> sound = *found;
        mSounds.erase(found);
        sound->halt();
        mEvents.pushDestroyed(sound->getListener());
    }

    void cAudioLibrary::destroyAllSounds()
    {
        while (!mSounds.empty())
            destroySound(mSounds.back());
        mPausedByAll.clear();
    }

    const std::vector<std::shared_ptr<cAudioSound>>& cAudioLibrary::getSounds() const
    {
        return mSounds;
    }

    void cAudioLibrary::pauseAllSounds()
    {
        // Adds to what an earlier pause kept, so a second pause before the
        // resume (music started while the window has no focus) loses nothing.
        for (const std::shared_ptr<cAudioSound>& sound : mSounds)
            if (sound->isPlaying())
            {
                sound->pause();
                if (!isPausedByAll(sound))
                    mPausedByAll.push_back(sound);
            }
    }

    bool cAudioLibrary::isPausedByAll(const std::shared_ptr<cAudioSound>& _sound) const
    {
        for (const std::weak_ptr<cAudioSound>& entry : mPausedByAll)
            if (entry.lock() == _sound)
                return true;
        return false;
    }

    void cAudioLibrary::resumeAllPausedSounds()
    {
        std::vector<std::weak_ptr<cAudioSound>> paused;
        paused.swap(mPausedByAll);
        for (const std::weak_ptr<cAudioSound>& entry : paused)
            if (std::shared_ptr<cAudioSound> sound = entry.lock())
                sound->play();
    }

    void cAudioLibrary::stopAllSounds()
    {
        for (const std::shared_ptr<cAudioSound>& sound : mSounds)
            sound->stop();
    }

    void cAudioLibrary::pauseSounds(Bool _stream)
    {
        forEachOfKind(_stream, &cAudioSound::pause);
    }

    void cAudioLibrary::playSounds(Bool _stream)
    {
        forEachOfKind(_stream, &cAudioSound::play);
    }

    void cAudioLibrary::stopSounds(Bool _stream)
    {
        forEachOfKind(_stream, &cAudioSound::stop);
    }

    void cAudioLibrary::setMasterVolume(Bool _stream, Float _volume)
    {
        mMasterVolume[_stream] = _volume;
        for (const std::shared_ptr<cAudioSound>& sound : mSounds)
            if (sound->isStream() == _stream)
                sound->setMasterVolume(_volume);
    }

    void cAudioLibrary::update()
    {
        for (const std::shared_ptr<cAudioSound>& sound : mSounds)
            sound->update();
        destroyStoppedTemporaries();
        mEvents.deliver();
    }

    void cAudioLibrary::forgetListener(iAudioSoundListener* _listener)
    {
        mEvents.forget(_listener);
    }

    std::unique_ptr<iAudioFeed> cAudioLibrary::openFeed(const String& _file, Bool _stream)
    {
        if (_stream)
            return std::make_unique<cAudioStream>(openAudioDecoder(_file, mGroup), _file);
        return std::make_unique<cAudioClip>(loadClip(_file));
    }

    std::shared_ptr<cAudioBuffer> cAudioLibrary::loadClip(const String& _file)
    {
        std::shared_ptr<cAudioBuffer> clip = mClips[_file].lock();
        if (!clip)
        {
            clip = std::make_shared<cAudioBuffer>(*openAudioDecoder(_file, mGroup));
            mClips[_file] = clip;
        }
        return clip;
    }

    void cAudioLibrary::forEachOfKind(Bool _stream, void (cAudioSound::*_action)())
    {
        for (const std::shared_ptr<cAudioSound>& sound : mSounds)
            if (sound->isStream() == _stream)
                ((*sound).*_action)();
    }

    void cAudioLibrary::destroyStoppedTemporaries()
    {
        std::vector<std::shared_ptr<cAudioSound>> finished;
        for (const std::shared_ptr<cAudioSound>& sound : mSounds)
            if (sound->isTemporary() && sound->isStopped())
                finished.push_back(sound);
        for (const std::shared_ptr<cAudioSound>& sound : finished)
            destroySound(sound);
    }
}

