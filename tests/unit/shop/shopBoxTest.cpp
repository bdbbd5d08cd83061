// What an item box of the device shop offers: the rules that hide a record
// (styles, counts, upgrades), the locked look with its level and unlock
// price, the unlocked prices less the discounts and greyed against the
// player's purse, and the "New" picture that is seen once.
#include "Base/cGamePrice.h"
#include "Base/cMoneyButton.h"
#include "Data/sDeviceConfig.h"
#include "Hud/cGameMoney.h"
#include "Shop/cAMachineBox.h"
#include "Shop/cDeviceMarketTip.h"
#include "shopFixture.h"
#include "tezTestDiscard.h"
#include "ui/views/uiMultilineText.h"
#include "ui/views/uiPicture.h"
#include "ui/views/uiTextAnimButton.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
    using shop::test::cFakeCafe;

    // The records of one case: the one the box shows, its parent and a
    // style the café may have applied.
    struct sRecords
    {
        // The base record costs 200 money, may stand twice and needs level 7. Each case changes
        // just what its rule is about, so an expected "200" or "Level 7" further down comes from
        // here.
        sRecords()
        {
            parent.mId = "espresso_basic";
            parent.mMaxCount = 2;
            device.mId = "espresso_twin";
            device.mName = "Twin espresso";
            device.mDesc = "Two groups.";
            device.mPrice = 200;
            device.mMaxCount = 2;
            device.mAccessLevel = 7;
        }
        // A case may point device.mParent at this member. The pointer holds as long as the struct
        // stays in place; a copy of sRecords would still point into the old one, so it is handed
        // around by reference.
        sDeviceConfig parent;
        sDeviceConfig device;
    };

    // One row of the table: how to prepare the records and the café, and how the box must look
    // afterwards. Rows are filled by position, so a field added in the middle shifts the values of
    // the rows below; new fields belong at the end, with a default.
    struct sBoxCase
    {
        const char* name;
        // Runs on fresh records and a fresh café before the box is built, so no row sees what
        // another one left behind.
        std::function<void(sRecords&, cFakeCafe&)> setup;
        // The result expected from updateContent. When it is false the remaining fields are not
        // looked at, which is why hidden rows stop here.
        bool shown;
        // Of a shown box: "" for a hidden label.
        bool locked = false;
        std::string money = "";
        // Read only when the matching text is not empty, since a hidden label is not checked for
        // colour.
        bool moneyGrey = false;
        std::string crystals = "";
        bool crystalsGrey = false;
        std::string unlock = "";
        bool unlockGrey = false;
        // Compared only for an unlocked box; a locked row can leave the default, as its buy button
        // must be hidden.
        std::string buyPicture = "buy_money.png";
    };

    // Puts the record's id among the café's unlocked ones. A case that skips this call gets the
    // locked look.
    void unlocked(sRecords& _records, cFakeCafe& _cafe)
    {
        _cafe.mUnlocked.insert(_records.device.mId);
    }

    const std::vector<sBoxCase> kBoxCases = {
        {"money covers exactly the discounted price",
         [](sRecords& r, cFakeCafe& c) { unlocked(r, c); c.mDiscounts.insert({"espresso_twin", 25}); c.mMoney = 150; },
         true, false, "150", false},
        {"one coin less greys the price",
         [](sRecords& r, cFakeCafe& c) { unlocked(r, c); c.mDiscounts.insert({"espresso_twin", 25}); c.mMoney = 149; },
         true, false, "150", true},
        {"a discount for another record changes nothing",
         [](sRecords& r, cFakeCafe& c) { unlocked(r, c); c.mDiscounts.insert({"tea", 50}); c.mMoney = 1000; },
         true, false, "200", false},
        {"discounts adding up past 100 percent make it free",
         [](sRecords& r, cFakeCafe& c) {
             // Two entries under one id are added up: 60 + 60 = 120 percent, which the café caps
             // at 100, so 200 - 200 * 100 / 100 leaves 0. The price is still shown, as "0" and not
             // grey.
             unlocked(r, c);
             c.mDiscounts.insert({"espresso_twin", 60});
             c.mDiscounts.insert({"espresso_twin", 60});
         },
         true, false, "0", false},
        {"both prices show both labels on the crystal button",
         [](sRecords& r, cFakeCafe& c) {
             // Money covers its price (500 against 200) while crystals fall one short (4 against
             // 5), so the two labels must be greyed independently.
             unlocked(r, c);
             r.device.mCrystalPrice = 5;
             c.mMoney = 500;
             c.mCrystals = 4;
         },
         true, false, "200", false, "5", true, "", false, "buy_star.png"},
        {"a crystal price alone hides the money label",
         [](sRecords& r, cFakeCafe& c) {
             unlocked(r, c);
             // A price of 0 in the record hides the label, unlike a price that discounts bring
             // down to 0, which is shown.
             r.device.mPrice = 0;
             r.device.mCrystalPrice = 5;
             c.mCrystals = 5;
         },
         true, false, "", false, "5", false, "", false, "buy_star.png"},
        {"locked with an unlock price the player cannot pay",
         [](sRecords& r, cFakeCafe& c) {
             // The discount applies to the unlock price as well: 10 - 10 * 20 / 100 = 8, and 7
             // crystals do not cover it, hence grey.
             r.device.mUnblockPrice = 10;
             c.mDiscounts.insert({"espresso_twin", 20});
             c.mCrystals = 7;
         },
         true, true, "", false, "", false, "8", true},
        {"locked without an unlock price", [](sRecords&, cFakeCafe&) {}, true, true},
        {"a style already applied is hidden",
         [](sRecords& r, cFakeCafe& c) {
             unlocked(r, c);
             r.device.mStyleType = 1;
             r.device.mParent = &r.parent;
             // The slot holds the record's own id, so there is nothing left to buy.
             c.mStyles[iShopCafe::STYLE_TABLE2] = "espresso_twin";
         },
         false},
        {"furniture of a style the café does not have is hidden",
         [](sRecords& r, cFakeCafe& c) {
             unlocked(r, c);
             r.device.mStyle = "bar_style1";
             // The record belongs to bar_style1 while the bar is in bar_style0; the two strings
             // must match for the piece to be offered.
             c.mStyles[iShopCafe::STYLE_BAR] = "bar_style0";
         },
         false},
        {"furniture of the current style is offered",
         [](sRecords& r, cFakeCafe& c) {
             unlocked(r, c);
             r.device.mStyle = "bar_style1";
             // The purse is left unfilled in this case, so the offered price of 200 is expected in
             // grey. The other offered rows without money do the same.
             c.mStyles[iShopCafe::STYLE_BAR] = "bar_style1";
         },
         true, false, "200", true},
        {"placed MaxCount times it is hidden",
         [](sRecords& r, cFakeCafe& c) { unlocked(r, c); c.mPlaced["espresso_twin"] = 2; }, false},
        {"placed MaxCount times with ShowThanMax it is offered",
         [](sRecords& r, cFakeCafe& c) {
             unlocked(r, c);
             r.device.mShowThanMax = true;
             // The same count as in the case above, equal to mMaxCount, so the flag alone makes
             // the difference.
             c.mPlaced["espresso_twin"] = 2;
         },
         true, false, "200", true},
        {"an upgrade waits while a parent is missing",
         [](sRecords& r, cFakeCafe& c) {
             unlocked(r, c);
             r.device.mParent = &r.parent;
             // The parent's mMaxCount is 2 and one is placed, so one parent is still missing.
             c.mPlaced["espresso_basic"] = 1;
         },
         false},
        {"an upgrade is offered once every parent stands",
         [](sRecords& r, cFakeCafe& c) {
             unlocked(r, c);
             r.device.mParent = &r.parent;
             // Both parents stand, 2 of 2, and the device itself has not been placed yet.
             c.mPlaced["espresso_basic"] = 2;
         },
         true, false, "200", true},
        {"a style without a parent is hidden",
         [](sRecords& r, cFakeCafe& c) {
             unlocked(r, c);
             // mParent stays unset here. The next two cases set it and differ only in what the
             // style slot holds.
             r.device.mStyleType = 2;
         },
         false},
        {"a style whose parent is not applied is hidden",
         [](sRecords& r, cFakeCafe& c) {
             unlocked(r, c);
             r.device.mStyleType = 2;
             r.device.mParent = &r.parent;
             c.mStyles[iShopCafe::STYLE_TABLE4] = "something_else";
         },
         false},
        {"a style after the applied one is offered",
         [](sRecords& r, cFakeCafe& c) {
             unlocked(r, c);
             r.device.mStyleType = 2;
             r.device.mParent = &r.parent;
             // The slot names the parent's id, which makes this record the next step after the
             // applied style.
             c.mStyles[iShopCafe::STYLE_TABLE4] = "espresso_basic";
         },
         true, false, "200", true},
        {"a piece in the sofas' current style is offered",
         [](sRecords& r, cFakeCafe& c) {
             unlocked(r, c);
             r.device.mStyle = "sofa_style_0";
             c.mStyles[iShopCafe::STYLE_SOFA] = "sofa_style_0";
         },
         true, false, "200", true},
        {"a record with an upgraded device standing is hidden",
         [](sRecords& r, cFakeCafe& c) { unlocked(r, c); c.mUpgraded.insert("espresso_twin"); }, false},
    };

    class ShopBox : public shop::test::cShopTest
    {
    };

    // Walks the table with a new café and a new box per row, and checks the parts of the box
    // against the row. The trace puts the row's name into a failure message, as the line numbers
    // are the same for all rows.
    TEST_F(ShopBox, OffersAndPricesEachRecordByTheCafesState)
    {
        for (const sBoxCase& c : kBoxCases)
        {
            SCOPED_TRACE(c.name);
            sRecords records;
            cFakeCafe cafe;
            c.setup(records, cafe);
            cAMachineBox* box = makeBox(&records.device);
            // Fatal on purpose: the checks below make no sense when the box disagrees on being
            // offered. It leaves the whole test, so the rows after a failing one are not run.
            ASSERT_EQ(c.shown, bool(box->updateContent(cafe)));
            if (c.shown)
            {
                EXPECT_EQ("Twin espresso", box->getName()->getString().asUTF8());
                EXPECT_EQ(c.locked, box->getLockIcon()->isOwnVisible());
                EXPECT_EQ(c.locked, box->getUnlockText()->isOwnVisible());
                EXPECT_EQ(!c.locked, box->getBuyButton()->isOwnVisible());
                EXPECT_EQ(c.locked ? box->getInactiveColor() : box->getActiveColor(), box->getIcon()->getColor());
                // The three labels follow the same rules, so one loop checks them. The texts are
                // references into the row, which outlives this array.
                const struct
                {
                    cGamePrice* label;
                    const std::string& text;
                    bool grey;
                } labels[] = {{box->getMoneyPrice(), c.money, c.moneyGrey},
                              {box->getCrystalPrice(), c.crystals, c.crystalsGrey},
                              {box->getUnlockPrice(), c.unlock, c.unlockGrey}};
                for (const auto& label : labels)
                {
                    EXPECT_EQ(!label.text.empty(), label.label->isOwnVisible()) << label.text;
                    // The text and colour of a hidden label are left open, so a row does not have
                    // to state them.
                    if (label.text.empty())
                        continue;
                    EXPECT_EQ(label.text, label.label->getString().asUTF8());
                    EXPECT_EQ(label.grey ? label.label->getGrayTextColor() : label.label->getNormalTextColor(),
                              label.label->getColor());
                }
                // The unlock button goes with the unlock price and not with the lock: a locked
                // record without such a price shows its level and no button.
                EXPECT_EQ(!c.unlock.empty(), box->getUnlockButton()->isOwnVisible());
                // The text is the layout's "Level {0}" filled with mAccessLevel.
                if (c.locked)
                    EXPECT_EQ("Level 7", box->getUnlockText()->getString().asUTF8());
                else
                    EXPECT_EQ(mResources.getTexture(c.buyPicture)->getName(), box->getBuyButton()->getPictureName())
                        << c.buyPicture;
            }
            // The box goes before the records of this round leave scope, because its tip keeps the
            // address of the device.
            tez::test::discardNow(box);
        }
    }

    // updateContent both shows the mark and removes it from the café, so the first call shows the
    // picture and the second finds the set empty and hides it.
    TEST_F(ShopBox, ShowsTheNewPictureOnceAndTakesTheMarkAwayEvenWhenHidden)
    {
        sRecords records;
        cFakeCafe cafe;
        unlocked(records, cafe);
        cafe.mNew = {"espresso_twin"};
        cAMachineBox* box = makeBox(&records.device);
        ASSERT_TRUE(box->updateContent(cafe));
        EXPECT_TRUE(box->getNewMarker()->isOwnVisible());
        EXPECT_TRUE(cafe.mNew.empty()) << "seen once, the mark goes";
        ASSERT_TRUE(box->updateContent(cafe));
        EXPECT_FALSE(box->getNewMarker()->isOwnVisible());

        // The mark is set again because the first call took it. Two placed devices reach
        // mMaxCount, so this time the box is refused, and the mark must still go.
        cafe.mNew = {"espresso_twin"};
        cafe.mPlaced["espresso_twin"] = 2;
        EXPECT_FALSE(box->updateContent(cafe));
        EXPECT_TRUE(cafe.mNew.empty()) << "a box that is not offered takes the mark away too";
    }

    TEST_F(ShopBox, TipTellsTheDescriptionAndTheBonusOnlyWhenThereIsOne)
    {
        sRecords records;
        // Set before makeBox, because the tip is read without any updateContent: building and
        // loading the box already fills it.
        records.device.mBonus = 15;
        cAMachineBox* box = makeBox(&records.device);
        cDeviceMarketTip* tip = box->getTip();
        EXPECT_EQ(&records.device, tip->getDevice());
        EXPECT_EQ("Two groups.", tip->getSubMultitext("desc")->getString().asUTF8());
        EXPECT_EQ("Bonus 15", tip->getSubMultitext("bonus")->getString().asUTF8());
        EXPECT_TRUE(tip->getSubMultitext("bonus")->isOwnVisible());

        records.device.mBonus = 0;
        // The record changed behind the tip's back, so setup is called again to read the bonus of
        // 0.
        tip->setup(&records.device);
        EXPECT_FALSE(tip->getSubMultitext("bonus")->isOwnVisible());
    }

    // Presses the handler directly, with no café involved. Against an unlock price of 10, a purse
    // of 20 leads to the unlock window and a purse of 2 to the crystal market.
    TEST_F(ShopBox, UnlockButtonTellsTheLogThatNoUnlockWindowExists)
    {
        sRecords records;
        records.device.mUnblockPrice = 10;
        cAMachineBox* box = makeBox(&records.device);
        // The purse is not handed to the box; it only has to exist and be filled before the
        // handler runs.
        cGameMoney* money = new cGameMoney(mRoot, mKit);
        money->setCrystals(20);
        cDeviceBox::onUnlockButton(box->getUnlockButton());
        EXPECT_TRUE(mLog.contains("no unlock window"));
        // The second message differs from the first, so the log need not be cleared in between.
        money->setCrystals(2);
        cDeviceBox::onUnlockButton(box->getUnlockButton());
        EXPECT_TRUE(mLog.contains("no crystal market window"));
        tez::test::discardNow(money);
    }
}
