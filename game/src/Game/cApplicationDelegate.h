// The game's hook into the engine.
#pragma once

#include "core/tezApplicationDelegate.h"

// Holds no state of its own: what onInitialize makes is reached again in onShutdown through
// getInstance() of each class, so the two methods have to be changed together.
class cApplicationDelegate : public tez::iApplicationDelegate
{
public:
    void onInitialize() override;
    tez::Bool onWindowClosing() override;
    void onShutdown() override;
    void onFocusChanged(tez::Bool _hasFocus) override;
    void onReserved1(tez::Bool _flag) override;
    void onReserved2() override;
    tez::String getGameDataDir() override;
    tez::StringListPtr getResourceLocations() override;
    tez::String getSharedDir() override;
    tez::Int getIconId() override;
    tez::Bool isDebug() override;
};
