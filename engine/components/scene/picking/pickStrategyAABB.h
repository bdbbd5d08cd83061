// Picking by bounding boxes, the fallback that runs everywhere: once per
// frame a ray from the camera through the mouse goes into the scene, and the
// nearest pickable object whose bounding box it meets decides alone (a large
// box in front of an object wins over it, whatever its surface looks like).
#pragma once

#include "pickStrategy.h"

namespace Ogre
{
    class RaySceneQuery;
}

namespace tez
{
    class cPickStrategyAABB : public cPickStrategy
    {
    public:
        cPickStrategyAABB() = default;
        // Destroys a query still held.
        ~cPickStrategyAABB() override;

        // Always true.
        Bool isSupported() override;
        // Creates the ray query of the scene host's scene manager, finding
        // only pickable objects (query flags PICK_QUERY_FLAGS).
        void activate() override;
        // Casts the ray through the last mouse position, sorted by distance.
        void update(Float _seconds) override;
        // Destroys the query.
        void deactivate() override;
        // The pick record on the nearest object the ray met; null when it met
        // none, or when that object carries no pick record (a user value of
        // another kind counts as none).
        sPickInfo* getPickInfo() override;

    private:
        void destroyQuery();

        Ogre::RaySceneQuery* mRaySceneQuery = nullptr;
    };
}
