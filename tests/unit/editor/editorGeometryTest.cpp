// The layout editor's writers: the edited geometry goes, as exact XML, into
// the per-user copy of a device's file, the rest of the file kept; the cell
// under the pointer counts without its hover bit; names that leave the data
// folder and copies that cannot be written are refused with an error.
#include "Windows/editorGeometry.h"

#include "Game/scene/iPlacementGrid.h"
#include "shell/tezFileManager.h"
#include "tezTestLog.h"

#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{
    namespace fs = std::filesystem;

    // A grid of _width x _height cells whose values the test sets.
    class cEditorFakeGrid : public iPlacementGrid
    {
    public:
        cEditorFakeGrid(tez::Int _width, tez::Int _height, tez::UInt _value)
            : mWidth(_width), mHeight(_height), mValues(size_t(_width * _height), _value)
        {
        }
        void set(tez::Int _column, tez::Int _row, tez::UInt _value) { mValues[size_t(_column + _row * mWidth)] = _value; }
        tez::Int getCellCountX() const override { return mWidth; }
        tez::Int getCellCountY() const override { return mHeight; }
        tez::UInt getCellState(tez::UInt _index) const override { return mValues.at(_index); }

    private:
        tez::Int mWidth;
        tez::Int mHeight;
        std::vector<tez::UInt> mValues;
    };

    const char* const kFile = "game/devices/stove.xml";
    const char* const kDevice = "<Device Name=\"stove\"><Area SizeX=\"9\"/><Sounds ready=\"a.wav\"/>"
                                "<MountArea><cell x=\"9\" y=\"9\"/></MountArea></Device>";

    class cEditorGeometryTest : public ::testing::Test
    {
    protected:
        cEditorGeometryTest()
        {
            const fs::path file = fs::path(mDir.path()) / "data" / kFile;
            fs::create_directories(file.parent_path());
            std::ofstream(file, std::ios::binary) << kDevice;
            Ogre::ResourceGroupManager::getSingleton().addResourceLocation(mDir.path() + "/data", "FileSystem",
                                                                           "GameData", true);
        }

        std::string userFolder() const { return mDir.path() + "/user"; }
        std::string written(const std::string& _file = kFile) const
        {
            std::ifstream in(userFolder() + "/" + _file, std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }

        tez::test::cCapturedLog mLog;
        Ogre::Root mRoot{"", "", ""};
        tez::cFileManager mFiles;
        tez::test::cTempDir mDir;
    };
}

// Free cells (1) form the mount area, row by row; the hovered cell (129)
// counts as free, a hovered blocked one (130) does not.
TEST_F(cEditorGeometryTest, TheMountAreaIsWrittenRowByRowWithoutTheHoverBit)
{
    cEditorFakeGrid grid(3, 2, 2);
    grid.set(2, 0, 1);
    grid.set(0, 1, 129);
    grid.set(1, 1, 130);
    std::vector<sCellPoint> area;
    ASSERT_TRUE(editorGeometry::saveMountArea(kFile, userFolder(), grid, area));
    EXPECT_EQ("<Device Name=\"stove\">\n"
              "    <Area SizeX=\"9\" />\n"
              "    <Sounds ready=\"a.wav\" />\n"
              "    <MountArea>\n"
              "        <cell x=\"2\" y=\"0\" />\n"
              "        <cell x=\"0\" y=\"1\" />\n"
              "    </MountArea>\n"
              "</Device>\n",
              written());
    ASSERT_EQ(2u, area.size());
    EXPECT_EQ((sCellPoint{2, 0}), area[0]);
    EXPECT_EQ((sCellPoint{0, 1}), area[1]);
}

// Marked cells (3) become offsets from the device's cell.
TEST_F(cEditorGeometryTest, TheLocalMountAreaIsWrittenAsOffsetsFromTheDevice)
{
    cEditorFakeGrid grid(4, 3, 1);
    grid.set(3, 0, 3);
    grid.set(1, 2, 3 | 128);
    ASSERT_TRUE(editorGeometry::saveLocalMountArea(kFile, userFolder(), grid, sCellPoint{2, 1}));
    EXPECT_EQ("<Device Name=\"stove\">\n"
              "    <Area SizeX=\"9\" />\n"
              "    <Sounds ready=\"a.wav\" />\n"
              "    <MountArea>\n"
              "        <cell x=\"9\" y=\"9\" />\n"
              "    </MountArea>\n"
              "    <LocalMountArea>\n"
              "        <cell PointOffset=\"-1 1\" />\n"
              "        <cell PointOffset=\"1 -1\" />\n"
              "    </LocalMountArea>\n"
              "</Device>\n",
              written());
}

// A footprint of two cells with several role bits: painting the Use mode
// sets or clears only bit 16; leaving a mode as it was painted keeps the
// roles; Block rewrites the path. The Area carries every field of a cell.
TEST_F(cEditorGeometryTest, TheAreaTakesBackOneModeAndKeepsTheOtherRoles)
{
    sGeometry footprint;
    footprint.SizeX = 2;
    footprint.SizeY = 1;
    footprint.OrgX = 1;
    footprint.Orient = 3;
    footprint.cells.resize(2);
    footprint.cells[0].x = 0;
    footprint.cells[0].role = 16 | 1;
    footprint.cells[0].CofeOffset = tez::Vector3(0.5f, 1.25f, -2.0f);
    footprint.cells[0].angle = 90.0f;
    footprint.cells[0].index = 2;
    footprint.cells[1].x = 1;
    footprint.cells[1].role = 8;
    footprint.cells[1].path = 1;
    // The device on (2, 1): footprint cell (i, 0) on grid cell (1 + i, 1).
    cEditorFakeGrid grid(4, 3, 1);
    grid.set(1, 1, 3);
    grid.set(2, 1, 1);

    sGeometry same = footprint;
    editorGeometry::applyGrid(same, grid, sCellPoint{2, 1}, 3);
    EXPECT_EQ(17u, same.cells[0].role) << "painted as it was: unchanged";
    EXPECT_EQ(8u, same.cells[1].role);

    grid.set(1, 1, 1);
    grid.set(2, 1, 3 | 128);
    editorGeometry::applyGrid(footprint, grid, sCellPoint{2, 1}, 3);
    EXPECT_EQ(1u, footprint.cells[0].role) << "only the Use bit cleared";
    EXPECT_EQ(24u, footprint.cells[1].role) << "the Use bit added to Oficiant";
    EXPECT_EQ(1u, footprint.cells[1].path) << "another mode leaves the path";
    editorGeometry::applyGrid(footprint, grid, sCellPoint{2, 1}, 11);
    EXPECT_EQ(1u, footprint.cells[0].path + footprint.cells[1].path);
    EXPECT_EQ(1u, footprint.cells[1].path);

    ASSERT_TRUE(editorGeometry::saveArea(kFile, userFolder(), footprint));
    EXPECT_EQ("<Device Name=\"stove\">\n"
              "    <Sounds ready=\"a.wav\" />\n"
              "    <MountArea>\n"
              "        <cell x=\"9\" y=\"9\" />\n"
              "    </MountArea>\n"
              "    <Area SizeX=\"2\" SizeY=\"1\" OrgX=\"1\" OrgY=\"0\" Orient=\"3\">\n"
              "        <cell path=\"0\" role=\"1\" GarbageOffset=\"0 0 0\" CofeOffset=\"0.5 1.25 -2\" "
              "TortOffset=\"0 0 0\" IceOffset=\"0 0 0\" index=\"2\" angle=\"90\" />\n"
              "        <cell path=\"1\" role=\"24\" GarbageOffset=\"0 0 0\" CofeOffset=\"0 0 0\" "
              "TortOffset=\"0 0 0\" IceOffset=\"0 0 0\" index=\"4294967295\" angle=\"0\" />\n"
              "    </Area>\n"
              "</Device>\n",
              written());
}

// Names that leave the data folder write nothing; neither does a copy that
// cannot be written or a file that does not read. Each logs an error.
TEST_F(cEditorGeometryTest, UnsafeNamesAndFailedWritesAreRefusedAndLogged)
{
    struct sCase
    {
        const char* name;
        std::string file;
        bool blockFolder;
    };
    const std::vector<sCase> cases = {
        {"climbs out", "../../outside.xml", false},
        {"climbs out in the middle", "game/../../outside.xml", false},
        {"absolute", "/tmp/outside.xml", false},
        {"a drive", "C:/outside.xml", false},
        {"not in the game data", "game/devices/none.xml", false},
        {"the copy cannot be written", kFile, true},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        if (c.blockFolder)
        {
            fs::create_directories(userFolder() + "/game");
            std::ofstream(userFolder() + "/game/devices") << "a file where the folder goes";
        }
        mLog.clear();
        cEditorFakeGrid grid(2, 2, 1);
        std::vector<sCellPoint> area{{7, 7}};
        EXPECT_FALSE(editorGeometry::saveMountArea(c.file, userFolder(), grid, area));
        EXPECT_TRUE(mLog.contains("Error: The layout editor")) << ::testing::PrintToString(mLog.lines());
        EXPECT_FALSE(fs::exists(mDir.path() + "/outside.xml"));
        EXPECT_EQ(1u, area.size()) << "the area stays as it was";
    }
    EXPECT_EQ("", editorGeometry::userCopyPath(userFolder(), ""));
    EXPECT_EQ(userFolder() + "/game/a..b.xml", editorGeometry::userCopyPath(userFolder(), "game/a..b.xml"))
        << "dots inside a name are no step up";
}
