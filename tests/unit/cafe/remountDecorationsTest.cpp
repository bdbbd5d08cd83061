// The café's decorations mounted again with visitors seated: the seats of the
// tables under them stay counted once, also when the table under a flower is
// replaced (a restyle) and across a save; a table going with the café's
// scene sends nobody off.
#include "cafeSaveWorld.h"

#include "Game/scene/cActionPointMap.h"
#include "Game/scene/cGameDevice.h"
#include "Game/scene/cGameVisitor.h"
#include "Game/scene/sActionPoint.h"
#include "scene/sceneActorManager.h"

namespace cafe::test
{
    namespace
    {
        class cRemountTest : public cSaveTest
        {
        protected:
            cGameDevice* table() const
            {
                for (cGameDevice* device : mCafe->getDevices())
                    if (device->getConfigId() == "table2")
                        return device;
                return nullptr;
            }

            // The table's free seats as its points show them, and its count.
            void expectSeats(unsigned _free, const char* _when) const
            {
                SCOPED_TRACE(_when);
                const cGameDevice* device = table();
                ASSERT_NE(nullptr, device);
                unsigned free = 0;
                for (const sActionPoint& point : mPoints->getActionPoints())
                    if (point.device == device && point.role == sActionPoint::ROLE_TABLE_SEAT)
                        free += point.occupied == sActionPoint::FREE ? 1 : 0;
                EXPECT_EQ(_free, free);
                EXPECT_EQ(_free, device->getFreeAP());
                const sActionPoint* flowers = mPoints->findActionPoint(sCellPoint{5, 5});
                ASSERT_NE(nullptr, flowers);
                EXPECT_EQ(device, flowers->device);
                EXPECT_NE(sActionPoint::FREE, flowers->occupied) << "the vase holds the table's flower point";
                EXPECT_EQ(0u, device->getFreeFlowersPoints());
            }

            // A lone visitor sitting at the table.
            cGameVisitor* seatGuest(const char* _name)
            {
                cGameVisitor* guest = mCafe->pushVisitor("a_man", _name, cGameVisitor::kNoGroup, nullptr, false);
                EXPECT_NE(nullptr, guest->getActionPoint());
                if (guest->getActionPoint())
                    guest->getActionPoint()->occupied = sActionPoint::SEATED;
                return guest;
            }
        };
    }

    TEST_F(cRemountTest, RemountedDecorationsLeaveTheSeatsOfSeatedVisitorsCountedOnce)
    {
        mCafe->load();
        place("table2", 5, 5);
        place("bud_vase", 5, 5);
        cGameVisitor* guest = seatGuest("a_man_seated");
        expectSeats(1, "seated");

        mCafe->remountDecorations();
        expectSeats(1, "the flower mounted again");
        EXPECT_EQ(sActionPoint::SEATED, guest->getActionPoint()->occupied) << "the guest sits on";

        // A restyle: the table under the flower goes, a new one takes its
        // place, the decorations are mounted again.
        cGameDevice* old = table();
        old->mount(false, false);
        mCafe->removeDevice(old);
        place("table2", 5, 5);
        mCafe->remountDecorations();
        EXPECT_EQ(nullptr, guest->getActionPoint()) << "the seat it held is gone: it gives up its visit";
        EXPECT_EQ("out", guest->getTask().mName);
        expectSeats(2, "restyled");

        mCafe->removeVisitor(guest);
        expectSeats(2, "the guest gone");
        cGameVisitor* next = seatGuest("a_man_next");
        expectSeats(1, "the next guest seated");
        mCafe->remountDecorations();
        expectSeats(1, "mounted again once more");

        mLog.clear();
        mCafe->save();
        reloadCafe();
        ASSERT_FALSE(loadFailed());
        EXPECT_FALSE(mLog.contains("saved free points are cut")) << ::testing::PrintToString(mLog.lines());
        expectSeats(1, "read back");
        for (cGameVisitor* visitor : std::vector<cGameVisitor*>(mCafe->getVisitors()))
            mCafe->removeVisitor(visitor);
        expectSeats(2, "every guest gone");
        (void)next;
    }
}

namespace cafe::test
{
    // The visit ends with a guest seated: the café's scene sends its actors
    // away before the café goes, and the table going with them sends nobody
    // off (its guest is already on its way out of the scene).
    TEST_F(cRemountTest, TheSceneGoingWithSeatedGuestsSendsNobodyOff)
    {
        mCafe->load();
        place("table2", 5, 5);
        seatGuest("a_man_staying");
        mLog.clear();
        EXPECT_NO_THROW(mScene.reset());
        EXPECT_FALSE(mLog.contains("already pending")) << ::testing::PrintToString(mLog.lines());
    }
}
