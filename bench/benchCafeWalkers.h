// The engine's side of the walking-characters benchmark: on a running
// engine's café scene, the game database, the café floor of "game/pole.xml"
// with its default blocked cells, the actor task registry with its tasks,
// and walking characters loaded from the visitor and staff description
// files the database names, taken in turn, made in a visit that seats what
// stands. Each stands on a free cell drawn by a seeded generator and runs
// "move_to" toward another drawn free cell; frame() gives every character
// that arrived a new target.
#pragma once

#include "benchWalkerCopy.h"
#include "Data/cGameDb.h"
#include "Game/scene/cGamePersonage.h"
#include "Game/scene/cGamePole.h"
#include "Game/scene/logic/cActorTaskManager.h"
#include "scene/sceneActorManager.h"
#include "scene/sceneScene.h"
#include "tezTestCafeVisit.h"
#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezXml.h"
#include "utils/tezXmlManager.h"
#include "utils/tezXmlResource.h"

#include <OgreEntity.h>
#include <OgreSceneNode.h>
#include <cstdlib>
#include <ostream>
#include <random>
#include <string>
#include <vector>

// A character walking at the speeds its description gives: "Speed" in
// units a second and "RotSpeed" in degrees a second.
class cBenchWalker : public cGamePersonage
{
public:
    using cGamePersonage::cGamePersonage;

    void loadXML(tez::iXml* _xml) override
    {
        try
        {
            cGamePersonage::loadXML(_xml);
            tez::fromString(mWalkSpeed, _xml->getAttribute("Speed"));
            tez::Float degrees = 0;
            tez::fromString(degrees, _xml->getAttribute("RotSpeed"));
            mTurnSpeed = Ogre::Degree(degrees).valueRadians();
        }
        catch (...)
        {
            tez::rethrowTraced("cBenchWalker::loadXML");
        }
    }
    tez::Float getSpeed() const override { return mWalkSpeed; }
    tez::Float getRotSpeed() const override { return mTurnSpeed; }

    // The flat shadow on the character's node.
    const Ogre::Entity* getShadow() const
    {
        for (const Ogre::MovableObject* each : getSceneNode()->getAttachedObjects())
            if (each != getEntity() && each->getMovableType() == "Entity")
                return static_cast<const Ogre::Entity*>(each);
        return nullptr;
    }

protected:
    ~cBenchWalker() override = default;

private:
    tez::Float mWalkSpeed = 0;
    tez::Float mTurnSpeed = 0;
};

class cCafeWalkers
{
public:
    // _count characters on _scene, walking.
    cCafeWalkers(tez::cScene& _scene, int _count)
    {
        mTasks.registerTasks();
        mPole.resetCells();
        for (int column = 0; column < mPole.getCellCountX(); ++column)
            for (int row = 0; row < mPole.getCellCountY(); ++row)
                if (mPole.getCell(column, row)->mState == sPoleCell::STATE_FREE)
                    mFree.push_back(mPole.getCell(column, row));
        std::vector<tez::String> files;
        for (const auto& customer : mDb.getCustomers())
            files.push_back(customer.second.mGeometry);
        for (const auto& staff : mDb.getPersonals())
            files.push_back(staff.second.mGeometry);
        mVisit.seatStanding();
        // The walking animation each one draws.
        std::srand(benchWalkerCopy::kSeed);
        for (int i = 0; i < _count; ++i)
        {
            tez::XmlResourcePtr file(tez::cXmlManager::getXmlResource(files[size_t(i) % files.size()]));
            cBenchWalker* walker = new cBenchWalker("Walker" + std::to_string(i), mVisit);
            walker->loadXML(file->getXml());
            _scene.addActor(walker);
            walker->setCell(drawCell());
            mWalkers.push_back(walker);
            walk(*walker);
        }
    }

    ~cCafeWalkers()
    {
        tez::cActorManager* actors = tez::cActorManager::getInstance();
        for (cBenchWalker* walker : mWalkers)
            actors->destroyActor(walker);
        actors->processDestroyQueue();
    }

    cCafeWalkers(const cCafeWalkers&) = delete;
    cCafeWalkers& operator=(const cCafeWalkers&) = delete;

    // Every character that arrived walks on.
    void frame()
    {
        for (cBenchWalker* walker : mWalkers)
            if (!walker->isTaskActive())
                walk(*walker);
    }

    // How many characters play their walking animation now.
    int walking() const
    {
        int count = 0;
        for (const cBenchWalker* walker : mWalkers)
            count += walker->isPlayingMoveAnimation() ? 1 : 0;
        return count;
    }

    // The free cells and the characters, for the bare side (benchWalkerCopy).
    void write(std::ostream& _out) const
    {
        for (const sPoleCell* cell : mFree)
            benchWalkerCopy::writeCell(_out, Ogre::Vector3(cell->mX, mPole.getFloorLevel(), cell->mZ));
        for (const cBenchWalker* walker : mWalkers)
            benchWalkerCopy::writeWalker(_out, *walker->getEntity(), walker->getMoveAnimation(),
                                         walker->getMoveAnimationSpeed(), walker->getSpeed(), *walker->getShadow());
    }

private:
    const sPoleCell* drawCell() { return mFree[benchWalkerCopy::drawCell(mRandom, mFree.size())]; }

    void walk(cBenchWalker& _walker)
    {
        _walker.setTargetCell(drawCell());
        mTasks.runTask("move_to", &_walker);
    }

    tez::test::cTestCafeVisit mVisit;
    cGameDb mDb;
    cGamePole mPole{mVisit};
    cActorTaskManager mTasks;
    std::mt19937 mRandom{benchWalkerCopy::kSeed};
    std::vector<const sPoleCell*> mFree;
    // Owned by the scene until the destructor hands them to the actor manager.
    std::vector<cBenchWalker*> mWalkers;
};
