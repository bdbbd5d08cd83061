// A character that walks the café floor: the base of visitors and staff.
// It keeps its animation lists (idle, seated, seated waiting for the waiter)
// with a random pick that avoids repeating the last one, the walking
// animation chosen at load, a ground shadow, and the walking task "move_to",
// which asks the floor for a path from the character's cell to its target
// cell and follows it with a spline.
//
// Every new personage takes the current value of a process-wide counter as
// its number; the café names the characters it creates after the counter.
//
// Character XML, after the café actor's: "IdleAnimations",
// "IdleSeatAnimations" and "IdleSeatWaitOficiantAnimations", each a list of
// children with the animation name in "s"; "MoveAnimations" (required, at
// least one child) whose children give a walking animation in "s" and its
// length in seconds in "ts" (default 1).
#pragma once

#include "Game/scene/cGameActor.h"
#include "Game/scene/cMoveSpline.h"

#include <OgreQuaternion.h>

#include <vector>

namespace Ogre
{
    class Entity;
}

class cGamePersonage : public cGameActor
{
public:
    static constexpr tez::UInt TYPE_PERSONAGE = 35;
    // The result codes of a path query (mPathFindResult).
    static constexpr tez::Int PATH_FOUND = 0;
    static constexpr tez::Int PATH_NONE = 1;
    static constexpr tez::Int PATH_SAME_CELL = 2;

    typedef std::vector<tez::String> tAnimationList;

    explicit cGamePersonage(const tez::String& _name, cCafeVisit& _visit);
    // The actor part, then every field of the personage; the copy takes the
    // next number.
    cGamePersonage(const cGamePersonage& _other);

    tez::UInt getType() const override;
    // The café actor's, the animation lists, one walking animation drawn
    // from "MoveAnimations", and the ground shadow: an entity
    // "GroundEntity" + a "g" name of the flat 70 x 70 mesh "ground" (made
    // once for every character, its bounds only the 10 x 10 middle that its
    // shadow darkens) with the material "personageshadow", on the
    // character's node. Without a walking animation: the item-identity
    // error "There are no move animations for personage <name>".
    void loadXML(tez::iXml* _xml) override;

    // Walking and turning speed (world units and radians per second); 0
    // here, the characters give their own.
    virtual tez::Float getSpeed() const;
    virtual tez::Float getRotSpeed() const;

    // A random entry of the list, another than the one drawn last time
    // unless the list holds one entry or ten draws in a row hit it; false
    // for an empty list.
    tez::Bool getRandomIdleAnimation(tez::String& _animation);
    tez::Bool getRandomSeatAnimation(tez::String& _animation);
    tez::Bool getRandomSeatWaitOficiantAnimation(tez::String& _animation);

    // The handlers of "move_to". startMove asks the floor for a path from
    // the cell to the target cell and sets the spline up along it from the
    // node's facing; a visitor without a path leaves the café, its task
    // abandoned (no end handler follows); in every case
    // the walking animation plays. processMove moves the node along the
    // spline by the scaled frame time and answers whether the walk is over
    // (at once when there was no path). endMove puts the character on the
    // cell the walk reached.
    static void startMove(cGameActor* _owner);
    static tez::Bool processMove(cGameActor* _owner);
    static void endMove(cGameActor* _owner);

    // Plans a walk from the character's cell to _target and, when a path
    // exists, sets the spline up along it from the node's facing at the
    // character's speeds; no animation. Answers (and keeps as the path
    // result) PATH_FOUND, PATH_NONE or PATH_SAME_CELL; without a floor,
    // PATH_NONE.
    tez::Int startWalk(const sPoleCell* _target);
    // Moves the walk on by _seconds and puts the node where the spline is,
    // on the floor, facing the way it walks.
    void stepWalk(tez::Float _seconds);

    // Puts a new entity of _mesh (its first sub-entity in _material) in the
    // hand of the bone _bone of the character's skeleton, _offset from the
    // bone and turned by _orientation; a missing bone or mesh leaves a
    // warning in the log and attaches nothing.
    void attachToBone(const tez::String& _bone, const tez::String& _mesh, const tez::String& _material,
                      const tez::Vector3& _offset, const Ogre::Quaternion& _orientation = Ogre::Quaternion::IDENTITY);
    // Takes every entity off the skeleton's bones and destroys it.
    void detachFromBones();

    // Makes the tutorial arrow "game/tutorial/VisitorArrow.xml" point at
    // the character, in the café's game view.
    void showTutorialArrow() override;

    // The café actor's section, then the personage's: the number (UInt64),
    // the path result (UInt32), the spline, and the three remembered idle
    // animations (String each).
    void serialize(iArch& _arch) override;
    // The café actor's values, then ".pathFindResult", ".personageId", the
    // spline's and ".prevIdleAnimation", ".prevSeatAnimation",
    // ".prevSeatIdleWaitOficiantAnimation".
    void saveToProfile(const tez::String& _prefix) override;
    void loadFromProfile(const tez::String& _prefix) override;

    // The direction the character faces on the floor: its node's x axis.
    tez::Vector3 getFacing() const;
    // Whether its entity plays the walking animation now.
    tez::Bool isPlayingMoveAnimation() const;
    const tez::String& getMoveAnimation() const { return mMoveAnimation; }
    tez::Float getMoveAnimationSpeed() const { return mMoveAnimationSpeed; }
    tez::Int getPathFindResult() const { return mPathFindResult; }
    const cMoveSpline& getMoveSpline() const { return mMoveSpline; }
    cMoveSpline& getMoveSpline() { return mMoveSpline; }
    const tAnimationList& getIdleAnimations() const { return mIdleAnimations; }
    const tAnimationList& getSeatAnimations() const { return mSeatAnimations; }
    const tAnimationList& getSeatWaitOficiantAnimations() const { return mSeatWaitOficiantAnimations; }

    uint64_t getPersonageId() const { return mPersonageId; }
    // The value the next personage will take.
    static tez::UInt getInstanceCounter() { return msInstanceCounter; }

protected:
    ~cGamePersonage() override;

private:
    static tez::Bool pickRandom(const tAnimationList& _list, tez::String& _previous, tez::String& _animation);
    void createGroundShadow();
    void destroyGroundShadow();

    static tez::UInt msInstanceCounter;

    tez::Int mPathFindResult = PATH_SAME_CELL;
    cMoveSpline mMoveSpline;
    tez::String mPrevIdleAnimation;
    tez::String mPrevSeatAnimation;
    tez::String mPrevSeatWaitOficiantAnimation;
    tez::String mMoveAnimation;
    tez::Float mMoveAnimationSpeed = 1.0f;
    tAnimationList mIdleAnimations;
    tAnimationList mSeatAnimations;
    tAnimationList mSeatWaitOficiantAnimations;
    uint64_t mPersonageId = 0;
    tez::Float mSpeed = 0.0f;
    tez::Float mRotSpeed = 0.0f;
    // The ground shadow on the node, owned.
    Ogre::Entity* mGroundEntity = nullptr;
};
