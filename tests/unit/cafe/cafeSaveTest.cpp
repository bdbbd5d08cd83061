/*
 * Saves a café, puts a fresh one in its place, loads it from the profile and compares the two;
 * edited saves show what the loader refuses and what it mends. The tests take their café from
 * cSaveTest: buildBusyCafe() fills it, blob() gives its bytes, storeBlob() puts changed bytes into
 * the profile and reloadCafe() loads them into a new café. One test reads the blob field by field
 * and so pins the byte layout. The searches and offsets in the other tests, and
 * skipPersonageSection(), rest on the same layout, so a change of the format has to be carried
 * into them too.
 */
#include "cafeSaveWorld.h"

#include "Base/cLevelDepButton.h"
#include "Data/Base64.h"
#include "Data/cDataReader.h"
#include "Data/cGameDb.h"
#include "Data/sPersonalConfig.h"
#include "Game/cTutorial.h"
#include "Game/scene/cActionPointMap.h"
#include "Game/scene/cGameDevice.h"
#include "Game/scene/cGamePersonal.h"
#include "Game/scene/cGameVisitor.h"
#include "Game/scene/cVisitorQueue.h"
#include "Game/scene/logic/cActorTaskManager.h"
#include "Hud/cGameExperience.h"
#include "Hud/cGameMoney.h"
#include "Hud/cGameUI.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace cafe::test
{
    namespace
    {
        // The new café of the test database.
        const tez::Int kNewCafeMoney = 300;
        const tez::Int kNewCafeCrystals = 5;
        const size_t kNewCafeStaff = 4;

        // Replaces the first _old in _bytes by _new, which has its length.
        std::string patchedBlob(std::string _bytes, const std::string& _old, const std::string& _new)
        {
            // The equal length keeps the text's length prefix and the later offsets valid, so the
            // loader meets the changed value itself and not a shifted blob. A text that is not
            // found fails the test, which then goes on with the bytes unchanged.
            const size_t at = _bytes.find(_old);
            EXPECT_NE(std::string::npos, at) << _old;
            if (at != std::string::npos)
                _bytes.replace(at, _old.size(), _new);
            return _bytes;
        }

        // Reads over a walking character's section (the café actor's, then
        // the personage's with its walk) and answers whether it read whole.
        bool skipPersonageSection(cDataReader& _reader)
        {
            uint32_t u = 0;
            uint64_t id = 0;
            bool b = false;
            tez::String s;
            for (int cell = 0; cell < 2; ++cell)
            {
                // A cell is a 4-byte flag, followed by 8 bytes when the flag is 1. The two cells
                // thus take 8 bytes when both are absent and 24 when both are there.
                _reader << u;
                if (u == 1)
                    _reader.seek(_reader.getPosition() + 8);
            }
            _reader << s << b;
            // Lengths matter here, not values: these fields of fixed size take 40 bytes. The
            // position must end up exactly behind the section, because the callers go on reading
            // from there.
            _reader.seek(_reader.getPosition() + 4 + 4 + 4 + 3 * 4 + 4 * 4);
            _reader << s;
            _reader << id << u;
            _reader << b;
            _reader.seek(_reader.getPosition() + 13 * 4 + 4 + 2 * 4);
            // The number read into u says how many 4-byte values follow: with 3, 12 bytes are
            // passed over. The next u is a flag again, with one more 4-byte value behind it when
            // it is 1.
            _reader << b << u;
            _reader.seek(_reader.getPosition() + u * 4);
            _reader << u;
            if (u == 1)
                _reader.seek(_reader.getPosition() + 4);
            _reader << s << s << s;
            return !_reader.hasFailed();
        }

        // Where the walking character's section that starts at _at in _blob ends.
        size_t personageSectionEnd(const std::string& _blob, size_t _at)
        {
            // The reader is given the whole blob and moved to _at, so the position it returns
            // counts from the blob's start and can serve directly as an index for substr() and
            // replace().
            cDataReader reader;
            reader.setData(_blob.data(), tez::UInt(_blob.size()));
            reader.seek(tez::UInt(_at));
            EXPECT_TRUE(skipPersonageSection(reader));
            return reader.getPosition();
        }

        std::string savedU32(uint32_t _value)
        {
            // The low byte comes first, as the reader expects it: 512 becomes the bytes 0, 2, 0,
            // 0.
            std::string bytes;
            for (int i = 0; i < 4; ++i)
                bytes += char(_value >> (8 * i));
            return bytes;
        }

        std::string savedText(const std::string& _text)
        {
            // The length goes in front: "table2" becomes 6, 0, 0, 0 and its six letters, ten bytes
            // in all. The prefix also makes searches exact, since "a_man" with length 5 does not
            // match the start of a saved "a_man_1" with length 7.
            return savedU32(uint32_t(_text.size())) + _text;
        }
    }

    class cCafeSave : public cSaveTest
    {
    };

    TEST_F(cCafeSave, AProfileWithoutASaveStartsANewCafe)
    {
        // A profile without a save is an ordinary start and no failure, so no load error may be
        // logged here, unlike for a save that is present but cannot be read.
        mCafe->load();
        EXPECT_TRUE(mCafe->isLoaded());
        EXPECT_EQ(kNewCafeMoney, mMoney->getMoney());
        EXPECT_EQ(kNewCafeCrystals, mMoney->getCrystals());
        EXPECT_EQ(kNewCafeStaff, mCafe->getPersonal().size());
        EXPECT_TRUE(mCafe->getDevices().empty());
        EXPECT_FALSE(loadFailed());
    }

    TEST_F(cCafeSave, TheWholeCafeComesBackFromTheProfileFile)
    {
        buildBusyCafe();
        ASSERT_EQ(4u, mCafe->getVisitors().size());
        ASSERT_EQ(1u, mCafe->getCompanionActors().size()) << "the machine's shadow";
        // Both records are taken before the café is replaced. The description shows a difference
        // in readable form; the bytes also cover fields it leaves out, such as a visitor's paid
        // flag.
        const std::string before = describe();
        const std::string bytes = blob();
        mCafe->save();
        EXPECT_TRUE(mProfile->getBool("saved"));

        // Reopening the profile before the reload drops the values held in memory, so the café has
        // to come from what save() put into the file.
        reopenProfile();
        reloadCafe();
        EXPECT_FALSE(loadFailed());
        EXPECT_EQ(before, describe());
        EXPECT_EQ(bytes, blob()) << "saving the restored café writes the same bytes";
        EXPECT_EQ(1234, mMoney->getMoney());
        EXPECT_EQ(2u, mExperience->getLevel());
        EXPECT_EQ(150u, mExperience->getExperience());
        // buildBusyCafe() gives the table 20 percent off and the machine 15, which at a price of
        // 100 makes 20 + 15 = 35. One lost discount would leave 20 or 15.
        EXPECT_EQ(35, mDiscounter.calculateDiscount("table2", 100) + mDiscounter.calculateDiscount("coffee_machine", 100));
        // The visitor pushed last is the queued one. Both sides of the link are checked: the
        // number the visitor holds and the state of that place in the queue.
        ASSERT_EQ(0, mCafe->getVisitors().back()->getQueuePlace());
        EXPECT_EQ(sQueuePlace::STATE_STANDING, mQueue->getPlaces()[0].state) << "the queued visitor holds its place";
    }

    TEST_F(cCafeSave, DevicesKeepTheirIdsAndTheNextDeviceTakesTheFirstFreeOne)
    {
        mCafe->load();
        for (tez::Int id : {3, 7})
        {
            // The column follows from the id, so the tables stand at 5,6 and 9,6, and the ids 0 to
            // 2 stay free below them.
            const sCellPoint cell{2 + id, 6};
            // The last argument asks for this very id, while the -1 further down leaves the choice
            // to the café.
            mCafe->addDevice(cell, mCafe->createBaseDevice("table2", cell, true, id));
        }
        // The shadowed machine is saved after a device with a higher id:
        // its shadow must not take an id that a later device comes back with.
        place("coffee_machine", 2, 2);
        mCafe->save();
        reloadCafe();
        ASSERT_EQ(3u, mCafe->getDevices().size());
        // The devices come back in the order they were added, 3, 7, 0, and are not sorted by id.
        EXPECT_EQ(3u, mCafe->getDevices()[0]->getId());
        EXPECT_EQ(7u, mCafe->getDevices()[1]->getId());
        EXPECT_EQ(0u, mCafe->getDevices()[2]->getId());
        const sCellPoint cell{15, 8};
        // With 0, 1, 3 and 7 in use, 2 is the lowest free id. A shadow that had come back with id
        // 2 instead of 1 would make the answer 1.
        cGameDevice* next = mCafe->createBaseDevice("table2", cell, true, -1);
        ASSERT_NE(nullptr, next);
        EXPECT_EQ(2u, next->getId()) << "0 is the machine's, 1 its shadow's";
    }


    TEST_F(cCafeSave, RestoredVisitorsWithEveryWishServedWalkOn)
    {
        buildBusyCafe();
        // Each visitor gets one wish and has it marked as received, so none of them has anything
        // left to wait for when it is restored.
        for (cGameVisitor* visitor : mCafe->getVisitors())
            serve(*visitor, "r_cake");
        // Seated alone at its meal; the one queued walks out already.
        cGameVisitor* alone = mCafe->getVisitors().front();
        ASSERT_EQ("free_action_point", alone->getTask().mName);
        mTasks->runTask("wait_food", alone);
        ASSERT_EQ("out", mCafe->getVisitors().back()->getTask().mName);
        mCafe->save();
        // Emptied after the café was built and saved, so that the tasks started while building it
        // do not count as resumed ones.
        startedTasks().clear();
        reloadCafe();
        ASSERT_FALSE(loadFailed());
        // Every visitor of the test café has received its wish: seated
        // alone, a visitor frees its seat; seated in its group it waits for
        // its friends; one walking out carries on (so does one getting up:
        // its departure counts once).
        std::vector<std::string> resumed;
        // A line holds the task's name, a space and the actor's name. Keeping one character after
        // the space is enough to tell the four visitors apart by their first letters: in
        // "wait_friend c" the space is at 11, so 13 characters stay.
        for (const std::string& line : startedTasks())
            if (line.rfind("personal_idle ", 0) != 0)
                resumed.push_back(line.substr(0, line.find(' ') + 2));
        // Sorting makes the comparison independent of the order in which the visitors resume.
        std::sort(resumed.begin(), resumed.end());
        // The exact comparison also proves what did not start: the queued b_woman, who was walking
        // out already, adds no line, and a task started twice would fail the test.
        EXPECT_EQ((std::vector<std::string>{"free_action_point a", "wait_friend c", "wait_friend d"}), resumed);
    }

    TEST_F(cCafeSave, ARestoredVisitorServedWholeButNotYetPaidIsNotSentOffUnpaid)
    {
        mCafe->load();
        place("table2", 5, 5);
        cGameVisitor* guest = mCafe->pushVisitor("a_man", "a_man_1", cGameVisitor::kNoGroup, nullptr, false);
        ASSERT_NE(nullptr, guest);
        guest->setWishes({mDb->findRecipe("r_coffee"), nullptr, nullptr}, 1);
        tez::Bool substitute = false;
        // The recipe goes through giveRecipe() and not through the fixture's serve(). That leaves
        // a visitor who is satisfied but has not paid, a state the loader must tell from that of
        // the served visitors in the test before.
        ASSERT_TRUE(guest->giveRecipe(*mDb->findRecipe("r_coffee"), substitute));
        mTasks->runTask("wait_food", guest);
        mCafe->save();
        startedTasks().clear();
        reloadCafe();
        ASSERT_FALSE(loadFailed());
        ASSERT_EQ(1u, mCafe->getVisitors().size());
        const cGameVisitor* back = mCafe->getVisitors().front();
        EXPECT_TRUE(back->isSatisfied());
        EXPECT_FALSE(back->hasPaid());
        EXPECT_EQ("wait_food", back->getTask().mName) << "its meal, and then its payment, are still to come";
        EXPECT_EQ(0, countTasks("free_action_point"));
        EXPECT_EQ(0, countTasks("out"));
    }

    TEST_F(cCafeSave, TheBlobHoldsTheRowsInTheirOrder)
    {
        mCafe->load();
        setLevel(1);
        // These values differ from each other and from the start values, so a swapped or unwritten
        // field shows: money is 777 and not 300, crystals are 9 and not 5.
        mExperience->setExperience(42);
        mMoney->setMoney(777, true);
        mMoney->setCrystals(9);
        // The table has to stand before the visitor comes, because row 9 expects the visitor's
        // seat to belong to this device.
        place("table2", 5, 5);
        cGameVisitor* visitor = mCafe->pushVisitor("a_man", "a_man_1", 0, nullptr, false);
        ASSERT_NE(nullptr, visitor->getActionPoint());
        mDiscounter.addDiscountItem(mDiscounter.makeDiscountItem("table2", 10, 60));

        const std::string bytes = blob();
        cDataReader reader;
        reader.setData(bytes.data(), tez::UInt(bytes.size()));
        // With 99 as the start value, a first read that stored nothing could not pass for the 0
        // expected in row 1.
        uint32_t u = 99;
        int32_t i = 99;
        float f = 99;
        bool b = false;
        tez::String s;
        // Each helper reads one field and moves the reader on, so the order of the calls below is
        // the format itself. A field that is not checked must be skipped with its exact width, or
        // the rows after it are read shifted.
        auto expectU32 = [&](uint32_t _expected, const char* _row) { reader << u; EXPECT_EQ(_expected, u) << _row; };
        auto expectInt = [&](int32_t _expected, const char* _row) { reader << i; EXPECT_EQ(_expected, i) << _row; };
        auto expectText = [&](const std::string& _expected, const char* _row) { reader << s; EXPECT_EQ(_expected, s) << _row; };
        auto skip = [&](tez::UInt _bytes) { reader.seek(reader.getPosition() + _bytes); };

        expectU32(0, "1: reserved");
        expectU32(mCafe->getPlayTime(), "2: play seconds");
        reader << f;
        EXPECT_EQ(mCafe->getPlayTimeFraction(), f);
        expectU32(1, "3: level");
        expectU32(42, "3: experience");
        expectU32(777, "4: money");
        expectU32(9, "4: crystals");
        // Lists are written as a count followed by their entries, here one Id per device.
        expectU32(uint32_t(mCafe->getUnlockedDevices().size()), "5: unlocked devices");
        for (const sDeviceConfig* device : mCafe->getUnlockedDevices())
            expectText(device->mId, "5: unlocked device");
        expectU32(1, "6: devices");
        expectU32(mCafe->getDevices()[0]->getId(), "6: device id");
        expectText("table2", "6: device Id");
        expectInt(5, "6: column");
        expectInt(5, "6: row");
        // The row gives id, Id and cell first; the device's own section behind them then starts by
        // repeating id and Id.
        expectU32(mCafe->getDevices()[0]->getId(), "6: section's id");
        expectText("table2", "6: section's Id");
        expectU32(mCafe->getDevices()[0]->getFreeAP(), "6: free service points");
        skip(3 * 4);
        reader << b;
        EXPECT_TRUE(b) << "6: mounted";
        skip(4 + 4 + 4 + 3 * 4);
        expectU32(uint32_t(mPoints->getActionPoints().size()), "7: action points");
        // An action point takes 76 bytes. Here the count and the total width are checked; the
        // points themselves are compared through describe() in the test of the whole café.
        skip(uint32_t(mPoints->getActionPoints().size()) * 76);
        expectU32(uint32_t(kNewCafeStaff), "8: staff");
        // How long an entry is depends on the member's kind: a musician adds two more walking
        // characters, a courier two floats. The next member starts right behind, so a missed
        // addition would spoil the rest of the walk.
        for (const cGamePersonal* member : mCafe->getPersonal())
        {
            expectText(member->getConfig()->mId, "8: staff Id");
            expectU32(member->getLevelConfig()->mId, "8: level Id");
            EXPECT_TRUE(skipPersonageSection(reader)) << "8: walking character";
            expectU32(member->getLevelUpProgress(), "8: level-up progress");
            skip(1 + 1);
            // The level's Id is written twice, once ahead of the walking character and once here,
            // in the member's own part.
            expectU32(member->getLevelConfig()->mId, "8: the member's level");
            expectU32(member->getOldLevelConfig()->mId, "8: old level");
            expectInt(member->getShopLevel(), "8: shop level");
            // No order is written as -1, which reads as 4294967295 in an unsigned field.
            expectU32(uint32_t(-1), "8: no order");
            expectInt(member->getSalary(), "8: salary");
            skip(1 + 1);
            // The musician's two band players, present or not.
            if (member->getKind() == sPersonalConfig::KIND_MUSICIAN)
            {
                for (int player = 0; player < 2; ++player)
                    EXPECT_TRUE(skipPersonageSection(reader)) << "8: band player";
            }
            if (member->getKind() != sPersonalConfig::KIND_COURIER)
                continue;
            reader << f;
            EXPECT_EQ(-1.0f, f) << "8: the courier's delivery time: none runs";
            reader << f;
            EXPECT_EQ(0.0f, f) << "8: the courier's order price: no order";
        }
        expectU32(1, "9: visitors");
        expectText("a_man", "9: kind");
        EXPECT_TRUE(skipPersonageSection(reader)) << "9: walking character";
        const tez::UInt visitorStart = reader.getPosition();
        skip(4);
        expectText("", "9: no group");
        skip(3);
        expectInt(-1, "9: queue place");
        reader << b;
        EXPECT_TRUE(b) << "9: seated";
        expectU32(mCafe->getDevices()[0]->getId(), "9: seat's device");
        skip(8);
        expectU32(0, "9: wishes");
        for (int wish = 0; wish < 3; ++wish)
            expectText("", "9: no wish");
        expectU32(0, "9: received");
        expectText("", "9: no mood yet");
        reader << b;
        EXPECT_FALSE(b) << "9: mood not running";
        skip(4 + 4);
        reader << b;
        EXPECT_FALSE(b) << "9: no food";
        expectInt(0, "9: meals");
        expectU32(0, "9: meal index");
        for (const char* flag : {"9: satisfied", "9: substitute", "9: paid", "9: payment collected"})
        {
            reader << b;
            EXPECT_FALSE(b) << flag;
        }
        reader << b;
        EXPECT_TRUE(b) << "9: visible";
        // The terms follow the fields in order and add up to 75 bytes. This holds while the texts
        // are empty and take just the 4 bytes of their length; a group, a wish or a mood would
        // make the entry longer. The offsets in the test of damaged saves rest on the same widths.
        EXPECT_EQ(visitorStart + 4 + 4 + 3 + 4 + 1 + 4 + 8 + 4 + 12 + 4 + 4 + 1 + 8 + 1 + 4 + 4 + 5,
                  reader.getPosition());
        // The visitor sits at the table, so the number of free places equals the number of places.
        // A place takes 12 bytes.
        expectU32(mQueue->getPlaceCount(), "10: free places");
        expectU32(mQueue->getPlaceCount(), "10: places");
        skip(mQueue->getPlaceCount() * 12);
        expectU32(uint32_t(mCafe->getCafeRecipes().size()), "11: recipes");
        for (const sRecipeConfig* recipe : mCafe->getCafeRecipes())
            expectText(recipe->mId, "11: recipe");
        expectU32(0, "12: new recipes");
        expectU32(0, "13: comics");
        skip(8);
        expectU32(2, "14: staff slots");
        // A slot takes four numbers: 0, 0, 0, 0 for the first and 1, 1, 3, 1200 for the second.
        for (uint32_t slot : {0u, 0u, 0u, 0u, 1u, 1u, 3u, 1200u})
            expectU32(slot, "14: slot");
        // From here to the table style lie 4 + 12 + 4 + 12 = 32 bytes. The test that mends a
        // pending group counts back over the same fields.
        expectText("", "15: no pending group");
        skip(12);
        expectInt(0, "16: expansion");
        skip(12);
        expectText("table_style_0", "18: tables");
        expectText("bar_style0", "18: bar");
        expectText("bar_chair_style1", "18: bar chairs");
        expectText("table_style_4_0", "18: four-seat tables");
        expectText("sofa_style_0", "18: sofas");
        // No quest manager: an empty catalogue.
        expectU32(0, "19: started holidays");
        for (const char* list : {"19: story quests", "19: daily quests", "19: additional quests", "19: holidays"})
            expectU32(0, list);
        expectU32(0, "19: active quests");
        expectText("", "19: no current quest");
        // The test café's tutorial: every tip done.
        expectU32(uint32_t(mTutorial->getDoneTable().size()), "20: tips");
        for (tez::UInt tip = 0; tip < mTutorial->getDoneTable().size(); ++tip)
        {
            reader << s;
            EXPECT_NE(nullptr, mDb->findTutorialItem(s)) << "20: a tip's Id";
            reader << b;
            EXPECT_TRUE(b) << "20: done";
        }
        expectU32(1, "21: discounts");
        skip(4);
        expectText("table2", "21: discounted item");
        skip(4 + 8);
        // A new café's buttons keep the status the HUD's layout starts them with.
        for (const cLevelDepButton* button : mHud->getButtonHost().statusButtons())
            expectU32(uint32_t(button->getInitStatus()), "22: HUD button status");
        expectU32(uint32_t(cCafeRegime::REGIME_OPEN), "22: regime");
        expectU32(2, "23: exteriors");
        expectText("awning", "23: exterior");
        reader << b;
        EXPECT_TRUE(b);
        expectText("lantern", "23: exterior");
        reader << b;
        EXPECT_FALSE(b);
        for (const char* finger : {"24: empty drink finger", "24: empty cake finger", "24: empty ice-cream finger"})
        {
            reader << b;
            EXPECT_TRUE(b) << finger;
        }
        expectU32(2, "25: offers");
        expectText("tip_jar", "25: offers in Id order");
        skip(1);
        expectText("welcome_gift", "25: offer");
        skip(1);
        // Reaching the end without a failed read shows that the walk took in the whole blob and
        // that no row is left over.
        EXPECT_FALSE(reader.hasFailed()) << reader.getFailure();
        EXPECT_TRUE(reader.atEnd());
    }

    TEST_F(cCafeSave, ADamagedSaveIsKeptAsideAndANewCafeStarts)
    {
        buildBusyCafe();
        const std::string good = blob();
        // The table's entry in the device row (its Id is in the unlocked
        // devices before it too).
        const std::string table = savedText("table2") + savedU32(5) + savedU32(5);
        // The search ends up at the device's Id; the 4 bytes before it hold the device's id
        // number.
        const size_t devicesAt = good.find(table) - 4;
        // The HUD's regime comes right before the exterior row.
        const size_t regimeAt = good.find(savedU32(2) + savedText("awning")) - 4;
        ASSERT_EQ(savedU32(cCafeRegime::REGIME_OPEN), good.substr(regimeAt, 4));
        // The lone visitor's queue place follows its kind, its walking
        // character's section, group number, empty group Id and three flags;
        // it holds none.
        const size_t lonePlaceAt =
            personageSectionEnd(good, good.find(savedText("a_man")) + savedText("a_man").size()) + 4 + 4 + 3;
        ASSERT_EQ(savedU32(uint32_t(-1)), good.substr(lonePlaceAt, 4));
        // After it: its seat (flag, device, cell), three empty wishes, then
        // the received count, the mood (empty Id, flag, two times) and the
        // meal's flag, count and index.
        const size_t loneReceivedAt = lonePlaceAt + 4 + 1 + 4 + 8 + 4 + 3 * 4;
        const size_t loneMoodTimerAt = loneReceivedAt + 4 + 4 + 1;
        // Counted from the end of the walking character's section, the four offsets are 11, 44, 53
        // and 66. The asserts on the queue place and on this index catch a shifted layout before a
        // case writes to a wrong field.
        const size_t loneEatIndexAt = loneMoodTimerAt + 4 + 4 + 1 + 4;
        ASSERT_EQ(savedU32(0), good.substr(loneEatIndexAt, 4));
        auto encode = [](const std::string& _bytes) { return base64Encode(_bytes.data(), tez::UInt(_bytes.size())); };
        // Each call changes a fresh copy of the good blob, so a case differs from it in one field
        // and its failure can be traced to that field.
        auto replaced = [&](size_t _at, const std::string& _bytes) {
            std::string bytes = good;
            bytes.replace(_at, _bytes.size(), _bytes);
            return encode(bytes);
        };
        struct sCase
        {
            const char* name;
            std::string text;
            const char* reason;
        };
        // The reason is a part of the expected log text and ties a case to its own check. Cutting
        // 5 bytes takes the last offer's flag and four letters, so "welcome_gift" announces 12
        // bytes and 8 remain. The offsets 8, 12, 20 and 28 are the play-time fraction, level,
        // money and unlocked count; the count's message names byte 32 because the count has been
        // read by then. Levels start at 0, so 6 is the first one beyond six levels, and 0x80000000
        // is one more than a signed 32-bit number holds.
        const sCase cases[] = {
            {"no café data", "", "the profile holds no café data"},
            {"text that is not Base64", "not base64!", "Base64 text refused"},
            {"cut short", encode(good.substr(0, good.size() - 5)), "needs at least 12 bytes, 8 remain"},
            {"a byte after the café", encode(good + "x"), "1 bytes follow the café"},
            {"an unknown device", encode(patchedBlob(good, table, savedText("tableX") + savedU32(5) + savedU32(5))), "device 'tableX' is not in the game database"},
            {"an unknown staff member", encode(patchedBlob(good, savedText("waiter1"), savedText("waiter9"))), "staff member 'waiter9' is not in the game database"},
            {"an unknown visitor kind", encode(patchedBlob(good, savedText("b_woman"), savedText("b_human"))), "visitor kind 'b_human' is not in the game database"},
            {"a device id beyond 511", replaced(devicesAt, savedU32(512)), "device id 512 is out of range or given twice"},
            {"a queue place beyond the entrance queue", replaced(lonePlaceAt, savedU32(7)), "queue place 7 outside the entrance queue"},
            {"a visitor with a fourth received recipe", replaced(loneReceivedAt, savedU32(4)), "count 4 at byte"},
            {"a visitor's mood clock that is not a number", replaced(loneMoodTimerAt, savedU32(0x7FC00000u)), "a visitor's mood clock is not a time"},
            {"a visitor eating its eighth recipe", replaced(loneEatIndexAt, savedU32(7)), "a visitor's meal count 0 or index 7 is out of range"},
            {"a player level without record", replaced(12, savedU32(6)), "player level 6 beyond the 6 levels"},
            {"four billion unlocked devices", replaced(28, savedU32(0xFFFFFFFFu)), "count 4294967295 at byte 32"},
            {"a play-time fraction that is not a number", replaced(8, savedU32(0x7FC00000u)), "play time fraction nan"},
            {"money beyond the Int range", replaced(20, savedU32(0x80000000u)), "money 2147483648 or crystals 7 beyond the Int range"},
        };
        for (const sCase& c : cases)
        {
            SCOPED_TRACE(c.name);
            // loadFailed() searches the log, so a message left by the case before would hide a
            // load that wrongly succeeds.
            mLog.clear();
            mProfile->setBool(cGameProfile::kSavedKey, true);
            // The text is set directly and not through storeBlob(), which would encode it again
            // and could not store text that is not Base64.
            mProfile->setString(cGameProfile::kSaveDataKey, c.text);
            reloadCafe();
            EXPECT_TRUE(loadFailed());
            EXPECT_TRUE(mLog.contains(c.reason)) << c.reason;
            EXPECT_TRUE(mCafe->isLoaded());
            EXPECT_EQ(c.text, mProfile->getString(cGameProfile::kBadSaveDataKey));
            EXPECT_EQ(c.text, mProfile->getString(cGameProfile::kSaveDataKey)) << "not overwritten";
            // Nothing of the damaged café is left: a new café stands.
            EXPECT_EQ(kNewCafeMoney, mMoney->getMoney());
            EXPECT_EQ(0u, mExperience->getLevel());
            EXPECT_EQ(kNewCafeStaff, mCafe->getPersonal().size());
            // The damage can lie behind the devices and visitors in the blob, as in the save that
            // is cut short. Hence the check that no device, visitor, action point, queue place or
            // discount has stayed behind.
            EXPECT_TRUE(mCafe->getDevices().empty());
            EXPECT_TRUE(mCafe->getVisitors().empty());
            EXPECT_TRUE(mPoints->getActionPoints().empty());
            EXPECT_EQ(tez::Int(mQueue->getPlaceCount()), mQueue->getFreeCount());
            EXPECT_TRUE(mDiscounter.getDiscountItems().empty());
        }
        // Saving the new café replaces the damaged one.
        mCafe->save();
        mLog.clear();
        reloadCafe();
        EXPECT_FALSE(loadFailed());
        EXPECT_EQ(kNewCafeMoney, mMoney->getMoney());
    }

    TEST_F(cCafeSave, IdsTheDatabaseNoLongerHoldsAreDroppedWhereTheCafeCanDoWithout)
    {
        buildBusyCafe();
        std::string bytes = blob();
        bytes = patchedBlob(bytes, savedText("tea_machine"), savedText("tea_machinX"));   // an unlocked device
        // The first match is the one that changes. It lies in the row of recipes, which comes
        // before the row of new recipes, where buildBusyCafe() put r_coffee as well.
        bytes = patchedBlob(bytes, savedText("r_coffee"), savedText("r_cofXee"));         // a recipe
        storeBlob(bytes);
        reloadCafe();
        EXPECT_FALSE(loadFailed());
        EXPECT_TRUE(mLog.contains("Warning: The saved unlocked device 'tea_machinX' is not in the game database; it is dropped"));
        EXPECT_TRUE(mLog.contains("Warning: The saved recipe 'r_cofXee' is not in the game database; it is dropped"));
        EXPECT_FALSE(mCafe->isDeviceUnlocked(mDb->findDevice("tea_machine")));
        // A dropped recipe must leave no null entry in the list, since code such as the loop over
        // row 11 reads each record without a check.
        EXPECT_TRUE(std::none_of(mCafe->getCafeRecipes().begin(), mCafe->getCafeRecipes().end(),
                                 [](const sRecipeConfig* _recipe) { return _recipe == nullptr; }));
        EXPECT_EQ(1234, mMoney->getMoney());
    }

    TEST_F(cCafeSave, APendingGroupOrStaffLevelOutOfRangeIsMendedWithAWarning)
    {
        buildBusyCafe();
        std::string bytes = blob();
        // No group is pending; make it "trio" at member 7 of composition 0.
        const size_t styles = bytes.find(savedText("table_style_0"));
        // Back from the table style: 12 bytes, then 16 for the expansion and the 12 bytes before
        // it, then the 4-byte length of the empty group Id.
        const size_t pendingAt = styles - 12 - 16 - 4;
        ASSERT_EQ(savedU32(0), bytes.substr(pendingAt, 4));
        // The empty Id and the member index, 8 bytes, become "trio" with its length and a 7, 12
        // bytes. The blob grows by 4, which is fine because the next patch searches for its place
        // anew. The composition behind them stays 0.
        bytes.replace(pendingAt, 4 + 4, savedText("trio") + savedU32(7));
        // The barista works at level 1 of 2; make it 5.
        bytes = patchedBlob(bytes, savedText("barista1") + savedU32(1), savedText("barista1") + savedU32(5));
        storeBlob(bytes);
        reloadCafe();
        ASSERT_FALSE(loadFailed());
        EXPECT_TRUE(mLog.contains("Warning: The pending visitor group 'trio' has no member 7 in composition 0; no group is pending"));
        EXPECT_EQ(nullptr, mCafe->getPendingGroup());
        EXPECT_TRUE(mLog.contains("Warning: Staff member 'barista1' was saved at level 5, which the game database no longer has; it works at level 1"));
        EXPECT_EQ(1u, mCafe->findPersonalByConfig("barista1")->getLevelConfig()->mId);
    }

    TEST_F(cCafeSave, ACafeThatWasNeverLoadedIsNotSaved)
    {
        buildBusyCafe();
        mCafe->save();
        const std::string saved = mProfile->getString(cGameProfile::kSaveDataKey);
        // replaceCafe() is called instead of reloadCafe() because it leaves out load(), and that
        // is the state this test needs.
        replaceCafe();   // the café module made it; shut down before it loaded
        mCafe->save();
        EXPECT_TRUE(mLog.contains("Warning: The café is not saved: it has not been loaded"));
        // The comparison is made with a reopened profile, so it covers the file and not just the
        // values in memory.
        reopenProfile();
        EXPECT_EQ(saved, mProfile->getString(cGameProfile::kSaveDataKey));
    }

    TEST_F(cCafeSave, ARegimeNoCafeIsSavedInLoadsClosedAndEmptyWithAWarning)
    {
        buildBusyCafe();
        std::string bytes = blob();
        const size_t regimeAt = bytes.find(savedU32(2) + savedText("awning")) - 4;
        ASSERT_EQ(savedU32(cCafeRegime::REGIME_OPEN), bytes.substr(regimeAt, 4));
        bytes.replace(regimeAt, 4, savedU32(5));
        storeBlob(bytes);
        reloadCafe();
        ASSERT_FALSE(loadFailed());
        EXPECT_TRUE(mLog.contains("Warning: The saved game regime 5 is not one a café can be saved in"));
        EXPECT_EQ(cCafeRegime::REGIME_CLOSED, mHud->getRegime().getGameRegime());
        // The busy café's visitors are still in the blob; they are left out because the café comes
        // back closed.
        EXPECT_TRUE(mCafe->getVisitors().empty());
    }

    TEST_F(cCafeSave, ACafeClosedForArrangingComesBackEmpty)
    {
        buildBusyCafe();
        mHud->getRegime().setGameRegime(cCafeRegime::REGIME_CLOSED, false);
        mCafe->save();
        reloadCafe();
        ASSERT_FALSE(loadFailed());
        EXPECT_EQ(cCafeRegime::REGIME_CLOSED, mHud->getRegime().getGameRegime());
        EXPECT_TRUE(mCafe->getVisitors().empty());
        EXPECT_EQ(tez::Int(mQueue->getPlaceCount()), mQueue->getFreeCount());
        // A point still marked as occupied would have no visitor left to free it.
        for (const sActionPoint& point : mPoints->getActionPoints())
            EXPECT_FALSE(point.occupied);
    }
}
