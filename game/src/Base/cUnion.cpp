/*
 * Builds a picture with tagged sub-controls from a layout and fades the whole group in and out.
 * showAnimated and hideAnimated start a transform or reverse the running one; absoluteProcess then
 * advances it each tick through transform, and finishTransform settles the final state. The
 * transform state, the elapsed time and the show and hide times are shared by these methods. The
 * union is disabled while it fades, so the transform runs on the absolute tick instead of process.
 */
#include "cUnion.h"

#include "cClipPicture.h"
#include "cWidgetKit.h"
#include "resources/tezResourceManager.h"
#include "ui/views/uiMultilineText.h"
#include "ui/views/uiTextLine.h"
#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezTime.h"
#include "utils/tezXml.h"
#include "utils/tezXmlResource.h"

#include <OgreException.h>

namespace
{
    // Calls setAlpha on every control below _view, depth first.
    void setSubtreeAlpha(tez::cView* _view, tez::Float _alpha)
    {
        // The recursion also passes through views that are not controls, so controls nested below
        // them fade too.
        for (tez::cView* child : _view->getChildren())
        {
            if (tez::cControl* control = dynamic_cast<tez::cControl*>(child))
                control->setAlpha(_alpha);
            setSubtreeAlpha(child, _alpha);
        }
    }
}

cUnion::cUnion(tez::cView* _parent, cWidgetKit& _kit) : tez::cPicture(_parent), mKit(_kit)
{
}

cUnion::~cUnion()
{
    // In a destructor virtual calls no longer reach overrides in derived classes, so a derived
    // handler does not run here.
    disable();
    hide();
}

void cUnion::loadLayout(const tez::String& _name)
{
    try
    {
        // Stored before loading, so that require can name the layout in its error even when it is
        // called during loadXML.
        mLayoutName = _name;
        tez::XmlResourcePtr document(mKit.getResources().getXmlResource(_name));
        loadXML(document->getXml());
    }
    catch (...)
    {
        tez::rethrowTraced("void cUnion::loadLayout(const tez::String& _name)");
    }
}

template <typename T>
void cUnion::loadList(tez::iXml* _xml, const tez::String& _list, std::map<tez::UTFString, T*>& _byTag)
{
    tez::iXml* list = nullptr;
    if (!_xml->getChild(_list, list))
        return;
    tez::iXml* element = nullptr;
    // Elements are read by index until none is left. Each one joins mSubControls in layout order,
    // but only a tagged one can be looked up later; with a duplicate tag the last element wins.
    for (tez::UInt i = 0; list->getChild(i, element); ++i)
    {
        T* control = new T(this);
        control->loadXML(element);
        mSubControls.push_back(control);
        const tez::UTFString tag = tez::cXml::decodeUtf8(element->getAttribute("Tag"));
        if (!tag.empty())
            _byTag[tag] = control;
    }
}

void cUnion::loadXML(tez::iXml* _xml)
{
    try
    {
        tez::cPicture::loadXML(_xml);
        tez::fromString(mShowTime, _xml->getAttribute("ShowTime"));
        tez::fromString(mHideTime, _xml->getAttribute("HideTime"));
        loadList(_xml, "SubPictures", mSubPictures);
        loadList(_xml, "SubTexts", mSubTexts);
        loadList(_xml, "SubMultitexts", mSubMultitexts);
    }
    catch (...)
    {
        tez::rethrowTraced("cUnion::loadXML");
    }
}

void cUnion::setAlpha(const tez::Float& _alpha)
{
    try
    {
        tez::cPicture::setAlpha(_alpha);
        // Every control below gets the same value, so a child's own alpha is overwritten rather
        // than multiplied.
        setSubtreeAlpha(this, _alpha);
    }
    catch (...)
    {
        tez::rethrowTraced("cUnion::setAlpha");
    }
}

namespace
{
    template <typename T>
    T* findTagged(const std::map<tez::UTFString, T*>& _byTag, const tez::UTFString& _tag)
    {
        // find leaves the map unchanged and lets an unknown tag come back as null.
        const auto it = _byTag.find(_tag);
        return it == _byTag.end() ? nullptr : it->second;
    }
}

cClipPicture* cUnion::getSubPicture(const tez::UTFString& _tag) const
{
    return findTagged(mSubPictures, _tag);
}

tez::cTextLine* cUnion::getSubText(const tez::UTFString& _tag) const
{
    return findTagged(mSubTexts, _tag);
}

tez::cMultilineText* cUnion::getSubMultitext(const tez::UTFString& _tag) const
{
    return findTagged(mSubMultitexts, _tag);
}

template <typename T>
T* cUnion::require(const std::map<tez::UTFString, T*>& _byTag, const tez::UTFString& _tag, const char* _kind) const
{
    // Unlike the plain getters this never returns null: a missing tag throws. The layout name is
    // empty when loadXML was called without loadLayout.
    if (T* control = findTagged(_byTag, _tag))
        return control;
    const tez::String layout = mLayoutName.empty() ? tez::String("(an element)") : "'" + mLayoutName + "'";
    OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND,
                "Layout " + layout + " has no " + _kind + " tagged '" + _tag.asUTF8() + "'",
                "cUnion::require");
}

cClipPicture* cUnion::requireSubPicture(const tez::UTFString& _tag) const
{
    return require(mSubPictures, _tag, "sub-picture");
}

tez::cTextLine* cUnion::requireSubText(const tez::UTFString& _tag) const
{
    return require(mSubTexts, _tag, "sub-text");
}

tez::cMultilineText* cUnion::requireSubMultitext(const tez::UTFString& _tag) const
{
    return require(mSubMultitexts, _tag, "sub-multitext");
}

void cUnion::joinAbsoluteProcess()
{
    absoluteEnable();
    onParentAbsoluteEnabled();
}

void cUnion::reverse(tez::Float _interruptedTime, tez::Float _newTime)
{
    // Keeps the alpha continuous when the direction changes. A show of 0.4 s stopped at 0.1 s has
    // alpha 0.25; with a hide time of 0.2 s the hide starts at (1 - 0.25) * 0.2 = 0.15 s, where
    // its alpha is 1 - 0.75 = 0.25. An interrupted time of 0 would divide by zero, so the new
    // transform then starts at 0.
    mElapsed = _interruptedTime > 0 ? (1 - mElapsed / _interruptedTime) * _newTime : 0;
}

void cUnion::showAnimated(tez::Bool _enableAfter)
{
    // Stored before the state is checked, so a repeated call during a running show still decides
    // whether the union is enabled at its end.
    mEnableAfterShow = _enableAfter;
    switch (mTransformState)
    {
    case TRANSFORM_SHOWING:
        return;
    case TRANSFORM_HIDING:
        // The absolute tick is already running and the union already disabled, so only the time
        // and the state change.
        reverse(mHideTime, mShowTime);
        mTransformState = TRANSFORM_SHOWING;
        return;
    case TRANSFORM_IDLE:
        if (isOwnVisible())
        {
            endTransform(true);
            return;
        }
        show();
        disable();
        joinAbsoluteProcess();
        startTransform(true);
        // Applied at once, so that the union is not drawn at its old alpha before the first tick.
        transform(0);
        mElapsed = 0;
        mTransformState = TRANSFORM_SHOWING;
        return;
    }
}

void cUnion::hideAnimated()
{
    switch (mTransformState)
    {
    case TRANSFORM_HIDING:
        return;
    case TRANSFORM_SHOWING:
        reverse(mShowTime, mHideTime);
        mTransformState = TRANSFORM_HIDING;
        return;
    case TRANSFORM_IDLE:
        if (!isOwnVisible())
        {
            endTransform(false);
            return;
        }
        startTransform(false);
        disable();
        // Also under a parent that is not absolutely enabled: else the tick
        // never runs and the union stays visible, disabled and hiding.
        joinAbsoluteProcess();
        transform(1);
        mElapsed = 0;
        mTransformState = TRANSFORM_HIDING;
        return;
    }
}

void cUnion::absoluteProcess()
{
    tez::cPicture::absoluteProcess();
    if (mTransformState == TRANSFORM_IDLE)
        return;
    const bool showing = mTransformState == TRANSFORM_SHOWING;
    const tez::Float duration = showing ? mShowTime : mHideTime;
    mElapsed += mKit.getTime().getFrameTime();
    // Clamping makes the last step land exactly on 1 or 0. With a duration of 0 the elapsed time
    // becomes 0 too, and the check below ends the transform in this same tick.
    if (duration < mElapsed)
        mElapsed = duration;
    // A transform of no length ends at once at its end value.
    const tez::Float q = duration > 0 ? mElapsed / duration : 1;
    transform(showing ? q : 1 - q);
    if (mElapsed >= duration)
        finishTransform(showing);
}

void cUnion::finishTransform(bool _shown)
{
    // Set to idle before endTransform, so the state already reads as finished there.
    mTransformState = TRANSFORM_IDLE;
    endTransform(_shown);
    // Undoes joinAbsoluteProcess; the absolute tick is needed only while a transform runs.
    absoluteDisable();
    if (!_shown)
    {
        disable();
        hide();
    }
    else if (mEnableAfterShow)
        enable();
}

// Does nothing here. It is called with true for a show and false for a hide, but not when a
// running transform is reversed.
void cUnion::startTransform(tez::Bool)
{
}

void cUnion::transform(tez::Float _k)
{
    // _k runs from 0, hidden, to 1, fully shown; a hide passes falling values.
    setAlpha(_k);
}

// Does nothing here. It is also called, without a startTransform before it, when an idle union is
// already in the requested state.
void cUnion::endTransform(tez::Bool)
{
}
