// The café view's scroll: the player drags the scene with the left mouse
// button to pan the camera, within the bounds of the café's current
// expansion, and gameplay glides the camera to a point it wants to show (a
// bought device, a quest hint). An invisible view that draws nothing.
//
// The camera is never turned or moved itself: the scroll moves the scene node
// the camera hangs on, so the view direction stays as the scene set it, and
// keeps the camera as far back, along the view direction, from the floor
// point (y = 0) the view centres on as the scene put it, so the view keeps its
// scale. Bounds are a rectangle in
// camera-axis coordinates (cCameraAxes): "LeftUp" (x1, y1) and "RightDown"
// (x2, y2) of the expansion record give x1 <= x <= x2 and y2 <= y <= y1. An
// expansion with the Id 0 does not scroll.
//
// Layout "game/ui/gamescroll.xml": the view's attributes, "MouseCoef" (scene
// units per pixel of mouse movement, x horizontal and y vertical; (0, 0), the
// default, moves nothing) and "DistanceFactor" (pixels the mouse must move
// from the press point before a drag begins; default 5).
#pragma once

#include "ui/views/uiView.h"
#include "utils/tezSingleton.h"
#include "utils/tezVector2.h"

#include <OgreVector.h>
#include <OISMouse.h>

namespace Ogre
{
    class Camera;
    class SceneNode;
}

class cCameraAxes;
struct sCafeLevelInfo;

class cGameScroll : public tez::cView, public tez::cSingleton<cGameScroll>
{
public:
    // What a glide calls when it ends.
    typedef void (*fOnGlideEnd)();

    // The layout the constructor reads.
    static const char* const LAYOUT;

    // A root view scrolling _camera (the engine's camera, hanging on its
    // scene node); reads "game/ui/gamescroll.xml". A second scroll raises
    // "Object already exist.".
    explicit cGameScroll(Ogre::Camera* _camera);

    // The view's step, then one step of the drag or, without one, of the glide.
    void process() override;
    // The view's attributes, then "MouseCoef" and "DistanceFactor" (a missing
    // or unreadable one keeps its value).
    void loadXML(tez::iXml* _xml) override;
    // The view's events, then the mouse press and release handlers are bound
    // (unbound).
    void enabled() override;
    void disabled() override;

    // Starts a glide of the camera to the position that centres the view on
    // _point (computeCameraTarget) over _duration seconds; a running drag
    // stops. A duration of 0 or less ends the glide in its first step.
    void moveCameraTo(const Ogre::Vector3& _point, tez::Float _duration);
    // Turns a scene point into the camera position that centres the view one
    // unit left and one unit up of it, within the current expansion's bounds
    // (an unbounded café leaves the centre as it is), the camera as far back
    // as it stands now. False, leaving _point alone, without a camera node or
    // when the view direction runs parallel to the floor.
    tez::Bool computeCameraTarget(Ogre::Vector3& _point) const;
    // What the running glide calls at its end (null: nothing); moveCameraTo
    // clears it, so set it after starting the glide.
    void setOnGlideEnd(fOnGlideEnd _callback) { mOnGlideEnd = _callback; }
    // A running glide stops where it is, without its end callback.
    void stopGlide() { mGliding = false; }

    // Whether the interface has the mouse, so a press must not drag the scene:
    // with the HUD enabled and not moving devices, whether the mouse is on a
    // HUD button; while moving devices likewise; otherwise (no HUD, or the
    // HUD taken from the player) captured.
    static tez::Bool isMouseCaptured();

    // The press handler's work once the press belongs to the scene: the
    // drag starts from the mouse position _point (window pixels), unless a
    // glide runs or the café does not scroll.
    void startDrag(const tez::cVector2& _point);
    // One drag step for the mouse at _point (window pixels): nothing inside
    // the dead zone until the drag has started; then the scene follows the
    // mouse, clamped to the bounds.
    void updateDrag(const tez::cVector2& _point);
    // The release: the drag ends.
    void endDrag();

    // The cubic ease in and out of a glide at progress _e (0 to 1).
    static tez::Float glideEase(tez::Float _e);
    // Whether a mouse offset _offset (pixels) at screen scale _scale has left
    // the dead zone of _distance pixels.
    static tez::Bool isBeyondDeadZone(const tez::cVector2& _offset, tez::Float _scale, tez::Float _distance);
    // Clamps camera-axis coordinates into an expansion's rectangle.
    static void clampToBounds(Ogre::Vector3& _axes, const sCafeLevelInfo& _expansion);

    tez::Bool isDragging() const { return mDragging; }
    tez::Bool isDragStarted() const { return mDragStarted; }
    tez::Bool isGliding() const { return mGliding; }
    tez::Float getDistanceFactor() const { return mDistanceFactor; }
    const tez::cVector2& getMouseCoef() const { return mMouseCoef; }
    const Ogre::Vector3& getGlideTarget() const { return mGlideTarget; }
    // The node the camera hangs on; null without a camera or when the camera
    // is not attached.
    Ogre::SceneNode* getCameraNode() const;

protected:
    ~cGameScroll() override;

private:
    static tez::Bool onMousePressed(tez::cView* _owner, const OIS::MouseEvent& _event, OIS::MouseButtonID _button);
    static tez::Bool onMouseReleased(tez::cView* _owner, const OIS::MouseEvent& _event, OIS::MouseButtonID _button);
    // The expansion the café stands in; null without a running café.
    static const sCafeLevelInfo* currentExpansion();
    // Whether the café scrolls at all (an expansion other than Id 0).
    static tez::Bool canScroll();
    // How far the camera at _position stands back from the floor along the
    // view direction. False when the direction runs parallel to the floor.
    static tez::Bool floorDistance(const cCameraAxes& _axes, const Ogre::Vector3& _position, tez::Float& _distance);
    // The camera position for the view centred on camera-axis coordinates
    // _coords: back to the world, onto the floor, then _distance back along
    // the view direction. False when the direction runs parallel to the floor.
    static tez::Bool cameraPositionFor(const cCameraAxes& _axes, const Ogre::Vector3& _coords, tez::Float _distance,
                                       Ogre::Vector3& _position);
    void updateGlide();
    void endGlide();

    Ogre::Camera* mCamera;
    tez::Float mDistanceFactor = 5.0f;
    tez::Bool mDragging = false;
    tez::Bool mDragStarted = false;
    tez::cVector2 mPressPoint;
    Ogre::Vector3 mPressCameraPosition = Ogre::Vector3::ZERO;
    tez::cVector2 mMouseCoef;
    tez::Bool mGliding = false;
    Ogre::Vector3 mGlideStart = Ogre::Vector3::ZERO;
    Ogre::Vector3 mGlideTarget = Ogre::Vector3::ZERO;
    tez::Float mGlideDuration = 0;
    tez::Float mGlideElapsed = 0;
    fOnGlideEnd mOnGlideEnd = nullptr;
};
