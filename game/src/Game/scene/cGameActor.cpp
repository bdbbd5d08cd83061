#include "cGameActor.h"

#include "Effects/cArrowEffect.h"
#include "Game/scene/cGamePole.h"
#include "resources/tezResourceManager.h"
#include "scene/sceneCameraActor.h"
#include "scene/sceneHost.h"
#include "scene/sceneScene.h"
#include "ui/input/uiInputManager.h"
#include "ui/uiScavenger.h"
#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezXml.h"

#include <OgreCamera.h>
#include <OgreSceneNode.h>
#include <algorithm>
#include <cmath>

using namespace tez;

namespace
{
    // The bit column (or row) of a mask _extent bits wide that a point _offset
    // into a box _size long falls on.
    UInt maskIndex(UInt _extent, Float _offset, Float _size)
    {
        if (_size <= 0)
            return 0;
        const Float scaled = std::max(0.0f, Float(_extent - 1) * _offset / _size);
        return std::min(_extent - 1, UInt(scaled));
    }
}

cGameActor::cGameActor(const String& _name) : tStorage(_name)
{
}

cGameActor::cGameActor(const cGameActor& _other)
    : tStorage(_other), mHoverable(_other.mHoverable), mFootprint(_other.mFootprint)
{
}

cGameActor::~cGameActor()
{
    hideTutorialArrow();
}

void cGameActor::hideTutorialArrow()
{
    cArrowEffect* arrow = mArrow;
    if (!arrow)
        return;
    mArrow = nullptr;
    arrow->forgetTargetActor();
    discard(arrow);
}

void cGameActor::setTutorialArrow(cArrowEffect* _arrow)
{
    if (_arrow == mArrow)
        return;
    hideTutorialArrow();
    mArrow = _arrow;
}

UInt cGameActor::getType() const
{
    return TYPE_GAME_ACTOR;
}

void cGameActor::loadXML(iXml* _xml)
{
    try
    {
        tStorage::loadXML(_xml);
        fromString(mHoverable, _xml->getAttribute("Hoverable"));
        fromString(mClickPriority, _xml->getAttribute("ClickPriority"));
        sClickMask mask;
        loadMask(*_xml, mask);
        setMask(mask);
        iXml* area = nullptr;
        if (_xml->getChild("Area", area))
            mFootprint.load(*area);
    }
    catch (...)
    {
        rethrowTraced("void cGameActor::loadXML(iXml *xml)");
    }
}

Int cGameActor::hitTest(const cVector2& _point)
{
    return hitTestMask(mMask, _point);
}

Int cGameActor::hitTestMask(const sClickMask& _mask, const cVector2& _point) const
{
    if (!hasScreenPos())
        return -1;
    const cVector2 screen = getScreenPos();
    const cVector2 centre(screen.x + _mask.mOffset.x, screen.y + _mask.mOffset.y);
    const cVector2 half(_mask.mSize.x * 0.5f, _mask.mSize.y * 0.5f);
    const Float dx = _point.x - centre.x;
    const Float dy = _point.y - centre.y;
    if (!(-half.x <= dx && dx <= half.x && -half.y <= dy && dy <= half.y))
        return -1;
    if (!_mask.mMask)
        return _mask.mId;
    const cMask& bits = *_mask.mMask;
    if (bits.getWidth() == 0 || bits.getHeight() == 0)
        return -1;
    const UInt column = maskIndex(bits.getWidth(), dx + half.x, _mask.mSize.x);
    const UInt row = maskIndex(bits.getHeight(), dy + half.y, _mask.mSize.y);
    return bits.isSet(column, row) ? _mask.mId : -1;
}

Bool cGameActor::hasScreenPos() const
{
    return findCamera() != nullptr;
}

cVector2 cGameActor::getScreenPos() const
{
    try
    {
        OgreAssert(getScene(), "getScene() != 0");
        cCameraActor* cameraActor = dynamic_cast<cCameraActor*>(getScene()->getActor("Camera"));
        OgreAssert(cameraActor && cameraActor->getCamera(), "camera != 0");
        const Ogre::Camera& camera = *cameraActor->getCamera();
        const Vector3 projected =
            camera.getProjectionMatrix() * camera.getViewMatrix() * getSceneNode()->_getDerivedPosition();
        const cVector2 viewport = iSceneHost::getInstance()->getViewportSize();
        const cVector2 screen((projected.x + 1) * 0.5f * viewport.x, (1 - projected.y) * 0.5f * viewport.y);
        return cInputManagerUI::screenToUI(screen);
    }
    catch (...)
    {
        rethrowTraced("cGameActor::getScreenPos");
    }
}

cCameraActor* cGameActor::findCamera() const
{
    cScene* scene = getScene();
    if (!scene || !scene->hasActor("Camera"))
        return nullptr;
    cCameraActor* camera = dynamic_cast<cCameraActor*>(scene->getActor("Camera"));
    return camera && camera->getCamera() ? camera : nullptr;
}

void cGameActor::loadMask(iXml& _xml, sClickMask& _mask)
{
    const String& name = _xml.getAttribute("Mask");
    fromString(_mask.mOffset, _xml.getAttribute("MaskOffset"));
    fromString(_mask.mSize, _xml.getAttribute("MaskSize"));
    fromString(_mask.mId, _xml.getAttribute("MaskId"));
    _mask.mName = name;
    if (name.empty())
        _mask.mMask.reset();
    else if (!_mask.mMask || _mask.mMask->getName() != name)
        _mask.mMask = iResourceManager::getInstance()->getMask(name);
}

cGameActor* cGameActor::fromInstance(tStorage* _instance)
{
    return dynamic_cast<cGameActor*>(_instance);
}

void cGameActor::setCellPos(tez::Int _column, tez::Int _row)
{
    mCellPos.mX = _column;
    mCellPos.mY = _row;
    if (const cGamePole* pole = cGamePole::getInstance())
        if (const sPoleCell* cell = pole->getCell(_column, _row))
            setPosition(tez::Vector3(cell->mX, cell->mY, cell->mZ));
}

tez::Bool cGameActor::isPlayingStoredAnimation() const
{
    return !mStoredAnimation.empty() && isAnimationPlaying() && getAnimationName() == mStoredAnimation;
}

void cGameActor::startTask(const sActorTask& _task)
{
    mTask = _task;
    if (mTask.mStart)
        mTask.mStart(this);
}

void cGameActor::process(tez::Float _seconds)
{
    try
    {
        tStorage::process(_seconds);
        if (mTask.mProcess && mTask.mProcess(this, _seconds))
        {
            const sActorTask::tEnd end = mTask.mEnd;
            mTask = sActorTask();
            if (end)
                end(this);
        }
    }
    catch (...)
    {
        tez::rethrowTraced("void cGameActor::process()");
    }
}

