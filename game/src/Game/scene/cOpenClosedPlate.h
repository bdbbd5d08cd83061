// A device: the café's open/closed sign by the door. It stands in the scene
// while the café is closed for arranging, and a click on it then saves the
// café and opens it. Every switch of the café's regime comes to the sign
// (setCafeOpen), which also starts and stops the café's wall clock (cClock)
// and fades its street light (cStreetLight) in and out. Effects play around it
// when it goes (opening) and when it comes (closing). A café has one sign,
// reached through the singleton.
#pragma once

#include "Game/scene/cGameDevice.h"
#include "utils/tezSingleton.h"
#include "utils/tezVector2.h"

#include <vector>

namespace tez
{
    class cPyroEffect;
}

class cOpenClosedPlate : public cGameDevice, public tez::cSingleton<cOpenClosedPlate>
{
public:
    // The tutorial tips and sounds of the sign.
    static const char* const kClickOpenTip;
    static const char* const kClickShopTip;
    static const char* const kCloseSound;
    static const char* const kOpenSound;

    // One effect of the sign with its place relative to the sign on screen.
    struct sEffect
    {
        tez::cPyroEffect* effect = nullptr;
        tez::cVector2 offset;
    };

    // No effects. A second sign raises "Object already exist."
    explicit cOpenClosedPlate(const tez::String& _name, cCafeVisit& _visit);

    // The device's XML, then the children of "CloseEffects" and
    // "OpenEffects", each an effect that does not loop, kept with its own
    // position as its offset from the sign.
    void loadXML(tez::iXml* _xml) override;
    // The device's step; then effects that have ended or were hidden are
    // hidden and stopped.
    void process(tez::Float _seconds) override;
    // The device's press; then, in the closed café and with no tutorial
    // pause of "click_shop", the HUD's buttons and the device shop out of
    // the way: the café is saved, opens (its regime becomes 0), the
    // tutorial's "click_open" step ends and "click_open" sounds.
    void mousePressed(const OIS::MouseEvent& _event, OIS::MouseButtonID _button, tez::sPickInfo& _info) override;

    // Applies the café's regime to the sign, the clock and the street
    // light, with the effects and sounds unless _withEffects is false (a
    // silent switch). Open (0): the clock runs at 2π over the day of the
    // player's level, the café takes that level and calls its staff in, the
    // sign goes with its open effects and the light fades out. Day end (6):
    // the staff are updated, the clock stops, the sign hides and the light
    // fades in. Closed (8): the staff go out, the "click_open" tip points at
    // the sign, the sign comes with its close effects and "close_cafe"
    // (when it was hidden), and the light fades in. Other regimes: nothing.
    void setCafeOpen(tez::Bool _withEffects);

    const std::vector<sEffect>& getOpenEffects() const { return mOpenEffects; }
    const std::vector<sEffect>& getCloseEffects() const { return mCloseEffects; }

protected:
    // Every effect goes with the next UI frame.
    ~cOpenClosedPlate() override;

private:
    void readEffects(tez::iXml& _xml, const char* _child, std::vector<sEffect>& _effects);
    // Shows _effects around the sign and hides _others.
    void playEffects(std::vector<sEffect>& _effects, std::vector<sEffect>& _others);
    // Hides the effects that were hidden or have ended.
    static void stopEndedEffects(std::vector<sEffect>& _effects);
    // Its ready windows stand between the player and the sign.
    tez::Bool isBlocked() const;

    std::vector<sEffect> mCloseEffects;
    std::vector<sEffect> mOpenEffects;
    tez::Bool mOpenEffectsRunning = true;
    tez::Bool mCloseEffectsRunning = true;
};
