// The device shop made on its first use: what the purchase and its panels
// do to a shop nobody opened yet (refresh it, enable it, slide it out, ask
// its group) makes none, while a purchase that reopens the shop or a rule
// panel that points into it makes it and still finds the box to point at.
#include "Base/tLazyView.h"
#include "Data/cGameDb.h"
#include "Data/sDeviceConfig.h"
#include "Effects/cArrowEffect.h"
#include "Shop/cDeviceBox.h"
#include "Shop/cGameDeviceMarket.h"
#include "Shop/deviceShop.h"
#include "Windows/cCafeWindows.h"
#include "shopFixture.h"
#include "ui/views/uiPicture.h"

#include <gtest/gtest.h>
#include <memory>

namespace
{
    typedef tLazyView<cGameDeviceMarket> tShopOwner;

    class ShopOnFirstUse : public shop::test::cShopTest
    {
    protected:
        ShopOnFirstUse()
        {
            mShop->setMaker([this] { return makeMarket(); });
            mWindows.attach(*mShop);
        }

        void TearDown() override
        {
            cArrowEffect::removeAllArrows();
            // The owner lets its shop go before the test's views are deleted.
            mWindows.forgetAll();
            mShop.reset();
            cShopTest::TearDown();
        }

        // The first furniture record that gets a box.
        const sDeviceConfig* furniture() const
        {
            for (const sDeviceConfig* device : mDb->getDeviceOrder())
                if (device->mMarketGroup == sDeviceConfig::MG_FURNITURE &&
                    device->mId != cGameDeviceMarket::SKIPPED_DEVICE)
                    return device;
            return nullptr;
        }

        std::unique_ptr<tShopOwner> mShop = std::make_unique<tShopOwner>();
        // The café's windows as the café floor sees them.
        cCafeWindows mWindows;
    };

    TEST_F(ShopOnFirstUse, WhatOnlyTouchesAnOpenShopMakesNone)
    {
        deviceShop::refresh();
        deviceShop::enable();
        deviceShop::disable();
        deviceShop::slideOut();
        deviceShop::exit();
        EXPECT_EQ(0u, deviceShop::currentGroup());
        EXPECT_EQ(nullptr, mShop->find());
        EXPECT_EQ(nullptr, cGameDeviceMarket::getInstance());
        EXPECT_EQ(nullptr, mWindows.view(iCafeWindows::eWindow::DeviceShop))
            << "the café floor sees no shop in the way";
    }

    TEST_F(ShopOnFirstUse, APurchaseThatReopensTheShopMakesItAndSlidesItIn)
    {
        deviceShop::reopen();
        cGameDeviceMarket* shop = mShop->find();
        ASSERT_NE(nullptr, shop);
        EXPECT_TRUE(shop->isOwnVisible());
        EXPECT_EQ(static_cast<tez::cView*>(shop), mWindows.view(iCafeWindows::eWindow::DeviceShop));
        deviceShop::reopen();
        EXPECT_EQ(shop, mShop->find()) << "made once";
    }

    TEST_F(ShopOnFirstUse, MakingTheShopInTheMiddleOfAGameRemovesNoArrowAndShowsNoBoxYet)
    {
        // An arrow a tutorial step or a hint has just put up elsewhere.
        tez::cPicture* button = new tez::cPicture(mRoot);
        new cArrowEffect(mRoot, mKit, "game/tutorial/interfaceArrow.xml", button);
        ASSERT_EQ(1u, cArrowEffect::getArrows().size());

        cGameDeviceMarket* shop = tLazyAccess<cGameDeviceMarket>::obtain();
        ASSERT_NE(nullptr, shop);
        ASSERT_EQ(1u, cArrowEffect::getArrows().size());
        EXPECT_EQ(button, cArrowEffect::getArrows().begin()->second->getTargetControl());
        EXPECT_EQ(0u, shop->getCurrentGroup());
        for (tez::UInt group = 0; group < cGameDeviceMarket::GROUPS; ++group)
            for (const cDeviceBox* box : shop->getGroup(group))
                EXPECT_FALSE(box->isOwnVisible()) << box->getDevice()->mId << ": laid out only as the shop shows";
    }

    TEST_F(ShopOnFirstUse, ARulePanelsHelpMakesTheShopAndPointsAtTheBoxOnTheFurnitureGroup)
    {
        const sDeviceConfig* device = furniture();
        ASSERT_NE(nullptr, device);
        deviceShop::pointAtBox(device->mId);
        cGameDeviceMarket* shop = mShop->find();
        ASSERT_NE(nullptr, shop);
        EXPECT_EQ(deviceShop::kFurnitureGroup, shop->getCurrentGroup());
        cDeviceBox* box = shop->findDeviceBox(device->mId);
        ASSERT_NE(nullptr, box);
        ASSERT_EQ(1u, cArrowEffect::getArrows().size());
        EXPECT_EQ(box, cArrowEffect::getArrows().begin()->second->getTargetControl());
    }
}
