// A bar stool picked up and dragged in the move regime: dropped on a cell
// whose local mount cell lies in its mount area its local cell shows green
// on the placement grid, elsewhere red. The press and the pointer's travel
// are made by hand as the scene's picking and the window deliver them.
#include "gridWorld.h"

#include "Data/sDeviceConfig.h"
#include "Game/scene/cGameDevice.h"
#include "scene/scenePickInfo.h"

#include <memory>
#include <string>

using namespace actor_test;

namespace device_drag_paint_test
{
    // The colours the local mount cells of a valid and of an invalid place show.
    const tez::Color kValid(0.0f, 0.9f, 0.0f, 0.3f);
    const tez::Color kInvalid(1.0f, 0.0f, 0.0f, 0.3f);

    class cDeviceDragPaintTest : public cGridWorldTest
    {
    protected:
        cDeviceDragPaintTest()
        {
            grid();
            mCafe.mHud = &mHud;
            mCafe.mRegime.set(cCafeRegime::REGIME_MOVING, false);
            mConfig.mId = "bar_stool";
            mConfig.mCanBeMoved = true;
            // The stool's mount cells: row 2 from column 1 to 3; its local
            // cell lies one row in front of it.
            mConfig.mMountArea = {{1, 2}, {2, 2}, {3, 2}};
        }

        // A stool on (0, 3), pickable in the move regime.
        cGameDevice* stool()
        {
            cGameDevice* made = new cGameDevice("", mVisit);
            made->setConfig(&mConfig);
            made->loadXML(tez::test::layout("<node name='Stool' Hoverable='true' CellX='0' CellY='3'>"
                                            "<LocalMountArea><c PointOffset='0 1'/></LocalMountArea></node>")
                              .get());
            mScene->addActor(made);
            made->setRegime(cCafeRegime::REGIME_MOVING);
            return made;
        }

        // The pointer pressed over _device's floor point, moved over the
        // floor point (_x, 0, _z) and released there.
        void drag(cGameDevice& _device, tez::Float _x, tez::Float _z)
        {
            tez::sPickInfo info(&_device);
            mHost.mMouse = pixelOf(_device.getPosition());
            _device.mousePressed(tez::test::mouseAt(0, 0), OIS::MB_Left, info);
            mHost.mMouse = pixelOf(tez::Vector3(_x, 0, _z));
            step(0.1f);
            _device.mouseReleased(tez::test::mouseAt(0, 0), OIS::MB_Left, info);
        }

        // The colour cell (_column, _row) shows at the next draw.
        uint32_t colourOf(int _column, int _row) { return drawnCells()[size_t(_row * kColumns + _column)]; }

        cRecordingHud mHud;
        sDeviceConfig mConfig;
    };
}

using device_drag_paint_test::cDeviceDragPaintTest;

TEST_F(cDeviceDragPaintTest, AStoolDroppedWithItsLocalCellInItsMountAreaShowsItGreenElsewhereRed)
{
    using device_drag_paint_test::kInvalid;
    using device_drag_paint_test::kValid;
    const struct
    {
        tez::Float x, z;
        int column, row;
        tez::Color local;
    } cases[] = {
        // Its local cell (2, 2) is a mount cell.
        {2.5f, 3.5f, 2, 3, kValid},
        // Its local cell (4, 2) is not.
        {4.5f, 3.5f, 4, 3, kInvalid},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(std::to_string(test.column) + " " + std::to_string(test.row));
        // No place to snap to, as the HUD leaves the grid when a move starts.
        grid().setAllCells(cGrid::kNoPlace);
        cGameDevice* placed = stool();
        drag(*placed, test.x, test.z);
        EXPECT_EQ(placed, mHud.getMovingActor()) << "the press picked it up";
        ASSERT_EQ(cell(test.column, test.row), placed->getCellPos());
        EXPECT_EQ(drawn(test.local), colourOf(test.column, test.row - 1));
        mHud.setMovingActor(nullptr);
        destroyNow(placed);
    }
}
