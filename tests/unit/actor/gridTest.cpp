// The placement grid over the café floor: its cells' states and the colours
// it draws them in, the free places it lists, the floor point and cell under
// a screen point, and the highlight that follows the mouse.
#include "gridWorld.h"

#include "Base/tOwnedView.h"
#include "utils/tezCallStack.h"
#include "utils/tezRenderGrid.h"

#include <OgreSceneNode.h>

#include <cmath>
#include <limits>

using namespace actor_test;

using ::testing::HasSubstr;
using tez::Int;
using tez::Vector3;

namespace
{
    // Expected pictures are vectors of one colour per cell, row by row, so a cell's index is row *
    // 6 + column: cell 9 is column 3 of row 1.
    class cGridTest : public cGridWorldTest
    {
    protected:

        // Every cell drawn in _colour, but the listed ones.
        static std::vector<uint32_t> cells(const tez::Color& _colour,
                                           std::initializer_list<std::pair<int, tez::Color>> _except = {})
        {
            // The exceptions overwrite single entries afterwards and are not range-checked, so
            // their indexes must lie on the grid.
            std::vector<uint32_t> all(size_t(kColumns * kRows), drawn(_colour));
            for (const auto& cell : _except)
                all[size_t(cell.first)] = drawn(cell.second);
            return all;
        }

        // The middle of the cell at _column, _row on the floor.
        static Vector3 middleOf(int _column, int _row) { return Vector3(_column + 0.5f, 0, _row + 0.5f); }

        // The camera turned to look straight up: no ray meets the floor.
        void lookUp() { mEye->pitch(Ogre::Degree(180)); }
    };
}

TEST_F(cGridTest, AFreshGridLiesOverTheFloorEveryCellFreeAndDrawnOnlyWhileShown)
{
    cGrid& placement = grid();
    EXPECT_EQ(6, placement.getCellCountX());
    EXPECT_EQ(4, placement.getCellCountY());
    EXPECT_EQ(tez::cVector2(1, 1), placement.getCellSize());
    EXPECT_EQ(Vector3::ZERO, placement.getOrg());
    for (Int index = 0; index < kColumns * kRows; ++index)
        EXPECT_EQ(cGrid::kFree, placement.getState(index)) << index;
    // The colours can be read while the grid is still hidden; nothing has called show yet.
    EXPECT_EQ(cells(kFreeColour), drawnCells());
    EXPECT_EQ(-1, placement.getHoveredCell());
    EXPECT_FALSE(log().contains("Warning")) << "the grid lies over the floor";

    tez::cRenderGrid& overlay = *placement.getRenderGrid();
    EXPECT_EQ(6u, overlay.getCellsAcross());
    EXPECT_EQ(4u, overlay.getCellsDown());
    EXPECT_FALSE(overlay.isAttached()) << "hidden, as the file says: not drawn";
    placement.show();
    // An assertion that stops the test, because the next line follows the overlay's parent node,
    // which a detached overlay does not have.
    ASSERT_TRUE(overlay.isAttached());
    // Half of 6 and half of 4 unit cells give x = 3 and z = 2; the corner's height 0 plus 0.25
    // gives y.
    EXPECT_EQ(Vector3(3, 0.25f, 2), overlay.getParentSceneNode()->getPosition()) << "centred, FloorLevel above Org";
    placement.hide();
    EXPECT_FALSE(overlay.isAttached());
}

TEST_F(cGridTest, ASecondGridFailsAndTheFirstStays)
{
    cGrid& first = grid();
    // The failure may arrive as a string trace or as an Ogre exception. Both are accepted as long
    // as they carry the same text.
    try
    {
        tOwnedView<cGrid> second(new cGrid(mVisit));
        FAIL() << "a second grid was made";
    }
    catch (const std::string& _trace)
    {
        EXPECT_THAT(_trace, HasSubstr("Object already exist."));
    }
    catch (const Ogre::Exception& _error)
    {
        EXPECT_THAT(_error.getDescription(), HasSubstr("Object already exist."));
    }
    // The failed construction must neither replace nor clear the registered instance.
    EXPECT_EQ(&first, cGrid::getInstance());
}

TEST_F(cGridTest, GridFilesWithoutCellsOrNotOverTheFloorAreReported)
{
    cGrid& placement = grid();
    // Each entry spoils one value and keeps the rest valid: no columns, far too many rows, cells
    // without width, cells of negative depth.
    for (const char* attributes : {"CellCountX='0' CellCountY='4' CellSize='1 1'",
                                   "CellCountX='6' CellCountY='100000' CellSize='1 1'",
                                   "CellCountX='6' CellCountY='4' CellSize='0 1'",
                                   "CellCountX='6' CellCountY='4' CellSize='1 -2'"})
    {
        SCOPED_TRACE(attributes);
        try
        {
            placement.loadXML(tez::test::layout(std::string("<Grid ") + attributes + "/>").get());
            ADD_FAILURE() << "the grid took it";
        }
        catch (const std::string& _trace)
        {
            // The trace names the function that failed, while the cause, read separately, names
            // the grid file.
            EXPECT_THAT(_trace, HasSubstr("cGrid::loadXML"));
            EXPECT_THAT(tez::lastErrorCause(), HasSubstr(cGrid::kGridFile));
        }
        // Emptied so that entries left by this failure do not show up in the next case's trace.
        tez::callStack().clear();
    }
    log().clear();
    // The size still fits, but the corner is one unit off: the grid covers x from 1 to 7 while the
    // floor covers 0 to 6. That is worth a warning and does not stop the load.
    placement.loadXML(tez::test::layout("<Grid CellCountX='6' CellCountY='4' CellSize='1 1' Org='1 0 0'/>").get());
    EXPECT_TRUE(log().contains("Warning: game/scene/grid.xml does not lie over the café floor"));
}

TEST_F(cGridTest, CellsTakeTheColourOfTheirStateAndCellsOffTheGridAreIgnored)
{
    cGrid& placement = grid();
    // The last four rows repeat the first four with bit 0x80 set, which marks the highlighted form
    // of a state and selects its high colour.
    const struct
    {
        Int state;
        tez::Color colour;
    } states[] = {{cGrid::kNoPlace, kHiddenColour},      {cGrid::kFree, kFreeColour},
                  {cGrid::kTaken, kTakenColour},         {cGrid::kMarked, kMarkedColour},
                  {0x80, kHiddenHighColour},             {0x81, kFreeHighColour},
                  {0x82, kTakenHighColour},              {0x83, kMarkedHighColour}};
    for (const auto& c : states)
    {
        placement.setCell(9, c.state);
        EXPECT_EQ(c.state, placement.getState(9));
        EXPECT_EQ(cells(kFreeColour, {{9, c.colour}}), drawnCells()) << "state " << c.state;
    }
    // Put back to free so that the picture after the calls off the grid is expected to be plain.
    placement.setCell(9, cGrid::kFree);

    // -1 and 24 are the nearest indexes beyond either end; the smallest Int catches a check that
    // looks at the upper bound alone.
    for (Int outside : {-1, kColumns * kRows, 1000, std::numeric_limits<Int>::min()})
    {
        placement.setCell(outside, cGrid::kTaken);
        placement.paintCell(outside, kTakenColour);
        EXPECT_EQ(cGrid::kNoPlace, placement.getState(outside)) << outside;
    }
    EXPECT_EQ(cells(kFreeColour), drawnCells()) << "nothing off the grid wraps onto it";
    // Column and row are checked each on its own. Column 6 of row 0 would otherwise compute to 6,
    // the first cell of row 1, and column -1 of row 1 to 5, the last cell of row 0.
    EXPECT_EQ(-1, placement.getCellIndex(6, 0));
    EXPECT_EQ(-1, placement.getCellIndex(0, 4));
    EXPECT_EQ(-1, placement.getCellIndex(-1, 1));
    EXPECT_EQ(23, placement.getCellIndex(5, 3));

    // Painting leaves the state.
    placement.paintCell(4, kMarkedColour);
    EXPECT_EQ(cGrid::kFree, placement.getState(4));
    EXPECT_EQ(cells(kFreeColour, {{4, kMarkedColour}}), drawnCells());
}

TEST_F(cGridTest, AllCellsTakeOneStateAndWhatWasPaintedBeforeIsGone)
{
    cGrid& placement = grid();
    placement.setCell(5, cGrid::kTaken);
    // Nothing is drawn between these changes and setAllCells, so both are still pending when the
    // whole grid is reset.
    placement.paintCell(6, kMarkedColour);
    placement.setAllCells(cGrid::kNoPlace);
    EXPECT_EQ(cells(kHiddenColour), drawnCells()) << "not even the cells painted before the last draw";
    for (Int index = 0; index < kColumns * kRows; ++index)
        EXPECT_EQ(cGrid::kNoPlace, placement.getState(index)) << index;

    placement.setAllCells(cGrid::kTaken);
    placement.setCell(0, cGrid::kFree);
    EXPECT_EQ(cells(kTakenColour, {{0, kFreeColour}}), drawnCells());
    // The shared state's colour becomes the overlay's own colour, and the later setCell is an
    // exception to it that leaves it unchanged.
    EXPECT_EQ(kTakenColour, placement.getRenderGrid()->getColour());
}

TEST_F(cGridTest, FreePlacesAreTheCellsInStateOneRowByRow)
{
    cGrid& placement = grid();
    // Attributes left out keep their earlier values: the grid is still 6 by 4, which the index
    // arithmetic below relies on.
    placement.loadXML(tez::test::layout("<Grid Org='10 1 20' CellSize='2 3'/>").get());
    placement.setAllCells(cGrid::kNoPlace);
    // Set out of order on purpose, so that the sorted result must come from walking the cells and
    // not from the order of the calls.
    for (Int index : {14, 3, 8, 7, 22})
        placement.setCell(index, cGrid::kFree);
    placement.setCell(9, 0x81);
    placement.setCell(10, cGrid::kTaken);
    placement.setCell(11, cGrid::kMarked);

    // Starts with two entries that are no places. The exact list of five below shows that
    // collectPlaces replaces old content instead of adding to it.
    tGridPlaces places(2);
    placement.collectPlaces(places);
    std::vector<Int> indexes;
    for (const sGridPlace& place : places)
        indexes.push_back(place.mCellIndex);
    EXPECT_EQ((std::vector<Int>{3, 7, 8, 14, 22}), indexes) << "the highlighted, taken and marked cells are no places";
    ASSERT_EQ(5u, places.size());
    // Cell 14: column 2, row 2.
    EXPECT_EQ(Vector3(4, 0, 6), places[3].mLocalPos);
    // Column 2 times width 2 and row 2 times depth 3 give the local point (4, 0, 6), the cell's
    // near corner and not its middle. Adding Org (10, 1, 20) gives the world point.
    EXPECT_EQ(Vector3(14, 1, 26), places[3].mWorldPos);
}

TEST_F(cGridTest, AFloorPointMapsToItsCellAndTheFarEdgesToNone)
{
    const cGrid& placement = grid();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Height plays no part, and the far edges 6 and 4 already lie outside. At the near side -0.5
    // still counts as cell 0, as when a fraction is dropped towards zero, while -1 does not. NaN
    // and 1e30 have no Int value, so they must be turned away before any conversion.
    const struct
    {
        Vector3 point;
        Int cell;
    } cases[] = {{{0, 0, 0}, 0},         {{5.999f, 7, 3.999f}, 23}, {{6, 0, 1}, -1},   {{1, 0, 4}, -1},
                 {{-0.5f, 0, -0.5f}, 0}, {{-1, 0, 0}, -1},          {{0, 0, -1}, -1},  {{2.5f, 0, 1.5f}, 8},
                 {{nan, 0, 1}, -1},      {{1e30f, 0, 1}, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(c.cell, placement.getCellIndexAt(c.point)) << c.point;
}

TEST_F(cGridTest, AScreenPointGivesTheFloorPointUnderItRelativeToTheGridsCorner)
{
    cGrid& placement = grid();
    // A value the call cannot produce here, so the expectation shows that the cell was really
    // written.
    Int cell = 42;
    Vector3 point = placement.screenToFloor(pixelOf(Vector3(3.5f, 0, 2.5f)), cell);
    EXPECT_EQ(15, cell);
    EXPECT_TRUE(point.positionEquals(Vector3(3.5f, 0, 2.5f), 1e-3f)) << point;

    // The floor surface is y = 0 wherever the grid's corner lies.
    placement.loadXML(tez::test::layout("<Grid Org='-1 5 0.5'/>").get());
    point = placement.screenToFloor(pixelOf(Vector3(3.5f, 0, 2.5f)), cell);
    EXPECT_EQ(2 * 6 + 4, cell);
    // The point is measured from the corner (-1, 5, 0.5): 3.5 + 1 = 4.5, 0 - 5 = -5 and 2.5 - 0.5
    // = 2, which is column 4 of row 2.
    EXPECT_TRUE(point.positionEquals(Vector3(4.5f, -5, 2), 1e-3f)) << point;

    point = placement.screenToFloor(pixelOf(Vector3(8, 0, 2)), cell);
    EXPECT_EQ(-1, cell) << "off the grid";
    // A hit beside the grid still returns its point: (8 + 1, 0 - 5, 2 - 0.5). Column 9 is past the
    // sixth, so just the index says that it is off.
    EXPECT_TRUE(point.positionEquals(Vector3(9, -5, 1.5f), 1e-3f)) << point;

    // The camera node is pitched by -90 degrees, so another 180 turns it to +90 and its rays leave
    // the floor behind.
    lookUp();
    cell = 42;
    EXPECT_EQ(Vector3::ZERO, placement.screenToFloor(tez::cVector2(512, 384), cell)) << "the ray misses the floor";
    EXPECT_EQ(42, cell) << "left as it was";
}

TEST_F(cGridTest, TheCellUnderTheMouseShowsInItsHighColourAndOnlyTwoCellsChangePerMove)
{
    cGrid& placement = grid();
    placement.setCell(9, cGrid::kTaken);
    // The middle of column 2, row 1 is (2.5, 0, 1.5), half a cell from each border, so rounding in
    // the projection cannot pick a neighbour. Its index is 1 * 6 + 2 = 8.
    mouseAt(pixelOf(middleOf(2, 1)));
    EXPECT_EQ(8, placement.getHoveredCell());
    EXPECT_EQ(0x81, placement.getState(8));
    const std::vector<uint32_t> before = drawnCells();
    EXPECT_EQ(cells(kFreeColour, {{8, kFreeHighColour}, {9, kTakenColour}}), before);

    mouseAt(pixelOf(middleOf(3, 1)));
    EXPECT_EQ(9, placement.getHoveredCell());
    EXPECT_EQ(cGrid::kFree, placement.getState(8));
    EXPECT_EQ(0x82, placement.getState(9)) << "the state keeps its low bits";
    const std::vector<uint32_t> after = drawnCells();
    EXPECT_EQ(cells(kFreeColour, {{9, kTakenHighColour}}), after);
    int changed = 0;
    for (size_t index = 0; index < after.size(); ++index)
        changed += before[index] != after[index] ? 1 : 0;
    // Cell 8 loses its highlight and cell 9 gains one; the other 22 keep their colours.
    EXPECT_EQ(2, changed);

    // Off the grid the highlight goes.
    mouseAt(pixelOf(Vector3(7, 0, 1.5f)));
    EXPECT_EQ(-1, placement.getHoveredCell());
    EXPECT_EQ(cGrid::kTaken, placement.getState(9));
    EXPECT_EQ(cells(kFreeColour, {{9, kTakenColour}}), drawnCells());

    // A ray that misses the floor keeps it.
    mouseAt(pixelOf(middleOf(0, 3)));
    lookUp();
    mouseAt(tez::cVector2(512, 384));
    // Cell 18 is column 0 of row 3, highlighted before the camera turned. A miss leaves the
    // highlight alone, unlike a floor point beside the grid, which clears it.
    EXPECT_EQ(18, placement.getHoveredCell());
    EXPECT_EQ(0x81, placement.getState(18));
}

TEST_F(cGridTest, ResettingAllCellsKeepsTheHighlightedIndexUntilTheMouseMoves)
{
    cGrid& placement = grid();
    mouseAt(pixelOf(middleOf(2, 1)));
    placement.setAllCells(cGrid::kNoPlace);
    // The reset overwrites the highlighted state of cell 8 but not the remembered index, so the
    // cell is drawn plain although it still counts as hovered.
    EXPECT_EQ(8, placement.getHoveredCell());
    EXPECT_EQ(cells(kHiddenColour), drawnCells());

    mouseAt(pixelOf(middleOf(2, 2)));
    EXPECT_EQ(14, placement.getHoveredCell());
    // Leaving the cell strips its highlight from the state it has now. The free state it had
    // before the reset must not come back.
    EXPECT_EQ(cGrid::kNoPlace, placement.getState(8));
    EXPECT_EQ(cells(kHiddenColour, {{14, kHiddenHighColour}}), drawnCells());
}
