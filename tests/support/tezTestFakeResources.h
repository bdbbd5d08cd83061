// The resources and the frame loop of the UI tests, without a resource system
// or an engine.
#pragma once

#include "tezTestResources.h"
#include "ui/uiLogicUI.h"
#include "utils/tezTime.h"
#include <map>

namespace tez::test
{
    // A picture, mesh or skeleton the test registered by name; any other
    // picture a 64 x 64 texture, the same one for the same name. Meshes and
    // skeletons nobody registered, and every font, raise the resource
    // system's not-found error (a text line logs it and keeps its string).
    // XML comes through the XML manager ("GameData").
    class cFakeResources : public cFakeResourceManager
    {
    public:
        // Serves _resource under _name from now on.
        void add(const String& _name, const Ogre::ResourcePtr& _resource);

        Ogre::ResourcePtr getTexture(const String& _name) override;
        Ogre::ResourcePtr getMesh(const String& _name) override;
        Ogre::ResourcePtr getSkeleton(const String& _name) override;
        Ogre::ResourcePtr getFont(const String& _name) override;
        Ogre::ResourcePtr getXmlResource(const String& _name) override;

    private:
        std::map<String, Ogre::ResourcePtr> mResources;
    };

    // Frames as the engine runs them: each advances the frame clock, then
    // the UI logic.
    class cFakeFrameLoop
    {
    public:
        cFakeFrameLoop(cTime& _clock, cLogicUI& _logic);

        // _count frames of _dt seconds each.
        void frames(int _count, Float _dt) const;
        // Frames of _dt until _seconds have passed (the last one shorter).
        void run(Float _seconds, Float _dt) const;

    private:
        cTime& mClock;
        cLogicUI& mLogic;
    };
}
