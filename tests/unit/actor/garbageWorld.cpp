/*
 * Prepares data files, one material and ready-made actors for tests of piles and devices. The
 * suite set-up writes everything through one file-wide data folder, publishes it and creates the
 * material in code; each fixture constructs its database after that. addPile and addDevice build
 * an actor from XML text and put it into the scene, click presses and releases it without picking,
 * and alphaOf reads the blend value its material ends up with. The tear-down undoes the set-up in
 * reverse order.
 */
#include "garbageWorld.h"
#include "orderFiles.h"

#include "Data/cGameDb.h"
#include "Game/scene/cGameDevice.h"
#include "Game/scene/cGarbage.h"
#include "Game/scene/materialTint.h"
#include "scene/scenePickInfo.h"

#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreResourceGroupManager.h>
#include <OgreTechnique.h>
#include <OgreTextureUnitState.h>

#include <filesystem>
#include <fstream>

namespace actor_test
{
    namespace
    {
        // Set for the time between the suite's set-up and tear-down and null outside it, so write
        // may be called only in that span.
        cGameDataFolder* gGarbageData = nullptr;

        void write(const std::string& _name, const std::string& _text) { gGarbageData->write(_name, _text); }
    }

    void cGarbageTest::SetUpTestSuite()
    {
        cActorTest::SetUpTestSuite();
        gGarbageData = new cGameDataFolder();
        write("game/gamedb.xml", "<GameDb><LevelList><Level Id='0'/></LevelList>"
                                "<TutorialItems><Tip Id='click_garbage'/><Tip Id='get_order' Pause='false'/>"
                                "<Tip Id='give_task' Pause='false'/><Tip Id='hold_still'/></TutorialItems></GameDb>");
        write("Game/Sounds.xml", "<Sounds><Sound name='clean' path='sounds/clean.wav'/></Sounds>");
        write("game/devices/garbage.xml",
              "<node name='Pile' Hoverable='true' ClickPriority='4'><entity meshFile='box.mesh'>"
              "<subentities><subentity index='0' materialName='GarbageTest'/></subentities></entity></node>");
        // The plates visitors get on their tables.
        writeOrderFiles(*gGarbageData);
        write("game/ui/oficianttablelist.xml", "<List><ProductMap><Item Id='espresso' Path='game/orders/cup.xml'/>"
                                               "</ProductMap></List>");
        write("game/orders/cup.xml", "<node name='Cup' DeathTime='30'><entity meshFile='box.mesh'/></node>");
        gGarbageData->publish();
        // A material made in code has a technique and a pass but no texture unit. One is added
        // because alphaOf reads the alpha blend mode of a texture unit.
        Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().create("GarbageTest", "GameData");
        material->getTechnique(0)->getPass(0)->createTextureUnitState();
    }

    void cGarbageTest::TearDownTestSuite()
    {
        // The material manager outlives this suite's data, and creating a second material of the
        // same name in the group would throw, so the name is freed here.
        Ogre::MaterialManager::getSingleton().remove("GarbageTest", "GameData");
        delete gGarbageData;
        gGarbageData = nullptr;
        cActorTest::TearDownTestSuite();
    }

    cGarbageTest::cGarbageTest()
    {
        // GoogleTest runs the suite set-up before it constructs a fixture, so the files are
        // published by now.
        mDb = std::make_unique<cGameDb>();
    }

    // Defaulted here because the header merely declares cGameDb, and unique_ptr needs the complete
    // type to delete it.
    cGarbageTest::~cGarbageTest() = default;

    cGarbage* cGarbageTest::addPile(const std::string& _attributes, const std::string& _children)
    {
        cGarbage* pile = new cGarbage("", mVisit);
        // The counter rises before it is used, so the first pile of a test is Pile1 and later ones
        // get names of their own.
        pile->loadXML(tez::test::layout("<node name='Pile" + std::to_string(++mPiles) +
                                        "' Hoverable='true' ClickPriority='4' " + _attributes +
                                        "><entity meshFile='box.mesh'><subentities><subentity index='0' "
                                        "materialName='GarbageTest'/></subentities></entity>" + _children +
                                        "</node>")
                          .get(),
                      0);
        mScene->addActor(pile);
        pile->setVisible(false, false);
        return pile;
    }

    cGameDevice* cGarbageTest::addDevice(const std::string& _name, const std::string& _children, int _column,
                                         int _row)
    {
        cGameDevice* device = new cGameDevice("", mVisit);
        device->loadXML(tez::test::layout("<node name='" + _name + "' CellX='" + std::to_string(_column) +
                                          "' CellY='" + std::to_string(_row) + "'>" + _children + "</node>")
                            .get());
        mScene->addActor(device);
        return device;
    }

    void cGarbageTest::click(tez::cActor& _actor)
    {
        // The pick result is filled in by hand with the actor itself, so neither the camera nor
        // other actors can affect the click.
        tez::sPickInfo info(&_actor);
        _actor.mousePressed(tez::test::mouseAt(0, 0), OIS::MB_Left, info);
        _actor.mouseReleased(tez::test::mouseAt(0, 0), OIS::MB_Left, info);
    }

    tez::Float cGarbageTest::alphaOf(const cGarbage& _pile)
    {
        const Ogre::TextureUnitState* unit = firstTextureUnit(_pile.getFadeMaterial());
        return unit ? unit->getAlphaBlendMode().alphaArg1 : 1.0f;
    }
}
