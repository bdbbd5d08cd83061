/*
 * Holds a drawable control's place, look and animation time and turns them into sprite records on
 * demand. Most setters only store a value and raise mChanged; getSprite and getSprites go through
 * makeTransform, which rebuilds the records while that flag is set and then clears it. Moves,
 * depth and place are passed down to the child controls, whose coordinates are absolute. Depth and
 * place also form the key of the shared draw set, so they must change through setDeep and
 * setPlace. Hit tests work on the screen-aligned position, not on the stored one.
 */
#include "uiControl.h"

#include "ui/uiSpriteManager.h"
#include "ui/uiUI.h"
#include "uiSpriteFrame.h"
#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezMath2d.h"
#include "utils/tezXml.h"
#include <OgreMath.h>
#include <algorithm>
#include <cmath>
#include <typeinfo>

namespace tez
{
    // Grows when a rebuild changes a sprite list's storage or length and when a control is
    // destroyed. A pointer to sprite records kept from an older count may no longer be valid.
    uint64_t cControl::msSpriteMoves = 0;

    namespace
    {
        // Changes _control's draw key (its depth or place) through _change:
        // the draw set is ordered by that key, so the control leaves it
        // before and comes back after, when it was drawn or is visible.
        template <typename tChange>
        void changeDrawKey(cControl& _control, tChange _change)
        {
            tDrawSet& drawSet = cUI::getDrawSet();
            // The erase has to come before _change: an ordered set finds its entry by the key, so
            // with the key already altered the entry could be missed and left in the wrong order.
            const Bool wasDrawn = drawSet.erase(&_control) != 0;
            _change();
            if (wasDrawn || _control.isVisible())
                drawSet.insert(&_control);
        }

        // The visible UI area's corners: the batcher's mapping, or the
        // windowed mapping while no batcher exists.
        void visibleArea(cVector2& _topLeft, cVector2& _bottomRight)
        {
            static const cScreenMapping windowed;
            const cSpriteManager* batcher = cSpriteManager::getInstance();
            _topLeft = batcher ? batcher->getVisibleTopLeft() : windowed.getVisibleTopLeft();
            _bottomRight = batcher ? batcher->getVisibleBottomRight() : windowed.getVisibleBottomRight();
        }

        // One aligned coordinate: the first matching bit picks the edge or centre.
        Float alignAxis(Float _p, uint8_t _align, uint8_t _lowBit, uint8_t _highBit, uint8_t _centreBit,
                        Float _low, Float _high)
        {
            // With an area from 0 to 800 and _p = 10 the low edge gives 10, the high edge 810 and
            // the centre 410. A control meant to sit inside the high edge therefore needs a
            // negative _p.
            if (_align & _lowBit)
                return _low + _p;
            if (_align & _highBit)
                return _high + _p;
            if (_align & _centreBit)
                return (_high + _low) * 0.5f + _p;
            return _p;
        }

        // The mask pixel over a control's extent along one axis, clamped into the mask.
        UInt maskPixel(Float _coordinate, Float _edge, Float _size, UInt _maskSize)
        {
            // Keeps the division below from a zero size and _maskSize - 1 from wrapping around.
            if (_size <= 0 || _maskSize == 0)
                return 0;
            // For a size of 100 and a mask of 51 pixels, a point 40 past the edge gives 50 * 40 /
            // 100 = 20. The lower clamp comes before the cast, because converting a negative float
            // to an unsigned integer is undefined.
            const Float pixel = std::max(0.0f, (Float(_maskSize) - 1) * (_coordinate - _edge) / _size);
            return std::min(UInt(pixel), _maskSize - 1);
        }

        // A missing mask is solid everywhere.
        Bool maskSolid(const MaskPtr& _mask, const cControl& _control, Float _x, Float _y)
        {
            if (!_mask)
                return true;
            const cVector2& position = _control.getPosition();
            const cVector2& size = _control.getSize();
            // The position is the centre, so half the size leads to the edge from which the mask
            // is counted.
            return _mask->isSet(maskPixel(_x, position.x - size.x * 0.5f, size.x, _mask->getWidth()),
                                maskPixel(_y, position.y - size.y * 0.5f, size.y, _mask->getHeight()));
        }
    }

    // Raises the flag only for a real difference, so a setter called every frame with the same
    // value causes no rebuild.
    template <typename T>
    void cControl::setChanged(T& _member, const T& _value)
    {
        if (_member == _value)
            return;
        _member = _value;
        mChanged = true;
    }

    // Calls _step on the nearest controls below this one. Plain views in between are passed
    // through, but the walk stops at each control found: the steps used here recurse into that
    // control's own children, and going deeper would apply an offset to the grandchildren twice.
    template <typename F>
    void cControl::forEachChildControl(F _step)
    {
        struct sWalk
        {
            static void into(cView& _view, F& _step)
            {
                _view.getChildren().forEach([&_step](cView* _child) {
                    if (cControl* control = dynamic_cast<cControl*>(_child))
                        _step(*control);
                    else
                        into(*_child, _step);
                });
            }
        };
        sWalk::into(*this, _step);
    }

    // A function try block, so that a failure in the base constructor is traced too.
    cControl::cControl(cView* _parent)
    try : cView(_parent)
    {
        setTransparency(1);
    }
    catch (...)
    {
        rethrowTraced("cControl::cControl");
    }

    // The process callbacks and the built sprite records are left out of the list: a copy starts
    // without callbacks and builds records of its own.
    cControl::cControl(const cControl& _other)
        : cView(_other),
          cState(_other),
          mAngle(_other.mAngle),
          mPosition(_other.mPosition),
          mSize(_other.mSize),
          mTile(_other.mTile),
          mRenderType(_other.mRenderType),
          mAlphaRef(_other.mAlphaRef),
          mAnimPosition(_other.mAnimPosition),
          mInverceX(_other.mInverceX),
          mInverceY(_other.mInverceY),
          mDoubleAnimRender(_other.mDoubleAnimRender),
          mMultiSprites(_other.mMultiSprites),
          mLightingEnable(_other.mLightingEnable),
          mLightTable(_other.mLightTable),
          mPower(_other.mPower),
          mColor(_other.mColor),
          mAnimBlendTime(_other.mAnimBlendTime),
          mIsAniblend(_other.mIsAniblend),
          mAnimFlow(_other.mAnimFlow),
          mScreenAlign(_other.mScreenAlign),
          mDeep(_other.mDeep)
    {
    }

    // Takes over only the members listed here. The view part, such as parent and children, is not
    // assigned, and neither are tile, colour and screen alignment.
    cControl& cControl::operator=(const cControl& _other)
    {
        if (&_other == this)
            return *this;
        cState::operator=(_other);
        mAngle = _other.mAngle;
        // Written directly and not through setPosition, so the child controls stay where they are.
        mPosition = _other.mPosition;
        mSize = _other.mSize;
        mRenderType = _other.mRenderType;
        mAnimPosition = _other.mAnimPosition;
        mInverceX = _other.mInverceX;
        mInverceY = _other.mInverceY;
        mLightingEnable = _other.mLightingEnable;
        mLightTable = _other.mLightTable;
        mPower = _other.mPower;
        mAnimFlow = _other.mAnimFlow;
        // Unlike the other members the depth goes through its setter, since it is part of the draw
        // key; the child controls shift by the same difference.
        setDeep(_other.mDeep);
        // The direct assignments above bypass setChanged, so the flag has to be raised by hand.
        mChanged = true;
        updateProcessWork();
        return *this;
    }

    cControl::~cControl()
    {
        // Inside a destructor a virtual call would not reach a derived class anyway; the qualified
        // name makes that plain. The draw set stores plain pointers, so the control must be out of
        // it before its memory goes.
        cControl::hid();
        cUI::getDrawSet().erase(this);
        mProcessCallbacks.clear();
        mSpriteList.clear();
        // The records die with the control, so pointers to them must count as outdated.
        ++msSpriteMoves;
    }

    // Takes the data pointer and size read before a rebuild. A rebuild that ends in the same
    // storage with the same length only rewrote the records in place and is not counted; going
    // from 9 parts to 6 is.
    void cControl::noteSpriteListMove(const sSpriteElement* _data, size_t _size)
    {
        if (mSpriteList.data() != _data || mSpriteList.size() != _size)
            ++msSpriteMoves;
    }

    Int cControl::getType()
    {
        return VT_CONTROL;
    }

    void cControl::loadXML(iXml* _xml)
    {
        try
        {
            cView::loadXML(_xml);
            // Has to run before readLook, which decides on RF_MIRROR from the tile read here.
            readPlacement(_xml);
            readLook(_xml);
            cState::loadXML(_xml);
            // The readers write most members directly, so the flag is raised once for all of them.
            mChanged = true;
            updateProcessWork();
        }
        catch (...)
        {
            rethrowTraced("void cControl::loadXML(iXML* xml_doc)");
        }
    }

    void cControl::process()
    {
        try
        {
            updateProcessWork();
        }
        catch (...)
        {
            rethrowTraced("void cControl::process()");
        }
    }

    Bool cControl::hasProcessWork() const
    {
        // typeid looks at the dynamic type: a plain cControl reports no work, while an object of a
        // derived class reports some, whether or not that class adds a step.
        return typeid(*this) != typeid(cControl);
    }

    void cControl::setPlayAnimation(Bool _play)
    {
        cState::setPlayAnimation(_play);
        updateProcessWork();
    }

    void cControl::readPlacement(iXml* _xml)
    {
        // Starts at 0, so a layout without "Deep" resets the depth, while a missing "Position" or
        // "Size" leaves the member as it was. setDeep keeps the draw set in order.
        Float deep = 0;
        fromString(deep, _xml->getAttribute("Deep"));
        setDeep(deep);
        fromString(mPosition, _xml->getAttribute("Position"));
        fromString(mSize, _xml->getAttribute("Size"));
        Float degrees = 0;
        fromString(degrees, _xml->getAttribute("Angle"));
        // The layout gives degrees, the member holds radians: 90 becomes about 1.571.
        mAngle = degrees * Ogre::Math::PI / 180;
        fromString(mTile, _xml->getAttribute("Tile"));
        readScreenAlign(_xml->getAttribute("ScreenAlign"));
    }

    void cControl::readLook(iXml* _xml)
    {
        UInt alphaRef = 0;
        fromString(alphaRef, _xml->getAttribute("AlphaRef"));
        // Only the low byte is kept, so 300 would become 44.
        mAlphaRef = uint8_t(alphaRef & 0xFF);
        mAnimPosition = 0;
        fromString(mAnimPosition, _xml->getAttribute("AnimPosition"));
        fromString(mColor, UTFString(_xml->getAttribute("Color")));
        // Read after "Color", so that a given "Alpha" replaces the alpha which came with the
        // colour.
        fromString(mColor.a, _xml->getAttribute("Alpha"));
        fromString(mRenderType, _xml->getAttribute("RenderType"));
        // Has to follow the reading of "RenderType", which would otherwise overwrite the added
        // bit. Both tile components must be positive.
        if (mTile.x > 0 && mTile.y > 0)
            mRenderType |= RF_MIRROR;
        mAnimFlow = AF_FORWARD;
        fromString(mAnimFlow, _xml->getAttribute("AnimFlow"));
        fromString(mInverceX, _xml->getAttribute("InverceX"));
        fromString(mInverceY, _xml->getAttribute("InverceY"));
        fromString(mDoubleAnimRender, _xml->getAttribute("DoubleAnimRender"));
        fromString(mMultiSprites, _xml->getAttribute("MultiSprites"));
        fromString(mLightingEnable, _xml->getAttribute("LightingEnable"));
        fromString(mLightTable, _xml->getAttribute("LightTable"));
        fromString(mPower, _xml->getAttribute("Power"));
        fromString(mAnimBlendTime, _xml->getAttribute("AnimBlendTime"));
        fromString(mIsAniblend, _xml->getAttribute("IsAniblend"));
    }

    // Adds one bit per letter to those already set and stops at the first unknown letter, keeping
    // what came before: "lt" gives left and top, "l t" only left.
    void cControl::readScreenAlign(const String& _letters)
    {
        for (char letter : _letters)
        {
            switch (letter)
            {
            case 'l': mScreenAlign |= SA_LEFT; break;
            case 'r': mScreenAlign |= SA_RIGHT; break;
            case 'c': mScreenAlign |= SA_CENTER; break;
            case 't': mScreenAlign |= SA_TOP; break;
            case 'b': mScreenAlign |= SA_BOTTOM; break;
            case 'm': mScreenAlign |= SA_MIDDLE; break;
            default: return;
            }
        }
    }

    void cControl::showed()
    {
        // The draw set is changed before the view's own step, so whatever that step triggers
        // already finds the control in the set; hid keeps the same order.
        cUI::getDrawSet().insert(this);
        cView::showed();
    }

    void cControl::hid()
    {
        cUI::getDrawSet().erase(this);
        cView::hid();
    }

    void cControl::parentTransparenty()
    {
        // A change of transparency further up makes the built records outdated although no member
        // of this control changed.
        mChanged = true;
        cView::parentTransparenty();
    }

    const Float& cControl::getAngle() const { return mAngle; }
    void cControl::setAngle(const Float& _angle) { setChanged(mAngle, _angle); }
    const cVector2& cControl::getSize() const { return mSize; }
    void cControl::setSize(const cVector2& _size) { setChanged(mSize, _size); }
    const uint8_t& cControl::getAlphaRef() const { return mAlphaRef; }
    void cControl::setAlphaRef(const uint8_t& _alphaRef) { setChanged(mAlphaRef, _alphaRef); }
    const cVector2& cControl::getTile() const { return mTile; }
    void cControl::setTile(const cVector2& _tile) { setChanged(mTile, _tile); }
    const Bool& cControl::getInverceX() const { return mInverceX; }
    void cControl::setInverceX(const Bool& _inverce) { setChanged(mInverceX, _inverce); }
    const Bool& cControl::getInverceY() const { return mInverceY; }
    void cControl::setInverceY(const Bool& _inverce) { setChanged(mInverceY, _inverce); }
    const Bool& cControl::getDoubleAnimRender() const { return mDoubleAnimRender; }
    void cControl::setDoubleAnimRender(const Bool& _double) { setChanged(mDoubleAnimRender, _double); }
    const Color& cControl::getColor() const { return mColor; }
    void cControl::setColor(const Color& _color) { setChanged(mColor, _color); }
    const Bool& cControl::getLightingEnable() const { return mLightingEnable; }
    void cControl::setLightingEnable(const Bool& _enable) { setChanged(mLightingEnable, _enable); }
    const Int& cControl::getLightTable() const { return mLightTable; }
    void cControl::setLightTable(const Int& _table) { setChanged(mLightTable, _table); }
    const Float& cControl::getPower() const { return mPower; }
    void cControl::setPower(const Float& _power) { setChanged(mPower, _power); }
    const Bool& cControl::getIsAniblend() const { return mIsAniblend; }
    // This setter and those of the blend and the blend time store without raising the flag, so
    // they cause no rebuild by themselves.
    void cControl::setIsAniblend(const Bool& _aniblend) { mIsAniblend = _aniblend; }
    const Float& cControl::getAnimBlend() const { return mAnimBlend; }
    void cControl::setAnimBlend(const Float& _blend) { mAnimBlend = _blend; }
    const Float& cControl::getAnimBlendTime() const { return mAnimBlendTime; }
    void cControl::setAnimBlendTime(const Float& _time) { mAnimBlendTime = _time; }
    const UInt& cControl::getRenderType() const { return mRenderType; }
    void cControl::setRenderType(const UInt& _renderType) { mRenderType = _renderType; }
    const UInt& cControl::getAnimFlow() const { return mAnimFlow; }
    // Needs no flag: the flow is used by rollAnimation, which raises the flag itself.
    void cControl::setAnimFlow(const UInt& _flow) { mAnimFlow = _flow; }
    const Float& cControl::getAnimPosition() const { return mAnimPosition; }
    // Takes a time outside the animation as well; the next makeTransform wraps or clamps it.
    void cControl::setAnimPosition(const Float& _position) { setChanged(mAnimPosition, _position); }
    const uint8_t& cControl::getScreenAlign() const { return mScreenAlign; }
    void cControl::setScreenAlign(const uint8_t&) {}
    void cControl::onAnimationEnd() {}

    void cControl::setPosition(const cVector2& _position)
    {
        try
        {
            // The offset is taken while mPosition still holds the old value. Moving from (10, 20)
            // to (15, 20) gives (5, 0), and a child control at (100, 50) goes to (105, 50),
            // passing the same offset on to its own children.
            const cVector2 offset(_position.x - mPosition.x, _position.y - mPosition.y);
            forEachChildControl([&offset](cControl& _child) { _child.moveBy(offset); });
            mPosition = _position;
            mChanged = true;
        }
        catch (...)
        {
            rethrowTraced("void cControl::setPosition(const Vector2& _position)");
        }
    }

    void cControl::moveBy(const cVector2& _offset)
    {
        setPosition(cVector2(mPosition.x + _offset.x, mPosition.y + _offset.y));
        mChanged = true;
    }

    void cControl::setPosition(Float _x, Float _y)
    {
        setPosition(cVector2(_x, _y));
    }

    void cControl::move(const cVector2& _offset)
    {
        setPosition(cVector2(mPosition.x + _offset.x, mPosition.y + _offset.y));
    }

    // The position is the centre of the rectangle: corners (0, 0) and (40, 20) give size (40, 20)
    // and position (20, 10). With a screen alignment set, getRect may return another rectangle,
    // because it adds the alignment.
    void cControl::setRect(const cRect& _rect)
    {
        setSize(_rect.getSize());
        setPosition(_rect.getCenter());
    }

    void cControl::setDeep(const Float& _deep)
    {
        try
        {
            // Child controls shift by the difference and so keep their depth relative to this one:
            // when the parent goes from 2 to 5, a child at 3 goes to 6. Each of them updates its
            // own entry in the draw set.
            const Float offset = _deep - mDeep;
            forEachChildControl([offset](cControl& _child) { _child.addDeep(offset); });
            changeDrawKey(*this, [&] { mDeep = _deep; });
            mChanged = true;
        }
        catch (...)
        {
            rethrowTraced("void cControl::setDeep(const Float& v)");
        }
    }

    void cControl::setPlace(uint64_t _place)
    {
        try
        {
            // Unlike the depth, the place is handed down as the same value for the whole subtree.
            // It affects only the drawing order and not the records, hence no changed flag.
            forEachChildControl([_place](cControl& _child) { _child.setPlace(_place); });
            changeDrawKey(*this, [&] { mPlace = _place; });
        }
        catch (...)
        {
            rethrowTraced("void cControl::setPlace(uint64_t _place)");
        }
    }

    void cControl::addDeep(Float _offset)
    {
        setDeep(mDeep + _offset);
    }

    Float cControl::getAlpha() const
    {
        return mColor.a;
    }

    void cControl::setAlpha(const Float& _alpha)
    {
        try
        {
            // Limits the alpha to 0..1, so 1.5 is stored as 1. setColor and the layout's "Alpha"
            // store their value without this limit.
            mColor.a = std::min(1.0f, std::max(0.0f, _alpha));
            mChanged = true;
        }
        catch (...)
        {
            rethrowTraced("void cControl::setAlpha(const Float &v, int Bool)");
        }
    }

    void cControl::setMesh(Ogre::ResourcePtr _mesh)
    {
        // Compared before cState::setMesh runs, while mMesh can still be the old mesh; setting the
        // same mesh again leaves the blend running.
        if (_mesh != mMesh)
            mAnimBlend = 0;
        cState::setMesh(_mesh);
    }

    void cControl::setAnimation(Ogre::ResourcePtr)
    {
    }

    void cControl::getAlignedPosition(cVector2& _out) const
    {
        if (mScreenAlign == 0)
        {
            _out = mPosition;
            return;
        }
        cVector2 topLeft;
        cVector2 bottomRight;
        visibleArea(topLeft, bottomRight);
        // Each axis is aligned on its own: with only SA_TOP set, x stays the stored coordinate.
        _out.x = alignAxis(mPosition.x, mScreenAlign, SA_LEFT, SA_RIGHT, SA_CENTER, topLeft.x, bottomRight.x);
        _out.y = alignAxis(mPosition.y, mScreenAlign, SA_TOP, SA_BOTTOM, SA_MIDDLE, topLeft.y, bottomRight.y);
    }

    // The aligned but unrotated rectangle; mAngle plays no part, so for a rotated control
    // pointInRect can give a different answer than this rectangle.
    cRect cControl::getRect() const
    {
        cVector2 centre;
        getAlignedPosition(centre);
        const cVector2 topLeft(centre.x - mSize.x / 2, centre.y - mSize.y / 2);
        return cRect(topLeft, cVector2(topLeft.x + mSize.x, topLeft.y + mSize.y));
    }

    const sSpriteElement& cControl::getSprite()
    {
        try
        {
            // Brings the records up to date first. The returned reference points into the control
            // and, for a multi-sprite control, into its list, so a later rebuild can make it
            // invalid.
            makeTransform();
            // The list can be empty even after a rebuild, for instance for a nine-part picture
            // without any area; mSprite then stands in, as front() on an empty list is undefined.
            if (isMultiSprite() && !mSpriteList.empty())
                return mSpriteList.front();
            return mSprite;
        }
        catch (...)
        {
            rethrowTraced("const sSpriteElement& cControl::getSprite()");
        }
    }

    const tSpriteElementVector& cControl::getSprites()
    {
        try
        {
            // makeTransform fills the list only for a multi-sprite control without
            // mDoubleAnimRender; otherwise the list stays as it was.
            makeTransform();
            return mSpriteList;
        }
        catch (...)
        {
            rethrowTraced("const tSpriteElementVector& cControl::getSprite()");
        }
    }

    Bool cControl::isInDrawSet() const
    {
        return cUI::getDrawSet().contains(this);
    }

    void cControl::rollAnimation(Float _dt)
    {
        try
        {
            // Forward wins when both direction bits are set. Without AF_BOUNCE the time may run
            // past either end here; makeTransform brings it back at the next rebuild.
            if (mAnimFlow & AF_FORWARD)
                mAnimPosition += _dt;
            else if (mAnimFlow & AF_BACKWARD)
                mAnimPosition -= _dt;
            if (mAnimFlow & AF_BOUNCE)
            {
                if ((mAnimFlow & AF_FORWARD) && mAnimPosition > mAnimLength)
                {
                    // Mirrors the overshoot at the end and turns the flow around: with a length of
                    // 2, a time of 2.3 becomes 1.7 and runs backward from there.
                    mAnimPosition = 2 * mAnimLength - mAnimPosition;
                    mAnimFlow = (mAnimFlow & ~UInt(AF_FORWARD)) | AF_BACKWARD;
                }
                else if ((mAnimFlow & AF_BACKWARD) && mAnimPosition < 0)
                {
                    // The same at the start: -0.2 becomes 0.2, running forward again.
                    mAnimPosition = -mAnimPosition;
                    mAnimFlow = (mAnimFlow & ~UInt(AF_BACKWARD)) | AF_FORWARD;
                }
            }
            mChanged = true;
        }
        catch (...)
        {
            rethrowTraced("cControl::rollAnimation");
        }
    }

    UInt cControl::getAnimFrame() const
    {
        // The end itself belongs to the last frame; the formula below would give one index too
        // many. Needs mFramesCount of at least 1, since the subtraction is unsigned. Elsewhere the
        // time is scaled: 0.5 of a length of 2 with 8 frames gives frame 2.
        if (mAnimPosition >= mAnimLength)
            return mFramesCount - 1;
        // Between rebuilds the time may run below 0 (backward flow): frame 0.
        const Float frame = mAnimPosition / mAnimLength * Float(mFramesCount);
        return frame > 0 ? UInt(frame) : 0;
    }

    void cControl::setAnimFrame(const UInt& _frame)
    {
        try
        {
            // When the frame is already showing, the time within it is kept instead of jumping
            // back to its start.
            if (getAnimFrame() == _frame)
                return;
            // The start time of the frame: frame 3 of 8 with a length of 2 gives 0.75. An index
            // past the last frame is limited to mAnimLength, which getAnimFrame reads as the last
            // frame.
            const Float position = Float(_frame) * mAnimLength / Float(mFramesCount);
            mAnimPosition = std::min(mAnimLength, std::max(0.0f, position));
            mChanged = true;
        }
        catch (...)
        {
            rethrowTraced("void cControl::setAnimFrame(UInt _frame)");
        }
    }

    Float cControl::wrapAnimPosition(Float _t) const
    {
        if (_t > mAnimLength)
        {
            // Removes the whole laps: with a length of 2, a time of 5 has 2 laps and becomes 1.
            // Without looping the time stays at the end.
            const Float laps = std::trunc(_t / mAnimLength);
            _t = mAnimLoop ? _t - laps * mAnimLength : mAnimLength;
        }
        if (_t < 0)
        {
            // trunc rounds towards zero, so one more lap is added to get above 0: with a length of
            // 2, -0.5 has 0 laps and becomes 1.5, and -2.5 has -1 and becomes 1.5 too.
            const Float laps = std::trunc(_t / mAnimLength);
            _t = mAnimLoop ? _t - (laps - 1) * mAnimLength : 0;
        }
        return _t;
    }

    // Keeps the index after the last frame in range: a looping animation goes on with frame 0,
    // another one stays on its last frame.
    UInt cControl::nextFrameIndex(UInt _frame) const
    {
        if (_frame < mFramesCount)
            return _frame;
        return mAnimLoop ? _frame % mFramesCount : mFramesCount - 1;
    }

    void cControl::makeTransform()
    {
        try
        {
            if (!mChanged)
                return;
            // Must be asked before the wrap below, which removes the overshoot. Once limited, the
            // time equals mAnimLength, so a rebuild without further rolling does not raise the
            // event again. Changes made by the handler still enter the records built below.
            if (mAnimPosition > mAnimLength && !mAnimLoop)
                onAnimationEnd();
            mAnimPosition = wrapAnimPosition(mAnimPosition);
            const UInt frame = getAnimFrame();
            if (!mDoubleAnimRender)
            {
                if (isMultiSprite())
                {
                    // Read before the rebuild, because makeSprites may move the storage or change
                    // the length.
                    const sSpriteElement* data = mSpriteList.data();
                    const size_t size = mSpriteList.size();
                    makeSprites(mSpriteList, frame, 1);
                    noteSpriteListMove(data, size);
                }
                else
                    makeSprite(mSprite, frame, 1);
            }
            else
            {
                const Float frameLength = mAnimLength / Float(mFramesCount);
                // How far the time is through the current frame, from 0 to 1.
                const Float progress = (mAnimPosition - Float(frame) * frameLength) / frameLength;
                // Cross-fades two frames so that one of them always has full alpha: at a progress
                // of 0.25 the alphas are 1 and 0.5, at 0.5 both are 1, at 0.75 they are 0.5 and 1.
                makeSprite(mSprite, frame, std::min(1.0f, 2 * (1 - progress)));
                makeSprite(mSecondSprite, nextFrameIndex(frame + 1), std::min(1.0f, 2 * progress));
            }
            // Cleared last: if building throws, the flag stays set and the next request tries
            // again.
            mChanged = false;
        }
        catch (...)
        {
            rethrowTraced("void cControl::makeTransform()");
        }
    }

    void cControl::makeSprite(sSpriteElement& _sprite, UInt _frame, Float _alpha)
    {
        try
        {
            const cSpriteFrame frame(*this, _frame, _alpha);
            const cVector2& cell = frame.getCellSize();
            const cVector2& origin = frame.getCellOrigin();
            const Float w = mSize.x / 2;
            const Float h = mSize.y / 2;
            // Mirroring swaps the texture edges and leaves the corners alone: a cell from 0.25 to
            // 0.5 is then read from 0.5 to 0.25.
            const Float uL = origin.x + (mInverceX ? cell.x : 0);
            const Float uR = origin.x + (mInverceX ? 0 : cell.x);
            const Float vT = origin.y + (mInverceY ? cell.y : 0);
            const Float vB = origin.y + (mInverceY ? 0 : cell.y);
            // Corners relative to the control's centre, in the same order as the texture
            // coordinates below: left top, right top, right bottom, left bottom. The two arrays
            // must keep matching orders.
            const cVector2 local[4] = {{-w, -h}, {w, -h}, {w, h}, {-w, h}};
            const cVector2 uv[4] = {{uL, vT}, {uR, vT}, {uR, vB}, {uL, vB}};
            frame.fill(_sprite, local, uv);
        }
        catch (...)
        {
            rethrowTraced("void cControl::makeSprite(sSpriteElement& _sprite, UInt _frame)");
        }
    }

    void cControl::makeSprites(tSpriteElementVector& _sprites, UInt _frame, Float _alpha)
    {
        try
        {
            if (!mHasOffsets)
            {
                // Without border offsets one record covers the control; the resize also drops
                // parts left from an earlier nine-part build.
                _sprites.resize(1);
                makeSprite(_sprites.front(), _frame, _alpha);
                return;
            }
            makeNinePart(_sprites, _frame, _alpha);
        }
        catch (...)
        {
            rethrowTraced("void cControl::makeSprites( tSpriteElementVector& _sprites, UInt _frame, Float _alpha )");
        }
    }

    void cControl::makeNinePart(tSpriteElementVector& _sprites, UInt _frame, Float _alpha)
    {
        // The parts are appended below, so those of the previous build have to go first.
        _sprites.clear();
        const cSpriteFrame frame(*this, _frame, _alpha);
        const cVector2& image = frame.getImageSize();
        const cVector2& cell = frame.getCellSize();
        const cVector2& origin = frame.getCellOrigin();
        const Float left = mLUOffset.x, up = mLUOffset.y, right = mRDOffset.x, down = mRDOffset.y;

        // Columns and rows on the screen; the borders keep their size on the
        // image, the centre takes the rest of the frame cell.
        Float screenW[3] = {left, mSize.x - left - right, right};
        Float screenH[3] = {up, mSize.y - up - down, down};
        const Float cellW = image.x / Float(mAnimColumns) - left - right;
        const Float cellH = image.y / Float(mAnimRows) - up - down;
        // Texture units per image unit inside one cell. For an image 256 wide with 4 columns and a
        // cell width of 0.25 this is 1/256: borders of 8 take 0.03125 each, the centre of 48 takes
        // 0.1875, together the 0.25 of the cell.
        const Float toU = Float(mAnimColumns) * cell.x / image.x;
        const Float toV = Float(mAnimRows) * cell.y / image.y;
        Float texW[3] = {left * toU, cellW * toU, right * toU};
        Float texH[3] = {up * toV, cellH * toV, down * toV};
        if (mInverceX)
        {
            // In a mirrored picture the right border stands on the left. Screen and texture sizes
            // must be swapped together, or a border would be drawn with the other border's width.
            std::swap(screenW[0], screenW[2]);
            std::swap(texW[0], texW[2]);
        }
        if (mInverceY)
        {
            std::swap(screenH[0], screenH[2]);
            std::swap(texH[0], texH[2]);
        }

        const Float uDir = mInverceX ? -1.0f : 1.0f;
        const Float vDir = mInverceY ? -1.0f : 1.0f;
        Float y = 0;
        Float v = mInverceY ? 1.0f : 0.0f;
        for (int row = 0; row < 3; ++row)
        {
            Float x = 0;
            Float u = mInverceX ? 1.0f : 0.0f;
            const Float vFar = v + vDir * texH[row];
            for (int column = 0; column < 3; ++column)
            {
                const Float cw = screenW[column];
                const Float ch = screenH[row];
                // The far edge becomes the near edge of the next column, so neighbouring parts
                // share exactly the same texture coordinate.
                const Float uFar = u + uDir * texW[column];
                // A row or column without extent gives no record, so the list can hold fewer than
                // nine: borders only at the left and right give three.
                if (cw != 0 && ch != 0)
                {
                    const Float x0 = -mSize.x / 2 + x;
                    const Float y0 = -mSize.y / 2 + y;
                    const cVector2 local[4] = {{x0, y0}, {x0 + cw, y0}, {x0 + cw, y0 + ch}, {x0, y0 + ch}};
                    const Float uA = u + origin.x, uB = uFar + origin.x;
                    const Float vA = v + origin.y, vB = vFar + origin.y;
                    const cVector2 uv[4] = {{uA, vA}, {uB, vA}, {uB, vB}, {uA, vB}};
                    _sprites.emplace_back();
                    frame.fill(_sprites.back(), local, uv);
                }
                x += cw;
                u = uFar;
            }
            y += screenH[row];
            v = vFar;
        }
    }

    Bool cControl::pointInRect(const cVector2& _point)
    {
        cVector2 centre;
        getAlignedPosition(centre);
        cVector2 d(_point.x - centre.x, _point.y - centre.y);
        // Turns the offset from the centre back into the control's own axes, so the plain
        // rectangle test below holds. A control of 40 by 10 turned by 90 degrees contains a point
        // 15 above its centre, as the offset then lies along the long side. Points on the edge
        // count as inside.
        if (mAngle != 0)
            d = rotateVector(d, -mAngle);
        const cVector2& size = getSize();
        return -size.x / 2 <= d.x && d.x <= size.x / 2 && -size.y / 2 <= d.y && d.y <= size.y / 2;
    }

    void cControl::addProcessCallback(fProcessCallback _callback)
    {
        // The same callback added twice is stored, and run, twice.
        mProcessCallbacks.push_back(_callback);
        updateProcessWork();
    }

    void cControl::runProcessCallbacks()
    {
        for (std::list<fProcessCallback>::iterator it = mProcessCallbacks.begin(); it != mProcessCallbacks.end();)
        {
            // A callback that returns true is finished and removed; erase returns the following
            // element, so none is skipped. Adding to a std::list keeps its iterators valid, so a
            // callback may add another one, which then runs in this same pass.
            if ((*it)(this))
                it = mProcessCallbacks.erase(it);
            else
                ++it;
        }
    }

    Bool cControl::collide(const cControl* _control1, const cControl* _control2, const MaskPtr _mask1,
                           const MaskPtr _mask2)
    {
        try
        {
            // Without any mask the answer is true before the rectangles are compared, so a caller
            // that needs that comparison has to make it first.
            if (!_mask1 && !_mask2)
                return true;
            const cVector2& p1 = _control1->getPosition();
            const cVector2& p2 = _control2->getPosition();
            const cVector2& s1 = _control1->getSize();
            const cVector2& s2 = _control2->getSize();
            // Half of both sizes minus the distance of the centres: widths of 40 and 20 with
            // centres 25 apart overlap by 5. A negative value means that they are apart.
            cVector2 overlap((s1.x + s2.x) * 0.5f - std::fabs(p1.x - p2.x),
                             (s1.y + s2.y) * 0.5f - std::fabs(p1.y - p2.y));
            if (overlap.x < 0 || overlap.y < 0)
                return false;
            // When one rectangle lies within the other, the formula gives more than the smaller
            // size: widths of 40 and 20 on the same centre give 30, limited here to 20.
            overlap.x = std::min(overlap.x, std::min(s1.x, s2.x));
            overlap.y = std::min(overlap.y, std::min(s1.y, s2.y));
            const cVector2 start(std::max(p1.x - s1.x * 0.5f, p2.x - s2.x * 0.5f),
                                 std::max(p1.y - s1.y * 0.5f, p2.y - s2.y * 0.5f));
            // Walks the common area in whole units and ends at the first point solid in both
            // masks. The cast may start slightly before the area; maskPixel clamps such a point to
            // the mask's edge.
            for (Int x = Int(start.x); Float(x) < start.x + overlap.x; ++x)
            {
                for (Int y = Int(start.y); Float(y) < start.y + overlap.y; ++y)
                {
                    if (maskSolid(_mask1, *_control1, Float(x), Float(y)) &&
                        maskSolid(_mask2, *_control2, Float(x), Float(y)))
                        return true;
                }
            }
            return false;
        }
        catch (...)
        {
            rethrowTraced("Bool cControl::collide(const cControl* _control1, const cControl* _control2, "
                          "const MaskPtr _mask1, const MaskPtr _mask2)");
        }
    }
}
