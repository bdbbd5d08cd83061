/*
 * Lets the scene manager create empty grids by type name, taking that name from cRenderGrid so
 * that object and factory agree.
 */
#include "tezRenderGridFactory.h"

#include "utils/tezRenderGrid.h"

namespace tez
{
    const String& cRenderGridFactory::getType() const
    {
        return cRenderGrid::getTypeName();
    }

    Ogre::MovableObject* cRenderGridFactory::createInstanceImpl(const String& _name,
                                                                const Ogre::NameValuePairList*)
    {
        return new cRenderGrid(_name);
    }
}
