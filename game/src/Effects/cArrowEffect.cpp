/*
 * Shows an arrow that sways beside a target for a set time. The target is a control, an actor or a
 * billboard, depending on the constructor, and process() asks it for its position every frame.
 * Loaded arrows are listed by serial in a shared registry, through which they can be ended
 * together or by billboard. Each way out of service, end(), forgetTargetActor() or the destructor,
 * also takes the arrow off that registry.
 */
#include "cArrowEffect.h"

#include "Base/cWidgetKit.h"
#include "resources/tezResourceManager.h"
#include "utils/tezXmlResource.h"
#include "ui/uiScavenger.h"
#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezTime.h"
#include "utils/tezXml.h"

#include <OgreMath.h>
#include <cmath>

cArrowEffect::cArrowEffect(tez::cView* _parent, cWidgetKit& _kit, const tez::String& _xmlFile,
                           tez::cControl* _target)
    : tStorage(_parent), mKit(_kit), mTargetControl(_target), mArrowSerial(getSerial())
{
    try
    {
        load(_xmlFile);
        // Marks the parent as having an arrow; end() sets the mark back to 0.
        if (_parent)
            _parent->setUserData(1);
    }
    catch (...)
    {
        tez::rethrowTraced("cArrowEffect::cArrowEffect(tez::cView* _parent, const tez::String& _xmlFile, "
                           "tez::cControl* _target)");
    }
}

cArrowEffect::cArrowEffect(tez::cView* _parent, cWidgetKit& _kit, const tez::String& _xmlFile,
                           iArrowTarget* _target)
    : tStorage(_parent), mKit(_kit), mTargetActor(_target), mArrowSerial(getSerial())
{
    try
    {
        load(_xmlFile);
        // The actor gets the arrow only once loading has succeeded, and end() later reports back
        // to it.
        if (mTargetActor)
            mTargetActor->setTutorialArrow(this);
    }
    catch (...)
    {
        tez::rethrowTraced("cArrowEffect::cArrowEffect(tez::cView* _parent, const tez::String& _xmlFile, "
                           "iArrowTarget* _target)");
    }
}

cArrowEffect::cArrowEffect(tez::cView* _parent, cWidgetKit& _kit, const tez::String& _xmlFile,
                           iArrowBillboard* _billboard)
    : tStorage(_parent), mKit(_kit), mTargetBillboard(_billboard), mArrowSerial(getSerial())
{
    try
    {
        load(_xmlFile);
    }
    catch (...)
    {
        tez::rethrowTraced("cArrowEffect::cArrowEffect(tez::cView* _parent, const tez::String& _xmlFile, "
                           "iArrowBillboard* _billboard)");
    }
}

void cArrowEffect::load(const tez::String& _xmlFile)
{
    tez::XmlResourcePtr document(mKit.getResources().getXmlResource(_xmlFile));
    loadXML(document->getXml());
    // Registered last, so a layout that fails to load leaves no entry behind.
    arrows()[mArrowSerial] = this;
}

cArrowEffect::~cArrowEffect()
{
    // Erasing a serial that end() has already removed does nothing.
    arrows().erase(mArrowSerial);
}

void cArrowEffect::loadXML(tez::iXml* _xml)
{
    try
    {
        tez::cPicture::loadXML(_xml);
        tez::fromString(mOffset, _xml->getAttribute("Offset"));
        tez::fromString(mAmplitude, _xml->getAttribute("Ampl"));
        tez::fromString(mPeriod, _xml->getAttribute("Period"));
        tez::fromString(mTime, _xml->getAttribute("Time"));
    }
    catch (...)
    {
        tez::rethrowTraced("void cArrowEffect::loadXML(tez::iXml* _xml)");
    }
}

void cArrowEffect::process()
{
    try
    {
        tez::cPicture::process();
        mElapsed += mKit.getTime().getFrameTime();
        // Clamped so that the equality test below holds exactly: with a time of 3, an elapsed 3.01
        // becomes 3.
        if (mElapsed >= mTime)
            mElapsed = mTime;
        tez::cVector2 base;
        // A control takes precedence, then an actor that currently has a screen position, then a
        // billboard.
        if (mTargetControl)
            mTargetControl->getAlignedPosition(base);
        else if (mTargetActor && mTargetActor->hasScreenPos())
            base = mTargetActor->getScreenPos();
        else if (mTargetBillboard)
            base = mTargetBillboard->getScreenPos();
        // A period of 0 means no sway. With a period of 2 seconds, the arrow is a full amplitude
        // out at 0.5 and back at its offset at 1.
        const tez::Float s = mPeriod > 0 ? std::sin(Ogre::Math::TWO_PI * mElapsed / mPeriod) : 0;
        setPosition(tez::cVector2(base.x + mOffset.x + mAmplitude.x * s, base.y + mOffset.y + mAmplitude.y * s));
        // Kept as the last step because end() may discard the arrow.
        if (mElapsed == mTime)
            end();
    }
    catch (...)
    {
        tez::rethrowTraced("void cArrowEffect::process()");
    }
}

void cArrowEffect::end()
{
    disable();
    hide();
    arrows().erase(mArrowSerial);
    // An arrow on an actor is only hidden and reported to it; clearing the parent's mark and
    // discarding are for the other targets.
    if (mTargetActor)
    {
        mTargetActor->hideTutorialArrow();
        return;
    }
    if (getParent())
        getParent()->setUserData(0);
    tez::discard(this);
}

// Cuts the link from the actor's side: the pointer is dropped first and the actor is not called
// back. The arrow is switched off and unlisted, but not discarded.
void cArrowEffect::forgetTargetActor()
{
    mTargetActor = nullptr;
    disable();
    hide();
    arrows().erase(mArrowSerial);
}

void cArrowEffect::removeAllArrows()
{
    // Works on a copy, because end() erases from the registry and would invalidate the iterator of
    // a loop over it.
    const tArrows live = arrows();
    for (const auto& entry : live)
        entry.second->end();
    arrows().clear();
}

// Ends the arrows that point at one billboard, so that none asks it for a position afterwards.
// Pass a real billboard: null would also match arrows that have none. The loop runs over a copy
// for the same reason as in removeAllArrows().
void cArrowEffect::endArrowsAt(const iArrowBillboard* _billboard)
{
    const tArrows live = arrows();
    for (const auto& entry : live)
        if (entry.second->mTargetBillboard == _billboard)
        {
            entry.second->mTargetBillboard = nullptr;
            entry.second->end();
        }
}

cArrowEffect::tArrows& cArrowEffect::arrows()
{
    // Created on first use and deliberately never destroyed, so arrows destroyed during program
    // exit can still erase themselves from it.
    static tArrows& live = *new tArrows();
    return live;
}
