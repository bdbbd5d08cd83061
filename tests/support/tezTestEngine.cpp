/*
 * Runs the engine for a test: the delegate installs the components the test asked for, cTestEngine
 * starts, steps and stops the application, and the fixture ties both to SetUp and TearDown.
 * Start-up and shutdown call back into the delegate, which is where the test's hooks run.
 */
#include "tezTestEngine.h"

#include "core/tezEngine.h"
#include "tezTestDisplay.h"
#include "tezTestPaths.h"
#include "scene/particles/pyroPlugin.h"
#include "scene/sceneComponentScene.h"
#include "ui/uiComponentUI.h"
#include "utils/tezCallStack.h"

#include <cstdlib>
#include <unistd.h>

namespace tez::test
{
    cTestDelegate::cTestDelegate(const String& _sharedDir) : mSharedDir(_sharedDir) {}

    cTestDelegate::~cTestDelegate() = default;

    void cTestDelegate::onInitialize()
    {
        if (mWithComponentUI)
        {
            mComponent = std::make_unique<cComponentUI>();
            if (mWithPyro)
                mComponent->setPyroPlugin(std::make_unique<cPyroPlugin>());
            // The engine gets a plain pointer; the delegate owns the component and must uninstall
            // it before deleting it.
            cEngine::getInstance()->installComponent(mComponent.get());
        }
        if (mWithComponentScene)
        {
            mSceneComponent = std::make_unique<cComponentScene>();
            cEngine::getInstance()->installComponent(mSceneComponent.get());
        }
        if (mOnInitialize)
            mOnInitialize();
    }

    Bool cTestDelegate::onWindowClosing()
    {
        return mOnWindowClosing ? mOnWindowClosing() : true;
    }

    void cTestDelegate::onShutdown()
    {
        // The hook goes first, while both components are still installed, because fixtures delete
        // their scenes and widgets in it.
        if (mOnShutdown)
            mOnShutdown();
        if (mSceneComponent)
        {
            cEngine::getInstance()->uninstallComponent(mSceneComponent.get());
            mSceneComponent.reset();
        }
        if (mComponent)
        {
            cEngine::getInstance()->uninstallComponent(mComponent.get());
            mComponent.reset();
        }
    }

    StringListPtr cTestDelegate::getResourceLocations()
    {
        return std::make_shared<std::list<String>>(std::list<String>{"Data.pack", "Sounds.pack", "."});
    }

    cTestEngine::cTestEngine(iApplicationDelegate& _delegate) : mDelegate(_delegate) {}

    cTestEngine::~cTestEngine()
    {
        shutdown();
    }

    void cTestEngine::start()
    {
        // Kept as a member so that the variable stays redirected through shutdown as well.
        mDataHome = std::make_unique<cScopedEnv>("XDG_DATA_HOME", mHome.path().c_str());
        ASSERT_EQ(0, chdir(kRuntimeDir));
        mApplication = std::make_unique<cApplication>(&mDelegate);
        try
        {
            mApplication->run(nullptr, false);
        }
        catch (...)
        {
            // mApplication stays set here, so cTestEngine::isStarted still answers true;
            // cEngineTest::isStarted also checks for a fatal failure.
            FAIL() << "the engine did not start: " << callStack();
        }
    }

    Bool cTestEngine::frame(Float _dt, Bool _draw)
    {
        return mApplication->processFrame(_dt, _draw);
    }

    void cTestEngine::shutdown()
    {
        // mApplication is kept, so the destructor calls its shutdown a second time after TearDown.
        if (mApplication)
            mApplication->shutdown();
    }

    std::string cTestEngine::userFolder() const
    {
        return mHome.path() + "/" + mDelegate.getSharedDir() + "/";
    }

    void cEngineTest::SetUp()
    {
        TEZ_REQUIRE_DISPLAY();
        ASSERT_NO_FATAL_FAILURE(mRun.start());
    }

    void cEngineTest::TearDown()
    {
        // Shutting down here, before the fixture's destructors, lets mOnShutdown use the derived
        // fixture's members.
        mRun.shutdown();
    }
}
