// A window test among the café's furniture: the engine with the UI and the
// scene component, the café's room (openSceneFile), the game database, a
// widget kit over the running engine and the views the café shows over its
// actors (made with the kit), opened in SetUp and closed by
// closeRoom when the engine shuts down. A test with more to close sets its
// own shutdown hook and calls closeRoom last. The café actors a test makes
// are made in mVisit, seated with what stands once SetUp is done and with
// the views; a test that makes a part of its own seats it (seatStanding, or
// seat for a part no access point reaches).
#pragma once

#include "tezTestCafeVisit.h"
#include "tezTestUiRender.h"
#include "tezTestWidgetKit.h"

#include <memory>

class cCafeViews;
class cGameDb;

namespace tez
{
    class cScene;
}

namespace tez::test
{
    class cCafeRoomTest : public cUiRenderTest
    {
    protected:
        cCafeRoomTest();
        ~cCafeRoomTest() override;

        void SetUp() override;
        // The scene, the views, the database and the kit go, in that order.
        void closeRoom();

        cTestCafeVisit mVisit;
        std::unique_ptr<cScene> mScene;
        std::unique_ptr<cGameDb> mDb;
        std::unique_ptr<cTestWidgetKit> mKit;
        std::unique_ptr<cCafeViews> mViews;
        tCafeVisitSeat<iCafeViews> mViewsSeat;
    };
}
