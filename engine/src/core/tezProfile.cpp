/*
 * Loads, creates, deletes and saves player profiles as XML: a header list of names and IDs, and a
 * property file per ID, both handled as a file and its copy through cProfileFilePair. Construction
 * runs the new-profile callback, then load, which reads or rebuilds the list and reads or creates
 * the named profile, then the sound volumes. Destruction stores the volumes, writes list and
 * properties, and clears the values. Those values are static, so one profile at a time may be
 * alive. Ogre errors while writing are logged by store; other failures travel up through
 * rethrowTraced.
 */
#include "tezProfile.h"

#include "core/tezEngine.h"
#include "sound/tezSoundManager.h"
#include "tezProfileFilePair.h"
#include "utils/tezCallStack.h"
#include "utils/tezConstants.h"
#include "utils/tezLog.h"
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <set>

namespace tez
{
    namespace
    {
        const char* const HEADER_FILE = "profiles.xml";
        const char* const HEADER_COPY_PREFIX = "b_";
        const char* const PROPERTY_FILE_SUFFIX = ".xml";
        const char* const PROPERTY_COPY_SUFFIX = "_b.xml";
        const char* const REBUILT_NAME_PREFIX = "Player ";
        const size_t ID_TEXT_WIDTH = 8;

        String idText(ULong _id)
        {
            const String digits = std::to_string(_id);
            // Pads to eight digits: 42 becomes "00000042". std::min keeps the subtraction from
            // wrapping below zero for a longer number, which then stays as it is.
            return String(ID_TEXT_WIDTH - std::min(ID_TEXT_WIDTH, digits.size()), '0') + digits;
        }

        // An ID as the profile files write it: decimal digits only, at most
        // the largest ID; false, _id unchanged, for any other text.
        Bool readId(const String& _text, ULong& _id)
        {
            auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
            // With at most ten digits std::stoull cannot overflow. The comparison below then
            // refuses a value too large for ULong, such as 4294967296 where ULong has 32 bits.
            if (_text.empty() || _text.size() > 10 || !std::all_of(_text.begin(), _text.end(), isDigit))
                return false;
            const unsigned long long value = std::stoull(_text);
            if (value > std::numeric_limits<ULong>::max())
                return false;
            _id = ULong(value);
            return true;
        }

        // Why a parsed header file is not a list of players; empty when it is
        // one: the root "Profiles" with a numeric NextID and a NowPlaying of
        // "1" or "0", each child a "Profile" with a Name and a numeric ID.
        String headerFault(const cXml& _root)
        {
            // Receives the parsed IDs but is not used further; readId is called here for its
            // verdict.
            ULong id = 0;
            if (_root.getRootName() != "Profiles")
                return "its root is '" + _root.getRootName() + "', not a list of profiles";
            if (!readId(_root.getAttribute("NextID"), id))
                return "its NextID '" + _root.getAttribute("NextID") + "' is not a number";
            const String& nowPlaying = _root.getAttribute("NowPlaying");
            if (nowPlaying != "1" && nowPlaying != "0")
                return "its NowPlaying '" + nowPlaying + "' is neither 1 nor 0";
            UInt index = 0;
            for (cXml::ChildMap::const_iterator child = _root.beginChildren(); child != _root.endChildren();
                 ++child, ++index)
            {
                const String entry = "its entry " + std::to_string(index + 1);
                if (child->first != "Profile")
                    return entry + " is '" + child->first + "', not a profile";
                if (child->second->getAttribute("Name").empty())
                    return entry + " names no player";
                if (!readId(child->second->getAttribute("ID"), id))
                    return entry + " has the ID '" + child->second->getAttribute("ID") + "', not a number";
            }
            return String();
        }

        Bool endsWith(const String& _text, const String& _end)
        {
            return _text.size() >= _end.size() && _text.compare(_text.size() - _end.size(), _end.size(), _end) == 0;
        }

        // The ID of a property file's name (an ID text + ".xml" or "_b.xml");
        // false for any other name.
        Bool propertyFileId(const String& _fileName, ULong& _id)
        {
            // The copy suffix also ends in ".xml", so it is tested first: "00000012_b.xml" gives
            // the digits "00000012", where the short suffix would leave "00000012_b".
            const char* suffix =
                endsWith(_fileName, PROPERTY_COPY_SUFFIX) ? PROPERTY_COPY_SUFFIX : PROPERTY_FILE_SUFFIX;
            if (!endsWith(_fileName, suffix))
                return false;
            const String digits = _fileName.substr(0, _fileName.size() - strlen(suffix));
            ULong id = 0;
            // Turning the ID back into text must give the same digits, so "12.xml" is refused
            // while "00000012.xml" yields 12. The header file drops out as well, since "profiles"
            // is not a number.
            if (!readId(digits, id) || idText(id) != digits)
                return false;   // not the text of an ID: too long, or padded beyond 8 digits
            _id = id;
            return true;
        }

        // The IDs of the property files and copies in the profiles folder.
        std::set<ULong> propertyFileIds()
        {
            std::set<ULong> ids;
            StringVectorPtr files = getFileManager().listFiles(cProfile::getProfilesDir(), false);
            for (const String& path : *files)
            {
                ULong id = 0;
                // For a path without a slash find_last_of gives npos, and npos + 1 is 0, so the
                // whole path is taken as the name. A file and its copy give the same ID, which the
                // set keeps once.
                if (propertyFileId(path.substr(path.find_last_of('/') + 1), id))
                    ids.insert(id);
            }
            return ids;
        }

        cProfileFilePair headerFiles()
        {
            const String folder = cProfile::getProfilesDir();
            return cProfileFilePair(folder + HEADER_FILE, folder + HEADER_COPY_PREFIX + HEADER_FILE, headerFault);
        }

        // With _player, a file that is not a property file or names another
        // player is damaged (a copy of, or a link to, another player's file).
        cProfileFilePair propertyFiles(const String& _idText, const UTFString& _player = UTFString())
        {
            const String folder = cProfile::getProfilesDir();
            cProfileFilePair::ContentCheck check;
            // The lambda holds its own copy of the name because the check leaves this function
            // inside the returned pair, while _player is just a reference.
            if (!_player.empty())
                check = [player = _player.asUTF8()](const cXml& _root) {
                    const String& named = _root.getAttribute(cProfileProperties::PLAYER_ATTRIBUTE);
                    if (_root.getRootName() != "Props")
                        return "its root is '" + _root.getRootName() + "', not a profile's values";
                    // A file that names no player is accepted, so values stored without the
                    // attribute still load.
                    if (!named.empty() && named != player)
                        return "it is the file of the player '" + named + "', not of '" + player + "'";
                    return String();
                };
            return cProfileFilePair(folder + _idText + PROPERTY_FILE_SUFFIX, folder + _idText + PROPERTY_COPY_SUFFIX,
                                    check);
        }

        // The player the property file of _id names; empty text when it
        // names none or neither file of the pair reads.
        UTFString playerOf(ULong _id)
        {
            std::unique_ptr<cXml> document = propertyFiles(idText(_id)).peek();
            return document ? cXml::decodeUtf8(document->getAttribute(cProfileProperties::PLAYER_ATTRIBUTE))
                            : UTFString();
        }

        // A gain of the sound service as a whole percentage, rounded.
        UInt percent(Float _gain)
        {
            // Negative gains count as 0, and 0.756 gives 76. applyVolumes divides by 100 to get
            // the gain back.
            return UInt(std::lround(std::max(0.0f, _gain) * 100.0f));
        }

        void callNewProfileCallback()
        {
            if (cProfile::mNewProfileCallback)
                cProfile::mNewProfileCallback();
        }
    }

    cProfile::NewProfileCallback cProfile::mNewProfileCallback = nullptr;
    cProfileProperties cProfile::mProperties;
    String cProfile::mUserFolder;

    cProfile::cProfile(const UTFString& _name)
    try : mName(_name)
    {
        // A destructor does not run for an object whose constructor throws, so the shared
        // properties are cleared here; otherwise the values of the failed profile would remain for
        // the next one.
        try
        {
            // Runs before load so that stored values are applied after whatever the callback sets.
            // For a new or damaged profile startAfresh runs it a second time, so the callback must
            // bear being repeated.
            callNewProfileCallback();
            load();
            applyVolumes();
        }
        catch (...)
        {
            clearAllProps();
            throw;
        }
    }
    catch (...)
    {
        rethrowTraced("cProfile::cProfile()");
    }

    cProfile::~cProfile()
    {
        try
        {
            // After deleteProfile the values still belong to the profile that was loaded, while
            // mName may name another, so nothing is saved.
            if (!mDeleted)
            {
                // Both steps come before save: NowPlaying goes into the header list as 0, and
                // storeVolumes puts the current gains into the properties that save writes.
                mNowPlaying = false;
                storeVolumes();
                save();
            }
        }
        catch (...)
        {
            // An exception leaving a destructor would end the program, so the String trace from
            // rethrowTraced is caught and logged.
            try
            {
                rethrowTraced("cProfile::~cProfile()");
            }
            catch (const String& _trace)
            {
                log::error(_trace);
            }
        }
        clearAllProps();
    }

    Bool cProfile::load()
    {
        try
        {
            if (mName.empty())
                return false;
            cProfileFilePair headers = headerFiles();
            if (std::unique_ptr<cXml> document = headers.read())
                loadHeaders(document.get());
            else
                rebuildHeaders(headers.foundDamage());
            if (mName != mCurrentUser)
            {
                mCurrentUser = mName;
                mHeadersChanged = true;
            }
            if (mHeaders.count(mName))
                readProperties();
            else
                createProfile();
            // Written at once, so the header file holds NowPlaying 1 while the profile is in use,
            // and the destructor sets it back to 0. A session that ends without the destructor
            // leaves the 1 behind.
            mNowPlaying = true;
            mHeadersChanged = true;
            saveHeaders();
            return true;
        }
        catch (...)
        {
            rethrowTraced("void cProfile::load()");
        }
    }

    void cProfile::loadHeaders(iXml* _xmlDoc)
    {
        try
        {
            readId(_xmlDoc->getAttribute("NextID"), mNextID);
            mCurrentUser = cXml::decodeUtf8(_xmlDoc->getAttribute("CurrentUser"));
            mNowPlaying = _xmlDoc->getAttribute("NowPlaying") == "1";
            std::map<ULong, std::vector<UTFString>> claims;   // the names of each ID, in file order
            std::set<UTFString> names;
            iXml* child = nullptr;
            for (UInt index = 0; _xmlDoc->getChild(index, child); ++index)
            {
                ULong id = 0;
                if (!readId(child->getAttribute("ID"), id))
                    continue;   // a list read from its files has none such: headerFault refuses it
                const UTFString name = cXml::decodeUtf8(child->getAttribute("Name"));
                // The first entry of a repeated name wins and later ones are dropped, because
                // mHeaders holds one ID per name.
                if (names.insert(name).second)
                    claims[id].push_back(name);
            }
            // The claimed IDs must all be in mHeaders before the repair below starts, because
            // separate picks new ones with findFreeId, which reads mHeaders. Otherwise a new ID
            // could collide with one further down the list.
            for (const auto& claim : claims)
                mHeaders.emplace(claim.second.front(), claim.first);
            // Two profiles must not share their files: the file stays with
            // the player it names, every other name gets an ID of its own.
            mHeadersChanged = false;
            for (const auto& claim : claims)
            {
                if (claim.second.size() < 2)
                    continue;
                const UTFString player = playerOf(claim.first);
                const auto named = std::find(claim.second.begin(), claim.second.end(), player);
                const Bool isNamed = named != claim.second.end();
                // Say A and B, in this order, both claim ID 3. If the file names B, B keeps 3 and
                // A gets a new ID without a copy, since the values are B's. If the file names
                // nobody, A keeps 3 and B gets a new ID with a copy.
                separate(claim.second, isNamed ? *named : claim.second.front(), claim.first, player.empty());
                mHeadersChanged = true;
            }
        }
        catch (...)
        {
            rethrowTraced("void cProfile::loadHeaders(iXml *xml_doc)");
        }
    }

    void cProfile::separate(const std::vector<UTFString>& _names, const UTFString& _keeper, ULong _id,
                            Bool _copied)
    {
        mHeaders[_keeper] = _id;
        const String shared = _copied ? propertyFiles(idText(_id)).peekText() : String();
        for (const UTFString& name : _names)
        {
            if (name == _keeper)
                continue;
            // mNextID moves on with each name: with IDs up to 6 in use, the first name gets 7 and
            // the next one 8.
            const ULong id = findFreeId();
            mNextID = id + 1;
            mHeaders[name] = id;
            if (shared.empty())
            {
                log::warning("Profile '" + name.asUTF8() + "' had the ID of another profile; it gets the ID " +
                             std::to_string(id));
                continue;
            }
            store(propertyFiles(idText(id)), shared);
            log::warning("Profile '" + name.asUTF8() + "' shared the profile file " + idText(_id) +
                         " with another profile; it gets the ID " + std::to_string(id) + " with a copy of it");
        }
    }

    void cProfile::store(const cProfileFilePair& _files, const String& _text)
    {
        try
        {
            _files.write(_text);
        }
        catch (const Ogre::Exception& _error)
        {
            // Just the first failure is logged, so repeated saves to a folder that can't be
            // written do not flood the log. Exceptions other than Ogre's pass on to the caller.
            if (!mWriteFailed)
                log::error("The profiles can't be written, progress is not being saved: " +
                           _error.getDescription());
            mWriteFailed = true;
        }
    }

    void cProfile::saveHeaders()
    {
        try
        {
            if (!mHeadersChanged)
                return;
            mHeadersChanged = false;
            // An empty list is kept as no file at all; the next load then finds no list and
            // rebuilds it from the property files, if there are some.
            if (mHeaders.empty())
                headerFiles().remove();
            else
                store(headerFiles(), headerText());
        }
        catch (...)
        {
            rethrowTraced("void cProfile::saveHeaders()");
        }
    }

    void cProfile::save()
    {
        try
        {
            if (mName.empty())
                return;
            // Forces the header write even when the list is the same, since mNowPlaying may have
            // changed, as it does in the destructor.
            mHeadersChanged = true;
            saveHeaders();
            saveAllProps();
        }
        catch (...)
        {
            rethrowTraced("cProfile::save");
        }
    }

    void cProfile::createProfile()
    {
        try
        {
            const ULong id = findFreeId();
            // Saved as NextID, so the ID of a profile deleted later is not handed out again while
            // the header list lives on.
            mNextID = id + 1;
            mHeaders.emplace(mName, id);
            startAfresh();
            mHeadersChanged = true;
        }
        catch (...)
        {
            rethrowTraced("void cProfile::createProfile()");
        }
    }

    void cProfile::deleteProfile(const UTFString& _name)
    {
        try
        {
            auto entry = mHeaders.find(_name);
            if (entry == mHeaders.end())
                return;
            // Taken before the erase, which makes entry invalid.
            const String deletedId = idText(entry->second);
            mHeaders.erase(entry);
            // headerText writes mName as CurrentUser, so it moves to the first remaining profile,
            // or to empty when none is left, before the list is saved.
            mName = mHeaders.empty() ? UTFString() : mHeaders.begin()->first;
            mCurrentUser = mName;
            mHeadersChanged = true;
            // The list is written before the files go: an interruption in between leaves an
            // unlisted file, whose ID findFreeId avoids, and not an entry without its file.
            saveHeaders();
            mDeleted = true;
            propertyFiles(deletedId).remove();
        }
        catch (...)
        {
            rethrowTraced("cProfile::deleteProfile");
        }
    }

    void cProfile::getNames(NAME_LIST& _names) const
    {
        try
        {
            for (const auto& entry : mHeaders)
                _names.push_back(entry.first);
        }
        catch (...)
        {
            rethrowTraced("void cProfile::getNames(NAME_LIST &_names) const");
        }
    }

    String cProfile::getProfileID() const
    {
        try
        {
            auto entry = mHeaders.find(mName);
            if (entry == mHeaders.end())
                OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND, "Can't find id for profile '" + mName.asUTF8() + "'",
                            "String cProfile::getProfileID() const");
            return idText(entry->second);
        }
        catch (...)
        {
            rethrowTraced("String cProfile::getProfileID() const");
        }
    }

    String cProfile::getProfilesDir()
    {
        try
        {
            // A folder given to setUserFolder wins over the engine's, so the paths can be found
            // with no engine running.
            String userFolder = mUserFolder;
            if (userFolder.empty() && cEngine::getInstance())
                userFolder = cEngine::getInstance()->getUserFolder();
            if (userFolder.empty())
                OGRE_EXCEPT(Ogre::Exception::ERR_INVALID_STATE, "The per-user folder is not known",
                            "cProfile::getProfilesDir");
            String profiles;
            if (iConstants* constants = iConstants::getInstance())
                constants->getPropertyT("game", "profiles", profiles);
            // headerFiles and propertyFiles append bare file names to this result, so it has to
            // end in a slash.
            return standardisePath(standardisePath(userFolder) + profiles);
        }
        catch (...)
        {
            rethrowTraced("cProfile::getProfilesDir");
        }
    }

    void cProfile::setUserFolder(const String& _folder)
    {
        mUserFolder = _folder;
    }

    UTFString cProfile::readCurrentUser()
    {
        // Needs no loaded profile, just the folder from getProfilesDir. An unreadable list and one
        // without a current user both give empty text.
        std::unique_ptr<cXml> header = headerFiles().peek();
        return header ? cXml::decodeUtf8(header->getAttribute("CurrentUser")) : UTFString();
    }

    Bool cProfile::hasCurrentUser()
    {
        return !readCurrentUser().empty();
    }

    void cProfile::setProperty(const String& _typeName, const String& _name, const UTFString& _val)
    {
        try
        {
            mProperties.setFromText(_typeName, propertyName(_name), _val);
        }
        catch (...)
        {
            rethrowTraced(
                "void cProfile::setProperty(const String& _type_name, const String& _name, const WString& _val)");
        }
    }

    void cProfile::saveAllProps()
    {
        try
        {
            if (!mName.empty())
                store(propertyFiles(getProfileID()), mProperties.toText(mName));
        }
        catch (...)
        {
            rethrowTraced("cProfile::saveAllProps");
        }
    }

    void cProfile::clearAllProps()
    {
        mProperties.clear();
    }

    void cProfile::rebuildHeaders(Bool _headersDamaged)
    {
        const std::set<ULong> ids = propertyFileIds();
        for (ULong id : ids)
        {
            const UTFString player = playerOf(id);
            // The set yields IDs in ascending order, so the lowest ID keeps a name that occurs
            // twice. If files 2 and 5 both name Anna, 2 becomes Anna and 5 becomes "Player 5". A
            // file that names nobody is also listed by its number.
            if (!player.empty() && mHeaders.emplace(player, id).second)
                log::warning("Profile '" + player.asUTF8() + "' is recovered from its profile file " + idText(id));
            else
                mHeaders.emplace(cXml::decodeUtf8(REBUILT_NAME_PREFIX + std::to_string(id)), id);
        }
        mNextID = findFreeId();
        if (_headersDamaged)
            log::error("It is impossible to load profile headers file. File is damaged. "
                     "The list of profiles is rebuilt from the profile files");
        else if (!ids.empty())
            log::error("Profile headers file is missing. The list of profiles is rebuilt from the profile files");
    }

    void cProfile::readProperties()
    {
        // Passing mName makes a file that names another player count as damaged.
        cProfileFilePair files = propertyFiles(getProfileID(), mName);
        std::unique_ptr<cXml> document = files.read();
        if (!document)
        {
            // With nothing damaged found, the values the callback set in the constructor stand.
            // After damage they are cleared and set anew.
            if (files.foundDamage())
            {
                log::error("It is impossible to load profile. Profile is damaged");
                startAfresh();
            }
            return;
        }
        iXml* element = nullptr;
        for (UInt index = 0; document->getChild(index, element); ++index)
            setProperty(element->getAttribute("Type"), element->getAttribute("Name"),
                        cXml::decodeUtf8(element->getAttribute("Val")));
    }

    void cProfile::startAfresh()
    {
        clearAllProps();
        callNewProfileCallback();
    }

    ULong cProfile::findFreeId() const
    {
        // The result lies above the saved NextID, the listed IDs and the files on disk: with
        // mNextID 4, a highest listed ID of 6 and a file 00000009.xml it is 10. Counting the files
        // keeps a new profile from taking over those of an unlisted one.
        ULong id = mNextID;
        for (const auto& entry : mHeaders)
            id = std::max(id, entry.second + 1);
        for (ULong fileId : propertyFileIds())
            id = std::max(id, fileId + 1);
        return id;
    }

    void cProfile::applyVolumes()
    {
        iSoundManager* sound = iSoundManager::getInstance();
        if (!sound)
            return;
        // Without stored settings the current gains are recorded instead of changed. storeVolumes
        // sets SaveSettings, so the next load of this profile takes the path below, where a stored
        // 75 becomes a gain of 0.75.
        if (!getBool("SaveSettings"))
        {
            storeVolumes();
            return;
        }
        sound->setMusicVolume(Float(getUInt("MusicVolume")) / 100.0f);
        sound->setSoundVolume(Float(getUInt("SoundVolume")) / 100.0f);
    }

    void cProfile::storeVolumes()
    {
        iSoundManager* sound = iSoundManager::getInstance();
        if (!sound)
            return;
        setBool("SaveSettings", true);
        setUInt("MusicVolume", percent(sound->getMusicVolume()));
        setUInt("SoundVolume", percent(sound->getSoundVolume()));
    }

    // The text has to pass headerFault when it is read back: root "Profiles", numeric NextID,
    // NowPlaying 1 or 0, and a Name and ID for each entry. IDs are written without padding, and
    // readId takes either form.
    String cProfile::headerText() const
    {
        String text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Profiles ";
        text += cProfileFilePair::attributeText("NextID", std::to_string(mNextID));
        text += cProfileFilePair::attributeText("CurrentUser", mName.asUTF8());
        text += cProfileFilePair::attributeText("NowPlaying", mNowPlaying ? "1" : "0");
        text += ">\n";
        for (const auto& entry : mHeaders)
            text += "<Profile " + cProfileFilePair::attributeText("Name", entry.first.asUTF8()) +
                    cProfileFilePair::attributeText("ID", std::to_string(entry.second)) + "/>\n";
        return text + "</Profiles>";
    }

    UTFString cProfile::propertyName(const String& _name)
    {
        return cXml::decodeUtf8(_name);
    }
}
