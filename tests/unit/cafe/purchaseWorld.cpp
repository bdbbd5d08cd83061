/*
 * Builds the café in which the purchase tests run. Once per suite it edits the base café's game
 * database, adding shop records and expansion limits, and writes the small layouts and geometries
 * the panels and devices load. For each test the constructor then seats a quest recorder and a
 * discounter, creates the grid and panels, and points the café and the HUD at a window set of its
 * own. The destructor undoes this in the opposite direction, because the base fixture's objects
 * outlive these. The list of quest events is shared by all tests and is emptied at the start of
 * each.
 */
#include "purchaseWorld.h"

#include "Data/cGameDb.h"
#include "Data/cPriceDiscounter.h"
#include "Data/sDeviceConfig.h"
#include "Game/cCafeRegime.h"
#include "Game/iQuestEvents.h"
#include "Game/scene/cGameDevice.h"
#include "Game/ui/cGrid.h"
#include "Hud/cGameMoney.h"
#include "Shop/cApplyStyleConfirmation.h"
#include "Shop/cLimitDevice.h"
#include "Shop/cNoCupBoard.h"
#include "Shop/cNoFlowerTable.h"
#include "Shop/cNoMountDevice.h"
#include "Shop/cNoOldStyleDevices.h"
#include "Shop/cPutDevice.h"
#include "Shop/cUpgradeDevice.h"
#include "tezTestDiscard.h"
#include "utils/tezRenderGridFactory.h"

#include <OgreRoot.h>

#include <OgreResourceGroupManager.h>

#include <initializer_list>
#include <stdexcept>

namespace purchase_test
{
    namespace
    {
        // Records without a Price can be bought with an empty wallet, which keeps money out of the
        // limit tests. A MaxCount of 99 leaves the expansion's numbers as the real bound, while
        // the 1 on "stool" is there to be lifted by them. The indentation and the line break at
        // the end let the text slot in before the closing tag of the device list.
        const char* const kShopRecords = R"(    <Dress>
      <DeviceItem Id="kit" Price="100" MaxCount="5" Bonus="5" Geometry="test/plain.xml"/>
      <DeviceItem Id="gem_lamp" Price="50" CrystalPrice="3" MaxCount="5" Geometry="test/plain.xml"/>
      <DeviceItem Id="vase" IsFlowers="true" MaxCount="1" Price="10" Geometry="test/plain.xml"/>
      <DeviceItem Id="mug" IsHinged="true" MaxCount="9" Price="10" Geometry="test/plain.xml"/>
      <DeviceItem Id="jar" IsEmbed="true" MaxCount="9" Price="10" Geometry="test/plain.xml"/>
      <DeviceItem Id="seat2" IsTable2x="true" MaxCount="99" Geometry="test/plain.xml"/>
      <DeviceItem Id="sofa_seat" IsSofa="true" IsTable2x="true" MaxCount="99" Geometry="test/plain.xml"/>
      <DeviceItem Id="couch" IsSofa="true" MaxCount="99" Geometry="test/plain.xml"/>
      <DeviceItem Id="stool" IsBarSeat="true" MaxCount="1" Geometry="test/plain.xml"/>
      <DeviceItem Id="triple" BuyAmount="3" Price="30" MaxCount="9" Bonus="2" Geometry="test/triple.xml"/>
      <DeviceItem Id="triple_tight" BuyAmount="3" Price="30" MaxCount="9" Geometry="test/tight.xml"/>
      <DeviceItem Id="table2_style0" Style="tables_0" IsTable2x="true" MaxCount="9" Geometry="test/plain.xml"/>
      <DeviceItem Id="table2_style1" Style="tables_1" IsTable2x="true" MaxCount="9" Geometry="test/plain.xml"/>
      <DeviceItem Id="tables_0" StyleType="1" Upgrade="0" Geometry="test/plain.xml"/>
      <DeviceItem Id="tables_1" StyleType="1" Upgrade="1" Price="100" Bonus="7" Geometry="test/plain.xml"/>
      <DeviceItem Id="bar_counter0" Style="bar_0" Geometry="test/plain.xml"/>
      <DeviceItem Id="oficiant_table0_1" Style="bar_0" Upgrade="1" Geometry="test/plain.xml"/>
      <DeviceItem Id="cup_board0" Style="bar_0" Geometry="test/plain.xml"/>
      <DeviceItem Id="bar_counter2" Style="bar_2" Geometry="test/plain.xml"/>
      <DeviceItem Id="oficiant_table2_1" Style="bar_2" Upgrade="1" Geometry="test/plain.xml"/>
      <DeviceItem Id="cup_board2" Style="bar_2" Geometry="test/plain.xml"/>
      <DeviceItem Id="bar_0" StyleType="3" Upgrade="0" Geometry="test/plain.xml"/>
      <DeviceItem Id="bar_2" StyleType="3" Upgrade="2" Price="40" Geometry="test/plain.xml"/>
      <DeviceItem Id="sofa0" Style="sofas_0" IsSofa="true" MaxCount="9" Geometry="test/plain.xml"/>
      <DeviceItem Id="sofa1" Style="sofas_1" IsSofa="true" MaxCount="9" Geometry="test/plain.xml"/>
      <DeviceItem Id="sofas_1" StyleType="5" Upgrade="1" Price="20" Geometry="test/plain.xml"/>
    </Dress>
)";

        // One unmounted device finds nothing to block at first; its copies
        // block one another's cell.
        const char* const kTriple = R"(<Device><entity meshFile="box.mesh"/>)"
                                    R"(<LocalMountArea><c PointOffset="0 0"/></LocalMountArea>)"
                                    R"(<MountArea><cell x="10" y="8"/><cell x="11" y="8"/><cell x="12" y="8"/>)"
                                    R"(</MountArea></Device>)";
        // Room for two of three.
        const char* const kTight = R"(<Device><entity meshFile="box.mesh"/>)"
                                   R"(<LocalMountArea><c PointOffset="0 0"/></LocalMountArea>)"
                                   R"(<MountArea><cell x="10" y="8"/><cell x="11" y="8"/></MountArea></Device>)";

        // What makes the placement grid's drawing in a root without a render system.
        tez::cRenderGridFactory* gGridFactory = nullptr;

        // Replaces the first match and throws when there is none. A base database whose wording
        // has changed then stops the suite with the text it looked for, instead of letting tests
        // run without their records or limits.
        std::string withReplaced(std::string _text, const std::string& _old, const std::string& _new)
        {
            const size_t at = _text.find(_old);
            if (at == std::string::npos)
                throw std::runtime_error("the café test database has no '" + _old + "'");
            return _text.replace(at, _old.size(), _new);
        }
    }

    // Stands in for the game's quest events and notes what is told. The amount passed along is
    // dropped, so tests can check which events came and in what order, but not their amounts.
    class cPurchaseTest::cQuestRecorder : public iQuestEvents
    {
    public:
        void incrementTask(const tez::String& _taskType, const sQuestEvent& _event, tez::Int) override
        {
            // The space is added even for an empty Id, so such an event reads
            // "items_on_location_xxx " with the space at its end.
            questEvents().push_back(_taskType + " " + _event.mId);
        }
    };

    // A function's static is created on first use and lasts for the whole run, so events would
    // carry over from test to test if the constructor did not clear them.
    std::vector<std::string>& cPurchaseTest::questEvents()
    {
        static std::vector<std::string> events;
        return events;
    }

    void cPurchaseTest::SetUpTestSuite()
    {
        // This static function hides the base one and does not override it, so the base has to be
        // called by hand. It comes first because the lines below read its database and use the
        // Ogre root.
        cCafeTest::SetUpTestSuite();
        std::string database =
            Ogre::ResourceGroupManager::getSingleton().openResource("game/gamedb.xml", "GameData")->getAsString();
        // Replacing the closing tag by the records plus the same tag inserts them as the last
        // entries of the list. The two leading spaces are part of the match.
        database = withReplaced(database, "  </DeviceList>", std::string(kShopRecords) + "  </DeviceList>");
        // These limits drive the table of buy decisions: with Table2x at 2 a third two-seat table
        // is refused, and with Sofa at 1 a second sofa is.
        database = withReplaced(database, R"(<Expansion Id="0" Level="0"/>)",
                            R"(<Expansion Id="0" Level="0" Table2x="2" Table4x="1" BarSeat="3" Sofa="1"/>)");
        writeData("test/triple.xml", kTriple);
        writeData("test/tight.xml", kTight);
        // Twenty by ten cells hold the positions the tests use, the farthest being (12, 8) in the
        // mount area of "triple".
        writeData("game/scene/grid.xml", "<Grid Visible='false' Org='0 0 0' CellSize='1 1' CellCountX='20' "
                                         "CellCountY='10' FloorLevel='0.25'/>");
        writeData("game/effects/flyreward.xml", R"(<FlyReward><SubPictures><Icon Tag="Icon"/></SubPictures>)"
                                                R"(<SubTexts><Count Tag="Count"/></SubTexts></FlyReward>)");
        // The tests reach these panels through their accessors and check state, not looks, so a
        // bare layout will do. The limit panel gets its own below because its text is compared.
        for (const char* layout : {"game/ui/putdevice.xml", "game/ui/upgradedevice.xml", "game/ui/ApplyStyle.xml",
                                   "game/ui/nomountdevice.xml", "game/ui/noflowertable.xml",
                                   "game/ui/nocupboard.xml", "game/ui/NoOldStyleDevices.xml"})
            writeData(layout, "<Panel/>");
        writeData("game/ui/limitdevice.xml", R"(<Panel Fmt="Enough {0} of these"/>)");
        // Written back under the name it was read from, with both edits in it.
        writeData("game/gamedb.xml", database);
        gGridFactory = new tez::cRenderGridFactory();
        // Ogre's root does not take ownership of a factory, so the pointer is kept for the
        // teardown to unregister and delete.
        Ogre::Root::getSingleton().addMovableObjectFactory(gGridFactory);
    }

    // Runs the setup backwards: the factory leaves the root while the root is still there, and the
    // base teardown comes last.
    void cPurchaseTest::TearDownTestSuite()
    {
        Ogre::Root::getSingleton().removeMovableObjectFactory(gGridFactory);
        delete gGridFactory;
        gGridFactory = nullptr;
        cCafeTest::TearDownTestSuite();
    }

    cPurchaseTest::cPurchaseTest()
    {
        questEvents().clear();
        mQuests = std::make_unique<cQuestRecorder>();
        // The seat refers to the recorder but does not own it. In the class mQuestsSeat is
        // declared after mQuests, so it is destroyed first and the recorder outlives it; swapping
        // the two members would break that.
        mQuestsSeat.take(mVisit, *mQuests);
        mDiscounter = std::make_unique<cPriceDiscounter>();
        mVisit.seatStanding();
        mGrid = new cGrid(mVisit);
        mPut = new cPutDevice(nullptr, mKit.get());
        mUpgrade = new cUpgradeDevice(nullptr, mKit.get());
        mStyle = new cApplyStyleConfirmation(nullptr, mKit.get());
        mNoMount = new cNoMountDevice(nullptr, mKit.get());
        mNoFlower = new cNoFlowerTable(nullptr, mKit.get());
        mNoCupBoard = new cNoCupBoard(nullptr, mKit.get());
        mNoOldStyle = new cNoOldStyleDevices(nullptr, mKit.get());
        mLimit = new cLimitDevice(nullptr, mKit.get());
        // The three panels that finish a purchase go into the window set. The rule panels stay out
        // of it and are reached through their own members.
        mPanels.attach(*mPut);
        mPanels.attach(*mUpgrade);
        mPanels.attach(*mStyle);
        mCafe->setWindows(mPanels);
        mHud->setWindows(mPanels);
        // The starting styles match the Style of the old pieces, so "table2_style0",
        // "bar_counter0" and "sofa0" count as pieces of the current style and can be restyled.
        mCafe->setStyle(cGameProfile::STYLE_TABLE2, "tables_0");
        mCafe->setStyle(cGameProfile::STYLE_BAR, "bar_0");
        mCafe->setStyle(cGameProfile::STYLE_SOFA, "sofas_0");
        mCafe->getRegime().set(cCafeRegime::REGIME_CLOSED, false);
    }

    cPurchaseTest::~cPurchaseTest()
    {
        // The café and the HUD belong to the base and live on after this destructor, while mPanels
        // does not. They go back to the base's windows before the panels are forgotten and
        // discarded.
        mCafe->setWindows(mWindows);
        mHud->setWindows(mWindows);
        mPanels.forgetAll();
        // Views go in the reverse order of their creation, the grid last. The list type is spelled
        // out because the pointers are of different classes and a plain braced list would have no
        // common type to deduce.
        for (tez::cView* view : std::initializer_list<tez::cView*>{mLimit, mNoOldStyle, mNoCupBoard, mNoFlower, mNoMount,
                                                                   mStyle, mUpgrade, mPut, mGrid})
            tez::test::discardNow(view);
    }

    // An Id without a record throws with its name, so a misspelt one ends the test there and no
    // null pointer is followed.
    const sDeviceConfig& cPurchaseTest::record(const std::string& _id) const
    {
        const sDeviceConfig* config = mDb->findDevice(_id);
        if (!config)
            throw std::runtime_error("no record " + _id);
        return *config;
    }

    // Counts whatever is in the café's list, mounted or not, visible or hidden. Previews and
    // hidden old devices are therefore included, which the tests rely on between the click and the
    // answer.
    int cPurchaseTest::count(const std::string& _id) const
    {
        int n = 0;
        for (const cGameDevice* device : mCafe->getDevices())
            n += device->getConfigId() == _id ? 1 : 0;
        return n;
    }

    // Sets both amounts outright instead of adding to them, so a test can also make the player
    // poorer halfway through a purchase.
    void cPurchaseTest::setWallet(tez::Int _money, tez::Int _crystals)
    {
        mMoney->setMoney(_money, true);
        mMoney->setCrystals(_crystals);
    }
}
