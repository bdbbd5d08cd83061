// What changes on the HUD with the running café's regime (cCafeRegime): it
// follows the regime once the HUD is attached to the café and applies each
// regime's effects to the HUD view, its buttons, the moving of devices, the
// café's day and the placement grid; the day end turns into "closed" once
// the café is empty. It keeps the day-end sound and the bar of the café's
// arranging. The HUD view owns it.
#pragma once

#include "Base/tOwnedView.h"
#include "Game/iCafeRegimeListener.h"
#include "sound/tezSound.h"

namespace tez
{
    class cView;
}

class iHudView;
class cHudButtonHost;
class cHudDeviceMover;
class iPanelHost;

class cHudRegimeFollower : public iCafeRegimeListener
{
public:
    // The sound key of the day end in the game database's sound map.
    static const char* const SOUND_DAY_END;

    // _hud is the HUD view the regimes act on; _panels gives the interface
    // back when the café opens. None is used while they are being built.
    cHudRegimeFollower(iHudView& _hud, iPanelHost& _panels, cHudButtonHost& _buttons, cHudDeviceMover& _mover);
    // Stops and releases the day-end sound.
    ~cHudRegimeFollower();

    cHudRegimeFollower(const cHudRegimeFollower&) = delete;
    cHudRegimeFollower& operator=(const cHudRegimeFollower&) = delete;

    // The running café's regime; initial while there is no café.
    tez::Int getGameRegime() const;
    // Sets the running café's regime, whose change is then followed; without
    // a café only a warning is logged.
    void setGameRegime(tez::Int _regime, tez::Bool _restoring);
    // The regime's effects: the placement grid offers no place (hidden in 0
    // and 8); 0 the café opens (the arrange bar goes), 1 moving devices
    // starts, 6 the day-end sound plays, 8 the café closes for arranging;
    // the pause banner, down only in 8, makes way in 1 to 4.
    void onRegimeChanged(tez::Int _regime, tez::Bool _restoring) override;
    // Once per frame: the day end becomes "closed" (and the café is saved)
    // once the café is empty.
    void followDayEnd();

    // The layout's "DayEndSound": created silent and looping, then the sound
    // manager re-applies its volumes; an empty name makes none.
    void createDayEndSound(const tez::String& _name);
    const tez::SoundPtr& getDayEndSound() const { return mDayEndSound; }

    // The bar of the café's arranging, kept from the arrange button's click
    // until the café opens (regime 0) and then dropped; null while there is
    // none.
    void setArrangeBar(tez::cView* _bar) { mArrangeBar.reset(_bar); }
    tez::cView* getArrangeBar() const { return mArrangeBar.get(); }

private:
    // The café's day follows the regime: the expansion buttons show their
    // prices only while the café is closed and take clicks while it is open
    // or closed, not while devices are moved or placed; the open/closed
    // sign applies the regime to itself, the clock and the street light
    // (silently when the regime comes back from the save).
    void applyRegimeToCafeDay(tez::Int _regime, tez::Bool _restoring);
    // Every regime leaves no place offered on the placement grid; opening
    // the café and closing it for arranging hide the grid.
    void resetPlacementGrid(tez::Int _regime);
    // The visitors and staff come back, the moving ends, the HUD is usable,
    // the hand shows and the panels slide out (regime 0).
    void openCafe();
    // The day-end sound stops, the shadow goes, the moving ends and the
    // panels slide in (regime 8).
    void closeCafe();
    // Visitors and staff stop and the visitors hide; the buttons that open
    // windows over the café are disabled and the hand hides (regime 1).
    void startMovingDevices();

    iHudView& mHud;
    iPanelHost& mPanels;
    cHudButtonHost& mButtons;
    cHudDeviceMover& mMover;
    tez::SoundPtr mDayEndSound;
    tOwnedView<tez::cView> mArrangeBar;
};
