// The placement grid in the café actor's world: "game/scene/grid.xml" lies
// over the actor world's floor (6 columns and 4 rows of unit cells from the
// origin, drawn 0.25 above it) with a colour of its own for every state and
// highlight, a game database whose café has three expansions (Ids 0 to 2),
// a running café (cFakeCafe, its scene the test's) and the headless root
// able to make grids. The camera hangs from a node of the fixture 10 units
// above the floor point (3, 0, 2), looking straight down, the window's top
// towards -z; the viewport is 1024 × 768 pixels.
#pragma once

#include "actorWorld.h"
#include "fakeCafe.h"

#include "Game/ui/cGrid.h"
#include "tezTestRenderGrid.h"

#include <memory>
#include <vector>

class cGameDb;

namespace Ogre
{
    class SceneNode;
}

namespace actor_test
{
    // The grid file's colours, by state.
    extern const tez::Color kHiddenColour;
    extern const tez::Color kFreeColour;
    extern const tez::Color kTakenColour;
    extern const tez::Color kMarkedColour;
    extern const tez::Color kHiddenHighColour;
    extern const tez::Color kFreeHighColour;
    extern const tez::Color kTakenHighColour;
    extern const tez::Color kMarkedHighColour;

    class cGridWorldTest : public cActorTest
    {
    protected:
        static void SetUpTestSuite();
        static void TearDownTestSuite();

        cGridWorldTest();
        ~cGridWorldTest() override;

        // The grid made from the file, once.
        cGrid& grid();
        // The colour every cell shows at the next draw, row by row.
        std::vector<uint32_t> drawnCells();
        // The window pixel the world point _point is drawn at.
        tez::cVector2 pixelOf(const tez::Vector3& _point) const;
        // One UI frame of the grid with the mouse at _pixel.
        void mouseAt(const tez::cVector2& _pixel);

        std::unique_ptr<cGameDb> mDb;
        cFakeCafe mCafe;
        tCafeVisitSeat<iCafe> mCafeSeat{mVisit, mCafe};
        // The camera's own node.
        Ogre::SceneNode* mEye = nullptr;

    private:
        cGrid* mGrid = nullptr;
    };

    // A cell's colour as the grid draws it.
    inline uint32_t drawn(const tez::Color& _colour)
    {
        return _colour.getAsBYTE();
    }
}
