// The bare-OGRE side of a comparison: the rendering library started as the
// engine starts it, without the engine. The same allocator tuning, the GL
// render system and the image codec from OGRE's plugin folder, one window of
// the engine's size, textures without mipmaps (the engine's default), and the
// window focused so that its frames do not sleep.
#pragma once

#include "benchWindowFocus.h"
#include "shell/tezHeapTuning.h"

#include <OgreLogManager.h>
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
        mRoot.reset();
    }

    Ogre::Root& root() { return *mRoot; }
    Ogre::RenderWindow* window() { return mWindow; }

    void focus() { benchFocus(mWindow); }

private:
    std::unique_ptr<Ogre::LogManager> mLog;
    std::unique_ptr<Ogre::Root> mRoot;
    Ogre::RenderWindow* mWindow = nullptr;
};
