/*
 * Turns UI frame time into particle steps: process feeds each frame's time to processPyroEffect,
 * which gathers it in mPending and drives the emitter instance, while mRemaining counts the live
 * time down and endOfLife decides what follows. loadEffect makes the instance from the resource
 * manager; without one, start does not set the control playing, and process then does no more than
 * the base control's work. Constructors enter the control in a shared set and the destructor takes
 * it out, so releaseAllInstances can reach the controls without walking the view tree.
 */
#include "pyroEffect.h"

#include "core/tezEngine.h"
#include "pyroResource.h"
#include "pyroResourceManager.h"
#include "resources/tezResourceManager.h"
#include "ui/uiComponentUI.h"
#include "ui/uiScavenger.h"
#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezGlobals.h"
#include "utils/tezLog.h"
#include "utils/tezTime.h"
#include "utils/tezXml.h"
#include "utils/tezXmlResource.h"

#include <set>

namespace tez
{
    namespace
    {
        // A step shorter than this is rounding left over from the steps before.
        const Float LEAST_STEP = 1e-6f;

        // The pointers own nothing. Being a function-local static, the set is built on first use,
        // whatever the order of static initialisation.
        std::set<cPyroEffect*>& liveEffects()
        {
            static std::set<cPyroEffect*> effects;
            return effects;
        }
    }

    cPyroEffect::cPyroEffect(cView* _parent, const String& _xmlFile) : cControl(_parent)
    {
        try
        {
            liveEffects().insert(this);
            if (_xmlFile.empty())
                return;
            XmlResourcePtr document(iResourceManager::getInstance()->getXmlResource(_xmlFile));
            loadXML(document->getXml());
        }
        catch (...)
        {
            rethrowTraced("cPyroEffect::cPyroEffect(cView* parent, const String& xml_file)");
        }
    }

    cPyroEffect::cPyroEffect(const cPyroEffect& _proto)
        : cControl(_proto), iSelfRenderable(), mFileName(_proto.mFileName), mLiveTime(_proto.mLiveTime),
          mTimeDelta(_proto.mTimeDelta), mTimeOffset(_proto.mTimeOffset), mOffsetX(_proto.mOffsetX),
          mOffsetY(_proto.mOffsetY), mOffsetZ(_proto.mOffsetZ), mUseOffset(_proto.mUseOffset)
    {
        try
        {
            liveEffects().insert(this);
            // An instance has a single owner, so the copy makes a new one from the file name it
            // has just taken over.
            loadEffect();
            if (_proto.isVisible())
                show();
        }
        catch (...)
        {
            rethrowTraced("cPyroEffect::cPyroEffect( const cPyroEffect& proto )");
        }
    }

    cPyroEffect::~cPyroEffect()
    {
        liveEffects().erase(this);
        mInstance.reset();
    }

    Int cPyroEffect::getType()
    {
        return VIEW_TYPE;
    }

    void cPyroEffect::loadXML(iXml* _xml)
    {
        try
        {
            cControl::loadXML(_xml);
            fromString(mFileName, _xml->getAttribute("PyroFile"));
            loadEffect();
            if (!mInstance)
                return;
            fromString(mLiveTime, _xml->getAttribute("LiveTime"));
            fromString(mTimeDelta, _xml->getAttribute("TimeDelta"));
            fromString(mTimeOffset, _xml->getAttribute("TimeOffset"));
            fromString(mScale, _xml->getAttribute("PyroScale"));
            fromString(mUseOffset, _xml->getAttribute("UseOffset"));
        }
        catch (...)
        {
            rethrowTraced("void cPyroEffect::loadXML( iXml* xml_doc )");
        }
    }

    void cPyroEffect::loadEffect()
    {
        const cComponentUI* ui = cComponentUI::getInstance();
        // Tested before the file name, so a control without a file gives no warning while effects
        // are switched off. A missing UI component does not count as switched off.
        if (ui && ui->isNoPyro())
            return;
        if (mFileName.empty())
        {
            log::warning("a particle effect names no \"PyroFile\"; it plays nothing");
            return;
        }
        cPyroResourceManager* manager = cPyroResourceManager::getInstance();
        if (!manager)
            throw String("The particle kit is not started; cannot play \"" + mFileName + "\"");
        // The cast is unchecked: it relies on this manager handing out cPyroResource objects.
        const PyroResourcePtr resource =
            std::static_pointer_cast<cPyroResource>(manager->load(mFileName, GAME_DATA_GROUP));
        mInstance = resource->createEmitterInstance();
    }

    void cPyroEffect::setInstance(std::unique_ptr<PyroParticles::IPyroEmitterInstance> _instance)
    {
        mInstance = std::move(_instance);
    }

    void cPyroEffect::releaseAllInstances()
    {
        for (cPyroEffect* effect : liveEffects())
        {
            // Clearing the playing flag as well stops the clock; the control itself stays
            // registered.
            effect->mInstance.reset();
            effect->mPlaying = false;
        }
    }

    void cPyroEffect::start(Bool _autoKill, Float _time, fOnFinish _finishFunc, void* _finishData)
    {
        try
        {
            mAutoKill = _autoKill;
            if (mInstance)
            {
                mPlaying = true;
                // Zero stands for endless, which is why the countdown elsewhere runs only while
                // mRemaining is above 0. Negative times end up as 0 too.
                mRemaining = _time > 0 ? _time : (mLiveTime > 0 ? mLiveTime : 0);
                mEffectTime = 0;
                mPending = 0;
                mEndDue = false;
                markChanged();
                if (mTimeOffset != 0)
                {
                    // Not forced, so an offset below mTimeDelta just waits in mPending for the
                    // coming frames. With a live time of 2 and an offset of 0.5, ten steps of 0.05
                    // run here and 1.5 s remain.
                    processPyroEffect(mTimeOffset, false);
                    if (mRemaining > 0)
                    {
                        mRemaining -= mTimeOffset;
                        // With a live time of 2 and an offset of 2 nothing remains, and a bare 0
                        // would read as endless, so the flag records that the end is still owed.
                        mEndDue = mRemaining <= 0;
                    }
                }
            }
            // mEndDue counts as a finite time here because the pre-run may already have brought
            // mRemaining to 0 or below.
            if (mAutoKill && (mRemaining > 0 || mEndDue))
            {
                mFinish = _finishFunc;
                mFinishData = _finishData;
            }
        }
        catch (...)
        {
            rethrowTraced("void cPyroEffect::start( Bool autoKill, Float time, fOnFinish finishFunc, void *finishData)");
        }
    }

    void cPyroEffect::reset()
    {
        if (mInstance)
            mInstance->reset();
    }

    void cPyroEffect::process()
    {
        try
        {
            cControl::process();
            if (!mPlaying)
                return;
            // The end takes the place of this frame's step, so no further frame time is added to a
            // life the pre-run has used up.
            if (mEndDue)
                endOfLife();
            else
            {
                const Float dt = iTime::getInstance()->getFrameTime();
                processPyroEffect(dt, false);
                if (mRemaining > 0)
                {
                    mRemaining -= dt;
                    if (mRemaining <= 0)
                        endOfLife();
                }
            }
            placeEmitter();
        }
        catch (...)
        {
            rethrowTraced("void cPyroEffect::process()");
        }
    }

    // The order matters: time still below mTimeDelta is played first, then the callback runs, and
    // only then is the control discarded, so the callback never follows the discard.
    void cPyroEffect::endOfLife()
    {
        mRemaining = 0;
        mEndDue = false;
        if (mPending > 0)
            processPyroEffect(0, true);
        if (mFinish)
            mFinish(mFinishData);
        if (mAutoKill)
        {
            mPlaying = false;
            discard(this);
        }
        else if (getAnimLoop())
        {
            reset();
            mRemaining = mLiveTime;
            mPending = 0;
        }
        else
            mPlaying = false;
    }

    void cPyroEffect::processPyroEffect(Float _dt, Bool _force)
    {
        try
        {
            // With mTimeDelta at 0.017 and frames of 0.01 s, the first frame only collects; the
            // second brings the sum to 0.02, and all of it is handed over, not just 0.017.
            mPending += _dt;
            if (!_force && mPending < mTimeDelta)
                return;
            Float t = mEffectTime;
            Float left = mPending;
            // Without an instance the steps are skipped, but the collected time below still counts
            // as played.
            if (mInstance)
                while (left > LEAST_STEP)
                {
                    // A pending 0.12 s becomes steps of 0.05, 0.05 and 0.02. The loop stops at
                    // LEAST_STEP rather than 0 because repeated float subtraction can leave a tiny
                    // remainder.
                    const Float step = left < MAX_STEP ? left : MAX_STEP;
                    // Moving comes first, so the particles emitted for this step are not moved by
                    // it as well.
                    mInstance->move(t, step);
                    mInstance->emit(t, step, mPosition.x, mPosition.y, -1.0f, true);
                    left -= step;
                    t += step;
                }
            mEffectTime += mPending;
            mPending = 0;
        }
        catch (...)
        {
            rethrowTraced("void cPyroEffect::processPyroEffect( Float dt, Bool force )");
        }
    }

    void cPyroEffect::placeEmitter()
    {
        if (!mInstance)
            return;
        // The instance draws position p at scale x p + offset, and this offset keeps the control's
        // own position fixed while mScale shrinks or grows the effect around it. With s = 2,
        // mScale = 0.5, position 100 and no offset, the scale is 1 and the offset 100, so a
        // particle at 100 is drawn at 200, which is s x 100.
        const Float s = cEngine::getScreenScale();
        mInstance->setScale(mScale * s);
        mInstance->setOffset(s * (mOffsetX + mPosition.x * (1 - mScale)), s * (mOffsetY + mPosition.y * (1 - mScale)),
                             0);
    }

    void cPyroEffect::setOffset(const cVector2& _offset)
    {
        mOffsetX = _offset.x;
        mOffsetY = _offset.y;
        markChanged();
    }

    void cPyroEffect::setPosition(const cVector2& _position)
    {
        try
        {
            cControl::setPosition(_position);
            markChanged();
        }
        catch (...)
        {
            rethrowTraced("void cPyroEffect::setPosition( const Vector2& _position )");
        }
    }

    void cPyroEffect::setPyroScale(Float _scale)
    {
        try
        {
            mScale = _scale;
            markChanged();
        }
        catch (...)
        {
            rethrowTraced("void cPyroEffect::setPyroScale( Float scale )");
        }
    }

    void cPyroEffect::makeSprite(sSpriteElement& _sprite, UInt, Float)
    {
        // Assigning a fresh record clears whatever _sprite held before, so nothing from an earlier
        // use is drawn with this control.
        _sprite = sSpriteElement();
        _sprite.selfRenderable = this;
        _sprite.flags = mRenderType;
    }

    void cPyroEffect::render()
    {
        if (mInstance)
            mInstance->render();
    }
}
