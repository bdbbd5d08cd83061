/*
 * Holds the handle of the current background music, swaps it on each play, and keeps a saved
 * volume that it stores without applying to the music.
 */
#include "FrontEnd/cAmbientMusic.h"

#include "core/tezEngine.h"
#include "sound/tezSoundManager.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"

#include <OgreLogManager.h>

using namespace tez;

cAmbientMusic::~cAmbientMusic()
{
    releaseMusic();
}

void cAmbientMusic::play(const String& _name)
{
    try
    {
        // The old piece goes first, so without a sound manager the result is silence, not the
        // previous music.
        releaseMusic();
        iSoundManager* sounds = iSoundManager::getInstance();
        if (!sounds)
            return;
        mMusic = sounds->createMusic(_name, true, true);
        if (mMusic && mMusic->isPlaying())
            log::info("Ambient music '" + _name + "' playing");
        // This must follow createMusic, which starts the piece at once; pausing earlier would miss
        // it.
        if (!isWindowActive())
            sounds->pauseAll();
    }
    catch (...)
    {
        rethrowTraced("void cAmbientMusic::play(const String &_name)");
    }
}

const SoundPtr& cAmbientMusic::getMusic() const
{
    return mMusic;
}

void cAmbientMusic::setSavedMusicVolume(Float _volume)
{
    mSavedMusicVolume = _volume;
}

Float cAmbientMusic::getSavedMusicVolume() const
{
    return mSavedMusicVolume;
}

Bool cAmbientMusic::isWindowActive() const
{
    const cEngine* engine = cEngine::getInstance();
    return !engine || engine->hasFocus();
}

void cAmbientMusic::releaseMusic()
{
    if (!mMusic)
        return;
    mMusic->stop();
    mMusic.reset();
}
