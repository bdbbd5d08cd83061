// The setting of the device shop's tests: the game's own data (its database
// and the shop's layout), pictures of any name and no fonts, the frame clock,
// the UI frame and the UI input router; a café the boxes read that the test
// sets up record by record, and an item box made from a prototype of the
// test's own. A test that makes the game's café makes it in mVisit, seated
// with the parts standing once the test has made them.
#pragma once

#include "Shop/iShopCafe.h"
#include "tezTestCafeVisit.h"
#include "tezTestFakeResources.h"
#include "tezTestUi.h"
#include "tezTestWidgetKit.h"
#include "ui/input/uiInputManager.h"
#include "ui/uiLogicUI.h"
#include "utils/tezXmlManager.h"

#include <OgreRoot.h>
#include <OISMouse.h>
#include <map>
#include <memory>
#include <set>
#include <string>

class cAMachineBox;
class cGameDb;
class cGameDeviceMarket;
struct sDeviceConfig;

namespace shop::test
{
    // A café whose marks, counts, styles, purse and discounts the test sets.
    class cFakeCafe : public iShopCafe
    {
    public:
        tez::Bool isNewDevice(const sDeviceConfig& _device) const override;
        void removeNewDevice(const sDeviceConfig& _device) override;
        tez::Bool isDeviceUnlocked(const sDeviceConfig& _device) const override;
        tez::UInt countPlaced(const sDeviceConfig& _device) const override;
        tez::Bool isDeviceUpgraded(const sDeviceConfig& _device) const override;
        tStyles getStyles() const override { return mStyles; }
        tez::Int getMoney() const override { return mMoney; }
        tez::Int getCrystals() const override { return mCrystals; }
        // Every percentage given for the Id adds up, at most 100.
        tez::Int discounted(const tez::String& _itemId, tez::Int _price) const override;

        std::set<std::string> mNew;
        std::set<std::string> mUnlocked;
        std::set<std::string> mUpgraded;
        std::map<std::string, tez::UInt> mPlaced;
        std::multimap<std::string, tez::Int> mDiscounts;
        tStyles mStyles;
        tez::Int mMoney = 0;
        tez::Int mCrystals = 0;
    };

    class cShopTest : public tez::test::cUITest
    {
    protected:
        cShopTest();
        ~cShopTest() override;

        void TearDown() override;

        // The shop under the test's root, made as the café module makes it.
        cGameDeviceMarket* makeMarket();
        // A box for _device under the test's root, from a prototype with
        // every child, the unlock text "Level {0}" and the bonus "Bonus {0}"
        // (neither translated).
        cAMachineBox* makeBox(const sDeviceConfig* _device);

        // UI frames of _dt seconds.
        void frames(int _count, tez::Float _dt = 1.0f / 64) { mFrames.frames(_count, _dt); }
        // Mouse events through the router at the UI point (_x, _y).
        void move(int _x, int _y);
        // Whether a handler consumed the press.
        tez::Bool press(int _x, int _y);
        void release(int _x, int _y);
        // A move at (_x, _y) carrying _notches wheel notches (up above 0).
        void wheel(int _x, int _y, int _notches);

        tez::test::cTestCafeVisit mVisit;
        Ogre::Root mOgre{"", "", ""};
        tez::cXmlManager mXml;
        tez::test::cFakeResources mResources;
        tez::cInputManagerUI mRouter;
        tez::test::cTestWidgetKit mKit{mClock, mResources, mRouter};
        tez::cLogicUI mLogic;
        tez::test::cFakeFrameLoop mFrames{mClock, mLogic};
        std::unique_ptr<cGameDb> mDb;
        tez::cView* mRoot = nullptr;

    private:
        const OIS::MouseEvent& at(int _x, int _y);

        OIS::MouseState mState;
        std::unique_ptr<OIS::MouseEvent> mEvent;
    };
}
