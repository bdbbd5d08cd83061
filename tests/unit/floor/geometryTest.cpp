#include "floorFixture.h"

#include "Game/scene/sActionPoint.h"
#include "Game/scene/sGeometry.h"
#include "utils/tezXml.h"

#include <OgreDataStream.h>

namespace floor_test
{
    namespace
    {
        using tez::Int;
        using tez::UInt;

        class cGeometryTest : public cFloorTest
        {
        protected:
            // The footprint read from an "Area" element.
            sGeometry load(const std::string& _area)
            {
                tez::cXml area;
                std::string text = _area;
                EXPECT_TRUE(area.parse(std::make_shared<Ogre::MemoryDataStream>("test/device.xml", &text[0],
                                                                                 text.size(), false, true),
                                       TIXML_ENCODING_UTF8));
                sGeometry footprint;
                footprint.load(area);
                return footprint;
            }
        };
    }

    TEST_F(cGeometryTest, AnAreaReadsItsCellsRowByRowWithEveryAttribute)
    {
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

        const sGeometry empty = load("<Area/>");
        EXPECT_TRUE(empty.cells.empty());
        EXPECT_FALSE(empty.findUseCell(column, row));
    }

    TEST_F(cGeometryTest, AnAreaOfImpossibleSizeIsAnErrorAndAnEmptyFootprint)
    {
        for (const char* sizes : {R"(SizeX="-1" SizeY="2")", R"(SizeX="100000" SizeY="100000")"})
        {
            mLog.clear();
            const sGeometry footprint = load(std::string("<Area ") + sizes + "><cell role=\"1\"/></Area>");
            EXPECT_TRUE(footprint.cells.empty()) << sizes;
            EXPECT_EQ(0, footprint.SizeX) << sizes;
            EXPECT_TRUE(mLog.contains("Error: test/device.xml: an \"Area\" of")) << sizes;
        }
    }
}
