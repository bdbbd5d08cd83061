// The base of every object that stands in the café scene: an entity actor
// that is listed among the live café actors while it exists, with what
// picking asks of it: whether it can be picked at all ("Hoverable"), how it
// ranks against other objects under the pointer ("ClickPriority") and its
// click mask, a one-bit mask placed around the actor's position on screen.
//
// It stands on a cell of the café floor (or none) at an offset from the
// cell's centre, walks to a target cell, runs one named actor task at a
// time, brightens while hovered when it has a material clone, and saves
// itself into the café save (serialize) or as typed profile values.
//
// Actor XML, read after the entity actor's node (whose position becomes the
// offset): "Visible" and "Enable" (Bool, default true), "Hoverable" (Bool,
// default false), "ClickPriority" (Int, default 0), the click mask: "Mask"
// (the mask resource), "MaskOffset" and "MaskSize" (UI units, default (0, 0)
// and (10, 10)) and "MaskId" (Int, default 0); then "CellX" and "CellY" (Int,
// default 0), the cell it stands on and walks to; its footprint from the child
// "Area" (sGeometry).
#pragma once

#include "Effects/iArrowTarget.h"
#include "Game/scene/clickMaskViews.h"
#include "Game/scene/logic/sActorTask.h"
#include "Game/scene/sGeometry.h"
#include "scene/sceneEntityActor.h"
#include "scene/sceneStorage.h"
#include "resources/tezMask.h"
#include "utils/tezVector2.h"

#include <OgreMaterial.h>
#include <OgreRay.h>

namespace tez
{
    class cCameraActor;
}

class cArrowEffect;
class cCafeVisit;
class iArch;
struct sPoleCell;

class cGameActor : public tez::cStorage<tez::cEntityActor, 0>, public iArrowTarget
{
public:
    typedef tez::cStorage<tez::cEntityActor, 0> tStorage;

    // Kind code of a plain café object; the kinds built on it count on from here.
    static constexpr tez::UInt TYPE_GAME_ACTOR = 32;

    // The part of a click mask: which resource, where around the actor's
    // screen position, how large, and the index a hit reports.
    struct sClickMask
    {
        tez::MaskPtr mMask;
        tez::String mName;
        tez::cVector2 mOffset{0, 0};
        tez::cVector2 mSize{10, 10};
        tez::Int mId = 0;
    };

    // Not hoverable, click priority 0, the default click mask; made in
    // _visit, which it asks for the parts of the café it works with.
    explicit cGameActor(const tez::String& _name, cCafeVisit& _visit);
    // A copy of a prototype: the entity actor's copy, made in the
    // prototype's visit, and the prototype's "Hoverable" and footprint;
    // everything else starts as in a new actor.
    cGameActor(const cGameActor& _other);

    // The visit the actor was made in.
    cCafeVisit& visit() const { return mVisit; }

    // TYPE_GAME_ACTOR.
    tez::UInt getType() const override;
    // The entity actor's node, the offset, "Visible", "Enable", "Hoverable",
    // "ClickPriority", the click mask (setMask), setEnabled and setVisible,
    // then the cell ("CellX", "CellY") as cell and target cell.
    void loadXML(tez::iXml* _xml) override;

    // The index of the part under _point (UI units), or -1 when the point
    // misses the actor. Here: the click mask's id when _point lies in the
    // mask's box around the screen position (edges included; its offset and
    // size times maskScale) and, with a mask resource, on a set bit of it.
    // A generated mask resource holds a view of its model for each point of
    // a grid over the view (clickMaskViews.h; each view as many rows as the
    // box is units high, plus one): the views around where the actor stands
    // on screen are blended. An actor without a screen position is never hit.
    virtual tez::Int hitTest(const tez::cVector2& _point);

    // Whether the actor has a place on screen: it belongs to a scene whose
    // actor "Camera" is a camera actor.
    tez::Bool hasScreenPos() const override;
    // The node's position projected through the scene's camera "Camera",
    // in UI units: where tips anchored to the actor point. Fails with the
    // scene's error when the scene has no actor "Camera".
    tez::cVector2 getScreenPos() const override;
    // A world position projected through the scene's camera "Camera", in UI
    // units; fails like getScreenPos.
    tez::cVector2 worldToUI(const tez::Vector3& _position) const;
    // The line of sight through the UI point _point from the scene's camera
    // "Camera", its direction of unit length (worldToUI the other way);
    // false without a camera or with an empty viewport.
    tez::Bool sightLine(const tez::cVector2& _point, Ogre::Ray& _line) const;
    // UI units per unit of a click mask's offset and size here. Click masks
    // are measured on the café drawn in a view LAYOUT_RESOLUTION high (768
    // UI units), at the depth of the floor point the view centres on (y = 0
    // on the camera's line of sight). A window of another height draws the
    // café, and so the mask, larger or smaller in UI units (a full screen
    // maps its height to 768), and an actor nearer the camera than that
    // point is drawn larger, one farther away smaller. 1 without a camera.
    tez::Float maskScale() const;
    // The middle of _mask's box on screen, in UI units: the screen position
    // plus the mask's offset times maskScale.
    tez::cVector2 maskCentre(const sClickMask& _mask) const;
    // Where the player clicks the actor, which a tutorial arrow points at:
    // the point of its click mask nearest the mask's middle that a click
    // takes as the mask's part (pickingNearest).
    virtual tez::cVector2 clickTarget();

    // Reads "Mask", "MaskOffset", "MaskSize" and "MaskId" into _mask; an
    // absent offset, size or id keeps its value. A "Mask" name other than the
    // held one fetches that mask resource, no name lets the held mask go. A
    // mask that cannot be loaded raises the resource system's error.
    void loadMask(tez::iXml& _xml, sClickMask& _mask) const;
    void setMask(const sClickMask& _mask) { mMask = _mask; }
    const sClickMask& getMask() const { return mMask; }

    tez::Bool isHoverable() const { return mHoverable; }
    void setHoverable(tez::Bool _hoverable) { mHoverable = _hoverable; }
    tez::Int getClickPriority() const { return mClickPriority; }
    // The cells the actor covers and the action points they offer.
    const sGeometry& getFootprint() const { return mFootprint; }
    // The layout editor's edited footprint.
    void setFootprint(const sGeometry& _footprint) { mFootprint = _footprint; }
    void setClickPriority(tez::Int _priority) { mClickPriority = _priority; }

    // The café actor behind a live-actor entry (getInstances), or null when
    // the entry is another kind of listed actor.
    static cGameActor* fromInstance(tStorage* _instance);
    // _actor has not been deleted: it is among the live café actors.
    static tez::Bool isLive(const cGameActor* _actor);

    // ---- Place on the floor ---------------------------------------------
    // The floor cell the actor stands on, or null.
    const sPoleCell* getCellPos() const { return mCell; }
    // "cell <column> <row>" of the floor cell the actor stands on, or
    // "no cell", for the log.
    tez::String describeCell() const;
    // The cell the actor walks to, or null.
    const sPoleCell* getTargetCell() const { return mTargetCell; }
    void setTargetCell(const sPoleCell* _cell) { mTargetCell = _cell; }
    // Puts the actor on _cell (null: on no cell): the node moves to the
    // cell's centre at the floor level plus the offset.
    virtual void setCell(const sPoleCell* _cell);
    // setCell with the floor's cell at (_column, _row); outside the floor
    // grid, or without a floor, the actor stands on no cell and stays where
    // it is.
    virtual void setCellPos(tez::Int _column, tez::Int _row);
    // The node position loaded with the actor: where it stands from its
    // cell's centre.
    const tez::Vector3& getOffset() const { return mOffset; }
    // The node position minus the offset.
    tez::Vector3 getOffsetFromStart() const;

    // ---- Task ------------------------------------------------------------
    // The task last started (cActorTaskManager::runTask, the one way to
    // start one): its name and handlers stay when it ends.
    const sActorTask& getTask() const { return mTask; }
    tez::Bool isTaskActive() const { return mIsTaskActive; }
    // The running task stops where it is: its end handler does not run, so
    // nothing follows it (the actor has left the scene's play).
    void abandonTask() { mIsTaskActive = false; }
    // The actor has no task any more: an empty one, not running.
    void clearTask()
    {
        mTask = sActorTask();
        mIsTaskActive = false;
    }
    // Seconds the running task shall last, and has run.
    tez::Float getTaskTime() const { return mTaskTime; }
    void setTaskTime(tez::Float _seconds) { mTaskTime = _seconds; }
    tez::Float getTaskTimer() const { return mTaskTimer; }
    void setTaskTimer(tez::Float _seconds) { mTaskTimer = _seconds; }
    // 0: the task timer does not run.
    tez::Int getLoopCount() const { return mLoopCount; }
    void setLoopCount(tez::Int _count) { mLoopCount = _count; }
    // The process step of timed tasks: false while the loop count is 0;
    // else the engine's scaled frame time joins the task timer, and true
    // once the timer has reached the task time.
    tez::Bool tickTaskTimer();
    // tickTaskTimer of _owner: the process handler of the timed tasks.
    static tez::Bool processTaskTimer(cGameActor* _owner) { return _owner->tickTaskTimer(); }
    // The entity actor's step (animations), then, while the task is
    // active, its process handler; when that answers that the task is over,
    // the task is marked inactive and only then its end handler runs, so
    // that the end handler may start the next task.
    void process(tez::Float _seconds) override;

    // ---- Looks -----------------------------------------------------------
    // The engine's, always cascading to the child actors.
    void setVisible(tez::Bool _visible, tez::Bool _cascade) override;
    // The engine's; when the flag changed, enabled or disabled.
    void setEnabled(tez::Bool _enabled, tez::Bool _cascade) override;
    // The engine's; with a material clone, its first texture unit shows the
    // texture twice as bright modulated by the colour 0.6 (1.2 times).
    void hovered(const OIS::MouseEvent& _event, tez::sPickInfo& _info) override;
    // The engine's; with a material clone, the plain texture again.
    void unhovered(const OIS::MouseEvent& _event, tez::sPickInfo& _info) override;
    // Gives the actor with an entity a private material: a clone of its
    // first sub-entity's material, named after it + "_cloned_" + a name of
    // the "material" generator, in the source material's group, set on the
    // whole entity.
    void cloneMaterials();
    const Ogre::MaterialPtr& getMaterial() const { return mMaterial; }
    // Plays the animation _name, blended from the one playing, on the
    // actor's entity and on every child entity actor; _time is the
    // animation's length in seconds (-1: its natural speed).
    void playAnimation(const tez::String& _name, tez::Bool _loop, tez::Float _time);

    // ---- Save ------------------------------------------------------------
    // The actor's section of the café save, written or read: current and
    // target cell (UInt32 flag 1 with Int column and row, or 0), task name
    // (String), task active flag (Bool), task time and timer (Float), loop
    // count (UInt32), node position (Float x, y, z) and orientation (Float
    // x, y, z, w), the playing animation (String, empty for none). Reading
    // takes a cell outside the floor as none, keeps the handlers of a task
    // name the registry does not hold, places and turns the node and plays
    // a named animation looping; a failed read changes nothing.
    virtual void serialize(iArch& _arch);
    // The same as typed values of the current profile under _prefix
    // (".cellPosId", ".cellPosX", ".cellPosY", ".toPosId", ".toPosX",
    // ".toPosY", ".actorTask", ".isTaskActive", ".taskTime", ".taskTimer",
    // ".loopCount", ".posX", ".posY", ".posZ", ".orientX", ".orientY",
    // ".orientZ", ".currentAnimation"); the orientation's w is not stored.
    // Without a current profile nothing is saved or loaded.
    virtual void saveToProfile(const tez::String& _prefix);
    virtual void loadFromProfile(const tez::String& _prefix);

    // Points the tutorial arrow at the actor; nothing here (walking
    // characters override it).
    virtual void showTutorialArrow() {}
    // Discards the actor's pointing arrow when it has one and forgets it, so
    // a second call (or the actor's end) discards nothing.
    void hideTutorialArrow() override;
    // The pointing arrow that follows the actor, or null. An arrow made for
    // the actor calls setTutorialArrow itself; an arrow the actor had before
    // is discarded then. The actor owns it: the arrow ends with the actor.
    cArrowEffect* getTutorialArrow() const { return mArrow; }
    void setTutorialArrow(cArrowEffect* _arrow) override;

protected:
    // Ends the task, discards the pointing arrow, leaves the live actors,
    // lets the material clone and the click mask go; then the entity actor
    // goes.
    ~cGameActor() override;

    // Hooks of setEnabled; nothing here.
    virtual void enabled() {}
    virtual void disabled() {}

    // The click test of one mask placed at the actor's screen position: its
    // id, or -1 on a miss.
    tez::Int hitTestMask(const sClickMask& _mask, const tez::cVector2& _point) const;
    // The whole UI point nearest the middle of _mask's box at which hitTest
    // answers _mask's id: the middle of a box may lie where the picture is
    // clear (a hollow shape, a slot's empty corner). The middle itself when
    // no point of the box does. Kept while the actor stays at its screen
    // position and the same mask is asked for.
    tez::cVector2 pickingNearest(const sClickMask& _mask);

private:
    // Starts tasks: through startTask only.
    friend class cActorTaskManager;

    tez::cCameraActor* findCamera() const;

    cCafeVisit& mVisit;
    // Where the actor stands on the grid of a generated click mask's views
    // (see hitTest).
    sClickMaskViewPlace maskViewPlace() const;
    // The task as runTask starts it: the record with this actor as owner,
    // marked active, then its start handler.
    void startTask(const sActorTask& _task);

    // Takes the handlers of the registered task _name (a name the registry
    // does not hold keeps them), the name, and this actor as owner.
    void restoreTask(const tez::String& _name);
    // Plays _name looping, blended, at its natural speed, when not empty.
    void restoreAnimation(const tez::String& _name);

    const sPoleCell* mCell = nullptr;
    const sPoleCell* mTargetCell = nullptr;
    tez::Vector3 mOffset = tez::Vector3::ZERO;
    sActorTask mTask;
    tez::Bool mIsTaskActive = false;
    tez::Float mTaskTime = 0.0f;
    tez::Float mTaskTimer = 0.0f;
    tez::Int mLoopCount = 0;
    tez::Bool mHoverable = false;
    cArrowEffect* mArrow = nullptr;
    sClickMask mMask;
    // The last answer of pickingNearest: the mask, the middle it was found
    // round and the point.
    const sClickMask* mNearestMask = nullptr;
    tez::cVector2 mNearestFrom;
    tez::cVector2 mNearest;
    tez::Int mClickPriority = 0;
    Ogre::MaterialPtr mMaterial;
    sGeometry mFootprint;
};
