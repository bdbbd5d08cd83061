/*
 * Checks how a device's footprint is read from an "Area" element, how its role cells are looked
 * up, and whether the shipped device files number and turn their role cells sensibly. The first
 * three tests pass literal XML through the fixture's load. The last one parses the files itself,
 * because it compares each loaded cell with the XML child it came from. Its direction checks run
 * in a chain: cellsBy finds the nearest cell of a kind, stepTo turns the pair into a step, and
 * faces compares that step with the cell's angle.
 */
#include "floorFixture.h"

#include "Game/scene/sActionPoint.h"
#include "Game/scene/sGeometry.h"
#include "tezTestPaths.h"
#include "utils/tezXml.h"

#include <OgreDataStream.h>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

namespace floor_test
{
    namespace
    {
        using tez::Int;
        using tez::UInt;

        // Adds footprint reading to the floor fixture. No test here calls build, so mPole stays
        // null and only the Ogre root, the managers and the captured log are in use.
        class cGeometryTest : public cFloorTest
        {
        protected:
            // The footprint read from an "Area" element.
            sGeometry load(const std::string& _area)
            {
                tez::cXml area;
                // The stream works on this buffer without owning it (the first flag, false, means
                // it is not freed on close), so the copy has to live until parse returns. The
                // stream's name is what error messages quote as the file.
                std::string text = _area;
                // An EXPECT, since gtest's ASSERT macros cannot be used in a function that returns
                // a value. After a failed parse the load below still runs.
                EXPECT_TRUE(area.parse(std::make_shared<Ogre::MemoryDataStream>("test/device.xml", &text[0],
                                                                                 text.size(), false, true),
                                       TIXML_ENCODING_UTF8));
                sGeometry footprint;
                footprint.load(area);
                return footprint;
            }
        };

        // Footprint cell (i, j) lies on floor cell (column + i - OrgX, row + j - OrgY):
        // columns run along +x, rows along +z.
        struct sStep
        {
            Int dx;
            // Rows grow along +z, so the direction -z, which an angle of 90 faces, is dz = -1.
            Int dz;
        };

        // True when a figure turned by _degrees about +y (0 faces +x, 90 faces
        // -z) faces along _step, within 45 degrees.
        bool faces(tez::Float _degrees, const sStep& _step)
        {
            const double radians = _degrees * 3.14159265358979323846 / 180.0;
            const double length = std::hypot(double(_step.dx), double(_step.dz));
            // A step of no length has no direction and would divide zero by zero below; false
            // makes the caller's expectation fail instead.
            if (length == 0.0)
                return false;
            // The dot product of the facing vector (cos, -sin) with the step, over the step's
            // length. For 90 degrees and the step (0, -1) it is (0 * 0 + 1 * 1) / 1 = 1, straight
            // ahead. The small tolerance lets an exact diagonal pass: 0 degrees and the step (1,
            // 1) give 0.7071, the limit itself.
            const double cosine = (std::cos(radians) * _step.dx - std::sin(radians) * _step.dz) / length;
            return cosine >= std::cos(3.14159265358979323846 / 4.0) - 1e-6;
        }

        // The footprint's cells that _wanted accepts, nearest to _from first.
        std::vector<const sGeometryCell*> cellsBy(const sGeometry& _footprint, const sGeometryCell& _from,
                                                  const std::function<bool(const sGeometryCell&)>& _wanted)
        {
            std::vector<const sGeometryCell*> found;
            // The cell itself is left out by address, not by position, so _from must be an element
            // of _footprint.cells and not a copy. The returned pointers hold only while that
            // vector is unchanged.
            for (const sGeometryCell& cell : _footprint.cells)
                if (&cell != &_from && _wanted(cell))
                    found.push_back(&cell);
            const auto distance = [&_from](const sGeometryCell* _cell) {
                return std::abs(_cell->x - _from.x) + std::abs(_cell->y - _from.y);
            };
            // Stable, so cells equally far away keep their row by row order and front() is the
            // same cell on every run.
            std::stable_sort(found.begin(), found.end(), [&](const sGeometryCell* _a, const sGeometryCell* _b) {
                return distance(_a) < distance(_b);
            });
            return found;
        }

        sStep stepTo(const sGeometryCell& _from, const sGeometryCell& _to)
        {
            return {_to.x - _from.x, _to.y - _from.y};
        }
    }

    TEST_F(cGeometryTest, AnAreaReadsItsCellsRowByRowWithEveryAttribute)
    {
        // Six children fill 3 columns by 2 rows: child i is column i % 3, row i / 3, so the child
        // with role 16, number 3, lands at (0, 1).
        const sGeometry footprint = load(R"(<Area SizeX="3" SizeY="2" OrgX="1" OrgY="1" Orient="4">
            <cell x="7" y="7" path="1"/>
            <cell role="8" index="3" angle="90" GarbageOffset="1 2 3" CofeOffset="4 5 6" TortOffset="7 8 9"
                  IceOffset="-1 -2 -3" orgOffset="0.5 -0.5"/>
            <cell/>
            <cell role="16" index="0"/>
            <cell path="1"/>
            <cell role="1" index="1"/>
        </Area>)");
        EXPECT_EQ(3, footprint.SizeX);
        EXPECT_EQ(2, footprint.SizeY);
        EXPECT_EQ(1, footprint.OrgX);
        EXPECT_EQ(1, footprint.OrgY);
        EXPECT_EQ(4u, footprint.Orient);
        ASSERT_EQ(6u, footprint.cells.size());
        const sGeometryCell& first = footprint.cells[0];
        EXPECT_EQ(0, first.x) << "the attribute gives way to the cell's column";
        EXPECT_EQ(0, first.y);
        EXPECT_EQ(1u, first.path);
        EXPECT_EQ(sGeometryCell::kNoIndex, first.index);
        const sGeometryCell& oficiant = footprint.cells[1];
        EXPECT_EQ(1, oficiant.x);
        EXPECT_EQ(8u, oficiant.role);
        EXPECT_EQ(3u, oficiant.index);
        EXPECT_FLOAT_EQ(90.0f, oficiant.angle);
        EXPECT_EQ(tez::Vector3(1, 2, 3), oficiant.GarbageOffset);
        EXPECT_EQ(tez::Vector3(4, 5, 6), oficiant.CofeOffset);
        EXPECT_EQ(tez::Vector3(7, 8, 9), oficiant.TortOffset);
        EXPECT_EQ(tez::Vector3(-1, -2, -3), oficiant.IceOffset);
        EXPECT_EQ(tez::cVector2(0.5f, -0.5f), oficiant.orgOffset);
        EXPECT_EQ(0, footprint.cells[3].x);
        EXPECT_EQ(1, footprint.cells[3].y) << "the second row";
        EXPECT_EQ(16u, footprint.cells[3].role);

        // The start values are ones that no lookup could return here, so a lookup that reports
        // success without writing is noticed. The results are cell minus origin: (1, 0) - (1, 1) =
        // (0, -1) for role 8, and (0, 1) - (1, 1) = (-1, 0) for role 16.
        Int column = 99, row = 99;
        EXPECT_TRUE(footprint.findOficiantCell(column, row));
        EXPECT_EQ(0, column) << "relative to the object's own cell";
        EXPECT_EQ(-1, row);
        EXPECT_TRUE(footprint.findUseCell(column, row));
        EXPECT_EQ(-1, column);
        EXPECT_EQ(0, row);
    }

    TEST_F(cGeometryTest, MissingChildrenAndAttributesGiveDefaultCells)
    {
        // One child for four cells: the other three have nothing to read and must still exist,
        // with their columns and rows set.
        const sGeometry footprint = load(R"(<Area SizeX="2" SizeY="2"><cell role="16" index="0"/></Area>)");
        EXPECT_EQ(1u, footprint.Orient) << "no \"Orient\": the default";
        ASSERT_EQ(4u, footprint.cells.size());
        const sGeometryCell& last = footprint.cells[3];
        EXPECT_EQ(1, last.x);
        EXPECT_EQ(1, last.y);
        EXPECT_EQ(0u, last.path);
        EXPECT_EQ(0u, last.role);
        EXPECT_EQ(sGeometryCell::kNoIndex, last.index);
        EXPECT_EQ(tez::Vector3::ZERO, last.CofeOffset);
        Int column = 0, row = 0;
        EXPECT_FALSE(footprint.findOficiantCell(column, row));
        EXPECT_TRUE(footprint.findUseCell(column, row));

        // Without sizes there are no cells at all, and a lookup has to report that rather than
        // touch the empty list.
        const sGeometry empty = load("<Area/>");
        EXPECT_TRUE(empty.cells.empty());
        EXPECT_FALSE(empty.findUseCell(column, row));
    }

    TEST_F(cGeometryTest, AnAreaOfImpossibleSizeIsAnErrorAndAnEmptyFootprint)
    {
        // One size is negative. The other asks for 10,000,000,000 cells, more than 32 bits can
        // count, so a check made on a wrapped product could let it through.
        for (const char* sizes : {R"(SizeX="-1" SizeY="2")", R"(SizeX="100000" SizeY="100000")"})
        {
            // Without this the second round could pass on the error logged by the first.
            mLog.clear();
            const sGeometry footprint = load(std::string("<Area ") + sizes + "><cell role=\"1\"/></Area>");
            EXPECT_TRUE(footprint.cells.empty()) << sizes;
            EXPECT_EQ(0, footprint.SizeX) << sizes;
            EXPECT_TRUE(mLog.contains("Error: test/device.xml: an \"Area\" of")) << sizes;
        }
    }

    // Every role cell of every shipped device carries its own number, and
    // everyone who sits or works there is turned to what they sit or work
    // at: a visitor to the table of the footprint (its blocked cell with the
    // flowers' role), on a sofa away from its back, on a bar stool towards
    // the counter (-z, where the counter stands before the stools); a waiter
    // or barista to a blocked cell of the device, or on a stage, where the
    // device flanks the cell, out over its nearest open cell.
    TEST_F(cGeometryTest, EveryDeviceNumbersItsRoleCellsAndTurnsItsPeopleToTheirWork)
    {
        // The files are read from the source tree, so a device added to the folder is checked
        // without any change here.
        const std::filesystem::path folder = std::string(tez::test::kSourceDir) + "/data/game/game/devices";
        size_t seats = 0, workers = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
        {
            const std::string name = entry.path().filename().string();
            SCOPED_TRACE(name);
            std::ifstream file(entry.path());
            std::ostringstream bytes;
            bytes << file.rdbuf();
            std::string text = bytes.str();
            tez::cXml device;
            ASSERT_TRUE(device.parse(std::make_shared<Ogre::MemoryDataStream>(name, &text[0], text.size(), false,
                                                                                true),
                                     TIXML_ENCODING_UTF8));
            tez::iXml* area = nullptr;
            // A device without an "Area" is passed over with no check; the totals after the loop
            // notice if that happens to too many.
            if (!device.getChild("Area", area))
                continue;
            sGeometry footprint;
            footprint.load(*area);
            // Numbers must be unique within one device, across all its roles; different devices
            // may use the same ones.
            std::set<UInt> numbers;
            for (const sGeometryCell& cell : footprint.cells)
            {
                if (cell.role == 0)
                    continue;
                SCOPED_TRACE("cell " + std::to_string(cell.x) + "," + std::to_string(cell.y));
                EXPECT_NE(sGeometryCell::kNoIndex, cell.index);
                EXPECT_TRUE(numbers.insert(cell.index).second) << "index " << cell.index << " twice";
                tez::iXml* child = nullptr;
                // Children lie row by row: with SizeX 3, cell (0, 1) is child 0 + 3 * 1 = 3. The
                // child is needed because the loaded cell has a numeric angle whether or not the
                // file gives one.
                ASSERT_TRUE(area->getChild(UInt(cell.x + footprint.SizeX * cell.y), child));
                const bool seat = cell.role == sActionPoint::ROLE_TABLE_SEAT || cell.role == sActionPoint::ROLE_BAR_SEAT;
                const bool worker = cell.role == sActionPoint::ROLE_OFICIANT || cell.role == sActionPoint::ROLE_USE;
                // Other roles, such as flowers on a table, need a number but no direction.
                if (!seat && !worker)
                    continue;
                EXPECT_FALSE(child->getAttribute("angle").empty()) << "no \"angle\"";
                const auto blocked = cellsBy(footprint, cell, [](const sGeometryCell& _c) { return _c.path == 1; });
                const auto open = cellsBy(footprint, cell, [](const sGeometryCell& _c) { return _c.path == 0; });
                const auto tables = cellsBy(footprint, cell, [](const sGeometryCell& _c) {
                    return _c.path == 1 && _c.role == sActionPoint::ROLE_FLOWERS;
                });
                // True when the cells directly left and right in the same row are both blocked:
                // for cell (1, 0), those at (0, 0) and (2, 0). Each match adds one, so a device on
                // a single side gives 1 and does not count.
                const auto flanked = [&] {
                    size_t sides = 0;
                    for (const sGeometryCell* other : blocked)
                        sides += other->y == cell.y && std::abs(other->x - cell.x) == 1;
                    return sides == 2;
                };
                if (seat)
                {
                    ++seats;
                    // Tables come first because they are blocked cells too; otherwise a chair at a
                    // table would be judged as a sofa seat, the opposite way round. The sofa's
                    // step runs from the back to the seat: with the back at (0, 0) and the seat at
                    // (0, 1) it is (0, 1), which 270 degrees faces.
                    if (!tables.empty())
                        EXPECT_TRUE(faces(cell.angle, stepTo(cell, *tables.front())))
                            << cell.angle << " turns away from the table";
                    else if (!blocked.empty())
                        EXPECT_TRUE(faces(cell.angle, stepTo(*blocked.front(), cell)))
                            << cell.angle << " does not sit with its back to the sofa";
                    else
                        EXPECT_TRUE(faces(cell.angle, {0, -1})) << cell.angle << " turns away from the counter";
                    continue;
                }
                ++workers;
                // Stops the test here, since the branches below rely on blocked having a front
                // element.
                ASSERT_FALSE(blocked.empty()) << "a place to work without a device";
                if (flanked())
                {
                    ASSERT_FALSE(open.empty()) << "a stage without room before it";
                    EXPECT_TRUE(faces(cell.angle, stepTo(cell, *open.front()))) << cell.angle << " faces the wings";
                }
                else
                    EXPECT_TRUE(faces(cell.angle, stepTo(cell, *blocked.front())))
                        << cell.angle << " turns away from the device";
            }
        }
        // Every check above sits inside loops that may run over nothing, so these totals keep the
        // test from passing without having looked at any seat or worker.
        EXPECT_GT(seats, 10u);
        EXPECT_GT(workers, 10u);
    }
}
