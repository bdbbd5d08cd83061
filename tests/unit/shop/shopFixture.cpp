/*
 * Gives the shop tests a café held in memory and a view tree to put the shop's widgets in. The
 * café answers from containers keyed by record id, which a test fills before it updates a box. The
 * fixture creates a shown and enabled root view, the make functions build widgets on it, and
 * TearDown discards it. The mouse helpers share one mouse state, which is given its position and
 * window size before the router receives an event.
 */
#include "shopFixture.h"

#include "Data/cGameDb.h"
#include "Data/sDeviceConfig.h"
#include "Shop/cAMachineBox.h"
#include "Shop/cGameDeviceMarket.h"
#include "tezTestDiscard.h"
#include "tezTestPaths.h"
#include "ui/views/uiButtonPrototype.h"
#include "ui/views/uiView.h"

#include <OgreResourceGroupManager.h>
#include <algorithm>

namespace shop::test
{
    namespace
    {
        // Every child of a box, around the box's centre (0, 0).
        const char* const kBoxLayout =
            "<AMachineBox Visible='1' Enable='1' Picture='box.png' Position='0 0' Size='140 194'"
            " UnlockTextFmt='Level {0}' MoneyButton='buy_money.png' StarButton='buy_star.png'"
            " InactiveColor='0.5 0.5 0.5 1'>"
            "<New Visible='0' Enable='1' Picture='new.png' Position='-50 -78' Size='38 38'/>"
            "<Name Visible='1' Enable='1' Localized='0' Position='0 -72' Size='118 34'/>"
            "<InfoButton Visible='1' Enable='1' Picture='info.png' Position='52 -78' Size='26 26'/>"
            "<Icon Visible='1' Enable='1' Picture='blank.png' Position='0 -12' Size='100 100'/>"
            "<LockIcon Visible='0' Enable='1' Picture='lock.png' Position='40 20' Size='34 40'/>"
            "<UnlockText Visible='0' Enable='1' Localized='0' Position='0 50' Size='124 20'/>"
            "<UnlockButton Visible='0' Enable='1' Picture='buy_star.png' Position='0 74' Size='112 34'/>"
            "<UnlockPrice Visible='0' Enable='1' Localized='0' Position='0 74'/>"
            "<BuyButton Visible='0' Enable='1' Picture='buy_money.png' Position='0 74' Size='112 34'/>"
            "<MonetPrice Visible='0' Enable='1' Localized='0' Position='0 74'/>"
            "<CrystalPrice Visible='0' Enable='1' Localized='0' Position='0 48'/>"
            "<Tip BonusFmt='Bonus {0}'><SubMultitexts>"
            "<Desc Tag='desc' Visible='1' Enable='1' Localized='0'/>"
            "<Bonus Tag='bonus' Visible='1' Enable='1' Localized='0'/>"
            "</SubMultitexts></Tip>"
            "</AMachineBox>";
    }

    tez::Bool cFakeCafe::isNewDevice(const sDeviceConfig& _device) const
    {
        return mNew.count(_device.mId) > 0;
    }

    void cFakeCafe::removeNewDevice(const sDeviceConfig& _device)
    {
        mNew.erase(_device.mId);
    }

    tez::Bool cFakeCafe::isDeviceUnlocked(const sDeviceConfig& _device) const
    {
        return mUnlocked.count(_device.mId) > 0;
    }

    // An id that was never placed counts as 0, so tests need to list only what stands.
    tez::UInt cFakeCafe::countPlaced(const sDeviceConfig& _device) const
    {
        const auto found = mPlaced.find(_device.mId);
        return found == mPlaced.end() ? 0 : found->second;
    }

    tez::Bool cFakeCafe::isDeviceUpgraded(const sDeviceConfig& _device) const
    {
        return mUpgraded.count(_device.mId) > 0;
    }

    // Adds up all entries for the id and caps the sum at 100, so the price cannot go below 0. The
    // division drops the fraction of the discount: 25 percent of 199 is 49, which leaves 150.
    tez::Int cFakeCafe::discounted(const tez::String& _itemId, tez::Int _price) const
    {
        tez::Int percent = 0;
        const auto range = mDiscounts.equal_range(_itemId);
        for (auto it = range.first; it != range.second; ++it)
            percent += it->second;
        return _price - _price * std::min(percent, 100) / 100;
    }

    cShopTest::cShopTest()
    {
        // The last argument makes the search recursive, so files in subfolders of data/game are
        // found too.
        Ogre::ResourceGroupManager::getSingleton().addResourceLocation(
            tez::String(tez::test::kSourceDir) + "/data/game", "FileSystem", "GameData", true);
        tez::cButtonPrototype::resetFrameState();
        mDb = std::make_unique<cGameDb>();
        mRoot = new tez::cView(nullptr);
        mRoot->show();
        mRoot->enable();
    }

    // Defaulted here, where cGameDb is a complete type, as the owning pointer needs that to delete
    // it.
    cShopTest::~cShopTest() = default;

    // The view tree goes first, while the base fixture is still up. The router is shut down last,
    // so a handler that a widget failed to release shows up as a failed test.
    void cShopTest::TearDown()
    {
        tez::test::discardNow(mRoot);
        tez::test::cUITest::TearDown();
        EXPECT_NO_THROW(mRouter.shutdown()) << "a handler was left bound";
    }

    cGameDeviceMarket* cShopTest::makeMarket()
    {
        return new cGameDeviceMarket(mRoot, mKit);
    }

    // The layout element lives until this function returns, so the box is loaded from it here. The
    // caller gets a box that has not seen a café yet and must call updateContent for its prices.
    cAMachineBox* cShopTest::makeBox(const sDeviceConfig* _device)
    {
        const std::unique_ptr<tez::cXml> element = tez::test::layout(kBoxLayout);
        cAMachineBox* box = new cAMachineBox(mRoot, mKit, _device);
        box->loadXML(element.get());
        return box;
    }

    // The returned reference is good until the next call, which replaces the event.
    const OIS::MouseEvent& cShopTest::at(int _x, int _y)
    {
        mState.X.abs = _x;
        mState.Y.abs = _y;
        mState.width = 1024;
        mState.height = 768;
        mEvent = std::make_unique<OIS::MouseEvent>(nullptr, mState);
        return *mEvent;
    }

    void cShopTest::move(int _x, int _y)
    {
        mRouter.mouseMoved(at(_x, _y));
    }

    tez::Bool cShopTest::press(int _x, int _y)
    {
        return mRouter.mousePressed(at(_x, _y), OIS::MB_Left);
    }

    void cShopTest::release(int _x, int _y)
    {
        mRouter.mouseReleased(at(_x, _y), OIS::MB_Left);
    }

    void cShopTest::wheel(int _x, int _y, int _notches)
    {
        // Set before at() builds the event, so the event carries the scroll: 2 notches give 240.
        mState.Z.rel = _notches * 120;
        mRouter.mouseMoved(at(_x, _y));
        // The state is reused by the next event, so a leftover value would make a plain move
        // scroll again.
        mState.Z.rel = 0;
    }
}
