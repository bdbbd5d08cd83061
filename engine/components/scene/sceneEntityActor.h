// An actor that shows meshes: rendering-library entities on its scene node,
// the last one of which plays the mesh's skeletal animations by name,
// cross-faded over a blend time of 0.2 s.
//
// Scene file: every "entity" child of the node ("meshFile", "castShadows",
// and "subentities" with "subentity" children: "index", "materialName").
#pragma once

#include "sceneActor.h"
#include <vector>

namespace Ogre
{
    class Entity;
}

namespace tez
{
    class cEntityActor : public cActor
    {
    public:
        // No entity and no animation.
        explicit cEntityActor(const String& _name);
        // The actor's copy, the other's blend time, and a clone of every
        // entity (named "EntityActor_" + a running number) on the new node.
        // The copy plays nothing.
        cEntityActor(const cEntityActor& _other);

        // TYPE_ENTITY.
        UInt getType() const override;
        // Advances the animations and the cross-fade: the state fading in
        // gains weight as the fade goes on, the one fading out is stopped when
        // it is over; a state that ends is stopped.
        void process(Float _seconds) override;
        // The actor's node element, then one entity per "entity" child.
        void loadXML(iXml* _xml) override;
        // The node's bounding box and the entities' debug display.
        void showBoundingBox(Bool _show) override;
        // For an entity, every sub-entity gets the pick record too: the
        // selection pass reads it from what it draws.
        void attachPickInfo(Ogre::MovableObject* _object) override;

        // Plays the entity's animation _name from its start, looping or not.
        // With _blend and an animation playing, the playing one fades out
        // while the new one fades in; a fade under way ends at once. Without,
        // every animation playing or fading stops. The animation playing
        // already is left as it is, whatever _loop says. With _time > 0 the
        // animation runs _time ÷ its length times as fast as the frame time,
        // else at the frame time. An actor without entity, or a name its
        // entity has no animation of (an empty one too), plays nothing and
        // leaves a warning in the log.
        void setAnimation(const String& _name, Bool _loop, Bool _blend, Float _time);
        // Seconds; -1 without entity or without such an animation.
        Float getAnimationLength(const String& _name) const;
        Bool isAnimationPlaying() const { return mCurrentState != nullptr; }
        // The playing animation's name; empty when none plays.
        String getAnimationName() const;

        // The last entity made (null without any).
        Ogre::Entity* getEntity() const;
        const std::vector<Ogre::Entity*>& getEntities() const { return mEntities; }
        Ogre::AnimationState* getCurrentAnimationState() const { return mCurrentState; }
        Ogre::AnimationState* getPreviousAnimationState() const { return mPreviousState; }

    protected:
        // Destroys every entity; the pick record no longer names the actor.
        ~cEntityActor() override;

    private:
        void loadEntity(iXml& _xml);
        // Disables the state and takes it off the active list when it is there.
        void stopState(Ogre::AnimationState* _state);

        std::vector<Ogre::Entity*> mEntities;
        Ogre::AnimationState* mCurrentState = nullptr;
        Ogre::AnimationState* mPreviousState = nullptr;
        Float mBlendTime = 0.2f;
        Float mBlendElapsed = 0;
    };
}
