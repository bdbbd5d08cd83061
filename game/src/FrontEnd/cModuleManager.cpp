/*
 * Leaves the old module before entering the new one, so two modules are not active at once. Only
 * the state and the hooks change here; the loading itself follows in the new module's own
 * absoluteProcess, which starts from MS_ACTIVATED.
 */
#include "cModuleManager.h"

#include "cModule.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"

using namespace tez;

cModuleManager::cModuleManager() = default;

cModuleManager::~cModuleManager() = default;

void cModuleManager::process(Float)
{
}

Bool cModuleManager::isPaused()
{
    return false;
}

String cModuleManager::getName()
{
    return mName;
}

Bool cModuleManager::initialize()
{
    return true;
}

void cModuleManager::shutdown()
{
    if (mCurrentModule)
    {
        mCurrentModule->disable();
        mCurrentModule->hide();
        mCurrentModule = nullptr;
    }
}

void cModuleManager::setCurrentModule(cModule* _module)
{
    try
    {
        if (_module == mCurrentModule)
            return;
        if (mCurrentModule && mCurrentModule->getState() != cModule::MS_INACTIVE)
        {
            // Set before onRunFinish: when a load step makes the switch, cModule::runLoadSteps
            // sees the changed state and runs no further step of the module just left.
            mCurrentModule->setState(cModule::MS_INACTIVE);
            mCurrentModule->onRunFinish();
        }
        mCurrentModule = _module;
        if (mCurrentModule)
            log::info("Module '" + mCurrentModule->getResourceGroup() + "' is current");
        if (mCurrentModule && mCurrentModule->getState() != cModule::MS_ACTIVATED)
        {
            mCurrentModule->setState(cModule::MS_ACTIVATED);
            mCurrentModule->activate();
        }
    }
    catch (...)
    {
        rethrowTraced("void cModuleManager::setCurrentModule(cModule *module)");
    }
}
