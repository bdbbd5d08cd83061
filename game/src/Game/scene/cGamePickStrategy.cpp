/*
 * Finds the café actor under the pointer by one pass over the live actors. The mouse position is
 * turned into UI coordinates and handed to pickAt, which drops unsuitable actors by cheap tests,
 * runs the click test on the rest and keeps the best hit so far. No state is carried from one pick
 * to the next, so the calls to activate, update and deactivate do nothing.
 */
#include "cGamePickStrategy.h"

#include "Game/scene/cGameActor.h"
#include "scene/sceneHost.h"
#include "scene/scenePickInfo.h"
#include "scene/sceneScene.h"
#include "ui/input/uiInputManager.h"
#include "utils/tezCallStack.h"

#include <OgreCamera.h>

using namespace tez;

namespace
{
    // Below every click priority an actor may have.
    const Int NO_PRIORITY = -1000000;
    // Farther than any café object (a squared distance).
    const Float NO_DISTANCE = 1e11f;
}

cGamePickStrategy::cGamePickStrategy(iSceneHost& _host) : mHost(_host)
{
}

Bool cGamePickStrategy::isSupported()
{
    return true;
}

void cGamePickStrategy::activate()
{
}

void cGamePickStrategy::update(Float)
{
}

void cGamePickStrategy::deactivate()
{
}

sPickInfo* cGamePickStrategy::getPickInfo()
{
    try
    {
        // pickAt expects UI coordinates, while the host gives the mouse in screen ones.
        return pickAt(cInputManagerUI::screenToUI(mHost.getMousePosition()));
    }
    catch (...)
    {
        rethrowTraced("cGamePickStrategy::getPickInfo");
    }
}

sPickInfo* cGamePickStrategy::pickAt(const cVector2& _pointer)
{
    try
    {
        cScene* scene = mSceneSource ? mSceneSource() : nullptr;
        if (!scene || !scene->isProcessing())
            return nullptr;

        cGameActor* bestActor = nullptr;
        Float bestDistance = NO_DISTANCE;
        Int bestPriority = NO_PRIORITY;
        Int bestIndex = 0;

        const Ogre::Camera& camera = *mHost.getCamera();
        const Vector3 eye = camera.getDerivedPosition();
        const Vector3 direction = camera.getDerivedDirection();

        for (const auto& entry : cGameActor::getInstances())
        {
            cGameActor* actor = cGameActor::fromInstance(entry.second);
            if (!actor || !actor->isHoverable() || !actor->isVisible() || !actor->isEnabled())
                continue;
            const Vector3 toActor = actor->getPosition() - eye;
            // The negated comparison also drops an actor whose position is not a number.
            if (!(toActor.dotProduct(direction) > 0))
                continue;
            const Int priority = actor->getClickPriority();
            if (priority < bestPriority)
                continue;
            const Float distance = toActor.squaredLength();
            // A higher priority wins even from farther away. After a hit with priority 0 at
            // squared distance 100, an actor with priority 1 at 400 replaces it, and a later one
            // with priority 0 at 25 is already dropped by the priority test.
            if (!(distance < bestDistance || priority > bestPriority))
                continue;
            const Int index = actor->hitTest(_pointer);
            if (index == -1)
                continue;
            // The best values change only after a hit, so an actor whose mask misses the pointer
            // does not hide those behind it.
            bestActor = actor;
            bestDistance = distance;
            bestIndex = index;
            bestPriority = priority;
        }

        if (!bestActor)
            return nullptr;
        sPickInfo& info = bestActor->getPickInfo();
        // The sub-index is written into the actor's own record, so the next pick of the same actor
        // overwrites it.
        info.mSubIndex = bestIndex;
        return &info;
    }
    catch (...)
    {
        rethrowTraced("cGamePickStrategy::pickAt");
    }
}
