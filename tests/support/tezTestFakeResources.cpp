/*
 * Serves UI tests their resources from one map keyed by name, and steps time by hand. Registered
 * pictures, meshes and skeletons share that map, so a name stands for one resource whichever
 * getter asks. The frame loop holds references to the clock and the UI logic, so both must outlive
 * it.
 */
#include "tezTestFakeResources.h"

#include "tezTestUi.h"
#include "utils/tezXmlManager.h"
#include <OgreException.h>
#include <algorithm>

namespace tez::test
{
    void cFakeResources::add(const String& _name, const Ogre::ResourcePtr& _resource)
    {
        mResources[_name] = _resource;
    }

    Ogre::ResourcePtr cFakeResources::getTexture(const String& _name)
    {
        // The lookup inserts an empty entry for an unknown name; filling it through the reference
        // makes the next request return the same texture.
        Ogre::ResourcePtr& texture = mResources[_name];
        if (!texture)
            texture = makeTexture(64, 64, 64, 64);
        return texture;
    }

    Ogre::ResourcePtr cFakeResources::getMesh(const String& _name)
    {
        return find(mResources, _name, "cFakeResources::getMesh");
    }

    Ogre::ResourcePtr cFakeResources::getSkeleton(const String& _name)
    {
        return find(mResources, _name, "cFakeResources::getSkeleton");
    }

    Ogre::ResourcePtr cFakeResources::getFont(const String& _name)
    {
        OGRE_EXCEPT(Ogre::Exception::ERR_FILE_NOT_FOUND, "no fonts in these tests: " + _name,
                    "cFakeResources::getFont");
    }

    Ogre::ResourcePtr cFakeResources::getXmlResource(const String& _name)
    {
        return cXmlManager::getXmlResource(_name);
    }

    cFakeFrameLoop::cFakeFrameLoop(cTime& _clock, cLogicUI& _logic) : mClock(_clock), mLogic(_logic)
    {
    }

    void cFakeFrameLoop::frames(int _count, Float _dt) const
    {
        for (int i = 0; i < _count; ++i)
        {
            mClock.update(_dt);
            mLogic.process(_dt);
        }
    }

    void cFakeFrameLoop::run(Float _seconds, Float _dt) const
    {
        // The tolerance drops rounding left over from the subtractions, which could add a tiny
        // extra frame: 0.25 s at 0.1 gives steps of 0.1, 0.1 and about 0.05. A _dt of zero would
        // never end the loop.
        while (_seconds > 1e-6f)
        {
            const Float step = std::min(_dt, _seconds);
            frames(1, step);
            _seconds -= step;
        }
    }
}
