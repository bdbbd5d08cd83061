/*
 * Runs whole UI screens against blank pictures, a font built in memory and profiles in a temporary
 * folder. The constructor chooses a fresh profile folder and writes the test layouts, then mounts
 * them next to the game's data. Clicks and typed text become OIS events that enter through the
 * router, while results are read back from the files on disk, so a test sees what was really
 * saved. At the end the profile is released first, then the views, then the router is shut down,
 * and the destructor resets the static hooks that would outlive the test.
 */
#include "profileScreenFixture.h"

#include "tezTestPaths.h"
#include "ui/uiScavenger.h"
#include "ui/views/uiButtonPrototype.h"
#include "ui/views/uiYesNo.h"
#include <OgreMaterial.h>
#include <OgrePass.h>
#include <OgreResourceGroupManager.h>
#include <OgreTechnique.h>
#include <OgreTextureUnitState.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <tinyxml.h>

namespace tez::test
{
    namespace fs = std::filesystem;

    // Both names are relative to the mounted "layouts" folder and must match the files made by
    // writeTestLayouts().
    const char* const cProfileScreenTest::kSlowDialog = "test/YesNoSlow.xml";
    const char* const cProfileScreenTest::kPlainDialog = "test/YesNoPlain.xml";

    namespace
    {
        // The side of the square font texture in texels. A glyph of 10 x 20 then spans 10/160 =
        // 0.0625 by 20/160 = 0.125 of it, fractions that a float holds exactly.
        const Float kFontTexture = 160;

        // One glyph cell, 10 x 20 texels, draws every character.
        Ogre::FontPtr makeFont(const Ogre::ResourcePtr& _texture)
        {
            // The font has no resource manager behind it (the null creator), so its glyphs and
            // material are filled in by hand here instead of being loaded.
            Ogre::FontPtr font = std::make_shared<Ogre::Font>(nullptr, "screens", 7001, "test");
            font->setType(Ogre::FT_IMAGE);
            auto addRange = [&font](Ogre::Font::CodePoint _first, Ogre::Font::CodePoint _last) {
                for (Ogre::Font::CodePoint c = _first; c <= _last; ++c)
                    font->setGlyphTexCoords(c, 0, 0, kGlyph / kFontTexture, 2 * kGlyph / kFontTexture, 0.5f);
            };
            // Printable ASCII without the space, the Latin letters up to 0x24F, Cyrillic and the
            // numero sign. A character outside these ranges has no glyph, so a test text that
            // needs one needs a new range here.
            addRange(33, 126);
            addRange(161, 0x24F);
            addRange(0x400, 0x4FF);
            addRange(0x2116, 0x2116);
            Ogre::MaterialPtr material = std::make_shared<Ogre::Material>(nullptr, "screensMaterial", 7002, "test");
            material->createTechnique()->createPass()->createTextureUnitState()->setTexture(
                Ogre::static_pointer_cast<Ogre::Texture>(_texture));
            font->_setMaterial(material);
            return font;
        }

        // The dialog's buttons and text, after the given root element.
        String dialogLayout(const String& _root)
        {
            // The root must be an opening YesNo tag left unclosed, such as "<YesNo PauseYes='2'>",
            // because the closing tag is added at the end.
            return "<?xml version='1.0' encoding='UTF-8'?>" + _root +
                   "<Background Visible='1' Enable='1' Picture='panel.png' Position='500 300' Size='300 200'"
                   " Deep='50'/>"
                   "<Text Visible='1' Enable='1' Font='any' Position='500 260' Size='280 80' Deep='51'/>"
                   "<YesButton Visible='1' Enable='1' Picture='yes.png' Position='420 350' Size='100 40' Deep='51'>"
                   "<Text Visible='1' Enable='1' Font='any' String='Yes' Multiplier='1'/></YesButton>"
                   "<NoButton Visible='1' Enable='1' Picture='no.png' Position='580 350' Size='100 40' Deep='51'>"
                   "<Text Visible='1' Enable='1' Font='any' String='No' Multiplier='1'/></NoButton>"
                   "</YesNo>";
        }
    }

    cScreenResources::cScreenResources()
    {
        // Text lines find the font's texture by its name.
        const Ogre::ResourcePtr texture =
            makeTexture(UInt(kFontTexture), UInt(kFontTexture), UInt(kFontTexture), UInt(kFontTexture));
        // Without this entry a lookup by the texture's name would make a new 256 x 64 blank, on
        // which the same glyph cell would measure 16 x 8 texels instead of 10 x 20.
        mTextures[texture->getName()] = texture;
        mFont = makeFont(texture);
    }

    Ogre::ResourcePtr cScreenResources::getTexture(const String& _name)
    {
        // The reference points into the map, where an unknown name has just gained a null entry.
        // Filling it stores the texture, so asking again for a name gives the same one.
        Ogre::ResourcePtr& texture = mTextures[_name];
        if (!texture)
            texture = makeTexture(256, 64, 256, 64);
        return texture;
    }

    Ogre::ResourcePtr cScreenResources::getFont(const String&)
    {
        return mFont;
    }

    Ogre::ResourcePtr cScreenResources::getXmlResource(const String& _name)
    {
        return cXmlManager::getXmlResource(_name);
    }

    cProfileScreenTest::cProfileScreenTest()
    {
        useFreshFolder();
        // This has to come before the locations are added, since Ogre lists the files of a
        // location at that moment.
        writeTestLayouts();
        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        // The last argument makes the location recursive, so that files in subfolders are listed
        // too, as "UI/NewUser.xml" needs.
        groups.addResourceLocation(String(kSourceDir) + "/data/game", "FileSystem", "GameData", true);
        groups.addResourceLocation(mTemp.path() + "/layouts", "FileSystem", "GameData", true);
        cLogicUI::setFrameReset(&cButtonPrototype::resetFrameState);
        // The button state is static and may come from an earlier test, so it is cleared here
        // without waiting for a frame.
        cButtonPrototype::resetFrameState();
        mPointer.width = 1024;
        mPointer.height = 768;
    }

    cProfileScreenTest::~cProfileScreenTest()
    {
        // These settings are static and would reach into the next test. The profile is already
        // gone by now, released in TearDown, so its save went to this test's folder.
        cLogicUI::setFrameReset(nullptr);
        cProfile::setUserFolder(String());
        cProfile::mNewProfileCallback = nullptr;
        cProfile::clearAllProps();
    }

    void cProfileScreenTest::useFreshFolder()
    {
        // The counter gives user0 from the constructor, then user1 and so on, so a second call
        // within a test finds no files of the first. The old folder stays on disk.
        const String userFolder = mTemp.path() + "/user" + std::to_string(mFolderCount++);
        cProfile::setUserFolder(userFolder);
        mProfilesFolder = userFolder + "/profiles/";
        fs::create_directories(mProfilesFolder);
    }

    void cProfileScreenTest::writeTestLayouts() const
    {
        const fs::path folder = fs::path(mTemp.path()) / "layouts" / "test";
        fs::create_directories(folder);
        // The temporary stream closes at the end of the statement, so the layout is complete on
        // disk before the folder is mounted.
        std::ofstream(folder / "YesNoSlow.xml") << dialogLayout("<YesNo PauseYes='2'>");
        std::ofstream(folder / "YesNoPlain.xml") << dialogLayout("<YesNo>");
    }

    void cProfileScreenTest::TearDown()
    {
        mPlayer.release();
        cUITest::TearDown();
        // The shutdown throws while a handler is still bound, so it must follow the base TearDown,
        // which frees the views and with them their bindings.
        EXPECT_NO_THROW(mRouter.shutdown()) << "a view left a handler bound";
    }

    void cProfileScreenTest::click(cControl* _control)
    {
        // Each click happens in a UI frame of its own.
        cButtonPrototype::resetFrameState();
        cVector2 place;
        _control->getAlignedPosition(place);
        mPointer.X.abs = int(place.x);
        mPointer.Y.abs = int(place.y);
        const OIS::MouseEvent event(nullptr, mPointer);
        // The move comes first so that the router knows the pointer's new place before the button
        // goes down. Press and release share that place, which makes them one click.
        mRouter.mouseMoved(event);
        mRouter.mousePressed(event, OIS::MB_Left);
        mRouter.mouseReleased(event, OIS::MB_Left);
    }

    void cProfileScreenTest::type(const String& _text)
    {
        const UTFString characters = utf(_text);
        // The iterator steps by whole characters, not UTF-16 units, so a surrogate pair is one key
        // press. The unassigned key code keeps a letter from also acting as a command key.
        for (UTFString::const_iterator it = characters.begin(); it != characters.end(); it.moveNext())
            press(OIS::KC_UNASSIGNED, it.getCharacter());
    }

    void cProfileScreenTest::press(OIS::KeyCode _key, unsigned int _text)
    {
        mRouter.keyPressed(OIS::KeyEvent(nullptr, _key, _text));
    }

    String cProfileScreenTest::readProfileFile(const String& _name) const
    {
        // Binary mode keeps line ends as they were written. A missing file gives an empty string
        // and no error.
        std::ifstream in(mProfilesFolder + _name, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    bool cProfileScreenTest::profileFileExists(const String& _name) const
    {
        return fs::exists(mProfilesFolder + _name);
    }

    void cProfileScreenTest::createProfiles(const std::vector<String>& _names)
    {
        // Each is saved, so every profile has its files.
        mPlayer.release();
        // Each object is destroyed before the next is made, and that is what writes its files.
        for (const String& name : _names)
            delete new cProfile(utf(name));
        // With no names there is nothing to reopen, and back() on an empty list would be
        // undefined; no profile is current then.
        if (!_names.empty())
            mPlayer.replace(utf(_names.back()));
    }

    std::vector<String> cProfileScreenTest::storedNames() const
    {
        std::vector<String> names;
        TiXmlDocument document;
        document.Parse(readProfileFile("profiles.xml").c_str());
        // A missing, empty or damaged header gives an empty list, so a test cannot tell these
        // cases apart by the names alone.
        if (document.Error() || !document.RootElement())
            return names;
        // An entry without a Name is listed as an empty string, since a null pointer must not
        // become a String and a skipped entry would go unnoticed.
        for (const TiXmlElement* profile = document.RootElement()->FirstChildElement("Profile"); profile;
             profile = profile->NextSiblingElement("Profile"))
            names.push_back(profile->Attribute("Name") ? profile->Attribute("Name") : "");
        return names;
    }

    std::vector<cYesNo*> cProfileScreenTest::dialogs()
    {
        std::vector<cYesNo*> found;
        for (cView* view : cUI::getAllViews())
            if (cYesNo* dialog = dynamic_cast<cYesNo*>(view))
                found.push_back(dialog);
        return found;
    }

    // A serial is asked for rather than a pointer, because the address of a freed view may be
    // taken by a new one.
    bool cProfileScreenTest::alive(uint64_t _serial)
    {
        return cUI::getAllViews().containsKey(_serial);
    }

    UTFString utf(const String& _text)
    {
        return cXml::decodeUtf8(_text);
    }
}
