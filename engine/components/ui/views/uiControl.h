// The drawable element of the interface: a view with a visual state, a place
// on the screen (centre position, size, rotation, depth, alignment to a screen
// edge), a colour with alpha, mirror flags, a frame-animation clock and the
// sprite records the sprite batcher draws.
//
// Coordinates are UI units, y down. Positions are absolute: a child does not
// store an offset from its parent, but moving or re-depthing a control moves
// or re-depths its whole subtree by the same amount. Sprites are cached and
// rebuilt only when the changed flag is set; every shown control sits in the
// draw set (cUI), ordered by depth (greater depth in front), from which the UI
// frame collects the sprites.
#pragma once

#include "ui/uiSpriteElement.h"
#include "resources/tezMask.h"
#include "uiState.h"
#include "uiView.h"
#include <list>
#include <tuple>
#include <utility>

namespace tez
{
    class cControl : public cView, public cState
    {
    public:
        // Draw order: depth, then place, then creation serial.
        typedef std::tuple<Float, uint64_t, uint64_t> tDeepKey;
        struct DeepOrder
        {
            static tDeepKey of(const cControl* _control);
        };

        // A per-frame callback; returning true removes it.
        typedef Bool (*fProcessCallback)(cControl* _control);

        // Screen-alignment bits ("ScreenAlign" letters l, r, c, t, b, m).
        enum eScreenAlign : uint8_t
        {
            SA_LEFT = 1,
            SA_RIGHT = 2,
            SA_CENTER = 4,
            SA_TOP = 8,
            SA_BOTTOM = 16,
            SA_MIDDLE = 32
        };

        // Animation direction bits ("AnimFlow").
        enum eAnimFlow : UInt
        {
            AF_BOUNCE = 1,
            AF_FORWARD = 2,
            AF_BACKWARD = 4
        };

        // A hidden control under _parent; opaque when it is a root.
        explicit cControl(cView* _parent);
        // The clone of a prototype: a root (transparency 0) with the source's
        // look and place, fresh sprites and no process callbacks.
        cControl(const cControl& _other);
        // Takes the source's state, angle, position, size, render type,
        // animation time and flow, mirror and lighting settings and depth.
        cControl& operator=(const cControl& _other);

        Int getType() override;
        // The view's flags, then "Deep" (absent: 0, children follow),
        // "Position", "Size", "Angle" (degrees; absent: 0), "Tile",
        // "AlphaRef", "AnimPosition", "Color", "Alpha", "RenderType" (a
        // positive "Tile" adds the mirrored-repeat bit), "AnimFlow",
        // "InverceX", "InverceY", "DoubleAnimRender", "MultiSprites",
        // "LightingEnable", "LightTable", "Power", "AnimBlendTime",
        // "IsAniblend", "ScreenAlign"; then the state. Sets the changed flag.
        void loadXML(iXml* _xml) override;
        // Joins the draw set, then the view's event.
        void showed() override;
        // Leaves the draw set, then the view's event.
        void hid() override;
        // Rebuilds the sprites with the new root transparency.
        void parentTransparenty() override;
        // Nothing to do each frame beyond what a derived class does: a plain
        // control found here without work leaves the process walk.
        void process() override;
        // A class derived from a control may work in its own process: only a
        // plain control says it has nothing to do.
        Bool hasProcessWork() const override;

        // Getters return the member; setters store a differing value and set
        // the changed flag unless noted.
        virtual const Float& getAngle() const;
        virtual void setAngle(const Float& _angle);
        virtual const cVector2& getSize() const;
        virtual void setSize(const cVector2& _size);
        virtual const uint8_t& getAlphaRef() const;
        virtual void setAlphaRef(const uint8_t& _alphaRef);
        virtual const cVector2& getTile() const;
        virtual void setTile(const cVector2& _tile);
        virtual const Bool& getInverceX() const;
        virtual void setInverceX(const Bool& _inverce);
        virtual const Bool& getInverceY() const;
        virtual void setInverceY(const Bool& _inverce);
        virtual const Bool& getDoubleAnimRender() const;
        virtual void setDoubleAnimRender(const Bool& _double);
        virtual const Color& getColor() const;
        virtual void setColor(const Color& _color);
        virtual const Bool& getLightingEnable() const;
        virtual void setLightingEnable(const Bool& _enable);
        virtual const Int& getLightTable() const;
        virtual void setLightTable(const Int& _table);
        virtual const Float& getPower() const;
        virtual void setPower(const Float& _power);
        // Store only.
        virtual const Bool& getIsAniblend() const;
        virtual void setIsAniblend(const Bool& _aniblend);
        virtual const Float& getAnimBlend() const;
        virtual void setAnimBlend(const Float& _blend);
        virtual const Float& getAnimBlendTime() const;
        virtual void setAnimBlendTime(const Float& _time);
        // Moves the whole subtree by the same amount.
        virtual void setPosition(const cVector2& _position);
        virtual const UInt& getRenderType() const;
        virtual void setRenderType(const UInt& _renderType);
        virtual const UInt& getAnimFlow() const;
        virtual void setAnimFlow(const UInt& _flow);
        // The frame at the animation time: the last one at or past the end.
        virtual UInt getAnimFrame() const;
        // Moves the animation time to the start of the frame, unless the
        // frame is shown already.
        virtual void setAnimFrame(const UInt& _frame);
        virtual const Float& getAnimPosition() const;
        virtual void setAnimPosition(const Float& _position);
        // Shifts the whole subtree's depth by the same amount and keeps the
        // draw set ordered.
        virtual void setDeep(const Float& _deep);
        // Where the control stands among controls of equal depth, for drawing
        // and clicking: its creation serial unless setPlace moved it.
        uint64_t getPlace() const { return mPlace != 0 ? mPlace : getSerial(); }
        // Puts the control and the controls under it now at _place (a serial
        // from cView::reservePlace) among equal depths, as if they had been
        // made when the place was reserved; controls made under it later
        // keep their own serial. Keeps the draw set ordered.
        void setPlace(uint64_t _place);
        // The colour's alpha.
        virtual Float getAlpha() const;
        // Clamped to 0..1.
        virtual void setAlpha(const Float& _alpha);
        // Does nothing.
        virtual void setScreenAlign(const uint8_t& _align);
        virtual const uint8_t& getScreenAlign() const;
        // Whether the point (UI coordinates) lies inside the rotated
        // rectangle, edges included.
        virtual Bool pointInRect(const cVector2& _point);
        // Raised by a rebuild while a non-looping animation is past its end.
        virtual void onAnimationEnd();
        // Rebuilds the sprites when the changed flag is set, then clears it.
        virtual void makeTransform();
        // Fills one record for frame _frame, every vertex alpha multiplied by _alpha.
        virtual void makeSprite(sSpriteElement& _sprite, UInt _frame, Float _alpha);
        // One record, or up to nine for a nine-part frame.
        virtual void makeSprites(tSpriteElementVector& _sprites, UInt _frame, Float _alpha);

        // The state's setting; a picture that plays its animation is walked by
        // the process walk.
        void setPlayAnimation(Bool _play) override;
        // The state's mesh; a new mesh resets the animation blend.
        void setMesh(Ogre::ResourcePtr _mesh) override;
        // A control holds no skeleton through this path: does nothing.
        void setAnimation(Ogre::ResourcePtr _skeleton) override;

        const cVector2& getPosition() const { return mPosition; }
        void setPosition(Float _x, Float _y);
        void move(const cVector2& _offset);
        // Size and centre of the rectangle.
        void setRect(const cRect& _rect);
        const Float& getDeep() const { return mDeep; }
        // The centre on the screen: the position, or, with alignment bits, the
        // position as an offset from the chosen edge or centre of the visible
        // UI area.
        void getAlignedPosition(cVector2& _out) const;
        // The unrotated rectangle around the aligned position.
        cRect getRect() const;
        // Rebuilds when needed; the single sprite, or the first of the list of
        // a multi-sprite control.
        const sSpriteElement& getSprite();
        // Rebuilds when needed; the sprite list of a multi-sprite control.
        const tSpriteElementVector& getSprites();
        // The next frame's record while "DoubleAnimRender" cross-fades.
        const sSpriteElement& getSecondSprite() const { return mSecondSprite; }
        // Advances the animation time by _dt along the animation flow.
        void rollAnimation(Float _dt);
        Bool isInDrawSet() const;
        // How often, since the program started, a control's records may have
        // moved or gone: a control was destroyed, or a rebuild left its sprite
        // list at another place or length. What holds the records' addresses
        // (the sprite batcher) must not read them after a move.
        static uint64_t getSpriteMoves() { return msSpriteMoves; }
        // Draws the sprite list: "MultiSprites" or edge offsets.
        Bool isMultiSprite() const { return mMultiSprites || mHasOffsets; }

        // Appends a per-frame callback; runProcessCallbacks calls them in order
        // and drops each one that returns true.
        void addProcessCallback(fProcessCallback _callback);
        void runProcessCallbacks();
        Bool hasProcessCallbacks() const { return !mProcessCallbacks.empty(); }

        // Pixel collision of two controls through their masks (unrotated,
        // unaligned rectangles). Without both masks: true. A missing mask
        // counts as solid everywhere.
        static Bool collide(const cControl* _control1, const cControl* _control2, const MaskPtr _mask1,
                            const MaskPtr _mask2);

    protected:
        // Leaves the draw set (its subtree is told it is hidden).
        ~cControl() override;

        // _t brought into 0..length: wrapped with looping, clamped without.
        Float wrapAnimPosition(Float _t) const;
        // _frame, wrapped with looping, else at most the last frame.
        UInt nextFrameIndex(UInt _frame) const;
        // One step of the position and depth walks over the subtree.
        void moveBy(const cVector2& _offset);
        void addDeep(Float _offset);
        // Counts a move of the records when the sprite list, which started at
        // _data with _size records before a rebuild, no longer does.
        void noteSpriteListMove(const sSpriteElement* _data, size_t _size);

        Float mAngle = 0;
        cVector2 mPosition;
        cVector2 mSize{1, 1};
        cVector2 mTile;
        UInt mRenderType = RF_DEFAULT;
        uint8_t mAlphaRef = 0;
        sSpriteElement mSprite;
        tSpriteElementVector mSpriteList;
        sSpriteElement mSecondSprite;
        Float mAnimPosition = 0;
        std::list<fProcessCallback> mProcessCallbacks;
        Bool mInverceX = false;
        Bool mInverceY = false;
        Bool mDoubleAnimRender = false;
        Bool mMultiSprites = false;
        Bool mLightingEnable = false;
        Int mLightTable = 0;
        Float mPower = 0;
        Color mColor = Color::White;
        Float mAnimBlend = 0;
        Float mAnimBlendTime = 0.15f;
        Bool mIsAniblend = false;
        UInt mAnimFlow = AF_FORWARD;
        uint8_t mScreenAlign = 0;
        Float mDeep = 0;
        uint64_t mPlace = 0;

    private:
        template <typename T>
        void setChanged(T& _member, const T& _value);
        void readPlacement(iXml* _xml);
        void readLook(iXml* _xml);
        void readScreenAlign(const String& _letters);
        void makeNinePart(tSpriteElementVector& _sprites, UInt _frame, Float _alpha);
        // Calls _step on every child control; a plain view child passes the
        // walk on to its own children.
        template <typename F>
        void forEachChildControl(F _step);

        static uint64_t msSpriteMoves;
    };

    // The shown controls in draw order.
    typedef tKeyedSet<cControl::tDeepKey, cControl, cControl::DeepOrder> tDrawSet;

    inline cControl::tDeepKey cControl::DeepOrder::of(const cControl* _control)
    {
        return tDeepKey(_control->getDeep(), _control->getPlace(), _control->getSerial());
    }
}
