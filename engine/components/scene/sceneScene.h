// A named collection of actors under one root scene node, filled from a scene
// file. While it is switched on for processing the scene logic runs it once a
// frame: new actors join, enabled actors are processed, the objects under the
// mouse ray are tagged for the selection pass, and the actors queued for
// destruction are deleted. Its mouse handlers turn the pick record under the
// mouse into hover, press, release and move events for the actors.
//
// Scene file: an optional "environment" (children "colourAmbient" and
// "colourBackground", "r" "g" "b") and a "nodes" element whose children are
// the top-level actors (see cActor, cEntityActor, cCameraActor, cLightActor).
#pragma once

#include "utils/tezTypes.h"
#include <OISMouse.h>
#include <list>
#include <map>
#include <vector>

namespace Ogre
{
    class MovableObject;
    class RaySceneQuery;
    class SceneNode;
}

namespace tez
{
    class cActor;
    class iXml;
    struct sPickInfo;

    class cScene
    {
    public:
        typedef std::map<String, cActor*> ActorMap;

        // Creates the root node (not attached: the scene is hidden) and the
        // mouse-ray query. The scene is not processing.
        explicit cScene(const String& _name);
        cScene(const cScene&) = delete;
        cScene& operator=(const cScene&) = delete;
        // Hands every top-level actor to the actor manager and deletes the
        // queue at once; leaves the scene logic when still processing.
        virtual ~cScene();

        // Reads the environment and adds one actor per child of "nodes".
        virtual void loadXML(iXml* _xml);

        // Reads "name", makes the actor kind the node's children name (a
        // "camera" child: camera actor; else "entity": entity actor; else
        // "light": light actor; else a plain actor), loads it and, with a
        // parent, attaches it. A node that fails to load is destroyed.
        static cActor* createActorFromXml(iXml* _xml, cActor* _parent);

        // Indexes the actor (and its children) under its full name and lets it
        // join the processing from the next frame on; an actor of another
        // scene leaves that one first. A taken full name raises the
        // duplicate-item error.
        void addActor(cActor* _actor);
        // Takes the actor and its children out at once; the hover and press
        // records are cleared when they belong to it. An actor the scene does
        // not hold raises the item-not-found error.
        void removeActor(cActor* _actor);
        Bool hasActor(const String& _fullName) const;
        // An unknown full name raises the item-not-found error.
        cActor* getActor(const String& _fullName) const;
        const ActorMap& getActors() const { return mActors; }
        // Re-indexes an actor whose full name changed.
        void _actorNameChanged(const String& _oldName, cActor* _actor);

        // On: the scene logic processes the scene from the next frame on. Off:
        // it stops, and a press under way is forgotten without events. Every
        // actor is then told (cActor::sceneStateChanged).
        void setProcessing(Bool _processing);
        Bool isProcessing() const;
        // Attaches or detaches the root node to the scene manager's root.
        void setVisible(Bool _visible);
        Bool isVisible() const;

        const String& getName() const { return mName; }
        Ogre::SceneNode* getRootNode() const { return mRootNode; }
        // The objects the mouse ray hit in the last frame.
        const std::vector<Ogre::MovableObject*>& getTaggedObjects() const { return mTagged; }
        // Forgets the tags of the objects attached to _node (their actor is
        // being deleted).
        void _untagObjectsOf(const Ogre::SceneNode* _node);

        // One frame: arrivals join, enabled actors are processed, last frame's
        // tags are reset, queued actors are deleted, and the objects under the
        // mouse ray are tagged.
        void process(Float _seconds);

        // _picked is the pick record under the press, or null: the hover
        // goes there first (as onMouseMoved changes it), whatever moves came
        // before. Then the hovered actor, if any, becomes the pressed one
        // and gets mousePressed, unless a press is under way. Always true.
        Bool onMousePressed(const OIS::MouseEvent& _event, OIS::MouseButtonID _button, sPickInfo* _picked);
        // The actor the press began on gets mouseReleased, wherever the mouse
        // is. Always true.
        Bool onMouseReleased(const OIS::MouseEvent& _event, OIS::MouseButtonID _button);
        // _picked is the pick record now under the mouse, or null. The same
        // record as the hovered one: mouseMoved to its actor. Another one:
        // unhovered to the old actor, hovered to the new one. False only when
        // nothing was or is hovered.
        Bool onMouseMoved(const OIS::MouseEvent& _event, sPickInfo* _picked);

        // The record of the actor under the mouse and of the press under way, or null.
        sPickInfo* getHoverPickInfo() const { return mHoverPickInfo; }
        sPickInfo* getPressPickInfo() const { return mInputPressPickInfo; }

    private:
        void loadEnvironment(iXml& _environment);
        void resetTags();
        void tagObjectsUnderMouse();
        // Unhovered to the hovered actor (if it still is), hovered to _picked's.
        void changeHover(const OIS::MouseEvent& _event, sPickInfo* _picked);

        String mName;
        ActorMap mActors;
        std::list<cActor*> mArrivals;
        // Removed actors leave an empty entry, dropped by the next walk.
        std::list<cActor*> mProcessing;
        Ogre::SceneNode* mRootNode = nullptr;
        sPickInfo* mHoverPickInfo = nullptr;
        sPickInfo* mInputPressPickInfo = nullptr;
        Ogre::RaySceneQuery* mRaySceneQuery = nullptr;
        std::vector<Ogre::MovableObject*> mTagged;
    };
}
