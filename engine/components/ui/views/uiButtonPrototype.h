// The base of every button: a picture that follows the pointer through the UI
// input router with a four-state machine (disabled, normal, hover, pressed),
// raises five callbacks, plays a click and a hover sound through the sound
// service, can narrow its hit test to the set pixels of a mask, and takes part
// in deep processing: of several shown buttons under the pointer only the one
// with the greatest depth reacts, and only one of them accepts a press per UI
// frame. The picture of each state is chosen by setStatePicture, which the
// derived buttons fill.
//
// Press and release inside:   onUnhover, onPress (pressed) - onRelease, onHover, onClick (hover).
// Press inside, release outside: onUnhover, onPress (pressed) - onRelease, onUnhover (normal).
//
// The mouse handlers are bound while the button is enabled in its chain; the
// pointer is always the router's last pointer position in UI coordinates.
// Layout attributes: "IsDeepProcessing", "SoundOnUnclick", "TextureMask" and
// the child "Sounds" with "Click" and "Hover".
#pragma once

#include "resources/tezMask.h"
#include "uiPicture.h"
#include <OISMouse.h>

namespace tez
{
    enum eButtonState : Int
    {
        BS_NONE = -1,       // a new button before its first state change
        BS_DISABLED = 0,
        BS_NORMAL = 1,
        BS_HOVER = 2,
        BS_PRESSED = 3
    };

    // Whether the value is one of the four states.
    inline Bool isButtonState(Int _state)
    {
        return _state >= BS_DISABLED && _state <= BS_PRESSED;
    }

    // A button callback, taking the button; a null callback is skipped.
    typedef void (*fOnButton)(cView* _sender);

    class cButtonPrototype : public cPicture
    {
    public:
        // No state yet, deep processing on, sounds on.
        explicit cButtonPrototype(cView* _parent);
        // The clone of a prototype: the picture's copy with the state, the
        // callbacks, the sound names, the mask (shared), "SoundOnUnclick" and
        // the inactive flag; sounds on and the source's deep processing.
        cButtonPrototype(const cButtonPrototype& _other);

        // VT_BUTTON, for every button class.
        Int getType() override;
        // The picture's per-frame step.
        void process() override;
        // The picture's attributes, then "IsDeepProcessing" (absent: kept),
        // "SoundOnUnclick" (absent: kept), "TextureMask" (absent: no mask) and
        // the child "Sounds": when present both names are replaced, a missing
        // attribute giving no sound.
        void loadXML(iXml* _xml) override;
        // The picture's events, then a deep-processing button enters (leaves)
        // the deep-processing set.
        void showed() override;
        void hid() override;
        // State normal, the three mouse handlers bound, and hovered at once
        // when the pointer rests on the button.
        void enabled() override;
        // The handlers unbound, state disabled.
        void disabled() override;
        // The rotated rectangle, and with a mask the mask's pixel under the
        // point (mirroring and rotation undone).
        Bool pointInRect(const cVector2& _point) override;

        // Nothing when the state is the current one; otherwise shows the
        // state's picture (the disabled one while inactive) and stores it.
        virtual void setState(eButtonState _state);
        // Shows the picture of a state; the prototype has none.
        virtual void setStatePicture(eButtonState _state);

        // Getters return the member, setters only store.
        virtual fOnButton& getOnClick();
        virtual void setOnClick(const fOnButton& _callback);
        virtual fOnButton& getOnPress();
        virtual void setOnPress(const fOnButton& _callback);
        virtual fOnButton& getOnRelease();
        virtual void setOnRelease(const fOnButton& _callback);
        virtual fOnButton& getOnHover();
        virtual void setOnHover(const fOnButton& _callback);
        virtual fOnButton& getOnUnhover();
        virtual void setOnUnhover(const fOnButton& _callback);
        virtual Bool& getSoundOnUnclick();
        virtual void setSoundOnUnclick(const Bool& _onUnclick);
        virtual Bool& getSoundsEnabled();
        virtual void setSoundsEnabled(const Bool& _enabled);

        // The transitions; a frozen button ignores all four.
        // A press: the click sound (unless it plays on release), then pressed
        // with onUnhover and onPress, or disabled when the chain is not
        // enabled. An inactive button only shows its disabled picture.
        virtual void clicked();
        // The release after a press: onRelease; then (unless inactive) the
        // click sound when it plays on release, and hover with onHover and
        // onClick when the pointer is inside, else unhovered.
        virtual void unclicked();
        // Hover with onHover, then the hover sound while still hovered.
        virtual void hovered();
        // Normal with onUnhover.
        virtual void unhovered();

        eButtonState getState() const { return mState; }
        // An inactive button shows its disabled picture whatever its state and
        // takes no press; hover and release still run.
        void setInactive(const Bool& _inactive);
        Bool isInactive() const { return mIsInactive; }
        void setDeepProcessing(Bool _deepProcessing);
        Bool isDeepProcessing() const { return mIsDeepProcessing; }
        // An empty name releases the mask; another name than the held mask's
        // fetches that mask from the resource manager. A mask that cannot be
        // loaded is logged as an error and the button keeps no mask; a mask
        // without pixels tests like none.
        void setMask(const String& _name);
        // Takes the handle when it refers to another mask than the held one.
        void setMask(const MaskPtr& _mask);
        const MaskPtr& getMask() const { return mMask; }
        const String& getClickSound() const { return mClickSound; }
        const String& getHoverSound() const { return mHoverSound; }

        // The router's handlers; the owner is the button. Each returns true
        // when it consumed the event: moves always, press and release only
        // for the left button.
        static Bool onMouseMoved(cView* _owner, const OIS::MouseEvent& _event);
        static Bool onMousePressed(cView* _owner, const OIS::MouseEvent& _event, OIS::MouseButtonID _id);
        static Bool mouseReleased(cView* _owner, const OIS::MouseEvent& _event, OIS::MouseButtonID _id);

        // Whether _button is the shown deep-processing button under _point
        // with the greatest depth. The first answer of a UI frame is kept for
        // the rest of the frame, whatever point is asked later. Among equal
        // depths the button drawn in front (the newest) wins.
        static Bool isTopMostAt(cButtonPrototype* _button, const cVector2& _point);
        // The shown deep-processing button under the point with the greatest
        // depth; null when none.
        static cButtonPrototype* findTopMostAt(Float _x, Float _y);
        // The same, shown or not.
        static cButtonPrototype* findTopMost(const cVector2& _point);
        // Whether the button has the greatest depth of the deep-processing
        // set, wherever the pointer is.
        static Bool isTopMost(cButtonPrototype* _button);
        // Forgets the top-most answer and the press taken in this UI frame;
        // the UI frame calls it at its end.
        static void resetFrameState();

    protected:
        // Unbinds the handlers, leaves the deep-processing set and the
        // top-most cache, releases the mask.
        ~cButtonPrototype() override;

        // Shows the picture of the current state, or the disabled one while inactive.
        void refreshStatePicture();
        // The router's last pointer position; (0, 0) without a router.
        static cVector2 pointer();

        eButtonState mState = BS_NONE;
        fOnButton onClick = nullptr;
        fOnButton onHover = nullptr;
        fOnButton onUnhover = nullptr;
        fOnButton onPress = nullptr;
        fOnButton onRelease = nullptr;
        String mClickSound;
        String mHoverSound;
        MaskPtr mMask;
        Bool mSoundsEnabled = true;
        Bool mSoundOnUnclick = false;
        Bool mIsDeepProcessing = true;
        Bool mIsInactive = false;

    private:
        void bindHandlers();
        void unbindHandlers();
        // Hands the sound to the sound service when sounds are on and it has a name.
        void playSound(const String& _sound) const;
        void call(fOnButton _callback);
        Bool maskHit(const cVector2& _point);
        void followPointer();
        void takePress();
    };
}
