// The exterior shop: which elements it lists, locks and prices, whether a
// purchase goes through (the discounted price against the balance, money
// before crystals), how a box shows its record, and the shop made from the
// game's own layouts: its boxes, their centring and the lookup the hints use.
#include "Base/cGamePrice.h"
#include "Base/cUnion.h"
#include "Base/cMoneyButton.h"
#include "Data/cGameDb.h"
#include "Data/cPriceDiscounter.h"
#include "Data/sExterierConfig.h"
#include "Shop/cConfirmDialog.h"
#include "Shop/cExteriorShop.h"
#include "Shop/cExteriorShopItem.h"
#include "Shop/cExteriorView.h"
#include "Shop/shopStripInput.h"
#include "Shop/exteriorOffer.h"
#include "Shop/iExteriorCafe.h"
#include "shopFixture.h"
#include "tezTestUi.h"
#include "ui/views/uiMultilineText.h"
#include "ui/views/uiTextAnimButton.h"
#include "ui/views/uiPicture.h"
#include "ui/views/uiScrollBox.h"
#include "ui/views/uiTextLine.h"

#include <OISKeyboard.h>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
    // A café whose exteriors, level, purse and discounts the test sets.
    class cExteriorTestCafe : public iExteriorCafe
    {
    public:
        // The answers come straight from the fields below, so a test changes the café by assigning
        // to them between calls.
        tez::Bool isOwned(const tez::String& _id) const override { return mOwned.count(_id) > 0; }
        tez::UInt getLevel() const override { return mLevel; }
        tez::Int getMoney() const override { return mMoney; }
        tez::Int getCrystals() const override { return mCrystals; }
        // The percentage given for the Id, in whole coins as the discounter
        // counts.
        tez::Int discounted(const tez::String& _itemId, tez::Int _price) const override
        {
            const auto found = mPercent.find(_itemId);
            // An Id without an entry pays the full price. The integer division rounds the discount
            // down, not the price: 10 percent of 99 is 990 / 100 = 9, so 90 is left to pay.
            return found == mPercent.end() ? _price : _price - _price * found->second / 100;
        }

        std::set<std::string> mOwned;
        // Above the access level 4 that exteriorRecord gives, so a record is unlocked unless a
        // test lowers the level.
        tez::UInt mLevel = 10;
        tez::Int mMoney = 0;
        tez::Int mCrystals = 0;
        std::map<std::string, tez::Int> mPercent;
    };

    // A record that passes every listing condition: a first step, shown in the shop, with no
    // parent set. Each test then breaks one condition at a time. A price of 0 means that the
    // element is not sold in that currency.
    sExterierConfig exteriorRecord(tez::UInt _price, tez::UInt _crystals)
    {
        sExterierConfig record;
        record.mId = "sign";
        record.mName = "Painted sign";
        record.mDesc = "Gold on teal.";
        record.mUpgrade = 1;
        record.mPrice = _price;
        record.mCrystalPrice = _crystals;
        record.mAccessLevel = 4;
        record.mUnlockPrice = 5;
        record.mShownInShop = true;
        record.mExp = 30;
        return record;
    }

    // One row of the purchase table. setUp changes the standard record and café before anything is
    // asked, and the remaining fields are the answers expected from offerOf, judge and costOf.
    struct sPurchaseCase
    {
        const char* name;
        std::function<void(sExterierConfig&, cExteriorTestCafe&)> setUp;
        exteriorOffer::eOffer offer;
        exteriorOffer::eVerdict verdict;
        // The currency and amount are expected for refused purchases too, since costOf is asked
        // whatever the verdict.
        tez::Bool crystals;
        tez::Int price;
    };

    TEST(ExteriorOffer, ListsLocksPricesAndJudgesEachPurchase)
    {
        using namespace exteriorOffer;
        // Each row starts from a price of 100 coins, no crystal price, level 10 and an empty
        // purse. Rows that expect a refusal for another reason than money hold 1000 coins, so that
        // a lack of money cannot be what refuses them.
        const std::vector<sPurchaseCase> cases = {
            {"affordable first step", [](sExterierConfig&, cExteriorTestCafe& _c) { _c.mMoney = 100; },
             OFFER_AVAILABLE, BUY, false, 100},
            {"one coin short", [](sExterierConfig&, cExteriorTestCafe& _c) { _c.mMoney = 99; }, OFFER_AVAILABLE,
             REFUSED_UNAFFORDABLE, false, 100},
            {"already owned",
             [](sExterierConfig&, cExteriorTestCafe& _c) {
                 _c.mMoney = 1000;
                 _c.mOwned.insert("sign");
             },
             OFFER_NOT_LISTED, REFUSED_NOT_LISTED, false, 100},
            {"not for the shop",
             [](sExterierConfig& _r, cExteriorTestCafe& _c) {
                 _c.mMoney = 1000;
                 _r.mShownInShop = false;
             },
             OFFER_NOT_LISTED, REFUSED_NOT_LISTED, false, 100},
            {"upgrade of an element not owned",
             [](sExterierConfig& _r, cExteriorTestCafe& _c) {
                 // A second step is listed only once its parent is owned. The next row differs
                 // from this one just by owning "chalk", which turns the refusal into a purchase.
                 _c.mMoney = 1000;
                 _r.mUpgrade = 2;
                 _r.mUpgradeParent = "chalk";
             },
             OFFER_NOT_LISTED, REFUSED_NOT_LISTED, false, 100},
            {"upgrade of an owned element",
             [](sExterierConfig& _r, cExteriorTestCafe& _c) {
                 _c.mMoney = 1000;
                 _r.mUpgrade = 2;
                 _r.mUpgradeParent = "chalk";
                 _c.mOwned.insert("chalk");
             },
             OFFER_AVAILABLE, BUY, false, 100},
            {"below the access level",
             [](sExterierConfig&, cExteriorTestCafe& _c) {
                 _c.mMoney = 1000;
                 // One below the access level of 4. The element is still offered, as locked,
                 // unlike the rows above where it is not listed at all.
                 _c.mLevel = 3;
             },
             OFFER_LOCKED, REFUSED_LOCKED, false, 100},
            {"30 percent off, the discounted price held",
             [](sExterierConfig&, cExteriorTestCafe& _c) {
                 // 100 less 30 percent is 70, which is exactly the balance: a purchase that
                 // empties the purse goes through. The next row holds 69 and is refused, so the
                 // two together fix the boundary at the discounted price and not at 100.
                 _c.mMoney = 70;
                 _c.mPercent["sign"] = 30;
             },
             OFFER_AVAILABLE, BUY, false, 70},
            {"30 percent off, a coin short of it",
             [](sExterierConfig&, cExteriorTestCafe& _c) {
                 _c.mMoney = 69;
                 _c.mPercent["sign"] = 30;
             },
             OFFER_AVAILABLE, REFUSED_UNAFFORDABLE, false, 70},
            {"10 percent off 99 takes 9",
             [](sExterierConfig& _r, cExteriorTestCafe& _c) {
                 // Checks the rounding: 9.9 coins off become 9, so the price is 90. Rounding the
                 // discount up to 10 would give 89 and fail the price check.
                 _r.mPrice = 99;
                 _c.mMoney = 90;
                 _c.mPercent["sign"] = 10;
             },
             OFFER_AVAILABLE, BUY, false, 90},
            {"both prices: money wins, no crystals needed",
             [](sExterierConfig& _r, cExteriorTestCafe& _c) {
                 // The café holds no crystals here, so a judgement that looked at the crystal
                 // price as well would refuse.
                 _r.mCrystalPrice = 10;
                 _c.mMoney = 100;
             },
             OFFER_AVAILABLE, BUY, false, 100},
            {"crystals only, held",
             [](sExterierConfig& _r, cExteriorTestCafe& _c) {
                 // Without a money price the cost is counted in crystals, and holding exactly 6 is
                 // enough.
                 _r.mPrice = 0;
                 _r.mCrystalPrice = 6;
                 _c.mCrystals = 6;
             },
             OFFER_AVAILABLE, BUY, true, 6},
            {"crystals only, money is no use",
             [](sExterierConfig& _r, cExteriorTestCafe& _c) {
                 _r.mPrice = 0;
                 _r.mCrystalPrice = 6;
                 // One crystal short, with plenty of coins: the balance compared must be the one
                 // of the cost's own currency.
                 _c.mCrystals = 5;
                 _c.mMoney = 100000;
             },
             OFFER_AVAILABLE, REFUSED_UNAFFORDABLE, true, 6},
            {"no price at all",
             [](sExterierConfig& _r, cExteriorTestCafe& _c) {
                 // With neither price set the element is still listed, but the verdict has to be
                 // its own refusal. Compared as a plain cost of 0 it would be affordable to anyone
                 // and be given away.
                 _r.mPrice = 0;
                 _c.mMoney = 100;
             },
             OFFER_AVAILABLE, REFUSED_NO_PRICE, false, 0},
        };
        for (const sPurchaseCase& c : cases)
        {
            SCOPED_TRACE(c.name);
            // A fresh record and café for each row, so that what one setUp changes cannot reach
            // the next.
            sExterierConfig record = exteriorRecord(100, 0);
            cExteriorTestCafe cafe;
            c.setUp(record, cafe);
            EXPECT_EQ(offerOf(record, cafe), c.offer);
            // The verdict's name is printed on failure, as the enum alone would show only a
            // number.
            EXPECT_EQ(judge(record, cafe), c.verdict) << verdictName(judge(record, cafe));
            const sCost cost = costOf(record, cafe);
            EXPECT_EQ(cost.mCrystals, c.crystals);
            EXPECT_EQ(cost.mPrice, c.price);
        }
    }

    // Sets just what decides the facade: the Id, the place in an upgrade chain and the flag for
    // being shown once bought. Prices and levels keep their defaults.
    sExterierConfig facadeRecord(const char* _id, tez::UInt _upgrade, const char* _parent, tez::Bool _shownBought)
    {
        sExterierConfig record;
        record.mId = _id;
        record.mUpgrade = _upgrade;
        record.mUpgradeParent = _parent;
        record.mIsShownBought = _shownBought;
        return record;
    }

    TEST(ExteriorFacade, ShowsWhatTheCafeOwnsAndAnOwnedUpgradeReplacesItsParent)
    {
        // Three awnings in a chain, a sign and a scaffold that shows only
        // until it is bought (its flag clear).
        const std::vector<sExterierConfig> records = {
            facadeRecord("awning0", 1, "", true),        facadeRecord("awning1", 2, "awning0", true),
            facadeRecord("awning2", 3, "awning1", true), facadeRecord("sign", 1, "", true),
            facadeRecord("scaffold", 1, "", false),
        };
        // Each pair is the set of owned Ids and the set of pictures expected. Owning awning0 and
        // awning1 shows awning1 alone, because the owned upgrade takes its parent's place; owning
        // all three leaves awning2. The scaffold works the other way round: it is in each row
        // until the last, where it is owned and disappears.
        const std::vector<std::pair<std::set<std::string>, std::set<std::string>>> cases = {
            {{}, {"scaffold"}},
            {{"awning0"}, {"awning0", "scaffold"}},
            {{"awning0", "awning1"}, {"awning1", "scaffold"}},
            {{"awning0", "awning1", "awning2", "sign"}, {"awning2", "sign", "scaffold"}},
            {{"awning0", "scaffold"}, {"awning0"}},
        };
        for (const auto& [owned, shown] : cases)
        {
            cExteriorTestCafe cafe;
            cafe.mOwned = owned;
            const std::set<tez::String> pictures = exteriorOffer::facadePictures(records, cafe);
            // The result is copied into a set of std::string to compare with the expected one, so
            // the order in which pictures were found does not matter.
            EXPECT_EQ(std::set<std::string>(pictures.begin(), pictures.end()), shown)
                << "owning " << ::testing::PrintToString(owned);
        }
    }

    // Every child of an exterior box, around the box's centre (0, 0).
    const char* const kExteriorItemLayout =
        "<Item Visible='1' Enable='1' Picture='box.png' Position='0 0' Size='140 194'"
        " UnlockTextFmt='Level {0}' MoneyButton='buy_money.png' StarButton='buy_star.png'"
        " InactiveColor='0.5 0.5 0.5 1'>"
        "<New Visible='0' Enable='1' Picture='new.png' Position='-50 -78' Size='38 38'/>"
        "<Name Visible='1' Enable='1' Localized='0' Position='0 -72' Size='118 34'/>"
        "<InfoButton Visible='1' Enable='1' Picture='info.png' Position='52 -78' Size='26 26'/>"
        "<Icon Visible='1' Enable='1' Picture='blank.png' Position='0 -12' Size='100 100'/>"
        "<LockIcon Visible='0' Enable='1' Picture='lock.png' Position='40 20' Size='34 40'/>"
        "<UnlockText Visible='0' Enable='1' Localized='0' Position='0 50' Size='124 20'/>"
        "<UnlockPrice Visible='0' Enable='1' Localized='0' GrayTextColor='FF808080' NormalTextColor='FF204060' Position='0 74'/>"
        "<BuyButton Visible='0' Enable='1' Picture='buy_money.png' Position='0 74' Size='112 34'/>"
        "<MonetPrice Visible='0' Enable='1' Localized='0' GrayTextColor='FF808080' NormalTextColor='FF204060' Position='0 74'/>"
        "<CrystalPrice Visible='0' Enable='1' Localized='0' GrayTextColor='FF808080' NormalTextColor='FF204060' Position='0 48'/>"
        "</Item>";

    class ExteriorShopBox : public shop::test::cShopTest
    {
    protected:
        // The box is given the record by pointer, so the caller's record must outlive its use. One
        // test relies on this by changing the record after the box is made. The layout element is
        // released when this function returns, after loadXML has read it.
        cExteriorShopItem* makeItem(const sExterierConfig* _record)
        {
            const std::unique_ptr<tez::cXml> element = tez::test::layout(kExteriorItemLayout);
            cExteriorShopItem* item = new cExteriorShopItem(mRoot, mKit, _record);
            item->loadXML(element.get());
            return item;
        }
    };

    TEST_F(ExteriorShopBox, LockedBoxShowsTheLevelAndTheUnlockPriceGreyedAgainstTheCrystals)
    {
        const sExterierConfig record = exteriorRecord(800, 0);
        cExteriorShopItem* item = makeItem(&record);
        cExteriorTestCafe cafe;
        // Level 3 against the record's access level 4 locks the box. The 800 coins of the record
        // must then stay hidden, and only the unlock price is shown.
        cafe.mLevel = 3;
        cafe.mCrystals = 4;
        cafe.mPercent["sign"] = 20;
        ASSERT_TRUE(item->updateContent(cafe));
        EXPECT_TRUE(item->getLockIcon()->isOwnVisible());
        EXPECT_TRUE(item->getUnlockText()->isOwnVisible());
        EXPECT_EQ(item->getUnlockText()->getString().asUTF8(), "Level 4");
        EXPECT_FALSE(item->getBuyButton()->isOwnVisible());
        EXPECT_FALSE(item->getMoneyPrice()->isOwnVisible());
        EXPECT_FALSE(item->getCrystalPrice()->isOwnVisible());
        // 5 crystals less 20 percent is 4: held, so not grey.
        ASSERT_TRUE(item->getUnlockPrice()->isOwnVisible());
        EXPECT_EQ(item->getUnlockPrice()->getString().asUTF8(), "4");
        EXPECT_EQ(item->getUnlockPrice()->getColor(), item->getUnlockPrice()->getNormalTextColor());
        // One crystal fewer than the discounted 4 turns the price grey. The colour is worked out
        // in updateContent, so the box has to be updated again after the purse changes.
        cafe.mCrystals = 3;
        item->updateContent(cafe);
        EXPECT_EQ(item->getUnlockPrice()->getColor(), item->getUnlockPrice()->getGrayTextColor());
        EXPECT_EQ(item->getIcon()->getColor(), item->getInactiveColor());
    }

    TEST_F(ExteriorShopBox, AvailableBoxShowsBothDiscountedPricesGreyedAgainstThePurse)
    {
        const sExterierConfig record = exteriorRecord(1000, 10);
        cExteriorShopItem* item = makeItem(&record);
        cExteriorTestCafe cafe;
        // 1000 less 10 percent is 900, one coin more than the café has, while 10 crystals less 10
        // percent is 9, just what it has. The two labels therefore need different colours, which
        // shows that each price is compared with its own balance.
        cafe.mMoney = 899;
        cafe.mCrystals = 9;
        cafe.mPercent["sign"] = 10;
        ASSERT_TRUE(item->updateContent(cafe));
        EXPECT_FALSE(item->getLockIcon()->isOwnVisible());
        EXPECT_FALSE(item->getUnlockText()->isOwnVisible());
        EXPECT_FALSE(item->getUnlockPrice()->isOwnVisible());
        EXPECT_TRUE(item->getBuyButton()->isOwnVisible());
        // The button stays enabled although the money price is out of reach, so a grey price does
        // not block the press.
        EXPECT_TRUE(item->getBuyButton()->isOwnEnabled());
        ASSERT_TRUE(item->getMoneyPrice()->isOwnVisible());
        ASSERT_TRUE(item->getCrystalPrice()->isOwnVisible());
        EXPECT_EQ(item->getMoneyPrice()->getString().asUTF8(), "900");
        EXPECT_EQ(item->getCrystalPrice()->getString().asUTF8(), "9");
        EXPECT_EQ(item->getMoneyPrice()->getColor(), item->getMoneyPrice()->getGrayTextColor());
        EXPECT_EQ(item->getCrystalPrice()->getColor(), item->getCrystalPrice()->getNormalTextColor());
        // The buy button still carries the full money price.
        EXPECT_EQ(item->getBuyButton()->getPrice(), 1000);
        // The missing coin arrives: a balance equal to the price counts as enough, and the label
        // returns to its normal colour.
        cafe.mMoney = 900;
        item->updateContent(cafe);
        EXPECT_EQ(item->getMoneyPrice()->getColor(), item->getMoneyPrice()->getNormalTextColor());
        EXPECT_EQ(item->getIcon()->getColor(), item->getActiveColor());
    }

    TEST_F(ExteriorShopBox, OwnedOrHiddenRecordsAreNotListed)
    {
        sExterierConfig record = exteriorRecord(100, 0);
        cExteriorShopItem* item = makeItem(&record);
        cExteriorTestCafe cafe;
        cafe.mOwned.insert("sign");
        // A false answer from updateContent means that the element has no place in the strip.
        EXPECT_FALSE(item->updateContent(cafe));
        cafe.mOwned.clear();
        // The owned Id was cleared first, so the hidden flag is the only reason left. The box sees
        // the change through its pointer to the record.
        record.mShownInShop = false;
        EXPECT_FALSE(item->updateContent(cafe));
    }

    using ExteriorShopWindow = shop::test::cShopTest;

    TEST_F(ExteriorShopWindow, MadeFromTheGamesLayoutsWithABoxPerElementCentredAndFoundById)
    {
        // The shop has to be built before the instances are asked for. From then on the shop, its
        // confirmation dialog and its facade view are all expected to exist, with the shop itself
        // still hidden.
        cExteriorShop* shop = new cExteriorShop(mRoot, mKit);
        ASSERT_EQ(cExteriorShop::getInstance(), shop);
        ASSERT_NE(cConfirmDialog::getInstance(), nullptr);
        ASSERT_NE(shop->getExteriorView(), nullptr);
        EXPECT_FALSE(shop->isShown());
        // Boxes are made for all elements, listed or not; those not on offer are merely invisible,
        // so a later purchase or level does not need new boxes.
        ASSERT_EQ(shop->getItems().size(), mDb->getExteriers().size());
        EXPECT_GT(shop->getBoxOffset(), 0);

        // With no café running, nothing is owned and the player is below
        // every element's level: the first steps the shop offers show locked.
        shop->updateContent();
        // The expected count is taken from the database instead of being written down, so it
        // follows the game's data. Later upgrade steps are left out because their parents are not
        // owned.
        tez::Int expected = 0;
        for (const sExterierConfig& record : mDb->getExteriers())
            if (record.mShownInShop && record.mUpgrade == 1)
                ++expected;
        // Guards for the checks below: with no box at all the loops would pass without testing
        // anything, and with more boxes than slots the row would scroll instead of being centred.
        ASSERT_GT(expected, 0);
        ASSERT_LE(expected, shop->getVisibleSlots());
        EXPECT_EQ(shop->getListedCount(), expected);
        EXPECT_FALSE(shop->getNoPicture()->isOwnVisible());

        // Fewer boxes than slots stand centred, BoxOffset apart.
        std::vector<tez::Float> xs;
        for (cExteriorShopItem* item : shop->getItems())
            if (item->isOwnVisible())
            {
                EXPECT_TRUE(item->getLockIcon()->isOwnVisible()) << item->getRecord()->mId;
                // Collected in item order, which must also be the order from left to right for the
                // spacing check to hold.
                xs.push_back(item->getPosition().x);
            }
        ASSERT_EQ(tez::Int(xs.size()), expected);
        for (size_t i = 1; i < xs.size(); ++i)
            EXPECT_FLOAT_EQ(xs[i] - xs[i - 1], shop->getBoxOffset());
        // The position is the centre of the window, so half the width leads to its left edge. The
        // space left beside the row is split evenly: if the boxes were 150 apart, three of them on
        // a screen 1024 wide would start (1024 - 450) / 2 = 287 from the origin.
        const tez::Float left = shop->getPosition().x - shop->getSize().x / 2;
        const tez::Float row = shop->getBoxOffset() * tez::Float(expected);
        EXPECT_FLOAT_EQ(xs.front(), left + shop->getOrigin().x + (shopStripInput::screenWidth() - row) / 2);

        // The hints' lookup, and a scroll that keeps a short row still.
        const cExteriorShopItem* bench = shop->findItem("bench");
        ASSERT_NE(bench, nullptr);
        EXPECT_EQ(bench->getRecord()->mId, "bench");
        // An unknown Id gives null, so callers have to check the answer before using it.
        EXPECT_EQ(shop->findItem("no_such_element"), nullptr);
        shop->scrollToItem("bench");
        // The whole row fits, so there is nowhere to scroll to, and asking for an element leaves
        // the offset at 0.
        EXPECT_EQ(shop->getScrollOffset(), 0);
        EXPECT_TRUE(shop->isOwnVisible());
    }

    TEST_F(ExteriorShopWindow, FacadeHasAPictureForEveryElementAndParent)
    {
        new cExteriorShop(mRoot, mKit);
        const cExteriorView* view = cExteriorShop::getInstance()->getExteriorView();
        for (const sExterierConfig& record : mDb->getExteriers())
        {
            // An element without a picture in the facade layout could be bought but never be seen,
            // so a new record in the game's data needs a matching picture. The Id is printed to
            // tell which one lacks it.
            EXPECT_NE(view->getSubPicture(tez::UTFString(record.mId)), nullptr) << record.mId;
            if (!record.mUpgradeParent.empty())
            {
                EXPECT_NE(view->getSubPicture(tez::UTFString(record.mUpgradeParent)), nullptr) << record.mId;
            }
        }
    }

    // Returns a reference, because the dialog test compares the record's address with the one the
    // dialog holds. An unknown Id throws, which fails the test at once rather than going on with a
    // wrong record.
    const sExterierConfig& gameExterior(const cGameDb& _db, const std::string& _id)
    {
        for (const sExterierConfig& record : _db.getExteriers())
            if (record.mId == _id)
                return record;
        throw std::runtime_error("no exterior " + _id);
    }

    TEST_F(ExteriorShopWindow, ConfirmationAsksTheDiscountedPriceMoneyBeforeCrystalsAndEscapeClosesIt)
    {
        // A clock that stands still: the discount never runs out.
        cPriceDiscounter discounter([] { return int64_t(1000); });
        // Nothing here hands the discounter to the shop or the dialog, yet the 280 coins expected
        // below depend on it. It must therefore stay alive until the dialog has been asked.
        discounter.addDiscountItem(discounter.makeDiscountItem("flower_boxes", 30, 3600));
        new cExteriorShop(mRoot, mKit);
        cConfirmDialog* dialog = cConfirmDialog::getInstance();
        ASSERT_NE(dialog, nullptr);

        // The three prices work out as 400 - 400 * 30 / 100 = 280 coins, 6 crystals with no money
        // price, and 2500 coins where a crystal price exists too but is passed over.
        struct sAsked
        {
            const char* id;
            tez::Int price;
            tez::Bool crystals;
        };
        // The flower boxes cost 400 less 30 percent; the bench only crystals;
        // the grand canopy both, paid in money.
        for (const sAsked& asked : {sAsked{"flower_boxes", 280, false}, sAsked{"bench", 6, true},
                                    sAsked{"awning2", 2500, false}})
        {
            SCOPED_TRACE(asked.id);
            const sExterierConfig& record = gameExterior(*mDb, asked.id);
            // The same dialog is filled three times, going from coins to crystals and back, so a
            // currency or text left over from the previous element would be noticed.
            dialog->setContent(&record);
            EXPECT_EQ(dialog->getRecord(), &record);
            EXPECT_EQ(dialog->getPrice(), asked.price);
            EXPECT_EQ(dialog->isCrystalPrice(), asked.crystals);
            EXPECT_EQ(dialog->getPriceLabel()->getString().asUTF8(), std::to_string(asked.price));
            EXPECT_EQ(dialog->getNameText()->getString().asUTF8(), record.mName);
        }

        dialog->show();
        dialog->enable();
        // The key is consumed but does nothing: the dialog stays idle. That keeps keys from
        // reaching what lies under it while a purchase is being confirmed.
        EXPECT_TRUE(mRouter.keyPressed(OIS::KeyEvent(nullptr, OIS::KC_A, 0))) << "every key is the dialog's";
        EXPECT_EQ(dialog->getTransformState(), cUnion::TRANSFORM_IDLE);
        mRouter.keyPressed(OIS::KeyEvent(nullptr, OIS::KC_ESCAPE, 0));
        // Escape only begins the hiding. The dialog becomes invisible once the frames run below
        // have finished the movement, so the state is checked first and the visibility after.
        EXPECT_EQ(dialog->getTransformState(), cUnion::TRANSFORM_HIDING);
        frames(64);
        EXPECT_FALSE(dialog->isOwnVisible());
    }

    TEST_F(ExteriorShopWindow, TakesThePointersPressReleaseAndMoveOnlyWhileEnabled)
    {
        cExteriorShop* shop = new cExteriorShop(mRoot, mKit);
        shop->show();
        // The order covers a disable before any enable, an enable repeated, and one disable after
        // two enables. That last one must remove all three handlers, so enabling may not be
        // counted.
        for (const bool enabled : {false, true, true, false})
        {
            SCOPED_TRACE(enabled);
            if (enabled)
                shop->enable();
            else
                shop->disable();
            EXPECT_EQ(enabled, mRouter.isMousePressBinded(shop, &cExteriorShop::onMousePressed));
            EXPECT_EQ(enabled, mRouter.isMouseReleaseBinded(shop, &cExteriorShop::onMouseReleased));
            EXPECT_EQ(enabled, mRouter.isMouseMoveBinded(shop, &cExteriorShop::onMouseMoved));
        }
    }

    // Six more first steps the shop lists from level 0: with the shipped ones
    // the strip runs past the screen.
    void addExteriors(cGameDb& _db)
    {
        // The records go through the same XML loading as the game's data. This has to happen
        // before the shop is made, since it creates its boxes from the database when it is built.
        std::string xml = "<GameDb><ExterierList>";
        // Access level 0 and no parent make the six, extra0 to extra5, available even without a
        // café running, while the shipped elements appear locked.
        for (int i = 0; i < 6; ++i)
            xml += "<Exterier Id='extra" + std::to_string(i)
                   + "' Name='Extra' Desc='More' Price='10' CrysltalPrice='0' Upgrade='1' UnlockPrice='0'"
                     " AccessLevel='0' MaxCount='1' IsShownBought='true' Exp='0' isBoughtOnstart='0'"
                     " ShownInShop='true'><Icon Picture='blank.png' Size='100 100'/></Exterier>";
        xml += "</ExterierList></GameDb>";
        _db.loadXML(*tez::test::layout(xml));
    }

    TEST_F(ExteriorShopWindow, AnOverflowingStripScrollsByTheWheelAndByTheScrollBarWithoutADrag)
    {
        addExteriors(*mDb);
        cExteriorShop* shop = new cExteriorShop(mRoot, mKit);
        shop->show();
        shop->enable();
        const tez::Float box = shop->getBoxOffset();
        // The strip's length less the screen's width is the furthest it can scroll; at that offset
        // the last box touches the right end.
        const tez::Float limit = box * tez::Float(shop->getListedCount()) - shopStripInput::screenWidth();
        // The wheel steps below go as far as two boxes, so the limit must lie beyond that or the
        // expected offsets would be cut short.
        ASSERT_GT(limit, 2 * box) << shop->getListedCount() << " boxes";
        tez::cScrollBox* bar = shop->getScroll();
        ASSERT_TRUE(bar->isOwnVisible()) << "the bar shows under an overflowing strip";
        const int y = int(shop->getPosition().y);

        // Down towards the end, up towards the start, a box a step however
        // many notches it carries; never past either end.
        const struct
        {
            // Negative notches go towards the end of the strip. Starting from 0, the offsets are
            // one box, two boxes, then back to one although three notches came at once, then 0,
            // still 0 when pushed past the start, and one box again.
            int notches;
            float offset;
        } steps[] = {{-1, box}, {-1, 2 * box}, {3, box}, {1, 0.0f}, {1, 0.0f}, {-1, box}};
        for (const auto& step : steps)
        {
            SCOPED_TRACE(step.offset);
            wheel(500, y, step.notches);
            EXPECT_FLOAT_EQ(step.offset, shop->getScrollOffset());
            EXPECT_FLOAT_EQ(step.offset, bar->getValue()) << "the bar follows";
            // Turning the wheel must not be taken for holding the strip, which would start a drag
            // with the next move.
            EXPECT_FALSE(shop->isPressed());
        }
        // Turns the wheel more often than needed, so that the stop at the end is tested too. With
        // boxes of 100 and a limit of 350 it makes five turns from 100: 200, 300, 350, 350, 350.
        for (int i = 0; i * box < limit + box; ++i)
            wheel(500, y, -1);
        EXPECT_FLOAT_EQ(limit, shop->getScrollOffset());
        // The log gives whole numbers, so both values are cut to int in the same way. The message
        // looked for is that of a stop at one box, which the steps above reached.
        const std::string wheeled = "Exterior shop: wheel scrolled the strip to " + std::to_string(int(box)) + " of "
                                    + std::to_string(int(limit));
        EXPECT_TRUE(mLog.contains(wheeled)) << wheeled;

        // A press on the track brings the strip there and holds the bar,
        // not the strip; the bar's drag ends at the release.
        const float trackLeft = bar->getPosition().x - bar->getSize().x / 2;
        const float trackLength = bar->getSize().x;
        // A quarter of the way along, cut to a whole pixel. The expected offset below is computed
        // from this pixel and not from the exact quarter, so the cut causes no error.
        const int onTrack = int(trackLeft + trackLength / 4);
        const int trackY = int(bar->getPosition().y);
        frames(1);
        press(onTrack, trackY);
        EXPECT_FALSE(shop->isPressed()) << "the scroll bar is not the strip";
        EXPECT_TRUE(bar->isDragging());
        frames(1);
        // The offset is in proportion to the place on the track: the left end stands for 0 and the
        // right end for the limit, so this press lands near a quarter of the limit.
        EXPECT_NEAR(limit * (float(onTrack) - trackLeft) / trackLength, shop->getScrollOffset(), 0.01f);
        // Far to the left of the track and below it. The bar keeps hold of the pointer outside its
        // own area, and the offset stops at 0 instead of turning negative.
        move(-500, trackY + 40);
        frames(1);
        EXPECT_FLOAT_EQ(0.0f, shop->getScrollOffset()) << "never before its start";
        EXPECT_FALSE(shop->isDragging());
        // Released away from the bar, where it must still let go; otherwise later moves would go
        // on scrolling the strip.
        release(-500, trackY + 40);
        EXPECT_FALSE(bar->isDragging());
        EXPECT_TRUE(mLog.contains("Exterior shop: scroll bar moved the strip to 0 of " + std::to_string(int(limit))));
    }
}
