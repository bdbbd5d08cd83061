#include "tezSettings.h"

#include "tezFileManager.h"
#include "tezGlobals.h"
#include "tezLog.h"
#include "tezTextFile.h"
#include "tezXmlManager.h"
#include "tezXmlResource.h"
#include <OgreArchive.h>
#include <OgreResourceGroupManager.h>

namespace tez
{
    cSettings::cSettings(const String& _filename, const String& _saveFolder)
    try : tPropertySetters("cSettings"), mFileName(_filename), mSaveFolder(_saveFolder)
    {
    }
    catch (...)
    {
        rethrowTraced("cSettings::cSettings()");
    }

    cSettings::~cSettings() = default;

    void cSettings::load()
    {
        try
        {
            // The copies of the file from the first location on, down to the
            // first one that reads whole: a damaged copy keeps what could be
            // read of it and takes the rest from the copies behind it.
            std::vector<cPropertyStore> layers;
            const Ogre::ResourceGroupManager::LocationList& locations =
                Ogre::ResourceGroupManager::getSingleton().getResourceLocationList(GAME_DATA_GROUP);
            for (const Ogre::ResourceGroupManager::ResourceLocation& location : locations)
            {
                Ogre::DataStreamPtr copy = openCopy(*location.archive);
                if (!copy)
                    continue;
                cXml root;
                const Bool whole = root.parse(copy, TIXML_ENCODING_UTF8, true);
                layers.emplace_back();
                layers.back().read(root);
                if (whole)
                    break;
                reportDamage(location.archive->getName());
            }
            if (layers.empty())
            {
                // Raises the resource system's file-not-found exception.
                XmlResourcePtr document = cXmlManager::getXmlResource(mFileName);
                if (const iXml* root = document->getXml())
                    mValues.read(*root);
            }
            for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer)
                mValues.add(*layer);
        }
        catch (...)
        {
            rethrowTraced("void cSettings::load(const String &_filename)");
        }
    }

    Bool cSettings::getPropertyT(const String& _section, const String& _name, Bool& _res)
    {
        String text;
        if (!tPropertySetters::getPropertyT(_section, _name, text))
            return false;
        if (text == "1" || text == "0")
            _res = text == "1";
        else
            log::warning("The setting '" + _name + "' of '" + _section + "' reads '" + text +
                         "', which is neither 1 nor 0; it is not used");
        return true;
    }

    void cSettings::save()
    {
        try
        {
            writeUtf8File(mSaveFolder + mFileName, fileText());
        }
        catch (...)
        {
            rethrowTraced("void cSettings::save()");
        }
    }

    String cSettings::fileText() const
    {
        String text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><main>";
        for (const cPropertyStore::SectionMap::value_type& section : mValues.getSections())
        {
            // Names are written as they were read: a name holds no character to escape.
            text += "<" + section.first + " ";
            for (const cPropertyStore::KeyMap::value_type& key : section.second)
                text += key.first + "=\"" + cXml::escape(key.second) + "\" ";
            text += "/>";
        }
        return text + "</main>";
    }

    Bool cSettings::isSaveFolder(const String& _location) const
    {
        return standardisePath(_location) == standardisePath(mSaveFolder);
    }

    Ogre::DataStreamPtr cSettings::openCopy(Ogre::Archive& _location) const
    {
        if (!isSaveFolder(_location.getName()))
            return _location.exists(mFileName) ? _location.open(mFileName) : Ogre::DataStreamPtr();
        // The saved copy is the player's file: read as the file manager reads
        // one, so that a folder, a pipe or a device in its place is passed over.
        const String path = standardisePath(mSaveFolder) + mFileName;
        iFileManager& files = getFileManager();
        if (!files.isFileExist(path))
            return Ogre::DataStreamPtr();
        try
        {
            return files.openFile(path);
        }
        catch (const Ogre::Exception& _error)
        {
            log::warning("Settings file '" + path + "' is not read, the settings of the game data are used: " +
                         _error.getDescription());
            return Ogre::DataStreamPtr();
        }
    }

    void cSettings::reportDamage(const String& _location) const
    {
        const String path = standardisePath(_location) + mFileName;
        if (!isSaveFolder(_location))
        {
            log::error("Settings file '" + path + "' is damaged; the values that could be read are kept");
            return;
        }
        // The saved file would be replaced at exit: what is left of it is kept aside.
        const String aside = getFileManager().moveAside(path, ".damaged");
        log::error("Settings file '" + path + "' is damaged; the values that could be read are kept, the others "
                   "come from the game data" + (aside.empty() ? String() : "; the file is kept as '" + aside + "'"));
    }
}
