// What the running café needs of the HUD around it: whether it is up, the
// player's level, the start of a new café's player, the pointer over its
// buttons, the device being moved, and the HUD's sections of the café save. The screens layer implements it and hands it to the
// café (cGameProfile::setHud); without one the café does not play, its
// player is at level 0 and it cannot be saved.
#pragma once

#include "utils/tezTypes.h"
#include "utils/tezVector2.h"

class cGameActor;
class cGameDevice;
class iSaveSection;

class iCafeHud
{
public:
    // The sections of the café save the HUD keeps.
    enum eSection
    {
        SECTION_EXPERIENCE,  // the player's level and experience
        SECTION_MONEY,       // money and crystals
        SECTION_BUTTONS      // the statuses of the HUD's level-dependent buttons
    };

    // True while the HUD is enabled up to its root: the café plays only then.
    virtual tez::Bool isHudEnabled() const = 0;
    // The player's level; 0 while there is no experience counter.
    virtual tez::UInt getPlayerLevel() const = 0;
    // A new café's start money and crystals.
    virtual void setStartMoney(tez::Int _money, tez::Int _crystals) = 0;
    // A new café's HUD buttons at their start statuses.
    virtual void initDefault() = 0;
    // Level and experience back to 0, when a saved café is thrown away.
    virtual void resetPlayerLevel() = 0;
    // Money changes by _delta, never below 0, its counter redrawn; a change
    // plays the cashier sound and money earned counts towards its award.
    virtual void addMoney(tez::Int _delta) = 0;
    // The player gains _amount experience.
    virtual void addExperience(tez::UInt _amount) = 0;
    // Money paid pops up over _payer, _offset from its screen position:
    // _money alone, or with a plus sign and _tip when _tip is not 0.
    virtual void showPayment(const cGameActor& _payer, const tez::cVector2& _offset, tez::Int _money,
                             tez::Int _tip) = 0;
    // The pointer hovers or presses one of the HUD's buttons: scene objects
    // then ignore presses.
    virtual tez::Bool isMouseOn() const = 0;
    // Starts moving _device (cGameDevice::setMoving) and remembers it, or
    // ends the move of the remembered one with null.
    virtual void setMovingActor(cGameDevice* _device) = 0;
    // The device being moved; null when none is.
    virtual cGameDevice* getMovingActor() const = 0;
    // That section of the save; raises an error naming the missing part
    // when the HUD has none to give.
    virtual iSaveSection& getSaveSection(eSection _section) = 0;

protected:
    ~iCafeHud() = default;
};
