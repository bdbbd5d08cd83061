/*
 * Opens the café's furnished room for a window test and closes it from the engine's shutdown hook,
 * while the kit's widgets can still be freed.
 */
#include "tezTestCafeRoom.h"

#include "Data/cGameDb.h"
#include "Hud/cCafeViews.h"
#include "scene/sceneScene.h"
#include "ui/uiScavenger.h"
#include "tezTestSceneFile.h"

namespace tez::test
{
    cCafeRoomTest::cCafeRoomTest()
    {
        mGame.mWithComponentScene = true;
        mGame.mOnShutdown = [this] { closeRoom(); };
    }

    cCafeRoomTest::~cCafeRoomTest() = default;

    void cCafeRoomTest::SetUp()
    {
        cUiRenderTest::SetUp();
        if (!isStarted())
            return;
        mScene = openSceneFile();
        mDb = std::make_unique<cGameDb>();
        mKit = cTestWidgetKit::overRunningEngine();
        mViews = std::make_unique<cCafeViews>(*mKit);
        mViewsSeat.take(mVisit, *mViews);
        mVisit.seatStanding();
    }

    void cCafeRoomTest::closeRoom()
    {
        mVisit.seatStanding();
        // The scene goes first, while the views, database and kit still stand, because its
        // departing actors discard views made with the kit.
        mScene.reset();
        mViewsSeat.release();
        mViews.reset();
        mDb.reset();
        // The views the room's actors discarded as they went were made with
        // the kit: they go first.
        cScavenger::freeAll();
        mKit.reset();
        mVisit.seatStanding();
    }
}
