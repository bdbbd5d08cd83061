// The bare-OGRE side of a comparison: the rendering library started as the
// engine starts it, without the engine. The same allocator tuning, the GL
// render system and the image codec from OGRE's plugin folder, one window of
// the engine's size, textures without mipmaps (the engine's default), the
// overlay system (whose font manager reads the packs' fonts), and the window
// focused so that its frames do not sleep. addGamePacks() indexes the game's
// packs in the groups and order the engine gives them.
#pragma once

#include "benchWindowFocus.h"
#include "shell/tezHeapTuning.h"

#include <OgreLogManager.h>
#include <OgreOverlaySystem.h>
#include <OgreResourceGroupManager.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreTextureManager.h>
#include <memory>
#include <string>

class cPlainOgre
{
public:
    static constexpr unsigned WIDTH = 1024;
    static constexpr unsigned HEIGHT = 768;

    // _name names the log file in the working folder and the window.
    explicit cPlainOgre(const std::string& _name, bool _vsync = false)
    {
        tez::tuneHeap();
        mLog = std::make_unique<Ogre::LogManager>();
        mLog->createLog(_name + ".log", true, false, true);
        mRoot = std::make_unique<Ogre::Root>("", "", "");
        mOverlay = std::make_unique<Ogre::OverlaySystem>();
        for (const char* plugin : {"/RenderSystem_GL", "/Codec_STBI"})
            mRoot->loadPlugin(std::string(TEZ_OGRE_PLUGIN_DIR) + plugin);
        mRoot->setRenderSystem(mRoot->getAvailableRenderers().front());
        mRoot->initialise(false);
        Ogre::NameValuePairList options{{"vsync", _vsync ? "true" : "false"}};
        mWindow = mRoot->createRenderWindow(_name, WIDTH, HEIGHT, false, &options);
        Ogre::TextureManager::getSingleton().setDefaultNumMipmaps(0);
    }

    ~cPlainOgre()
    {
        mRoot->shutdown();
        mOverlay.reset();
        mRoot.reset();
    }

    // The engine's pack in "Internal", the game's in "GameData" (the sounds'
    // before the data's, as the engine adds them), all indexed.
    void addGamePacks()
    {
        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        groups.addResourceLocation("Data/engine.pack", "Zip", "Internal", true);
        for (const char* pack : {"Data/Sounds.pack", "Data/Data.pack"})
            groups.addResourceLocation(pack, "Zip", "GameData", true);
        groups.initialiseAllResourceGroups();
    }

    Ogre::Root& root() { return *mRoot; }
    Ogre::RenderWindow* window() { return mWindow; }

    void focus() { benchFocus(mWindow); }

private:
    std::unique_ptr<Ogre::LogManager> mLog;
    std::unique_ptr<Ogre::Root> mRoot;
    std::unique_ptr<Ogre::OverlaySystem> mOverlay;
    Ogre::RenderWindow* mWindow = nullptr;
};
