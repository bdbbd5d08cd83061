// The café's day and its growth: the street light's fades and its save, the
// clock's hand and its save, the sign that applies each regime to the
// clock and the light, the open café's frames turning the clock, one clock,
// sign and light to a café, and buying an expansion (refused when the money
// or the level is not there when the player says yes).
#include "cafeWorld.h"

#include "Base/cExperienceDependentButton.h"
#include "Base/cGamePanelYesNo.h"
#include "Base/cGamePrice.h"
#include "Data/cDataReader.h"
#include "Data/cDataWriter.h"
#include "Data/sCellPoint.h"
#include "Data/questTaskHandlers.h"
#include "Data/sPoleCell.h"
#include "Data/sQuestSight.h"
#include "Data/sQuestTask.h"
#include "Game/cCafeRegime.h"
#include "Game/cGameProfile.h"
#include "Game/iQuestEvents.h"
#include "Game/scene/cCafeeUpgradeButton.h"
#include "Game/scene/cClock.h"
#include "Game/scene/cGameDevice.h"
#include "Game/scene/cGamePole.h"
#include "Game/scene/cUpgradeButtons.h"
#include "Game/scene/cOpenClosedPlate.h"
#include "Game/scene/cStreetLight.h"
#include "Hud/cGameMoney.h"
#include "Hud/cGameUI.h"
#include "Game/cQuietCafeViews.h"
#include "scene/sceneActorManager.h"
#include "scene/scenePickInfo.h"
#include "tezTestFakeResources.h"
#include "tezTestLog.h"
#include "tezTestUi.h"
#include "ui/views/uiMultilineText.h"

#include <OISMouse.h>
#include <OgreMath.h>
#include <OgreQuaternion.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace cafe::test
{
    namespace
    {
        // The test floor with the spots of two expansions: the first's
        // terrace (a table blocking cell 10 5) with its price and buy
        // button, and the second's front (a table blocking 14 7), which
        // the second expansion sells.
        const char* const kDayPole = R"(<Pole CellCountX="20" CellCountY="10" CellSize="1 1" EnterPointX="19" EnterPointY="0">
  <VisitorQueue><Points><p x="18" y="0"/><p x="17" y="0"/><p x="16" y="0"/></Points></VisitorQueue>
  <UpgradeButtons>
    <Expansion/>
    <Expansion>
      <Spot name="terrace" CellX="10" CellY="5">
        <Screen id="table2" x="10" y="5" orientation="0"/>
        <Price Position="0 -60" String="0"/>
        <BuyButton Picture="buy.png" Position="0 -20" Size="40 40" FramesCount="4" AnimColumns="4"/>
      </Spot>
      <Spot name="front" CellX="14" CellY="7"><Screen id="table2" x="14" y="7"/></Spot>
    </Expansion>
    <Expansion>
      <Spot name="front" CellX="14" CellY="7">
        <Screen id="table2" x="14" y="7"/>
        <Price Position="0 -60" String="0"/>
        <BuyButton Picture="buy.png" Position="0 -20" Size="40 40" FramesCount="4" AnimColumns="4"/>
      </Spot>
    </Expansion>
  </UpgradeButtons>
</Pole>)";
        // The {0} in the mask is replaced by the price, so an expansion for 500 asks "Grow for
        // 500?".
        const char* const kExpandQuestion = R"(<ExpandYesNo Size="400 200" TextMask="Grow for {0}?">
  <YesButton Size="100 40"/><NoButton Size="100 40"/><Text Size="300 60"/>
</ExpandYesNo>)";

        const char* const kDayLightXml =
            "<Device DarkAlphaVal='0.8' SunsetTime='4' DawnTime='2'><entity meshFile='box.mesh'/></Device>";
        const char* const kDayPlainXml = "<Device><entity meshFile='box.mesh'/></Device>";
        // The hands have a centre of their own, away from the device's origin; the clock test
        // expects exactly this point back.
        const char* const kDayClockXml =
            "<Device><entity meshFile='box.mesh'/><Hands meshFile='box.mesh' Centre='0 22 -1.5'/></Device>";

        // The device's section as the café writes it.
        std::vector<uint8_t> daySaved(cGameDevice& _device)
        {
            // The same serialize() call saves with a writer and loads with a reader, so one order
            // of fields serves both directions. The bytes are copied because the buffer belongs to
            // the writer, which is gone when the function returns.
            cDataWriter writer;
            _device.serialize(writer);
            return std::vector<uint8_t>(writer.getData(), writer.getData() + writer.getPosition());
        }

        // Reads _bytes into _device; whether the archive held.
        bool dayRestored(cGameDevice& _device, const std::vector<uint8_t>& _bytes)
        {
            cDataReader reader;
            reader.setData(_bytes.data(), tez::UInt(_bytes.size()));
            _device.serialize(reader);
            // A damaged section is reported through the reader's failed flag and not by an
            // exception, so a caller that does not ask would go on with a bad archive.
            return !reader.hasFailed();
        }

        // Builds a device without the café's factory, so it takes no id from the café's list and
        // is not among its devices. T needs a constructor from a name and a visit. The caller has
        // to end the device with dayDestroyed().
        template <typename T>
        T* dayMade(cCafeVisit& _visit, const std::string& _name, const char* _xml)
        {
            T* device = new T(_name, _visit);
            // A fixed id will do, as these tests keep one such device at a time.
            device->setId(7);
            device->loadXML(tez::test::layout(_xml).get());
            return device;
        }

        void dayDestroyed(cGameActor* _actor)
        {
            // destroyActor() only puts the actor in a queue; running the queue at once makes it
            // really go. The tests need that, because they make the next device under the same
            // name straight away. The pointer must not be used afterwards.
            tez::cActorManager::getInstance()->destroyActor(_actor);
            tez::cActorManager::getInstance()->processDestroyQueue();
        }

        // Counts over the whole floor, so a test can show that exactly one cell changed and not
        // merely that the expected one did.
        tez::Int dayFreeCells(const cGamePole& _floor)
        {
            tez::Int free = 0;
            for (tez::UInt index = 0; index < _floor.getCellTotal(); ++index)
                free += _floor.getCellByIndex(index)->mState == sPoleCell::STATE_FREE ? 1 : 0;
            return free;
        }
    }

    class cCafeDayTest : public cCafeTest
    {
    protected:
        static void SetUpTestSuite()
        {
            // The base's set-up runs first, so the floor and layouts written below are the
            // contents that remain.
            cCafeTest::SetUpTestSuite();
            writeData("game/pole.xml", kDayPole);
            writeData(cCafeeUpgradeButton::kQuestionLayout, kExpandQuestion);
            writeData(cExperienceDependentButton::LEVEL_TIP_LAYOUT, "<UnavaliableTip Size='100 60'/>");
            writeData(cExperienceDependentButton::NO_MONEY_TIP_LAYOUT, "<NoMoneyTip Size='100 60'/>");
        }

        // Runs the light's fade for _seconds in quarter-second frames.
        void fade(cStreetLight& _light, tez::Float _seconds)
        {
            // The small tolerance keeps a rounding error in the sum from adding a frame. With 0
            // seconds no frame runs at all, which the save test uses to look at a light straight
            // after loading.
            for (tez::Float done = 0.0f; done < _seconds - 1e-4f; done += 0.25f)
            {
                // The clock is updated before the light, because the fade follows the scaled time
                // and would otherwise work with the time of the frame before.
                mClock.update(0.25f);
                _light.process(0.25f);
            }
        }

        // The pictures of the price labels and buy buttons.

        // The café's panel that asks the question, or null.
        cGamePanelYesNo* question() const
        {
            // Looks through the open panels by class and returns the first match, so a test must
            // remove its panel before it asks for the next question.
            for (const auto& entry : mHud->getPanelHost().getOpenPanels())
                if (auto* panel = dynamic_cast<cGamePanelYesNo*>(entry.second))
                    return panel;
            return nullptr;
        }

        // The views over the café: the spots made while they are seated get
        // their buy buttons.
        cQuietCafeViews mViews;
        // Declared after the views it seats. Members are destroyed in reverse order, so the seat
        // is given up while the views still exist.
        tCafeVisitSeat<iCafeViews> mViewsSeat{mVisit, mViews};
    };

    TEST_F(cCafeDayTest, TheStreetLightFadesByTheScaledTimeAtItsRatesAndTurnsAroundMidFade)
    {
        // DarkAlphaVal 0.8: in at 0.2 a second (SunsetTime 4), out at 0.4 (DawnTime 2).
        struct sCase
        {
            const char* name;
            std::vector<std::pair<tez::Int, tez::Float>> steps;  // a state the sign sets, then seconds
            tez::Float alpha;
            tez::Int state;
            // The states are 0 for off, 1 for fading in, 2 for on and 3 for fading out. A turn
            // starts from the current alpha: in the last case four seconds reach 0.8, one second
            // out at 0.4 leaves 0.4, and one second in at 0.2 gives 0.6. A fade that restarted
            // from its end would jump instead.
            bool visible;
        } cases[] = {
            {"a second into the fade-in", {{1, 1.0f}}, 0.2f, 1, true},
            {"the fade-in ends at the full glow", {{1, 4.0f}}, 0.8f, 2, true},
            {"the full glow stays", {{1, 6.0f}}, 0.8f, 2, true},
            {"from 0.4 the fade-out lasts a second", {{1, 2.0f}, {3, 1.0f}}, 0.0f, 0, false},
            {"half of that fade-out", {{1, 2.0f}, {3, 0.5f}}, 0.2f, 3, true},
            {"turned around fading in", {{1, 3.0f}, {3, 0.5f}}, 0.4f, 3, true},
            {"turned around again fading out", {{1, 4.0f}, {3, 1.0f}, {1, 1.0f}}, 0.6f, 1, true},
        };
        for (const sCase& c : cases)
        {
            // A new light for each case, since the alpha and state left by one case would be the
            // starting point of the next.
            cStreetLight* light = dayMade<cStreetLight>(mVisit, "light", kDayLightXml);
            // The rates come from the full glow divided by the times: 0.8 over 4 seconds and 0.8
            // over 2 seconds. A change to DarkAlphaVal therefore changes the speed of both fades
            // but not how long a full one takes.
            EXPECT_FLOAT_EQ(0.2f, light->getSunsetRate());
            EXPECT_FLOAT_EQ(0.4f, light->getDawnRate());
            for (const auto& step : c.steps)
            {
                light->startFade(step.first);
                fade(*light, step.second);
            }
            // Compared with a tolerance, as the alpha is a sum of many small float steps.
            EXPECT_NEAR(c.alpha, light->getAlpha(), 1e-4f) << c.name;
            EXPECT_EQ(c.state, light->getLightState()) << c.name;
            EXPECT_EQ(c.visible, light->isVisible()) << c.name;
            dayDestroyed(light);
        }
    }

    TEST_F(cCafeDayTest, TheStreetLightComesBackFromTheSaveOnOffOrMidFade)
    {
        struct sCase
        {
            const char* name;
            tez::Int state;
            // The seconds run after the loading, not before the saving.
            tez::Float seconds;
            tez::Float alpha;
            bool visible;
        } cases[] = {
            {"on shows the full glow at once", 2, 0.0f, 0.8f, true},
            {"off is hidden", 0, 0.0f, 0.0f, false},
            {"a fade-in goes on from its alpha", 1, 1.0f, 0.6f, true},
        };
        for (const sCase& c : cases)
        {
            cStreetLight* light = dayMade<cStreetLight>(mVisit, "light", kDayLightXml);
            // Every light is first brought to alpha 0.4, two seconds at 0.2. The on and off cases
            // then have their state set, and the third is saved in the middle of its fade.
            light->startFade(1);
            fade(*light, 2.0f);
            if (c.state != 1)
                light->setLightState(c.state);
            const std::vector<uint8_t> bytes = daySaved(*light);
            // The saved light goes before its successor is made, so the two never stand side by
            // side under one name.
            dayDestroyed(light);

            cStreetLight* back = dayMade<cStreetLight>(mVisit, "light", kDayLightXml);
            ASSERT_TRUE(dayRestored(*back, bytes)) << c.name;
            EXPECT_EQ(c.state, back->getLightState()) << c.name;
            // The fade-in goes on from 0.4 and reaches 0.6 after one second. The other two cases
            // run no frame, so the loading itself must set the full glow or hide the light.
            fade(*back, c.seconds);
            EXPECT_NEAR(c.alpha, back->getAlpha(), 1e-4f) << c.name;
            EXPECT_EQ(c.visible, back->isVisible()) << c.name;
            dayDestroyed(back);
        }

        // A state no light has fails the archive.
        cStreetLight* light = dayMade<cStreetLight>(mVisit, "light", kDayLightXml);
        std::vector<uint8_t> bytes = daySaved(*light);
        // The state is the last value of the section, four bytes with the lowest first, so this
        // turns it into 9, outside the valid 0 to 3. If serialize() writes another field after the
        // state, this offset has to move with it.
        bytes[bytes.size() - 4] = 9;
        EXPECT_FALSE(dayRestored(*light, bytes));
        dayDestroyed(light);
    }

    TEST_F(cCafeDayTest, TheClockHandsTurnOnceADayAboutTheFaceAndKeepTheirAngleInTheSave)
    {
        cClock* clock = dayMade<cClock>(mVisit, "clock", kDayClockXml);
        const Ogre::Vector3 face(0, 22, -1.5f);
        EXPECT_EQ(face, clock->getHandsCentre());
        // Kept for comparison, to show that turning and loading leave the device's own orientation
        // alone.
        const Ogre::Quaternion placed = clock->getOrientation();
        // A full turn in 300 seconds. One second is then 0.020944 radians, and 75 seconds, the 1
        // and the 74 below together, are a quarter turn. The roll is negative because the hands go
        // clockwise.
        clock->setSpeed(Ogre::Math::TWO_PI / 300.0f);
        clock->advance(1.0f);
        // A roll clockwise, about the hands' own z axis.
        EXPECT_NEAR(-0.020944f, clock->getHandsOrientation().getRoll().valueRadians(), 1e-5f);
        clock->advance(74.0f);
        EXPECT_NEAR(-Ogre::Math::HALF_PI, clock->getHandsOrientation().getRoll().valueRadians(), 1e-4f);
        // The face stays where the clock hangs: the device itself does not turn,
        // and the hands turn on the face's centre.
        EXPECT_TRUE(clock->getOrientation() == placed);
        EXPECT_EQ(face, clock->getHandsCentre());
        const Ogre::Quaternion before = clock->getHandsOrientation();
        const std::vector<uint8_t> bytes = daySaved(*clock);
        dayDestroyed(clock);

        cClock* back = dayMade<cClock>(mVisit, "clock", kDayClockXml);
        ASSERT_TRUE(dayRestored(*back, bytes));
        // Compared within a small angle, while the device's own orientation must come back
        // exactly.
        EXPECT_TRUE(back->getHandsOrientation().equals(before, Ogre::Radian(1e-5f)));
        EXPECT_TRUE(back->getOrientation() == placed);
        dayDestroyed(back);

        // Hands that are no rotation fail the archive and keep their own.
        std::vector<uint8_t> damaged = bytes;
        // This is the top byte of the last float of the hands' orientation. With 0x7f there the
        // value is enormous or not a number, so the quaternion cannot have length one and is no
        // rotation.
        damaged[damaged.size() - 1] = 0x7f;
        cClock* fresh = dayMade<cClock>(mVisit, "clock", kDayClockXml);
        EXPECT_FALSE(dayRestored(*fresh, damaged));
        // The clock has not been advanced, so its hands still have the identity. The exact
        // comparison shows that a refused section changes nothing, not even a part of the values.
        EXPECT_TRUE(fresh->getHandsOrientation() == Ogre::Quaternion::IDENTITY);
        dayDestroyed(fresh);
    }

    TEST_F(cCafeDayTest, EachRegimeReachesTheSignTheClockAndTheLightThroughTheHud)
    {
        // All three have to stand before the first regime is set, since the loop reads each one
        // after every change.
        cGameDevice* sign = mCafe->createBaseDevice("door_tab", sCellPoint{1, 1}, true, -1);
        cGameDevice* clock = mCafe->createBaseDevice("clock_arrow", sCellPoint{2, 1}, true, -1);
        cGameDevice* light = mCafe->createBaseDevice("street_light", sCellPoint{3, 1}, true, -1);
        ASSERT_TRUE(sign && clock && light);
        ASSERT_EQ(sign, cOpenClosedPlate::getInstance());

        struct sCase
        {
            tez::Int regime;
            bool signShown;
            bool clockRunning;
            // The loop runs no frames between setting a regime and reading the light, so a fade is
            // still under way here and never reaches on or off.
            tez::Int lightState;
        } cases[] = {
            {cCafeRegime::REGIME_CLOSED, true, false, cStreetLight::LIGHT_FADING_IN},
            {cCafeRegime::REGIME_OPEN, false, true, cStreetLight::LIGHT_FADING_OUT},
            {cCafeRegime::REGIME_MOVING, false, true, cStreetLight::LIGHT_FADING_OUT},
            {cCafeRegime::REGIME_DAY_END, false, false, cStreetLight::LIGHT_FADING_IN},
            {cCafeRegime::REGIME_CLOSED, true, false, cStreetLight::LIGHT_FADING_IN},
        };
        for (const sCase& c : cases)
        {
            mCafe->getRegime().set(c.regime, false);
            EXPECT_EQ(c.signShown, sign->isVisible()) << "regime " << c.regime;
            EXPECT_EQ(c.clockRunning, cClock::getInstance()->isRunning()) << "regime " << c.regime;
            EXPECT_EQ(c.lightState, cStreetLight::getInstance()->getLightState()) << "regime " << c.regime;
            EXPECT_TRUE(light->isVisible()) << "a fade shows the light, regime " << c.regime;
        }
        // Opening sets the hand to a turn over the level's day of 100 s.
        mCafe->getRegime().set(cCafeRegime::REGIME_OPEN, false);
        // The hand's speed depends on the level's day, so it is set on opening and not when the
        // clock is made.
        EXPECT_NEAR(Ogre::Math::TWO_PI / 100.0f, cClock::getInstance()->getSpeed(), 1e-6f);
    }

    TEST_F(cCafeDayTest, TheOpenCafesFramesTurnTheRunningClockInItsSceneByTheirTime)
    {
        cClock* clock = dayMade<cClock>(mVisit, "clock", kDayClockXml);
        // The café's frames reach the clock through the scene; a clock made by dayMade() is not in
        // it until it is added.
        mScene->addActor(clock);
        clock->setSpeed(Ogre::Math::TWO_PI / 100.0f);
        // Reads the angle afresh at each call, so the checks below see the hands as they are at
        // that moment.
        const auto roll = [clock] { return clock->getHandsOrientation().getRoll().valueRadians(); };
        const tez::Float aSecond = -Ogre::Math::TWO_PI / 100.0f;

        clock->setRunning(true);
        // Four frames of 0.25 seconds make one second, a hundredth of a turn.
        for (int frame = 0; frame < 4; ++frame)
            cafeFrame(0.25f);
        EXPECT_NEAR(aSecond, roll(), 1e-4f) << "a second of the open café";

        clock->setRunning(false);
        cafeFrame(0.25f);
        EXPECT_NEAR(aSecond, roll(), 1e-4f) << "a stopped clock stands";

        // Set running again, so that the unchanged angle below cannot come from the stop just
        // before. It is the end of the day that holds the hands.
        clock->setRunning(true);
        mCafe->getRegime().set(cCafeRegime::REGIME_DAY_END, false);
        cafeFrame(0.25f);
        EXPECT_NEAR(aSecond, roll(), 1e-4f) << "the day is over";
        dayDestroyed(clock);
    }

    TEST_F(cCafeDayTest, AClickOnTheSignOpensTheClosedCafeUnlessTheCafeIsOpenOrTheShopShows)
    {
        cGameDevice* sign = mCafe->createBaseDevice("door_tab", sCellPoint{1, 1}, true, -1);
        ASSERT_NE(nullptr, sign);
        // The event carries no input device and a default mouse state; the sign is handed its
        // target directly through the pick.
        const OIS::MouseEvent event(nullptr, OIS::MouseState());
        tez::sPickInfo pick(sign);
        // A click is a press and a release on the same target, so both are sent, in this order.
        const auto click = [&] {
            sign->mousePressed(event, OIS::MB_Left, pick);
            sign->mouseReleased(event, OIS::MB_Left, pick);
        };

        // The sign is hidden at the end of the day, yet the click is delivered to it directly. It
        // must check the regime itself and open only from closed.
        mCafe->getRegime().set(cCafeRegime::REGIME_DAY_END, false);
        click();
        EXPECT_EQ(cCafeRegime::REGIME_DAY_END, mCafe->getRegime().get()) << "not closed for arranging";

        mCafe->getRegime().set(cCafeRegime::REGIME_CLOSED, false);
        {
            // The device shop shows over the café.
            mWindows.mShown.insert(iCafeWindows::eWindow::DeviceShop);
            click();
            EXPECT_EQ(cCafeRegime::REGIME_CLOSED, mCafe->getRegime().get()) << "the shop is in the way";
            EXPECT_TRUE(sign->isVisible());
            mWindows.mShown.clear();
        }
        click();
        EXPECT_EQ(cCafeRegime::REGIME_OPEN, mCafe->getRegime().get());
        // Opening goes through the regime, which hides the sign again; a second click would
        // therefore have nothing to hit.
        EXPECT_FALSE(sign->isVisible());
    }

    TEST_F(cCafeDayTest, ASecondClockSignOrStreetLightIsRefusedWithAWarning)
    {
        tez::test::cCapturedLog log;
        for (const char* id : {"clock_arrow", "door_tab", "street_light"})
        {
            // The three kinds share one cell and are all accepted, so the limit counts each kind
            // on its own and has nothing to do with the place.
            ASSERT_NE(nullptr, mCafe->createBaseDevice(id, sCellPoint{1, 1}, false, -1)) << id;
            // The refusal is a null result and a warning, not an exception, and another cell does
            // not help.
            EXPECT_EQ(nullptr, mCafe->createBaseDevice(id, sCellPoint{2, 2}, false, -1)) << id;
            EXPECT_TRUE(log.contains("The café has its '" + std::string(id) + "' already; a second one is not placed"))
                << id;
        }
    }

    TEST_F(cCafeDayTest, BuyingAnExpansionTakesItsPriceGrowsTheFloorAndReplacesTheButtonsOnlyWhenStillAffordable)
    {
        struct sCase
        {
            const char* name;
            tez::Int money;
            tez::UInt level;
            // Spent between the question and the answer, to show that the money is counted again
            // when the player says yes.
            tez::Int spentWhileAsked;  // money gone while the question is up
            bool asked;
            bool bought;
        } cases[] = {
            {"enough money and level", 600, 3, 0, true, true},
            {"exactly the price", 500, 3, 0, true, true},
            {"the money below the price", 499, 3, 0, true, false},
            {"the money falls while the question is up", 600, 3, 200, true, false},
            {"the level below the expansion's", 600, 2, 0, false, false},
        };
        for (const sCase& c : cases)
        {
            mCafe->getRegime().set(cCafeRegime::REGIME_CLOSED, false);
            // Puts the café back to no expansion, so each case starts with the terrace blocked and
            // a new set of spots, whatever the case before bought.
            mCafe->setExpansion(0, true);
            mMoney->setMoney(c.money, true);
            setLevel(c.level);
            const cGamePole& floor = *cGamePole::getInstance();
            ASSERT_EQ(2u, cUpgradeButtons::getInstance()->getUpgradeButtons().size()) << c.name;
            // Fetched again in each case, because setting the expansion replaces the spots and an
            // old pointer would be stale. The first one is the terrace, which has the price and
            // the button.
            cCafeeUpgradeButton* spot = cUpgradeButtons::getInstance()->getUpgradeButtons().front();
            const tez::Int freeBefore = dayFreeCells(floor);
            EXPECT_EQ(sPoleCell::STATE_BLOCKED, floor.getCell(10, 5)->mState) << "the terrace is closed, " << c.name;
            EXPECT_TRUE(spot->getPrice()->isVisible()) << c.name;
            EXPECT_EQ("500", spot->getPrice()->getString().asUTF8()) << c.name;

            // Calls the handler directly with the button, as a press would, without going through
            // the mouse.
            cCafeeUpgradeButton::onBuyPressed(spot->getBuyButton());
            cGamePanelYesNo* panel = question();
            ASSERT_EQ(c.asked, panel != nullptr) << c.name;
            if (!panel)
                continue;
            EXPECT_EQ("Grow for 500?", panel->getText()->getString().asUTF8()) << c.name;
            mMoney->addMoney(-c.spentWhileAsked, true);
            // Read after the spending, so that a purchase must take exactly 500 from this sum and
            // a refusal must leave it untouched.
            const tez::Int moneyAtYes = mMoney->getMoney();
            tez::test::cCapturedLog log;
            cCafeeUpgradeButton::onSelectYes(panel);
            // The panel stays open after the answer until it is removed here; otherwise question()
            // would find it again in the next case.
            mHud->getPanelHost().removeOpenPanel(panel);

            const std::vector<cCafeeUpgradeButton*> after = cUpgradeButtons::getInstance()->getUpgradeButtons();
            if (c.bought)
            {
                EXPECT_EQ(1, mCafe->getExpansion()) << c.name;
                EXPECT_EQ(moneyAtYes - 500, mMoney->getMoney()) << "exactly the price, " << c.name;
                EXPECT_EQ(sPoleCell::STATE_FREE, floor.getCell(10, 5)->mState) << "the terrace is open, " << c.name;
                // Only the terrace's table gives up its cell. The table on (14, 7) belongs to the
                // second expansion and keeps blocking.
                EXPECT_EQ(freeBefore + 1, dayFreeCells(floor)) << c.name;
                // An ASSERT, since the next lines read the first spot. The spot now on offer is
                // the front, with its own price of 900.
                ASSERT_EQ(1u, after.size()) << "the second expansion's spot, " << c.name;
                EXPECT_EQ("900", after.front()->getPrice()->getString().asUTF8()) << c.name;
                EXPECT_FALSE(after.front()->isVisible()) << "hidden until the floor makes them again, " << c.name;
            }
            else
            {
                EXPECT_EQ(0, mCafe->getExpansion()) << c.name;
                EXPECT_EQ(moneyAtYes, mMoney->getMoney()) << c.name;
                EXPECT_EQ(sPoleCell::STATE_BLOCKED, floor.getCell(10, 5)->mState) << c.name;
                EXPECT_EQ(2u, after.size()) << c.name;
                EXPECT_TRUE(log.contains("The expansion 1 is not bought")) << c.name;
            }
            // The replaced buttons wait in the destroy queue, which is emptied before the next
            // case builds new ones.
            tez::cActorManager::getInstance()->processDestroyQueue();
        }
    }

    TEST_F(cCafeDayTest, ABoughtExpansionCountsForTheQuestsByItsLevel)
    {
        // The quests hear the purchase and run the expansion rule on a task
        // that asks for the café's level-3 expansion.
        struct sExpansionQuests : iQuestEvents
        {
            void incrementTask(const tez::String& _taskType, const sQuestEvent& _event, tez::Int _value) override
            {
                // Other kinds of task are ignored, so the count of events below is the count of
                // purchases.
                if (_taskType != "expand_territory")
                    return;
                mEvents.push_back(_event);
                // Runs the game's own rule for this task and not a copy of it, so the counter
                // moves only if the event really fits the target.
                findTaskProgressHandler(_taskType)(mTask, _event, *mSight, _value, false);
            }
            std::vector<sQuestEvent> mEvents;
            sQuestTask mTask;
            // Filled in after the sight is built below. It has to be set before the purchase,
            // because incrementTask() reads it without a check.
            const sQuestSight* mSight = nullptr;
        } quests;
        tCafeVisitSeat<iQuestEvents> questsSeat(mVisit, quests);
        const sQuestSight sight{mCafe->getQuestWorld(), *mDb};
        quests.mSight = &sight;
        quests.mTask.mCount = 1;
        // The target is the expansion's level, 3, written as text. The café's expansion number
        // after the purchase is 1, so an event that sent the number instead would not match.
        quests.mTask.mTargets = {{"3", 0, 0}};
        mCafe->getRegime().set(cCafeRegime::REGIME_CLOSED, false);
        mCafe->setExpansion(0, true);
        mMoney->setMoney(600, true);
        setLevel(3);
        // The first spot is the terrace, which costs 500 and needs level 3; the money and level
        // just set are enough, so the question comes up.
        cCafeeUpgradeButton::onBuyPressed(cUpgradeButtons::getInstance()->getUpgradeButtons().front()->getBuyButton());
        cGamePanelYesNo* panel = question();
        ASSERT_NE(nullptr, panel);
        cCafeeUpgradeButton::onSelectYes(panel);
        mHud->getPanelHost().removeOpenPanel(panel);
        ASSERT_EQ(1, mCafe->getExpansion());
        ASSERT_EQ(1u, quests.mEvents.size());
        EXPECT_TRUE(quests.mEvents[0].mHasObject);
        // The event has to carry the level, 3, and not the expansion's index, 1. With a target
        // count of 1 this single event also brings the task's counter to its goal.
        EXPECT_EQ(3u, quests.mEvents[0].mNumber) << "the bought expansion's Level";
        EXPECT_EQ(1u, quests.mTask.mCounter);
        tez::cActorManager::getInstance()->processDestroyQueue();
    }

    TEST_F(cCafeDayTest, ABuyButtonBelowItsLevelPulsesTheLevelOnItsVisitsViewsAndAsksNothing)
    {
        struct sPulseViews : cQuietCafeViews
        {
            void pulsePlayerLevel() override { ++mPulses; }

            int mPulses = 0;
        } views;
        // Left empty at first, so the first click reaches the fixture's quiet views and not these.
        // It is declared after the views and so gives up the seat before they are destroyed.
        tCafeVisitSeat<iCafeViews> seat;
        mCafe->getRegime().set(cCafeRegime::REGIME_CLOSED, false);
        mCafe->setExpansion(0, true);
        mMoney->setMoney(600, true);
        // One below the level needed, with money enough, so only the level can be what stops the
        // purchase.
        setLevel(2);
        cCafeeUpgradeButton* spot = cUpgradeButtons::getInstance()->getUpgradeButtons().front();
        // Goes through the button itself and not the handler, so the way from the button to the
        // views of its visit is covered as well.
        spot->getBuyButton()->clicked();
        EXPECT_EQ(0, views.mPulses) << "the views standing are not seated in the spot's visit";
        // The spot was made before these views took the seat and still finds them on the next
        // click, so it must look up the visit's views at each click and not keep those it began
        // with.
        seat.take(mVisit, views);
        spot->getBuyButton()->clicked();
        EXPECT_EQ(1, views.mPulses);
        EXPECT_EQ(nullptr, question());
        EXPECT_EQ(0, mCafe->getExpansion());
    }

    TEST_F(cCafeDayTest, TheLastExpansionLeavesNoButtonsAndThePricesShowOnlyWhileTheCafeIsClosed)
    {
        mCafe->getRegime().set(cCafeRegime::REGIME_OPEN, false);
        // The spots are made while the café is open, so they have to take on the current regime
        // when they are built and not only when it changes.
        mCafe->setExpansion(0, true);
        const cGamePole& floor = *cGamePole::getInstance();
        ASSERT_FALSE(cUpgradeButtons::getInstance()->getUpgradeButtons().empty());
        EXPECT_FALSE(cUpgradeButtons::getInstance()->getUpgradeButtons().front()->getPrice()->isVisible());
        EXPECT_FALSE(cUpgradeButtons::getInstance()->getUpgradeButtons().front()->getBuyButton()->isVisible());
        mCafe->getRegime().set(cCafeRegime::REGIME_CLOSED, false);
        EXPECT_TRUE(cUpgradeButtons::getInstance()->getUpgradeButtons().front()->getPrice()->isVisible());
        EXPECT_TRUE(cUpgradeButtons::getInstance()->getUpgradeButtons().front()->getBuyButton()->isVisible());
        mCafe->getRegime().set(cCafeRegime::REGIME_MOVING, false);
        // While things are being moved the button must not react, so its own enabled state is
        // checked here and not only whether it shows.
        EXPECT_FALSE(cUpgradeButtons::getInstance()->getUpgradeButtons().front()->getBuyButton()->isOwnEnabled());

        // The second expansion is the last, so nothing is left to sell. Jumping straight to it
        // must also free what the first one opens: both (10, 5) and (14, 7).
        mCafe->setExpansion(2, false);
        EXPECT_TRUE(cUpgradeButtons::getInstance()->getUpgradeButtons().empty());
        for (tez::Int column : {10, 14})
            EXPECT_EQ(sPoleCell::STATE_FREE, floor.getCell(column, column == 10 ? 5 : 7)->mState);
        tez::cActorManager::getInstance()->processDestroyQueue();
    }
}
