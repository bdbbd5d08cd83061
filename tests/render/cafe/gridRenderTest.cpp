// The placement grid in the running engine over a new café of the data set:
// while stools are placed in front of the bar counter the grid shows the
// stools' mount area green, a cell another stool stands on red, the moved
// stool's own cell bright green on a valid place and red on an invalid one,
// and the cell under the real pointer in its highlight; the HUD hides the
// grid when the café opens or closes for arranging. The screenshots stay next
// to the test binaries for a person to look at.
#include "Base/tOwnedView.h"
#include "Game/cGameProfile.h"
#include "Game/scene/cGameDevice.h"
#include "Game/scene/cGamePole.h"
#include "Game/ui/cGrid.h"
#include "Hud/cGameUI.h"
#include "core/tezEngine.h"
#include "scene/sceneScene.h"
#include "tezTestCafeGround.h"
#include "tezTestPixels.h"
#include "tezTestXdotool.h"

#include <OgreRenderWindow.h>

#include <functional>
#include <iostream>

using namespace tez;
using namespace tez::test;

namespace
{
    // Frames of 1/60 s before a wait gives up.
    const int kGridFrameLimit = 600;
    // The stools' place in front of the bar counter: cells 4 to 7 of row 4.
    const sCellPoint kStoolCells[] = {{4, 4}, {5, 4}, {6, 4}, {7, 4}};

    class GridRender : public cCafeGroundTest
    {
    protected:
        GridRender() : cCafeGroundTest("Talvory/GridRender")
        {
            mGame.mOnShutdown = [this] {
                mGrid.reset();
                closeCafe();
                closeGround();
            };
        }

        void SetUp() override
        {
            cEngineTest::SetUp();
            if (!isStarted())
                return;
            openGround();
            openCafe({}, cCafeRegime::REGIME_CLOSED);
            mVisit.seatStanding();
            mGrid.reset(new cGrid(mVisit));
            mVisit.seatStanding();
        }

        // A bar stool of the data set placed on _cell.
        cGameDevice* stool(const sCellPoint& _cell)
        {
            cGameDevice* made = mCafe->createBaseDevice("bar_chair1", _cell, true, -1);
            EXPECT_NE(nullptr, made);
            return made ? mCafe->addDevice(_cell, made) : nullptr;
        }

        // The window pixel of the world point a quarter cell from the cell's
        // corner nearest the camera's side of the room, off the stool.
        Ogre::Vector2 pixelNear(const sCellPoint& _cell) const
        {
            const sPoleCell* cell = mPole->getCell(_cell.mX, _cell.mY);
            const cVector2& size = mPole->getCellSize();
            return windowPixelOf(Vector3(cell->mX - size.x * 0.3f, 0, cell->mZ + size.y * 0.3f));
        }

        // What the window shows at _at after one more frame.
        Color colourAfterFrame(const Ogre::Vector2& _at)
        {
            EXPECT_TRUE(mRun.frame());
            mPixels.read(cEngine::getInstance()->getRenderWindow(), true);
            return mPixels.pixel(int(_at.x), int(_at.y));
        }

        bool framesUntil(const std::function<bool()>& _done)
        {
            for (int frame = 0; frame < kGridFrameLimit; ++frame)
            {
                if (_done())
                    return true;
                if (!mRun.frame())
                    return false;
            }
            return _done();
        }

        void screenshot(const char* _file)
        {
            mPixels.read(cEngine::getInstance()->getRenderWindow(), true);
            std::cout << "screenshot: " << mPixels.save(_file) << std::endl;
        }

        tOwnedView<cGrid> mGrid;
        cWindowPixels mPixels;
    };

    // How much greener than red a colour is.
    Float greenOverRed(const Color& _colour)
    {
        return _colour.g - _colour.r;
    }
}

TEST_F(GridRender, StoolsPlacedAtTheBarShowTheirAreaGreenAndTakenCellsRed)
{
    if (!isStarted())
        return;
    // The floor in front of the bar and beside it, before the grid shows.
    const Ogre::Vector2 free = pixelNear(kStoolCells[0]);
    const Ogre::Vector2 taken = pixelNear(kStoolCells[2]);
    const Ogre::Vector2 aside = pixelNear(sCellPoint{10, 6});
    cGameDevice* standing = stool(kStoolCells[2]);
    cGameDevice* moved = stool(kStoolCells[1]);
    ASSERT_TRUE(standing && moved);
    const Color floorFree = colourAfterFrame(free);
    const Color floorTaken = colourAfterFrame(taken);
    const Color floorAside = colourAfterFrame(aside);

    mGrid->show();
    mGrid->disable();
    moved->syncRelatedDevices();
    EXPECT_EQ(cGrid::kFree, mGrid->getState(mGrid->getCellIndex(4, 4)));
    EXPECT_EQ(cGrid::kTaken, mGrid->getState(mGrid->getCellIndex(6, 4)));
    EXPECT_GT(greenOverRed(colourAfterFrame(free)), greenOverRed(floorFree) + 0.1f) << "the stools' area shows green";
    EXPECT_LT(greenOverRed(colourAfterFrame(taken)), greenOverRed(floorTaken) - 0.1f) << "the other stool's cell red";
    EXPECT_TRUE(nearColour(floorAside, colourAfterFrame(aside), 0.02f)) << "no place: nothing drawn";
    screenshot("grid_stool_valid.png");

    // On the other stool's cell the moved stool's own cell turns red, and
    // the cell under the pointer shows its highlight.
    mGrid->enable();
    moved->setCellPos(kStoolCells[2].mX, kStoolCells[2].mY);
    const cXdotool pointer(cEngine::getInstance()->getRenderWindow());
    const Ogre::Vector2 under = pixelNear(kStoolCells[3]);
    pointer.moveTo(int(under.x), int(under.y));
    const Int highlighted = mGrid->getCellIndex(kStoolCells[3].mX, kStoolCells[3].mY);
    ASSERT_TRUE(framesUntil([&] { return mGrid->getHoveredCell() == highlighted; }))
        << "the highlight never followed the pointer";
    EXPECT_EQ(cGrid::kFree | cGrid::kHighlighted, mGrid->getState(highlighted));
    screenshot("grid_stool_invalid.png");

    // Asked for a place, it goes to the first free one in front of the bar.
    EXPECT_TRUE(moved->findMountPlace());
    EXPECT_EQ(mPole->getCell(4, 4), moved->getCellPos());
}

TEST_F(GridRender, TheHudHidesTheGridWhenTheCafeOpensOrClosesAndOffersNoPlace)
{
    if (!isStarted())
        return;
    for (Int regime : {cCafeRegime::REGIME_OPEN, cCafeRegime::REGIME_CLOSED})
    {
        SCOPED_TRACE(regime);
        mHud->getRegime().setGameRegime(cCafeRegime::REGIME_MOVING, false);
        mGrid->show();
        mGrid->setAllCells(cGrid::kFree);
        mHud->getRegime().setGameRegime(regime, false);
        EXPECT_FALSE(mGrid->isVisible());
        EXPECT_EQ(cGrid::kNoPlace, mGrid->getState(0));
    }
    mGrid->show();
    mGrid->setAllCells(cGrid::kFree);
    mHud->getRegime().setGameRegime(cCafeRegime::REGIME_MOVING, false);
    EXPECT_TRUE(mGrid->isVisible()) << "moving devices leaves it as it is";
    EXPECT_EQ(cGrid::kNoPlace, mGrid->getState(0));
}
