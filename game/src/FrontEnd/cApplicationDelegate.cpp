/*
 * Links the engine's callbacks to the game's long-lived objects. Start-up builds them in
 * dependency order and hands several to the engine as bare pointers, while the members here keep
 * ownership. Shut-down therefore saves first, then takes each such pointer back before deleting
 * its object, and its null checks let a start-up that stopped halfway still be wound down. In
 * between, a close request or a lost focus opens a menu, and what is running is found through
 * singletons, not through a state kept here.
 */
#include "cApplicationDelegate.h"

#include "Awards/cAwardManager.h"
#include "Base/cFlexibleUiManager.h"
#include "Base/cScreenMetrics.h"
#include "Base/cWidgetKit.h"
#include "FrontEnd/cExit.h"
#include "FrontEnd/cGameModule.h"
#include "FrontEnd/cLogoModule.h"
#include "FrontEnd/cMainMenu.h"
#include "FrontEnd/cMainMenuModule.h"
#include "Game/cGameProfile.h"
#include "FrontEnd/cModuleManager.h"
#include "Game/cQuestManager.h"
#include "Game/scene/cGamePickStrategy.h"
#include "FrontEnd/cAmbientMusic.h"
#include "Hud/cGameMenu.h"
#include "Hud/iGameHud.h"
#include "core/tezDesktopUrlOpener.h"
#include "core/tezEngine.h"
#include "core/tezLogic.h"
#include "core/tezPlayerProfile.h"
#include "core/tezProfile.h"
#include "resources/tezResourceManager.h"
#include "scene/particles/pyroPlugin.h"
#include "scene/picking/pickManager.h"
#include "scene/sceneComponentScene.h"
#include "scene/sceneHost.h"
#include "sound/tezSoundManager.h"
#include "ui/uiComponentUI.h"
#include "ui/input/uiInputManager.h"
#include "ui/uiScavenger.h"
#include "ui/uiSpriteManager.h"
#include "utils/tezTime.h"
#include "utils/tezCallStack.h"

using namespace tez;

const char* const cApplicationDelegate::DEFAULT_PLAYER = "Player";

cApplicationDelegate::cApplicationDelegate() = default;

cApplicationDelegate::~cApplicationDelegate() = default;

void cApplicationDelegate::onInitialize()
{
    try
    {
        installComponents();
        cEngine::getInstance()->setWindowIcon(getIconId());
        // The kit is built on the screen metrics and the flexible-layout manager on the kit, so
        // these three are made in this order and released in the reverse one.
        mScreen = std::make_unique<cScreenMetrics>(*cEngine::getInstance(), *cSpriteManager::getInstance());
        mWidgetKit = std::make_unique<cWidgetKit>(*iTime::getInstance(), *iResourceManager::getInstance(),
                                                  *cInputManagerUI::getInstance(), *mScreen);
        mFlexibleUi = std::make_unique<cFlexibleUiManager>(*mWidgetKit, *cEngine::getInstance());
        cEngine::getInstance()->registerListener(mFlexibleUi.get());
        mUrlOpener = std::make_unique<cDesktopUrlOpener>(cEngine::getInstance()->getRenderWindow());
        installPickStrategy();
        mMusic = std::make_unique<cAmbientMusic>();
        mQuestManager = std::make_unique<cQuestManager>();
        // The logic gets a bare pointer and the member keeps ownership, so removeQuestManager must
        // unhook it before the delete.
        iLogic::getInstance()->addSubLogic(mQuestManager.get());
        mModules = std::make_unique<cModuleManager>();
        mLogoModule.reset(new cLogoModule(*mWidgetKit));
        mGameModule.reset(new cGameModule(*mWidgetKit));
        // Not null here: the member starts at cVisitPlugIn::none() and its setter takes a
        // reference. The module is given it only at this point, so a plug-in set after start-up
        // does not reach it.
        mGameModule->setVisitPlugIn(*mVisitPlugIn);
        mMainMenuModule.reset(new cMainMenuModule(*mWidgetKit));
        mGameModule->setExitModule(mMainMenuModule.get());
        mLogoModule->handLoadingScreenTo(*mGameModule);
        mLogoModule->handLoadingScreenTo(*mMainMenuModule);
        iResourceManager::getInstance()->loadResourceGroupFromXml("common/resources.xml");
        mAwards.reset(new cAwardManager(*mWidgetKit));
        if (mPlayAtOnce)
            playAtOnce();
        else
            mModules->setCurrentModule(mLogoModule.get());
    }
    catch (...)
    {
        rethrowTraced("void cApplicationDelegate::onInitialize()");
    }
}

Bool cApplicationDelegate::onWindowClosing()
{
    try
    {
        if (cMainMenu::getInstance())
        {
            cMainMenu::showExitDialog(nullptr);
            return false;
        }
        // The café asks once its exit question is made (the last load step).
        cGameMenu* menu = cGameMenu::getInstance();
        // Without a menu or an exit question there is nothing to ask the player with, so the
        // window may close at once, for instance while the café is still loading.
        if (!menu || !cExit::getInstance())
            return true;
        menu->showExitDialog();
        return false;
    }
    catch (...)
    {
        rethrowTraced("Bool cApplicationDelegate::onWindowClosing()");
    }
    return true;
}

// Stands in for what the splash and main-menu modules would have prepared. The loading screen and
// the database come first, then a current profile, and only then does the game module become
// current.
void cApplicationDelegate::playAtOnce()
{
    mLogoModule->createLoadingScreen();
    mLogoModule->createGameDb();
    // A profile that is already current is kept. Otherwise the stored user name is taken, and an
    // empty one is replaced by the default name.
    if (!cProfile::getInstance())
    {
        UTFString name = cProfile::readCurrentUser();
        if (name.empty())
            name = DEFAULT_PLAYER;
        cPlayerProfile::getInstance()->replace(name);
    }
    mModules->setCurrentModule(mGameModule.get());
    mMainMenuModule->createShadow();
    mMainMenuModule->createOptions();
}

void cApplicationDelegate::onShutdown()
{
    try
    {
        // A café torn down already (its views wait for the end of the frame
        // to go) was saved when it was left and has no scene any more.
        cGameProfile* cafe = cGameProfile::getInstance();
        // One save or the other runs here, not both: a café whose module is inactive falls through
        // to the plain profile save.
        if (cafe && mGameModule && mGameModule->getState() != cModule::MS_INACTIVE)
        {
            // As the game menu does before the café is left: every open
            // panel gets its cancel first, so that a device still waiting
            // for its yes or no is not saved with the café.
            if (iGameHud* hud = iGameHud::getInstance())
                hud->closeOpenPanels(nullptr);
            cafe->save();
        }
        else if (cProfile* profile = cProfile::getInstance())
            profile->save();
        // Goes before the modules, because its scene source asks the game module for the scene.
        removePickStrategy();
        shutDownModules();
        mUrlOpener.reset();
        removeQuestManager();
        mMusic.reset();
        // The player's profile object stores its last values as it goes.
        if (cPlayerProfile* player = cPlayerProfile::getInstance())
            player->release();
        uninstallComponents();
        if (mFlexibleUi)
        {
            // The engine holds a bare pointer to this listener, so it is unregistered before the
            // delete. The member is null when start-up stopped before making it.
            cEngine::getInstance()->unregisterListener(mFlexibleUi.get());
            mFlexibleUi.reset();
        }
        mWidgetKit.reset();
        mScreen.reset();
    }
    catch (...)
    {
        rethrowTraced("cApplicationDelegate::onShutdown");
    }
}

void cApplicationDelegate::onFocusChanged(Bool _hasFocus)
{
    try
    {
        if (iSoundManager* sounds = iSoundManager::getInstance())
        {
            if (_hasFocus)
                sounds->resumeAll();
            else
                sounds->pauseAll();
        }
        if (!_hasFocus)
            pauseCafe();
    }
    catch (...)
    {
        rethrowTraced("void cApplicationDelegate::onFocusChanged(Bool _hasFocus)");
    }
}

void cApplicationDelegate::pauseCafe()
{
    iGameHud* hud = iGameHud::getInstance();
    const cGameMenu* menu = cGameMenu::getInstance();
    // A menu object that does not exist yet counts as not visible, so showGameMenu is still
    // called; the isVisible check keeps a second loss of focus from opening the menu again.
    if (hud && hud->getGameRegime() != cCafeRegime::REGIME_INITIAL && !(menu && menu->isVisible()))
        hud->showGameMenu();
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

// Components are installed in this order and uninstalled in the reverse one.
void cApplicationDelegate::installComponents()
{
    mComponentUI = std::make_unique<cComponentUI>();
    mComponentUI->setPyroPlugin(std::make_unique<cPyroPlugin>());
    cEngine::getInstance()->installComponent(mComponentUI.get());
    mComponentScene = std::make_unique<cComponentScene>();
    cEngine::getInstance()->installComponent(mComponentScene.get());
}

// Each component is checked on its own, so this also works when only the first was made, and a
// second call does nothing.
void cApplicationDelegate::uninstallComponents()
{
    if (mComponentScene)
    {
        cEngine::getInstance()->uninstallComponent(mComponentScene.get());
        mComponentScene.reset();
    }
    if (mComponentUI)
    {
        cEngine::getInstance()->uninstallComponent(mComponentUI.get());
        mComponentUI.reset();
    }
}

void cApplicationDelegate::installPickStrategy()
{
    mPickStrategy = std::make_unique<cGamePickStrategy>(*iSceneHost::getInstance());
    // The game module is looked up at each call, so the strategy keeps no pointer to it and gets
    // null when there is no such module.
    mPickStrategy->setSceneSource([] {
        const cGameModule* cafe = cGameModule::getInstance();
        return cafe ? cafe->getScene() : nullptr;
    });
    mPickStrategy->activate();
    cPickManager::getInstance()->setCustomStrategy(mPickStrategy.get());
}

void cApplicationDelegate::removePickStrategy()
{
    if (!mPickStrategy)
        return;
    // The pick manager lets go of the strategy before it is deactivated and deleted, or it would
    // be left pointing at a dead object.
    if (cPickManager* picking = cPickManager::getInstance())
        picking->restoreDefaultStrategy();
    mPickStrategy->deactivate();
    mPickStrategy.reset();
}

void cApplicationDelegate::shutDownModules()
{
    // onInitialize makes the manager just before the modules, so without a manager there are no
    // modules to take down either.
    if (!mModules)
        return;
    mModules->shutdown();
    mModules.reset();
    for (cModule* module : std::initializer_list<cModule*>{mMainMenuModule.get(), mGameModule.get(), mLogoModule.get()})
        if (module)
            module->discardUnions();
    mAwards.reset();
    // Views discarded so far (a module's windows among them) are deleted
    // now, detached, and not later again with the module that holds them.
    cScavenger::freeAll();
    mMainMenuModule.reset();
    mGameModule.reset();
    cScavenger::freeAll();
    // The loading screen and the game database go with the splash module.
    mLogoModule.reset();
    cScavenger::freeAll();
}

void cApplicationDelegate::removeQuestManager()
{
    if (!mQuestManager)
        return;
    iLogic* logic = iLogic::getInstance();
    // The quest manager may have been made but not yet added when start-up stopped, so membership
    // is checked before the removal.
    if (logic && logic->hasSubLogic(mQuestManager.get()))
        logic->removeSubLogic(mQuestManager.get());
    mQuestManager.reset();
}
