// The grid renderable without a window: its vertices live in the library's
// software buffers, read back after each change.
#include "tezTestLog.h"
#include "tezTestRenderGrid.h"
#include "utils/tezRenderGrid.h"
#include "utils/tezRenderGridFactory.h"

#include <OgreDefaultHardwareBufferManager.h>
#include <OgreMaterialManager.h>
#include <OgreRenderQueue.h>
#include <OgreRenderQueueSortingGrouping.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <gtest/gtest.h>

using namespace tez;

namespace
{
    using test::drawnGridVertices;
    using test::gridCellColours;
    using test::readGridVertices;
    using sVertex = test::sGridVertex;

    // A root without a render system, with buffers in plain memory.
    class RenderGridTest : public testing::Test
    {
    protected:
        // The log, root and buffer manager are made once and shared by every test in the suite.
        // The log comes first and goes last, so it outlives the other two.
        static void SetUpTestSuite()
        {
            msLog = new test::cCapturedLog();
            msRoot = new Ogre::Root("", "", "");
            // A render system would do this when the window opens.
            Ogre::MaterialManager::getSingleton().initialise();
            // Has to exist before a test calls setGrid, since the grid's vertices are kept in
            // buffers that this manager makes.
            msBuffers = new Ogre::DefaultHardwareBufferManager();
        }

        static void TearDownTestSuite()
        {
            // Reverse order of the set-up: the buffers go before the root, and the log last.
            delete msBuffers;
            delete msRoot;
            delete msLog;
        }

        // The expected colours of a grid with one colour throughout, one packed value per cell.
        // Tests then overwrite single entries at row * cells across + column.
        static std::vector<uint32_t> uniform(size_t _cells, const Color& _colour)
        {
            return std::vector<uint32_t>(_cells, _colour.getAsBYTE());
        }

        static inline test::cCapturedLog* msLog = nullptr;
        static inline Ogre::Root* msRoot = nullptr;
        static inline Ogre::DefaultHardwareBufferManager* msBuffers = nullptr;

        // Made anew for each test, so no cells or queued colours carry over. Its name is part of
        // the message that the material test looks for.
        cRenderGrid mGrid{"grid"};
    };

    // Compares axis by axis with a small tolerance, as the corners come from float arithmetic;
    // _what names the failing corner.
    void expectNear(const Ogre::Vector3& _expected, const Ogre::Vector3& _actual, const std::string& _what)
    {
        EXPECT_NEAR(_expected.x, _actual.x, 1e-5) << _what;
        EXPECT_NEAR(_expected.y, _actual.y, 1e-5) << _what;
        EXPECT_NEAR(_expected.z, _actual.z, 1e-5) << _what;
    }
}

TEST_F(RenderGridTest, FourByThreeGridLiesCentredInEachPlane)
{
    // Cell (0, 0)'s corners and cell (3, 2)'s first corner, as (u, v) on the plane.
    const Ogre::Vector2 firstCell[6] = {{-1, -0.5f}, {-1, -1.5f}, {-2, -1.5f}, {-2, -0.5f}, {-1, -0.5f}, {-2, -1.5f}};
    // Texture coordinates of the same six corners: 0 at the cell's low side and 1 at its high
    // side. Corners 0 and 4 coincide, as do 2 and 5, because the cell's two triangles share that
    // diagonal.
    const Ogre::Vector2 corners[6] = {{1, 1}, {1, 0}, {0, 0}, {0, 1}, {1, 1}, {0, 0}};
    const Ogre::Vector2 lastCellFirst(2, 1.5f);
    struct sCase
    {
        Int plane;
        // Turns a point (u, v) on the plane, and an offset along the plane's normal, into a
        // position in space. On PLANE_YZ u runs along z and v along y.
        Ogre::Vector3 (*place)(Ogre::Vector2 _uv, Float _across);
    };
    const sCase cases[] = {
        {cRenderGrid::PLANE_XZ, [](Ogre::Vector2 _p, Float _a) { return Ogre::Vector3(_p.x, _a, _p.y); }},
        {cRenderGrid::PLANE_YZ, [](Ogre::Vector2 _p, Float _a) { return Ogre::Vector3(_a, _p.y, _p.x); }},
        {cRenderGrid::PLANE_XY, [](Ogre::Vector2 _p, Float _a) { return Ogre::Vector3(_p.x, _p.y, _a); }},
    };
    for (const sCase& c : cases)
    {
        const std::string plane = "plane " + std::to_string(c.plane);
        // The same grid is rebuilt for each plane, so every pass after the first also replaces an
        // earlier build.
        mGrid.setGrid(cVector2(1, 1), 4, 3, c.plane);
        const std::vector<sVertex> vertices = drawnGridVertices(mGrid);
        // 4 * 3 cells of 6 vertices each. This must stop the test on failure, because the lines
        // below index up to vertex 66.
        ASSERT_EQ(72u, vertices.size()) << plane;
        for (int i = 0; i < 6; ++i)
        {
            expectNear(c.place(firstCell[i], 0), vertices[i].position, plane + " corner " + std::to_string(i));
            EXPECT_EQ(corners[i], vertices[i].uv) << plane << " corner " << i;
        }
        // Cell (3, 2) is number 2 * 4 + 3 = 11, so its vertices start at 11 * 6 = 66.
        expectNear(c.place(lastCellFirst, 0), vertices[66].position, plane + " last cell");
        // The box reaches 0.001 to either side of the plane, so it is never quite flat.
        expectNear(c.place({-2, -1.5f}, -0.001f), mGrid.getBoundingBox().getMinimum(), plane + " box minimum");
        expectNear(c.place({2, 1.5f}, 0.001f), mGrid.getBoundingBox().getMaximum(), plane + " box maximum");
        // Half the diagonal of the 4 by 3 rectangle: sqrt(16 + 9) / 2 = 2.5.
        EXPECT_FLOAT_EQ(2.5f, mGrid.getBoundingRadius()) << plane;
    }
    EXPECT_EQ(4u, mGrid.getCellsAcross());
    EXPECT_EQ(3u, mGrid.getCellsDown());
}

TEST_F(RenderGridTest, CellSizeScalesAcrossAndDownSeparately)
{
    // Four cells of 2 span x from -4 to 4, and three cells of 0.5 span z from -0.75 to 0.75.
    mGrid.setGrid(cVector2(2, 0.5f), 4, 3, cRenderGrid::PLANE_XZ);
    const std::vector<sVertex> vertices = drawnGridVertices(mGrid);
    // Cell (1, 2): x from -2 to 0, z from 0.25 to 0.75.
    const size_t first = (2 * 4 + 1) * 6;
    // Within a cell, vertex 0 is the corner with the highest coordinates and vertex 2 the one with
    // the lowest.
    expectNear({0, 0, 0.75f}, vertices[first].position, "(+,+)");
    expectNear({-2, 0, 0.25f}, vertices[first + 2].position, "(-,-)");
    expectNear({-4, -0.001f, -0.75f}, mGrid.getBoundingBox().getMinimum(), "box minimum");
    // The sides are 4 * 2 = 8 and 3 * 0.5 = 1.5, whose squares are 64 and 2.25.
    EXPECT_FLOAT_EQ(0.5f * std::sqrt(64.0f + 2.25f), mGrid.getBoundingRadius());
    EXPECT_EQ(cVector2(2, 0.5f), mGrid.getCellSize());
}

TEST_F(RenderGridTest, QueuedColoursReachTheCellAtTheNextDrawAndTheLastOneWins)
{
    const Color base(0.2f, 0.4f, 0.6f, 1);
    // Set before setGrid, so the cells are built in this colour; on a built grid it would wait for
    // a reset.
    mGrid.setColour(base);
    mGrid.setGrid(cVector2(1, 1), 4, 3, cRenderGrid::PLANE_XZ);
    EXPECT_EQ(uniform(12, base), gridCellColours(drawnGridVertices(mGrid)));

    mGrid.setCellColour(1, 2, Color::Red);
    mGrid.setCellColour(3, 0, Color::Blue);
    // Cell (1, 2) is queued a second time before any draw, so green has to replace the red.
    mGrid.setCellColour(1, 2, Color::Green);
    std::vector<uint32_t> expected = uniform(12, base);
    expected[2 * 4 + 1] = Color::Green.getAsBYTE();
    expected[3] = Color::Blue.getAsBYTE();
    EXPECT_EQ(expected, gridCellColours(drawnGridVertices(mGrid)));
    // Applied once: the next draw shows the same cells.
    EXPECT_EQ(expected, gridCellColours(drawnGridVertices(mGrid)));
}

TEST_F(RenderGridTest, ResetWritesTheDefaultAtOnceDropsWhatWasQueuedBeforeAndQueuedColoursFollow)
{
    mGrid.setGrid(cVector2(1, 1), 4, 3, cRenderGrid::PLANE_XZ);
    mGrid.setCellColour(0, 0, Color::Red);
    // This draw moves the queued red into the buffer; the later draw must still show it.
    drawnGridVertices(mGrid);

    // A new default colour waits for the reset.
    mGrid.setColour(Color::Blue);
    // No colour was set before the grid was built, so its cells are white and stay so despite the
    // new default.
    std::vector<uint32_t> expected = uniform(12, Color::White);
    expected[0] = Color::Red.getAsBYTE();
    EXPECT_EQ(expected, gridCellColours(drawnGridVertices(mGrid)));

    // A colour queued before the reset is outdated by it.
    mGrid.setCellColour(1, 0, Color::Red);
    // Cell (1, 0) must come out blue: the red queued for it is dropped rather than applied on top
    // of the reset.
    mGrid.resetCellColours();
    mGrid.setCellColour(2, 1, Color::Green);
    Ogre::RenderOperation operation;
    // Fetching the operation is enough for the green queued after the reset to be in the buffer,
    // at index 1 * 4 + 2 = 6.
    mGrid.getRenderOperation(operation);
    expected = uniform(12, Color::Blue);
    expected[1 * 4 + 2] = Color::Green.getAsBYTE();
    EXPECT_EQ(expected, gridCellColours(readGridVertices(operation.vertexData)));
    EXPECT_EQ(Color::Blue, mGrid.getColour());
}

TEST_F(RenderGridTest, ResetAloneRecoloursEveryCellBeforeAnyDraw)
{
    mGrid.setGrid(cVector2(1, 1), 2, 2, cRenderGrid::PLANE_XY);
    mGrid.setColour(Color::Red);
    mGrid.resetCellColours();
    // Read without drawing: the reset is not queued.
    Ogre::RenderOperation operation;
    mGrid.getRenderOperation(operation);
    EXPECT_EQ(uniform(4, Color::Red), gridCellColours(readGridVertices(operation.vertexData)));
}

TEST_F(RenderGridTest, CellsOutsideTheGridAreIgnored)
{
    mGrid.setGrid(cVector2(1, 1), 4, 3, cRenderGrid::PLANE_XZ);
    // Valid columns are 0 to 3 and rows 0 to 2. Column 4 of row 0 would have index 4, which is
    // cell (0, 1), so checking the index alone would not catch it.
    mGrid.setCellColour(4, 0, Color::Red);
    mGrid.setCellColour(0, 3, Color::Red);
    // The largest unsigned values: adding one to either wraps to 0, so a bounds check must not
    // rely on such a sum.
    mGrid.setCellColour(0xFFFFFFFFu, 0xFFFFFFFFu, Color::Red);
    // The last valid cell, index 2 * 4 + 3 = 11, shows that the limits do not cut off the edge.
    mGrid.setCellColour(3, 2, Color::Green);
    std::vector<uint32_t> expected = uniform(12, Color::White);
    expected[11] = Color::Green.getAsBYTE();
    EXPECT_EQ(expected, gridCellColours(drawnGridVertices(mGrid)));
}

TEST_F(RenderGridTest, RebuildingReplacesTheBufferAndShrinksTheGrid)
{
    mGrid.setGrid(cVector2(1, 1), 4, 3, cRenderGrid::PLANE_XZ);
    // Left queued without a draw, so the colour is still pending when the grid is rebuilt. Its old
    // index, 11, lies beyond the two new cells.
    mGrid.setCellColour(3, 2, Color::Red);
    mGrid.setGrid(cVector2(1, 1), 2, 1, cRenderGrid::PLANE_XZ);
    // The queued cell is outside the smaller grid.
    EXPECT_EQ(uniform(2, Color::White), gridCellColours(drawnGridVertices(mGrid)));
    // The sides are now 2 and 1, so the squared diagonal is 5.
    EXPECT_FLOAT_EQ(0.5f * std::sqrt(5.0f), mGrid.getBoundingRadius());
}

TEST_F(RenderGridTest, AGridWithoutCellsIsNotQueuedForDrawing)
{
    const Ogre::uint8 group = Ogre::RENDER_QUEUE_6;
    // The iterator checked below runs over the group's priorities, and Ogre adds one only when
    // something is queued, so an empty iterator means nothing was drawn.
    mGrid.setRenderQueueGroupAndPriority(group, 7);
    Ogre::RenderQueue queue;
    mGrid._updateRenderQueue(&queue);
    EXPECT_FALSE(queue.getQueueGroup(group)->getIterator().hasMoreElements()) << "never built";

    // One zero dimension is enough to leave no cells, even with three rows.
    mGrid.setGrid(cVector2(1, 1), 0, 3, cRenderGrid::PLANE_XZ);
    mGrid.setCellColour(0, 0, Color::Red);
    mGrid._updateRenderQueue(&queue);
    EXPECT_FALSE(queue.getQueueGroup(group)->getIterator().hasMoreElements()) << "no cells";
    Ogre::RenderOperation operation;
    mGrid.getRenderOperation(operation);
    // A render operation starts with null vertex data, and a grid without cells must leave it
    // null.
    EXPECT_EQ(nullptr, operation.vertexData);
}

TEST_F(RenderGridTest, MaterialsAreLookedUpInEveryGroupAndUnknownOnesAreLogged)
{
    EXPECT_EQ("BaseWhiteNoLighting", mGrid.getMaterial()->getName());
    // The material goes into a group of its own, while setMaterial gets only a name, so the lookup
    // has to find the group itself. Both outlive this test, as the root is shared.
    Ogre::ResourceGroupManager::getSingleton().createResourceGroup("GridTestGroup");
    Ogre::MaterialManager::getSingleton().create("GridTest/Cells", "GridTestGroup");
    mGrid.setMaterial("GridTest/Cells");
    EXPECT_EQ("GridTest/Cells", mGrid.getMaterial()->getName());

    // Cleared so that the message found below can only come from the next call.
    msLog->clear();
    mGrid.setMaterial("GridTest/Missing");
    // An unknown name leaves the previous material in place.
    EXPECT_EQ("GridTest/Cells", mGrid.getMaterial()->getName());
    EXPECT_TRUE(msLog->contains("Error: Can't find material 'GridTest/Missing' for the grid 'grid'"));
}

TEST_F(RenderGridTest, TheSceneManagerMakesGridsThroughTheFactory)
{
    cRenderGridFactory factory;
    // The root keeps a pointer to this local factory, so it is removed again before the test
    // returns, after the scene that used it is destroyed.
    msRoot->addMovableObjectFactory(&factory);
    Ogre::SceneManager* scene = msRoot->createSceneManager();
    Ogre::MovableObject* object = scene->createMovableObject("placement", "RenderGrid");
    cRenderGrid* grid = dynamic_cast<cRenderGrid*>(object);
    ASSERT_NE(nullptr, grid);
    EXPECT_EQ("placement", grid->getName());
    EXPECT_EQ("RenderGrid", grid->getMovableType());
    // A grid from the factory has no cells until setGrid is called.
    EXPECT_EQ(0u, grid->getCellsAcross());

    grid->setGrid(cVector2(1, 1), 4, 3, cRenderGrid::PLANE_XZ);
    scene->getRootSceneNode()->createChildSceneNode(Ogre::Vector3(10, 0, 0))->attachObject(grid);
    Ogre::Matrix4 world;
    // The grid takes its place from the node it is attached to; its own vertices stay centred on
    // the origin.
    grid->getWorldTransforms(&world);
    EXPECT_EQ(Ogre::Vector3(10, 0, 0), world.getTrans());

    scene->destroyMovableObject(grid);
    EXPECT_FALSE(scene->hasMovableObject("placement", "RenderGrid"));
    msRoot->destroySceneManager(scene);
    msRoot->removeMovableObjectFactory(&factory);
}
