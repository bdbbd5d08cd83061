/*
 * Shows one frame of a sprite sheet as a quad on a child node of an actor's node, and tells
 * whether a UI point falls on a drawn part of it. loadXML reads the settings, has loadMaterial
 * clone the material and measure its texture, and calls update, which builds the quad. The frame
 * is not stored: getFrame derives it from mPosition, and setters that change the frame or the
 * offset call update again. drawsAt joins the geometry of quadPointAt with the alpha that
 * sheetMask reads on first use.
 */
#include "cBillboardAnimation.h"

#include "Effects/cArrowEffect.h"
#include "Game/cCafeVisit.h"
#include "Game/scene/cGameActor.h"
#include "Game/scene/materialTint.h"
#include "resources/tezResourceManager.h"
#include "ui/input/uiInputManager.h"
#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezGlobals.h"
#include "utils/tezLog.h"
#include "utils/tezXml.h"

#include <OgreManualObject.h>
#include <OgreMaterialManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreTextureManager.h>
#include <algorithm>
#include <cmath>

using namespace tez;

namespace
{
    // The manual colour of the highlight, shown twice as bright.
    const Ogre::ColourValue kBillboardHighlight(0.58f, 0.58f, 0.58f, 1.0f);
    // Half the depth of the quad's bounding box.
    const Float kBillboardHalfDepth = 0.01f;
}

cVector2 cBillboardAnimation::texFraction(const cVector2& _sourceSize, const cVector2& _textureSize)
{
    // A picture 300 texels wide in a texture 400 wide gives 0.75, so update spreads the columns
    // over u 0 to 0.75 and leaves the padding out. A texture extent of 0 gives 1 instead of a
    // division by zero.
    return cVector2(_textureSize.x > 0 ? _sourceSize.x / _textureSize.x : 1.0f,
                    _textureSize.y > 0 ? _sourceSize.y / _textureSize.y : 1.0f);
}

cBillboardAnimation::cBillboardAnimation(cGameActor* _owner, Int _index, Int _renderQueue)
    : mIndex(_index), mOwner(_owner), mPickInfo(_owner)
{
    Ogre::SceneNode* parent = mOwner->getSceneNode();
    Ogre::SceneManager* manager = parent->getCreator();
    mNode = parent->createChildSceneNode(Vector3::ZERO, Ogre::Quaternion::IDENTITY);
    mObject = manager->createManualObject(nameGenerator(NG_GENERIC).generate());
    mNode->attachObject(mObject);
    mObject->setRenderQueueGroup(Ogre::uint8(_renderQueue));
    mPickInfo.mSubIndex = mIndex;
    mIsVisible = true;
}

cBillboardAnimation::~cBillboardAnimation()
{
    cArrowEffect::endArrowsAt(this);
    if (mObject)
    {
        Ogre::SceneManager* manager = mObject->_getManager();
        // A hidden billboard's quad is already detached by setVisible, hence the test.
        if (mObject->isAttached())
            mObject->detachFromParent();
        manager->destroyManualObject(mObject);
    }
    mNode->getCreator()->destroySceneNode(mNode);
    // The material manager keeps its own reference, so letting mMaterial go would leave the clone
    // registered.
    if (mMaterial)
        Ogre::MaterialManager::getSingleton().remove(mMaterial);
}

void cBillboardAnimation::loadXML(iXml* _xml)
{
    try
    {
        fromString(mAnimLength, _xml->getAttribute("AnimLength"));
        fromString(mFramesCount, _xml->getAttribute("FramesCount"));
        fromString(mAnimLoop, _xml->getAttribute("AnimLoop"));
        fromString(mOffset, _xml->getAttribute("Offset"));
        fromString(mDeep, _xml->getAttribute("Deep"));
        mNode->setPosition(0, 0, mDeep);
        fromString(mSize, _xml->getAttribute("Size"));
        fromString(mAnimColumns, _xml->getAttribute("AnimColumns"));
        fromString(mAnimRows, _xml->getAttribute("AnimRows"));
        // A sheet has at least one column and one row: the frame layout
        // divides by both.
        mAnimColumns = std::max<UInt>(mAnimColumns, 1);
        mAnimRows = std::max<UInt>(mAnimRows, 1);
        // This runs after columns and rows are settled: 4 columns and 2 rows turn a count of 10
        // into 8. The count is thus at least 1, which getFrame and drawsAt need when they take 1
        // off it.
        if (mFramesCount == 0 || mFramesCount > mAnimColumns * mAnimRows)
            mFramesCount = mAnimColumns * mAnimRows;
        // Unlike the settings above, an absent AnimPosition does not keep the old value, so a
        // reload starts from time 0.
        mPosition = 0.0f;
        fromString(mPosition, _xml->getAttribute("AnimPosition"));
        const String& material = _xml->getAttribute("MaterialName");
        if (!material.empty())
            loadMaterial(material);
        update();
        Bool visible = false;
        fromString(visible, _xml->getAttribute("Visible"));
        setVisible(visible);
    }
    catch (...)
    {
        rethrowTraced("cBillboardAnimation::loadXML");
    }
}

void cBillboardAnimation::loadMaterial(const String& _name)
{
    Ogre::MaterialPtr source = Ogre::MaterialManager::getSingleton().getByName(_name, Ogre::RGN_AUTODETECT);
    OgreAssert(source, ("material " + _name + " not found").c_str());
    source->load();
    Ogre::TextureUnitState* unit = firstTextureUnit(source);
    OgreAssert(unit, ("material " + _name + " has no texture in technique 0, pass 0, unit 0").c_str());
    Ogre::TexturePtr texture =
        Ogre::TextureManager::getSingleton().load(unit->getTextureName(), source->getGroup());
    mTexFraction = texFraction(cVector2(Float(texture->getSrcWidth()), Float(texture->getSrcHeight())),
                               cVector2(Float(texture->getWidth()), Float(texture->getHeight())));
    mMaterialName = _name;
    mTextureName = unit->getTextureName();
    // The mask belongs to the previous texture; clearing the flag makes sheetMask read the new
    // one.
    mSheetMask.reset();
    mSheetMaskRead = false;
    // Material names are unique in the manager, so the clone takes a generated one. Tinting it
    // leaves other users of the source alone.
    holdMaterial(source->clone(_name + "_cloned" + nameGenerator(NG_GENERIC).generate()));
}

void cBillboardAnimation::holdMaterial(const Ogre::MaterialPtr& _material)
{
    // Handing in the material already held must not remove it. A material passed here becomes the
    // billboard's to remove, at the next change or in the destructor.
    if (mMaterial && mMaterial != _material)
        Ogre::MaterialManager::getSingleton().remove(mMaterial);
    mMaterial = _material;
}

void cBillboardAnimation::setMaterial(const Ogre::MaterialPtr& _material)
{
    // The texture name and mask also stay those of loadMaterial, so drawsAt goes on testing the
    // alpha of the sheet loaded there.
    holdMaterial(_material);
    update();
}

UInt cBillboardAnimation::getFrame() const
{
    // At the full length the formula below would give mFramesCount, one past the last frame. For
    // positions from 0 up, the test also catches a length of 0 before the division. With length 2
    // and 8 frames, position 0.5 is frame 2 and position 2 is frame 7.
    if (mPosition >= mAnimLength)
        return mFramesCount - 1;
    return UInt(mPosition / mAnimLength * Float(mFramesCount));
}

void cBillboardAnimation::setFrame(UInt _frame)
{
    if (_frame == getFrame())
        return;
    mPosition = std::clamp(Float(_frame) * mAnimLength / Float(mFramesCount), 0.0f, mAnimLength);
    update();
}

void cBillboardAnimation::setOffset(const Vector3& _offset)
{
    if (_offset == mOffset)
        return;
    mOffset = _offset;
    update();
}

void cBillboardAnimation::setPosition(const Float& _position)
{
    if (_position == mPosition)
        return;
    // Length 2 with 8 frames gives 0.25 per frame: going from 0.30 to 0.45 stays in frame 1 and
    // keeps the quad, going on to 0.55 enters frame 2 and rebuilds it.
    const UInt frame = getFrame();
    mPosition = _position;
    if (getFrame() != frame)
        update();
}

void cBillboardAnimation::update()
{
    try
    {
        const UInt frame = getFrame();
        // With 4 columns, 2 rows and a full texture, frame 5 is column 1 of row 1, so it starts at
        // u 0.25, v 0.5.
        const Float uStep = mTexFraction.x / Float(mAnimColumns);
        const Float vStep = mTexFraction.y / Float(mAnimRows);
        const Float uLeft = Float(frame % mAnimColumns) * uStep;
        const Float vTop = Float(frame / mAnimColumns) * vStep;
        const Float w = mSize.x;
        const Float h = mSize.y;
        const Vector3 centre(mOffset.x, mOffset.y + h / 2, mOffset.z + mDeep);

        // Clearing comes before the material test, so a billboard left without a material shows
        // nothing rather than the old frame.
        mObject->clear();
        if (!mMaterial)
            return;
        mObject->begin(mMaterial, Ogre::RenderOperation::OT_TRIANGLE_LIST);
        const Vector3 corners[4] = {{centre.x - w / 2, centre.y - h / 2, centre.z},
                                    {centre.x + w / 2, centre.y - h / 2, centre.z},
                                    {centre.x + w / 2, centre.y + h / 2, centre.z},
                                    {centre.x - w / 2, centre.y + h / 2, centre.z}};
        const Float us[4] = {uLeft, uLeft + uStep, uLeft + uStep, uLeft};
        const Float vs[4] = {vTop + vStep, vTop + vStep, vTop, vTop};
        for (int i = 0; i < 4; ++i)
        {
            mObject->position(corners[i]);
            mObject->normal(Vector3::UNIT_Z);
            mObject->textureCoord(us[i], vs[i]);
        }
        mObject->quad(0, 1, 2, 3);
        Ogre::ManualObject::ManualObjectSection* section = mObject->end();
        // clear has dropped the old section with its binding, so the record is bound anew here. A
        // change of the owner's pickable state reaches it only at the next rebuild.
        mPickInfo.mPickable = mOwner->isPickable();
        section->getUserObjectBindings().setUserAny(Ogre::Any(&mPickInfo));
        mObject->setBoundingBox(Ogre::AxisAlignedBox(centre.x - w / 2, centre.y - h / 2, centre.z - kBillboardHalfDepth,
                                                     centre.x + w / 2, centre.y + h / 2, centre.z + kBillboardHalfDepth));
    }
    catch (...)
    {
        rethrowTraced("cBillboardAnimation::update");
    }
}

void cBillboardAnimation::setVisible(Bool _visible)
{
    // The flag has to match the real attachment: Ogre raises an error when an attached object is
    // attached again.
    if (_visible == mIsVisible)
        return;
    mIsVisible = _visible;
    if (mIsVisible)
        mNode->attachObject(mObject);
    else
        mNode->detachObject(mObject);
}

void cBillboardAnimation::setHighlighted(Bool _highlighted)
{
    if (_highlighted)
        tintTexture(mMaterial, kBillboardHighlight);
    else
        clearTint(mMaterial);
}

const cMask* cBillboardAnimation::sheetMask()
{
    if (!mSheetMaskRead)
    {
        // Set before the attempt, so a sheet that cannot be read is tried and logged once, not on
        // each hit test.
        mSheetMaskRead = true;
        try
        {
            // The mask file beside the picture, where the data has one; the
            // picture's own alpha otherwise.
            iResourceManager& resources = mOwner->visit().get<iResourceManager>();
            const String picture = ".png";
            const Bool isPicture = Ogre::StringUtil::endsWith(mTextureName, picture);
            const String maskFile = mTextureName.substr(0, mTextureName.size() - picture.size()) + ".mask";
            const Bool hasMaskFile = isPicture && resources.isResourceExist(maskFile, GAME_DATA_GROUP);
            mSheetMask = resources.getMask(hasMaskFile ? maskFile : mTextureName);
        }
        catch (const std::exception& _error)
        {
            log::error("The picture " + mTextureName + " of a billboard cannot be read as a mask (" + _error.what() +
                       "); its whole quad takes clicks");
        }
    }
    return mSheetMask && mSheetMask->getWidth() > 0 && mSheetMask->getHeight() > 0 ? mSheetMask.get() : nullptr;
}

Bool cBillboardAnimation::quadPointAt(const cVector2& _point, Float& _across, Float& _up, Float& _distance) const
{
    Ogre::Ray line;
    if (!mOwner->sightLine(_point, line) || !(mSize.x > 0 && mSize.y > 0))
        return false;
    // The quad stands in the plane z = offset.z + Deep of the node's own
    // space; a line keeps its parameter through an affine map, so the
    // parameter where it meets the plane there is the distance here.
    const Ogre::Affine3 toNode = mNode->_getFullTransform().inverse();
    const Vector3 origin = toNode * line.getOrigin();
    // Only the linear part applies to a direction. It stays unnormalised, as rescaling it would
    // change the parameter that serves as the distance.
    const Vector3 direction = toNode.linear() * line.getDirection();
    if (std::fabs(direction.z) < 1e-6f)
        return false;
    _distance = (mOffset.z + mDeep - origin.z) / direction.z;
    const Vector3 at = origin + direction * _distance;
    // With width 2 and offset x 0, x -1 gives 0 and x 0.5 gives 0.75. Points of the plane beside
    // the quad give values outside 0 to 1, which drawsAt turns down.
    _across = (at.x - mOffset.x) / mSize.x + 0.5f;
    _up = (at.y - mOffset.y) / mSize.y;
    return _distance > 0;
}

Bool cBillboardAnimation::drawsAt(const cVector2& _point, UInt _frame, Float& _distance)
{
    try
    {
        Float across = 0, up = 0;
        if (!mMaterial || !quadPointAt(_point, across, up, _distance) ||
            !(across >= 0 && across <= 1 && up >= 0 && up <= 1))
            return false;
        const cMask* sheet = sheetMask();
        if (!sheet)
            return true;
        // The frame's texels, x to the right and y down from its top left.
        const UInt frame = std::min(_frame, mFramesCount - 1);
        const Float frameWidth = Float(sheet->getWidth()) / Float(mAnimColumns);
        const Float frameHeight = Float(sheet->getHeight()) / Float(mAnimRows);
        const auto texel = [&](Float _across, Float _up) {
            // Up is flipped because the mask's rows count from the top: in a 64 by 64 frame,
            // across 0.5 and up 0.25 is texel (32, 48).
            return cVector2(_across * frameWidth, (1 - _up) * frameHeight);
        };
        // The screen draws the sheet filtered, which spreads each texel's
        // alpha over about a pixel: every texel within a pixel of the point
        // counts.
        const cVector2 at = texel(across, up);
        cVector2 reach(0, 0);
        const cVector2 screen = cInputManagerUI::uiToScreen(_point);
        // The points one pixel along each screen axis are projected onto the quad too, and the
        // largest shift in texels is the reach: 256 texels drawn over 64 pixels give 4. A
        // neighbour whose line misses the plane adds nothing.
        for (const cVector2& step : {cVector2(1, 0), cVector2(0, 1)})
        {
            Float nextAcross = 0, nextUp = 0, nextDistance = 0;
            if (!quadPointAt(cInputManagerUI::screenToUI(screen + step), nextAcross, nextUp, nextDistance))
                continue;
            const cVector2 next = texel(nextAcross, nextUp);
            reach.x = std::max(reach.x, std::fabs(next.x - at.x));
            reach.y = std::max(reach.y, std::fabs(next.y - at.y));
        }
        const auto clampTo = [](Float _value, Float _extent) {
            // The search stays inside the frame, so a neighbouring frame's texels do not count:
            // across 1 in a frame 64 texels wide ends at texel 63. The inner max keeps the bounds
            // in order for frames under one texel.
            return UInt(std::clamp(_value, 0.0f, std::max(0.0f, _extent - 1)));
        };
        const UInt left = UInt(frame % mAnimColumns) * UInt(frameWidth);
        const UInt top = UInt(frame / mAnimColumns) * UInt(frameHeight);
        for (UInt y = clampTo(at.y - reach.y, frameHeight); y <= clampTo(at.y + reach.y, frameHeight); ++y)
            for (UInt x = clampTo(at.x - reach.x, frameWidth); x <= clampTo(at.x + reach.x, frameWidth); ++x)
                if (sheet->isSet(left + x, top + y))
                    return true;
        return false;
    }
    catch (...)
    {
        rethrowTraced("cBillboardAnimation::drawsAt");
    }
}

tez::cVector2 cBillboardAnimation::getScreenPos() const
{
    tez::cVector2 point;
    getScreenPos(point);
    return point;
}

void cBillboardAnimation::getScreenPos(cVector2& _out) const
{
    try
    {
        _out = mOwner->worldToUI(mOwner->getSceneNode()->_getDerivedPosition() + mOffset);
    }
    catch (...)
    {
        rethrowTraced("cBillboardAnimation::getScreenPos");
    }
}
