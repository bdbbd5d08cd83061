// What a special sprite record draws instead of a quad: a mesh given as render
// operations in UI space, or an object that draws itself with the render
// system's current state. The sprite batcher forgets the records of an object
// that is destroyed before they are drawn.
#pragma once

#include "utils/tezTypes.h"
#include <OgreMatrix4.h>

namespace Ogre
{
    class RenderOperation;
}

namespace tez
{
    class iRenderable
    {
    public:
        // Fills _operation with the mesh's render operation number _index.
        virtual void getRenderOperation(size_t _index, Ogre::RenderOperation& _operation) = 0;
        virtual size_t getNumRenderOperations() = 0;
        // The mesh's world matrix in UI space.
        virtual Ogre::Matrix4 getWorldTransform() = 0;

    protected:
        iRenderable() = default;
        iRenderable(const iRenderable&) = default;
        iRenderable& operator=(const iRenderable&) = default;
        virtual ~iRenderable();
    };

    class iSelfRenderable
    {
    public:
        virtual void render() = 0;

    protected:
        iSelfRenderable() = default;
        iSelfRenderable(const iSelfRenderable&) = default;
        iSelfRenderable& operator=(const iSelfRenderable&) = default;
        virtual ~iSelfRenderable();
    };
}
