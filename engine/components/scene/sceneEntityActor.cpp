/*
 * Keeps a list of entities on the actor's node and runs animations on the last of them. At most
 * two animation states are tracked, the current one and the previous one that is fading out.
 * Starting an animation sets up these two and puts the new state on the base class's active list;
 * processing then shifts the weights frame by frame and drops states that are over. The state
 * pointers belong to the entity, so they are valid only while that entity exists.
 */
#include "sceneEntityActor.h"

#include "sceneXmlValues.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"
#include "utils/tezXml.h"

#include <OgreAnimationState.h>
#include <OgreEntity.h>
#include <OgreNameGenerator.h>
#include <OgreResourceGroupManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSubEntity.h>

namespace tez
{
    namespace
    {
        // The generator is static, so its running number is shared by all entity actors and clones
        // made by different actors do not clash; the scene manager demands unique entity names.
        String generateEntityName()
        {
            static Ogre::NameGenerator generator("EntityActor_");
            return generator.generate();
        }
    }

    cEntityActor::cEntityActor(const String& _name) : cActor(_name) {}

    // The animation state pointers are deliberately not taken over: they belong to the other
    // actor's entities, while this actor's clones have states of their own. Both stay null through
    // their member initializers.
    cEntityActor::cEntityActor(const cEntityActor& _other) : cActor(_other), mBlendTime(_other.mBlendTime)
    {
        for (Ogre::Entity* entity : _other.mEntities)
        {
            Ogre::Entity* copy = entity->clone(generateEntityName());
            mEntities.push_back(copy);
            getSceneNode()->attachObject(copy);
        }
        _updatePickInfo();
    }

    cEntityActor::~cEntityActor()
    {
        Ogre::SceneManager* manager = getSceneManager();
        for (Ogre::Entity* entity : mEntities)
            manager->destroyEntity(entity);
        mEntities.clear();
        getPickInfo().mActor = nullptr;
    }

    UInt cEntityActor::getType() const
    {
        return TYPE_ENTITY;
    }

    void cEntityActor::process(Float _seconds)
    {
        cActor::process(_seconds);
        // The two weights add up to 1 during a fade. With a blend time of 0.2 s and 0.05 s
        // elapsed, d is 0.25, so the new state weighs 0.25 and the old one 0.75. Once d reaches 1
        // the old state is stopped and its pointer cleared, which ends the fade.
        if (mCurrentState && mPreviousState)
        {
            mBlendElapsed += _seconds;
            const Float d = mBlendElapsed / mBlendTime;
            OgreAssert(d >= 0, "d >= 0");
            if (d < 1)
            {
                mCurrentState->setWeight(d);
                mPreviousState->setWeight(1 - d);
            }
            else
            {
                mCurrentState->setWeight(1);
                stopState(mPreviousState);
                mPreviousState = nullptr;
            }
        }
        // Only a state that does not loop can report an end; a looping one plays until another
        // animation replaces it.
        if (mCurrentState && mCurrentState->hasEnded())
        {
            stopState(mCurrentState);
            mCurrentState = nullptr;
        }
        // Comes after the check of the current state, because that one may just have been cleared:
        // a 0.1 s animation without loop can end halfway through a 0.2 s fade. The old state then
        // has nothing left to fade into and is stopped in the same call.
        if (mPreviousState && (mPreviousState->hasEnded() || !mCurrentState))
        {
            stopState(mPreviousState);
            mPreviousState = nullptr;
        }
    }

    void cEntityActor::loadXML(iXml* _xml)
    {
        try
        {
            cActor::loadXML(_xml);
            XmlList entities;
            _xml->getChildren("entity", entities);
            for (iXml* entity : entities)
                loadEntity(*entity);
        }
        catch (...)
        {
            rethrowTraced("void cEntityActor::loadXML(iXml* xml)");
        }
    }

    void cEntityActor::loadEntity(iXml& _xml)
    {
        Ogre::Entity* entity = getSceneManager()->createEntity(_xml.getAttribute("meshFile"));
        OgreAssert(entity, "entity != 0");
        // The entity is recorded before its materials are read, so that the destructor still
        // destroys it when a bad sub-entity index raises an error below.
        mEntities.push_back(entity);
        getSceneNode()->attachObject(entity);
        _updatePickInfo();

        iXml* subEntities = nullptr;
        if (_xml.getChild("subentities", subEntities))
        {
            XmlList list;
            subEntities->getChildren("subentity", list);
            for (iXml* sub : list)
            {
                const UInt index = sceneXml::readUInt(*sub, "index", 0);
                // Indices count from 0: a mesh with two sub-entities accepts 0 and 1, and 2 raises
                // the error. Sub-entities the file does not list keep the material the mesh gave
                // them.
                if (index >= entity->getNumSubEntities())
                    OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS,
                                "Mesh '" + _xml.getAttribute("meshFile") + "' has no sub-entity " +
                                    std::to_string(index),
                                "void cEntityActor::loadXML(iXml* xml)");
                entity->getSubEntity(index)->setMaterialName(sub->getAttribute("materialName"),
                                                             Ogre::RGN_AUTODETECT);
            }
        }
        entity->setCastShadows(sceneXml::readBool(_xml, "castShadows", false));
    }

    void cEntityActor::showBoundingBox(Bool _show)
    {
        cActor::showBoundingBox(_show);
        for (Ogre::Entity* entity : mEntities)
            entity->setDebugDisplayEnabled(_show);
    }

    void cEntityActor::attachPickInfo(Ogre::MovableObject* _object)
    {
        // The type flags prove that the object is an entity, which the static cast below relies
        // on.
        if (_object && _object->getTypeFlags() == Ogre::SceneManager::ENTITY_TYPE_MASK)
        {
            Ogre::Entity* entity = static_cast<Ogre::Entity*>(_object);
            for (size_t i = 0; i < entity->getNumSubEntities(); ++i)
            {
                Ogre::SubEntity* subEntity = entity->getSubEntity(i);
                OgreAssert(subEntity, "subEntity != 0");
                // The binding holds the record's address, not a copy, so later changes to the
                // record show through every sub-entity.
                subEntity->getUserObjectBindings().setUserAny(Ogre::Any(&getPickInfo()));
            }
        }
        cActor::attachPickInfo(_object);
    }

    void cEntityActor::setAnimation(const String& _name, Bool _loop, Bool _blend, Float _time)
    {
        try
        {
            if (mCurrentState && mCurrentState->getAnimationName() == _name)
                return;
            Ogre::Entity* entity = getEntity();
            if (!entity || !entity->hasAnimationState(_name))
            {
                log::warning("Actor " + getName() + " has no animation '" + _name + "' to play");
                return;
            }
            Ogre::AnimationState* state = entity->getAnimationState(_name);
            if (_blend && mCurrentState)
            {
                // Only one state can fade out at a time. If A is fading into B when C is
                // requested, A is stopped, B becomes the previous state at full weight, whatever
                // weight it had reached, and C starts at 0. Stopping A first also covers C being A
                // again, since it is off the active list before being added anew.
                if (mPreviousState)
                    stopState(mPreviousState);
                mPreviousState = mCurrentState;
                mPreviousState->setWeight(1);
                state->setWeight(0);
                mBlendElapsed = 0;
            }
            else
            {
                // Nothing may stay active: the same state set again later
                // would be added to the active list twice.
                if (mPreviousState)
                    stopState(mPreviousState);
                if (mCurrentState)
                    stopState(mCurrentState);
                mPreviousState = nullptr;
                state->setWeight(1);
            }
            state->setLoop(_loop);
            state->setEnabled(true);
            // The entity hands out the same state object each time a name is played, so the
            // position, like the weight and loop flag above, may be left over from an earlier run.
            state->setTimePosition(0);
            mCurrentState = state;
            const Float speed = _time > 0 ? _time / state->getLength() : 1;
            addActiveAnimationState(state, speed);
        }
        catch (...)
        {
            rethrowTraced("void cEntityActor::setAnimation(const String& name, bool loop, bool blend, Float time)");
        }
    }

    Float cEntityActor::getAnimationLength(const String& _name) const
    {
        Ogre::Entity* entity = getEntity();
        if (!entity || !entity->hasAnimationState(_name))
            return -1;
        return entity->getAnimationState(_name)->getLength();
    }

    String cEntityActor::getAnimationName() const
    {
        return mCurrentState ? mCurrentState->getAnimationName() : String();
    }

    Ogre::Entity* cEntityActor::getEntity() const
    {
        return mEntities.empty() ? nullptr : mEntities.back();
    }

    // The state may be off the active list already, yet it is disabled in either case so that it
    // no longer affects the pose. The member pointers are not touched: a caller has to clear or
    // reassign the one it passed.
    void cEntityActor::stopState(Ogre::AnimationState* _state)
    {
        if (isActiveAnimationState(_state))
            removeActiveAnimationState(_state);
        _state->setEnabled(false);
    }
}
