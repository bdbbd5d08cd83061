/*
 * Loads one scene, makes its actors pickable and tells on stdout how the scene's picking reacts to
 * the mouse. The three mouse callbacks lead to report, which compares the scene's hover and press
 * picks with those of the previous event. Apart from that, update polls Ogre by name once a frame
 * for the selection texture and its debug overlay. Both paths print differences, so the members
 * hold the last state seen.
 */
#include "uiHarnessScene.h"

#include "input/tezInputManager.h"
#include "uiHarnessPrint.h"
#include "scene/sceneActor.h"
#include "scene/sceneScene.h"
#include "utils/tezGlobals.h"
#include "utils/tezXmlManager.h"
#include "utils/tezXmlResource.h"

#include <OGRE/Overlay/OgreOverlay.h>
#include <OGRE/Overlay/OgreOverlayManager.h>
#include <OgreResourceGroupManager.h>
#include <OgreTextureManager.h>
#include <filesystem>

namespace tez::harness
{
    namespace
    {
        // A file on disk is split into folder and name: "maps/yard.xml" adds "maps" to the game
        // data group and is then asked for as "yard.xml". Anything else is taken as a resource
        // name as it stands.
        iXml* loadSceneFile(const String& _scene)
        {
            String name = _scene;
            const std::filesystem::path path(_scene);
            if (std::filesystem::is_regular_file(path))
            {
                Ogre::ResourceGroupManager::getSingleton().addResourceLocation(path.parent_path().string(),
                                                                              "FileSystem", GAME_DATA_GROUP);
                name = path.filename().string();
            }
            XmlResourcePtr resource(cXmlManager::getXmlResource(name));
            return resource->getXml();
        }

        // Gives an empty string for no pick and for a pick without an actor, so callers need not
        // test for null.
        String nameOf(const sPickInfo* _info)
        {
            return _info && _info->mActor ? _info->mActor->getFullName() : String();
        }
    }

    cHarnessScene::cHarnessScene(const String& _scene) : mScene(std::make_unique<cScene>("Harness"))
    {
        mScene->loadXML(loadSceneFile(_scene));
        mScene->setVisible(true);
        mScene->setProcessing(true);
        print("scene " + std::to_string(mScene->getActors().size()) + " actors");
        for (const auto& entry : mScene->getActors())
        {
            entry.second->setPickable(true, false);
            print("actor " + entry.first);
        }
        // Registered last, so report, which asks mScene for its picks, runs only on a loaded
        // scene.
        iInputManager::getInstance()->registerMouseListener(this);
    }

    cHarnessScene::~cHarnessScene()
    {
        // This body runs before mScene is destroyed, so no mouse event reaches report once the
        // scene is going.
        iInputManager::getInstance()->unregisterMouseListener(this);
    }

    bool cHarnessScene::mouseMoved(const OIS::MouseEvent&)
    {
        report("moved");
        return false;
    }

    bool cHarnessScene::mousePressed(const OIS::MouseEvent&, OIS::MouseButtonID)
    {
        // Null instead of a word: a press or release that leaves the hover as it was prints no
        // hover line, while a move prints "moved".
        report(nullptr);
        return false;
    }

    bool cHarnessScene::mouseReleased(const OIS::MouseEvent&, OIS::MouseButtonID)
    {
        report(nullptr);
        return false;
    }

    void cHarnessScene::update()
    {
        // Made by the selection-buffer pick strategy on its first use.
        Ogre::TexturePtr texture = Ogre::TextureManager::getSingleton().getByName("SelectionPassTex", "General");
        // A missing texture becomes an empty string, which is remembered but not printed. A
        // texture that vanishes and returns at the same size is therefore reported again.
        const String selection =
            texture ? std::to_string(texture->getWidth()) + " " + std::to_string(texture->getHeight()) : String();
        if (selection != mSelection && !selection.empty())
            print("selection " + selection);
        mSelection = selection;
        Ogre::Overlay* overlay = Ogre::OverlayManager::getSingleton().getByName("SelectionDebugOverlay");
        const String debug = overlay ? (overlay->isVisible() ? "on" : "off") : String();
        if (debug != mSelectionDebug && !debug.empty())
            print("selection debug " + debug);
        mSelectionDebug = debug;
    }

    // Changes are judged by comparing pointers. When the hover goes from actor A to actor B, this
    // prints "unhovered A" and then "hovered B", without a "moved" line.
    void cHarnessScene::report(const char* _event)
    {
        sPickInfo* hovered = mScene->getHoverPickInfo();
        sPickInfo* pressed = mScene->getPressPickInfo();
        if (hovered != mHovered)
        {
            // The old pick is named from the copy made at the last event, so the old pointer is
            // never dereferenced here.
            if (mHovered)
                print("unhovered " + mHoveredName);
            if (hovered)
                print("hovered " + nameOf(hovered));
        }
        else if (hovered && _event)
            print(String(_event) + " " + nameOf(hovered));
        if (pressed != mPressed)
        {
            if (mPressed)
                print("released " + mPressedName);
            if (pressed)
                print("pressed " + nameOf(pressed));
        }
        // Stored only after the comparisons above, which need the previous event's values.
        mHovered = hovered;
        mPressed = pressed;
        mHoveredName = nameOf(hovered);
        mPressedName = nameOf(pressed);
    }
}
