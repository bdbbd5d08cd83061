// A mesh of the rendering library shown inside the 2D interface: placed,
// scaled, turned and depth-sorted like any control, with skeletal animations
// that play and cross-fade. The control draws no quads: its single sprite
// record carries the control itself as a renderable, and the sprite batcher
// draws the mesh's render operations with the control's world transform, with
// depth test and write, at the control's place in the draw order.
//
// The state's mesh becomes an entity of the engine's scene manager, kept out
// of the scene graph and skinned in software; the state's animation resource
// (a skeleton) is given to a mesh that names none. Animations advance only
// while the control is processed (visible and enabled) and its state plays.
#pragma once

#include "ui/uiRenderable.h"
#include "uiControl.h"
#include <OgreStringVector.h>

namespace Ogre
{
    class AnimationState;
    class Entity;
    class SceneManager;
}

namespace tez
{
    class cControl3d : public cControl, public iRenderable
    {
    public:
        explicit cControl3d(cView* _parent);
        // The clone of a prototype: the control's copy with scale, angles and
        // blend time, and a clone of the entity named "Control3d_" + a counter.
        // The clone plays nothing.
        cControl3d(const cControl3d& _other);

        // The control's attributes, then "Yaw", "Pitch", "Roll" (degrees; 0
        // when absent) and "Scale" (x y z; kept when absent).
        void loadXML(iXml* _xml) override;
        // The control's step; then, while the state plays, the cross-fade and
        // the animations advance by the frame time and the mesh is re-posed.
        void process() override;
        // Makes the record special: the control as its renderable, the
        // control's render type and texture (bound while the mesh draws).
        // Writes no corners.
        void makeSprite(sSpriteElement& _sprite, UInt _frame, Float _alpha) override;

        // A different mesh stops the animations and rebuilds the entity.
        void setMesh(Ogre::ResourcePtr _mesh) override;
        // A different skeleton stops the animations, is kept by the state and
        // becomes the mesh's skeleton; the entity is re-initialised.
        void setAnimation(Ogre::ResourcePtr _skeleton) override;
        // While false, animation times and cross-fade weights stay.
        void setPlayAnimation(Bool _play) override;

        // setAnimationState, then plays.
        void playAnimation(const String& _name, Bool _loop, Bool _blend);
        // Makes the named animation current from its start. With _blend and an
        // animation playing, the playing one fades out (no longer looping)
        // while the new one fades in, over the blend time or the rest of the
        // old one, whichever is shorter; without, the switch is immediate.
        // The current animation asked again changes nothing. An animation the
        // entity lacks, or a control without mesh, raises the rendering
        // library's item-not-found error.
        void setAnimationState(const String& _name, Bool _loop, Bool _blend);
        // Disables and forgets the current and the fading animation.
        void stopAnimation();

        // The skeleton's animation names in its order; empty without entity or
        // skeleton.
        Ogre::StringVectorPtr getAnimationNames() const;
        Bool hasAnimation(const String& _name) const;
        // Seconds; -1 when the entity has no such animation.
        Float getAnimationLength(const String& _name) const;
        Bool isAnimationPlaying() const { return mCurrentAnimation != nullptr; }
        // The current animation's name (empty when none) and time position (0).
        String getCurrentAnimationName() const;
        Float getAnimationTime() const;
        // Moves the current animation, if any, to _time seconds.
        void setAnimationTime(Float _time);

        // The longest cross-fade in seconds. Raises the rendering library's
        // invalid-parameters error for 0 or less.
        void setBlendTime(Float _blendTime);
        Float getBlendTime() const { return mBlendTime; }

        // Radians; each recomputes the world transform.
        void setYaw(Float _yaw);
        void setPitch(Float _pitch);
        void setRoll(Float _roll);
        void setScale(const Ogre::Vector3& _scale);
        Float getYaw() const { return mYaw; }
        Float getPitch() const { return mPitch; }
        Float getRoll() const { return mRoll; }
        const Ogre::Vector3& getScale() const { return mScale; }

        // The entity; null without mesh.
        Ogre::Entity* getEntity() const { return mEntity; }
        // The playing animation and the one fading out of a cross-fade; null
        // when none.
        Ogre::AnimationState* getCurrentAnimation() const { return mCurrentAnimation; }
        Ogre::AnimationState* getPreviousAnimation() const { return mPreviousAnimation; }

        // The entity's sub-entity _index.
        void getRenderOperation(size_t _index, Ogre::RenderOperation& _operation) override;
        // The entity's number of sub-entities; 0 without entity.
        size_t getNumRenderOperations() override;
        // UI space: the y axis flipped so the mesh stands upright in the
        // y-down interface, z at minus the depth.
        Ogre::Matrix4 getWorldTransform() override;

    protected:
        // Destroys the entity.
        ~cControl3d() override;

        // The scene manager entities are made by: the engine's.
        virtual Ogre::SceneManager* getSceneManager() const;

        Ogre::Entity* mEntity = nullptr;
        Ogre::Vector3 mScale = Ogre::Vector3::UNIT_SCALE;
        Float mYaw = 0;
        Float mPitch = 0;
        Float mRoll = 0;
        Ogre::Matrix4 mWorldTransform = Ogre::Matrix4::IDENTITY;
        Ogre::AnimationState* mCurrentAnimation = nullptr;
        Ogre::AnimationState* mPreviousAnimation = nullptr;
        Float mBlendTime = 0.2f;
        Float mBlendElapsed = 0;
        Float mBlendDuration = 0;

    private:
        void updateWorldTransform();
        void rebuildEntity();
        void destroyEntity();
        // Software skinning with normals: the mesh is drawn outside the scene graph.
        void prepareEntity();
        void stepCrossFade(Float _dt);
        void stepAnimations(Float _dt);
        void forgetPrevious();
        // Skins the mesh for the animation states as they are (nothing for an
        // entity without animation).
        void pose();
    };
}
