// One named object of a scene: a scene node with a place in a tree of actors,
// a pick record, visibility, enable and pick switches, mouse hover and press
// state, and the node animations its scene-file element describes.
//
// An actor has its own name and a full name, the parent's full name + "/" +
// its own name (its own name alone at the top), under which its scene indexes
// it. It belongs to at most one scene; its children belong to the same one.
// Actors are made by the actor factories or read from scene files, and never
// deleted directly: cActorManager::destroyActor queues them and they are
// deleted at the next frame.
#pragma once

#include "scenePickInfo.h"
#include <OISMouse.h>
#include <OgreNode.h>
#include <OgreQuaternion.h>
#include <list>
#include <map>
#include <utility>

namespace Ogre
{
    class Animation;
    class AnimationState;
    class MovableObject;
    class SceneManager;
    class SceneNode;
}

namespace tez
{
    class cActorManager;
    class cScene;
    class iXml;

    class cActor
    {
    public:
        typedef std::list<cActor*> ActorList;

        // Kind codes of getType: plain, camera and light actors; entity actors.
        static constexpr UInt TYPE_PLAIN = 0;
        static constexpr UInt TYPE_ENTITY = 3;

        // An empty _name gives the generated name "Actor_" + a running number
        // from 1. The scene node is made hidden; the actor starts disabled,
        // hidden and not pickable.
        explicit cActor(const String& _name);
        // The copy a factory's clone makes: a new node at the other's
        // position, orientation and scale; the other's enabled, visible (on
        // the node alone) and inject-input flags and own name; every child
        // cloned through the actor manager under its own name and attached.
        // Not pickable; animations, pick colour and scene are not copied.
        cActor(const cActor& _other);
        cActor& operator=(const cActor&) = delete;

        virtual UInt getType() const;
        // Advances the active animation states; a state that ends is disabled
        // and leaves the active list.
        virtual void process(Float _seconds);
        // Reads a node element of a scene file: enables and shows the actor,
        // reads "injectInputToParent", "name", "position", "rotation",
        // "scale", "animations" and the child "node" elements.
        virtual void loadXML(iXml* _xml);
        // The scene's processing was switched; passed on to every child.
        virtual void sceneStateChanged();
        // The node's own visibility; with _cascade every child's as well.
        virtual void setVisible(Bool _visible, Bool _cascade);
        // Only enabled actors are processed; with _cascade every child too.
        virtual void setEnabled(Bool _enabled, Bool _cascade);
        virtual void setPosition(const Vector3& _position);
        virtual void setOrientation(const Ogre::Quaternion& _orientation);
        virtual void setScale(const Vector3& _scale);
        // As Ogre::SceneNode::setDirection.
        virtual void setDirection(const Vector3& _direction, Ogre::Node::TransformSpace _relativeTo,
                                  const Vector3& _localDirection);
        virtual void showBoundingBox(Bool _show);
        // Makes _object findable by picking: the pick record becomes its user
        // value, and its query flags say whether the actor is pickable.
        virtual void attachPickInfo(Ogre::MovableObject* _object);

        // Mouse events from the scene. Each is passed on to the parent, with
        // this actor's record, when inject input to parent is set.
        virtual void hovered(const OIS::MouseEvent& _event, sPickInfo& _info);
        virtual void unhovered(const OIS::MouseEvent& _event, sPickInfo& _info);
        virtual void mousePressed(const OIS::MouseEvent& _event, OIS::MouseButtonID _button, sPickInfo& _info);
        virtual void mouseReleased(const OIS::MouseEvent& _event, OIS::MouseButtonID _button, sPickInfo& _info);
        virtual void mouseMoved(const OIS::MouseEvent& _event, sPickInfo& _info);

        const String& getName() const { return mName; }
        const String& getFullName() const { return mFullName; }
        cScene* getScene() const { return mScene; }
        Ogre::SceneNode* getSceneNode() const { return mSceneNode; }
        cActor* getParent() const { return mParent; }
        const ActorList& getChildren() const { return mChildren; }
        sPickInfo& getPickInfo() { return mPickInfo; }
        Bool isVisible() const { return mVisible; }
        Bool isEnabled() const { return mEnabled; }
        Bool isPickable() const { return mPickable; }
        Bool isHovered() const { return mIsHovered; }
        Bool isPressed() const { return mIsPressed; }
        Bool isInjectInputToParent() const { return mInjectInputToParent; }
        Bool isPendingDestroy() const { return mPendingDestroy; }
        const Vector3& getPosition() const;
        const Ogre::Quaternion& getOrientation() const;
        const Vector3& getScale() const;

        // A different name is stored and the full names of the actor and its
        // children recomputed; a full name its scene holds already raises the
        // duplicate-item error "Actor with name '<full name>' already exists in scene".
        void setActorName(const String& _name);
        // The flag (children first with _cascade), its copy in the pick
        // record, and the query flags of every object on the node.
        void setPickable(Bool _pickable, Bool _cascade);
        void setInjectInputToParent(Bool _inject, Bool _cascade);
        // Moves the actor under another parent, or to the top with none. The
        // actor leaves a scene it no longer shares with its parent (at the top
        // that is any scene) and joins the new parent's scene; moving between
        // parents of one scene keeps it there and only moves its node.
        void setParent(cActor* _parent);

        // The node animation read from the scene file under _name (its own
        // "name" there), or null.
        Ogre::AnimationState* getNodeAnimationState(const String& _name) const;
        // Active states advance in process by the frame time times _speed.
        // Adding one twice raises the duplicate-item error, removing one that
        // is not active the item-not-found error.
        void addActiveAnimationState(Ogre::AnimationState* _state, Float _speed);
        void removeActiveAnimationState(Ogre::AnimationState* _state);
        Bool isActiveAnimationState(const Ogre::AnimationState* _state) const;

        // attachPickInfo for every object on the node.
        void _updatePickInfo();

        // Called only by cScene when the actor joins or leaves it. Joining
        // puts a top-level actor's node under the scene's root node and adds
        // the children; leaving removes the children and leaves the node where
        // it is.
        void _setScene(cScene* _scene);
        void _clearScene(cScene* _scene);
        // The scene forgets the actor's hover and press without events.
        void _clearMouseState();

        void _addChildActor(cActor* _child);
        void _removeChildActor(cActor* _child);
        Bool _hasChildActor(const cActor* _child) const;

    protected:
        // Destroys the node animations and then the scene node; children are
        // left to the actor manager, which deletes every actor.
        virtual ~cActor();

        Ogre::SceneManager* getSceneManager() const;

    private:
        friend class cActorManager;

        void setPendingDestroy(Bool _pending) { mPendingDestroy = _pending; }
        void updateFullName();
        // The node joins _parent, leaving the node it was under.
        void attachNodeTo(Ogre::SceneNode* _parent);
        void loadNodeTransform(iXml& _xml);
        void loadAnimations(iXml& _animations);
        void loadChildren(iXml& _xml);

        cScene* mScene = nullptr;
        Ogre::SceneNode* mSceneNode = nullptr;
        cActor* mParent = nullptr;
        ActorList mChildren;
        sPickInfo mPickInfo;
        String mName;
        String mFullName;
        Bool mEnabled = false;
        Bool mVisible = false;
        Bool mPickable = false;
        Bool mIsHovered = false;
        Bool mIsPressed = false;
        Bool mInjectInputToParent = false;
        Bool mPendingDestroy = false;
        std::map<String, Ogre::AnimationState*> mAnimationStates;
        std::map<String, Ogre::Animation*> mAnimations;
        std::list<std::pair<Ogre::AnimationState*, Float>> mActiveAnimationStates;
    };
}
