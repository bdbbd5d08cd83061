// The setting of the profile-screen tests: the game's own layouts (read from
// data/game of the source tree, names matched exactly) and a few test layouts,
// any picture as a blank texture and any font as one fixed-width font (every
// glyph 10 units wide, "_" included), the UI input router and UI frame, and
// the profiles of a temporary per-user folder. Mouse clicks and keys go
// through the router as the engine would send them.
#pragma once

#include "core/tezPlayerProfile.h"
#include "tezTestProfile.h"
#include "tezTestFakeResources.h"
#include "tezTestUi.h"
#include "ui/input/uiInputManager.h"
#include "ui/uiLogicUI.h"
#include "utils/tezXmlManager.h"
#include <OgreFont.h>
#include <OgreRoot.h>
#include <map>
#include <string>
#include <vector>

namespace tez
{
    class cControl;
    class cYesNo;
}

namespace tez::test
{
    // The advance of every glyph of the test font.
    const Float kGlyph = 10;

    // Pictures and fonts of any name; layouts from the game data.
    class cScreenResources : public cFakeResourceManager
    {
    public:
        cScreenResources();

        // A 256 x 64 blank texture per name.
        Ogre::ResourcePtr getTexture(const String& _name) override;
        // The fixed-width test font, whatever the name.
        Ogre::ResourcePtr getFont(const String& _name) override;
        // The Xml resource of "GameData".
        Ogre::ResourcePtr getXmlResource(const String& _name) override;

    private:
        std::map<String, Ogre::ResourcePtr> mTextures;
        Ogre::FontPtr mFont;
    };

    class cProfileScreenTest : public cUITest
    {
    protected:
        cProfileScreenTest();
        ~cProfileScreenTest() override;

        // Frees the views and the current profile object (which saves), then
        // checks that no view left a binding in the router.
        void TearDown() override;

        // Test layouts, written before the fixture mounts them:
        //   "test/YesNoSlow.xml"   the dialog with PauseYes 2, shown and enabled
        //   "test/YesNoPlain.xml"  the dialog without PauseYes, shown and enabled
        static const char* const kSlowDialog;
        static const char* const kPlainDialog;

        // UI frames (cFakeFrameLoop).
        void frames(int _count, Float _dt = 0.1f) { mFrames.frames(_count, _dt); }
        // A left click through the router at the control's place on the screen.
        void click(cControl* _control);
        // Key presses through the router: one per character of the UTF-8
        // text (its code as the key's text), or one key.
        void type(const String& _text);
        void press(OIS::KeyCode _key, unsigned int _text = 0);

        // Points the profiles at a new empty per-user folder.
        void useFreshFolder();
        // The profiles folder, ending with "/".
        String profilesFolder() const { return mProfilesFolder; }
        String readProfileFile(const String& _name) const;
        bool profileFileExists(const String& _name) const;
        // Makes and saves the profiles in this order (IDs 1, 2, ...); the
        // last one is the current profile object afterwards.
        void createProfiles(const std::vector<String>& _names);
        // The names "profiles.xml" lists (UTF-8), read afresh.
        std::vector<String> storedNames() const;
        // Every live yes/no dialog.
        static std::vector<cYesNo*> dialogs();
        // Whether the view made with that serial still exists.
        static bool alive(uint64_t _serial);

        Ogre::Root mOgre{"", "", ""};
        cXmlManager mXml;
        cScreenResources mResources;
        cInputManagerUI mRouter;
        cLogicUI mLogic;
        cFakeFrameLoop mFrames{mClock, mLogic};
        cTempDir mTemp;
        cFileManager mFiles;
        cProfileConstants mConstants{"profiles"};
        cSoundManager mSound;
        // The owner of the current profile, as the kernel keeps one.
        cPlayerProfile mPlayer;

    private:
        void writeTestLayouts() const;

        String mProfilesFolder;
        int mFolderCount = 0;
        OIS::MouseState mPointer;
    };

    // UTF-8 text as UTF-16.
    UTFString utf(const String& _text);
}
