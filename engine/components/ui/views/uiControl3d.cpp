/*
 * Draws an Ogre mesh as a control of the interface. The control owns one entity made from its mesh
 * and hands itself to its sprite record as the renderable, so drawing asks it for the entity's
 * render operations and a world matrix built from the UI placement. Each processed frame moves the
 * cross-fade, then the animation times, and then poses the entity by hand, since nothing here
 * attaches it to a scene node. The current and previous animation states belong to the entity, so
 * they are dropped before it is destroyed or re-initialised.
 */
#include "uiControl3d.h"

#include "core/tezEngine.h"
#include "utils/tezFromString.h"
#include "utils/tezGlobals.h"
#include "utils/tezTime.h"
#include "utils/tezXml.h"

#include <OgreAnimation.h>
#include <OgreAnimationState.h>
#include <OgreEntity.h>
#include <OgreException.h>
#include <OgreMath.h>
#include <OgreMesh.h>
#include <OgreSceneManager.h>
#include <OgreSkeletonInstance.h>
#include <OgreSubEntity.h>
#include <algorithm>

namespace tez
{
    namespace
    {
        // Angles are degrees in the XML and radians in the members: "90" is kept as about 1.571.
        Float degreesAttribute(iXml* _xml, const char* _name)
        {
            Float degrees = 0;
            fromString(degrees, _xml->getAttribute(_name));
            return degrees * Ogre::Math::PI / 180;
        }

        // The cast is unchecked: the resource must really be a mesh.
        Ogre::MeshPtr asMesh(const Ogre::ResourcePtr& _resource)
        {
            return Ogre::static_pointer_cast<Ogre::Mesh>(_resource);
        }

        void switchOff(Ogre::AnimationState* _state)
        {
            if (_state)
                _state->setEnabled(false);
        }
    }

    cControl3d::cControl3d(cView* _parent) : cControl(_parent)
    {
        mSprite.renderable = this;
    }

    cControl3d::cControl3d(const cControl3d& _other)
        : cControl(_other),
          iRenderable(_other),
          mScale(_other.mScale),
          mYaw(_other.mYaw),
          mPitch(_other.mPitch),
          mRoll(_other.mRoll),
          mBlendTime(_other.mBlendTime)
    {
        // The record must name the clone; with the source's pointer the clone would draw the
        // source's entity.
        mSprite.renderable = this;
        if (_other.mEntity)
        {
            // Entity names must be unique within a scene manager, hence a newly generated one.
            mEntity = _other.mEntity->clone(nameGenerator(NG_CONTROL3D).generate());
            // The clone copies the source's running states; it starts at rest.
            if (const Ogre::AnimationStateSet* states = mEntity->getAllAnimationStates())
            {
                // Held by value, because disabling a state removes it from the set's own enabled
                // list, which would break a loop running over that list.
                const Ogre::EnabledAnimationStateList running = states->getEnabledAnimationStates();
                for (Ogre::AnimationState* state : running)
                    state->setEnabled(false);
            }
            prepareEntity();
        }
        updateWorldTransform();
    }

    cControl3d::~cControl3d()
    {
        destroyEntity();
    }

    Ogre::SceneManager* cControl3d::getSceneManager() const
    {
        const cEngine* engine = cEngine::getInstance();
        return engine ? engine->getSceneManager() : nullptr;
    }

    void cControl3d::loadXML(iXml* _xml)
    {
        cControl::loadXML(_xml);
        mYaw = degreesAttribute(_xml, "Yaw");
        mPitch = degreesAttribute(_xml, "Pitch");
        mRoll = degreesAttribute(_xml, "Roll");
        fromString(mScale, _xml->getAttribute("Scale"));
        // Comes last because the matrix also needs the position, alignment and depth read by the
        // base class.
        updateWorldTransform();
    }

    // Setting the mesh already held keeps the entity and its running animation. The comparison is
    // made before the base call, which replaces the stored mesh.
    void cControl3d::setMesh(Ogre::ResourcePtr _mesh)
    {
        const Bool differs = _mesh != mMesh;
        if (differs)
            stopAnimation();
        cControl::setMesh(_mesh);
        if (differs)
            rebuildEntity();
    }

    void cControl3d::setAnimation(Ogre::ResourcePtr _skeleton)
    {
        const Bool differs = _skeleton != mAnimation;
        if (differs && mAnimation)
            stopAnimation();
        // Calls the state's version directly, since the one in cControl does nothing.
        cState::setAnimation(_skeleton);
        if (!differs || !_skeleton || !mMesh)
            return;
        // The skeleton name is stored in the mesh, a shared resource, so it also counts for other
        // entities created from that mesh later. Without a mesh yet, rebuildEntity applies the
        // stored skeleton instead.
        asMesh(mMesh)->setSkeletonName(_skeleton->getName());
        if (mEntity)
        {
            // Re-initialising replaces every animation state of the entity.
            stopAnimation();
            mEntity->_initialise(true);
        }
    }

    void cControl3d::setPlayAnimation(Bool _play)
    {
        cControl::setPlayAnimation(_play);
    }

    // The old entity goes first, so a null mesh or a thrown exception leaves the control with no
    // entity rather than an outdated one.
    void cControl3d::rebuildEntity()
    {
        destroyEntity();
        if (!mMesh)
            return;
        Ogre::MeshPtr mesh = asMesh(mMesh);
        // Loaded before the skeleton name is read, as the name may come from the mesh file. A
        // skeleton named there wins over the control's own.
        mesh->load();
        if (mAnimation && mesh->getSkeletonName().empty())
            mesh->setSkeletonName(mAnimation->getName());
        Ogre::SceneManager* scene = getSceneManager();
        if (!scene)
            OGRE_EXCEPT(Ogre::Exception::ERR_INVALID_STATE,
                        "A 3D control needs the engine's scene manager to show '" + mesh->getName() + "'",
                        "void cControl3d::rebuildEntity()");
        mEntity = scene->createEntity(nameGenerator(NG_CONTROL3D).generate(), mesh);
        prepareEntity();
    }

    void cControl3d::prepareEntity()
    {
        // Skinning on the CPU, normals included, makes the render operations carry vertices that
        // are already posed.
        mEntity->addSoftwareAnimationRequest(true);
    }

    void cControl3d::destroyEntity()
    {
        if (!mEntity)
            return;
        stopAnimation();
        // The manager is taken from the entity, so it returns to its creator without needing the
        // engine.
        mEntity->_getManager()->destroyEntity(mEntity);
        mEntity = nullptr;
    }

    void cControl3d::playAnimation(const String& _name, Bool _loop, Bool _blend)
    {
        // Runs first: if the name is unknown it throws, and the play flag stays as it was.
        setAnimationState(_name, _loop, _blend);
        setPlayAnimation(true);
    }

    // Asking for the current animation again neither restarts it nor changes its looping. One that
    // has played to its end is no longer current, so the same name starts it afresh.
    void cControl3d::setAnimationState(const String& _name, Bool _loop, Bool _blend)
    {
        if (mCurrentAnimation && mCurrentAnimation->getAnimationName() == _name)
            return;
        if (!mEntity)
            OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND, "No animation '" + _name + "': the control has no mesh",
                        "void cControl3d::setAnimationState(const String& _name, Bool _loop, Bool _blend)");
        // Throws for an unknown name before anything is changed, so the running animation goes on.
        Ogre::AnimationState* next = mEntity->getAnimationState(_name);
        if (_blend && mCurrentAnimation)
        {
            // At most two animations mix: a new fade cuts off the one still fading out.
            switchOff(mPreviousAnimation);
            mPreviousAnimation = mCurrentAnimation;
            mPreviousAnimation->setWeight(1);
            mPreviousAnimation->setLoop(false);
            next->setWeight(0);
            mBlendElapsed = 0;
            // The fade never outlasts the old animation, which no longer loops. With a blend time
            // of 0.3, a length of 2 and a position of 1.9, it takes 0.1.
            mBlendDuration = std::min(mBlendTime, mPreviousAnimation->getLength() -
                                                      mPreviousAnimation->getTimePosition());
        }
        else
        {
            // An immediate switch also ends a cross-fade still running.
            forgetPrevious();
            switchOff(mCurrentAnimation);
            next->setWeight(1);
        }
        next->setLoop(_loop);
        // Must follow the switch-offs above, because the new state can be the very one that was
        // fading out.
        next->setEnabled(true);
        next->setTimePosition(0);
        mCurrentAnimation = next;
    }

    void cControl3d::stopAnimation()
    {
        switchOff(mCurrentAnimation);
        mCurrentAnimation = nullptr;
        forgetPrevious();
    }

    void cControl3d::forgetPrevious()
    {
        switchOff(mPreviousAnimation);
        mPreviousAnimation = nullptr;
    }

    void cControl3d::process()
    {
        cControl::process();
        if (!mPlayAnimation)
            return;
        // Weights and times are both updated before posing, so the pose shows this frame's values.
        // While the play flag is off, all three stand still.
        const Float dt = iTime::getInstance()->getFrameTime();
        stepCrossFade(dt);
        stepAnimations(dt);
        pose();
    }

    void cControl3d::pose()
    {
        // A mesh without animations has no state set and needs no posing.
        if (mEntity && mEntity->getAllAnimationStates())
            mEntity->_updateAnimation();
    }

    void cControl3d::stepCrossFade(Float _dt)
    {
        if (!mCurrentAnimation || !mPreviousAnimation)
            return;
        mBlendElapsed += _dt;
        // The two weights add up to 1: after 0.1 of a 0.4 fade the new animation has 0.25 and the
        // old one 0.75.
        const Float weight = mBlendElapsed / mBlendDuration;
        if (weight < 1)
        {
            mCurrentAnimation->setWeight(weight);
            mPreviousAnimation->setWeight(1 - weight);
            return;
        }
        mCurrentAnimation->setWeight(1);
        forgetPrevious();
    }

    void cControl3d::stepAnimations(Float _dt)
    {
        if (mCurrentAnimation)
        {
            mCurrentAnimation->addTime(_dt);
            // Only a non-looping animation can end.
            if (mCurrentAnimation->hasEnded())
            {
                switchOff(mCurrentAnimation);
                mCurrentAnimation = nullptr;
            }
        }
        if (!mPreviousAnimation)
            return;
        // The old animation is tested before it is advanced, so its last position is still posed
        // once. It also goes when the new one has ended.
        if (mPreviousAnimation->hasEnded() || !mCurrentAnimation)
        {
            forgetPrevious();
            if (mCurrentAnimation)
                mCurrentAnimation->setWeight(1);
        }
        else
            mPreviousAnimation->addTime(_dt);
    }

    Ogre::StringVectorPtr cControl3d::getAnimationNames() const
    {
        Ogre::StringVectorPtr names = std::make_shared<Ogre::StringVector>();
        // Without a skeleton the caller gets an empty list, not a null pointer.
        if (!mEntity || !mEntity->hasSkeleton())
            return names;
        const Ogre::SkeletonInstance* skeleton = mEntity->getSkeleton();
        for (unsigned short i = 0; i < skeleton->getNumAnimations(); ++i)
            names->push_back(skeleton->getAnimation(i)->getName());
        return names;
    }

    Bool cControl3d::hasAnimation(const String& _name) const
    {
        const Ogre::AnimationStateSet* states = mEntity ? mEntity->getAllAnimationStates() : nullptr;
        return states && states->hasAnimationState(_name);
    }

    Float cControl3d::getAnimationLength(const String& _name) const
    {
        // The name is checked first because the entity throws for an unknown one; -1 marks that
        // case.
        return hasAnimation(_name) ? mEntity->getAnimationState(_name)->getLength() : -1;
    }

    String cControl3d::getCurrentAnimationName() const
    {
        return mCurrentAnimation ? mCurrentAnimation->getAnimationName() : String();
    }

    Float cControl3d::getAnimationTime() const
    {
        return mCurrentAnimation ? mCurrentAnimation->getTimePosition() : 0;
    }

    void cControl3d::setAnimationTime(Float _time)
    {
        // Ogre wraps the time for a looping animation and clamps it to the length otherwise.
        if (mCurrentAnimation)
            mCurrentAnimation->setTimePosition(_time);
    }

    void cControl3d::setBlendTime(Float _blendTime)
    {
        // Written as a negation so that NaN is refused too. A fade already running keeps the
        // duration computed at its start.
        if (!(_blendTime > 0))
            Ogre::ExceptionFactory::throwException(
                Ogre::Exception::ERR_INVALIDPARAMS, "Use blendTime > 0.f",
                "void cEntityActor::setSkeletalAnimationBlendTime(Float blendTime)", "components/ui/views/uiControl3d",
                __LINE__);
        mBlendTime = _blendTime;
    }

    // Takes radians. The matrix is rebuilt at once, without the changed flag, because the sprite
    // record holds only a pointer to this control.
    void cControl3d::setYaw(Float _yaw)
    {
        mYaw = _yaw;
        updateWorldTransform();
    }

    void cControl3d::setPitch(Float _pitch)
    {
        mPitch = _pitch;
        updateWorldTransform();
    }

    void cControl3d::setRoll(Float _roll)
    {
        mRoll = _roll;
        updateWorldTransform();
    }

    void cControl3d::setScale(const Ogre::Vector3& _scale)
    {
        mScale = _scale;
        updateWorldTransform();
    }

    // Frame and alpha are ignored. Refreshing the matrix here carries a changed position or depth
    // into the drawing when the sprites are rebuilt.
    void cControl3d::makeSprite(sSpriteElement& _sprite, UInt, Float)
    {
        _sprite.renderable = this;
        _sprite.flags = mRenderType;
        _sprite.texture = getPictureHandle();
        updateWorldTransform();
    }

    void cControl3d::updateWorldTransform()
    {
        const Float s = cEngine::getScreenScale();
        cVector2 position;
        getAlignedPosition(position);
        // Applied to the mesh from right to left: roll, then yaw, then pitch.
        Ogre::Quaternion orientation = Ogre::Quaternion(Ogre::Radian(mPitch), Ogre::Vector3::UNIT_X) *
                                       Ogre::Quaternion(Ogre::Radian(mYaw), Ogre::Vector3::UNIT_Y) *
                                       Ogre::Quaternion(Ogre::Radian(mRoll), Ogre::Vector3::UNIT_Z);
        orientation.normalise();
        // The negative y scale turns the mesh's upward y into the UI's downward y, and depth
        // becomes negative z. With a screen scale of 2, position (100, 50) and depth 3 give the
        // translation (200, 100, -6).
        mWorldTransform.makeTransform(Ogre::Vector3(s * position.x, s * position.y, -s * mDeep),
                                      Ogre::Vector3(s * mScale.x, -s * mScale.y, s * mScale.z), orientation);
    }

    // The index must be below getNumRenderOperations, and index 0 has to be asked for first in
    // each draw because it poses the entity for the rest.
    void cControl3d::getRenderOperation(size_t _index, Ogre::RenderOperation& _operation)
    {
        // The skinning buffers are lent per frame and may have been taken
        // back while the animation stood still: re-pose before the first draw.
        if (_index == 0)
            pose();
        mEntity->getSubEntity(_index)->getRenderOperation(_operation);
    }

    size_t cControl3d::getNumRenderOperations()
    {
        // Zero without an entity, which leaves getRenderOperation no valid index.
        return mEntity ? mEntity->getNumSubEntities() : 0;
    }

    Ogre::Matrix4 cControl3d::getWorldTransform()
    {
        return mWorldTransform;
    }
}
