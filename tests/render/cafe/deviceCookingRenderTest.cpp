// A device's outputs in the running engine over scene1's room: a batch
// cooked into an output whose billboard is a sheet of coloured frames
// changes the drawn colour portion by portion; a point on the screen hits
// the output drawn there before the device's own mask; the marker over an emptied
// output of a reloading device stands over output 0's billboard, follows it
// when the device moves, and a real click on it starts the reload except
// while the café is closed for arranging; the scene starting again shows the
// marker of an idle reloading device's empty output. The screenshots stay next to the
// test binaries for a person to look at.
#include "Data/sCellPoint.h"
#include "Data/sDepotProductConfig.h"
#include "Data/sDeviceConfig.h"
#include "Data/sProductConfig.h"
#include "Game/cGameProfile.h"
#include "Game/scene/cBillboardAnimation.h"
#include "Game/scene/cGameDevice.h"
#include "Game/scene/cGamePole.h"
#include "Hud/cDeviceDisplays.h"
#include "Hud/cGameUI.h"
#include "Hud/cNoProductTip.h"
#include "Hud/cReloadProgress.h"
#include "billboardSheet.h"
#include "core/tezEngine.h"
#include "scene/sceneScene.h"
#include "tezTestCafeGround.h"
#include "tezTestPixels.h"
#include "tezTestUi.h"
#include "tezTestXdotool.h"

#include <functional>
#include <iostream>
#include <string>

using namespace tez;
using namespace tez::test;

namespace
{
    const char* const kCookingSheet = "DeviceCookingSheet";
    // Frames of 1/60 s before a wait gives up.
    const int kCookingFrameLimit = 900;

    class DeviceCookingRender : public cCafeGroundOnlyTest
    {
    protected:
        DeviceCookingRender() : cCafeGroundOnlyTest("Talvory/DeviceCookingRender")
        {
            // The HUD and café a test makes go first.
            mGame.mOnShutdown = [this] {
                closeCafe();
                closeGround();
            };
            mDepot.mId = "test_depot";
            mProduct.mId = "test_product";
            mProduct.mDepotProduct = &mDepot;
            mConfig.mId = "test_device";
            mConfig.mOutputCount = 3;
            mConfig.mOutputs[0] = &mProduct;
        }

        void SetUp() override
        {
            cCafeGroundOnlyTest::SetUp();
            if (!isStarted())
                return;
            mPole->resetCells();
            makeSheetMaterial(kCookingSheet, "device_cooking_sheet");
        }

        // A device of mConfig on the floor cell (12, 10), facing the camera,
        // with a 40 x 40 click mask, whose output 0 is a 12 x 12 quad of the
        // sheet 2 units above its foot with a 40 x 40 mask 30 above the
        // device's; _attributes on the device, _children besides.
        cGameDevice* device(const std::string& _attributes, const std::string& _children = "")
        {
            cGameDevice* machine = new cGameDevice("Machine" + std::to_string(++mDevices), mVisit);
            machine->setConfig(&mConfig);
            machine->loadXML(layout("<node name='Machine' CellX='12' CellY='10' MaskSize='40 40' " + _attributes +
                                    "><WorkAnimation FramesCount='4'/><ItemsAnimation MaterialName='" + kCookingSheet +
                                    "' FramesCount='4' AnimColumns='2' AnimRows='2' Size='12 12' "
                                    "Offset='0 2 0' Visible='true' MaskOffset='0 -30'/>" + _children + "</node>")
                                 .get());
            mScene->addActor(machine);
            machine->setOrientation(mScene->getActor("Camera")->getOrientation());
            return machine;
        }

        // Frames until _done holds, at most kCookingFrameLimit.
        bool runUntil(const std::function<bool()>& _done)
        {
            for (int frame = 0; frame < kCookingFrameLimit; ++frame)
            {
                if (_done())
                    return true;
                if (!mRun.frame())
                    return false;
            }
            return _done();
        }

        Color colourAtMiddle(const cBillboardAnimation& _animation)
        {
            return test::colourAtMiddle(mRun, mPixels, *mScene, _animation);
        }

        void screenshot(const char* _file)
        {
            mPixels.read(cEngine::getInstance()->getRenderWindow(), true);
            std::cout << "screenshot: " << mPixels.save(_file) << std::endl;
        }

        sDepotProductConfig mDepot;
        sProductConfig mProduct;
        sDeviceConfig mConfig;
        cWindowPixels mPixels;
        int mDevices = 0;
    };

    bool near(const cVector2& _a, const cVector2& _b, Float _tolerance)
    {
        return std::abs(_a.x - _b.x) <= _tolerance && std::abs(_a.y - _b.y) <= _tolerance;
    }
}

TEST_F(DeviceCookingRender, ACookedBatchChangesTheOutputsBillboardPortionByPortion)
{
    if (!isStarted())
        return;
    mConfig.mWorkSpeed = 1.5f;
    cGameDevice* machine = device("");
    const cBillboardAnimation& output = *machine->getItemsAnimation(0);
    machine->setReadyCount(0, 0, false);
    const Color floor = colourAtMiddle(output);
    EXPECT_TRUE(nearColour(kSheetCells[0], floor, 0.05f)) << "frame 0: no portion yet";
    machine->startCooking(3);
    for (UInt portions = 1; portions <= 3; ++portions)
    {
        ASSERT_TRUE(runUntil([&] { return machine->getReadyCount(0) == portions; })) << portions;
        EXPECT_TRUE(nearColour(kSheetCells[portions], colourAtMiddle(output), 0.05f)) << "portion " << portions;
        if (portions == 2)
            screenshot("device_cooking_two_portions.png");
    }
    EXPECT_FALSE(machine->isCooking());
}

TEST_F(DeviceCookingRender, TheMarkerOverAnEmptiedOutputFollowsItsBillboardAndAClickReloadsIt)
{
    if (!isStarted())
        return;
    mHud = new cGameUI(nullptr, *mKit);
    mVisit.seatStanding();
    // The regime is the café's: a café, never shown, that the HUD follows.
    mCafe = new cGameProfile(mVisit);
    mVisit.seatStanding();
    mHud->attachCafe(*mCafe);
    mHud->getRegime().setGameRegime(cCafeRegime::REGIME_OPEN, false);
    mConfig.mLoadSpeed = 1.0f;
    mConfig.mOutputCount = 2;
    cGameDevice* machine = device("NoProductOffset='0 -40'");
    auto& displays = *static_cast<cDeviceDisplays*>(machine->getDisplays());
    cNoProductTip& marker = displays.getMarker();
    machine->fastReload(0);
    EXPECT_FALSE(marker.isVisible());
    ASSERT_TRUE(machine->takeReady(0));
    ASSERT_TRUE(machine->takeReady(0));
    ASSERT_TRUE(runUntil([&] { return marker.isVisible(); }));
    EXPECT_EQ(0, marker.getOutput());
    EXPECT_EQ(&mDepot, marker.getProduct());
    EXPECT_FALSE(machine->isLoading()) << "the player starts the reload";

    // Over the billboard's bottom centre, moved by NoProductOffset, bobbing.
    auto overBillboard = [&] {
        cVector2 billboard;
        machine->getItemsAnimation(0)->getScreenPos(billboard);
        const cVector2 expected(billboard.x, billboard.y - 40);
        return near(expected, marker.getPosition(), std::max(marker.getAmplitude().x, marker.getAmplitude().y) + 0.5f);
    };
    ASSERT_TRUE(runUntil([&] { return overBillboard(); }));
    const cVector2 before = marker.getPosition();
    machine->setCellPos(16, 8);
    ASSERT_TRUE(runUntil([&] { return near(before, marker.getPosition(), 20) == false && overBillboard(); }))
        << "the marker never followed the device";
    screenshot("device_cooking_marker.png");

    const cXdotool pointer(cEngine::getInstance()->getRenderWindow());
    auto click = [&] {
        pointer.moveTo(int(marker.getPosition().x) + 2, int(marker.getPosition().y) + 2);
        pointer.click();
    };
    // Closed for arranging: the click is only a click.
    mHud->getRegime().setGameRegime(cCafeRegime::REGIME_CLOSED, false);
    click();
    for (int frame = 0; frame < 30; ++frame)
        ASSERT_TRUE(mRun.frame());
    EXPECT_FALSE(machine->isLoading());

    mHud->getRegime().setGameRegime(cCafeRegime::REGIME_OPEN, false);
    click();
    ASSERT_TRUE(runUntil([&] { return machine->isLoading(); })) << "the click never started the reload";
    EXPECT_EQ(0, machine->getLoadingOutput());
    EXPECT_TRUE(displays.getBar().isOwnVisible());
    ASSERT_TRUE(runUntil([&] { return !machine->isLoading(); }));
    EXPECT_EQ(2u, machine->getReadyCount(0));
    EXPECT_FALSE(marker.isVisible());
    EXPECT_FALSE(displays.getBar().isOwnVisible());
}

TEST_F(DeviceCookingRender, AnOutputTakesAPointInItsBoxWhereItsQuadIsDrawnTheNearestFirst)
{
    if (!isStarted())
        return;
    // Output 0 reaches above its box. Beside the device, output 2 stands 3
    // units behind output 1 and 6 to its right, half hidden by it; their
    // boxes hold both. The test sheet is
    // no picture file, so each quad counts as drawn all over.
    const std::string quad = "MaterialName='" + std::string(kCookingSheet) +
                             "' FramesCount='4' AnimColumns='2' AnimRows='2' Size='12 12' Visible='true' "
                             "MaskOffset='300 -70' MaskSize='300 300'";
    cGameDevice* machine = device("", "<ItemsAnimation1 " + quad + " Offset='30 2 0'/><ItemsAnimation2 " + quad +
                                          " Offset='36 2 -3'/>");
    ASSERT_TRUE(mRun.frame());
    // The UI point of a place on output _output's quad, _across and _up
    // from its bottom left corner in parts of its side.
    const auto onQuad = [&](Int _output, Float _across, Float _up) {
        const cBillboardAnimation& billboard = *machine->getItemsAnimation(_output);
        const Vector3 corner = billboard.getOffset() - Vector3(billboard.getSize().x / 2, 0, 0);
        const Vector3 local = corner + Vector3(billboard.getSize().x * _across, billboard.getSize().y * _up, 0);
        return machine->worldToUI(billboard.getNode()->_getFullTransform() * local);
    };
    const struct
    {
        const char* name;
        cVector2 at;
        Int expected;
    } cases[] = {
        {"output 0 in its box", onQuad(0, 0.5f, 0.1f), 1},
        {"output 0 above its box, off the device's mask", onQuad(0, 0.5f, 0.9f), -1},
        {"output 1 alone", onQuad(1, 0.2f, 0.5f), 2},
        {"output 1 in front of output 2", onQuad(1, 0.9f, 0.5f), 2},
        {"output 2 beside output 1", onQuad(2, 0.9f, 0.5f), 3},
        {"the boxes under both quads", onQuad(1, 0.5f, -0.5f), -1},
        {"the boxes over both quads", onQuad(1, 0.5f, 1.5f), -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, machine->hitTest(c.at)) << c.name;
}

TEST_F(DeviceCookingRender, TheSceneStartingAgainShowsTheMarkerOfAnIdleReloadingDevicesEmptyOutput)
{
    if (!isStarted())
        return;
    mHud = new cGameUI(nullptr, *mKit);
    mVisit.seatStanding();
    mCafe = new cGameProfile(mVisit);
    mVisit.seatStanding();
    mHud->attachCafe(*mCafe);
    mConfig.mLoadSpeed = 1.0f;
    mConfig.mOutputCount = 2;
    cGameDevice* machine = device("");
    mCafe->addDevice(sCellPoint{12, 10}, machine);
    const cNoProductTip& marker = static_cast<cDeviceDisplays*>(machine->getDisplays())->getMarker();
    EXPECT_FALSE(marker.isVisible()) << "the new device's output was never set";
    mHud->getPanelHost().setSceneEnabled(false, nullptr);
    mHud->getPanelHost().setSceneEnabled(true, nullptr);
    EXPECT_TRUE(marker.isVisible());
    EXPECT_EQ(0, marker.getOutput());
    EXPECT_FALSE(machine->isLoading()) << "the player starts the reload";
    mCafe->removeDevice(machine);
}
