// The screen the game opens on while it has no main menu: the profile screen
// ("UI/SelectUser.xml"), on which the player chooses or creates a player
// profile and goes on to the café. It is a screen module like the main menu
// it stands in for: the in-game exit leads back to it, and leaving it takes
// the profile screen away.
#pragma once

#include "FrontEnd/cModule.h"
#include "utils/tezSingleton.h"

class cProfileModule : public cModule, public tez::cSingleton<cProfileModule>
{
public:
    // The name a profile made without the profile screen gets.
    static const char* const DEFAULT_PLAYER;

    // An inactive module of the resource group "mainmenu", without the
    // loading screen or load steps. A second one raises "Object already
    // exist.".
    cProfileModule();

    // The profile screen goes.
    void discardUnions() override;

    // The module the profile screen leads to.
    void setCafeModule(cModule* _module) { mCafeModule = _module; }
    // Makes the café module the current module.
    static void enterCafe();
    // Makes the last player's profile current (DEFAULT_PLAYER when there was
    // none) and enters the café: play without anyone at the window.
    static void enterWithLastProfile();

protected:
    ~cProfileModule() override;

    // Shows the profile screen: its OK makes the chosen profile current and
    // enters the café; leaving it with a profile current does the same, and
    // without one shows the screen again.
    void startRunning() override;

private:
    static void showProfileScreen();
    static void onProfileChosen();
    static void onProfileScreenLeft();

    cModule* mCafeModule = nullptr;
};
