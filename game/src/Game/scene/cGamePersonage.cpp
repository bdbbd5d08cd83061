/*
 * Walks a character over the café floor in step with its animation, and keeps what goes with its
 * body: a ground shadow, things held on bones and the saved walking state. The three static
 * handlers of the walking task run in the order startMove, processMove until it answers true,
 * endMove; they lean on startWalk to plan and stepWalk to advance, which can also be called
 * without the task. The path result and the spline are the state these steps share, so a walk must
 * be planned before it is stepped. Loading supplies the animation names that the random picks and
 * startMove use.
 */
#include "Game/scene/cGamePersonage.h"

#include "Data/iArch.h"
#include "Game/cCafeVisit.h"
#include "Game/scene/cGamePole.h"
#include "Game/scene/iCafe.h"
#include "Game/scene/iCafeViews.h"
#include "core/tezProfile.h"
#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezGlobals.h"
#include "utils/tezLog.h"
#include "utils/tezTime.h"
#include "utils/tezXml.h"

#include <OgreEntity.h>
#include <OgreException.h>
#include <OgreMath.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreSceneManager.h>
#include <OgreResourceGroupManager.h>
#include <OgreSceneNode.h>
#include <OgreSkeletonInstance.h>
#include <OgreSubEntity.h>
#include <cstdlib>

namespace
{
    // The shared flat mesh of the ground shadows, its size and material.
    const char* const kGroundMesh = "ground";
    const tez::Float kGroundSize = 70.0f;
    // The blob darkens only the middle of the square (a radius of about 4
    // units): the mesh's bounds hold that much around the character, so
    // that the camera culls characters off screen instead of keeping them
    // for a clear corner of their square.
    const tez::Float kGroundBlob = 5.0f;
    const char* const kGroundMaterial = "personageshadow";
    const char* const kArrowFile = "game/tutorial/VisitorArrow.xml";
    // The draws the random pick makes before it takes a repeat.
    const int kMaxDraws = 10;

    // The "s" of every child of the child _list of _xml, when it has one.
    void readList(tez::iXml& _xml, const char* _list, cGamePersonage::tAnimationList& _names)
    {
        // A missing list leaves _names as it was, while a list that is present but has no children
        // empties it.
        tez::iXml* list = nullptr;
        if (!_xml.getChild(_list, list))
            return;
        _names.clear();
        tez::iXml* item = nullptr;
        for (tez::UInt i = 0; list->getChild(i, item); ++i)
            _names.push_back(item->getAttribute("s"));
    }

    // The cast is unchecked, so the move handlers may only be given owners that really are
    // personages.
    cGamePersonage& personageOf(cGameActor* _owner)
    {
        return *static_cast<cGamePersonage*>(_owner);
    }
}

// Only the constructors raise it, so the first personage gets number 0 and a destroyed one does
// not give its number back.
tez::UInt cGamePersonage::msInstanceCounter = 0;

cGamePersonage::cGamePersonage(const tez::String& _name, cCafeVisit& _visit)
    : cGameActor(_name, _visit), mMoveSpline(_visit), mPersonageId(msInstanceCounter++)
{
}

// The ground entity is deliberately not in this list: each personage owns its own, and a copied
// pointer would be destroyed twice.
cGamePersonage::cGamePersonage(const cGamePersonage& _other)
    : cGameActor(_other),
      mPathFindResult(_other.mPathFindResult),
      mMoveSpline(_other.mMoveSpline),
      mPrevIdleAnimation(_other.mPrevIdleAnimation),
      mPrevSeatAnimation(_other.mPrevSeatAnimation),
      mPrevSeatWaitOficiantAnimation(_other.mPrevSeatWaitOficiantAnimation),
      mMoveAnimation(_other.mMoveAnimation),
      mMoveAnimationSpeed(_other.mMoveAnimationSpeed),
      mIdleAnimations(_other.mIdleAnimations),
      mSeatAnimations(_other.mSeatAnimations),
      mSeatWaitOficiantAnimations(_other.mSeatWaitOficiantAnimations),
      mPersonageId(msInstanceCounter++),
      mSpeed(_other.mSpeed),
      mRotSpeed(_other.mRotSpeed)
{
    if (_other.mGroundEntity)
        createGroundShadow();
}

// The shadow goes first, while the base class part and its scene node still exist.
cGamePersonage::~cGamePersonage()
{
    destroyGroundShadow();
}

tez::UInt cGamePersonage::getType() const
{
    return TYPE_PERSONAGE;
}

void cGamePersonage::loadXML(tez::iXml* _xml)
{
    try
    {
        cGameActor::loadXML(_xml);
        readList(*_xml, "IdleAnimations", mIdleAnimations);
        readList(*_xml, "IdleSeatAnimations", mSeatAnimations);
        readList(*_xml, "IdleSeatWaitOficiantAnimations", mSeatWaitOficiantAnimations);
        tez::iXml* moves = nullptr;
        // The child count is checked here also because it is the divisor of the random pick below;
        // zero would be undefined behaviour.
        if (!_xml->getChild("MoveAnimations", moves) || moves->getChildCount() == 0)
            OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND,
                        "There are no move animations for personage " + getName(),
                        "void cGamePersonage::loadXML(iXml* xml_doc)");
        tez::iXml* move = nullptr;
        moves->getChild(tez::UInt(std::rand()) % moves->getChildCount(), move);
        mMoveAnimation = move->getAttribute("s");
        // Reset before parsing, so that a value from an earlier load cannot linger when the text
        // gives no number.
        mMoveAnimationSpeed = 1.0f;
        tez::fromString(mMoveAnimationSpeed, move->getAttribute("ts"));
        createGroundShadow();
    }
    catch (...)
    {
        tez::rethrowTraced("cGamePersonage::loadXML");
    }
}

void cGamePersonage::createGroundShadow()
{
    // Loading again, or loading after a copy, replaces the shadow instead of adding a second one.
    destroyGroundShadow();
    Ogre::MeshManager& meshes = Ogre::MeshManager::getSingleton();
    if (!meshes.resourceExists(kGroundMesh, Ogre::RGN_DEFAULT))
    {
        // The plane faces up along Y, so the texture's up direction has to be another axis, here
        // Z; one parallel to the normal would give a degenerate mesh.
        const Ogre::MeshPtr ground =
            meshes.createPlane(kGroundMesh, Ogre::RGN_DEFAULT, Ogre::Plane(Ogre::Vector3::UNIT_Y, 0), kGroundSize,
                               kGroundSize, 1, 1, true, 1, 1, 1, Ogre::Vector3::UNIT_Z);
        ground->_setBounds(Ogre::AxisAlignedBox(-kGroundBlob, 0, -kGroundBlob, kGroundBlob, 0, kGroundBlob), false);
        // The radius has to reach the corners of the box, not just its sides: 5 times the root of
        // 2 is about 7.07.
        ground->_setBoundingSphereRadius(kGroundBlob * Ogre::Math::Sqrt(2));
    }
    Ogre::SceneNode* node = getSceneNode();
    // Entity names must be unique within a scene manager, while the mesh is shared by name, hence
    // the generated suffix.
    mGroundEntity = node->getCreator()->createEntity(
        "GroundEntity" + tez::nameGenerator(tez::NG_GENERIC).generate(), kGroundMesh, Ogre::RGN_AUTODETECT);
    mGroundEntity->setMaterialName(kGroundMaterial, Ogre::RGN_AUTODETECT);
    mGroundEntity->setCastShadows(false);
    node->attachObject(mGroundEntity);
}

void cGamePersonage::destroyGroundShadow()
{
    if (!mGroundEntity)
        return;
    // The manager is fetched while the entity is still alive. Clearing the pointer at the end
    // makes a second call harmless, which createGroundShadow and the destructor rely on.
    Ogre::SceneManager* scene = mGroundEntity->_getManager();
    mGroundEntity->detachFromParent();
    scene->destroyEntity(mGroundEntity);
    mGroundEntity = nullptr;
}

tez::Float cGamePersonage::getSpeed() const
{
    return mSpeed;
}

tez::Float cGamePersonage::getRotSpeed() const
{
    return mRotSpeed;
}

tez::Bool cGamePersonage::getRandomIdleAnimation(tez::String& _animation)
{
    return pickRandom(mIdleAnimations, mPrevIdleAnimation, _animation);
}

tez::Bool cGamePersonage::getRandomSeatAnimation(tez::String& _animation)
{
    return pickRandom(mSeatAnimations, mPrevSeatAnimation, _animation);
}

tez::Bool cGamePersonage::getRandomSeatWaitOficiantAnimation(tez::String& _animation)
{
    return pickRandom(mSeatWaitOficiantAnimations, mPrevSeatWaitOficiantAnimation, _animation);
}

// Repeats are recognised by name, not by index, so the check still works with a previous name
// restored from a save. On an empty list both output strings stay untouched.
tez::Bool cGamePersonage::pickRandom(const tAnimationList& _list, tez::String& _previous, tez::String& _animation)
{
    if (_list.empty())
        return false;
    size_t index = size_t(std::rand()) % _list.size();
    // The draw above counts as the first, so at most nine more follow. With two entries a repeat
    // gets through about once in 1024 picks; the limit also ends the loop when every entry has the
    // same name.
    for (int draws = 1; _list.size() > 1 && _list[index] == _previous && draws < kMaxDraws; ++draws)
        index = size_t(std::rand()) % _list.size();
    _previous = _list[index];
    _animation = _previous;
    return true;
}

void cGamePersonage::startMove(cGameActor* _owner)
{
    try
    {
        cGamePersonage& walker = personageOf(_owner);
        // Forgets the cell of an earlier walk. Otherwise, when no path is found, endMove could put
        // the character on a cell it did not reach this time.
        walker.mMoveSpline.clearCurrentCell();
        if (walker.startWalk(walker.getTargetCell()) == PATH_NONE)
        {
            iCafe& cafe = walker.visit().get<iCafe>();
            const sPoleCell* target = walker.getTargetCell();
            // When the café answers false the task goes on: processMove ends it at its first call
            // and the character stays where it is. The walker is still used after this call, so
            // the removal must not delete it at once.
            if (cafe.removeVisitorActor(&walker))
            {
                // The visit ends here: nothing may follow the walk.
                walker.abandonTask();
                tez::log::info("Try to push visitor, cGamePersonage::startMove can`t find path to: " +
                               (target ? std::to_string(target->mColumn) + " " + std::to_string(target->mRow)
                                       : tez::String("no cell")));
            }
        }
        // The natural length is scaled by the factor from "ts": a 2 second animation with 0.5 is
        // given 1 second, and the default 1 keeps its own length.
        walker.playAnimation(walker.mMoveAnimation, true,
                             walker.getAnimationLength(walker.mMoveAnimation) * walker.mMoveAnimationSpeed);
    }
    catch (...)
    {
        tez::rethrowTraced("cGamePersonage::startMove");
    }
}

tez::Bool cGamePersonage::processMove(cGameActor* _owner)
{
    cGamePersonage& walker = personageOf(_owner);
    // Without a planned path the spline must not be stepped, since startWalk sets it up only for
    // PATH_FOUND.
    if (walker.mPathFindResult == PATH_NONE || walker.mPathFindResult == PATH_SAME_CELL)
        return true;
    tez::iTime& clock = walker.visit().get<tez::iTime>();
    // The step comes before the end check, so the node is already at its last position when the
    // walk is reported over.
    walker.stepWalk(clock.getFrameTime());
    return walker.mMoveSpline.isEndReached();
}

void cGamePersonage::endMove(cGameActor* _owner)
{
    cGamePersonage& walker = personageOf(_owner);
    // Null means no cell was reached, and the character then keeps the cell it had.
    if (const sPoleCell* reached = walker.mMoveSpline.getCurrentCell())
        walker.setCell(reached);
}

tez::Int cGamePersonage::startWalk(const sPoleCell* _target)
{
    try
    {
        tez::Float cost = 0;
        cGamePole* pole = visit().askAfter<cGamePole>();
        // This is the spline's own path, so findPath fills it in place and setup must come
        // afterwards. Clearing it first leaves no old route behind when there is no floor.
        cMoveSpline::tPath& path = mMoveSpline.getPath();
        path.clear();
        mPathFindResult = pole ? pole->findPath(getCellPos(), _target, path, cost) : PATH_NONE;
        if (mPathFindResult == PATH_FOUND)
            mMoveSpline.setup(getFacing(), getSpeed(), getRotSpeed());
        return mPathFindResult;
    }
    catch (...)
    {
        tez::rethrowTraced("cGamePersonage::startWalk");
    }
}

void cGamePersonage::stepWalk(tez::Float _seconds)
{
    mMoveSpline.update(_seconds);
    const cGamePole* pole = visit().askAfter<cGamePole>();
    const tez::cVector2& position = mMoveSpline.getPos();
    // The spline works in two dimensions: its y is the world's Z, and the height comes from the
    // floor, or is 0 without one.
    setPosition(tez::Vector3(position.x, pole ? pole->getFloorLevel() : 0.0f, position.y));
    // A positive turn about Y swings the x axis towards minus Z, so the angle is negated: a
    // quarter turn on the spline makes the node's x axis, which getFacing reads, point along plus
    // Z.
    setOrientation(Ogre::Quaternion(Ogre::Radian(-mMoveSpline.getAngle()), Ogre::Vector3::UNIT_Y));
}

void cGamePersonage::attachToBone(const tez::String& _bone, const tez::String& _mesh, const tez::String& _material,
                                  const tez::Vector3& _offset, const Ogre::Quaternion& _orientation)
{
    try
    {
        Ogre::Entity* body = getEntity();
        if (!body || !body->hasSkeleton() || !body->getSkeleton()->hasBone(_bone))
        {
            tez::log::warning(getName() + " has no bone '" + _bone + "' to hold '" + _mesh + "'");
            return;
        }
        // A mesh made already (or in code), or one a resource group can load.
        const bool known = Ogre::MeshManager::getSingleton().resourceExists(_mesh, Ogre::RGN_AUTODETECT) ||
                           Ogre::ResourceGroupManager::getSingleton().resourceExistsInAnyGroup(_mesh);
        if (!known)
        {
            tez::log::warning(getName() + " cannot hold the missing mesh '" + _mesh + "'");
            return;
        }
        // Created by the body's own scene manager, because detachFromBones destroys held objects
        // through that same manager. An empty _material keeps the mesh's materials.
        Ogre::Entity* held = body->_getManager()->createEntity(_mesh);
        if (held->getNumSubEntities() > 0 && !_material.empty())
            held->getSubEntity(0)->setMaterialName(_material);
        body->attachObjectToBone(_bone, held, _orientation, _offset);
    }
    catch (...)
    {
        tez::rethrowTraced("cGamePersonage::attachToBone");
    }
}

void cGamePersonage::detachFromBones()
{
    Ogre::Entity* body = getEntity();
    if (!body)
        return;
    // The pointers are copied first, because detaching empties the body's collection and they
    // would be lost before they could be destroyed. The ground shadow hangs on the node, not on
    // the body, and is unaffected.
    std::vector<Ogre::MovableObject*> held;
    for (const auto& attached : body->getAttachedObjects())
        held.push_back(attached);
    body->detachAllObjectsFromBone();
    for (Ogre::MovableObject* object : held)
        body->_getManager()->destroyMovableObject(object);
}

void cGamePersonage::showTutorialArrow()
{
    try
    {
        iCafeViews& views = visit().get<iCafeViews>();
        views.showActorArrow(*this, kArrowFile);
    }
    catch (...)
    {
        tez::rethrowTraced("cGamePersonage::showTutorialArrow");
    }
}

tez::Vector3 cGamePersonage::getFacing() const
{
    // Must stay in agreement with the turn made in stepWalk, as startWalk passes this direction to
    // the spline as the starting one.
    return getOrientation().xAxis();
}

tez::Bool cGamePersonage::isPlayingMoveAnimation() const
{
    // Before a walking animation is loaded its name is empty, and could otherwise match an entity
    // that plays nothing.
    return !mMoveAnimation.empty() && getAnimationName() == mMoveAnimation;
}

void cGamePersonage::serialize(iArch& _arch)
{
    try
    {
        cGameActor::serialize(_arch);
        // The same lines write and read, so their order is the archive's layout. The locals start
        // with the current values for writing; on reading they keep the number and path result
        // unchanged until the archive is known to be sound.
        uint64_t id = mPersonageId;
        uint32_t result = uint32_t(mPathFindResult);
        _arch << id << result;
        mMoveSpline.serialize(_arch);
        _arch << mPrevIdleAnimation << mPrevSeatAnimation << mPrevSeatWaitOficiantAnimation;
        if (!_arch.isReading() || _arch.hasFailed())
            return;
        mPersonageId = id;
        // An out-of-range code becomes PATH_NONE, so a saved 7 makes processMove end the walk at
        // once instead of stepping it.
        mPathFindResult = result <= uint32_t(PATH_SAME_CELL) ? tez::Int(result) : PATH_NONE;
    }
    catch (...)
    {
        tez::rethrowTraced("cGamePersonage::serialize");
    }
}

void cGamePersonage::saveToProfile(const tez::String& _prefix)
{
    cGameActor::saveToProfile(_prefix);
    tez::cProfile* profile = visit().askAfter<tez::cProfile>();
    if (!profile)
        return;
    profile->setUInt(_prefix + ".pathFindResult", tez::UInt(mPathFindResult));
    profile->setULong(_prefix + ".personageId", tez::ULong(mPersonageId));
    mMoveSpline.save(_prefix);
    profile->setString(_prefix + ".prevIdleAnimation", mPrevIdleAnimation);
    profile->setString(_prefix + ".prevSeatAnimation", mPrevSeatAnimation);
    // The words of this key stand in another order than in the field's name; loadFromProfile uses
    // the same spelling, and changing either one would lose the value.
    profile->setString(_prefix + ".prevSeatIdleWaitOficiantAnimation", mPrevSeatWaitOficiantAnimation);
}

void cGamePersonage::loadFromProfile(const tez::String& _prefix)
{
    cGameActor::loadFromProfile(_prefix);
    tez::cProfile* profile = visit().askAfter<tez::cProfile>();
    if (!profile)
        return;
    const tez::UInt result = profile->getUInt(_prefix + ".pathFindResult");
    // The value is compared unsigned, so a negative code that was saved turns into a large number
    // and also ends as PATH_NONE.
    mPathFindResult = result <= tez::UInt(PATH_SAME_CELL) ? tez::Int(result) : PATH_NONE;
    mPersonageId = profile->getULong(_prefix + ".personageId");
    mMoveSpline.load(_prefix);
    mPrevIdleAnimation = profile->getString(_prefix + ".prevIdleAnimation");
    mPrevSeatAnimation = profile->getString(_prefix + ".prevSeatAnimation");
    mPrevSeatWaitOficiantAnimation = profile->getString(_prefix + ".prevSeatIdleWaitOficiantAnimation");
}
