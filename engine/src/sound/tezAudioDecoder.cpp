/*
 * Reads a sound file whole into memory and passes the bytes to a decoder chosen by the file's name
 * alone, not its content.
 */
#include "tezAudioDecoder.h"

#include "tezVorbisDecoder.h"
#include "tezWavDecoder.h"
#include <OgreResourceGroupManager.h>
#include <OgreString.h>

namespace tez
{
    namespace
    {
        Bool isWavName(const String& _file)
        {
            // Only the name is lower-cased for the comparison, so the pattern must stay in lower
            // case.
            return Ogre::StringUtil::endsWith(_file, ".wav", true);
        }
    }

    std::unique_ptr<iAudioDecoder> openAudioDecoder(const String& _file, const String& _group)
    {
        Ogre::DataStreamPtr stream = Ogre::ResourceGroupManager::getSingleton().openResource(_file, _group);
        String bytes = stream->getAsString();
        if (isWavName(_file))
            return std::make_unique<cWavDecoder>(std::move(bytes));
        return std::make_unique<cVorbisDecoder>(std::move(bytes));
    }
}
