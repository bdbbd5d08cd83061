// Holds the current screen module and switches between modules. Exactly one
// module is current at a time; setCurrentModule is the only way to change it.
//
// The manager has the face of a sub-logic but is never registered: its
// per-frame work is nothing (modules are processed as views). The
// application delegate owns it: it ends it with shutdown, then deletes it.
#pragma once

#include "core/tezLogic.h"
#include "utils/tezSingleton.h"

class cModule;

class cModuleManager : public tez::iSubLogic, public tez::cSingleton<cModuleManager>
{
public:
    // No current module. A second manager throws "Object already exist.".
    cModuleManager();
    ~cModuleManager() override;

    // Nothing.
    void process(tez::Float _dt) override;
    // False.
    tez::Bool isPaused() override;
    // Empty.
    tez::String getName() override;
    // Nothing; true.
    tez::Bool initialize() override;
    // Disables and hides the current module, if any, and forgets it.
    void shutdown() override;

    // Makes _module current (logged as "Module '<group>' is current").
    // Nothing happens when it is current already.
    // Otherwise the current module, unless inactive, becomes inactive and is
    // left (cModule::onRunFinish); then _module becomes current and, unless
    // activated already, is activated (cModule::activate). A null _module
    // leaves no module current.
    void setCurrentModule(cModule* _module);
    // Null when none.
    cModule* getCurrentModule() const { return mCurrentModule; }

private:
    tez::String mName;
    cModule* mCurrentModule = nullptr;
};
