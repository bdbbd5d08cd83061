// Loading a profile from every combination of good, missing and damaged
// header file, header copy, property file and property copy.
#include "tezTestProfile.h"

#include <algorithm>

namespace
{
    using namespace tez;
    using namespace tez::test;

    enum class eState { Good, Missing, Damaged };
    const eState kStates[] = {eState::Good, eState::Missing, eState::Damaged};

    const char* stateName(eState _state)
    {
        return _state == eState::Good ? "good" : _state == eState::Missing ? "missing" : "damaged";
    }

    // The four files of the table and what they hold. Ann (ID 1) is the
    // profile loaded; Bob (ID 2) is another player whose files must survive.
    // The header file and its copy differ in NextID, and the property file
    // and its copy in the value of "source", to show which one was read.
    struct sFile
    {
        const char* name;
        String good;
    };

    String headerText(int _nextId)
    {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Profiles NextID=\"" + std::to_string(_nextId) +
               "\" CurrentUser=\"Bob\" NowPlaying=\"0\" >\n<Profile Name=\"Ann\" ID=\"1\" />\n"
               "<Profile Name=\"Bob\" ID=\"2\" />\n</Profiles>";
    }

    String propsText(int _source)
    {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Props><prop Name=\"source\" Val=\"" +
               std::to_string(_source) + "\" Type=\"Int\" /></Props>";
    }

    const sFile kFiles[] = {
        {"profiles.xml", headerText(5)},
        {"b_profiles.xml", headerText(6)},
        {"00000001.xml", propsText(1)},
        {"00000001_b.xml", propsText(2)},
    };

    // Text that is not well-formed XML and names its file, so that its bytes
    // can be found again wherever they were kept.
    String damagedText(const char* _name)
    {
        return String("<?xml version=\"1.0\"?><Profiles NextID=\"9\" <damaged ") + _name;
    }

    enum class eHeaderSource { File, Copy, Rebuilt };

    struct sCase
    {
        eState states[4];

        eState header() const { return states[0]; }
        eState headerCopy() const { return states[1]; }
        eState props() const { return states[2]; }
        eState propsCopy() const { return states[3]; }

        eHeaderSource headerSource() const
        {
            return header() == eState::Good       ? eHeaderSource::File
                   : headerCopy() == eState::Good ? eHeaderSource::Copy
                                                  : eHeaderSource::Rebuilt;
        }
        bool anyDamaged(int _first, int _last) const
        {
            for (int i = _first; i <= _last; ++i)
                if (states[i] == eState::Damaged)
                    return true;
            return false;
        }
        // The value of "source" Ann is loaded with: Ann is a new profile when
        // the list had to be rebuilt, and then her old files are not hers.
        Int expectedSource() const
        {
            if (headerSource() == eHeaderSource::Rebuilt)
                return 0;
            return props() == eState::Good ? 1 : propsCopy() == eState::Good ? 2 : 0;
        }
        // Only what cannot be mended is reported: a list rebuilt from the
        // property files (both header files unreadable), and Ann's values
        // lost (both her files unreadable). A damaged file whose copy reads
        // is replaced from it without a word.
        bool expectsError() const
        {
            return headerSource() == eHeaderSource::Rebuilt || expectsDamagedProfile();
        }
        // The bytes of a damaged file stay in the folder when nothing
        // readable could replace them: neither file of its pair reads, or
        // (Ann's files, when the list was rebuilt) it was not read at all.
        bool expectsKept(size_t _file) const
        {
            const size_t first = _file < 2 ? 0 : 2;
            const bool pairUnreadable = states[first] != eState::Good && states[first + 1] != eState::Good;
            return pairUnreadable || (first == 2 && headerSource() == eHeaderSource::Rebuilt);
        }
        // Ann is in the list, and neither of her files could be read.
        bool expectsDamagedProfile() const
        {
            return headerSource() != eHeaderSource::Rebuilt && anyDamaged(2, 3) && props() != eState::Good &&
                   propsCopy() != eState::Good;
        }
        String describe() const
        {
            String text;
            for (size_t i = 0; i < 4; ++i)
                text += String(kFiles[i].name) + " " + stateName(states[i]) + "; ";
            return text;
        }
    };

    class ProfileLoadTable : public cProfileTest
    {
    protected:
        void writeCase(const sCase& _case)
        {
            for (size_t i = 0; i < 4; ++i)
            {
                if (_case.states[i] == eState::Good)
                    writeFile(kFiles[i].name, kFiles[i].good);
                else if (_case.states[i] == eState::Damaged)
                    writeFile(kFiles[i].name, damagedText(kFiles[i].name));
            }
            writeFile("00000002.xml", propsText(20));
            writeFile("00000002_b.xml", propsText(21));
        }

        // True when some file of the folder holds exactly _bytes.
        bool bytesKept(const String& _bytes) const
        {
            for (const String& name : fileNames())
                if (readFile(name) == _bytes)
                    return true;
            return false;
        }

        void checkLoaded(const sCase& _case, cProfile& _profile)
        {
            const eHeaderSource source = _case.headerSource();
            std::vector<String> expectedNames{"Ann", "Bob"};
            String expectedId = "00000001";
            if (source == eHeaderSource::Rebuilt)
            {
                expectedNames = {"Ann", "Player 2"};
                if (_case.props() != eState::Missing || _case.propsCopy() != eState::Missing)
                    expectedNames = {"Ann", "Player 1", "Player 2"};
                expectedId = "00000003";
            }
            EXPECT_EQ(namesOf(_profile), expectedNames);
            EXPECT_EQ(_profile.getProfileID(), expectedId);
            EXPECT_EQ(_profile.getInt("source"), _case.expectedSource());

            const String nextId = source == eHeaderSource::File ? "5" : source == eHeaderSource::Copy ? "6" : "4";
            EXPECT_NE(readFile("profiles.xml").find("NextID=\"" + nextId + "\""), String::npos);
            EXPECT_EQ(readFile("profiles.xml"), readFile("b_profiles.xml"));
            // The XML reader reports every text it cannot parse; the profiles add their own lines.
            std::vector<String> profileErrors;
            for (const String& line : errorLines())
                if (line.rfind("Error: Error while parsing", 0) != 0)
                    profileErrors.push_back(line);
            EXPECT_EQ(!profileErrors.empty(), _case.expectsError());
            EXPECT_EQ(mLog.contains("Error: It is impossible to load profile. Profile is damaged"),
                      _case.expectsDamagedProfile());
            EXPECT_EQ(mLog.contains("Error: It is impossible to load profile headers file"),
                      source == eHeaderSource::Rebuilt && _case.anyDamaged(0, 1));
        }

        // Nothing is lost: the bytes of a damaged file are still in the
        // folder unless its copy replaced it (then no ".damaged" file
        // gathers), Bob's files are untouched, Ann's old files are untouched
        // when she was not loaded from them, and Ann's values come back.
        void checkNothingLost(const sCase& _case)
        {
            for (size_t i = 0; i < 4; ++i)
            {
                if (_case.states[i] == eState::Damaged)
                {
                    EXPECT_EQ(bytesKept(damagedText(kFiles[i].name)), _case.expectsKept(i)) << kFiles[i].name;
                }
                const std::vector<String> names = fileNames();
                const bool asideFound = std::any_of(names.begin(), names.end(), [&](const String& _name)
                    { return _name.rfind(String(kFiles[i].name) + ".damaged", 0) == 0; });
                EXPECT_EQ(asideFound, _case.states[i] == eState::Damaged && _case.expectsKept(i) &&
                                          !(i >= 2 && _case.headerSource() == eHeaderSource::Rebuilt))
                    << kFiles[i].name;
            }
            EXPECT_EQ(readFile("00000002.xml"), propsText(20));
            EXPECT_EQ(readFile("00000002_b.xml"), propsText(21));
            for (size_t i = 2; i < 4; ++i)
            {
                if (_case.headerSource() == eHeaderSource::Rebuilt && _case.states[i] == eState::Good)
                {
                    EXPECT_EQ(readFile(kFiles[i].name), kFiles[i].good);
                }
            }

            mLog.clear();
            std::unique_ptr<cProfile> again = open("Ann");
            EXPECT_EQ(again->getInt("source"), _case.expectedSource());
            EXPECT_TRUE(errorLines().empty());
        }
    };

    TEST_F(ProfileLoadTable, EveryCombinationLoadsWhatIsReadableAndKeepsEveryFile)
    {
        for (eState header : kStates)
            for (eState headerCopy : kStates)
                for (eState props : kStates)
                    for (eState propsCopy : kStates)
                    {
                        const sCase current{{header, headerCopy, props, propsCopy}};
                        SCOPED_TRACE(current.describe());
                        useFreshFolder();
                        mLog.clear();
                        writeCase(current);
                        {
                            std::unique_ptr<cProfile> profile = open("Ann");
                            checkLoaded(current, *profile);
                        }
                        checkNothingLost(current);
                    }
    }
}
