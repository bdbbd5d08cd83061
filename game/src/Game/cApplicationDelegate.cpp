/*
 * Sets up and tears down what the game adds to the engine: the UI component with its particle
 * plugin, the window icon, the ambient music and the common resource group. Initialization keeps
 * no pointers to what it creates; shutdown finds the music and the UI again through their
 * singletons and deletes them in that order. The remaining methods answer the engine with fixed
 * values, or pause and resume sound with the window's focus.
 */
#include "cApplicationDelegate.h"

#include "FrontEnd/cAmbientMusic.h"
#include "core/tezApplication.h"
#include "core/tezEngine.h"
#include "resources/tezResourceManager.h"
#include "scene/particles/pyroPlugin.h"
#include "ui/uiComponentUI.h"
#include "shell/tezShell.h"
#include "sound/tezSoundManager.h"
#include "utils/tezCallStack.h"

using namespace tez;

void cApplicationDelegate::onInitialize()
{
    try
    {
        cComponentUI* ui = new cComponentUI();
        ui->setPyroPlugin(std::make_unique<cPyroPlugin>());
        cEngine::getInstance()->installComponent(ui);
        setWindowIcon(cEngine::getInstance()->getRenderWindow(), getIconId());
        // Not stored here: getInstance() finds the object for the play call below and for the
        // delete in onShutdown.
        new cAmbientMusic();
        iResourceManager::getInstance()->loadResourceGroupFromXml("common/resources.xml");
        // Until the main menu plays the music its layout names.
        cAmbientMusic::getInstance()->play("music/cafe_theme.ogg");
    }
    catch (...)
    {
        rethrowTraced("void cApplicationDelegate::onInitialize()");
    }
}

Bool cApplicationDelegate::onWindowClosing()
{
    return true;
}

void cApplicationDelegate::onShutdown()
{
    try
    {
        delete cAmbientMusic::getInstance();
        cComponentUI* ui = cComponentUI::getInstance();
        // Uninstalled before the delete, so that the engine is not left with a component that no
        // longer exists.
        cEngine::getInstance()->uninstallComponent(ui);
        delete ui;
    }
    catch (...)
    {
        rethrowTraced("void cApplicationDelegate::onShutdown()");
    }
}

void cApplicationDelegate::onFocusChanged(Bool _hasFocus)
{
    if (_hasFocus)
        iSoundManager::getInstance()->resumeAll();
    else
        iSoundManager::getInstance()->pauseAll();
}

void cApplicationDelegate::onReserved1(Bool)
{
}

void cApplicationDelegate::onReserved2()
{
}

String cApplicationDelegate::getGameDataDir()
{
    return "Data";
}

StringListPtr cApplicationDelegate::getResourceLocations()
{
    return std::make_shared<std::list<String>>(std::list<String>{"Data.pack", "Sounds.pack", "."});
}

String cApplicationDelegate::getSharedDir()
{
    return "Talvory/Glimmerbrookly";
}

Int cApplicationDelegate::getIconId()
{
    return 101;
}

Bool cApplicationDelegate::isDebug()
{
    return false;
}
