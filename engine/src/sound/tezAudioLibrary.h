// The audio library: makes, plays and destroys the sounds, shares decoded
// clips between sounds of the same file, keeps the master volume of each
// kind (effects and streamed music) and runs everything from its per-frame
// update on the calling thread. It plays through the OpenAL context current
// when it is made.
#pragma once

#include "tezAudioBuffer.h"
#include "tezAudioEventQueue.h"
#include "tezAudioSound.h"
#include "tezAudioSourcePool.h"
#include "utils/tezSingleton.h"
#include <map>
#include <vector>

namespace tez
{
    class cAudioLibrary : public cSingleton<cAudioLibrary>
    {
    public:
        // At most _maxSources sounds play (or are paused) at once.
        explicit cAudioLibrary(UInt _maxSources);
        // Destroys every sound.
        ~cAudioLibrary() override;

        // The resource group sound files are read from; any group at first.
        void setResourceGroup(const String& _group);
        // OpenAL's distance model (the sounds play at the listener's position).
        void setDistanceModel(ALenum _model);

        // A stopped sound named _name playing the file _file: decoded whole,
        // or streamed when _stream is set. The file's failure (missing,
        // unreadable, damaged) is logged as "Error: ..." and gives null.
        // Reports AE_LOADED.
        std::shared_ptr<cAudioSound> createSound(const String& _name, const String& _file, Bool _stream, Bool _loop);
        // Stops and drops the sound; its listener gets AE_DESTROYED.
        void destroySound(const std::shared_ptr<cAudioSound>& _sound);
        void destroyAllSounds();
        // Every sound, in the order they were made.
        const std::vector<std::shared_ptr<cAudioSound>>& getSounds() const;

        // Pauses every playing sound and remembers exactly those.
        void pauseAllSounds();
        // Plays the sounds remembered by the last pauseAllSounds and forgets them.
        void resumeAllPausedSounds();
        void stopAllSounds();

        // The same for every sound of one kind (_stream: music, else effects);
        // playSounds also starts sounds that are stopped or never started.
        void pauseSounds(Bool _stream);
        void playSounds(Bool _stream);
        void stopSounds(Bool _stream);

        // A sound's gain is its own volume times the master volume of its kind; 1 at first.
        void setMasterVolume(Bool _stream, Float _volume);

        // Once a frame: updates every sound, destroys temporary sounds that
        // have stopped, then delivers the reports to the listeners.
        void update();

        // Drops the pending reports addressed to a listener that goes away.
        void forgetListener(iAudioSoundListener* _listener);

    private:
        std::unique_ptr<iAudioFeed> openFeed(const String& _file, Bool _stream);
        std::shared_ptr<cAudioBuffer> loadClip(const String& _file);
        void forEachOfKind(Bool _stream, void (cAudioSound::*_action)());
        void destroyStoppedTemporaries();

        String mGroup;
        cAudioSourcePool mSources;
        cAudioEventQueue mEvents;
        Float mMasterVolume[2] = {1.0f, 1.0f};   // effects, music
        std::map<String, std::weak_ptr<cAudioBuffer>> mClips;
        std::vector<std::shared_ptr<cAudioSound>> mSounds;
        bool isPausedByAll(const std::shared_ptr<cAudioSound>& _sound) const;

        std::vector<std::weak_ptr<cAudioSound>> mPausedByAll;
    };
}
