/*
 * Moves the café camera over the floor, either by dragging with the left mouse button or by a
 * timed glide to a point. The mouse handlers only start and end a drag; process does the moving by
 * calling updateDrag or updateGlide. Both work on the floor point the camera looks at, keep it
 * inside the bounds of the current expansion and then step back along the view, so the distance to
 * the floor stays the same. The two exclude each other: a press during a glide is ignored, and a
 * new glide ends a running drag.
 */
#include "cGameScroll.h"

#include "Data/sCafeLevelInfo.h"
#include "Game/cCafeRegime.h"
#include "Game/cGameProfile.h"
#include "Game/ui/iCafeWindows.h"
#include "Hud/cCameraAxes.h"
#include "Hud/iGameHud.h"
#include "Hud/uiInputBinding.h"
#include "Windows/cEditorUI.h"
#include "core/tezEngine.h"
#include "core/tezLogic.h"
#include "resources/tezResourceManager.h"
#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezTime.h"
#include "utils/tezXml.h"
#include "utils/tezXmlResource.h"

#include <OgreCamera.h>
#include <OgreSceneNode.h>
#include <algorithm>

const char* const cGameScroll::LAYOUT = "game/ui/gamescroll.xml";

cGameScroll::cGameScroll(Ogre::Camera* _camera) : tez::cView(nullptr), mCamera(_camera)
{
    try
    {
        tez::XmlResourcePtr document(tez::iResourceManager::getInstance()->getXmlResource(LAYOUT));
        loadXML(document->getXml());
    }
    catch (...)
    {
        tez::rethrowTraced("cGameScroll::cGameScroll(Ogre::Camera* _camera)");
    }
}

cGameScroll::~cGameScroll()
{
    // Repeats the unbinding of disabled(), so that a view destroyed while enabled leaves no mouse
    // handler pointing at it.
    uiInputBinding::setMousePress(this, &cGameScroll::onMousePressed, false);
    uiInputBinding::setMouseRelease(this, &cGameScroll::onMouseReleased, false);
}

void cGameScroll::loadXML(tez::iXml* _xml)
{
    try
    {
        tez::cView::loadXML(_xml);
        // MouseCoef turns mouse travel into floor travel separately for x and y, and
        // DistanceFactor is the radius of the dead zone; updateDrag uses both.
        tez::fromString(mMouseCoef, _xml->getAttribute("MouseCoef"));
        tez::fromString(mDistanceFactor, _xml->getAttribute("DistanceFactor"));
    }
    catch (...)
    {
        tez::rethrowTraced("void cGameScroll::loadXML(tez::iXml* _xml)");
    }
}

void cGameScroll::enabled()
{
    tez::cView::enabled();
    uiInputBinding::setMousePress(this, &cGameScroll::onMousePressed, true);
    uiInputBinding::setMouseRelease(this, &cGameScroll::onMouseReleased, true);
}

void cGameScroll::disabled()
{
    tez::cView::disabled();
    uiInputBinding::setMousePress(this, &cGameScroll::onMousePressed, false);
    uiInputBinding::setMouseRelease(this, &cGameScroll::onMouseReleased, false);
}

Ogre::SceneNode* cGameScroll::getCameraNode() const
{
    // Null without a camera and also for a camera attached to no node. Callers that got a node may
    // therefore dereference mCamera.
    return mCamera ? mCamera->getParentSceneNode() : nullptr;
}

const sCafeLevelInfo* cGameScroll::currentExpansion()
{
    const cGameProfile* cafe = cGameProfile::getInstance();
    return cafe ? cafe->getCurrentCafeLevelInfo() : nullptr;
}

tez::Bool cGameScroll::canScroll()
{
    const sCafeLevelInfo* expansion = currentExpansion();
    // False without a café and in the expansion with the id 0, where the camera stays put.
    return expansion && expansion->mId != 0;
}

tez::Bool cGameScroll::isMouseCaptured()
{
    const iGameHud* hud = iGameHud::getInstance();
    // Without a HUD the mouse counts as captured, so no drag starts.
    if (!hud)
        return true;
    // The confirmation of a device being put down claims a press on its
    // buttons and on that device, which the player drags, in every regime.
    const cGameProfile* cafe = cGameProfile::getInstance();
    if (cafe && cafe->windows().isPointerOver(iCafeWindows::eWindow::PutDevice))
        return true;
    // Staff under the mouse would be checked before the HUD's buttons here
    // once staff report their hover.
    if (hud->isHudEnabled() && hud->getGameRegime() != cCafeRegime::REGIME_MOVING)
        return hud->isMouseOn();
    // In the moving regime the answer comes from the HUD even while it is disabled. In the other
    // regimes a disabled HUD captures the mouse, which keeps the camera still behind an open menu.
    if (hud->getGameRegime() == cCafeRegime::REGIME_MOVING)
        return hud->isMouseOn();
    return true;
}

tez::Bool cGameScroll::onMousePressed(tez::cView* _owner, const OIS::MouseEvent&, OIS::MouseButtonID _button)
{
    try
    {
        // The handler is bound with this view as its owner, which is what makes the cast valid.
        cGameScroll* scroll = static_cast<cGameScroll*>(_owner);
        // A press on the layout editor's panel moves no camera.
        const cEditorUI* editor = cEditorUI::getInstance();
        if (editor && editor->isVisible() && editor->isMouseOver())
            return true;
        // The position comes from the same source that process reads later, so the offset in
        // updateDrag compares like with like.
        if (_button == OIS::MB_Left && !isMouseCaptured())
            if (tez::iLogic* logic = tez::iLogic::getInstance())
                scroll->startDrag(logic->getMousePosition());
        return true;
    }
    catch (...)
    {
        tez::rethrowTraced("cGameScroll::onMousePressed");
    }
}

tez::Bool cGameScroll::onMouseReleased(tez::cView* _owner, const OIS::MouseEvent&, OIS::MouseButtonID _button)
{
    try
    {
        cGameScroll* scroll = static_cast<cGameScroll*>(_owner);
        // A click that moved no camera paints a cell in the layout editor.
        const tez::Bool dragged = scroll->mDragStarted;
        // mDragStarted has to be read before this call, which clears it; otherwise every release
        // would look like a plain click. The button is not looked at, so releasing another one
        // ends the drag as well.
        scroll->endDrag();
        cEditorUI* editor = cEditorUI::getInstance();
        // The left button passes false to markCell and the others pass true.
        if (!dragged && editor && editor->isVisible() && editor->isEnabledInChain())
            editor->markCell(_button != OIS::MB_Left);
        return true;
    }
    catch (...)
    {
        tez::rethrowTraced("cGameScroll::onMouseReleased");
    }
}

void cGameScroll::startDrag(const tez::cVector2& _point)
{
    Ogre::SceneNode* node = getCameraNode();
    if (!node || mGliding || !canScroll())
        return;
    mPressPoint = _point;
    mDragging = true;
    // The press alone moves nothing: mDragStarted turns true only when the mouse leaves the dead
    // zone, and that is how a release tells a click from a drag.
    mDragStarted = false;
    mPressCameraPosition = node->getPosition();
}

void cGameScroll::endDrag()
{
    mDragging = false;
    mDragStarted = false;
}

tez::Bool cGameScroll::isBeyondDeadZone(const tez::cVector2& _offset, tez::Float _scale, tez::Float _distance)
{
    // Compares squares, which spares the root, and the limit itself counts as beyond. With a scale
    // of 2, an offset of (3, 4) gives 4 * 25 = 100, which just reaches a distance of 10.
    return _scale * _scale * (_offset.x * _offset.x + _offset.y * _offset.y) >= _distance * _distance;
}

void cGameScroll::clampToBounds(Ogre::Vector3& _axes, const sCafeLevelInfo& _expansion)
{
    const tez::Float x1 = _expansion.mLeftUp.x;
    const tez::Float y1 = _expansion.mLeftUp.y;
    const tez::Float x2 = _expansion.mRightDown.x;
    const tez::Float y2 = _expansion.mRightDown.y;
    // The upper left corner holds the smallest x but the largest y, so the y limits are swapped in
    // the next line. Between (-10, 8) and (10, -8), the point (15, -12) becomes (10, -8).
    _axes.x = std::min(std::max(_axes.x, x1), x2);
    _axes.y = std::min(std::max(_axes.y, y2), y1);
}

tez::Bool cGameScroll::floorDistance(const cCameraAxes& _axes, const Ogre::Vector3& _position, tez::Float& _distance)
{
    Ogre::Vector3 floor = _position;
    if (!_axes.projectOntoFloor(floor))
        return false;
    // Measured along the viewing direction; cameraPositionFor steps back by the same amount, and
    // together they keep the camera's distance. When the projection fails, _distance is left as it
    // was.
    _distance = (floor - _position).dotProduct(_axes.getDirection());
    return true;
}

tez::Bool cGameScroll::cameraPositionFor(const cCameraAxes& _axes, const Ogre::Vector3& _coords, tez::Float _distance,
                                         Ogre::Vector3& _position)
{
    // The clamped coordinates need not lie on the floor once they are back in world space, so they
    // are projected before the step back. _position is written only on success.
    Ogre::Vector3 floor = _axes.toWorld(_coords);
    if (!_axes.projectOntoFloor(floor))
        return false;
    _position = floor - _distance * _axes.getDirection();
    return true;
}

void cGameScroll::updateDrag(const tez::cVector2& _point)
{
    Ogre::SceneNode* node = getCameraNode();
    if (!mDragging || !node)
        return;
    const tez::cVector2 offset(_point.x - mPressPoint.x, _point.y - mPressPoint.y);
    // Once the drag has started the dead zone no longer applies, so the camera keeps following
    // when the mouse returns close to the press point.
    if (!mDragStarted && !isBeyondDeadZone(offset, tez::cEngine::getScreenScale(), mDistanceFactor))
        return;
    mDragStarted = true;

    const cCameraAxes axes(*mCamera);
    tez::Float distance = 0;
    Ogre::Vector3 pressed = mPressCameraPosition;
    // The distance must be taken first, because projectOntoFloor overwrites pressed with its floor
    // point.
    if (!floorDistance(axes, pressed, distance) || !axes.projectOntoFloor(pressed))
        return;
    Ogre::Vector3 coords = axes.toAxes(pressed);
    // The offset is the whole way since the press, applied to the camera position of that moment,
    // so rounding does not add up from call to call. An x offset of 40 with a coefficient of 0.5
    // lowers x by 20, while y is changed with the opposite sign.
    coords.x -= offset.x * mMouseCoef.x;
    coords.y += offset.y * mMouseCoef.y;
    // The layout editor, once it exists, lifts the bounds while it is open.
    if (const sCafeLevelInfo* expansion = currentExpansion())
        clampToBounds(coords, *expansion);
    Ogre::Vector3 position;
    if (cameraPositionFor(axes, coords, distance, position))
        node->setPosition(position);
}

void cGameScroll::process()
{
    try
    {
        tez::cView::process();
        // The position is read at each call, so the camera follows without a mouse-move handler.
        if (mDragging)
        {
            if (tez::iLogic* logic = tez::iLogic::getInstance())
                updateDrag(logic->getMousePosition());
        }
        else if (mGliding)
            updateGlide();
    }
    catch (...)
    {
        tez::rethrowTraced("void cGameScroll::process()");
    }
}

tez::Bool cGameScroll::computeCameraTarget(Ogre::Vector3& _point) const
{
    const Ogre::SceneNode* node = getCameraNode();
    if (!node)
        return false;
    const cCameraAxes axes(*mCamera);
    tez::Float distance = 0;
    // Uses the camera's present distance, so a glide moves it across the floor without bringing it
    // nearer or farther.
    if (!floorDistance(axes, node->getPosition(), distance))
        return false;
    Ogre::Vector3 floor = _point;
    if (!axes.projectOntoFloor(floor))
        return false;
    Ogre::Vector3 coords = axes.toAxes(floor);
    // The shift comes before the clamp, so it cannot push the target outside the bounds.
    coords.x -= 1;
    coords.y += 1;
    if (const sCafeLevelInfo* expansion = currentExpansion())
        clampToBounds(coords, *expansion);
    return cameraPositionFor(axes, coords, distance, _point);
}

void cGameScroll::moveCameraTo(const Ogre::Vector3& _point, tez::Float _duration)
{
    try
    {
        Ogre::SceneNode* node = getCameraNode();
        if (!node)
            return;
        Ogre::Vector3 target = _point;
        // The target is worked out on a copy before any state changes, so a point that cannot be
        // reached leaves a running drag or glide as it is.
        if (!computeCameraTarget(target))
            return;
        mGliding = true;
        mGlideTarget = target;
        // Drops the callback of an earlier glide, so one meant for this glide has to be set after
        // this call.
        mOnGlideEnd = nullptr;
        mGlideDuration = _duration;
        mDragging = false;
        mDragStarted = false;
        mPressCameraPosition = node->getPosition();
        // Starts from where the camera is now, so a call during another glide carries on without a
        // jump.
        mGlideStart = mPressCameraPosition;
        mGlideElapsed = 0;
    }
    catch (...)
    {
        tez::rethrowTraced("void cGameScroll::moveCameraTo(const Ogre::Vector3& _point, tez::Float _duration)");
    }
}

tez::Float cGameScroll::glideEase(tez::Float _e)
{
    // Two cubic halves, slow at both ends, meet at 0.5 for an input of 0.5. An input of 0.25 gives
    // 0.0625 and 0.75 gives 0.9375.
    if (_e <= 0.5f)
    {
        const tez::Float t = 2 * _e;
        return 0.5f * t * t * t;
    }
    const tez::Float t = 2 - 2 * _e;
    return 1 - 0.5f * t * t * t;
}

void cGameScroll::updateGlide()
{
    Ogre::SceneNode* node = getCameraNode();
    if (!node)
    {
        // The glide ends properly even without a node, so a caller waiting for mOnGlideEnd is
        // still told.
        endGlide();
        return;
    }
    if (!canScroll())
    {
        // If scrolling is no longer allowed, the camera returns to where the glide began instead
        // of stopping halfway.
        node->setPosition(mGlideStart);
        endGlide();
        return;
    }
    // A glide without duration has arrived at once.
    tez::Float progress = 1;
    if (mGlideDuration > 0)
    {
        // The cap makes the last step divide the duration by itself, so progress is exactly 1 and
        // the camera lands on the target. With a duration of 2, an elapsed 0.5 gives a progress of
        // 0.25.
        mGlideElapsed = std::min(mGlideElapsed + tez::iTime::getInstance()->getFrameTime(), mGlideDuration);
        progress = mGlideElapsed / mGlideDuration;
    }
    mPressCameraPosition = mGlideStart + (mGlideTarget - mGlideStart) * glideEase(progress);
    node->setPosition(mPressCameraPosition);
    if (progress >= 1)
        endGlide();
}

void cGameScroll::endGlide()
{
    // The flag falls before the callback runs, so the callback already finds the glide over and a
    // drag can start again.
    mGliding = false;
    if (mOnGlideEnd)
        mOnGlideEnd();
}
