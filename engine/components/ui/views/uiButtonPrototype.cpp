/*
 * Turns pointer events into button states, pictures, sounds and callbacks. Enabling a button binds
 * three static handlers to the input router; they lead to followPointer, takePress and unclicked,
 * which move the state between normal, hover and pressed. Derived buttons supply only the picture,
 * through setStatePicture. Buttons with deep processing also share a set of shown buttons and a
 * per-frame record, so that just the front one under the pointer reacts. That record has to be
 * cleared by resetFrameState for each UI frame, or its answers go stale.
 */
#include "uiButtonPrototype.h"

#include "resources/tezResourceManager.h"
#include "sound/tezSoundManager.h"
#include "ui/input/uiInputManager.h"
#include "ui/uiLogicUI.h"
#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezLog.h"
#include "utils/tezMath2d.h"
#include "utils/tezXml.h"
#include <OgreException.h>
#include <algorithm>
#include <functional>
#include <map>

namespace tez
{
    namespace
    {
        // The deep-processing set: every deep-processing button shown and not
        // hidden since, by creation serial.
        typedef std::map<uint64_t, cButtonPrototype*> tDeepSet;

        tDeepSet& deepSet()
        {
            // A function-local static exists from the first call on, so a button created during
            // static initialisation can already use it.
            static tDeepSet buttons;
            return buttons;
        }

        // What deep processing remembers for the rest of a UI frame.
        struct sFrameState
        {
            // A null topMost with topMostKnown set is a valid answer: no deep-processing button
            // lies under the pointer. The separate flag keeps that case from being searched again.
            cButtonPrototype* topMost = nullptr;
            Bool topMostKnown = false;
            // Set once a deep-processing button has taken a press; the others then ignore presses
            // until the reset.
            Bool pressTaken = false;
        };

        sFrameState& frameState()
        {
            static sFrameState state;
            return state;
        }

        // The member of the deep-processing set drawn in front (the greatest
        // draw key) among those _accept lets through; null when none.
        cButtonPrototype* deepest(const std::function<Bool(cButtonPrototype*)>& _accept)
        {
            // The test runs only on candidates that would beat the current best: with keys 3, 7
            // and 5, all let through, the last is skipped untested. The comparison is strict, so
            // of two equal keys the button created first wins. _accept must not show or hide
            // buttons, since that would change the set during the loop.
            cButtonPrototype* best = nullptr;
            cControl::tDeepKey bestKey;
            for (const auto& entry : deepSet())
            {
                cButtonPrototype* button = entry.second;
                const cControl::tDeepKey key = cControl::DeepOrder::of(button);
                if ((!best || key > bestKey) && _accept(button))
                {
                    best = button;
                    bestKey = key;
                }
            }
            return best;
        }

        // A mask pixel along one axis: the distance from the rectangle's edge
        // scaled onto the mask, kept inside it.
        UInt maskIndex(Float _fromEdge, Float _size, UInt _maskSize)
        {
            // A rectangle without extent has no position to scale, and the division below needs a
            // positive size.
            if (!(_size > 0))
                return 0;
            // Scaled to the last index, not to the count: with a size of 200 and 101 mask pixels,
            // 50 from the edge gives 50 * 100 / 200 = 25, and the far edge gives 100. The clamp
            // catches points that rounding in the rotation puts just outside. The mask size must
            // not be 0, since the unsigned subtraction would wrap; pointInRect sees to that.
            const Float index = _fromEdge * Float(_maskSize - 1) / _size;
            return UInt(std::min(Float(_maskSize - 1), std::max(0.0f, index)));
        }

        cButtonPrototype* asButton(cView* _owner)
        {
            // The cast is unchecked. It holds because bindHandlers registers the handlers with the
            // button itself as their owner.
            return static_cast<cButtonPrototype*>(_owner);
        }
    }

    cButtonPrototype::cButtonPrototype(cView* _parent) : cPicture(_parent)
    {
        // The reset function is static and the same for each button, so registering it again from
        // another constructor changes nothing.
        cLogicUI::setFrameReset(&cButtonPrototype::resetFrameState);
    }

    cButtonPrototype::cButtonPrototype(const cButtonPrototype& _other)
        : cPicture(_other),
          mState(_other.mState),
          onClick(_other.onClick),
          onHover(_other.onHover),
          onUnhover(_other.onUnhover),
          onPress(_other.onPress),
          onRelease(_other.onRelease),
          mClickSound(_other.mClickSound),
          mHoverSound(_other.mHoverSound),
          mMask(_other.mMask),
          mSoundOnUnclick(_other.mSoundOnUnclick),
          mIsInactive(_other.mIsInactive)
    {
        // Goes through the setter instead of the initialiser list, so that a copy that is already
        // visible also enters the deep-processing set, under its own serial.
        setDeepProcessing(_other.mIsDeepProcessing);
        cLogicUI::setFrameReset(&cButtonPrototype::resetFrameState);
    }

    cButtonPrototype::~cButtonPrototype()
    {
        try
        {
            // Unbinds the handlers so that the router keeps none for a dead button. The qualified
            // call names this class's version, and the virtual calls it leads to also stop here,
            // because the derived part is already gone.
            cButtonPrototype::disabled();
            // Erased whatever the deep-processing flag says; erasing an absent serial does
            // nothing.
            deepSet().erase(getSerial());
            // The cached pointer must not outlive the button. topMostKnown stays set, so no
            // deep-processing button counts as the front one until the next reset.
            if (frameState().topMost == this)
                frameState().topMost = nullptr;
            mMask.reset();
        }
        catch (...)
        {
            // A destructor must not throw: the trace goes to the log.
            try
            {
                rethrowTraced("cButtonPrototype::~cButtonPrototype()");
            }
            catch (const String& _trace)
            {
                log::error(_trace);
            }
        }
    }

    Int cButtonPrototype::getType()
    {
        return VT_BUTTON;
    }

    void cButtonPrototype::process()
    {
        try
        {
            cPicture::process();
        }
        catch (...)
        {
            rethrowTraced("void cButtonPrototype::process()");
        }
    }

    void cButtonPrototype::loadXML(iXml* _xml)
    {
        try
        {
            cPicture::loadXML(_xml);
            // Read into a local that starts with the current value, so an absent attribute keeps
            // it. Reading straight into the member would make the setter see no change and leave
            // the set as it was.
            Bool deepProcessing = mIsDeepProcessing;
            fromString(deepProcessing, _xml->getAttribute("IsDeepProcessing"));
            setDeepProcessing(deepProcessing);
            fromString(mSoundOnUnclick, _xml->getAttribute("SoundOnUnclick"));
            // Unlike the flags above, an empty name is not ignored: it removes a mask set earlier.
            setMask(_xml->getAttribute("TextureMask"));
            iXml* sounds = nullptr;
            if (_xml->getChild("Sounds", sounds))
            {
                // Both names are replaced once the child exists, so leaving one attribute empty
                // silences that sound.
                mClickSound = sounds->getAttribute("Click");
                mHoverSound = sounds->getAttribute("Hover");
            }
        }
        catch (...)
        {
            rethrowTraced("void cButtonPrototype::loadXML(iXML* xml_doc)");
        }
    }

    void cButtonPrototype::showed()
    {
        cPicture::showed();
        // Keyed by serial, so showing a button twice still leaves a single entry.
        if (mIsDeepProcessing)
            deepSet()[getSerial()] = this;
    }

    void cButtonPrototype::hid()
    {
        cPicture::hid();
        if (mIsDeepProcessing)
            deepSet().erase(getSerial());
    }

    void cButtonPrototype::enabled()
    {
        cPicture::enabled();
        setState(BS_NORMAL);
        // Bound before the pointer is followed: if the hover callback disables the button, it
        // finds the handlers in place and removes them. Binding afterwards would leave a disabled
        // button listening.
        bindHandlers();
        // What a move would do: a button enabled under the pointer is hovered at once.
        followPointer();
        if (!pointInRect(pointer()))
        {
            // setState does nothing when the state is already normal, and so would not bring up
            // the disabled picture of an inactive button; hence the explicit call below.
            setState(BS_NORMAL);
            if (mIsInactive)
                setStatePicture(BS_DISABLED);
        }
    }

    void cButtonPrototype::disabled()
    {
        try
        {
            cPicture::disabled();
            unbindHandlers();
            setState(BS_DISABLED);
        }
        catch (...)
        {
            rethrowTraced("void cButtonPrototype::disabled()");
        }
    }

    void cButtonPrototype::bindHandlers()
    {
        cInputManagerUI* router = cInputManagerUI::getInstance();
        if (!router)
            return;
        // Each handler is bound only if it is not bound yet, so a repeated enable does not make
        // one event arrive twice.
        if (!router->isMouseMoveBinded(this, &cButtonPrototype::onMouseMoved))
            router->bindMouseMove(this, &cButtonPrototype::onMouseMoved);
        if (!router->isMousePressBinded(this, &cButtonPrototype::onMousePressed))
            router->bindMousePress(this, &cButtonPrototype::onMousePressed);
        if (!router->isMouseReleaseBinded(this, &cButtonPrototype::mouseReleased))
            router->bindMouseRelease(this, &cButtonPrototype::mouseReleased);
    }

    void cButtonPrototype::unbindHandlers()
    {
        cInputManagerUI* router = cInputManagerUI::getInstance();
        if (!router)
            return;
        // Checked one by one, since disabled() may run on a button that was never enabled, and
        // runs once more from the destructor.
        if (router->isMouseMoveBinded(this, &cButtonPrototype::onMouseMoved))
            router->unbindMouseMove(this, &cButtonPrototype::onMouseMoved);
        if (router->isMousePressBinded(this, &cButtonPrototype::onMousePressed))
            router->unbindMousePress(this, &cButtonPrototype::onMousePressed);
        if (router->isMouseReleaseBinded(this, &cButtonPrototype::mouseReleased))
            router->unbindMouseRelease(this, &cButtonPrototype::mouseReleased);
    }

    Bool cButtonPrototype::pointInRect(const cVector2& _point)
    {
        try
        {
            // The rectangle is tested first, so the mask is consulted only for points inside it.
            if (!cPicture::pointInRect(_point))
                return false;
            // A mask without pixels (its file was damaged) narrows nothing.
            if (!mMask || mMask->getWidth() == 0 || mMask->getHeight() == 0)
                return true;
            return maskHit(_point);
        }
        catch (...)
        {
            rethrowTraced("Bool cButtonPrototype::pointInRect(const Vector2& pnt)");
        }
    }

    Bool cButtonPrototype::maskHit(const cVector2& _point)
    {
        cVector2 centre;
        // The mask is looked up relative to this point, around which the picture is rotated and
        // mirrored.
        getAlignedPosition(centre);
        // Into the picture's own frame: the rotation undone first, then the
        // mirroring, the reverse of how the sprite is built.
        cVector2 local = rotateVector(cVector2(_point.x - centre.x, _point.y - centre.y), -mAngle);
        // On a mirrored picture, a point 30 units right of the centre looks up the mask 30 units
        // left of it.
        if (mInverceX)
            local.x = -local.x;
        if (mInverceY)
            local.y = -local.y;
        const cVector2& size = getSize();
        // Adding half the size turns an offset from the centre into a distance from the left edge:
        // with a width of 200, -100 becomes 0 and 100 becomes 200.
        const UInt x = maskIndex(local.x + size.x * 0.5f, size.x, mMask->getWidth());
        const UInt y = maskIndex(local.y + size.y * 0.5f, size.y, mMask->getHeight());
        return mMask->isSet(x, y);
    }

    void cButtonPrototype::setState(eButtonState _state)
    {
        try
        {
            // A repeated state does not touch the picture; callers that need it redrawn use
            // setStatePicture or refreshStatePicture directly.
            if (_state == mState)
                return;
            // An inactive button keeps tracking its real state but shows the disabled picture. The
            // picture comes before the assignment, so if it throws, the old state stays in force.
            setStatePicture(mIsInactive ? BS_DISABLED : _state);
            mState = _state;
        }
        catch (...)
        {
            rethrowTraced("cButtonPrototype::setState");
        }
    }

    // Empty here: the prototype has no pictures per state. Derived buttons override it.
    void cButtonPrototype::setStatePicture(eButtonState)
    {
    }

    void cButtonPrototype::refreshStatePicture()
    {
        // Goes past the equality check of setState, for cases where the picture may be out of step
        // although the state is not.
        setStatePicture(mIsInactive ? BS_DISABLED : mState);
    }

    // The getters hand out references to the members, so a change made through one takes effect
    // without the setter.
    fOnButton& cButtonPrototype::getOnClick() { return onClick; }
    void cButtonPrototype::setOnClick(const fOnButton& _callback) { onClick = _callback; }
    fOnButton& cButtonPrototype::getOnPress() { return onPress; }
    void cButtonPrototype::setOnPress(const fOnButton& _callback) { onPress = _callback; }
    fOnButton& cButtonPrototype::getOnRelease() { return onRelease; }
    void cButtonPrototype::setOnRelease(const fOnButton& _callback) { onRelease = _callback; }
    fOnButton& cButtonPrototype::getOnHover() { return onHover; }
    void cButtonPrototype::setOnHover(const fOnButton& _callback) { onHover = _callback; }
    fOnButton& cButtonPrototype::getOnUnhover() { return onUnhover; }
    void cButtonPrototype::setOnUnhover(const fOnButton& _callback) { onUnhover = _callback; }
    Bool& cButtonPrototype::getSoundOnUnclick() { return mSoundOnUnclick; }
    void cButtonPrototype::setSoundOnUnclick(const Bool& _onUnclick) { mSoundOnUnclick = _onUnclick; }
    Bool& cButtonPrototype::getSoundsEnabled() { return mSoundsEnabled; }
    void cButtonPrototype::setSoundsEnabled(const Bool& _enabled) { mSoundsEnabled = _enabled; }

    // Taken by value, so a callback that replaces the button's callback while running does not
    // alter the one being run.
    void cButtonPrototype::call(fOnButton _callback)
    {
        if (_callback)
            _callback(this);
    }

    void cButtonPrototype::playSound(const String& _sound) const
    {
        if (!mSoundsEnabled || _sound.empty())
            return;
        // Without a sound manager the button simply stays silent.
        if (iSoundManager* sounds = iSoundManager::getInstance())
            sounds->playSound(_sound);
    }

    void cButtonPrototype::clicked()
    {
        try
        {
            if (isFrozen())
                return;
            if (mIsInactive)
            {
                // An inactive button only has its picture confirmed: no sound, no state change and
                // no callback.
                setStatePicture(BS_DISABLED);
                return;
            }
            // mSoundOnUnclick moves the one click sound from the press to the release; it never
            // plays at both.
            if (!mSoundOnUnclick)
                playSound(mClickSound);
            if (!isEnabledInChain())
            {
                setState(BS_DISABLED);
                return;
            }
            // The state is set before the callbacks so that they already find the button pressed.
            // onUnhover closes the hover before onPress, and unclicked opens it again with onHover
            // if the pointer is still there.
            setState(BS_PRESSED);
            call(onUnhover);
            call(onPress);
        }
        catch (...)
        {
            rethrowTraced("void cButtonPrototype::clicked()");
        }
    }

    void cButtonPrototype::unclicked()
    {
        try
        {
            if (isFrozen())
                return;
            // Called wherever the pointer is at the release, so code that reacted to onPress is
            // told about the end even when no click follows.
            call(onRelease);
            if (mIsInactive)
            {
                setStatePicture(BS_DISABLED);
                return;
            }
            if (mSoundOnUnclick)
                playSound(mClickSound);
            // A release away from the button is no click: it goes back to normal without onHover
            // and onClick.
            if (!pointInRect(pointer()))
            {
                unhovered();
                return;
            }
            setState(BS_HOVER);
            call(onHover);
            // Last on purpose of order: nothing here runs after onClick, so whatever state the
            // callback gives the button stands.
            call(onClick);
        }
        catch (...)
        {
            rethrowTraced("void cButtonPrototype::unclicked()");
        }
    }

    void cButtonPrototype::hovered()
    {
        try
        {
            if (isFrozen())
                return;
            setState(BS_HOVER);
            // setState returns early when the button is already hovered, so the disabled picture
            // is set again for that case.
            if (mIsInactive)
                setStatePicture(BS_DISABLED);
            call(onHover);
            // The callback may have moved the button out of the hover state.
            if (mState == BS_HOVER)
                playSound(mHoverSound);
        }
        catch (...)
        {
            rethrowTraced("void cButtonPrototype::hovered()");
        }
    }

    void cButtonPrototype::unhovered()
    {
        try
        {
            if (isFrozen())
                return;
            setState(BS_NORMAL);
            call(onUnhover);
            // Set after the callback for the same reason as in hovered: setState may have returned
            // without touching the picture.
            if (mIsInactive)
                setStatePicture(BS_DISABLED);
        }
        catch (...)
        {
            rethrowTraced("void cButtonPrototype::unhovered()");
        }
    }

    void cButtonPrototype::setInactive(const Bool& _inactive)
    {
        try
        {
            // Only the flag and the picture change; mState is kept, so clearing the flag later
            // brings back the picture of the state the button is then in.
            mIsInactive = _inactive;
            refreshStatePicture();
        }
        catch (...)
        {
            rethrowTraced("void cButtonPrototype::setInactive( const Bool& v )");
        }
    }

    void cButtonPrototype::setDeepProcessing(Bool _deepProcessing)
    {
        if (_deepProcessing == mIsDeepProcessing)
            return;
        mIsDeepProcessing = _deepProcessing;
        // A hidden button only stores the flag and joins the set when showed() runs. A visible one
        // has to be added or removed here, since showed() will not come again for it.
        if (!isVisible())
            return;
        if (mIsDeepProcessing)
            deepSet()[getSerial()] = this;
        else
            deepSet().erase(getSerial());
    }

    void cButtonPrototype::setMask(const String& _name)
    {
        if (_name.empty())
        {
            mMask.reset();
            return;
        }
        // The mask already in use has this name, so it is kept without asking the resource manager
        // again.
        if (mMask && mMask->getName() == _name)
            return;
        try
        {
            mMask = iResourceManager::getInstance()->getMask(_name);
        }
        catch (const Ogre::Exception& _error)
        {
            // A hit-test mask only narrows the rectangle: without it the button still works.
            mMask.reset();
            log::error("button mask '" + _name + "' cannot be loaded: " + _error.getDescription());
        }
    }

    void cButtonPrototype::setMask(const MaskPtr& _mask)
    {
        // Compares the objects, not the names; a null pointer removes the mask.
        if (_mask.get() != mMask.get())
            mMask = _mask;
    }

    cVector2 cButtonPrototype::pointer()
    {
        const cInputManagerUI* router = cInputManagerUI::getInstance();
        // Without a router a default vector stands in, so callers need no check of their own.
        return router ? router->getPointerPosition() : cVector2();
    }

    Bool cButtonPrototype::onMouseMoved(cView* _owner, const OIS::MouseEvent&)
    {
        asButton(_owner)->followPointer();
        return true;
    }

    void cButtonPrototype::followPointer()
    {
        // The position is read once, so that the rectangle test and the search for the front
        // button use the same point.
        const cVector2 point = pointer();
        if (!pointInRect(point))
        {
            // A pressed button stays pressed until the release.
            if (mState == BS_HOVER)
                unhovered();
            return;
        }
        if (mState == BS_PRESSED)
            return;
        // Buttons without deep processing count as in front and react even when they overlap. If
        // two deep-processing buttons lie under the pointer, the rear one leaves the hover state
        // and the front one enters it.
        const Bool inFront = !mIsDeepProcessing || isTopMostAt(this, point);
        if (mState == BS_HOVER)
        {
            if (!inFront)
                unhovered();
            return;
        }
        if (inFront)
            hovered();
        else
            unhovered();
    }

    Bool cButtonPrototype::onMousePressed(cView* _owner, const OIS::MouseEvent&, OIS::MouseButtonID _id)
    {
        // Only the left button operates a button; the others are reported as not handled.
        if (_id != OIS::MB_Left)
            return false;
        asButton(_owner)->takePress();
        return true;
    }

    void cButtonPrototype::takePress()
    {
        const cVector2 point = pointer();
        if (!pointInRect(point))
            return;
        if (mIsDeepProcessing)
        {
            // pressTaken is tested first, which spares the search once the press is gone.
            if (frameState().pressTaken || !isTopMostAt(this, point))
                return;
            // Set before clicked(), so it already holds while the callbacks run, whatever they
            // show, hide or destroy.
            frameState().pressTaken = true;
        }
        clicked();
    }

    Bool cButtonPrototype::mouseReleased(cView* _owner, const OIS::MouseEvent&, OIS::MouseButtonID _id)
    {
        try
        {
            if (_id != OIS::MB_Left)
                return false;
            cButtonPrototype* button = asButton(_owner);
            // Only the pressed button reacts, and the pointer is not tested here, so a press ends
            // even when the release happens elsewhere.
            if (button->mState == BS_PRESSED)
                button->unclicked();
            return true;
        }
        catch (...)
        {
            rethrowTraced("cButtonPrototype::mouseReleased");
        }
    }

    Bool cButtonPrototype::isTopMostAt(cButtonPrototype* _button, const cVector2& _point)
    {
        sFrameState& frame = frameState();
        // The search runs once per frame, for the first point asked about; later calls get that
        // answer whatever point they pass.
        if (!frame.topMostKnown)
        {
            frame.topMost = findTopMostAt(_point.x, _point.y);
            frame.topMostKnown = true;
        }
        return _button == frame.topMost;
    }

    cButtonPrototype* cButtonPrototype::findTopMostAt(Float _x, Float _y)
    {
        const cVector2 point(_x, _y);
        return deepest([&point](cButtonPrototype* _candidate) {
            return _candidate->isVisible() && _candidate->pointInRect(point);
        });
    }

    cButtonPrototype* cButtonPrototype::findTopMost(const cVector2& _point)
    {
        // Tests the point only; unlike findTopMostAt it does not ask for visibility, and it
        // neither reads nor fills the per-frame record.
        return deepest([&_point](cButtonPrototype* _candidate) { return _candidate->pointInRect(_point); });
    }

    Bool cButtonPrototype::isTopMost(cButtonPrototype* _button)
    {
        // Compares against the whole set regardless of the pointer, so a button outside the set is
        // never the front one.
        return _button == deepest([](cButtonPrototype*) { return true; });
    }

    void cButtonPrototype::resetFrameState()
    {
        // Clears the three fields together, so the next question searches afresh and a new press
        // can be taken.
        frameState() = sFrameState();
    }
}
