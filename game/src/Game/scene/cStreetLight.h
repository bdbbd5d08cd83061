// A device: the glow of the street lamp outside the café. It fades in when
// the café closes for the evening and out when it opens again; its
// brightness is the alpha of its material, and fully faded out it is
// hidden. A café has one street light, reached through the singleton; the
// open/closed sign (cOpenClosedPlate) starts its fades.
#pragma once

#include "Game/scene/cGameDevice.h"
#include "utils/tezSingleton.h"

class cStreetLight : public cGameDevice, public tez::cSingleton<cStreetLight>
{
public:
    enum eLightState : tez::Int
    {
        LIGHT_OFF = 0,
        LIGHT_FADING_IN = 1,
        LIGHT_ON = 2,
        LIGHT_FADING_OUT = 3
    };

    // Off, alpha 0. A second street light raises "Object already exist."
    explicit cStreetLight(const tez::String& _name, cCafeVisit& _visit);

    // The device's XML, then "DarkAlphaVal" (the full glow's alpha),
    // "DawnTime" and "SunsetTime" (seconds of the fade-out and the fade-in)
    // and the rates they give. A time that is not above 0 is logged as a
    // warning and keeps 1 second.
    void loadXML(tez::iXml* _xml) override;
    // The device's step; then, by the scaled frame time, a fade in raises
    // the alpha until the full glow (then on and shown) and a fade out
    // lowers it to 0 (then off and hidden).
    void process(tez::Float _seconds) override;
    // The device's section, then the alpha (Float) and the state (UInt32).
    // Read back, off hides the light at alpha 0, on shows it at the full
    // glow, and a fade goes on from the alpha read. A state outside 0 to 3
    // or an alpha outside 0 to the full glow fails the archive.
    void serialize(iArch& _arch) override;

    // A new state: nothing when it is the current one. Off: alpha 0,
    // hidden. On: the full glow, shown. A fade starts from the current
    // alpha and runs in process.
    void setLightState(tez::Int _state);
    // The sign's switch: the state becomes _state (a fade) and, when that
    // changed it, the light shows so that the fade can be seen.
    void startFade(tez::Int _state);
    // The glow's material shows its texture's alpha times _alpha.
    void applyAlpha(tez::Float _alpha);

    tez::Int getLightState() const { return mState; }
    tez::Float getAlpha() const { return mAlpha; }
    tez::Float getDarkAlphaVal() const { return mDarkAlphaVal; }
    tez::Float getDawnTime() const { return mDawnTime; }
    tez::Float getSunsetTime() const { return mSunsetTime; }
    tez::Float getDawnRate() const { return mDawnRate; }
    tez::Float getSunsetRate() const { return mSunsetRate; }

protected:
    ~cStreetLight() override;

private:
    tez::Int mState = LIGHT_OFF;
    tez::Float mAlpha = 0.0f;
    tez::Float mDawnTime = 1.0f;
    tez::Float mDawnRate = 1.0f;
    tez::Float mSunsetTime = 1.0f;
    tez::Float mSunsetRate = 1.0f;
    tez::Float mDarkAlphaVal = 1.0f;
};
