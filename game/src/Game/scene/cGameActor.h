// The base of every object that stands in the café scene: an entity actor
// that is listed among the live café actors while it exists, with what
// picking asks of it: whether it can be picked at all ("Hoverable"), how it
// ranks against other objects under the pointer ("ClickPriority") and its
// click mask, a one-bit mask placed around the actor's position on screen.
//
// Actor XML, read after the entity actor's node: "Hoverable" (Bool, default
// false), "ClickPriority" (Int, default 0), and the click mask: "Mask" (the
// mask resource), "MaskOffset" and "MaskSize" (UI units, default (0, 0) and
// (10, 10)) and "MaskId" (Int, default 0); its footprint from the child
// "Area" (sGeometry).
#pragma once

#include "Effects/iArrowTarget.h"
#include "Data/sCellPoint.h"
#include "Game/scene/logic/sActorTask.h"
#include "Game/scene/sGeometry.h"
#include "scene/sceneEntityActor.h"
#include "scene/sceneStorage.h"
#include "resources/tezMask.h"
#include "utils/tezVector2.h"

namespace tez
{
    class cCameraActor;
}

class cArrowEffect;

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

    // Not hoverable, click priority 0, the default click mask.
    explicit cGameActor(const tez::String& _name);
    // A copy of a prototype: the entity actor's copy, and the prototype's
    // "Hoverable" and footprint; click priority and click mask start as in a new actor.
    cGameActor(const cGameActor& _other);

    // TYPE_GAME_ACTOR.
    tez::UInt getType() const override;
    // The entity actor's node, then "Hoverable", "ClickPriority" and the click mask.
    void loadXML(tez::iXml* _xml) override;

    // The index of the part under _point (UI units), or -1 when the point
    // misses the actor. Here: the click mask's id when _point lies in the
    // mask's box around the screen position (edges included) and, with a
    // mask resource, on a set bit of it. An actor without a screen position
    // is never hit.
    virtual tez::Int hitTest(const tez::cVector2& _point);

    // Whether the actor has a place on screen: it belongs to a scene whose
    // actor "Camera" is a camera actor.
    tez::Bool hasScreenPos() const override;
    // The node's position projected through the scene's camera "Camera",
    // in UI units: where tips anchored to the actor point. Fails with the
    // scene's error when the scene has no actor "Camera".
    tez::cVector2 getScreenPos() const override;

    // Reads "Mask", "MaskOffset", "MaskSize" and "MaskId" into _mask; an
    // absent offset, size or id keeps its value. A "Mask" name other than the
    // held one fetches that mask resource, no name lets the held mask go. A
    // mask that cannot be loaded raises the resource system's error.
    static void loadMask(tez::iXml& _xml, sClickMask& _mask);
    void setMask(const sClickMask& _mask) { mMask = _mask; }
    const sClickMask& getMask() const { return mMask; }

    tez::Bool isHoverable() const { return mHoverable; }
    void setHoverable(tez::Bool _hoverable) { mHoverable = _hoverable; }
    tez::Int getClickPriority() const { return mClickPriority; }
    // The cells the actor covers and the action points they offer.
    const sGeometry& getFootprint() const { return mFootprint; }
    void setClickPriority(tez::Int _priority) { mClickPriority = _priority; }

    // The café actor behind a live-actor entry (getInstances), or null when
    // the entry is another kind of listed actor.
    static cGameActor* fromInstance(tStorage* _instance);

    // The floor cell the actor stands on (column, row).
    const sCellPoint& getCellPos() const { return mCellPos; }
    // Puts the actor on that floor cell: the cell is stored and, when the
    // floor has it, the node moves to the cell's centre.
    virtual void setCellPos(tez::Int _column, tez::Int _row);

    // The animation the actor keeps for walking; isPlayingStoredAnimation
    // tells whether its entity plays it now.
    const tez::String& getStoredAnimation() const { return mStoredAnimation; }
    void setStoredAnimation(const tez::String& _name) { mStoredAnimation = _name; }
    tez::Bool isPlayingStoredAnimation() const;

    // The actor task under way (no handlers when none). Starting one takes
    // its handlers and runs its start handler; process runs its process
    // handler every frame and, once it answers that the task is over,
    // clears the task and runs its end handler.
    void startTask(const sActorTask& _task);
    const sActorTask& getTask() const { return mTask; }
    void process(tez::Float _seconds) override;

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
    // Discards the pointing arrow, leaves the live actors, then the entity
    // actor goes.
    ~cGameActor() override;

    // The click test of one mask placed at the actor's screen position: its
    // id, or -1 on a miss.
    tez::Int hitTestMask(const sClickMask& _mask, const tez::cVector2& _point) const;

private:
    tez::cCameraActor* findCamera() const;

    tez::Bool mHoverable = false;
    sClickMask mMask;
    tez::Int mClickPriority = 0;
    sGeometry mFootprint;

    sCellPoint mCellPos;
    tez::String mStoredAnimation;
    sActorTask mTask;
    cArrowEffect* mArrow = nullptr;
};
