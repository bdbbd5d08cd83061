// Listener registrations and group declarations of the resource manager.
#include "resourceManagerTestEnvironment.h"

#include <memory>

namespace tez::test
{
    namespace
    {
        // The sources that the manager gives to its exceptions. expectOgreError compares them for
        // equality, so a changed signature, parameter name or space in the manager has to be
        // repeated here.
        const char* const kRegisterSource =
            "void cResourceManager::registerListener(const String &groupName, cResourceGroupListener *listener)";
        const char* const kUnregisterListenerSource =
            "void cResourceManager::unregisterListener(cResourceGroupListener *listener)";
        const char* const kUnregisterGroupSource = "void cResourceManager::unregisterListener(const String &groupName)";
        // The two pieces join into one string, and the space that ends the first belongs to the
        // signature.
        const char* const kDeclareSource =
            "void cResourceManager::declareResource(const String &resName, eResourceType resType, const String "
            "&groupName)";
        const char* const kFromXmlSource = "void cResourceManager::loadResourceGroupFromXml(const String &xmlPath)";

        using cRegistryTest = cResourceManagerTest;
    }

    // Ogre uses ItemIdentityException both for a duplicate and for a missing item, so the
    // description and the source are what tell these errors apart.
    TEST_F(cRegistryTest, RegistrationErrorsNameTheGroup)
    {
        cResourceGroupListener first, second, stranger;
        first.registerGroup("menu");

        expectOgreError<Ogre::ItemIdentityException>([&] { second.registerGroup("menu"); },
                                                     "Listener for group menualready registered", kRegisterSource);
        // The refused listener stays unregistered, which lets it take the same group further down
        // once the first one has left.
        EXPECT_FALSE(second.isRegistered());
        // Removing by listener and removing by group are separate overloads with their own
        // messages. Only the one by group can name the group.
        expectOgreError<Ogre::ItemIdentityException>([&] { mManager.unregisterListener(&stranger); },
                                                     "There are no registered listener", kUnregisterListenerSource);
        expectOgreError<Ogre::ItemIdentityException>([&] { mManager.unregisterListener("game"); },
                                                     "There are no registered listener for group game",
                                                     kUnregisterGroupSource);

        first.unregister();
        EXPECT_FALSE(first.isRegistered());
        second.registerGroup("menu");
        EXPECT_TRUE(second.isRegistered());
        EXPECT_EQ("menu", second.getGroupName());
        // Removes the listener by its group name, so the removal by pointer that follows finds
        // nothing.
        mManager.unregisterListener("menu");
        expectOgreError<Ogre::ItemIdentityException>([&] { mManager.unregisterListener(&second); },
                                                     "There are no registered listener", kUnregisterListenerSource);
    }

    TEST_F(cRegistryTest, ListenerDestroyedWhileRegisteredLeavesTheManager)
    {
        {
            // The inner scope destroys the listener while it is registered, and its destructor has
            // to take it out of the manager. Otherwise registering the next one would throw as a
            // duplicate, and the manager would hold a dangling pointer.
            cResourceGroupListener gone;
            gone.registerGroup("menu");
        }
        cRecordingListener next;
        next.registerGroup("menu");
        mManager.loadResourceGroup("menu");
        EXPECT_EQ(std::vector<std::string>{"loadStarted menu 0"}, next.mCalls);
    }

    TEST_F(cRegistryTest, ListenerRemovedBehindItsBackIsDestroyedWithALogLine)
    {
        {
            cResourceGroupListener listener;
            listener.registerGroup("menu");
            // The manager forgets the listener without telling it, so isRegistered() stays true
            // and the destructor tries to unregister once more. The manager refuses, and the error
            // has to end in the log: an exception leaving a destructor would end the program.
            mManager.unregisterListener("menu");
            EXPECT_TRUE(listener.isRegistered());
        }
        ASSERT_EQ(1u, errors().size());
        EXPECT_NE(std::string::npos, errors()[0].find("There are no registered listener")) << errors()[0];
    }

    TEST_F(cRegistryTest, ListenerLeftAtShutdownIsLoggedNotThrown)
    {
        cResourceGroupListener listener;
        listener.registerGroup("menu");
        // The check comes while the listener still exists, so the one error line is from the
        // shutdown and not from the listener's destructor.
        EXPECT_NO_THROW(mManager.shutdown());
        EXPECT_EQ(std::vector<std::string>{"Error: Listener for group menu is still registered at shut-down"},
                  errors());
    }

    // Does without the fixture because the manager has to die before the listener, and a fixture
    // member would outlive everything in the test body.
    TEST(cResourceManagerLifetime, ListenerThatOutlivesTheManagerIsDestroyedQuietly)
    {
        cCapturedLog log;
        auto listener = std::make_unique<cResourceGroupListener>();
        {
            cResourceManager manager;
            // registerGroup() is not given a manager: it finds the living one, which is in place
            // once it has been constructed, even without initialize().
            listener->registerGroup("menu");
            manager.shutdown();
        }
        // The listener is destroyed after its manager, so its destructor must not reach for the
        // manager it was registered with.
        EXPECT_NO_THROW(listener.reset());
        EXPECT_TRUE(log.contains("Error: Listener for group menu is still registered at shut-down"));
        // With no manager alive, registering is an error for the caller, unlike the quiet
        // destruction above.
        EXPECT_THROW(cResourceGroupListener().registerGroup("menu"), Ogre::InvalidStateException);
    }

    TEST_F(cRegistryTest, DeclaringRefusesDuplicatesAndLoadedGroups)
    {
        mManager.declareResource("a.xml", RT_XML, "menu");
        mManager.declareResource("a.xml", RT_XML, "game");
        // A declaration is identified by its name within its group. The same name in "game" is
        // accepted, while a different type in "menu" does not make it a new resource.
        expectOgreError<Ogre::ItemIdentityException>([&] { mManager.declareResource("a.xml", RT_MASK, "menu"); },
                                                     "Resource 'a.xml' already exist in group 'menu'", kDeclareSource);

        EXPECT_FALSE(mManager.isResourceGroupLoaded("menu"));
        // The request alone closes the group to new declarations; no update has run yet.
        mManager.loadResourceGroup("menu");
        EXPECT_TRUE(mManager.isResourceGroupLoaded("menu"));
        expectOgreError<Ogre::InvalidStateException>([&] { mManager.declareResource("b.xml", RT_XML, "menu"); },
                                                     "You are trying to declare resources in loaded resource group menu",
                                                     kDeclareSource);

        // In the same way, the request to unload opens the group again before any resource has
        // gone.
        mManager.unloadResourceGroup("menu");
        EXPECT_FALSE(mManager.isResourceGroupLoaded("menu"));
        mManager.declareResources({{"b.xml", RT_XML}, {"c.xml", RT_XML}}, "menu");

        cRecordingListener listener;
        listener.registerGroup("menu");
        mManager.loadResourceGroup("menu");
        // a.xml survived the unload, so with b.xml and c.xml the group counts 3. No update runs,
        // so none of these files has to exist.
        EXPECT_EQ(std::vector<std::string>{"loadStarted menu 3"}, listener.mCalls);
        // A group the manager has not heard of is simply not loaded; asking is no error.
        EXPECT_FALSE(mManager.isResourceGroupLoaded("never"));
    }

    TEST_F(cRegistryTest, ResourceListDeclaresEveryGroupInDocumentOrder)
    {
        write("lists/resources.xml", R"(<Resources>
  <Group name="menu">
    <Resource path="ui/menu.xml" type="Xml"/>
    <Resource path="ui/button.png" type="Texture"/>
    <Resource path="ui/button.png.mask" type="Mask"/>
  </Group>
  <Group name="game">
    <Resource path="game/chair.mesh" type="Mesh"/>
    <Resource path="game/chair.skeleton" type="Skeleton"/>
    <Resource path="fonts/main.fontdef" type="Font"/>
    <Resource path="sounds/click.wav" type="Sound"/>
    <Resource path="sounds/theme.ogg" type="Music"/>
  </Group>
</Resources>)");
        // The list is itself read from the game data, so it has to be written and mounted before
        // it can be loaded.
        mount();
        mManager.loadResourceGroupFromXml("lists/resources.xml");

        cRecordingListener menu, game;
        menu.registerGroup("menu");
        game.registerGroup("game");
        mManager.loadResourceGroup("menu");
        mManager.loadResourceGroup("game");
        // The counts arrive with loadStarted, so the declarations can be checked without an update
        // and without the listed files.
        EXPECT_EQ(3, menu.getResourceCount());
        EXPECT_EQ(5, game.getResourceCount());
        // The declarations are in place: declaring one again is refused.
        mManager.unloadResourceGroup("game");
        // Declaring is refused for any name while the group counts as loaded, so the unload above
        // leaves the duplicate as the only reason to throw.
        EXPECT_THROW(mManager.declareResource("sounds/theme.ogg", RT_MUSIC, "game"), Ogre::ItemIdentityException);
    }

    // Type names are case-sensitive: "texture" is unknown although "Texture" is a valid type.
    TEST_F(cRegistryTest, UnknownTypeStopsTheListAndKeepsWhatCameBefore)
    {
        write("resources.xml", R"(<Resources>
  <Group name="menu">
    <Resource path="a.xml" type="Xml"/>
    <Resource path="b.png" type="texture"/>
    <Resource path="c.xml" type="Xml"/>
  </Group>
  <Group name="game"><Resource path="d.xml" type="Xml"/></Group>
</Resources>)");
        mount();
        // Resources are declared while the list is read, and an error does not take them back.
        // a.xml stays, while c.xml and the whole group "game" are not reached, which gives the
        // counts 1 and 0 below.
        expectOgreError<Ogre::ItemIdentityException>([&] { mManager.loadResourceGroupFromXml("resources.xml"); },
                                                     "Unknown resource type: texture", kFromXmlSource);

        cRecordingListener menu, game;
        menu.registerGroup("menu");
        game.registerGroup("game");
        mManager.loadResourceGroup("menu");
        mManager.loadResourceGroup("game");
        EXPECT_EQ(1, menu.getResourceCount());
        EXPECT_EQ(0, game.getResourceCount());
    }

    TEST_F(cRegistryTest, QueriesOfTheGameData)
    {
        write("ui/menu.xml", "<menu/>");
        mount();

        EXPECT_TRUE(mManager.isResourceGroupExist(GAME_DATA_GROUP));
        EXPECT_FALSE(mManager.isResourceGroupExist("Nowhere"));
        EXPECT_TRUE(mManager.isResourceExist("ui/menu.xml", GAME_DATA_GROUP));
        // Names have to match in case as well, so "ui/Menu.xml" is a different resource.
        EXPECT_FALSE(mManager.isResourceExist("ui/Menu.xml", GAME_DATA_GROUP));
        // An unknown group gives false here and does not throw.
        EXPECT_FALSE(mManager.isResourceExist("ui/menu.xml", "Nowhere"));
        // Names are relative to the data folder and keep their subfolder, which is searched
        // because the location is mounted recursively.
        EXPECT_EQ(std::vector<std::string>{"ui/menu.xml"}, *mManager.listResourceNames());
        EXPECT_EQ(&Ogre::ResourceGroupManager::getSingleton(), &mManager.getResourceGroupManager("menu"));

        // Loads the document on the spot, with no group request and no update.
        Ogre::ResourcePtr document = mManager.getXmlResource("ui/menu.xml");
        EXPECT_TRUE(document->isLoaded());
        // Both ways lead to the same resource object, not to two copies of the document.
        EXPECT_EQ(document, cXmlManager::getXmlResource("ui/menu.xml"));
        // The two failures differ in type: a missing document is a missing file, a missing font a
        // missing item. Code that handles one does not catch the other.
        EXPECT_THROW(mManager.getXmlResource("ui/none.xml"), Ogre::FileNotFoundException);
        EXPECT_THROW(mManager.getFont("main.fontdef"), Ogre::ItemIdentityException);
    }
}
