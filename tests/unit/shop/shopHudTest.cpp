// The device shop with the HUD and a café behind it: the end of its slide out
// puts the café back into the arranging regime unless a purchase asked to keep
// its own, the close button clears that request, and the shop's refreshes
// follow the money while it is shown.
#include "Base/cGlobalShadow.h"
#include "Base/tLazyView.h"
#include "Data/cGameDb.h"
#include "Game/cCafeRegime.h"
#include "Game/cGameProfile.h"
#include "Game/cTutorial.h"
#include "Hud/cGameMoney.h"
#include "Hud/cGameUI.h"
#include "Shop/cGameDeviceMarket.h"
#include "Windows/cCafeWindows.h"
#include "shopFixture.h"
#include "tezTestDiscard.h"

#include <gtest/gtest.h>
#include <memory>

namespace
{
    class ShopHud : public shop::test::cShopTest
    {
    protected:
        ShopHud()
        {
            mVisit.seatStanding();
            mTutorial = new cTutorial(mKit, mVisit);
            for (const auto& tip : mDb->getTutorialItems())
                mTutorial->setDone(tip.second, true);
            mShadow = new cGlobalShadow(mKit);
            mHud = new cGameUI(nullptr, mKit);
            mHud->show();
            mHud->enable();
            mVisit.seatStanding();
            mCafe = new cGameProfile(mVisit);
            mHud->attachCafe(*mCafe);
            mMoney = new cGameMoney(mRoot, mKit);
            mVisit.seatStanding();
            mShop->setMaker([this] { return makeMarket(); });
            mWindows.attach(*mShop);
            mMoney->setWindows(mWindows);
            mMarket = mShop->get();
        }

        void TearDown() override
        {
            mWindows.forgetAll();
            mShop.reset();
            tez::test::discardNow(mHud);
            mVisit.seatStanding();
            tez::test::discardNow(mCafe);
            tez::test::discardNow(mShadow);
            tez::test::discardNow(mTutorial);
            shop::test::cShopTest::TearDown();
        }

        // Shows the shop to its end, then lets it slide out to its end.
        void openAndSlideOut(tez::Bool _keepRegime)
        {
            mMarket->showAnimated(true);
            frames(60);
            ASSERT_TRUE(mMarket->isOwnEnabled());
            mMarket->setKeepRegime(_keepRegime);
            mMarket->hideAnimated();
            frames(60);
            ASSERT_FALSE(mMarket->isVisible());
        }

        cTutorial* mTutorial = nullptr;
        cGlobalShadow* mShadow = nullptr;
        cGameUI* mHud = nullptr;
        cGameProfile* mCafe = nullptr;
        cGameMoney* mMoney = nullptr;
        // The shop, made at once by its owner, and the windows the money
        // refreshes.
        std::unique_ptr<tLazyView<cGameDeviceMarket>> mShop = std::make_unique<tLazyView<cGameDeviceMarket>>();
        cCafeWindows mWindows;
        cGameDeviceMarket* mMarket = nullptr;
    };

    TEST_F(ShopHud, TheSlideOutReturnsToArrangingUnlessAPurchaseKeepsItsRegime)
    {
        mCafe->getRegime().set(2, false);
        openAndSlideOut(true);
        EXPECT_EQ(2, mCafe->getRegime().get()) << "a purchase placing its device keeps regime 2";

        mCafe->getRegime().set(0, false);
        openAndSlideOut(false);
        EXPECT_EQ(cCafeRegime::REGIME_CLOSED, mCafe->getRegime().get());

        mMarket->showAnimated(true);
        frames(60);
        EXPECT_FALSE(mMarket->getKeepRegime()) << "the end of a show clears the request";
        mMarket->setKeepRegime(true);
        mCafe->getRegime().set(2, false);
        cGameDeviceMarket::onExitButton(nullptr);
        EXPECT_FALSE(mMarket->getKeepRegime());
        frames(60);
        EXPECT_EQ(cCafeRegime::REGIME_CLOSED, mCafe->getRegime().get()) << "the close button gives up the purchase's regime";
    }

    TEST_F(ShopHud, AMoneyChangeRefreshesTheShownShopOnly)
    {
        mLog.clear();
        mMoney->setMoney(100, true);
        EXPECT_FALSE(mLog.contains("Device shop: group")) << "a hidden shop is left alone";
        mMarket->showAnimated(true);
        frames(60);
        mLog.clear();
        mMoney->addMoney(50, true);
        EXPECT_TRUE(mLog.contains("Device shop: group 0 shows"));
    }
}
