// Devices and exteriors: kind lists, outputs, colours, geometry mount areas,
// upgrade parents, findChild and hasMountPoint.
#include "Game/cCafeVisit.h"
#include "Game/scene/cGamePole.h"
#include "tezTestGameDb.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace gamedb::test
{
    namespace
    {
        // Turns the cells into plain pairs in the same order, which the matchers can compare and
        // print without knowing sCellPoint.
        std::vector<std::pair<int, int>> points(const sDeviceConfig::tPointList& _list)
        {
            std::vector<std::pair<int, int>> found;
            for (const sCellPoint& point : _list)
                found.emplace_back(point.mX, point.mY);
            return found;
        }
    }

    // The lists stand in the document in the reverse of the order in which they are read, so the
    // result cannot come from the document's order by chance.
    TEST_F(cGameDbTest, TheKindListSetsTheMarketGroupAndEveryAppearanceJoinsTheDeviceOrder)
    {
        write("g.xml", "<Device/>");
        const cGameDb& db = load(document(R"(<DeviceList>
            <Environment><D Id="lamp" Geometry="g.xml" MarketGroup="0"/></Environment>
            <Dress><D Id="plant" Geometry="g.xml"/></Dress>
            <Furniture><D Id="table" Geometry="g.xml" MarketGroup="2"/></Furniture>
            <Device><D Id="mixer" Geometry="g.xml" Price="90"/></Device>
            <Automat><D Id="mixer" Geometry="g.xml" Price="70"/></Automat>
        </DeviceList>)"));
        // The expected group follows from the list, not from the attribute: "lamp" says
        // MarketGroup 0 and gets 3 from Environment, "table" says 2 and gets 1 from Furniture.
        struct sCase
        {
            const char* id;
            tez::UInt group;
        };
        for (const sCase& c : {sCase{"mixer", 0}, sCase{"table", 1}, sCase{"plant", 2}, sCase{"lamp", 3}})
            EXPECT_EQ(c.group, db.findDevice(c.id)->mMarketGroup) << c.id;
        // Both records share one Id, and the one read last sets the values: 70 from Automat is
        // replaced by 90 from Device, although Device stands first in the document.
        EXPECT_EQ(90, db.findDevice("mixer")->mPrice) << "the Device list is read after Automat";
        const sDeviceConfig* mixer = db.findDevice("mixer");
        // The repeated Id gives two entries that point to the same record, so whoever walks this
        // order meets "mixer" twice.
        EXPECT_THAT(db.getDeviceOrder(), ElementsAre(mixer, mixer, db.findDevice("table"), db.findDevice("plant"),
                                                     db.findDevice("lamp")));
    }

    TEST_F(cGameDbTest, DeviceRecordsReadOutputsColoursDefaultsAndMountAreas)
    {
        // The plain MountArea and the numbered ones are separate lists. MountArea1 is left out on
        // purpose to show where the numbered search ends.
        write("game/devices/bar.xml", R"(<Device Hoverable="true">
            <MountArea><P x="1" y="2"/><P x="2" y="2"/></MountArea>
            <MountArea0><P x="5" y="1"/></MountArea0>
            <MountArea2><P x="9" y="9"/></MountArea2>
        </Device>)");
        const cGameDb& db = load(document(R"(
            <ProductList><P Id="espresso"/><P Id="cream"/></ProductList>
            <DeviceList><Automat>
              <D Id="espresso1" Geometry="game/devices/bar.xml" Output="espresso" Output1="" Output2="nothing"
                 OutputCount="2" WorkSpeed="4.5" LoadSpeed="12" Name="Espresso machine" Upgrade="1" IsEmbed="true">
                <Colors><C Color="FFFF0000" Price="100"/><C Color="0 0.5 1" CrystalPrice="3"/></Colors>
              </D>
            </Automat></DeviceList>)"));
        const sDeviceConfig& device = *db.findDevice("espresso1");
        EXPECT_EQ(db.findProduct("espresso"), device.mOutputs[0]);
        // An empty attribute gives a null output, the same result as the unknown name in
        // "Output2".
        EXPECT_EQ(nullptr, device.mOutputs[1]);
        EXPECT_EQ(nullptr, device.mOutputs[2]) << "an unknown product is a null output, no error";
        // Taken from the attribute as written and not counted from the outputs: only one of them
        // was resolved here.
        EXPECT_EQ(2u, device.mOutputCount);
        EXPECT_FLOAT_EQ(4.5f, device.mWorkSpeed);
        EXPECT_FLOAT_EQ(12.0f, device.mLoadSpeed);
        EXPECT_EQ("Espresso machine", device.mName.asUTF8());
        EXPECT_TRUE(device.mIsEmbed);
        // Neither this value nor the next is in the record, so both show the default of 1.
        EXPECT_EQ(1u, device.mMaxCount);
        EXPECT_EQ(1u, device.mBuyAmount);
        ASSERT_EQ(2u, device.mColors.size());
        // Eight hex digits start with the alpha: FF is opaque, the next FF is full red, and green
        // and blue are 00.
        EXPECT_EQ(tez::Color(1, 0, 0, 1), device.mColors[0].mColor);
        EXPECT_EQ(100, device.mColors[0].mPrice);
        // The other notation is a list of numbers from 0 to 1. With three of them the alpha
        // becomes 1.
        EXPECT_EQ(tez::Color(0, 0.5f, 1, 1), device.mColors[1].mColor);
        EXPECT_EQ(3, device.mColors[1].mCrystalPrice);
        EXPECT_THAT(points(device.mMountArea), ElementsAre(std::pair(1, 2), std::pair(2, 2)));
        ASSERT_EQ(1u, device.mMountAreas.size()) << "the numbered search stops at the missing MountArea1";
        // Index 0 holds MountArea0. The unnumbered area is not part of this list.
        EXPECT_THAT(points(device.mMountAreas[0]), ElementsAre(std::pair(5, 1)));
    }

    TEST_F(cGameDbTest, ParentsResolveInAnyOrderAndFindChildTakesTheFirstInNameOrder)
    {
        write("g.xml", "<Device/>");
        const cGameDb& db = load(document(R"(<DeviceList>
            <Automat>
              <D Id="espresso3" Geometry="g.xml" Parent="espresso1"/>
              <D Id="espresso2" Geometry="g.xml" Parent="espresso1"/>
            </Automat>
            <Device><D Id="espresso1" Geometry="g.xml"/></Device>
        </DeviceList>)"));
        // This device is in the Device list, which is read after Automat, so both children are
        // read before their parent and can be linked only once all devices are known.
        const sDeviceConfig* base = db.findDevice("espresso1");
        EXPECT_EQ(base, db.findDevice("espresso3")->mParent) << "a parent listed later resolves";
        // Both devices have the same parent. "espresso2" comes first by name, although "espresso3"
        // stands before it in the document.
        EXPECT_EQ(db.findDevice("espresso2"), db.findChild(base));
        // The end of a chain has no child, and a null device is accepted and gives null as well.
        EXPECT_EQ(nullptr, db.findChild(db.findDevice("espresso2")));
        EXPECT_EQ(nullptr, db.findChild(nullptr));
    }

    TEST_F(cGameDbTest, HasMountPointGivesTheFirstFreeCellOfTheMountArea)
    {
        // A floor of 20 by 4 cells, so x runs from 0 to 19. The chair's third point, at x = 40,
        // lies outside it and must be passed over without a crash.
        write("game/pole.xml", R"(<Pole CellCountX="20" CellCountY="4" CellSize="1 1"/>)");
        write("chair.xml", R"(<Device><MountArea><P x="3" y="1"/><P x="4" y="1"/><P x="40" y="1"/></MountArea></Device>)");
        write("plain.xml", "<Device/>");
        const cGameDb& db = load(document(R"(<DeviceList><Furniture>
            <D Id="bar_chair1" Geometry="chair.xml"/><D Id="sofa0" Geometry="plain.xml"/>
        </Furniture></DeviceList>)"));
        // Declared before the pole that is built on it, so it is destroyed after the pole.
        cCafeVisit noCafe;
        cGamePole pole(noCafe);
        const sDeviceConfig& chair = *db.findDevice("bar_chair1");
        // The cells are compared by address: the result must be the pole's own cell and not a
        // copy.
        EXPECT_EQ(pole.getCell(3, 1), chair.hasMountPoint(pole));
        pole.blockCell(3, 1);
        EXPECT_EQ(pole.getCell(4, 1), chair.hasMountPoint(pole));
        pole.blockCell(4, 1);
        EXPECT_EQ(nullptr, chair.hasMountPoint(pole)) << "every cell blocked; (40, 1) lies off the floor";
        // Freeing the first cell makes it the answer again, so each call looks at the current
        // state of the floor and remembers nothing from the call before.
        pole.unblockCell(3, 1);
        EXPECT_EQ(pole.getCell(3, 1), chair.hasMountPoint(pole));
        EXPECT_EQ(nullptr, db.findDevice("sofa0")->hasMountPoint(pole)) << "an empty mount area";
    }

    // Unlike devices, where the last record of an Id replaces the values, exteriors are a plain
    // list in which a repeated Id stays as a second entry.
    TEST_F(cGameDbTest, ExteriorsKeepEveryEntryInLoadOrder)
    {
        const cGameDb& db = load(document(R"(<ExterierList>
            <E Id="awning1" Name="Awning" Price="300" CrysltalPrice="4" UnlockPrice="20" AccessLevel="3"
               IsShownBought="true" Exp="15" isBoughtOnstart="0" ShowAfterDevice="phone" ShownInShop="true"
               UpgradeParent="awning0" Upgrade="1"/>
            <E Id="awning1" Price="350"/>
        </ExterierList>)"));
        ASSERT_EQ(2u, db.getExteriers().size());
        const sExterierConfig& awning = db.getExteriers()[0];
        // Read from the attribute "CrysltalPrice", spelled just as in the record above. A record
        // with another spelling would not set this value through that key.
        EXPECT_EQ(4u, awning.mCrystalPrice);
        EXPECT_EQ(3u, awning.mAccessLevel);
        EXPECT_TRUE(awning.mIsShownBought);
        EXPECT_EQ("phone", awning.mShowAfterDevice);
        EXPECT_EQ("awning0", awning.mUpgradeParent);
        // Not given in the record, so this is the default.
        EXPECT_EQ(1u, awning.mMaxCount);
        // The second record has its own price, and the first one is not changed by it.
        EXPECT_EQ(350u, db.getExteriers()[1].mPrice);
    }
}

namespace gamedb::test
{
    TEST_F(cGameDbTest, AFloorOfNoCellsOrOfTooManyIsADataErrorNamingTheFile)
    {
        // The three cases are a count of 0, a count far too large (20 by 100000 would be 2000000
        // cells) and a missing attribute.
        for (const char* counts : {R"(CellCountX="0" CellCountY="4")", R"(CellCountX="20" CellCountY="100000")",
                                   R"(CellCountY="4")"})
        {
            write("game/pole.xml", std::string("<Pole ") + counts + "/>");
            // The pole is built after a successful load of an empty document's worth of data, so
            // the error can come only from the floor file.
            load(document(""));
            try
            {
                cCafeVisit noCafe;
                cGamePole pole(noCafe);
                // ADD_FAILURE does not leave the test, so the remaining counts are still tried and
                // the cleanup at the end of the round still runs.
                ADD_FAILURE() << "a floor of " << counts;
            }
            catch (const std::string& _trace)
            {
                // The file may be named in the log or in the trace, so both are searched together.
                // The constructor's name below must be in the trace itself.
                EXPECT_THAT(logText() + _trace, ::testing::HasSubstr("game/pole.xml")) << counts;
                EXPECT_THAT(_trace, ::testing::HasSubstr("cGamePole::cGamePole")) << counts;
            }
            // The next round writes other contents under the same name. Without the removal the
            // manager could still hold the document of this round.
            mManager.remove("game/pole.xml", "GameData");
            // Ends this round's database before the next load() creates another one.
            mDb.reset();
        }
    }
}
