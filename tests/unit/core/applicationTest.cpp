/*
 * Checks the start-up parameters and full-screen key of cApplication, then how cEngine classifies
 * resource paths and registers components and listeners. The registration tests share one pattern:
 * a first call succeeds, and repeating it throws an ItemIdentityException. No window is opened; a
 * fake keyboard, a captured log and small stub classes supply what the calls need.
 */
#include "core/tezApplication.h"
#include "core/tezEngine.h"
#include "tezFakeKeyboard.h"
#include "tezTestLog.h"

#include <OgreException.h>
#include <gtest/gtest.h>
#include <set>

using namespace tez;

namespace
{
    // Counts its calls, so a test can tell whether a refused install or uninstall still reached
    // the component.
    class cComponent : public iComponent
    {
    public:
        Bool initialize() override { ++mInitialized; return true; }
        void shutdown() override { ++mShutdown; }
        String getName() override { return "UI"; }
        int mInitialized = 0;
        int mShutdown = 0;
    };

    // Has no behaviour of its own; the listener test needs only an object whose address can be
    // registered.
    class cListener : public iEngineListener
    {
    public:
        void onFullScreenChanged(Bool) override {}
    };
}

TEST(Application, WithoutDelegateUsesTheEngineDefaults)
{
    cApplication app(nullptr);
    const Ogre::NameValuePairList params = app.buildParameters(nullptr);
    EXPECT_EQ("", params.at("gameData"));
    EXPECT_EQ("tezApplication", params.at("sharedDir"));
    EXPECT_EQ(-1, app.getIconId());
    EXPECT_TRUE(app.isDebug());
    EXPECT_TRUE(app.getResourceLocations()->empty());
    EXPECT_TRUE(app.onWindowClosing());
}

// Caller values are merged over the defaults: a key present in both takes the caller's value, a
// new key such as FSAA is added, and an untouched key such as gameData keeps its default.
TEST(Application, CallerParametersReplaceTheDelegateValues)
{
    cApplication app(nullptr);
    Ogre::NameValuePairList extra;
    extra["sharedDir"] = "Other/Folder";
    extra["FSAA"] = "4";
    const Ogre::NameValuePairList params = app.buildParameters(&extra);
    EXPECT_EQ("Other/Folder", params.at("sharedDir"));
    EXPECT_EQ("4", params.at("FSAA"));
    EXPECT_EQ("", params.at("gameData"));
    // The single-instance check keeps using the application's own folder.
    EXPECT_EQ("tezApplication", app.getSharedDir());
}

TEST(Application, AltEnterTable)
{
    // Here down holds the keys already pressed when the event arrives, and key is the one the
    // event reports. Either Alt key counts as the modifier, but only the main Return key toggles,
    // not the keypad's Enter.
    struct sCase { std::set<OIS::KeyCode> down; OIS::KeyCode key; bool toggles; };
    const sCase cases[] = {
        {{OIS::KC_LMENU}, OIS::KC_RETURN, true},
        {{OIS::KC_RMENU}, OIS::KC_RETURN, true},
        {{}, OIS::KC_RETURN, false},
        {{OIS::KC_LMENU}, OIS::KC_NUMPADENTER, false},
        {{OIS::KC_LCONTROL}, OIS::KC_RETURN, false},
        {{OIS::KC_LMENU}, OIS::KC_A, false},
    };
    for (const sCase& c : cases)
    {
        test::cFakeKeyboard keyboard;
        keyboard.mDown = c.down;
        EXPECT_EQ(c.toggles, cApplication::isFullScreenToggle(&keyboard, c.key)) << "key " << c.key;
    }
}

// The answer comes from the path text. In these cases a trailing .pack counts in either letter
// case, while one in the middle of a path counts only in lower case; "packs" without the dot stays
// a plain folder.
TEST(Engine, LocationTypes)
{
    struct sCase { const char* location; const char* type; };
    const sCase cases[] = {
        {"./Data/Data.pack", "Zip"},
        {"./Data/SOUNDS.PACK", "Zip"},
        {"./Data/Data.pack/inner", "Zip"},
        {"./Data/Data.PACK/inner", "FileSystem"},
        {"./Data/.", "FileSystem"},
        {"./Data/packs", "FileSystem"},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(c.type, cEngine::getLocationType(c.location)) << c.location;
}

TEST(Engine, ComponentsInstallOnceAndUninstallOnce)
{
    test::cCapturedLog log;
    cEngine engine;
    cComponent ui;
    EXPECT_TRUE(engine.installComponent(&ui));
    EXPECT_EQ(1, ui.mInitialized);
    EXPECT_TRUE(log.contains("Register: component 'UI'"));
    try
    {
        engine.installComponent(&ui);
        // FAIL returns from the test without throwing, so the catch below sees only what the
        // engine throws.
        FAIL();
    }
    catch (const Ogre::ItemIdentityException& e)
    {
        EXPECT_EQ("Component 'UI' already installed", e.getDescription());
    }
    // Still 1: the duplicate is refused before initialize is called a second time.
    EXPECT_EQ(1, ui.mInitialized);

    engine.uninstallComponent(&ui);
    EXPECT_EQ(1, ui.mShutdown);
    EXPECT_TRUE(log.contains("Unregister: component 'UI'"));
    try
    {
        engine.uninstallComponent(&ui);
        FAIL();
    }
    catch (const Ogre::ItemIdentityException& e)
    {
        EXPECT_EQ("There are no insyalled component 'UI'", e.getDescription());
    }
    // The failed uninstall must not shut the component down again, so the count stays at 1.
    EXPECT_EQ(1, ui.mShutdown);
}

TEST(Engine, ListenersRegisterOnce)
{
    cEngine engine;
    cListener listener;
    engine.registerListener(&listener);
    EXPECT_THROW(engine.registerListener(&listener), Ogre::ItemIdentityException);
    // Removal has to succeed once here, so that the throw below can come only from the listener's
    // absence.
    engine.unregisterListener(&listener);
    try
    {
        engine.unregisterListener(&listener);
        FAIL();
    }
    catch (const Ogre::ItemIdentityException& e)
    {
        EXPECT_EQ("Listener doesn't registered", e.getDescription());
    }
}

TEST(Engine, VersionText)
{
    EXPECT_EQ("0.1.0 (cantoravelin) rev. 0", cEngine::VERSION.toString());
}
