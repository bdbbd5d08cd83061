// The scene component in the running engine, installed after the UI
// component as the game installs it, with the café scene of the data set:
// the steps of one frame as the player meets them. An actor queued for
// destruction is still there while the frame processes actors and gone after
// it; the pointer moved over the room by the X server tags the pickable floor
// under it for the selection pass, and moving it off the room takes the tag
// away in the next frame.
#include "core/tezEngine.h"
#include "tezTestSceneFile.h"
#include "scene/sceneActorManager.h"
#include "scene/sceneEntityActor.h"
#include "scene/scenePickFlags.h"
#include "scene/sceneScene.h"
#include "tezTestEngine.h"
#include "utils/tezXmlManager.h"
#include "utils/tezXmlResource.h"

#include <OgreEntity.h>
#include <OgreRenderWindow.h>
#include <OgreSceneManager.h>
#include <chrono>
#include <cstdlib>
#include <algorithm>
#include <functional>

using namespace tez;
using namespace tez::test;

namespace
{
    const char* const kScene = "game/scene/scene1.scene";

    // Records, each time it is processed, whether an entity still exists.
    class cWitness : public cActor
    {
    public:
        using cActor::cActor;
        String mWatchedEntity;
        std::vector<bool> mSeen;

        void process(Float _seconds) override
        {
            mSeen.push_back(cEngine::getInstance()->getSceneManager()->hasEntity(mWatchedEntity));
            cActor::process(_seconds);
        }
    };

    class SceneFrameRender : public cEngineTest
    {
    protected:
        SceneFrameRender() : cEngineTest("Talvory/SceneFrameRender")
        {
            mGame.mWithComponentUI = true;
            mGame.mWithComponentScene = true;
            mGame.mOnShutdown = [this] {
                mScene.reset();
            };
        }

        void SetUp() override
        {
            cEngineTest::SetUp();
            if (!isStarted())
                return;
            mScene = openSceneFile(kScene);
            ASSERT_TRUE(mRun.frame());
        }

        // Frames until _done holds; false when 5 s pass first.
        bool framesUntil(const std::function<bool()>& _done)
        {
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while (std::chrono::steady_clock::now() < deadline)
            {
                if (!mRun.frame())
                    return false;
                if (_done())
                    return true;
            }
            return false;
        }

        void movePointer(int _x, int _y)
        {
            unsigned long window = 0;
            cEngine::getInstance()->getRenderWindow()->getCustomAttribute("WINDOW", &window);
            const std::string command = "xdotool mousemove --window " + std::to_string(window) + " " +
                                        std::to_string(_x) + " " + std::to_string(_y);
            ASSERT_EQ(0, std::system(command.c_str())) << command;
        }

        std::unique_ptr<cScene> mScene;
    };
}

TEST_F(SceneFrameRender, QueuedActorIsProcessedAroundAndGoneTheNextFrame)
{
    if (!isStarted())
        return;
    auto& counter = dynamic_cast<cEntityActor&>(*mScene->getActor("Counter"));
    const String entity = counter.getEntity()->getName();
    cWitness* witness = new cWitness("Witness");
    witness->mWatchedEntity = entity;
    witness->setEnabled(true, false);
    mScene->addActor(witness);
    ASSERT_TRUE(mRun.frame());
    ASSERT_EQ((std::vector<bool>{true}), witness->mSeen);

    cActorManager::getInstance()->destroyActor(&counter);
    EXPECT_FALSE(mScene->hasActor("Counter")) << "it leaves the scene at once";
    EXPECT_TRUE(cEngine::getInstance()->getSceneManager()->hasEntity(entity)) << "but is not deleted yet";
    ASSERT_TRUE(mRun.frame());
    // While actors were processed the counter's entity still existed; after the frame it is gone.
    ASSERT_EQ(2u, witness->mSeen.size());
    EXPECT_TRUE(witness->mSeen[1]);
    EXPECT_FALSE(cEngine::getInstance()->getSceneManager()->hasEntity(entity));
}

TEST_F(SceneFrameRender, PointerOverTheRoomTagsTheFloor)
{
    if (!isStarted())
        return;
    auto& floor = dynamic_cast<cEntityActor&>(*mScene->getActor("Floor"));
    floor.setPickable(true, false);
    Ogre::Entity* tiles = floor.getEntity();
    EXPECT_EQ(NOT_SELECTED_VISIBILITY_FLAGS, tiles->getVisibilityFlags());

    // The middle of the window looks at the middle of the floor.
    const cVector2 size = cEngine::getInstance()->getViewportSize();
    movePointer(int(size.x / 2), int(size.y * 0.6f));
    EXPECT_TRUE(framesUntil([&] { return tiles->getVisibilityFlags() == SELECTION_VISIBILITY_FLAGS; }))
        << "the floor under the pointer was not tagged";
    const auto& tagged = mScene->getTaggedObjects();
    EXPECT_NE(tagged.end(), std::find(tagged.begin(), tagged.end(), tiles));

    // Above the room only the background is under the pointer.
    movePointer(int(size.x / 2), 2);
    EXPECT_TRUE(framesUntil([&] { return tiles->getVisibilityFlags() == NOT_SELECTED_VISIBILITY_FLAGS; }))
        << "the tag stayed";

    // A tagged actor destroyed before the next frame leaves no tag behind.
    movePointer(int(size.x / 2), int(size.y * 0.6f));
    ASSERT_TRUE(framesUntil([&] { return tiles->getVisibilityFlags() == SELECTION_VISIBILITY_FLAGS; }));
    cActorManager::getInstance()->destroyActor(&floor);
    ASSERT_TRUE(mRun.frame());
    for (Ogre::MovableObject* object : mScene->getTaggedObjects())
        EXPECT_NE(tiles, object) << "the deleted floor is still tagged";
}
