// The user settings: typed values by section and key that the player changes
// and that survive a restart (display mode, volumes). They are read from the
// game data at start-up and saved whole into the per-user folder at shut-down.
//
// The file: a root element "main", one child element per section, one
// attribute per key. Every value is kept as text; the caller picks the type
// on each access, so one key can be read with any getter.
#pragma once

#include "tezPropertySetters.h"
#include "tezSingleton.h"
#include <OgreDataStream.h>

namespace Ogre
{
    class Archive;
}

namespace tez
{
    class iSettings : public cSingleton<iSettings>
    {
    public:
        // False, _res unchanged, when the section or the key is missing;
        // otherwise true, also when the text does not parse (then _res is
        // unchanged). A getter never creates a section or a key.
        // ULong and Long are UInt and Int.
        virtual Bool getPropertyT(const String& _section, const String& _name, Color& _res) = 0;
        virtual Bool getPropertyT(const String& _section, const String& _name, UTFString& _res) = 0;
        virtual Bool getPropertyT(const String& _section, const String& _name, String& _res) = 0;
        virtual Bool getPropertyT(const String& _section, const String& _name, Vector3& _res) = 0;
        virtual Bool getPropertyT(const String& _section, const String& _name, cVector2& _res) = 0;
        virtual Bool getPropertyT(const String& _section, const String& _name, Float& _res) = 0;
        virtual Bool getPropertyT(const String& _section, const String& _name, ULong& _res) = 0;
        virtual Bool getPropertyT(const String& _section, const String& _name, Long& _res) = 0;
        virtual Bool getPropertyT(const String& _section, const String& _name, Bool& _res) = 0;

        // Stores the value's text, creating the section and the key when
        // missing: Bool "1"/"0", integers in decimal, Float as printf "%g",
        // vectors as blank-separated Floats, Color as "0x" + lower-case ARGB hex.
        virtual void setPropertyT(const String& _section, const String& _name, const Color& _val) = 0;
        virtual void setPropertyT(const String& _section, const String& _name, const UTFString& _val) = 0;
        virtual void setPropertyT(const String& _section, const String& _name, const String& _val) = 0;
        virtual void setPropertyT(const String& _section, const String& _name, const Vector3& _val) = 0;
        virtual void setPropertyT(const String& _section, const String& _name, const cVector2& _val) = 0;
        virtual void setPropertyT(const String& _section, const String& _name, const Float& _val) = 0;
        virtual void setPropertyT(const String& _section, const String& _name, const ULong& _val) = 0;
        virtual void setPropertyT(const String& _section, const String& _name, const Long& _val) = 0;
        virtual void setPropertyT(const String& _section, const String& _name, const Bool& _val) = 0;
        // Text: without this a literal would be stored as the Bool true.
        void setPropertyT(const String& _section, const String& _name, const char* _val)
        {
            setPropertyT(_section, _name, String(_val));
        }

        // Writes every section and key into the per-user folder.
        virtual void save() = 0;
    };

    // The getters and setters of iSettings work on the values held as text,
    // written once for every value type by the two bases.
    class cSettings : public tPropertySetters<tPropertyGetters<iSettings, PropertyValueTypes>, PropertyValueTypes>
    {
    public:
        // _filename names the file in the game data ("common/settings.xml");
        // save() writes it to _saveFolder (ending in "/") + _filename.
        cSettings(const String& _filename, const String& _saveFolder);
        ~cSettings() override;

        // Adds the sections and keys of the file to what is held; a key the
        // file names replaces the value held. Raises the resource system's
        // exception when the file does not exist. A damaged file (the saved
        // one of the per-user folder, say) gives the values that could be
        // read of it, and the file behind it in the game data the others; it
        // is logged and, when it is the saved file, kept aside as its name +
        // ".damaged". The saved file is read only when it is a regular file:
        // a folder, a pipe or a device in its place is passed over with a
        // warning, and never waited on.
        void load();

        using tPropertySetters::getPropertyT;
        // The file is the player's: a Bool reads only as save() writes it,
        // "1" or "0"; any other text keeps _res, with a warning.
        Bool getPropertyT(const String& _section, const String& _name, Bool& _res) override;

        // One line: the XML declaration, "<main>", one empty element per
        // section (in name order) with its keys as attributes (in name
        // order), "</main>". Values are written by cXml::escape, so that
        // they read back unchanged, bytes that are not UTF-8 included.
        void save() override;

    private:
        String fileText() const;
        Bool isSaveFolder(const String& _location) const;
        // The location's copy of the file; null when it has none. The copy
        // of the save folder must be a regular file: anything else there is
        // passed over with a warning.
        Ogre::DataStreamPtr openCopy(Ogre::Archive& _location) const;
        void reportDamage(const String& _location) const;

        String mFileName;
        String mSaveFolder;
    };
}
