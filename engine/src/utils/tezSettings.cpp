#include "tezSettings.h"

#include "tezFileManager.h"
#include "tezGlobals.h"
#include "tezLog.h"
#include "tezSafeFile.h"
#include "tezTextFile.h"
#include "tezXmlManager.h"
#include "tezXmlResource.h"
#include <OgreArchive.h>
#include <OgreResourceGroupManager.h>

namespace tez
{
    namespace
    {
        const char* const kGetColor =
            "Bool cSettings::getPropertyT(const String &_section, const String &_name, Color& _res)";
        const char* const kGetUtfString =
            "Bool cSettings::getPropertyT(const String &_section, const String &_name, UTFString& _res)";
        const char* const kGetString =
            "Bool cSettings::getPropertyT(const String &_section, const String &_name, String& _res)";
        const char* const kGetVector =
            "Bool cSettings::getPropertyT(const String &_section, const String &_name, Vector3& _res)";
        const char* const kGetOther =
            "Bool cSettings::getPropertyT(const String &_section, const String &_name, _PropType &_res)";
        const char* const kSetColor =
            "void cSettings::setPropertyT(const String &_section, const String &_name, const Color& _val)";
        const char* const kSetUtfString =
            "void cSettings::setPropertyT(const String &_section, const String &_name, const UTFString& _val)";
        const char* const kSetString =
            "void cSettings::setPropertyT(const String &_section, const String &_name, const String& _val)";
        const char* const kSetVector =
            "void cSettings::setPropertyT(const String &_section, const String &_name, Vector3& _res)";
        const char* const kSetOther =
            "void cSettings::setPropertyT(const String &_section, const String &_name, const _PropType &_val)";
    }

    cSettings::cSettings(const String& _filename, const String& _saveFolder)
    try : mFileName(_filename), mSaveFolder(_saveFolder)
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
                if (!location.archive->exists(mFileName))
                    continue;
                cXml root;
                const Bool whole = root.parse(location.archive->open(mFileName), TIXML_ENCODING_UTF8, true);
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

    Bool cSettings::getPropertyT(const String& _section, const String& _name, Color& _res)
    {
        return mValues.getTraced(_section, _name, _res, kGetColor);
    }

    Bool cSettings::getPropertyT(const String& _section, const String& _name, UTFString& _res)
    {
        return mValues.getTraced(_section, _name, _res, kGetUtfString);
    }

    Bool cSettings::getPropertyT(const String& _section, const String& _name, String& _res)
    {
        return mValues.getTraced(_section, _name, _res, kGetString);
    }

    Bool cSettings::getPropertyT(const String& _section, const String& _name, Vector3& _res)
    {
        return mValues.getTraced(_section, _name, _res, kGetVector);
    }

    Bool cSettings::getPropertyT(const String& _section, const String& _name, cVector2& _res)
    {
        return mValues.getTraced(_section, _name, _res, kGetVector);
    }

    Bool cSettings::getPropertyT(const String& _section, const String& _name, Float& _res)
    {
        return mValues.getTraced(_section, _name, _res, kGetOther);
    }

    Bool cSettings::getPropertyT(const String& _section, const String& _name, ULong& _res)
    {
        return mValues.getTraced(_section, _name, _res, kGetOther);
    }

    Bool cSettings::getPropertyT(const String& _section, const String& _name, Long& _res)
    {
        return mValues.getTraced(_section, _name, _res, kGetOther);
    }

    Bool cSettings::getPropertyT(const String& _section, const String& _name, Bool& _res)
    {
        return mValues.getTraced(_section, _name, _res, kGetOther);
    }

    void cSettings::setPropertyT(const String& _section, const String& _name, const Color& _val)
    {
        mValues.setTraced(_section, _name, _val, kSetColor);
    }

    void cSettings::setPropertyT(const String& _section, const String& _name, const UTFString& _val)
    {
        mValues.setTraced(_section, _name, _val, kSetUtfString);
    }

    void cSettings::setPropertyT(const String& _section, const String& _name, const String& _val)
    {
        mValues.setTraced(_section, _name, _val, kSetString);
    }

    void cSettings::setPropertyT(const String& _section, const String& _name, const Vector3& _val)
    {
        mValues.setTraced(_section, _name, _val, kSetVector);
    }

    void cSettings::setPropertyT(const String& _section, const String& _name, const cVector2& _val)
    {
        mValues.setTraced(_section, _name, _val, kSetVector);
    }

    void cSettings::setPropertyT(const String& _section, const String& _name, const Float& _val)
    {
        mValues.setTraced(_section, _name, _val, kSetOther);
    }

    void cSettings::setPropertyT(const String& _section, const String& _name, const ULong& _val)
    {
        mValues.setTraced(_section, _name, _val, kSetOther);
    }

    void cSettings::setPropertyT(const String& _section, const String& _name, const Long& _val)
    {
        mValues.setTraced(_section, _name, _val, kSetOther);
    }

    void cSettings::setPropertyT(const String& _section, const String& _name, const Bool& _val)
    {
        mValues.setTraced(_section, _name, _val, kSetOther);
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

    void cSettings::reportDamage(const String& _location) const
    {
        const String path = standardisePath(_location) + mFileName;
        if (standardisePath(_location) != standardisePath(mSaveFolder))
        {
            log::error("Settings file '" + path + "' is damaged; the values that could be read are kept");
            return;
        }
        // The saved file would be replaced at exit: what is left of it is kept aside.
        const String aside = moveAside(path, ".damaged");
        log::error("Settings file '" + path + "' is damaged; the values that could be read are kept, the others "
                   "come from the game data" + (aside.empty() ? String() : "; the file is kept as '" + aside + "'"));
    }
}
