/*
 * Finds the actor under the mouse with a ray query that lives from activate to deactivate. Each
 * update aims and runs the query, and getPickInfo reads the results of the last run without
 * casting again, so it is only as fresh as that update.
 */
#include "pickStrategyAABB.h"

#include "pickUserValue.h"
#include "scene/sceneHost.h"
#include "scene/scenePickFlags.h"

#include <OgreCamera.h>
#include <OgreException.h>
#include <OgreSceneManager.h>

namespace tez
{
    cPickStrategyAABB::~cPickStrategyAABB()
    {
        destroyQuery();
    }

    Bool cPickStrategyAABB::isSupported()
    {
        return true;
    }

    void cPickStrategyAABB::activate()
    {
        cPickStrategy::activate();
        // A repeated activate would otherwise lose the earlier query, which this class has to give
        // back itself.
        destroyQuery();
        // The ray given here is a placeholder, since update sets the real one before each run.
        mRaySceneQuery = iSceneHost::getInstance()->getSceneManager()->createRayQuery(
            Ogre::Ray(Ogre::Vector3::ZERO, Ogre::Vector3::UNIT_Z), PICK_QUERY_FLAGS);
        OgreAssert(mRaySceneQuery != nullptr, "mRaySceneQuery != 0");
    }

    void cPickStrategyAABB::update(Float)
    {
        OgreAssert(mRaySceneQuery != nullptr, "mRaySceneQuery != 0");
        iSceneHost* host = iSceneHost::getInstance();
        Ogre::Camera* camera = host->getCamera();
        OgreAssert(camera != nullptr, "camera != 0");
        const cVector2 mouse = host->getMousePosition();
        const cVector2 size = host->getViewportSize();
        // The camera expects viewport fractions from 0 to 1: mouse (400, 300) in an 800 by 600
        // viewport gives (0.5, 0.5), the centre.
        mRaySceneQuery->setRay(camera->getCameraToViewportRay(mouse.x / size.x, mouse.y / size.y));
        // getPickInfo looks only at the first result, which is the nearest one because of this
        // sorting.
        mRaySceneQuery->setSortByDistance(true);
        mRaySceneQuery->execute();
    }

    void cPickStrategyAABB::deactivate()
    {
        destroyQuery();
        cPickStrategy::deactivate();
    }

    sPickInfo* cPickStrategyAABB::getPickInfo()
    {
        if (!mRaySceneQuery)
            return nullptr;
        const Ogre::RaySceneQueryResult& results = mRaySceneQuery->getLastResults();
        if (results.empty() || !results.front().movable)
            return nullptr;
        return pickInfoOf(results.front().movable->getUserObjectBindings().getUserAny());
    }

    void cPickStrategyAABB::destroyQuery()
    {
        if (!mRaySceneQuery)
            return;
        // A query must be destroyed by the scene manager that created it, so the scene host has to
        // outlive an active strategy.
        iSceneHost::getInstance()->getSceneManager()->destroyQuery(mRaySceneQuery);
        mRaySceneQuery = nullptr;
    }
}
