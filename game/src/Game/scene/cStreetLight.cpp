#include "Game/scene/cStreetLight.h"

#include "Data/gameDbXml.h"
#include "Data/iArch.h"
#include "Game/cCafeVisit.h"
#include "Game/scene/materialTint.h"
#include "utils/tezLog.h"
#include "utils/tezTime.h"
#include "utils/tezXml.h"

#include <OgreEntity.h>
#include <OgreMaterialManager.h>
#include <OgreSubEntity.h>

#include <cmath>
#include <string>

namespace
{
    // How near a fade comes to its end before it counts as ended: the
    // alpha adds up frame by frame and would miss it by a rounding.
    const tez::Float kFadeEnd = 1e-5f;

    // A fade time read from the light's XML; one that is not above 0 keeps
    // the current value with a warning.
    void readFadeTime(tez::iXml& _xml, const char* _name, tez::Float& _time)
    {
        tez::Float time = _time;
        gamedb::read(_xml, _name, time);
        if (time > 0.0f)
            _time = time;
        else
            tez::log::warning(tez::String("The street light's ") + _name + " " + std::to_string(time) +
                              " is not above 0; it stays " + std::to_string(_time) + " s");
    }
}

cStreetLight::cStreetLight(const tez::String& _name, cCafeVisit& _visit) : cGameDevice(_name, _visit)
{
}

cStreetLight::~cStreetLight() = default;

void cStreetLight::loadXML(tez::iXml* _xml)
{
    cGameDevice::loadXML(_xml);
    gamedb::read(*_xml, "DarkAlphaVal", mDarkAlphaVal);
    readFadeTime(*_xml, "DawnTime", mDawnTime);
    readFadeTime(*_xml, "SunsetTime", mSunsetTime);
    mSunsetRate = mDarkAlphaVal / mSunsetTime;
    mDawnRate = mDarkAlphaVal / mDawnTime;
}

void cStreetLight::process(tez::Float _seconds)
{
    cGameDevice::process(_seconds);
    tez::iTime& clock = visit().get<tez::iTime>();
    const tez::Float t = clock.getFrameTime();
    if (mState == LIGHT_FADING_IN)
    {
        mAlpha += t * mSunsetRate;
        if (mAlpha >= mDarkAlphaVal - kFadeEnd)
        {
            mState = LIGHT_ON;
            mAlpha = mDarkAlphaVal;
            applyAlpha(mAlpha);
            setVisible(true, true);
        }
        else
            applyAlpha(mAlpha);
    }
    else if (mState == LIGHT_FADING_OUT)
    {
        mAlpha -= t * mDawnRate;
        if (mAlpha <= kFadeEnd)
        {
            mAlpha = 0.0f;
            mState = LIGHT_OFF;
            applyAlpha(0.0f);
            setVisible(false, true);
        }
        else
            applyAlpha(mAlpha);
    }
}

void cStreetLight::setLightState(tez::Int _state)
{
    if (_state == mState)
        return;
    mState = _state;
    if (_state == LIGHT_OFF)
    {
        mAlpha = 0.0f;
        applyAlpha(0.0f);
        setVisible(false, true);
    }
    else if (_state == LIGHT_ON)
    {
        mAlpha = mDarkAlphaVal;
        applyAlpha(mAlpha);
        setVisible(true, true);
    }
}

void cStreetLight::startFade(tez::Int _state)
{
    if (_state == mState)
        return;
    mState = _state;
    setVisible(true, true);
}

void cStreetLight::applyAlpha(tez::Float _alpha)
{
    Ogre::Entity* entity = getEntity();
    if (!entity || entity->getNumSubEntities() == 0)
        return;
    fadeTexture(entity->getSubEntity(0)->getMaterial(), _alpha);
}

void cStreetLight::serialize(iArch& _arch)
{
    // The device's part tells where a failure came from; the light adds
    // nothing to it.
    cGameDevice::serialize(_arch);
    tez::Float alpha = mAlpha;
    uint32_t state = uint32_t(mState);
    _arch << alpha << state;
    if (!_arch.isReading() || _arch.hasFailed())
        return;
    if (state > LIGHT_FADING_OUT)
        return _arch.fail("street light state " + std::to_string(state));
    if (!(alpha >= 0.0f && alpha <= mDarkAlphaVal))
        return _arch.fail("street light alpha " + std::to_string(alpha));
    // A fade goes on from the alpha read; off and on take their own.
    mAlpha = alpha;
    if (state == LIGHT_FADING_IN || state == LIGHT_FADING_OUT)
    {
        mState = tez::Int(state);
        applyAlpha(mAlpha);
        setVisible(true, true);
        return;
    }
    mState = -1;
    setLightState(tez::Int(state));
}
