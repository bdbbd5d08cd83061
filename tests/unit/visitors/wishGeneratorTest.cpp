// The wish generator against a café of the test's making (the recipes it
// can make, its devices by configuration name, its staff, the player's
// level, the last wish per kind), a game database written here, a tutorial
// with every tip done unless a test opens one, and a scripted random source:
// rolls are given in percent, random picks as "index of n".
//
// The database's recipes by kind and cost:
//   drinks     espresso 10, tea1 12, espresso1 14, latte 20, mocha 30
//   cakes      cake_a 15, cake_b 25, cake_c 35, cake_d 45
//   ice creams icecream_lemon 8, icecream_lemon1 9, sundae 40
// Level 0: one item up to a roll of 25, two up to 50, else three; a cake up
// to 25, an ice cream up to 75, else a drink. Level 1: every weight 0.
#include "Data/cGameDb.h"
#include "Data/sCustomerConfig.h"
#include "Data/sPersonalConfig.h"
#include "Data/sRecipeConfig.h"
#include "Data/sWishConfig.h"
#include "Game/cCafeRegime.h"
#include "Game/cTutorial.h"
#include "tezTestTutorial.h"
#include "Game/cWishGenerator.h"
#include "Game/scene/cGameDevice.h"
#include "Game/scene/cGamePersonal.h"
#include "Game/scene/iCafe.h"
#include "Game/ui/cNoCafeWindows.h"
#include "Game/scene/sCourierOrder.h"
#include "Game/scene/sPhoneOrder.h"
#include "tezTestCafeVisit.h"
#include "tezTestDiscard.h"
#include "tezTestRandom.h"
#include "tezTestSceneWorld.h"
#include "tezTestStandingKit.h"
#include "utils/tezXmlManager.h"

#include <OgreException.h>
#include <OgreResourceGroupManager.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

using testing::HasSubstr;

namespace
{
    // Type 0 is a drink, 1 a cake and 2 an ice cream. The costs are all different, so sorting by
    // cost gives one definite order and the "index of n" picks below are unambiguous. One test
    // cuts the icecream_lemon line out by its exact text, indentation and line break included, so
    // a change to that line must be made there too.
    const char* const kRecipes = R"(
  <ProductList><Product Id="base" Price="1"/></ProductList>
  <RecipeList>
    <Recipe Id="espresso" MainProduct="base" Type="0" Cost="10"/>
    <Recipe Id="tea1" MainProduct="base" Type="0" Cost="12"/>
    <Recipe Id="espresso1" MainProduct="base" Type="0" Cost="14"/>
    <Recipe Id="latte" MainProduct="base" Type="0" Cost="20"/>
    <Recipe Id="mocha" MainProduct="base" Type="0" Cost="30"/>
    <Recipe Id="cake_a" MainProduct="base" Type="1" Cost="15"/>
    <Recipe Id="cake_b" MainProduct="base" Type="1" Cost="25"/>
    <Recipe Id="cake_c" MainProduct="base" Type="1" Cost="35"/>
    <Recipe Id="cake_d" MainProduct="base" Type="1" Cost="45"/>
    <Recipe Id="icecream_lemon" MainProduct="base" Type="2" Cost="8"/>
    <Recipe Id="icecream_lemon1" MainProduct="base" Type="2" Cost="9"/>
    <Recipe Id="sundae" MainProduct="base" Type="2" Cost="40"/>
  </RecipeList>)";

    // The attributes are widths that add up to the thresholds: 25 for one item, 25 + 25 = 50 for
    // two; 25 for a cake, 25 + 50 = 75 for an ice cream. What lies beyond the last threshold is
    // three items, or a drink.
    const char* const kLevels = R"(
  <LevelList>
    <Level Id="0" one_component="25" two_cmponent="25" cake_w="25" icecream_w="50"/>
    <Level Id="1"/>
  </LevelList>)";

    // The fixture closes the tips it finds in the database, so a tip has to be listed here for the
    // constructor to mark it done before a test opens it.
    const char* const kTips = R"(
  <TutorialItems><Tip Id="click_cofem"/><Tip Id="component_order"/><Tip Id="click_hand"/></TutorialItems>)";

    // Kept apart from the recipes so that a test can build a database that lacks this entry.
    const char* const kRandomWish = R"(<WishList><Wish Id="random"/></WishList>)";

    // Puts the levels into each database a test builds and adds the given lists unchanged. A test
    // leaves a list out simply by not passing it.
    std::string database(const std::string& _lists)
    {
        return "<GameDb>" + std::string(kLevels) + _lists + "</GameDb>";
    }

    // Marks a wish slot that the generator did not write. It has to differ from the recipe Ids
    // above and from "null", the text used for a slot set to null.
    const std::string kUntouched = "untouched";

    // The café as the generator sees it.
    class cWishCafe : public iCafe
    {
    public:
        cGameDevice* createBaseDevice(const tez::String&, const sCellPoint&, tez::Bool, tez::Int) override
        {
            return nullptr;
        }
        cGameDevice* addDevice(const sCellPoint&, cGameDevice* _device) override { return _device; }
        const std::vector<cGameDevice*>& getDevices() const override { return mDevices; }
        cGameDevice* findDeviceWithId(tez::UInt) const override { return nullptr; }
        // Gives null for a name that was not placed, which is how a tip's device counts as absent
        // from the café.
        cGameDevice* findDeviceByConfigName(const tez::String& _configId) const override
        {
            const auto found = mDevicesByConfig.find(_configId);
            return found == mDevicesByConfig.end() ? nullptr : found->second;
        }
        const std::vector<const sRecipeConfig*>& getCafeRecipes() const override { return mRecipes; }
        // Appends without sorting. The tests fill mRecipes through makeable() instead, which
        // restores the order by cost.
        void addCafeRecipe(const sRecipeConfig* _recipe) override { mRecipes.push_back(_recipe); }
        void unlockDevice(const sDeviceConfig*) override {}
        void addDeviceAsNew(const sDeviceConfig*) override {}
        tez::Bool checkRecipes(tez::Bool) override { return false; }
        const cCafeRegime& getRegime() const override { return mRegime; }
        cCafeRegime& getRegime() override { return mRegime; }
        void updateLevelConfig() override {}
        void save() override {}
        const sCafeLevelInfo* getCurrentCafeLevelInfo() const override { return nullptr; }
        void setExpansion(tez::Int, tez::Bool) override {}
        void processPersonal() override {}
        const std::vector<cGameActor*>& getCompanionActors() const override { return mCompanions; }
        cGameActor* addCompanionActor(cGameActor* _actor) override { return _actor; }
        void removeCompanionActor(cGameActor*) override {}
        std::vector<cGameActor*> mCompanions;
        tez::cScene* getScene() const override { return nullptr; }
        tez::Int getGameMode() const override { return 0; }
        iCafeHud* getHud() const override { return nullptr; }
        iCafeWindows& windows() const override { return mNoWindows; }
        // Mutable because windows() is const and still hands out a non-const reference.
        mutable cNoCafeWindows mNoWindows;
        tez::Int getExpansion() const override { return 0; }
        // The level picks the thresholds for the count and kind rolls. With mBroken set, the call
        // throws an Ogre exception instead, which gives both draws a failure from the inside to
        // pass on.
        tez::UInt getPlayerLevel() const override
        {
            if (mBroken)
                OGRE_EXCEPT(Ogre::Exception::ERR_INTERNAL_ERROR, "the café is broken", "cWishCafe::getPlayerLevel");
            return mLevel;
        }
        // Hired staff is reported both here and as being on the scene, so the tests need not tell
        // the two lists apart.
        const std::vector<cGamePersonal*>& getPersonal() const override { return mStaff; }
        const std::vector<cGamePersonal*>& getPersonalOnScene() const override { return mStaff; }
        tez::Bool hasPersonal(const tez::String&) const override { return false; }
        void addPersonalToScene(const tez::String&) override {}
        void removePersonalFromScene(const tez::String&) override {}
        tez::Bool keepPersonalApart(cGamePersonal*) override { return false; }
        const tez::Bool& isPersonalAway() const override { return mPersonalAway; }
        const std::vector<cGameVisitor*>& getVisitors() const override { return mVisitors; }
        tez::Bool removeVisitorActor(cGamePersonage*) override { return false; }
        cGamePersonal* findPersonalByConfig(const tez::String&) const override { return nullptr; }
        void allowNextVisitor(const tez::Bool&) override {}
        tez::Bool isVisitorAhead(cGameVisitor*) override { return false; }
        tez::String generateOrderName() override { return tez::String(); }
        // Hands out the stored array itself, so what the generator records in one draw is still
        // there for the next. Tests that need independent cases reset mLastWishes themselves.
        tLastWishes& getLastWishes() override { return mLastWishes; }
        cGameDevice* findDeviceWithProduct(const sProductConfig*) const override { return nullptr; }
        cGameDevice* findDeviceToRun() const override { return nullptr; }
        tez::Int& seatsLeft() override { return mSeatsLeft; }
        tez::Int& handHints() override { return mHandHints; }

        // Pointers into the fixture's database: they have to be cleared before that database is
        // replaced. makeable() keeps them by ascending cost.
        std::vector<const sRecipeConfig*> mRecipes;
        // The fixture destroys these devices, in its destructor or at the end of a test's case.
        // The café itself frees nothing.
        std::map<tez::String, cGameDevice*> mDevicesByConfig;
        std::vector<cGameDevice*> mDevices;
        std::vector<cGamePersonal*> mStaff;
        tez::Bool mPersonalAway = false;
        tez::UInt mLevel = 0;
        bool mBroken = false;
        // Indexed by recipe kind: drink, cake, ice cream. This differs from the slot order of a
        // wish, which is drink, ice cream, cake. Null means nothing of that kind was wished yet.
        tLastWishes mLastWishes{};
        tez::Int mSeatsLeft = 0;
        tez::Int mHandHints = 0;

    private:
        cCafeRegime mRegime;
        std::vector<cGameVisitor*> mVisitors;
    };

    // A customer's draw: the three elements of the wish array by recipe Id
    // (kUntouched for an element left as it was) and the counts.
    struct sWishes
    {
        // In slot order and always three long, so the elements behind mCount can be checked for
        // having been left alone.
        std::vector<std::string> mIds;
        tez::UInt mCount = 0;
        tez::UInt mReceived = 0;
    };

    // A phone order: "<recipe> x<portions>" per entry, its price and time.
    struct sOrder
    {
        // In the order the generator listed them. An entry of 0 portions appears as "x0" and is
        // not dropped.
        std::vector<std::string> mEntries;
        tez::UInt mPrice = 0;
        tez::UInt mTime = 0;
    };

    // A test sets the café up with makeable(), place(), hire() and openTip(), queues random values
    // with script(), then draws with wish() or order() and compares the plain strings and numbers
    // they return. The café, the database and the tutorial belong to one test; the data directory
    // is shared by the suite. The random source is installed in Ogre::Math for as long as the
    // fixture lives.
    class cWishGeneratorTest : public tez::test::cSceneTest
    {
    protected:
        // The base class sets up first. Both files are written before the location is added,
        // because Ogre indexes a location's files when it is registered. writeDatabase() also has
        // to come before Sounds.xml, as it creates the "Game" directory that file goes into.
        static void SetUpTestSuite()
        {
            cSceneTest::SetUpTestSuite();
            msData = new tez::test::cTempDir();
            writeDatabase(database(std::string(kRecipes) + kRandomWish + kTips));
            std::ofstream(std::filesystem::path(msData->path()) / "Game" / "Sounds.xml") << "<Sounds/>";
            Ogre::ResourceGroupManager::getSingleton().addResourceLocation(msData->path(), "FileSystem",
                                                                           "GameData", true);
        }

        // Runs in the reverse order of the set-up: the directory goes first, the base class's part
        // last.
        static void TearDownTestSuite()
        {
            delete msData;
            msData = nullptr;
            cSceneTest::TearDownTestSuite();
        }

        // Replaces the file's whole content; a cGameDb that already exists is not told, so a new
        // one has to be made afterwards. "game" and "Game" are created separately because they are
        // two directories where file names are case-sensitive.
        static void writeDatabase(const std::string& _document)
        {
            const std::filesystem::path file = std::filesystem::path(msData->path()) / "game" / "gamedb.xml";
            std::filesystem::create_directories(file.parent_path());
            std::filesystem::create_directories(std::filesystem::path(msData->path()) / "Game");
            std::ofstream(file) << _document;
        }

        // The database file is written anew for each test, since the directory is shared and an
        // earlier test may have left another document there through reload(). The database has to
        // exist before the tips can be looped over. seatStanding() follows the making of the
        // database and again that of the tutorial, just as reload() calls it after its own new
        // database.
        cWishGeneratorTest()
        {
            Ogre::Math::SetRandomValueProvider(&mRandom);
            writeDatabase(database(std::string(kRecipes) + kRandomWish + kTips));
            mDb = std::make_unique<cGameDb>();
            mVisit.seatStanding();
            mTutorial = new cTutorial(mTutorialKit.get(), mVisit);
            for (const auto& tip : mDb->getTutorialItems())
                tez::test::setTipDone(*mTutorial, tip.first, true);
            mVisit.seatStanding();
        }

        // The body runs while the members still exist, so the devices and staff go while mVisit,
        // which they were made with, is alive. The random provider is taken out of Ogre::Math
        // because mRandom dies with the fixture and the static pointer would otherwise dangle.
        ~cWishGeneratorTest() override
        {
            for (const auto& device : mCafe.mDevicesByConfig)
                destroyNow(device.second);
            for (cGamePersonal* member : mCafe.mStaff)
                destroyNow(member);
            tez::test::discardNow(mTutorial);
            Ogre::Math::SetRandomValueProvider(nullptr);
        }

        // The database of _document in place of the test's.
        void reload(const std::string& _document)
        {
            // The café's recipes and last wishes point into the old database, so they are dropped
            // before it is. The old one is destroyed before the new one is made, so two never
            // stand side by side. Wish entries hold recipe pointers too: call this before
            // wishEntry(), as the tests do.
            mCafe.mRecipes.clear();
            mCafe.mLastWishes = {};
            mDb.reset();
            writeDatabase(_document);
            mDb = std::make_unique<cGameDb>();
            mVisit.seatStanding();
        }

        // An unknown Id fails the test but does not stop it: null is returned, and a caller that
        // dereferences the result must be sure of the Id. Use mDb->findRecipe() where a missing
        // recipe is intended.
        const sRecipeConfig* recipe(const std::string& _id) const
        {
            const sRecipeConfig* found = mDb->findRecipe(_id);
            EXPECT_NE(nullptr, found) << _id;
            return found;
        }

        // The café can make these recipes (and only these), by ascending cost.
        void makeable(const std::vector<std::string>& _ids)
        {
            // The Ids must be in the database, as the sort reads mCost through the pointers. The
            // order given does not matter: espresso, cake_b, cake_d, sundae (10, 25, 45, 40) are
            // stored as espresso, cake_b, sundae, cake_d. An empty list leaves a café that can
            // make nothing.
            mCafe.mRecipes.clear();
            for (const std::string& id : _ids)
                mCafe.mRecipes.push_back(recipe(id));
            std::stable_sort(mCafe.mRecipes.begin(), mCafe.mRecipes.end(),
                             [](const sRecipeConfig* _a, const sRecipeConfig* _b) { return _a->mCost < _b->mCost; });
        }

        // By cost the drinks come out as espresso, tea1, espresso1, latte, mocha; the cakes as
        // cake_a to cake_d; the ice creams as icecream_lemon, icecream_lemon1, sundae. The indices
        // scripted in the tests count within these rows.
        void makeAll()
        {
            makeable({"espresso", "tea1", "espresso1", "latte", "mocha", "cake_a", "cake_b", "cake_c", "cake_d",
                      "icecream_lemon", "icecream_lemon1", "sundae"});
        }

        // A wish entry (kept for the test) with that Id and list.
        const sWishConfig* wishEntry(const std::string& _id, const std::vector<std::string>& _list = {})
        {
            // The deque keeps earlier entries where they are when it grows, so the pointers handed
            // out stay valid. Names are looked up without an expectation: one the database does
            // not hold goes into the list as null, which one case below relies on.
            sWishConfig& entry = mWishEntries.emplace_back();
            entry.mId = _id;
            for (const std::string& name : _list)
                entry.mRecipes.push_back(mDb->findRecipe(name));
            return &entry;
        }

        // A customer with those wish entries.
        const sCustomerConfig& customer(const std::vector<const sWishConfig*>& _entries)
        {
            // Held in a deque for the same reason as the wish entries: a test can keep the
            // reference while further customers are made. The Id "guest" is what the log checks
            // look for.
            sCustomerConfig& guest = mCustomers.emplace_back();
            guest.mId = "guest";
            guest.mWishes = _entries;
            return guest;
        }

        // Place a name once per case. A second device of that name would take the first one's
        // place in the map, and the first would then no longer be destroyed with the others.
        void place(const std::string& _configId)
        {
            mCafe.mDevicesByConfig[_configId] = new cGameDevice(_configId, mVisit);
        }

        // A staff member of that kind at that shop level.
        void hire(sPersonalConfig::eKind _kind, tez::UInt _level)
        {
            // The member keeps a pointer to its config, so the config lives in a deque that does
            // not move it. Members are named by their position, staff0, staff1 and so on, and the
            // order of hiring is the order the generator sees, which matters when there are two
            // couriers.
            sPersonalConfig& config = mStaffConfigs.emplace_back();
            config.mType = _kind;
            cGamePersonal* member = new cGamePersonal("staff" + std::to_string(mCafe.mStaff.size()), mVisit);
            member->setConfig(&config);
            member->setShopLevel(tez::Int(_level));
            mCafe.mStaff.push_back(member);
        }

        // The list is cleared after the members are destroyed, otherwise the fixture's destructor
        // would destroy them a second time. Their configs stay in mStaffConfigs until the test
        // ends.
        void fireAll()
        {
            for (cGamePersonal* member : mCafe.mStaff)
                destroyNow(member);
            mCafe.mStaff.clear();
        }

        void openTip(const std::string& _id) { tez::test::setTipDone(*mTutorial, _id, false); }

        // Turns percent into the 0 to 1 range of the random source. The thresholds 25, 50 and 75
        // become 0.25, 0.5 and 0.75, which a float holds exactly, so a roll right on a threshold
        // is not shifted by rounding.
        static float roll(float _percent) { return _percent / 100.0f; }
        // Aims at the middle of the index's share of the range, away from the borders where
        // rounding could tip it over. For example pick(2, 3) is 2.5 / 3, about 0.833; times 3 that
        // is 2.5, which truncates to index 2.
        static float pick(int _index, int _of) { return (float(_index) + 0.5f) / float(_of); }
        // Adds to the end of what is queued. Values a previous case left undrawn would be used
        // first and shift the ones after them, which is why the looping tests check the script at
        // the end of each case.
        void script(const std::vector<float>& _values)
        {
            mRandom.mScript.insert(mRandom.mScript.end(), _values.begin(), _values.end());
        }

        // The three slots start out pointing at a local marker recipe, and the received count at
        // 7, so a slot left alone and a count set to 0 can both be told from values that merely
        // happened to be there. The Ids are copied into strings before the marker goes out of
        // scope.
        sWishes wish(const sCustomerConfig& _customer)
        {
            sRecipeConfig untouched;
            untouched.mId = kUntouched;
            cWishGenerator::tWishes wishes{&untouched, &untouched, &untouched};
            sWishes result;
            result.mReceived = 7;
            cWishGenerator::generateForCustomer(mVisit, _customer, wishes, result.mCount, result.mReceived);
            for (const sRecipeConfig* each : wishes)
                result.mIds.push_back(each ? each->mId : "null");
            return result;
        }

        // Price and time start at 999, so a 0 in the result means the generator reset them even
        // when it gave no order. The recipe pointers are turned into text such as "latte x3" for
        // comparing.
        sOrder order(const std::vector<sCourierOrder>& _entries)
        {
            sPhoneOrder phone;
            phone.mPrice = 999;
            phone.mTime = 999;
            cWishGenerator::generateForCourier(mVisit, _entries, phone);
            sOrder result{{}, phone.mPrice, phone.mTime};
            for (const auto& entry : phone.mEntries)
                result.mEntries.push_back((entry.first ? entry.first->mId : "null") + " x" +
                                          std::to_string(entry.second));
            return result;
        }

        // Each vector is a range of portions, lowest first and highest second. {1, 1} therefore
        // means exactly one portion.
        static sCourierOrder courierEntry(tez::cVector2 _drink, tez::cVector2 _cake, tez::cVector2 _iceCream,
                                          tez::Float _coefficient, tez::UInt _time)
        {
            sCourierOrder entry;
            entry.mDrink = _drink;
            entry.mCake = _cake;
            entry.mIceCream = _iceCream;
            entry.mPriceCoeff = _coefficient;
            entry.mTime = _time;
            return entry;
        }

        // Takes the kind, not the slot: a cake is looked up under KIND_CAKE although it comes last
        // in a wish.
        std::string lastWish(sRecipeConfig::eKind _kind) const
        {
            const sRecipeConfig* last = mCafe.mLastWishes[_kind];
            return last ? last->mId : "none";
        }

        // The script was used up and nothing beyond it was drawn.
        void expectScriptUsedUp() const
        {
            // Checks both directions: a value left over means the generator drew less than
            // expected, an unscripted one that it drew more. This pins the number of draws as well
            // as the outcome, so adding or removing a draw in the generator shows up here.
            EXPECT_TRUE(mRandom.mScript.empty()) << mRandom.mScript.size() << " scripted values were not drawn";
            EXPECT_EQ(0, mRandom.mUnscripted) << "values were drawn beyond the script";
        }

        static tez::test::cTempDir* msData;
        // Declared ahead of the database, the café and the seat, so it is destroyed after them.
        tez::test::cTestCafeVisit mVisit;
        tez::cXmlManager mXml;
        // Once the script is empty it goes on supplying values and counts them in mUnscripted. Two
        // tests make use of that and run mostly or wholly without a script.
        tez::test::cScriptedRandom mRandom;
        std::unique_ptr<cGameDb> mDb;
        // The kit the tutorials are made with.
        tez::test::cStandingWidgetKit mTutorialKit;
        // A raw pointer, released by discardNow() in the destructor.
        cTutorial* mTutorial = nullptr;
        cWishCafe mCafe;
        // Puts mCafe into the visit as the iCafe the generator meets. Declared after both, so it
        // is destroyed while they still exist.
        tCafeVisitSeat<iCafe> mCafeSeat{mVisit, mCafe};
        // These three are deques, not vectors, because references and pointers to their elements
        // are handed out while more are being added.
        std::deque<sWishConfig> mWishEntries;
        std::deque<sCustomerConfig> mCustomers;
        std::deque<sPersonalConfig> mStaffConfigs;
    };

    tez::test::cTempDir* cWishGeneratorTest::msData = nullptr;

    // The count roll, then one kind roll per try: the count and the distinct
    // kinds drawn, which come out in slot order (drink, ice cream, cake).
    // The café makes one recipe of each kind.
    TEST_F(cWishGeneratorTest, CountAndKindsFollowTheLevelsThresholds)
    {
        const std::string U = kUntouched;
        struct sCase
        {
            const char* mName;
            std::vector<float> mRolls;
            std::vector<std::string> mWishes;
        };
        // The third case in steps: 25.5 is past 25, so two items; 25.5 is past the cake's 25, so
        // an ice cream; 75 is still an ice cream, already drawn, so it is rolled again; 75.5 is
        // past 75, so a drink. The drink takes the first slot although it was rolled last.
        const std::vector<sCase> cases = {
            {"a roll of 0: one item; a kind roll of 0: a cake", {0, 0}, {"cake_a", U, U}},
            {"the one-item threshold: one item; the cake threshold: a cake", {25, 25}, {"cake_a", U, U}},
            {"past one item: two; past the cake: an ice cream; a kind drawn twice is drawn anew",
             {25.5f, 25.5f, 75, 75.5f},
             {"espresso", "icecream_lemon", U}},
            {"the two-item threshold: two; a roll of 100: a drink", {50, 100, 0}, {"espresso", "cake_a", U}},
            {"past two items: three, a cake, a drink and an ice cream out as drink, ice cream, cake",
             {50.5f, 0, 75.5f, 50},
             {"espresso", "icecream_lemon", "cake_a"}},
            {"a roll of 100: three items", {100, 100, 75, 25}, {"espresso", "icecream_lemon", "cake_a"}},
        };
        // With one recipe per kind, the last wishes carried from case to case change nothing: a
        // single candidate may be chosen again.
        makeable({"espresso", "cake_a", "icecream_lemon"});
        const sCustomerConfig& guest = customer({wishEntry("random")});
        for (const sCase& each : cases)
        {
            SCOPED_TRACE(each.mName);
            // The number of expected wishes is also the number of recipe picks to script, since
            // the generator draws once for each kind that has a candidate.
            const size_t items = size_t(std::count_if(each.mWishes.begin(), each.mWishes.end(),
                                                      [&](const std::string& _id) { return _id != U; }));
            std::vector<float> draws;
            for (const float percent : each.mRolls)
                draws.push_back(roll(percent));
            // A draw is used up even when there is just one entry to choose from. The same goes
            // for the recipe picks that follow.
            draws.push_back(pick(0, 1));              // the wish entry
            draws.insert(draws.end(), items, pick(0, 1));   // each kind's recipe
            script(draws);

            const sWishes got = wish(guest);
            EXPECT_EQ(each.mWishes, got.mIds);
            EXPECT_EQ(items, got.mCount);
            EXPECT_EQ(0u, got.mReceived);
            expectScriptUsedUp();
        }
    }

    // A level without cake and ice-cream weights: however many items the
    // count roll asks for, each further item spends its hundred tries on
    // drinks again and is dropped.
    TEST_F(cWishGeneratorTest, KindsThatNeverComeUpDropTheirItemsAfterAHundredTries)
    {
        // With no widths, the thresholds are all 0. The scripted roll of 50 lies past both count
        // thresholds, hence three items, and a kind roll above 0 lies past cake and ice cream,
        // hence a drink. From there on the values are unscripted.
        mCafe.mLevel = 1;
        makeAll();
        script({roll(50)});   // three items

        const sWishes got = wish(customer({wishEntry("random")}));

        // An assertion rather than an expectation, as the following line looks the first Id up and
        // dereferences the recipe.
        ASSERT_EQ(1u, got.mCount);
        // Which of the five drinks comes out depends on an unscripted pick, so just the kind is
        // checked.
        EXPECT_EQ(tez::UInt(sRecipeConfig::KIND_DRINK), recipe(got.mIds[0])->mType) << got.mIds[0];
        EXPECT_EQ(kUntouched, got.mIds[1]);
        // The first item's kind, a hundred tries for each of the two others,
        // the wish entry and the drink.
        EXPECT_EQ(1 + 100 + 100 + 1 + 1, mRandom.mUnscripted);
    }

    // One item of the kind rolled, then a pick among the candidates: the
    // candidates are those of the entry's list, or those of its strategy.
    TEST_F(cWishGeneratorTest, TheWishEntryOffersItsListOrItsStrategysRecipes)
    {
        const std::string U = kUntouched;
        struct sCase
        {
            const char* mName;
            std::string mId;
            std::vector<std::string> mList;
            std::vector<std::string> mMakeable;   // empty: every recipe
            float mKindRoll;
            int mIndex;
            int mOf;
            std::string mWish;
        };
        // Rolls that land clearly in each share of level 0: 0 is within the cake's 25, 50 lies
        // between 25 and 75, and 100 is past 75.
        const float cake = 0, iceCream = 50, drink = 100;
        // The cakes by cost are a, b, c, d. best_3 offers a, b, c, so index 2 is cake_c; worst_3
        // offers d, c, b, so index 2 is cake_b. A list that is not empty overrides the strategy
        // its Id names: of cake_c, latte, cake_a, cake_c the cakes are c, a, c, three candidates,
        // with index 1 being cake_a and index 2 cake_c again.
        const std::vector<sCase> cases = {
            {"best_3: the cheapest cake first", "best_3", {}, {}, cake, 0, 3, "cake_a"},
            {"best_3: the third cheapest cake last", "best_3", {}, {}, cake, 2, 3, "cake_c"},
            {"best_3 with two makeable cakes offers those two",
             "best_3", {}, {"espresso", "cake_b", "cake_d", "sundae"}, cake, 1, 2, "cake_d"},
            {"worst_3: the dearest cake first", "worst_3", {}, {}, cake, 0, 3, "cake_d"},
            {"worst_3: the third dearest cake last", "worst_3", {}, {}, cake, 2, 3, "cake_b"},
            {"random: every makeable drink, the dearest last", "random", {}, {}, drink, 4, 5, "mocha"},
            {"random: every makeable ice cream", "random", {}, {}, iceCream, 1, 3, "icecream_lemon1"},
            {"a list: its recipes of the kind in list order",
             "best_3", {"cake_c", "latte", "cake_a", "cake_c"}, {}, cake, 1, 3, "cake_a"},
            {"a list: a recipe named twice is offered twice",
             "best_3", {"cake_c", "latte", "cake_a", "cake_c"}, {}, cake, 2, 3, "cake_c"},
            {"a list skips what the café cannot make",
             "random", {"cake_d", "cake_b", "latte"}, {"cake_b", "latte", "espresso"}, cake, 0, 1, "cake_b"},
            {"a list skips names the database does not hold",
             "random", {"no_such_cake", "cake_b"}, {}, cake, 0, 1, "cake_b"},
        };
        for (const sCase& each : cases)
        {
            SCOPED_TRACE(each.mName);
            if (each.mMakeable.empty())
                makeAll();
            else
                makeable(each.mMakeable);
            // Without the reset, the cake of the case before would leave the candidates. After the
            // first case cake_a would be gone, and the "of 3" in the next pick would no longer
            // fit.
            mCafe.mLastWishes = {};
            // In the order they are drawn: the item count (one), the kind, the wish entry, the
            // recipe.
            script({roll(0), roll(each.mKindRoll), pick(0, 1), pick(each.mIndex, each.mOf)});

            const sWishes got = wish(customer({wishEntry(each.mId, each.mList)}));

            EXPECT_EQ(1u, got.mCount);
            EXPECT_EQ(each.mWish, got.mIds[0]);
            EXPECT_EQ(U, got.mIds[1]);
            expectScriptUsedUp();
        }
    }

    // Kinds without candidates give no wish; the wish array keeps what it
    // held behind the wishes there are.
    TEST_F(cWishGeneratorTest, KindsWithoutCandidatesGiveNoWish)
    {
        const std::string U = kUntouched;
        struct sCase
        {
            const char* mName;
            std::string mId;
            std::vector<std::string> mList;
            // Taken literally here: an empty list means the café can make nothing, not everything
            // as in the test above.
            std::vector<std::string> mMakeable;
            std::vector<float> mRolls;
            std::vector<std::string> mWishes;
        };
        // In the last case the rolls ask for a cake, a drink and an ice cream. The cake has no
        // candidate, so the ice cream moves up behind the drink and the count is 2, with no gap
        // left between them.
        const std::vector<sCase> cases = {
            {"an entry of another Id with an empty list", "favourites", {}, {"espresso", "cake_a"}, {0, 0}, {U, U, U}},
            {"nothing makeable", "random", {}, {}, {50.5f, 0, 75.5f, 50}, {U, U, U}},
            {"a list of recipes the café cannot make", "random", {"mocha"}, {"espresso"}, {0, 100}, {U, U, U}},
            {"a kind the café cannot make is skipped, the others count",
             "random", {}, {"espresso", "icecream_lemon"}, {50.5f, 0, 75.5f, 50}, {"espresso", "icecream_lemon", U}},
        };
        for (const sCase& each : cases)
        {
            SCOPED_TRACE(each.mName);
            makeable(each.mMakeable);
            const size_t items = size_t(std::count_if(each.mWishes.begin(), each.mWishes.end(),
                                                      [&](const std::string& _id) { return _id != U; }));
            std::vector<float> draws;
            for (const float percent : each.mRolls)
                draws.push_back(roll(percent));
            // The wish entry is drawn even when no wish comes of it, while a kind without
            // candidates costs no recipe draw. With no expected wishes, this is the last value in
            // the script.
            draws.push_back(pick(0, 1));
            draws.insert(draws.end(), items, pick(0, 1));
            script(draws);

            const sWishes got = wish(customer({wishEntry(each.mId, each.mList)}));

            EXPECT_EQ(each.mWishes, got.mIds);
            EXPECT_EQ(items, got.mCount);
            EXPECT_EQ(0u, got.mReceived);
            expectScriptUsedUp();
        }
    }

    // One drink with a last drink set (and a last cake that must not
    // matter): the last drink leaves the candidates, its place taken by
    // the last candidate, unless it is the only one.
    TEST_F(cWishGeneratorTest, TheLastWishOfAKindIsNotRepeatedWhileAnotherCanBeChosen)
    {
        struct sCase
        {
            const char* mName;
            std::vector<std::string> mList;
            std::vector<std::string> mMakeable;
            std::string mLast;
            int mIndex;
            int mOf;
            std::string mWish;
        };
        // Worked through: espresso, tea1, latte with espresso last becomes latte, tea1, so index 0
        // is latte and index 1 is tea1. The list espresso, espresso, tea1 loses its first espresso
        // and becomes tea1, espresso, so index 1 is espresso after all: one occurrence is removed,
        // not the recipe.
        const std::vector<sCase> cases = {
            {"the last drink gives its place to the last candidate", {}, {"espresso", "tea1", "latte"}, "espresso", 0, 2,
             "latte"},
            {"the other candidates keep theirs", {}, {"espresso", "tea1", "latte"}, "espresso", 1, 2, "tea1"},
            {"a single candidate is chosen again", {}, {"espresso"}, "espresso", 0, 1, "espresso"},
            {"a list naming it twice keeps its second place",
             {"espresso", "espresso", "tea1"}, {"espresso", "tea1"}, "espresso", 1, 2, "espresso"},
            {"a last drink that is no candidate removes nothing", {}, {"tea1", "latte"}, "espresso", 1, 2, "latte"},
        };
        for (const sCase& each : cases)
        {
            SCOPED_TRACE(each.mName);
            makeable(each.mMakeable);
            // In kind order: drink, cake, ice cream. The cake is there to show that a drawn drink
            // neither looks at it nor overwrites it.
            mCafe.mLastWishes = {recipe(each.mLast), recipe("cake_a"), nullptr};
            // A roll of 100 gives the drink. The pick's "of" is the number of candidates left
            // after the last drink has been taken out, such as 2 where three drinks can be made.
            script({roll(0), roll(100), pick(0, 1), pick(each.mIndex, each.mOf)});

            const sWishes got = wish(customer({wishEntry("random", each.mList)}));

            EXPECT_EQ(each.mWish, got.mIds[0]);
            EXPECT_EQ(each.mWish, lastWish(sRecipeConfig::KIND_DRINK)) << "the wish is the last drink now";
            EXPECT_EQ("cake_a", lastWish(sRecipeConfig::KIND_CAKE));
            EXPECT_EQ("none", lastWish(sRecipeConfig::KIND_ICE_CREAM));
            expectScriptUsedUp();
        }
    }

    // Customers and phone orders, drawn at random in turn, share the last
    // wish per kind: no drink is ever the one chosen just before it.
    TEST_F(cWishGeneratorTest, CustomersAndPhoneOrdersNeverRepeatEachOthersLastDrink)
    {
        // Nothing is scripted in this test. No ice cream can be made, so draws that ask for one
        // give fewer wishes, or none at all.
        makeable({"espresso", "tea1", "latte", "cake_a", "cake_b"});
        hire(sPersonalConfig::KIND_COURIER, 0);
        const std::vector<sCourierOrder> entries = {
            courierEntry({1, 1}, {1, 1}, {1, 1}, 1.0f, 30)};
        const sCustomerConfig& guest = customer({wishEntry("random")});
        std::string previous;
        int drinks = 0;
        for (int draw = 0; draw < 200; ++draw)
        {
            std::string drink;
            if (draw % 2 == 0)
            {
                const sWishes got = wish(guest);
                // The drink has the first slot whenever there is one, so looking at the first
                // element is enough. The count is checked first, because in an empty draw that
                // element is the marker, which the database does not hold.
                if (got.mCount > 0 && recipe(got.mIds[0])->mType == sRecipeConfig::KIND_DRINK)
                    drink = got.mIds[0];
            }
            else
            {
                const sOrder got = order(entries);
                // The entry reads like "latte x1"; cutting at the first blank leaves the recipe Id
                // to look up.
                if (!got.mEntries.empty() && recipe(got.mEntries[0].substr(0, got.mEntries[0].find(' ')))->mType ==
                                                 sRecipeConfig::KIND_DRINK)
                    drink = got.mEntries[0].substr(0, got.mEntries[0].find(' '));
            }
            // A draw without a drink leaves the last drink as it was, so previous is kept and the
            // next drink is compared across the gap.
            if (drink.empty())
                continue;
            ++drinks;
            // Passes for the first drink, as previous is still empty then.
            EXPECT_NE(previous, drink) << "draw " << draw;
            previous = drink;
        }
        // Guards against a test that passes because hardly a drink came up and so hardly anything
        // was compared.
        EXPECT_GT(drinks, 50) << "enough drinks were drawn to tell";
    }

    // While a tutorial tip asks for them, a customer wishes the tutorial's
    // drink first and its ice cream second; the count roll and the wish
    // entry are still drawn, nothing else.
    TEST_F(cWishGeneratorTest, OpenTutorialTipsFixTheWishes)
    {
        const std::string U = kUntouched;
        struct sCase
        {
            const char* mName;
            std::vector<std::string> mTips;
            std::vector<std::string> mDevices;
            std::vector<std::string> mMakeable;   // empty: every recipe
            std::vector<std::string> mWishes;
            std::string mLastDrink;
            std::string mLastIceCream;
        };
        // The tutorial's drink need not be makeable itself, as long as some drink is: with latte
        // and cake_a the wish is still an espresso. A tip that needs a device is passed over while
        // the device is missing, and the next open tip gets its turn.
        const std::vector<sCase> cases = {
            {"click_cofem: an espresso and a lemon ice cream",
             {"click_cofem"}, {}, {}, {"espresso", "icecream_lemon", U}, "espresso", "icecream_lemon"},
            {"click_cofem comes before the later tips",
             {"click_cofem", "click_hand"}, {"fridge_milk"}, {}, {"espresso", "icecream_lemon", U}, "espresso",
             "icecream_lemon"},
            {"component_order with the chocolate syrup in the café",
             {"component_order"}, {"syrup_chocolate"}, {}, {"espresso1", "icecream_lemon1", U}, "espresso1",
             "icecream_lemon1"},
            {"click_hand with the milk fridge in the café",
             {"click_hand"}, {"fridge_milk"}, {}, {"tea1", "icecream_lemon1", U}, "tea1", "icecream_lemon1"},
            {"component_order without the syrup gives way to click_hand",
             {"component_order", "click_hand"}, {"fridge_milk"}, {}, {"tea1", "icecream_lemon1", U}, "tea1",
             "icecream_lemon1"},
            {"no ice cream to offer: only the espresso",
             {"click_cofem"}, {}, {"latte", "cake_a"}, {"espresso", U, U}, "espresso", "none"},
            {"no drink to offer: the ice cream is the first wish, an espresso, in the drink's slot",
             {"click_cofem"}, {}, {"sundae", "cake_a"}, {"espresso", U, U}, "none", "espresso"},
        };
        for (const sCase& each : cases)
        {
            SCOPED_TRACE(each.mName);
            // Closes the tips the case before opened; otherwise an earlier tip such as click_cofem
            // would stay open and win over the one under test.
            for (const auto& tip : mDb->getTutorialItems())
                tez::test::setTipDone(*mTutorial, tip.first, true);
            for (const std::string& tip : each.mTips)
                openTip(tip);
            for (const std::string& device : each.mDevices)
                place(device);
            if (each.mMakeable.empty())
                makeAll();
            else
                makeable(each.mMakeable);
            // Cleared so that "none" in the expected last wishes really means this draw recorded
            // nothing for that kind.
            mCafe.mLastWishes = {};
            // Three items are asked for, yet the expected wishes are at most two: the tutorial's
            // wishes replace the count that was rolled. No kind roll and no recipe pick is
            // scripted, so drawing one would fail the check at the end.
            script({roll(50.5f), pick(0, 1)});   // three items, and the wish entry

            const sWishes got = wish(customer({wishEntry("random")}));

            EXPECT_EQ(each.mWishes, got.mIds);
            EXPECT_EQ(size_t(std::count_if(each.mWishes.begin(), each.mWishes.end(),
                                           [&](const std::string& _id) { return _id != U; })),
                      got.mCount);
            EXPECT_EQ(each.mLastDrink, lastWish(sRecipeConfig::KIND_DRINK));
            EXPECT_EQ(each.mLastIceCream, lastWish(sRecipeConfig::KIND_ICE_CREAM));
            expectScriptUsedUp();
            // The devices are destroyed and forgotten after each case. Left in the map, the milk
            // fridge of one case would count as present in the next, and the destructor would
            // destroy it once more.
            for (const auto& device : mCafe.mDevicesByConfig)
                destroyNow(device.second);
            mCafe.mDevicesByConfig.clear();
        }
    }

    // The tip is open but no syrup_chocolate is placed, and no other tip is open to take its turn.
    // So the draw runs as without a tutorial: 25 gives one item, 100 a drink, then the entry, and
    // index 3 of the five drinks by cost (espresso, tea1, espresso1, latte, mocha) is latte.
    TEST_F(cWishGeneratorTest, ATipWaitingForItsDeviceLeavesTheUsualDraw)
    {
        openTip("component_order");
        makeAll();
        script({roll(25), roll(100), pick(0, 1), pick(3, 5)});

        const sWishes got = wish(customer({wishEntry("random")}));

        EXPECT_EQ((std::vector<std::string>{"latte", kUntouched, kUntouched}), got.mIds);
        expectScriptUsedUp();
    }

    // One drink (latte, cost 20) for the courier: its portions drawn from the
    // entry's drink range, truncated; the price its cost times the portions
    // times the coefficient, truncated; the time the entry's.
    TEST_F(cWishGeneratorTest, ThePhoneOrderIsPricedByItsPortionsAndCoefficient)
    {
        struct sCase
        {
            const char* mName;
            tez::cVector2 mDrink;
            tez::Float mCoefficient;
            float mPortionsDraw;
            std::string mEntry;
            tez::UInt mPrice;
        };
        // The range's ends are truncated before the draw: 1.9 to 3.7 becomes 1 to 3, three
        // choices, and index 2 is 3 portions. Prices: 20 * 3 * 1.25 = 75; 20 * 1 * 1.25 = 25; 20 *
        // 2 * 0.333 = 13.32, truncated to 13. A range with equal ends still uses up one draw.
        const std::vector<sCase> cases = {
            {"a range of 1.9 to 3.7 is 1 to 3 portions", {1.9f, 3.7f}, 1.25f, pick(2, 3), "latte x3", 75},
            {"the lowest of the range", {1.9f, 3.7f}, 1.25f, pick(0, 3), "latte x1", 25},
            {"the price is truncated", {2, 2}, 0.333f, pick(0, 1), "latte x2", 13},
            {"a range of 0 to 0 is 0 portions, and free", {0, 0}, 2.0f, pick(0, 1), "latte x0", 0},
        };
        makeable({"latte"});
        hire(sPersonalConfig::KIND_COURIER, 0);
        for (const sCase& each : cases)
        {
            SCOPED_TRACE(each.mName);
            // The item count, the kind, the recipe, then the portions. Unlike a customer's draw
            // there is no pick of a wish entry: the phone works with the entry "random".
            script({roll(0), roll(100), pick(0, 1), each.mPortionsDraw});

            // The cake and ice cream ranges are set to 5 so that portions taken from the wrong
            // range would show up in the entry and in the price.
            const sOrder got = order({courierEntry(each.mDrink, {5, 5}, {5, 5}, each.mCoefficient, 40)});

            EXPECT_EQ(std::vector<std::string>{each.mEntry}, got.mEntries);
            EXPECT_EQ(each.mPrice, got.mPrice);
            EXPECT_EQ(40u, got.mTime);
            expectScriptUsedUp();
        }
    }

    // A cake, a drink and an ice cream: each kind's recipe and then its
    // portions, listed drink, ice cream, cake; a cake range of 0 to 0 still
    // lists the cake.
    TEST_F(cWishGeneratorTest, ThePhoneOrderListsEveryKindInSlotOrder)
    {
        makeable({"espresso", "cake_a", "icecream_lemon"});
        hire(sPersonalConfig::KIND_COURIER, 0);
        // Recipes and portions are drawn in the order the kinds were rolled, here cake, drink, ice
        // cream, while the order lists them by slot. The ice cream's range is 2 to 3, two choices,
        // so index 1 is 3 portions.
        script({roll(100), roll(0), roll(100), roll(50),   // three items: a cake, a drink, an ice cream
                pick(0, 1), pick(0, 1),                     // the cake, 0 portions
                pick(0, 1), pick(0, 1),                     // the drink, 1 portion
                pick(0, 1), pick(1, 2)});                   // the ice cream, 3 portions

        const sOrder got = order({courierEntry({1, 1}, {0, 0}, {2, 3}, 1.0f, 50)});

        EXPECT_EQ((std::vector<std::string>{"espresso x1", "icecream_lemon x3", "cake_a x0"}), got.mEntries);
        // The cake adds 15 * 0, which leaves 10 + 24 = 34.
        EXPECT_EQ(10u * 1 + 8u * 3, got.mPrice);
        EXPECT_EQ(50u, got.mTime);
        // A cake of 0 portions still counts as the last cake wished.
        EXPECT_EQ("cake_a", lastWish(sRecipeConfig::KIND_CAKE));
        expectScriptUsedUp();
    }

    // The entry of the courier's shop level (entries with times 10, 20, 30).
    TEST_F(cWishGeneratorTest, TheCouriersShopLevelPicksThePhonesEntry)
    {
        struct sCase
        {
            const char* mName;
            std::vector<std::pair<sPersonalConfig::eKind, tez::UInt>> mStaff;
            bool mNoEntries;
            tez::UInt mTime;   // 0: no order
            std::string mLogged;
        };
        const auto courier = sPersonalConfig::KIND_COURIER;
        // Levels count from 0, so level 1 takes the second entry with time 20. Level 7 is past the
        // three entries and falls back to the last, time 30, with a warning. With couriers of
        // level 0 and 2, the one hired later decides, hence 30 as well.
        const std::vector<sCase> cases = {
            {"the courier's level", {{courier, 1}}, false, 20, ""},
            {"staff of other kinds do not count",
             {{sPersonalConfig::KIND_BARISTA, 2}, {courier, 0}, {sPersonalConfig::KIND_WAITER, 2}}, false, 10, ""},
            {"the last courier of the staff decides", {{courier, 0}, {courier, 2}}, false, 30, ""},
            {"a level past the list takes the last entry", {{courier, 7}}, false, 30,
             "Warning: The courier's level 7 lies beyond the phone's 3 orders by level"},
            {"no courier: no order", {{sPersonalConfig::KIND_BARISTA, 1}}, false, 0, ""},
            {"no entries: no order", {{courier, 0}}, true, 0, "Warning: The phone has no orders by level"},
        };
        makeable({"latte"});
        for (const sCase& each : cases)
        {
            SCOPED_TRACE(each.mName);
            // Staff and log are emptied per case, so a courier or a warning from the case before
            // cannot satisfy this one.
            fireAll();
            log().clear();
            for (const auto& member : each.mStaff)
                hire(member.first, member.second);
            // Where no order is expected nothing is scripted, and the check at the end then proves
            // that the generator returned without drawing at all.
            if (each.mTime > 0)
                script({roll(0), roll(100), pick(0, 1), pick(0, 1)});
            std::vector<sCourierOrder> entries;
            if (!each.mNoEntries)
                for (const tez::UInt time : {10u, 20u, 30u})
                    entries.push_back(courierEntry({1, 1}, {1, 1}, {1, 1}, 1.0f, time));

            const sOrder got = order(entries);

            EXPECT_EQ(each.mTime, got.mTime);
            EXPECT_EQ(each.mTime > 0 ? std::vector<std::string>{"latte x1"} : std::vector<std::string>{},
                      got.mEntries);
            // One latte at 20 with a coefficient of 1.0. Without an order, the 999 that order()
            // starts from has to become 0.
            EXPECT_EQ(each.mTime > 0 ? 20u : 0u, got.mPrice);
            // An empty text means that the log is not checked for this case.
            if (!each.mLogged.empty())
            {
                EXPECT_TRUE(log().contains(each.mLogged)) << each.mLogged;
            }
            expectScriptUsedUp();
        }
    }

    // Records that cannot give a wish give none, say why in the log, and
    // leave the wish array as it was.
    TEST_F(cWishGeneratorTest, ACustomerWithoutAUsableWishEntryWishesForNothing)
    {
        makeAll();
        struct sCase
        {
            const char* mName;
            std::vector<const sWishConfig*> mEntries;
            std::vector<float> mDraws;
        };
        // The count and kind rolls come before the wish entry is looked at, so they are used up in
        // both cases. An empty list has nothing to pick from, whereas a list holding one null is
        // picked from first and found to be empty-handed afterwards.
        const std::vector<sCase> cases = {
            {"no wish entry", {}, {roll(25), roll(100)}},
            {"an entry name the database does not hold", {nullptr}, {roll(25), roll(100), pick(0, 1)}},
        };
        for (const sCase& each : cases)
        {
            SCOPED_TRACE(each.mName);
            log().clear();
            script(each.mDraws);

            const sWishes got = wish(customer(each.mEntries));

            EXPECT_EQ((std::vector<std::string>{kUntouched, kUntouched, kUntouched}), got.mIds);
            EXPECT_EQ(0u, got.mCount);
            EXPECT_EQ(0u, got.mReceived);
            EXPECT_TRUE(log().contains("Warning: Customer \"guest\"")) << "the log names the customer";
            expectScriptUsedUp();
        }
    }

    // The café can still make ice creams, so the tutorial does ask for one; what is missing is the
    // recipe icecream_lemon itself. The espresso is wished all the same, the ice cream is dropped
    // with an error in the log, and no last ice cream is recorded.
    TEST_F(cWishGeneratorTest, ADatabaseWithoutATutorialRecipeGivesOnlyWhatItHas)
    {
        const std::string line = "    <Recipe Id=\"icecream_lemon\" MainProduct=\"base\" Type=\"2\" Cost=\"8\"/>\n";
        std::string recipes = kRecipes;
        // Stops the test if the line no longer matches kRecipes to the letter; erasing at npos
        // would throw instead of telling what is wrong.
        ASSERT_NE(std::string::npos, recipes.find(line));
        recipes.erase(recipes.find(line), line.size());
        // Comes before the recipes and the wish entry are set up, as those point into the database
        // that is current when they are made.
        reload(database(recipes + kRandomWish + kTips));
        ASSERT_EQ(nullptr, mDb->findRecipe("icecream_lemon"));
        openTip("click_cofem");
        makeable({"espresso", "latte", "icecream_lemon1", "sundae"});
        script({roll(0), pick(0, 1)});

        const sWishes got = wish(customer({wishEntry("random")}));

        EXPECT_EQ((std::vector<std::string>{"espresso", kUntouched, kUntouched}), got.mIds);
        EXPECT_EQ(1u, got.mCount);
        EXPECT_EQ("none", lastWish(sRecipeConfig::KIND_ICE_CREAM));
        EXPECT_TRUE(log().contains("Error: The tutorial's wish \"icecream_lemon\" is not a recipe"));
        expectScriptUsedUp();
    }

    // The count and the kind are rolled before the entry "random" is looked up, so two values are
    // used. Price and time have to come back as 0 from the 999 that order() puts in.
    TEST_F(cWishGeneratorTest, ADatabaseWithoutTheRandomWishEntryGivesTheCourierNoOrder)
    {
        reload(database(std::string(kRecipes) + kTips));
        makeAll();
        hire(sPersonalConfig::KIND_COURIER, 0);
        script({roll(0), roll(100)});

        const sOrder got = order({courierEntry({1, 1}, {1, 1}, {1, 1}, 1.0f, 30)});

        EXPECT_TRUE(got.mEntries.empty());
        EXPECT_EQ(0u, got.mPrice);
        EXPECT_EQ(0u, got.mTime);
        EXPECT_TRUE(log().contains("Error: The game database has no wish entry \"random\""));
        expectScriptUsedUp();
    }

    // A failure inside either draw is passed on with the draw's name in the trace.
    TEST_F(cWishGeneratorTest, AFailureInsideNamesTheDrawInTheTrace)
    {
        mCafe.mBroken = true;
        // Needed for the second half: without a courier there is no order, and the draw could end
        // before it asks for the player's level.
        hire(sPersonalConfig::KIND_COURIER, 0);
        const sCustomerConfig& guest = customer({wishEntry("random")});
        // The café throws an Ogre exception, but what arrives here is a tez::String holding the
        // trace. An exception of another type would not be caught and would fail the test.
        try
        {
            wish(guest);
            ADD_FAILURE() << "the customer's draw went on";
        }
        catch (const tez::String& _trace)
        {
            // The line break in the expected text ties the name to the start of a line in the
            // trace, so it does not match in the middle of some other message.
            EXPECT_THAT(_trace, HasSubstr("\ncWishGenerator::generateForCustomer"));
        }
        try
        {
            order({courierEntry({1, 1}, {1, 1}, {1, 1}, 1.0f, 30)});
            ADD_FAILURE() << "the courier's draw went on";
        }
        catch (const tez::String& _trace)
        {
            EXPECT_THAT(_trace, HasSubstr("\ncWishGenerator::generateForCourier"));
        }
    }
}
