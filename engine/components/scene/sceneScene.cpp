/*
 * Keeps the actors in a map by full name for lookup, and in two lists for the frame: newcomers
 * wait in mArrivals until process moves them to mProcessing. Loading builds an actor completely
 * before indexing it. The scene only borrows the pick records and tagged objects it points to, so
 * removeActor, resetTags and _untagObjectsOf have to drop those pointers before their targets are
 * deleted. The mouse handlers share the hover and press records: moves and presses set the hover,
 * a press copies it, and a release uses the copy.
 */
#include "sceneScene.h"

#include "sceneActor.h"
#include "sceneActorManager.h"
#include "sceneCameraActor.h"
#include "sceneEntityActor.h"
#include "sceneHost.h"
#include "sceneLightActor.h"
#include "scenePickFlags.h"
#include "sceneSceneLogic.h"
#include "sceneXmlValues.h"
#include "utils/tezLog.h"
#include "utils/tezCallStack.h"
#include "utils/tezXml.h"

#include <OgreCamera.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSceneQuery.h>
#include <OgreViewport.h>
#include <algorithm>

namespace tez
{
    namespace
    {
        Ogre::SceneManager* sceneManager()
        {
            return iSceneHost::getInstance()->getSceneManager();
        }

        // The first match wins, so a node with both a "camera" and a "light" child becomes a
        // camera actor. The kind has to be settled before loading, because an object's class
        // cannot change once it is built.
        cActor* makeActorFor(iXml& _xml, const String& _name)
        {
            iXml* kind = nullptr;
            if (_xml.getChild("camera", kind))
                return new cCameraActor(_name);
            if (_xml.getChild("entity", kind))
                return new cEntityActor(_name);
            if (_xml.getChild("light", kind))
                return new cLightActor(_name);
            return new cActor(_name);
        }
    }

    cScene::cScene(const String& _name) : mName(_name)
    {
        Ogre::SceneManager* manager = sceneManager();
        mRootNode = manager->createSceneNode();
        // The query reports objects whose query flags share a bit with this mask: 15 & 15 is
        // nonzero, while 15 & ~15 is 0, so unpickable objects are left out. The empty ray is
        // replaced in tagObjectsUnderMouse before each execution.
        mRaySceneQuery = manager->createRayQuery(Ogre::Ray(), PICK_QUERY_FLAGS);
    }

    cScene::~cScene()
    {
        Ogre::SceneManager* manager = sceneManager();
        manager->destroySceneNode(mRootNode);
        manager->destroyQuery(mRaySceneQuery);
        cActorManager* actors = cActorManager::getInstance();
        OgreAssert(actors, "actor manager != 0");
        // Walks a copy, so that a change to mActors while the actors are handed over cannot
        // invalidate the iterator.
        const ActorMap index = mActors;
        for (const auto& entry : index)
        {
            cActor* actor = entry.second;
            // The index holds children too, but only actors without a parent are handed over here.
            // One that is already pending is skipped, so it is not handed over twice.
            if (!actor->getParent() && !actor->isPendingDestroy())
                actors->destroyActor(actor);
        }
        if (isProcessing())
            cSceneLogic::getInstance()->removeScene(this);
        // Empties the queue while this scene and its containers still exist; they are cleared only
        // afterwards.
        actors->processDestroyQueue();
        mActors.clear();
        mArrivals.clear();
        mProcessing.clear();
        mTagged.clear();
    }

    // The environment is applied before any actor is made, and a file without "nodes" is valid and
    // adds none. When a node fails, the loop stops there and the error goes on to the caller, but
    // the actors added before it stay in the scene.
    void cScene::loadXML(iXml* _xml)
    {
        try
        {
            OgreAssert(_xml, "xml != 0");
            iXml* element = nullptr;
            if (_xml->getChild("environment", element))
                loadEnvironment(*element);
            if (!_xml->getChild("nodes", element))
                return;
            iXml* node = nullptr;
            // getChild returns false for the first index past the last child, which ends the loop.
            for (UInt i = 0; element->getChild(i, node); ++i)
            {
                cActor* actor = createActorFromXml(node, nullptr);
                try
                {
                    addActor(actor);
                }
                catch (...)
                {
                    cActorManager::getInstance()->destroyActor(actor);
                    throw;
                }
            }
        }
        catch (...)
        {
            rethrowTraced("void cScene::loadXML(iXml* xml)");
        }
    }

    // Both colours belong to the shared scene manager and viewport, not to this scene, so the
    // scene loaded last decides them. An absent element leaves the current colour alone. An absent
    // channel becomes 0: "colourAmbient" with only r="0.5" gives (0.5, 0, 0) with alpha 1.
    void cScene::loadEnvironment(iXml& _environment)
    {
        Ogre::SceneManager* manager = sceneManager();
        Ogre::Viewport* viewport = iSceneHost::getInstance()->getViewport();
        OgreAssert(manager && viewport, "mngr && viewport");
        iXml* colour = nullptr;
        if (_environment.getChild("colourAmbient", colour))
            manager->setAmbientLight(sceneXml::readColour(*colour, 0));
        if (_environment.getChild("colourBackground", colour))
            viewport->setBackgroundColour(sceneXml::readColour(*colour, 0));
    }

    // Attaching comes last, so a parent never receives a half-loaded child. If loading or
    // attaching throws, the actor goes to the manager for destruction before the error travels on.
    // The result is not indexed here; for top-level nodes loadXML does that through addActor.
    cActor* cScene::createActorFromXml(iXml* _xml, cActor* _parent)
    {
        try
        {
            OgreAssert(_xml, "xml != 0");
            cActor* actor = makeActorFor(*_xml, _xml->getAttribute("name"));
            try
            {
                actor->loadXML(_xml);
                if (_parent)
                    actor->setParent(_parent);
            }
            catch (...)
            {
                cActorManager::getInstance()->destroyActor(actor);
                throw;
            }
            return actor;
        }
        catch (...)
        {
            rethrowTraced("static cActor* cScene::createActorFromXml(iXml* xml, cActor* parent)");
        }
    }

    void cScene::addActor(cActor* _actor)
    {
        OgreAssert(_actor, "actor != 0");
        const String& fullName = _actor->getFullName();
        // Tested before the actor leaves its old scene, so a name clash changes nothing in either
        // scene. Adding an actor twice also ends here, because its own name is already taken.
        if (mActors.count(fullName))
            OGRE_EXCEPT(Ogre::Exception::ERR_DUPLICATE_ITEM,
                        "Actor '" + fullName + "' already exist in scene '" + mName +
                            "'.Use 'bool cScene::hasActor(cActor *actor)' function to check if it exist",
                        "void cScene::addActor(cActor *actor)");
        OgreAssert(_actor->getScene() != this, "actor->getScene() != this");
        if (cScene* other = _actor->getScene())
            other->removeActor(_actor);
        mActors[fullName] = _actor;
        _actor->_setScene(this);
        // Only queued, since this call may come from an actor's process while mProcessing is being
        // walked. An actor added in the middle of one frame gets its first process call in the
        // next.
        mArrivals.push_back(_actor);
    }

    void cScene::removeActor(cActor* _actor)
    {
        OgreAssert(_actor, "actor != 0");
        const Bool hovered = mHoverPickInfo && mHoverPickInfo->mActor == _actor;
        const Bool pressed = mInputPressPickInfo && mInputPressPickInfo->mActor == _actor;
        if (hovered || pressed)
        {
            mHoverPickInfo = nullptr;
            mInputPressPickInfo = nullptr;
            // So the actor can be hovered again should it come back.
            _actor->_clearMouseState();
        }
        auto it = mActors.find(_actor->getFullName());
        if (it == mActors.end())
            OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND,
                        "Actor '" + _actor->getFullName() + "' isn't not exist in scene '" + mName +
                            "'.Use 'bool cScene::hasActor(cActor *actor)' function to check if it exist",
                        "void cScene::removeActor(cActor *actor)");
        OgreAssert(_actor == it->second, "actor == it->second");
        mActors.erase(it);
        _actor->_clearScene(this);
        // The entry is emptied rather than erased, because an erase would invalidate the iterator
        // in process when an actor removes itself during its own frame.
        auto entry = std::find(mProcessing.begin(), mProcessing.end(), _actor);
        if (entry != mProcessing.end())
            *entry = nullptr;
        // Covers an actor that is removed before its first frame. No walk runs over mArrivals, so
        // a real removal is harmless there.
        mArrivals.remove(_actor);
    }

    Bool cScene::hasActor(const String& _fullName) const
    {
        return mActors.count(_fullName) != 0;
    }

    cActor* cScene::getActor(const String& _fullName) const
    {
        auto it = mActors.find(_fullName);
        if (it == mActors.end())
            OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND,
                        "There are no actor '" + _fullName + "' in scene '" + mName + "'",
                        "cActorPtr cScene::getActor(const String &actorName) const");
        return it->second;
    }

    // The actor must already return its new full name when this is called, because the new key is
    // read from it; the old key has to be passed in, as it can no longer be asked for.
    void cScene::_actorNameChanged(const String& _oldName, cActor* _actor)
    {
        auto it = mActors.find(_oldName);
        if (it == mActors.end())
            OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND, "There are no actor with name '" + _oldName + "'",
                        "void cScene::_actorNameChanged(const String &oldName, cActor *actor)");
        mActors.erase(it);
        const String& newName = _actor->getFullName();
        if (mActors.count(newName))
            OGRE_EXCEPT(Ogre::Exception::ERR_DUPLICATE_ITEM, "Actor with name '" + newName + "' already exist",
                        "void cScene::_actorNameChanged(const String &oldName, cActor *actor)");
        mActors[newName] = _actor;
    }

    void cScene::setProcessing(Bool _processing)
    {
        // Setting the current state again does nothing, which keeps addScene and removeScene from
        // raising their errors and spares the actors a needless notification.
        if (_processing == isProcessing())
            return;
        cSceneLogic* logic = cSceneLogic::getInstance();
        if (_processing)
            logic->addScene(this);
        else
        {
            logic->removeScene(this);
            // Tags are reset by the next frame of this scene, which may be far
            // off: reset them now, so none outlives its object.
            resetTags();
            if (mInputPressPickInfo)
            {
                OgreAssert(mInputPressPickInfo->mActor != nullptr, "mInputPressPickInfo->mActor != 0");
                mInputPressPickInfo->mActor->_clearMouseState();
                mInputPressPickInfo = nullptr;
            }
        }
        // The actors are told from a copy, so a handler that adds or removes actors does not
        // disturb the loop over the map.
        std::vector<cActor*> actors;
        for (const auto& entry : mActors)
            actors.push_back(entry.second);
        for (cActor* actor : actors)
            actor->sceneStateChanged();
    }

    // True for a scene still waiting among the logic's arrivals as well, and false when there is
    // no scene logic.
    Bool cScene::isProcessing() const
    {
        cSceneLogic* logic = cSceneLogic::getInstance();
        return logic && logic->isProcessing(this);
    }

    void cScene::setVisible(Bool _visible)
    {
        if (_visible == isVisible())
            return;
        Ogre::SceneNode* root = sceneManager()->getRootSceneNode();
        if (_visible)
            root->addChild(mRootNode);
        else
            root->removeChild(mRootNode);
    }

    // Visibility is not stored: the root node has a parent exactly while it is attached.
    // setVisible relies on this to avoid attaching or detaching twice.
    Bool cScene::isVisible() const
    {
        return mRootNode->getParent() != nullptr;
    }

    // Only drops the pointers and leaves the objects' flags as they are. Without this, resetTags
    // would later write through pointers to deleted objects. Objects on child nodes of _node are
    // not matched.
    void cScene::_untagObjectsOf(const Ogre::SceneNode* _node)
    {
        mTagged.erase(std::remove_if(mTagged.begin(), mTagged.end(),
                                     [_node](Ogre::MovableObject* _object) {
                                         return _object->getParentSceneNode() == _node;
                                     }),
                      mTagged.end());
    }

    void cScene::process(Float _seconds)
    {
        // The splice moves all arrivals to the end at once and empties mArrivals, so actors added
        // during the walk below wait for the next frame.
        mProcessing.splice(mProcessing.end(), mArrivals);
        for (auto it = mProcessing.begin(); it != mProcessing.end();)
        {
            if (!*it)
            {
                it = mProcessing.erase(it);
                continue;
            }
            if ((*it)->isEnabled())
                (*it)->process(_seconds);
            ++it;
        }
        // The order matters: tags are reset while the tagged objects still exist, then the queue
        // deletes actors, and only then are new tags set, so mTagged starts out with objects that
        // survived the deletion.
        resetTags();
        cActorManager::getInstance()->processDestroyQueue();
        tagObjectsUnderMouse();
    }

    void cScene::resetTags()
    {
        for (Ogre::MovableObject* object : mTagged)
            object->setVisibilityFlags(NOT_SELECTED_VISIBILITY_FLAGS);
        mTagged.clear();
    }

    void cScene::tagObjectsUnderMouse()
    {
        iSceneHost* host = iSceneHost::getInstance();
        Ogre::Camera* camera = host->getCamera();
        OgreAssert(camera, "camera != 0");
        const cVector2 mouse = host->getMousePosition();
        const cVector2 size = host->getViewportSize();
        // The ray wants viewport coordinates from 0 to 1, so the mouse position is divided by the
        // size: (400, 150) in an 800 by 600 viewport becomes (0.5, 0.25).
        mRaySceneQuery->setRay(camera->getCameraToViewportRay(mouse.x / size.x, mouse.y / size.y));
        // Every hit is tagged, not just the nearest, so sorting would be wasted work.
        mRaySceneQuery->setSortByDistance(false);
        for (const Ogre::RaySceneQueryResultEntry& entry : mRaySceneQuery->execute())
        {
            // A result can stand for world geometry instead of an object, and then movable is
            // null.
            if (!entry.movable)
                continue;
            mTagged.push_back(entry.movable);
            entry.movable->setVisibilityFlags(SELECTION_VISIBILITY_FLAGS);
        }
    }

    Bool cScene::onMousePressed(const OIS::MouseEvent& _event, OIS::MouseButtonID _button, sPickInfo* _picked)
    {
        // The last move may have hovered another point, or the scene may have
        // changed under a resting pointer since.
        if (_picked != mHoverPickInfo)
            changeHover(_event, _picked);
        // A further button pressed during a press may still move the hover, but sends no second
        // mousePressed. The record is stored before the call, so the handler already finds the
        // press under way.
        if (!mInputPressPickInfo && mHoverPickInfo)
        {
            log::verbose("Scene '" + mName + "': " + mHoverPickInfo->mActor->getFullName() + " pressed");
            mInputPressPickInfo = mHoverPickInfo;
            mInputPressPickInfo->mActor->mousePressed(_event, _button, *mInputPressPickInfo);
        }
        return true;
    }

    Bool cScene::onMouseReleased(const OIS::MouseEvent& _event, OIS::MouseButtonID _button)
    {
        if (mInputPressPickInfo)
        {
            // The member is cleared before the call, so the handler sees no press under way and
            // may start from a clean state; the local copy still names the receiver.
            sPickInfo* pressed = mInputPressPickInfo;
            mInputPressPickInfo = nullptr;
            pressed->mActor->mouseReleased(_event, _button, *pressed);
        }
        return true;
    }

    Bool cScene::onMouseMoved(const OIS::MouseEvent& _event, sPickInfo* _picked)
    {
        if (!_picked && !mHoverPickInfo)
            return false;
        // Both being null was ruled out above, so equal pointers here mean a real record that can
        // be dereferenced.
        if (_picked == mHoverPickInfo)
        {
            mHoverPickInfo->mActor->mouseMoved(_event, *mHoverPickInfo);
            return true;
        }
        changeHover(_event, _picked);
        return true;
    }

    void cScene::changeHover(const OIS::MouseEvent& _event, sPickInfo* _picked)
    {
        sPickInfo* previous = mHoverPickInfo;
        // The old record may have lost its actor, or the actor's mouse state may have been cleared
        // meanwhile; neither gets an unhovered event. A null _picked simply leaves nothing
        // hovered.
        if (previous && previous->mActor && previous->mActor->isHovered())
            previous->mActor->unhovered(_event, *previous);
        mHoverPickInfo = _picked;
        if (_picked)
            _picked->mActor->hovered(_event, *_picked);
    }
}
