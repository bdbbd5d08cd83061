// Phone orders in the test café: the courier manager's queries, the phone's
// ring cycle on the game clock (standing still while a comics shows), and
// the courier's order from the walk to the
// phone to its payment, its loss when the products do not come in time, and
// a delivery that comes back with the café.
//
// The test database's courier earns 15 on two salary steps of 15 (order
// times 20 and 25) and one of 35 (12); its home is (4, 1). The phone's
// order for level 0 asks 1 to 2 drinks at twice their cost, 30 s away and
// 40 s of waiting; the one for level 1 keeps the factor and the wait.
#include "Data/cGameDb.h"
#include "Data/sRecipeConfig.h"
#include "Game/cCafeRegime.h"
#include "Game/cGameProfile.h"
#include "Game/iComicsPlayer.h"
#include "Game/scene/cCourier.h"
#include "Game/scene/cCourierManager.h"
#include "Game/scene/cGamePole.h"
#include "Game/scene/cPhone.h"
#include "Game/scene/iPhoneDialog.h"
#include "Game/scene/sPhoneOrder.h"
#include "Game/scene/logic/PersonageStateCourier.h"
#include "Hud/cGameMoney.h"
#include "Hud/cGameUI.h"
#include "cafeSaveWorld.h"
#include "utils/tezCallStack.h"

#include <gtest/gtest.h>

#include <OISMouse.h>

#include <functional>
#include <memory>

namespace cafe::test
{
    namespace
    {
        // The order dialog of the screens, recording what the phone asks of it.
        class cRecordingDialog : public iPhoneDialog
        {
        public:
            void offerOrder(const sPhoneOrder& _order, cPhone& _phone) override
            {
                ++mOffers;
                // A copy, so that the test can still compare the offer after the phone's own order
                // has changed.
                mOrder = _order;
                mPhone = &_phone;
            }
            void hideOrder() override { ++mHides; }
            void forgetPhone(const cPhone& _phone) override
            {
                // Only the remembered phone is dropped, so that mPhone does not dangle once that
                // phone is gone; news of another phone changes nothing.
                if (mPhone == &_phone)
                    mPhone = nullptr;
            }

            int mOffers = 0;
            int mHides = 0;
            sPhoneOrder mOrder;
            cPhone* mPhone = nullptr;
        };

        // The comics player of the screens: whether a comics shows is the test's.
        class cShownComics : public iComicsPlayer
        {
        public:
            void playComics(tez::Int) override {}
            tez::Bool isComicsVisible() const override { return mVisible; }

            tez::Bool mVisible = false;
        };

        // Clear of the default layer's devices on (2, 3) and (6, 5). The use cell is the second
        // cell of the phone's area, one row further: 2 + 1 = 3.
        const tez::Int kPhoneColumn = 8;
        const tez::Int kPhoneRow = 2;
        // The phone's use cell, where the courier stands.
        const tez::Int kServiceRow = 3;

        // Each test puts its scene together from the steps below: placePhone(), hire() and
        // accept() in the combination it needs, then play() to let time pass until current() shows
        // the state it waits for. Leaving a step out is a case of its own, such as a phone without
        // a courier.
        class cCourierTest : public cSaveTest
        {
        protected:
            void SetUp() override
            {
                cSaveTest::SetUp();
                // After loading, the courier is known to the café but not yet at work; hire()
                // brings it into the scene.
                mCafe->load();
                mCourier = dynamic_cast<cCourier*>(mCafe->findPersonalByConfig("courier1"));
                // A fatal failure in SetUp() keeps the test body from running, so the tests use
                // mCourier without checking it.
                ASSERT_NE(nullptr, mCourier);
                // Replaces the database's start money of 300. It covers the salary of 15 many
                // times over, so money stands in the way only where a test lowers it.
                mMoney->setMoney(500, true);
                // The phone follows the HUD's regime, and the tests close and open the café
                // through it as well.
                mHud->getRegime().setGameRegime(cCafeRegime::REGIME_OPEN, false);
            }

            void hire()
            {
                mCafe->addPersonalToScene("courier1");
                mCourier->setVisible(true, true);
                // Puts the courier on its home cell at once, so that a test starts without a walk
                // into the room.
                mCourier->setCellPos(4, 1);
            }
            cPhone* placePhone()
            {
                // If the device cannot be made or is no phone, mPhone is null and play() leaves
                // the phone out.
                mPhone = dynamic_cast<cPhone*>(place("phone", kPhoneColumn, kPhoneRow));
                return mPhone;
            }

            // Up to _seconds of the café, in frames of a tenth of a second:
            // the phone and the courier; stops once _until holds. An error
            // fails the test with its trace.
            bool play(tez::Float _seconds, const std::function<bool()>& _until = nullptr)
            {
                // The engine throws its trace as a tez::String, which the test framework would
                // report only as an unknown exception.
                try
                {
                    // The bound lies slightly above zero because taking off 0.1 again and again
                    // leaves a tiny rest, which would otherwise run as a frame of its own.
                    for (; _seconds > 1e-4f; _seconds -= 0.1f)
                    {
                        // The last frame takes what is left: 24.55 s would run as 245 full frames
                        // and one of 0.05 s.
                        const tez::Float step = std::min(_seconds, 0.1f);
                        mClock.update(step);
                        // Phone and courier are processed directly, not through cafeFrame(), so
                        // visitors and the rest of the café stand still here.
                        if (mPhone)
                            mPhone->process(step);
                        // mCourier is valid even while the courier is not at work, but then it
                        // must not act.
                        if (mCafe->hasPersonal("courier1"))
                            mCourier->process(step);
                        // Checked after each frame, so at least one frame runs even if the
                        // condition holds from the start.
                        if (_until && _until())
                            return true;
                    }
                }
                catch (const tez::String& _trace)
                {
                    ADD_FAILURE() << _trace << "\n" << tez::lastErrorCause();
                    return false;
                }
                // With a condition, reaching this point means the time ran out, so the answer is
                // false; tests use that to show that something does not happen in a given time.
                // Without a condition, playing to the end is the success.
                return !_until;
            }

            // An order of _portions coffees, paying _price, and it is accepted.
            void accept(tez::UInt _portions, tez::UInt _price)
            {
                // Only the entries and the price are set. The waiting and delivery times that the
                // tests see, 40 and 30 s, match the phone's entry for level 0.
                mOrder.mEntries = {{mDb->findRecipe("r_coffee"), _portions}};
                mOrder.mPrice = _price;
                // The manager keeps the address, not a copy: portions handed over are counted down
                // in mOrder itself. The order therefore has to be a member that lasts as long as
                // the test.
                mCouriers->setAcceptedOrder(&mOrder);
            }
            template <typename tState>
            tState* current() const
            {
                // States can hold a machine with states of their own. The search goes from the
                // outermost state inwards and returns the first of the wanted type, so a test can
                // ask for an outer or an inner state alike. It gives null if none matches or the
                // machine has no state at all.
                cActorState<cCourier>* state = mCourier->getMachine().getCurrent();
                auto* compound = dynamic_cast<cActorStateCompound<cCourier>*>(state);
                while (compound)
                {
                    if (auto* found = dynamic_cast<tState*>(state))
                        return found;
                    state = compound->getNested().getCurrent();
                    compound = dynamic_cast<cActorStateCompound<cCourier>*>(state);
                }
                // The innermost state holds no further machine and ends the loop unchecked, so it
                // is compared here.
                return dynamic_cast<tState*>(state);
            }

            // The café owns the courier and the phone. After a reload both pointers have to be
            // looked up again.
            cCourier* mCourier = nullptr;
            cPhone* mPhone = nullptr;
            sPhoneOrder mOrder;
        };
    }

    TEST_F(cCourierTest, TheManagerFindsTheCourierItsOrderTemplateAndItsPauseByLevelAndSalary)
    {
        placePhone();
        EXPECT_EQ(nullptr, mCouriers->findCourier()) << "hired but not at work: no courier";
        EXPECT_EQ(0.0f, mCouriers->getOrderTime());
        EXPECT_EQ(0u, mCouriers->getCurrentOrder().mWaitTime);

        hire();
        EXPECT_EQ(mCourier, mCouriers->findCourier());
        struct sCase
        {
            tez::Int shopLevel;
            tez::Int salary;
            tez::Float orderTime;
            tez::Float drinkMin, priceCoeff;
            tez::UInt time, waitTime;
        };
        // The later of two equal salary steps; a level past the list takes
        // the last entry; a salary no step pays falls back to the first.
        for (const sCase& c : {sCase{0, 15, 25.0f, 1.0f, 2.0f, 30, 40}, sCase{1, 35, 12.0f, 2.0f, 2.0f, 20, 40},
                               sCase{6, 15, 25.0f, 2.0f, 2.0f, 20, 40}, sCase{0, 99, 20.0f, 1.0f, 2.0f, 30, 40}})
        {
            SCOPED_TRACE(c.shopLevel);
            // The level is a position in the phone's list, not the "level" written there: shop
            // level 1 gets the second entry although that one says 7, and level 6 gets it too, as
            // the last.
            mCourier->setShopLevel(c.shopLevel);
            mCourier->setSalary(c.salary);
            EXPECT_EQ(c.orderTime, mCouriers->getOrderTime());
            const sCourierOrder order = mCouriers->getCurrentOrder();
            // The entry's drink="1 2" is a range whose lower end is x, so 1 marks the first entry
            // and 2 the second.
            EXPECT_EQ(c.drinkMin, order.mDrink.x);
            EXPECT_EQ(c.priceCoeff, order.mPriceCoeff);
            EXPECT_EQ(c.time, order.mTime);
            EXPECT_EQ(c.waitTime, order.mWaitTime);
        }
        // Left by the case with shop level 6; the other cases stay within the two entries.
        EXPECT_TRUE(mLog.contains("lies beyond the phone's 2 orders by level"));
    }

    TEST_F(cCourierTest, ThePhoneRingsForItsWindowThenPausesForTheCouriersOrderTime)
    {
        placePhone();
        ASSERT_NE(nullptr, mPhone);
        ASSERT_EQ(2u, mPhone->getOrdersByLevel().size());
        play(1.0f);
        EXPECT_FALSE(mPhone->isRinging()) << "no courier";

        hire();
        // One frame is enough, because the ring window has been open since the phone was placed
        // and only the courier was lacking.
        play(0.1f);
        EXPECT_TRUE(mPhone->isRinging());
        // 10 is less than the 15 the courier takes for an order.
        mMoney->setMoney(10, true);
        play(0.1f);
        EXPECT_FALSE(mPhone->isRinging()) << "less money than the courier's salary";
        mMoney->setMoney(500, true);
        mHud->getRegime().setGameRegime(cCafeRegime::REGIME_CLOSED, false);
        const tez::Float left = mPhone->getRingTime();
        play(5.0f);
        EXPECT_FALSE(mPhone->isRinging());
        EXPECT_FLOAT_EQ(left, mPhone->getRingTime()) << "the cycle stands while the café is closed";

        mHud->getRegime().setGameRegime(cCafeRegime::REGIME_OPEN, false);
        // The window is 15 s long (NewOrderTime) and partly used up by now, so it has to end
        // within this time.
        EXPECT_TRUE(play(15.0f, [&] { return !mPhone->isRinging(); }));
        EXPECT_EQ(0.0f, mPhone->getRingTime());
        // The pause is 25 and not 20 because the later of the two salary steps of 15 counts. The
        // tolerance covers the frame in which the window ends.
        EXPECT_NEAR(25.0f, mCouriers->getNextOrderDelay(), 0.2f) << "a pause of the order time";
        // 24.5 s stay just short of the pause of 25; the further second in the next check goes
        // past it.
        EXPECT_FALSE(play(24.5f, [&] { return mPhone->isRinging(); }));
        EXPECT_TRUE(play(1.0f, [&] { return mPhone->isRinging(); })) << "a new ring window after the pause";
        EXPECT_NEAR(15.0f, mPhone->getRingTime(), 0.5f);

        // A refused offer and an accepted one silence it.
        mPhone->onOrderRefused();
        play(0.1f);
        EXPECT_FALSE(mPhone->isRinging());
        EXPECT_NEAR(25.0f, mCouriers->getNextOrderDelay(), 0.2f);
        // Ends the pause left by the refusal, so that the silence checked below can come only from
        // the accepted order.
        mCouriers->setNextOrderDelay(0.0f);
        mPhone->onOrderAccepted();
        EXPECT_EQ(&mPhone->getOrder(), mCouriers->getAcceptedOrder());
        // The phone alone is processed here, because play() would also move the courier, who would
        // start on the accepted order.
        mPhone->process(0.1f);
        EXPECT_FALSE(mPhone->isRinging()) << "an accepted order waits for the courier";
    }

    TEST_F(cCourierTest, WhileAComicsShowsThePhonesRingWindowAndPauseWait)
    {
        cShownComics comics;
        // Declared after the comics, so the seat is given up before the comics is destroyed.
        tCafeVisitSeat<iComicsPlayer> comicsSeat(mVisit, comics);
        placePhone();
        hire();
        play(0.1f);
        ASSERT_TRUE(mPhone->isRinging());

        // Longer than the ring window: it neither runs out nor starts a pause.
        comics.mVisible = true;
        const tez::Float ringLeft = mPhone->getRingTime();
        play(20.0f);
        EXPECT_FLOAT_EQ(ringLeft, mPhone->getRingTime());
        EXPECT_EQ(0.0f, mCouriers->getNextOrderDelay());

        // Hidden again, the window runs on and out into the pause.
        comics.mVisible = false;
        play(0.1f);
        EXPECT_LT(mPhone->getRingTime(), ringLeft);
        // The condition is the pause itself: it becomes positive in the moment the window ends.
        EXPECT_TRUE(play(15.0f, [&] { return mCouriers->getNextOrderDelay() > 0.0f; }));
        const tez::Float pauseLeft = mCouriers->getNextOrderDelay();
        comics.mVisible = true;
        // Longer than the whole pause of 25 s, so it would have run out if it did not stand still.
        play(30.0f);
        EXPECT_FLOAT_EQ(pauseLeft, mCouriers->getNextOrderDelay()) << "the pause waits too";
        comics.mVisible = false;
        // Two frames more than the rest of the pause leave room for rounding.
        EXPECT_TRUE(play(pauseLeft + 0.2f, [&] { return mPhone->isRinging(); })) << "and then runs out";
    }

    TEST_F(cCourierTest, WithoutACourierTheRingWindowStartsAgainInsteadOfGoingSilentForGood)
    {
        placePhone();
        // The window of 15 s and one frame more. Without a courier the order time is 0, so the
        // pause that follows has no length and the next window opens with nearly its full 15 s.
        play(15.1f);
        EXPECT_EQ(0.0f, mCouriers->getNextOrderDelay());
        EXPECT_GT(mPhone->getRingTime(), 14.0f) << "a pause of no length restarts the window";
        hire();
        play(0.1f);
        EXPECT_TRUE(mPhone->isRinging()) << "a courier hired later hears the phone at once";
    }

    TEST_F(cCourierTest, AClickOnThePhoneOffersAnOrderOnlyWhenTheCourierCanTakeOne)
    {
        cRecordingDialog dialog;
        tCafeVisitSeat<iPhoneDialog> dialogSeat(mVisit, dialog);
        placePhone();
        // A click is a press and a release on the same phone, so both are sent. Errors are
        // reported with their trace as in play().
        auto click = [&] {
            tez::sPickInfo info(mPhone);
            try
            {
                const OIS::MouseEvent event(nullptr, OIS::MouseState());
                mPhone->mousePressed(event, OIS::MB_Left, info);
                mPhone->mouseReleased(event, OIS::MB_Left, info);
            }
            catch (const tez::String& _trace)
            {
                ADD_FAILURE() << _trace << "\n" << tez::lastErrorCause();
            }
        };
        struct sCase
        {
            const char* what;
            std::function<void()> arrange;
            int offers;
        };
        // The cases build on one another and cannot be reordered: each removes the obstacle of the
        // one before and sets its own, until the last leaves none. The 14 in the second case is
        // one short of the salary of 15.
        const sCase cases[] = {
            {"no courier", [] {}, 0},
            {"a courier the money cannot pay", [&] { hire(); mMoney->setMoney(14, true); }, 0},
            {"the café closed", [&] { mMoney->setMoney(500, true); mHud->getRegime().setGameRegime(cCafeRegime::REGIME_CLOSED, false); }, 0},
            {"a pause", [&] { mHud->getRegime().setGameRegime(cCafeRegime::REGIME_OPEN, false); mCouriers->setNextOrderDelay(5.0f); }, 0},
            {"a delivery running", [&] { mCouriers->setNextOrderDelay(0.0f); mCouriers->setDeliveryTime(12.0f); }, 0},
            {"a taken order", [&] { mCouriers->setDeliveryTime(cCourierManager::kNoDelivery); mCouriers->setOrderTaken(true); }, 0},
            {"everything in place", [&] { mCouriers->setOrderTaken(false); }, 1},
        };
        for (const sCase& c : cases)
        {
            SCOPED_TRACE(c.what);
            c.arrange();
            // The dialog counts over all cases, so only the difference belongs to this click.
            const int before = dialog.mOffers;
            click();
            EXPECT_EQ(c.offers, dialog.mOffers - before);
        }
        EXPECT_TRUE(mPhone->getTipShown());
        EXPECT_EQ(mPhone, dialog.mPhone);
        // 30 is the time of the first entry; the second would give 20.
        EXPECT_EQ(30u, dialog.mOrder.mTime) << "drawn from the entry for the courier's level";
        EXPECT_EQ(mPhone->getOrder().mPrice, dialog.mOrder.mPrice);

        // A second click closes the dialog.
        click();
        EXPECT_EQ(1, dialog.mHides);
        EXPECT_FALSE(mPhone->getTipShown());
    }

    TEST_F(cCourierTest, TheCourierCollectsTheProductsDeliversThemAndPaysThePrice)
    {
        placePhone();
        hire();
        const tez::Int start = mMoney->getMoney();
        accept(2, 70);
        ASSERT_TRUE(play(30.0f, [&] { return current<cPersonageStateWaitOrder<cCourier>>() != nullptr; }));
        // The salary is taken by the time the courier waits at the phone: 500 - 15 = 485.
        EXPECT_EQ(start - 15, mMoney->getMoney()) << "it takes its salary for the order";
        EXPECT_TRUE(mCouriers->isOrderTaken());
        EXPECT_EQ(kPhoneColumn, mCourier->getCellPos()->mColumn);
        EXPECT_EQ(kServiceRow, mCourier->getCellPos()->mRow) << "at the phone's use cell";
        EXPECT_FLOAT_EQ(40.0f, mCouriers->getWaitTime());
        // Counts the order's entries, not its portions: two coffees are one wish.
        EXPECT_EQ(1u, mCourier->getWishCount()) << "one recipe";

        // A wrong product is refused; coffees count down to the last.
        tez::Bool substitute = true;
        // The flag goes in as true and comes back as false, so it is an answer as well as a
        // question.
        EXPECT_FALSE(mCourier->giveRecipe(*mDb->findRecipe("r_cake"), substitute));
        EXPECT_FALSE(substitute) << "the courier never takes a substitute";
        EXPECT_TRUE(mCourier->giveRecipe(*mDb->findRecipe("r_coffee"), substitute));
        // The count falls from 2 to 1 in the fixture's own order, which the manager only points
        // at.
        EXPECT_EQ(1u, mOrder.mEntries[0].second);
        // 31 of the 40 s pass, which leaves the order alive but its timer low.
        play(31.0f);
        auto* wait = current<cPersonageStateWaitOrder<cCourier>>();
        ASSERT_NE(nullptr, wait) << "9 s are left";
        EXPECT_NE(1.0f, wait->getPulsedMultiplier()) << "the timer pulses from the red time on";
        EXPECT_TRUE(mCourier->giveRecipe(*mDb->findRecipe("r_coffee"), substitute));
        EXPECT_FALSE(mCourier->giveRecipe(*mDb->findRecipe("r_coffee"), substitute)) << "nothing more is missing";

        // It leaves at once with the bag and stays away for the order's time.
        play(0.1f);
        ASSERT_NE(nullptr, current<cPersonageStateDeliverOrder<cCourier>>());
        EXPECT_EQ(0.0f, mCouriers->getWaitTime());
        EXPECT_NEAR(30.0f, mCouriers->getDeliveryTime(), 0.2f);
        ASSERT_TRUE(play(30.0f, [&] { return !mCourier->isVisible(); })) << "it vanishes at home";
        // While the courier is away its position is read from its movement, which ended in its
        // home column 4.
        EXPECT_EQ(4, mCourier->getMoveSpline().getCurrentCell()->mColumn);
        EXPECT_TRUE(play(30.0f, [&] { return mCourier->isVisible(); })) << "back once the time is over";
        EXPECT_EQ(start - 15, mMoney->getMoney()) << "nothing paid before it reaches the phone";

        // Back at the phone it pays the price, walks home and the phone pauses.
        ASSERT_TRUE(play(30.0f, [&] { return mMoney->getMoney() == start - 15 + 70; }));
        EXPECT_TRUE(mLog.contains("Staff 'courier1' brings 70 for the delivery"));
        ASSERT_TRUE(play(30.0f, [&] { return !mCouriers->isOrderTaken(); }));
        EXPECT_EQ(nullptr, mCouriers->getAcceptedOrder());
        EXPECT_EQ(cCourierManager::kNoDelivery, mCouriers->getDeliveryTime());
        EXPECT_NEAR(25.0f, mCouriers->getNextOrderDelay(), 0.2f);
        EXPECT_EQ(nullptr, mCourier->getCurrentOrder());
        EXPECT_TRUE(play(30.0f, [&] { return mCourier->getCellPos()->mColumn == 4 && mCourier->isIdle(); }))
            << "home again, idling";
    }

    TEST_F(cCourierTest, ProductsThatDoNotComeInTimeLoseTheOrderAndThePhonePauses)
    {
        placePhone();
        hire();
        accept(1, 50);
        ASSERT_TRUE(play(30.0f, [&] { return current<cPersonageStateWaitOrder<cCourier>>() != nullptr; }));
        // Read after the salary was taken, so the comparison at the end shows that the lost order
        // neither pays nor gives the salary back.
        const tez::Int paid = mMoney->getMoney();
        // One second more than the waiting time of 40 s. Leaving this state could also mean a
        // delivery, which the next check rules out.
        ASSERT_TRUE(play(41.0f, [&] { return !current<cPersonageStateWaitOrder<cCourier>>(); }));
        EXPECT_EQ(nullptr, current<cPersonageStateDeliverOrder<cCourier>>()) << "no delivery";
        EXPECT_TRUE(mLog.contains("Staff 'courier1' lost the order"));
        ASSERT_TRUE(play(30.0f, [&] { return !mCouriers->isOrderTaken(); })) << "it walks home first";
        EXPECT_EQ(4, mCourier->getCellPos()->mColumn) << "the walk home has ended";
        EXPECT_EQ(nullptr, mCouriers->getAcceptedOrder());
        EXPECT_GT(mCouriers->getNextOrderDelay(), 20.0f) << "the phone pauses";
        EXPECT_EQ(paid, mMoney->getMoney()) << "no money for a lost order";
    }

    TEST_F(cCourierTest, AnAcceptedOrderWithoutAPhoneEndsAtOnce)
    {
        hire();
        accept(1, 50);
        // Three frames are enough, since without a phone there is nowhere to walk to.
        play(0.3f);
        EXPECT_FALSE(mCouriers->isOrderTaken());
        EXPECT_EQ(nullptr, mCouriers->getAcceptedOrder());
        EXPECT_EQ(500, mMoney->getMoney()) << "no salary for an order it cannot take";
    }

    TEST_F(cCourierTest, ACafeSavedDuringADeliveryStartsItAnewAndPaysTheSavedPrice)
    {
        placePhone();
        hire();
        accept(1, 64);
        ASSERT_TRUE(play(30.0f, [&] { return current<cPersonageStateWaitOrder<cCourier>>() != nullptr; }));
        tez::Bool substitute = false;
        ASSERT_TRUE(mCourier->giveRecipe(*mDb->findRecipe("r_coffee"), substitute));
        ASSERT_TRUE(play(20.0f, [&] { return !mCourier->isVisible(); }));
        // Lets part of the delivery pass before saving, so that the full 30 s found after loading
        // show a fresh start and not a saved remainder.
        play(10.0f);
        const tez::Int money = mMoney->getMoney();
        mCafe->save();

        // The old manager has to be gone before the new one is made; an assignment alone would
        // have both standing for a moment. The new one is then seated so that the loaded café
        // finds it.
        mCouriers.reset();
        mCouriers = std::make_unique<cCourierManager>(mVisit);
        mVisit.seatStanding();
        // The phone goes with the old café, and play() would otherwise process a deleted one.
        mPhone = nullptr;
        reloadCafe();
        ASSERT_FALSE(loadFailed());
        mCourier = dynamic_cast<cCourier*>(mCafe->findPersonalByConfig("courier1"));
        mPhone = dynamic_cast<cPhone*>(mCafe->findDeviceByConfigName("phone"));
        ASSERT_NE(nullptr, mPhone);
        EXPECT_TRUE(mCouriers->isOrderTaken());
        EXPECT_NEAR(30.0f, mCouriers->getDeliveryTime(), 0.01f) << "the delivery starts with its full time";
        ASSERT_NE(nullptr, current<cPersonageStateDeliverOrder<cCourier>>());
        // Short of the 30 s of the delivery, so nothing may be paid yet. The next call leaves time
        // for the rest and for the way back to the phone.
        EXPECT_FALSE(play(29.0f, [&] { return mMoney->getMoney() != money; }));
        ASSERT_TRUE(play(40.0f, [&] { return mMoney->getMoney() != money; }));
        // The new manager was never given mOrder, so the 64 can come only from the saved café.
        EXPECT_EQ(money + 64, mMoney->getMoney());
        ASSERT_TRUE(play(30.0f, [&] { return !mCouriers->isOrderTaken(); }));
        EXPECT_EQ(nullptr, mCourier->getCurrentOrder());
    }

    TEST_F(cCourierTest, ACourierTakenOffTheSceneMidOrderLeavesThePhoneFree)
    {
        placePhone();
        hire();
        accept(1, 50);
        ASSERT_TRUE(play(30.0f, [&] { return current<cPersonageStateWaitOrder<cCourier>>() != nullptr; }));
        // No frame is played after this: the removal itself has to end the order and clear the
        // courier's state. The courier object stays valid, since the café still knows it.
        mCafe->removePersonalFromScene("courier1");
        EXPECT_FALSE(mCouriers->isOrderTaken());
        EXPECT_EQ(nullptr, mCouriers->getAcceptedOrder());
        EXPECT_EQ(nullptr, mCourier->getMachine().getCurrent());
    }
}

namespace cafe::test
{
    // The day ends once the café is empty: a courier at home or away counts
    // as out wherever its home lies, one on an order in the room does not.
    TEST_F(cCourierTest, TheCafeIsEmptyOfTheCourierWhileItIsFreeOrAwayWhereverItsHomeLies)
    {
        placePhone();
        hire();
        mCourier->setCellPos(4, 8);
        EXPECT_TRUE(mCafe->isCafeEmpty()) << "free, deep in the room: a home inside does not keep the café open";

        // Checked without playing a frame, so the accepted order alone already counts, before the
        // courier has moved.
        accept(1, 50);
        EXPECT_FALSE(mCafe->isCafeEmpty()) << "an accepted order is about to be taken";
        ASSERT_TRUE(play(30.0f, [&] { return current<cPersonageStateWaitOrder<cCourier>>() != nullptr; }));
        EXPECT_FALSE(mCafe->isCafeEmpty()) << "waiting at the phone";

        tez::Bool substitute = false;
        ASSERT_TRUE(mCourier->giveRecipe(*mDb->findRecipe("r_coffee"), substitute));
        ASSERT_TRUE(play(30.0f, [&] { return !mCourier->isVisible(); }));
        EXPECT_TRUE(mCafe->isCafeEmpty()) << "away delivering";

        // Being visible is not enough, because the courier reappears at home first; only the
        // phone's service row shows that it is back with the money.
        ASSERT_TRUE(play(40.0f, [&] { return mCourier->isVisible() && mCourier->getCellPos()->mRow == kServiceRow; }));
        EXPECT_FALSE(mCafe->isCafeEmpty()) << "back at the phone with the money";
        ASSERT_TRUE(play(30.0f, [&] { return !mCouriers->isOrderTaken(); }));
        EXPECT_TRUE(mCafe->isCafeEmpty()) << "the order is over";
    }
}
