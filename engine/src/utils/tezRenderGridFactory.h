// Makes grid renderables for the scene manager: registered with the root, it
// lets createMovableObject(name, "RenderGrid") build a tez::cRenderGrid.
#pragma once

#include "utils/tezTypes.h"
#include <OgreMovableObject.h>

namespace tez
{
    class cRenderGridFactory : public Ogre::MovableObjectFactory
    {
    public:
        // "RenderGrid". Destroying an instance deletes it (the base behaviour).
        const String& getType() const override;

    protected:
        // An empty grid with the requested name; creation parameters are not read.
        Ogre::MovableObject* createInstanceImpl(const String& _name,
                                                const Ogre::NameValuePairList* _params) override;
    };
}
