/*
 * An actor wraps one scene node and adds a name, a parent and children, node animations and mouse
 * state. setParent is the centre of the class: it moves the actor between child lists, scene nodes
 * and scenes, and then has updateFullName rebuild the path-like names down the tree. Setters with
 * a cascade flag recurse through the child actors, so that each actor's own fields stay in step
 * with its node. Attached objects carry a pointer to the actor's pick record, through which
 * picking finds its way back. Mouse events set flags and may travel up to the parent.
 */
#include "sceneActor.h"

#include "sceneActorManager.h"
#include "sceneHost.h"
#include "scenePickFlags.h"
#include "sceneScene.h"
#include "sceneXmlValues.h"
#include "utils/tezCallStack.h"
#include "utils/tezXml.h"

#include <OgreAnimation.h>
#include <OgreAnimationState.h>
#include <OgreAnimationTrack.h>
#include <OgreKeyFrame.h>
#include <OgreMovableObject.h>
#include <OgreNameGenerator.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <algorithm>

namespace tez
{
    namespace
    {
        // The generator is static, so its counter runs on through the whole program and generated
        // names do not repeat.
        String generateName()
        {
            static Ogre::NameGenerator generator("Actor_");
            return generator.generate();
        }
    }

    // The new node has no parent yet; setParent or _setScene hangs it into the tree.
    cActor::cActor(const String& _name)
        : mPickInfo(this), mName(_name.empty() ? generateName() : _name), mFullName(mName)
    {
        mSceneNode = getSceneManager()->createSceneNode();
        mSceneNode->setVisible(false);
    }

    // Takes over name, transform, flags and clones of the children. The copy starts without
    // animations, parent or scene, and its pick record points to itself, not to the original.
    cActor::cActor(const cActor& _other) : mPickInfo(this), mName(_other.mName)
    {
        try
        {
            mSceneNode = getSceneManager()->createSceneNode();
            mSceneNode->setPosition(_other.getPosition());
            mSceneNode->setOrientation(_other.getOrientation());
            mSceneNode->setScale(_other.getScale());
            mEnabled = _other.mEnabled;
            mVisible = _other.mVisible;
            // Does not cascade, since the cloned children bring their own visibility.
            mSceneNode->setVisible(mVisible, false);
            mInjectInputToParent = _other.mInjectInputToParent;
            for (cActor* child : _other.mChildren)
                cActorManager::getInstance()->cloneActor("", child)->setParent(this);
            // Must follow the loop. mFullName is still empty while the children are attached, so a
            // child "wheel" is first called "/wheel"; once this actor becomes "car", the call
            // renames it to "car/wheel".
            updateFullName();
        }
        catch (...)
        {
            rethrowTraced("cActor::cActor(const cActor &other)");
        }
    }

    // Destroys what the actor created in the scene manager. Child actors are dropped from the
    // list, not deleted.
    cActor::~cActor()
    {
        Ogre::SceneManager* manager = getSceneManager();
        // States go before animations: destroying an animation also removes its states, and the
        // pointers read here would then be dangling.
        for (const auto& state : mAnimationStates)
            manager->destroyAnimationState(state.second->getAnimationName());
        for (const auto& animation : mAnimations)
            manager->destroyAnimation(animation.second->getName());
        manager->destroySceneNode(mSceneNode);
        mAnimationStates.clear();
        mAnimations.clear();
        mActiveAnimationStates.clear();
        mChildren.clear();
    }

    Ogre::SceneManager* cActor::getSceneManager() const
    {
        return iSceneHost::getInstance()->getSceneManager();
    }

    UInt cActor::getType() const
    {
        return TYPE_PLAIN;
    }

    void cActor::process(Float _seconds)
    {
        // Advances the running animations by elapsed time multiplied by speed: 0.5 seconds at
        // speed 2 moves a state on by 1 second. Children are not processed from here.
        for (auto it = mActiveAnimationStates.begin(); it != mActiveAnimationStates.end();)
        {
            Ogre::AnimationState* state = it->first;
            state->addTime(_seconds * it->second);
            // A looping state does not count as ended and stays until removeActiveAnimationState
            // is called. erase returns the next element, so the iterator is not advanced again.
            if (state->hasEnded())
            {
                state->setEnabled(false);
                it = mActiveAnimationStates.erase(it);
            }
            else
                ++it;
        }
    }

    // Optional parts that are absent leave the actor as it is, apart from the flags, which are
    // reset to their defaults first. The name must be settled before the animations are loaded,
    // because it becomes part of their names.
    void cActor::loadXML(iXml* _xml)
    {
        try
        {
            OgreAssert(_xml, "xml != 0");
            setEnabled(true, true);
            setVisible(true, true);
            mInjectInputToParent = sceneXml::readBool(*_xml, "injectInputToParent", false);
            // A node without a name keeps the generated one, so its full name
            // stays unique when it is recomputed under a parent.
            const String& name = _xml->getAttribute("name");
            if (!name.empty())
                mName = name;
            loadNodeTransform(*_xml);
            iXml* animations = nullptr;
            if (_xml->getChild("animations", animations))
                loadAnimations(*animations);
            loadChildren(*_xml);
        }
        catch (...)
        {
            rethrowTraced("void cActor::loadXML(iXml* xml)");
        }
    }

    void cActor::loadNodeTransform(iXml& _xml)
    {
        iXml* element = nullptr;
        if (_xml.getChild("position", element))
            setPosition(sceneXml::readVector3(*element, 0));
        if (_xml.getChild("rotation", element))
            setOrientation(sceneXml::readQuaternion(*element, "actor '" + mFullName + "'"));
        if (_xml.getChild("scale", element))
            setScale(sceneXml::readVector3(*element, 0));
    }

    void cActor::loadAnimations(iXml& _animations)
    {
        Ogre::SceneManager* manager = getSceneManager();
        iXml* element = nullptr;
        for (UInt i = 0; _animations.getChild(i, element); ++i)
        {
            const String name = element->getAttribute("name");
            // Animations live in the scene manager that the actors share, where names must be
            // unique, so the actor's name is put in front: "open" of actor "door" becomes
            // "door_open". The actor's own maps stay keyed by the short name.
            const String fullName = mName + "_" + name;
            Ogre::Animation* animation =
                manager->createAnimation(fullName, sceneXml::readFloat(*element, "length", 0));
            animation->setInterpolationMode(Ogre::Animation::IM_LINEAR);
            mAnimations[name] = animation;
            // A state is created from an animation of the same name, so the animation has to exist
            // already. It starts disabled at time 0 and waits for a caller to enable it.
            Ogre::AnimationState* state = manager->createAnimationState(fullName);
            state->setEnabled(false);
            state->setTimePosition(0);
            mAnimationStates[name] = state;

            Ogre::NodeAnimationTrack* track = animation->createNodeTrack(0, mSceneNode);
            iXml* key = nullptr;
            for (UInt k = 0; element->getChild(k, key); ++k)
            {
                // A part missing from the key keeps the frame's default: no translation, no
                // rotation, scale 1.
                Ogre::TransformKeyFrame* frame = track->createNodeKeyFrame(sceneXml::readFloat(*key, "time", 0));
                iXml* part = nullptr;
                if (key->getChild("translation", part))
                    frame->setTranslate(sceneXml::readVector3(*part, 0));
                if (key->getChild("rotation", part))
                    frame->setRotation(sceneXml::readQuaternion(*part, "animation '" + fullName + "'"));
                if (key->getChild("scale", part))
                    frame->setScale(sceneXml::readVector3(*part, 0));
            }
        }
    }

    void cActor::loadChildren(iXml& _xml)
    {
        XmlList nodes;
        _xml.getChildren("node", nodes);
        for (iXml* node : nodes)
        {
            cActor* child = cScene::createActorFromXml(node, this);
            // A node that yields no actor is an error and is not skipped.
            OgreAssert(child, "actor != 0");
        }
    }

    void cActor::sceneStateChanged()
    {
        for (cActor* child : mChildren)
            child->sceneStateChanged();
    }

    void cActor::setVisible(Bool _visible, Bool _cascade)
    {
        // The node is told not to cascade, because the recursion below goes through the actors; a
        // cascade in the node would leave the children's mVisible out of date.
        mSceneNode->setVisible(_visible, false);
        if (_cascade)
            for (cActor* child : mChildren)
                child->setVisible(_visible, true);
        mVisible = _visible;
    }

    void cActor::setEnabled(Bool _enabled, Bool _cascade)
    {
        mEnabled = _enabled;
        if (_cascade)
            for (cActor* child : mChildren)
                child->setEnabled(_enabled, true);
    }

    void cActor::setPosition(const Vector3& _position)
    {
        mSceneNode->setPosition(_position);
    }

    void cActor::setOrientation(const Ogre::Quaternion& _orientation)
    {
        mSceneNode->setOrientation(_orientation);
    }

    void cActor::setScale(const Vector3& _scale)
    {
        mSceneNode->setScale(_scale);
    }

    void cActor::setDirection(const Vector3& _direction, Ogre::Node::TransformSpace _relativeTo,
                              const Vector3& _localDirection)
    {
        mSceneNode->setDirection(_direction, _relativeTo, _localDirection);
    }

    void cActor::showBoundingBox(Bool _show)
    {
        mSceneNode->showBoundingBox(_show);
    }

    void cActor::attachPickInfo(Ogre::MovableObject* _object)
    {
        OgreAssert(_object, "obj != 0");
        // The value stored is exactly an sPickInfo pointer, the type pickInfoOf asks for; another
        // type would make the object unpickable. The record is a member of this actor, so the
        // actor must live as long as the object refers to it.
        _object->getUserObjectBindings().setUserAny(Ogre::Any(&mPickInfo));
        _object->setQueryFlags(mPickable ? PICK_QUERY_FLAGS : NOT_PICKABLE_QUERY_FLAGS);
    }

    // The parent receives the same record, so it can still tell which actor was hit. The flag
    // demands strict pairs: when the mouse moves between two children that pass events on, the
    // first must be unhovered before the second is hovered, or the parent's assertion fails.
    void cActor::hovered(const OIS::MouseEvent& _event, sPickInfo& _info)
    {
        OgreAssert(!mIsHovered, "!mIsHovered");
        mIsHovered = true;
        if (mInjectInputToParent && mParent)
            mParent->hovered(_event, _info);
    }

    void cActor::unhovered(const OIS::MouseEvent& _event, sPickInfo& _info)
    {
        OgreAssert(mIsHovered, "mIsHovered");
        mIsHovered = false;
        if (mInjectInputToParent && mParent)
            mParent->unhovered(_event, _info);
    }

    // One flag stands for all the buttons, so a release has to arrive before the next press. As
    // with hovering, this also holds for a parent that gets the events of several children.
    void cActor::mousePressed(const OIS::MouseEvent& _event, OIS::MouseButtonID _button, sPickInfo& _info)
    {
        OgreAssert(!mIsPressed, "!mIsPressed");
        mIsPressed = true;
        if (mInjectInputToParent && mParent)
            mParent->mousePressed(_event, _button, _info);
    }

    void cActor::mouseReleased(const OIS::MouseEvent& _event, OIS::MouseButtonID _button, sPickInfo& _info)
    {
        OgreAssert(mIsPressed, "mIsPressed");
        mIsPressed = false;
        if (mInjectInputToParent && mParent)
            mParent->mouseReleased(_event, _button, _info);
    }

    void cActor::mouseMoved(const OIS::MouseEvent& _event, sPickInfo& _info)
    {
        if (mInjectInputToParent && mParent)
            mParent->mouseMoved(_event, _info);
    }

    const Vector3& cActor::getPosition() const
    {
        return mSceneNode->getPosition();
    }

    const Ogre::Quaternion& cActor::getOrientation() const
    {
        return mSceneNode->getOrientation();
    }

    const Vector3& cActor::getScale() const
    {
        return mSceneNode->getScale();
    }

    void cActor::setActorName(const String& _name)
    {
        try
        {
            // An unchanged name returns early, before the scene is asked whether it is taken.
            if (_name == mName)
                return;
            const String oldName = mName;
            mName = _name;
            try
            {
                updateFullName();
            }
            catch (...)
            {
                // updateFullName throws before it changes this actor's full name when that name is
                // taken, so restoring mName brings the two back in line.
                mName = oldName;
                throw;
            }
        }
        catch (...)
        {
            rethrowTraced("void cActor::setActorName(const String &name)");
        }
    }

    // Builds the name from the parent's full name, so parents must be done before children:
    // renaming "car" to "truck" turns "car/wheel" into "truck/wheel". An unchanged name ends the
    // recursion, as the names below depend on it.
    void cActor::updateFullName()
    {
        const String fullName = mParent ? mParent->mFullName + "/" + mName : mName;
        if (fullName == mFullName)
            return;
        const String oldName = mFullName;
        // Checked before anything is changed, so a duplicate leaves this actor and its entry in
        // the scene as they were.
        if (mScene && mScene->hasActor(fullName))
            OGRE_EXCEPT(Ogre::Exception::ERR_DUPLICATE_ITEM,
                        "Actor with name '" + fullName + "' already exists in scene",
                        "void cActor::setActorName(const String &name)");
        mFullName = fullName;
        // The scene gets the old name along with the actor, which by now answers to the new one.
        if (mScene)
            mScene->_actorNameChanged(oldName, this);
        for (cActor* child : mChildren)
            child->updateFullName();
    }

    void cActor::setPickable(Bool _pickable, Bool _cascade)
    {
        if (_cascade)
            for (cActor* child : mChildren)
                child->setPickable(_pickable, true);
        // The setting is held in the actor, in the pick record and in the query flags of the
        // attached objects. The flags are derived from mPickable, so it is assigned before
        // _updatePickInfo runs.
        mPickable = _pickable;
        mPickInfo.mPickable = _pickable;
        _updatePickInfo();
    }

    void cActor::setInjectInputToParent(Bool _inject, Bool _cascade)
    {
        mInjectInputToParent = _inject;
        if (_cascade)
            for (cActor* child : mChildren)
                child->setInjectInputToParent(_inject, true);
    }

    // A null parent takes the actor out of its parent and, if it has one, out of its scene. The
    // steps run from leaving the old place to joining the new one, and the name is rebuilt last,
    // when parent and scene are both settled.
    void cActor::setParent(cActor* _parent)
    {
        cScene* newScene = _parent ? _parent->mScene : nullptr;
        cScene* oldScene = mScene;
        if (mParent)
        {
            // Actors and scene nodes form two parallel trees, and the link has to be cut in both.
            mParent->_removeChildActor(this);
            mParent->mSceneNode->removeChild(mSceneNode);
            mParent = nullptr;
        }
        // A move within the same scene skips both the removal here and the adding below, so the
        // actor stays registered throughout.
        if (mScene && newScene != mScene)
            mScene->removeActor(this);
        if (_parent)
        {
            // The parent is set before the actor joins the scene, so that _setScene sees it and
            // leaves the node under the parent's node.
            mParent = _parent;
            _parent->_addChildActor(this);
            attachNodeTo(_parent->mSceneNode);
        }
        if (newScene && newScene != oldScene)
            newScene->addActor(this);
        // The actor joined the scene under its old full name; this works out the new one, such as
        // "car/wheel" for "wheel", and reports the change to the scene.
        updateFullName();
    }

    void cActor::attachNodeTo(Ogre::SceneNode* _parent)
    {
        // A top-level actor's node hangs under its scene's root node; a node
        // has one parent, so it leaves that one first.
        if (Ogre::SceneNode* current = mSceneNode->getParentSceneNode())
            current->removeChild(mSceneNode);
        _parent->addChild(mSceneNode);
    }

    // Expects the short name from the XML, "open" and not "door_open", and gives null for an
    // unknown one.
    Ogre::AnimationState* cActor::getNodeAnimationState(const String& _name) const
    {
        auto it = mAnimationStates.find(_name);
        return it == mAnimationStates.end() ? nullptr : it->second;
    }

    // Puts the state on the list that process advances, but does not enable it. A state listed
    // twice would advance twice per call, so a duplicate throws.
    void cActor::addActiveAnimationState(Ogre::AnimationState* _state, Float _speed)
    {
        OgreAssert(_state, "state != 0");
        if (isActiveAnimationState(_state))
            OGRE_EXCEPT(Ogre::Exception::ERR_DUPLICATE_ITEM,
                        "Animation state '" + _state->getAnimationName() +
                            "' already exists in active animation states list",
                        "void cActor::addActiveAnimationState(Ogre::AnimationState *state)");
        mActiveAnimationStates.emplace_back(_state, _speed);
    }

    // Takes the state off the list without disabling it. process removes states that have ended by
    // itself, so a caller that cannot be sure should ask isActiveAnimationState first, as a
    // missing state throws.
    void cActor::removeActiveAnimationState(Ogre::AnimationState* _state)
    {
        OgreAssert(_state, "state != 0");
        auto it = std::find_if(mActiveAnimationStates.begin(), mActiveAnimationStates.end(),
                               [_state](const auto& _pair) { return _pair.first == _state; });
        if (it == mActiveAnimationStates.end())
            OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND,
                        "There are no animation state '" + _state->getAnimationName() +
                            "' in active animation states list",
                        "void cActor::removeActiveAnimationState(Ogre::AnimationState *state)");
        mActiveAnimationStates.erase(it);
    }

    Bool cActor::isActiveAnimationState(const Ogre::AnimationState* _state) const
    {
        return std::any_of(mActiveAnimationStates.begin(), mActiveAnimationStates.end(),
                           [_state](const auto& _pair) { return _pair.first == _state; });
    }

    // Reaches the objects attached at this moment; one attached later needs its own attachPickInfo
    // call.
    void cActor::_updatePickInfo()
    {
        for (Ogre::MovableObject* object : mSceneNode->getAttachedObjects())
            attachPickInfo(object);
    }

    // An actor belongs to one scene at a time and must have left the old one before this call.
    void cActor::_setScene(cScene* _scene)
    {
        OgreAssert(mScene == nullptr, "mScene == 0");
        mScene = _scene;
        // A child's node already hangs under its parent's node, so the root node takes top-level
        // actors.
        if (!mParent)
            attachNodeTo(_scene->getRootNode());
        for (cActor* child : mChildren)
            if (child->mScene != _scene)
                _scene->addActor(child);
    }

    // Takes the children that are in the same scene out with it; mScene is cleared last.
    void cActor::_clearScene(cScene* _scene)
    {
        OgreAssert(mScene != nullptr, "mScene != 0");
        for (cActor* child : mChildren)
            if (child->mScene == _scene)
                _scene->removeActor(child);
        mScene = nullptr;
    }

    // Drops the flags without sending events or telling the parent, so that the next hover or
    // press starts from a state its assertion accepts.
    void cActor::_clearMouseState()
    {
        mIsHovered = false;
        mIsPressed = false;
    }

    // Changes the list alone; setParent looks after the child's mParent and its node.
    void cActor::_addChildActor(cActor* _child)
    {
        OgreAssert(!_hasChildActor(_child), "!_hasChildActor(child)");
        mChildren.push_back(_child);
    }

    void cActor::_removeChildActor(cActor* _child)
    {
        // A child that is not on the list is ignored.
        mChildren.remove(_child);
    }

    Bool cActor::_hasChildActor(const cActor* _child) const
    {
        return std::find(mChildren.begin(), mChildren.end(), _child) != mChildren.end();
    }
}
