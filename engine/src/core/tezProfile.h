// The player profiles: the list of profiles and the one profile being played.
//
// The list lives in the header file "profiles.xml" (copy "b_profiles.xml") in
// the profiles folder: every profile's name and numeric ID, the next free ID,
// the last player and whether a profile is being played. Each profile's typed
// values live in its property file, named after its ID text ("00000001.xml",
// copy "00000001_b.xml"); its root names the profile's player (attribute
// "Player", written with every save). Every file is written twice, the second
// time as the backup copy; reading falls back to the copy. A folder that
// cannot be written does not stop the game: the first failed write of a
// profile object is logged as an "Error: " line saying that progress is not
// being saved, and the player plays on.
//
// Nothing is deleted because it cannot be read. A file is damaged when it does
// not parse, is not a regular file, or does not hold what the game writes
// there: a header file whose root is not "Profiles", whose NextID or an
// entry's ID is not a number, whose NowPlaying is neither "1" nor "0", or one
// of whose entries is not a "Profile" with a Name; a property file whose root
// is not "Props" or that names another player (a copy of, or a link to,
// another player's file). A damaged file is replaced from its copy when the
// copy is readable, its name replaced and never written through; when neither
// is, what is left of them is renamed aside (+ ".damaged") with an "Error: "
// line.
// When neither header file can be read, the list is rebuilt from the property
// files present: each becomes the profile of the player it names (logged as
// recovered), else, or when an earlier file took that name, a profile named
// "Player " + its ID. A property file with no readable copy leaves the
// profile under its ID with no values.
//
// One object exists while a profile is chosen: making it loads the profile
// (creating it when the name is new), destroying it saves everything.
#pragma once

#include "tezProfileProperties.h"
#include "utils/tezSingleton.h"
#include <list>
#include <map>
#include <vector>

namespace tez
{
    class cProfileFilePair;
    class iXml;

    typedef std::list<UTFString> NAME_LIST;

    class cProfile : public cSingleton<cProfile>
    {
    public:
        typedef void (*NewProfileCallback)();

        // Called before a profile loads and whenever a profile is created;
        // empty until the game sets it. Its effects are its own affair.
        static NewProfileCallback mNewProfileCallback;

        // Loads the profile _name (not empty), creating it when the list does
        // not hold it, calling the new-profile callback first. Then, when the
        // profile holds the Bool "SaveSettings", applies its UInt percentages
        // "MusicVolume" and "SoundVolume" to the sound service; otherwise
        // stores the service's volumes in it.
        explicit cProfile(const UTFString& _name);
        // Unless the profile was deleted: stores the sound volumes, records
        // that no profile is being played and saves everything. Then empties
        // every property. A failure here is logged as "Error: " + trace.
        ~cProfile() override;

        // Reads the list and the profile's values, creates the profile when
        // it is not in the list, records the profile as being played and
        // writes the header files. False, reading nothing, when mName is empty.
        Bool load();
        // Takes NextID, CurrentUser, NowPlaying and every child's Name and ID
        // from a parsed header file; a name met twice keeps its first ID, an
        // entry whose ID is not a number is passed over.
        // When several names have one ID, the file is the player's it names,
        // else the first name's; every other name gets a new ID, with a
        // warning. A file that names no player is theirs as much as the
        // first's: each of them gets a copy of it under the new ID.
        void loadHeaders(iXml* _xmlDoc);
        // Writes both header files when the list changed; removes them when
        // the list is empty.
        void saveHeaders();
        // Writes both header files and both property files; nothing when
        // mName is empty (no profile was loaded, or the last one was deleted).
        void save();
        // Adds mName under a new ID (a name in the list keeps its ID), empties
        // every property and calls the new-profile callback. Writes nothing.
        void createProfile();
        // Removes _name from the list and its two property files from the
        // folder, moves mName to the first remaining name (or empty text),
        // writes the header files and keeps the destructor from saving.
        // A name not in the list changes nothing.
        void deleteProfile(const UTFString& _name);
        // Appends every profile name, in code-unit order.
        void getNames(NAME_LIST& _names) const;
        // Whether a write of this profile's files has failed: its progress
        // is not being kept (the log tells why once).
        Bool hasWriteFailed() const { return mWriteFailed; }
        // mName's ID, decimal, padded to 8 digits with "0" ("00000001").
        // Throws the item-not-found exception for a name not in the list.
        String getProfileID() const;

        // The per-user folder + the constant "game"/"profiles" + "/".
        static String getProfilesDir();
        // The per-user folder for programs that run without the engine;
        // when empty (at start) the engine's folder is used.
        static void setUserFolder(const String& _folder);
        // The header file's CurrentUser, else its copy's, else empty text.
        // Reads nothing else and changes nothing.
        static UTFString readCurrentUser();
        static Bool hasCurrentUser();

        // Typed values of the current profile by name (UTF-8). A getter adds a
        // missing name with the type's default (0, false, empty text, opaque
        // white); the next save writes it.
        Float getFloat(const String& _name) { return mProperties.mFloats.get(propertyName(_name)); }
        void setFloat(const String& _name, const Float& _val) { mProperties.mFloats.set(propertyName(_name), _val); }
        Int getInt(const String& _name) { return mProperties.mInts.get(propertyName(_name)); }
        void setInt(const String& _name, const Int& _val) { mProperties.mInts.set(propertyName(_name), _val); }
        UInt getUInt(const String& _name) { return mProperties.mUInts.get(propertyName(_name)); }
        void setUInt(const String& _name, const UInt& _val) { mProperties.mUInts.set(propertyName(_name), _val); }
        Long getLong(const String& _name) { return mProperties.mLongs.get(propertyName(_name)); }
        void setLong(const String& _name, const Long& _val) { mProperties.mLongs.set(propertyName(_name), _val); }
        ULong getULong(const String& _name) { return mProperties.mULongs.get(propertyName(_name)); }
        void setULong(const String& _name, const ULong& _val) { mProperties.mULongs.set(propertyName(_name), _val); }
        Color getColor(const String& _name) { return mProperties.mColors.get(propertyName(_name)); }
        void setColor(const String& _name, const Color& _val) { mProperties.mColors.set(propertyName(_name), _val); }
        Bool getBool(const String& _name) { return mProperties.mBools.get(propertyName(_name)); }
        void setBool(const String& _name, const Bool& _val) { mProperties.mBools.set(propertyName(_name), _val); }
        UInt16 getUInt16(const String& _name) { return mProperties.mUInt16s.get(propertyName(_name)); }
        void setUInt16(const String& _name, const UInt16& _val) { mProperties.mUInt16s.set(propertyName(_name), _val); }
        cVector2 getVector2(const String& _name) { return mProperties.mVector2s.get(propertyName(_name)); }
        void setVector2(const String& _name, const cVector2& _val)
        {
            mProperties.mVector2s.set(propertyName(_name), _val);
        }
        String getString(const String& _name) { return mProperties.mStrings.get(propertyName(_name)); }
        void setString(const String& _name, const String& _val) { mProperties.mStrings.set(propertyName(_name), _val); }
        UTFString getUTFString(const String& _name) { return mProperties.mUTFStrings.get(propertyName(_name)); }
        void setUTFString(const String& _name, const UTFString& _val)
        {
            mProperties.mUTFStrings.set(propertyName(_name), _val);
        }

        // Stores _val, converted to the type called _typeName, under _name;
        // see cProfileProperties::setFromText.
        void setProperty(const String& _typeName, const String& _name, const UTFString& _val);
        // Writes the property file and its copy; nothing when mName is empty.
        void saveAllProps();
        // Empties the values of every type.
        static void clearAllProps();

        // The profile this object stands for; the game shows it. Changed only
        // by deleteProfile.
        UTFString mName;

    private:
        // Lists every profile whose property file or copy is in the folder.
        void rebuildHeaders(Bool _headersDamaged);
        // Gives every name but _keeper of _names, which share the ID _id, an
        // ID of its own, and a copy of the shared file when _copied.
        void separate(const std::vector<UTFString>& _names, const UTFString& _keeper, ULong _id, Bool _copied);
        // Writes _text into both files of _files; a failure is logged once
        // for this object and play goes on.
        void store(const cProfileFilePair& _files, const String& _text);
        void readProperties();
        // Empties every property and calls the new-profile callback.
        void startAfresh();
        // The lowest ID that is not below mNextID and is used by no profile
        // and no property file.
        ULong findFreeId() const;
        void applyVolumes();
        void storeVolumes();
        String headerText() const;

        static UTFString propertyName(const String& _name);

        Bool mNowPlaying = false;
        UTFString mCurrentUser;
        ULong mNextID = 1;
        std::map<UTFString, ULong> mHeaders;
        Bool mHeadersChanged = false;
        Bool mDeleted = false;
        Bool mWriteFailed = false;

        static cProfileProperties mProperties;
        static String mUserFolder;
    };
}
