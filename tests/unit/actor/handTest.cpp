// The player's hand: what a finger takes and refuses (with the hand-full
// arrow), which recipe its content makes, components added to the drink and
// the ice cream at once, the places the fingers slide into by priority, the
// hand-over to a customer and to a visitor, and the hand's save section.
#include "handWorld.h"

#include "Data/cDataReader.h"
#include "Data/cDataWriter.h"
#include "Data/sProductConfig.h"
#include "Effects/cArrowEffect.h"
#include "Game/scene/cGameVisitor.h"
#include "Game/scene/cServable.h"
#include "Game/ui/cGameFinger.h"
#include "Game/ui/cGameHand.h"
#include "ui/views/uiAnimButton.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

using namespace actor_test;

using ::testing::ElementsAre;
using tez::Bool;
using tez::UInt;

namespace hand_test
{
    // Indexes of the fingers, which are also the order of their rows in the hand's save.
    const UInt kDrink = 0;
    const UInt kCake = 1;
    const UInt kIceCream = 2;

    // A customer that takes the recipes it is told to (as a substitute where
    // told so) and tells its melting effects; one that never sets the
    // substitute flag stands for the courier.
    class cCustomer : public cServable
    {
    public:
        // The sound the tests listen for when something is refused.
        cCustomer() { mDeclineSounds = {"sounds/no_thanks.wav"}; }
        ~cCustomer() = default;

        // The player's hand serves it: it queues for no staff.
        cPersonalTaskManager* getStaffTasks() const override { return nullptr; }
        cTipBase* getWishTip() const override { return nullptr; }
        UInt getReceivedCount() const override { return 0; }
        UInt getWishCount() const override { return mWishCount; }
        // Empties the list whatever mWishCount says, so what the customer wants shows itself in
        // giveRecipe's answers.
        void getWishList(std::vector<const sRecipeConfig*>& _wishes) const override { _wishes.clear(); }
        void changeWish(const sRecipeConfig*, const sRecipeConfig*) override {}
        Bool giveRecipe(const sRecipeConfig& _recipe, Bool& _substitute) override
        {
            const auto found = mTakes.find(_recipe.mId);
            // A recipe that is not listed is refused and leaves no trace in mTaken, and the flag
            // is not touched.
            if (found == mTakes.end())
                return false;
            // A silent customer leaves the caller's flag as it found it, so the hand goes on with
            // the value it passed in.
            if (!mSilent)
                _substitute = found->second;
            mTaken.push_back(_recipe.mId);
            return true;
        }
        void showMeltingEffect(const tez::String& _file) override { mEffects.push_back(_file); }

        // Recipe Id to whether it is taken as a substitute.
        std::map<std::string, bool> mTakes;
        UInt mWishCount = 0;
        bool mSilent = false;
        std::vector<std::string> mTaken;
        std::vector<std::string> mEffects;
    };

    class cHand : public cHandTest
    {
    protected:
        // How often the quests heard _event, and the number each one carried
        // (the products handed over at once).
        std::vector<tez::Int> reported(const std::string& _event) const
        {
            // The recorder appends to its lists together, so one index fits mReported and mEvents.
            // A test that clears one list must clear the others too.
            std::vector<tez::Int> numbers;
            for (size_t i = 0; i < mQuests.mReported.size(); ++i)
                if (mQuests.mReported[i] == _event)
                    numbers.push_back(tez::Int(mQuests.mEvents[i].mNumber));
            return numbers;
        }

        // The numbers the events of that id carried.
        std::vector<tez::Int> reportedNumbers(const std::string& _event) const
        {
            std::vector<tez::Int> numbers;
            for (size_t i = 0; i < mQuests.mReported.size(); ++i)
                if (mQuests.mReported[i] == _event)
                    numbers.push_back(tez::Int(mQuests.mEvents[i].mNumber));
            return numbers;
        }

        size_t played(const std::string& _sound) const
        {
            // Counts from the last time the test cleared the played sounds, and matches whole
            // paths.
            return size_t(std::count(mSound.mPlayed.begin(), mSound.mPlayed.end(), _sound));
        }

        // The x of finger _index once its slide has ended.
        float restingX(UInt _index) const { return finger(_index).getPosition().x; }
    };
}

using namespace hand_test;

TEST_F(cHand, AFingerTakesOneMainProductThenComponentsEachOnceAndPointsOnceAtAFullFinger)
{
    struct sCase
    {
        const char* name;
        UInt finger;
        const char* main;
        std::initializer_list<const char*> components;
        const char* offered;
        bool fits;
        bool arrow;
    };
    // There are two kinds of refusal. A component for an empty finger, or one already held while a
    // slot is free, is turned down quietly. A second main product, or anything offered when no
    // slot is left, also brings the arrow, the hint and the sound. Milk offered to milk, caramel
    // and cream is both a repeat and one too many, and the full slots decide.
    const sCase cases[] = {
        {"a main product into an empty finger", kDrink, "", {}, "espresso", true, false},
        {"a component into an empty finger", kDrink, "", {}, "milk", false, false},
        {"a component to a main product", kDrink, "espresso", {}, "milk", true, false},
        {"a second component", kDrink, "espresso", {"milk"}, "caramel", true, false},
        {"the same component twice", kDrink, "espresso", {"milk"}, "milk", false, false},
        {"a second main product", kDrink, "espresso", {"milk"}, "espresso", false, true},
        {"anything into full slots", kDrink, "espresso", {"milk", "caramel", "cream"}, "milk", false, true},
        {"a second cake into a finger without slots", kCake, "cake", {}, "cake", false, true},
        {"a component to a cake without slots", kCake, "cake", {}, "milk", false, true},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        emptyHand();
        mSound.mPlayed.clear();
        fill(c.finger, c.main, c.components);
        const std::string before = contents(c.finger);
        // The hint counter runs on through the cases, so it is compared with its value just before
        // the question.
        const tez::Int hints = mCafe.mHandHints;

        EXPECT_EQ(c.fits, finger(c.finger).canAddProduct(product(c.offered)));
        EXPECT_EQ(before, contents(c.finger)) << "asking changes nothing";
        EXPECT_EQ(c.arrow ? 1u : 0u, cArrowEffect::getArrows().size());
        EXPECT_EQ(c.arrow ? hints + 1 : hints, mCafe.mHandHints);
        EXPECT_EQ(c.arrow ? 1u : 0u, played("sounds/full.wav"));
        // The rest concerns the arrow and needs one to exist: it takes the first entry of the
        // arrow map.
        if (!c.arrow)
            continue;
        EXPECT_EQ(finger(c.finger).getProductPicture(), cArrowEffect::getArrows().begin()->second->getTargetControl());
        // Asked again while the arrow points: refused, with no second arrow.
        EXPECT_FALSE(finger(c.finger).canAddProduct(product(c.offered)));
        EXPECT_EQ(1u, cArrowEffect::getArrows().size());
        EXPECT_EQ(hints + 1, mCafe.mHandHints);
        EXPECT_EQ(1u, played("sounds/full.wav"));
    }
}

TEST_F(cHand, AFingersContentMakesTheFirstMakeableRecipeWithExactlyItsComponents)
{
    struct sCase
    {
        const char* name;
        UInt finger;
        const char* main;
        std::initializer_list<const char*> components;
        const char* recipe;
    };
    // The order of components does not matter, but the set must match exactly: caramel alone makes
    // nothing although caramel_latte contains it, and cream on top of a caramel latte spoils it.
    const sCase cases[] = {
        {"a main product alone", kDrink, "espresso", {}, "espresso"},
        {"one component", kDrink, "espresso", {"milk"}, "latte"},
        {"two components in the other order", kDrink, "espresso", {"caramel", "milk"}, "caramel_latte"},
        {"a component no recipe adds alone", kDrink, "espresso", {"caramel"}, "unknown"},
        {"a component too many", kDrink, "espresso", {"milk", "caramel", "cream"}, "unknown"},
        {"a cake", kCake, "cake", {}, "cake"},
        {"an ice cream with a component", kIceCream, "vanilla", {"caramel"}, "vanilla_caramel"},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        emptyHand();
        EXPECT_EQ(nullptr, finger(c.finger).getProduct()) << "an empty finger makes nothing";
        fill(c.finger, c.main, c.components);
        // Even content that matches no recipe yields an object, the unknown recipe; null is kept
        // for an empty finger.
        ASSERT_NE(nullptr, finger(c.finger).getProduct());
        EXPECT_EQ(c.recipe, finger(c.finger).getProduct()->mId);
        const bool made = std::string(c.recipe) != cGameFinger::UNKNOWN_RECIPE;
        // The recorder's lists are cleared together to keep their indexes aligned for reported.
        mQuests.mReported.clear();
        mQuests.mValues.clear();
        mQuests.mEvents.clear();
        EXPECT_EQ(made, finger(c.finger).resolveRecipe());
        if (!made)
        {
            EXPECT_EQ(nullptr, finger(c.finger).getProduct()->mMainProduct) << "an unknown content is no one's wish";
        }
        // The event comes with each recognised recipe, a cake or a plain espresso included, and
        // not just with those that have components.
        EXPECT_EQ(made, !reported("make_complex_drink").empty());
    }

    // Only what the café makes counts.
    emptyHand();
    // The list holds pointers, so the entry is found by address. It has to be present, since
    // erasing the end iterator is undefined.
    mCafe.mRecipes.erase(std::find(mCafe.mRecipes.begin(), mCafe.mRecipes.end(), &recipe("caramel_latte")));
    fill(kDrink, "espresso", {"milk", "caramel"});
    // The milk in the finger would make a latte, but the extra caramel rules that out: there is no
    // falling back to a smaller recipe.
    EXPECT_EQ("unknown", finger(kDrink).getProduct()->mId);
}

TEST_F(cHand, AComponentGoesIntoTheDrinkAndTheIceCreamAndEarnsABonusWhenBothMakeARecipe)
{
    // Both fingers are one caramel short of a recipe, so a single component completes two at once.
    fill(kDrink, "espresso", {"milk"});
    fill(kIceCream, "vanilla");
    mSound.mPlayed.clear();

    EXPECT_TRUE(mHand->addComponent(product("caramel"), tez::cVector2(0, 0)));
    EXPECT_EQ("espresso+milk+caramel", contents(kDrink));
    EXPECT_EQ("vanilla+caramel", contents(kIceCream));
    EXPECT_EQ("caramel_latte", finger(kDrink).getProduct()->mId);
    EXPECT_EQ("vanilla_caramel", finger(kIceCream).getProduct()->mId);
    // One payment for each of the two completed recipes, while the bonus sound plays once for
    // both.
    EXPECT_THAT(mHud.mCalls, ElementsAre("money 5", "money 5"));
    EXPECT_EQ(1u, played("sounds/bonus.wav"));

    // Only the drink takes it: no bonus.
    emptyHand();
    mHud.mCalls.clear();
    fill(kDrink, "espresso");
    // The answer is false although the drink takes the milk: it tells whether both fingers made a
    // recipe, not whether the component was used. The empty ice cream finger cannot take a
    // component.
    EXPECT_FALSE(mHand->addComponent(product("milk"), tez::cVector2(0, 0)));
    EXPECT_EQ("espresso+milk", contents(kDrink));
    EXPECT_EQ("-", contents(kIceCream));
    EXPECT_TRUE(mHud.mCalls.empty());
}

TEST_F(cHand, AProductGoesToItsKindsFingerOrAComponentToTheSelectedOneAndTheSelectionEnds)
{
    mHand->addProduct(product("milk"), tez::cVector2(0, 0));
    EXPECT_EQ("-", contents(kDrink)) << "a component with no finger selected is dropped";
    EXPECT_FALSE(mHand->canAddProduct(product("milk")));

    // Main products need no selection, since their kind decides the finger. The ice cream goes in
    // first to show that the order of arrival does not matter.
    mHand->addProduct(product("vanilla"), tez::cVector2(0, 0));
    mHand->addProduct(product("espresso"), tez::cVector2(0, 0));
    EXPECT_EQ("vanilla", contents(kIceCream));
    EXPECT_EQ("espresso", contents(kDrink));
    // Adding a main product leaves no finger selected.
    EXPECT_EQ(cGameHand::kNoFinger, mHand->getSelectedFinger());

    // Selecting one finger makes the others inactive and hides their hover picture until the
    // selection ends.
    mHand->selectFinger(kIceCream);
    EXPECT_TRUE(finger(kIceCream).isActive());
    EXPECT_FALSE(finger(kDrink).isActive());
    EXPECT_FALSE(finger(kDrink).getSelectedHover()->isOwnVisible());
    EXPECT_TRUE(mHand->canAddProduct(product("caramel")));
    mHand->addProduct(product("caramel"), tez::cVector2(0, 0));
    EXPECT_EQ("vanilla+caramel", contents(kIceCream)) << "into the selected finger";
    EXPECT_EQ("espresso", contents(kDrink));
    // The component used up the selection, so a second one would need a new choice, and the
    // drink's finger is active again.
    EXPECT_EQ(cGameHand::kNoFinger, mHand->getSelectedFinger());
    EXPECT_TRUE(finger(kDrink).isActive());
    EXPECT_TRUE(finger(kDrink).getSelectedHover()->isOwnVisible());
}

TEST_F(cHand, FingersStandInPlacesByPriorityAndCloseUpWhenOneEmpties)
{
    // The drink (priority 2) first, then the cake (0), then the ice cream (1).
    fill(kDrink, "espresso");
    fill(kCake, "cake");
    fill(kIceCream, "vanilla");
    // Two seconds are enough for the slides to end; positions read earlier would be somewhere on
    // the way.
    run(2.0f);
    EXPECT_EQ(&finger(kCake), mHand->getPlace(0).mFinger);
    EXPECT_EQ(&finger(kIceCream), mHand->getPlace(1).mFinger);
    EXPECT_EQ(&finger(kDrink), mHand->getPlace(2).mFinger);
    // The places stand 100 apart starting at x = 100, and the lowest priority number gets the
    // first.
    EXPECT_FLOAT_EQ(100, restingX(kCake));
    EXPECT_FLOAT_EQ(200, restingX(kIceCream));
    EXPECT_FLOAT_EQ(300, restingX(kDrink));
    EXPECT_TRUE(finger(kDrink).isOwnVisible());
    // The tray stands its offset left of the last finger; the bins by the third place.
    EXPECT_FALSE(mHand->isPanelMoving());
    // The drink stands last at 300, and the tray's offset of 150 puts the tray at 150.
    EXPECT_FLOAT_EQ(300 - 150, mHand->getHandPanel()->getPosition().x);
    // The cake is in the first place, yet its bin stands at 400, which is 100 right of the third
    // place: bins do not follow their finger.
    EXPECT_FLOAT_EQ(400, finger(kCake).getRecicleBin()->getPosition().x);

    finger(kIceCream).clear();
    run(2.0f);
    // The drink moves up from place 2 to place 1, and the place that becomes free is the last one,
    // so no gap remains.
    EXPECT_EQ(&finger(kDrink), mHand->getPlace(1).mFinger);
    EXPECT_TRUE(mHand->getPlace(2).mFree);
    EXPECT_FLOAT_EQ(200, restingX(kDrink));
    // An emptied finger slides beyond the left edge and is hidden there.
    EXPECT_FLOAT_EQ(-100, restingX(kIceCream));
    EXPECT_FALSE(finger(kIceCream).isOwnVisible()) << "out of view";
    EXPECT_FLOAT_EQ(200 - 150, mHand->getHandPanel()->getPosition().x);

    // An empty hand's tray goes back to rest, hidden.
    finger(kCake).clear();
    finger(kDrink).clear();
    run(2.0f);
    EXPECT_FLOAT_EQ(mHand->getPanelRestPosition().x, mHand->getHandPanel()->getPosition().x);
    EXPECT_FALSE(mHand->getHandPanel()->isOwnVisible());
}

TEST_F(cHand, AProductDraggedOntoTheBinIsThrownAwayAndOneDroppedElsewhereStays)
{
    fill(kDrink, "espresso");
    run(1.0f);
    // The drag below presses at these fixed coordinates, so the test stops here if the drink came
    // to rest elsewhere.
    ASSERT_EQ(tez::cVector2(100, 700), finger(kDrink).getProductPicture()->getPosition());
    // Each mouse change gets a frame of its own, so the hand sees hover, press, small move and
    // drag as separate steps. The final release gets none: the caller decides when time goes on.
    auto drag = [this](int _x, int _y) {
        move(100, 700);
        run(0.05f);
        press(100, 700);
        run(0.05f);
        EXPECT_EQ(tez::Int(kDrink), mHand->getSelectedFinger());
        EXPECT_TRUE(mHand->hasMovingFinger());
        // 3 right and 3 down is about 4.2 pixels, still below the 5 that turn a press into a drag.
        move(103, 703);
        run(0.05f);
        EXPECT_FALSE(finger(kDrink).isDragging()) << "within 5 pixels a press is no drag";
        move(_x, _y);
        run(0.05f);
        EXPECT_TRUE(finger(kDrink).isDragging());
        // In a lambda a failed assertion leaves just the lambda, so the button would then stay
        // pressed for the rest of the test.
        ASSERT_NE(nullptr, finger(kDrink).getDragPicture());
        EXPECT_EQ(tez::cVector2(float(_x), float(_y)), finger(kDrink).getDragPicture()->getPosition());
        EXPECT_GT(finger(kDrink).getDragPicture()->getDeep(), finger(kDrink).getRecicleBin()->getDeep());
        EXPECT_TRUE(finger(kDrink).getRecicleBin()->isOwnVisible());
        release(_x, _y);
    };

    // Dropped away from the bin: the drag ends and the drink stays.
    drag(160, 640);
    run(0.05f);
    EXPECT_FALSE(finger(kDrink).isDragging());
    EXPECT_EQ(nullptr, finger(kDrink).getDragPicture());
    EXPECT_FALSE(finger(kDrink).getRecicleBin()->isOwnVisible());
    EXPECT_EQ("espresso", contents(kDrink));

    // Dropped on the bin, 100 right of the third place: thrown away.
    drag(400, 700);
    // Checked without a frame in between: the release itself hides the product, while the finger
    // is emptied later.
    EXPECT_FALSE(finger(kDrink).getProductPicture()->isOwnVisible()) << "the product flies into the bin";
    // The second covers both the flight into the bin and the empty finger's slide out of view.
    run(1.0f);
    EXPECT_EQ("-", contents(kDrink));
    EXPECT_FALSE(finger(kDrink).isDragging());
    EXPECT_FALSE(finger(kDrink).isOwnVisible()) << "the empty finger slid out of view";
    EXPECT_TRUE(mHand->getPlace(0).mFree);
}

TEST_F(cHand, ACustomerTakesWhatItWantsInOneHandOverAndRefusesTheRest)
{
    struct sCase
    {
        const char* name;
        std::map<std::string, bool> takes;
        UInt wishes;
        bool silent;
        std::vector<std::string> taken;
        bool refused;
        const char* effect;
        std::vector<tez::Int> oneHand;
        const char* left;
    };
    // The finger with the latte is offered as well as the one with the cake. A product that is not
    // wanted sets refused even when the other was taken. oneHand holds a number when the products
    // taken equal the wish count: 2 of 2 gives 2, 1 of 1 gives 1, and 2 of 3 gives no event.
    const sCase cases[] = {
        {"both wishes at once", {{"latte", false}, {"cake", false}}, 2, false, {"latte", "cake"}, false,
         "game/effects/FlyPlus.xml", {2}, "-"},
        {"two of three wishes", {{"latte", false}, {"cake", false}}, 3, false, {"latte", "cake"}, false,
         "game/effects/FlyPlus.xml", {}, "-"},
        {"a substitute", {{"latte", true}}, 1, false, {"latte"}, true, "game/effects/FlyMinus.xml", {1}, "cake"},
        {"a customer that never tells a substitute", {{"latte", true}}, 1, true, {"latte"}, true,
         "game/effects/FlyPlus.xml", {1}, "cake"},
        {"nothing it wants", {}, 1, false, {}, true, nullptr, {}, "latte"},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        emptyHand();
        // Earlier cases reported events too, so the lists start empty, all three together.
        mQuests.mReported.clear();
        mQuests.mValues.clear();
        mQuests.mEvents.clear();
        mSound.mPlayed.clear();
        fill(kDrink, "espresso", {"milk"});
        fill(kCake, "cake");
        // A new customer for each case, so that taken products, effects and the hand count start
        // from nothing.
        cCustomer customer;
        customer.mTakes = c.takes;
        customer.mWishCount = c.wishes;
        customer.mSilent = c.silent;
        Bool refused = false;

        EXPECT_EQ(!c.taken.empty(), mHand->acquire(customer, refused));
        EXPECT_EQ(c.taken, customer.mTaken);
        EXPECT_EQ(c.refused, refused);
        // The sound plays once for the whole hand-over: in the last case both products are refused
        // and it is still heard once.
        EXPECT_EQ(c.refused ? 1u : 0u, played("sounds/no_thanks.wav"));
        // One effect for the hand-over, not one per product. The silent customer shows the plus,
        // because a substitute it does not mention counts as a real wish.
        EXPECT_EQ(c.effect ? std::vector<std::string>{c.effect} : std::vector<std::string>{}, customer.mEffects);
        EXPECT_EQ(tez::Int(c.taken.size()), customer.getHandCount());
        EXPECT_EQ(c.oneHand, reportedNumbers("service_in_one_hand_xxx"));
        // The drink is looked at first, so "latte" in the last case stands for a hand that may
        // still hold the cake too.
        const std::string left = contents(kDrink) != "-" ? "latte" : contents(kCake) != "-" ? "cake" : "-";
        EXPECT_EQ(c.left, left);
        // What is left in a single finger after a hand-over is selected.
        if (!c.taken.empty() && left != "-")
        {
            // With a single product left the choice is clear, so the hand selects its finger by
            // itself.
            EXPECT_EQ(tez::Int(left == "cake" ? kCake : kDrink), mHand->getSelectedFinger());
        }
    }
}

TEST_F(cHand, AVisitorRecordsASubstituteItTookAndHearsTheWholeHandOver)
{
    cGameVisitor* guest = visitor("Guest");
    // The list has three slots with the last one empty, and the count of 2 matches the two recipes
    // given.
    guest->setWishes({&recipe("latte"), &recipe("cake"), nullptr}, 2);
    fill(kDrink, "espresso", {"milk", "caramel"});
    fill(kCake, "cake");
    Bool refused = false;

    ASSERT_TRUE(mHand->acquire(*guest, refused));
    // A substitute is no refusal. It is recorded as wrong but still counts as received, which
    // makes the hand-over complete with two products.
    EXPECT_FALSE(refused);
    ASSERT_EQ(1u, guest->getWrongProducts().size()) << "the caramel latte for the latte";
    EXPECT_EQ("caramel_latte", guest->getWrongProducts()[0].mId);
    EXPECT_EQ(2u, guest->getReceivedCount());
    EXPECT_EQ(2, guest->getHandCount());
    EXPECT_EQ(std::vector<tez::Int>{2}, reportedNumbers("service_in_one_hand_xxx"));
    EXPECT_EQ("-", contents(kDrink));
    EXPECT_EQ("-", contents(kCake));

    // A visitor served whole takes nothing more.
    fill(kCake, "cake");
    EXPECT_FALSE(mHand->acquire(*guest, refused));
    // The flag was false after the first hand-over, so this true comes from the second one.
    EXPECT_TRUE(refused);
    EXPECT_EQ("cake", contents(kCake));
}

TEST_F(cHand, TheHandComesBackFromItsSaveAndADamagedSaveIsMendedOrRefused)
{
    fill(kDrink, "espresso", {"milk", "caramel"});
    fill(kIceCream, "vanilla");
    cDataWriter writer;
    mHand->serialize(writer);
    // Copied with an explicit length, because binary data may hold zero bytes that would end a C
    // string early.
    const std::string saved(reinterpret_cast<const char*>(writer.getData()), writer.getSize());

    emptyHand();
    cDataReader reader;
    reader.setData(saved.data(), tez::UInt(saved.size()));
    mHand->serialize(reader);
    EXPECT_FALSE(reader.hasFailed()) << reader.getFailure();
    // Reading must use up exactly the bytes that were written; a remainder would shift whatever
    // follows in a save.
    EXPECT_TRUE(reader.atEnd());
    EXPECT_EQ("espresso+milk+caramel", contents(kDrink));
    EXPECT_EQ("-", contents(kCake));
    EXPECT_EQ("vanilla", contents(kIceCream));
    EXPECT_EQ("caramel_latte", finger(kDrink).getProduct()->mId);
    EXPECT_EQ(cGameHand::kNoFinger, mHand->getSelectedFinger());
    EXPECT_TRUE(finger(kDrink).isActive());

    // Rows written by hand: a finger (empty flag, main product, components).
    auto row = [](bool _empty, tez::String _main = "", std::vector<tez::String> _components = {},
                     uint32_t _count = uint32_t(-1)) {
        // An empty finger is one flag. A filled one continues with its main product, the number of
        // components and their names.
        cDataWriter row;
        row << _empty;
        if (!_empty)
        {
            // The default of uint32_t(-1) means the true number; another value writes a count that
            // disagrees with the components that follow.
            uint32_t count = _count == uint32_t(-1) ? uint32_t(_components.size()) : _count;
            row << _main << count;
            for (tez::String& component : _components)
                row << component;
        }
        return std::string(reinterpret_cast<const char*>(row.getData()), row.getSize());
    };
    struct sCase
    {
        const char* name;
        std::string bytes;
        const char* failure;
        const char* warning;
        std::vector<std::string> contents;
    };
    // Each text holds the rows for drink, cake and ice cream in turn. A bad main product empties
    // its own finger and reading goes on, as the cake after "mocha" shows. A bad or repeated
    // component is dropped and the others stay. A count above the 3 slots, or data that ends too
    // soon, fails the reader and leaves the hand empty.
    const sCase cases[] = {
        {"an unknown main product", row(false, "mocha") + row(false, "cake") + row(true), nullptr,
         "'mocha' in its finger 0", {"-", "cake", "-"}},
        {"a main product in another kind's finger", row(false, "cake") + row(true) + row(true), nullptr,
         "'cake' in its finger 0", {"-", "-", "-"}},
        {"an unknown component", row(false, "espresso", {"syrup", "milk"}) + row(true) + row(true), nullptr,
         "component 'syrup'", {"espresso+milk", "-", "-"}},
        {"a component held twice", row(false, "espresso", {"milk", "milk"}) + row(true) + row(true),
         nullptr, "component 'milk'", {"espresso+milk", "-", "-"}},
        {"more components than slots", row(false, "espresso", {"milk"}, 4) + row(true) + row(true),
         "holds 4 components in 3 slots", nullptr, {"-", "-", "-"}},
        {"cut short", row(false, "espresso", {"milk", "caramel"}).substr(0, 12), "remain", nullptr,
         {"-", "-", "-"}},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        emptyHand();
        // Cleared so that the warning found below belongs to this case.
        log().clear();
        cDataReader damaged;
        damaged.setData(c.bytes.data(), tez::UInt(c.bytes.size()));
        mHand->serialize(damaged);
        // Damage that can be mended shows up as a warning in the log and must not mark the reader
        // as failed.
        EXPECT_EQ(c.failure != nullptr, damaged.hasFailed()) << damaged.getFailure();
        if (c.failure)
        {
            EXPECT_THAT(damaged.getFailure(), ::testing::HasSubstr(c.failure));
        }
        if (c.warning)
        {
            EXPECT_TRUE(log().contains(c.warning)) << c.warning;
        }
        EXPECT_EQ(c.contents, (std::vector<std::string>{contents(kDrink), contents(kCake), contents(kIceCream)}));
    }
}
