// The scene bubbles in the running engine, over scene1's room with the
// shipped data: a visitor's wish, order and mood bubbles and a reloading
// device's bar stand at their anchors and follow them when the camera moves;
// the phone's order dialog counts down and takes its answers from real
// clicks. The screenshots stay next to the test binaries for a person to
// look at.
#include "Data/cGameDb.h"
#include "tezTestCafeRoom.h"
#include "Data/sCustomerMoodConfig.h"
#include "Data/sDeviceConfig.h"
#include "Data/sRecipeConfig.h"
#include "Hud/cCafeViews.h"
#include "Hud/cDeviceDisplays.h"
#include "Game/scene/cGameDevice.h"
#include "Game/scene/cGameVisitor.h"
#include "Game/scene/cBarista.h"
#include "Game/scene/cCourierManager.h"
#include "Game/scene/cPhone.h"
#include "Data/sPersonalConfig.h"
#include "Hud/cVisitorBubbles.h"
#include "Game/scene/sPhoneOrder.h"
#include "Hud/cMoodTip.h"
#include "Hud/cOrderTip.h"
#include "Hud/cPersonelIcon.h"
#include "Hud/cPhoneTip.h"
#include "Hud/cReloadProgress.h"
#include "Hud/cWishTip.h"
#include "resources/tezResourceManager.h"
#include "scene/sceneScene.h"
#include "tezTestDiscard.h"
#include "tezTestUiRender.h"
#include "ui/uiUI.h"
#include "ui/views/uiProgressFloat.h"
#include "ui/views/uiTextAnimButton.h"
#include "utils/tezXmlManager.h"
#include "utils/tezXmlResource.h"

#include <OgreSceneNode.h>
#include <OgreTexture.h>

#include <memory>

using namespace tez;
using namespace tez::test;

namespace
{

    // Filled by the two handlers below in the order of the clicks, so one list shows both which
    // button answered and how often.
    std::vector<std::string> gAnswers;
    void onYes(cGamePanelYesNo*) { gAnswers.push_back("yes"); }
    void onNo(cGamePanelYesNo*) { gAnswers.push_back("no"); }

    // Puts visitors and devices into the room from the database's own configurations and gives the
    // tests access to the bubbles that hang on them. The tests then act on the actors and watch
    // the bubbles, or set a bubble up directly and watch its place on screen.
    class BubbleScene : public cCafeRoomTest
    {
    protected:
        BubbleScene()
        {
            // Shutdown undoes the phone test's setup in reverse: first the seat that refers to the
            // dialog, then the dialog, then the room. In tests that never make a phone mPhone is
            // still nullptr here.
            mGame.mOnShutdown = [this] {
                mPhoneSeat.release();
                discardNow(mPhone);
                mPhone = nullptr;
                closeRoom();
            };
        }

        // A visitor of that kind standing at _at in the room, arrived.
        cGameVisitor* visitor(const String& _kind, const Vector3& _at)
        {
            // The actor's name is the kind with a 1 behind it, as in "studentka1", so two visitors
            // of the same kind in one test would share a name.
            cGameVisitor* guest = new cGameVisitor(_kind + "1", mVisit);
            // Has to come before the geometry is looked up, because the customer record names the
            // description to load.
            guest->setCustomer(mDb->findCustomer(_kind));
            XmlResourcePtr description(cXmlManager::getXmlResource(guest->getCustomer()->mGeometry));
            guest->loadXML(description->getXml());
            place(*guest, _at);
            // Comes last, when the visitor is loaded and stands in the scene.
            guest->setArrived(true);
            return guest;
        }

        // A device of that configuration standing at _at in the room.
        template <typename T = cGameDevice>
        T* device(const String& _configId, const Vector3& _at)
        {
            // The counter gives every device of a test its own name: device1, device2 and so on.
            T* machine = new T("device" + std::to_string(++mDevices), mVisit);
            // The configuration names the geometry, so it is set before the description is
            // fetched.
            machine->setConfig(mDb->findDevice(_configId));
            XmlResourcePtr geometry(cXmlManager::getXmlResource(machine->getConfig()->mGeometry));
            machine->loadXML(geometry->getXml());
            place(*machine, _at);
            return machine;
        }

        void place(cGameActor& _actor, const Vector3& _at)
        {
            // Shown, enabled and positioned before it joins the scene, so the actor is at its
            // place from its first frame there.
            _actor.setVisible(true, true);
            _actor.setEnabled(true, true);
            _actor.setPosition(_at);
            mScene->addActor(&_actor);
        }

        static cVisitorBubbles& bubbles(const cGameVisitor& _visitor)
        {
            // The visitor hands out only the interface, and the cast is not checked at run time.
            // The visitor must already have its bubbles, since the pointer is followed at once.
            return *static_cast<cVisitorBubbles*>(_visitor.getBubbles());
        }

        static cDeviceDisplays& displays(const cGameDevice& _device)
        {
            // The same unchecked step for devices, and the device must be one that has displays.
            return *static_cast<cDeviceDisplays*>(_device.getDisplays());
        }

        // Moves the scene's camera sideways in its own axes.
        void panCamera(Float _right, Float _up)
        {
            // TS_LOCAL makes the shift follow the camera's own right and up whatever way it looks.
            // Moving it right makes the room slide left on screen.
            mScene->getActor("Camera")->getSceneNode()->translate(Vector3(_right, _up, 0), Ogre::Node::TS_LOCAL);
        }

        static ::testing::AssertionResult near(const cVector2& _expected, const cVector2& _actual, Float _tolerance = 0.5f)
        {
            // The axes are tested separately: with the default tolerance a point 0.4 off in both x
            // and y passes, and one 0.6 off in x alone fails.
            if (std::abs(_expected.x - _actual.x) <= _tolerance && std::abs(_expected.y - _actual.y) <= _tolerance)
                return ::testing::AssertionSuccess();
            return ::testing::AssertionFailure() << "(" << _actual.x << ", " << _actual.y << ") is not ("
                                                 << _expected.x << ", " << _expected.y << ")";
        }

        static cVector2 plus(const cVector2& _a, const cVector2& _b) { return cVector2(_a.x + _b.x, _a.y + _b.y); }

        // The id has to exist in the database, because the result of the search is followed
        // without a test.
        const sRecipeConfig& recipe(const String& _id) const { return *mDb->findRecipe(_id); }

        // Kept in the fixture and not in the test body, so that the shutdown hook can reach the
        // dialog even when a failed ASSERT leaves the test early.
        cPhoneTip* mPhone = nullptr;
        tCafeVisitSeat<iPhoneDialog> mPhoneSeat;
        int mDevices = 0;
    };
}

// Walks the database itself instead of a fixed list, so a newly added recipe is checked without a
// change here.
TEST_F(BubbleScene, EveryRecipeIconTheDatabaseNamesIsInThePack)
{
    // The checks below need the loaded game data, so the test ends here when the game has not
    // started.
    if (!isStarted())
        return;
    // With no recipes the loop would run zero times and the test would pass without checking a
    // thing.
    ASSERT_FALSE(mDb->getRecipes().empty());
    for (const auto& entry : mDb->getRecipes())
        for (const cStoredState* icon : {&entry.second.mIcon, &entry.second.mIconSmall})
        {
            // Adds the recipe's id to the message of a failing check.
            SCOPED_TRACE(entry.first);
            ASSERT_FALSE(icon->getPicture().empty());
            Ogre::TexturePtr texture;
            // The load may throw for a missing picture. The exception is then reported with the
            // picture's name, the pointer stays empty, and the ASSERT below ends the test.
            EXPECT_NO_THROW(texture = Ogre::static_pointer_cast<Ogre::Texture>(
                                iResourceManager::getInstance()->getTexture(icon->getPicture())))
                << icon->getPicture();
            ASSERT_TRUE(texture);
            // The loop visits the two icons by address, so comparing addresses tells which one it
            // is: 96 wide for the normal icon, 44 for the small one.
            EXPECT_EQ(icon == &entry.second.mIcon ? 96u : 44u, texture->getWidth()) << icon->getPicture();
        }
}

// Bubbles are set up directly here, without the visitor's own logic, so that their placement can
// be checked alone: once as shown, and again after the camera has moved.
TEST_F(BubbleScene, BubblesAndTheReloadBarFollowTheirAnchorsWhenTheCameraMoves)
{
    if (!isStarted())
        return;
    cGameVisitor* guest = visitor("studentka", Vector3(-5, 0, 10));
    cGameVisitor* neighbour = visitor("student", Vector3(25, 0, -15));
    cGameDevice* machine = device("icecream_case1", Vector3(-45, 0, 30));
    ASSERT_NE(nullptr, guest->getBubbles()) << "an arriving visitor gets its bubbles";
    ASSERT_NE(nullptr, machine->getDisplays()) << "a device that reloads gets its bar";

    cWishTip& wishes = bubbles(*guest).getWishTip();
    // Pointers to the database's records, while the received list below holds copies. With the
    // cheesecake received, two of the three wishes stay open.
    const std::vector<const sRecipeConfig*> wished = {&recipe("cappuccino"), &recipe("cheesecake"),
                                                      &recipe("icecream_vanilla")};
    const std::vector<sRecipeConfig> received = {recipe("cheesecake")};
    // Puts the bubble at its anchor before it starts to show. The order and mood bubbles below are
    // treated the same way.
    wishes.updatePos();
    wishes.setup(wished.data(), 3, received.data(), 1);
    wishes.showAnimated(true);

    cOrderTip& order = bubbles(*neighbour).getOrderTip();
    const std::vector<const sRecipeConfig*> ordered = {&recipe("espresso"), &recipe("muffin"), &recipe("orange_juice")};
    order.updatePos();
    // With nothing received, all three positions stay open, so the icon with index 2 must be
    // visible later.
    order.setup(ordered.data(), 3, nullptr, 0);
    order.showAnimated(true);

    cMoodTip& mood = bubbles(*guest).getMoodIndicator();
    // The mood hangs on the same visitor as the wishes, so its place differs from theirs only by
    // the offset.
    mood.setOffset(cVector2(0, 30));
    mood.setFace(*mDb->findCustomerMood("mood5"));
    mood.setMood(0.7f);
    mood.updatePos();
    mood.showAnimated(true);

    // Started before the wait for the bubbles, which gives the bar time to fill above 0 for the
    // check further down.
    machine->startLoading(4, 0);
    // A bubble counts as fully shown once it is enabled, so the wait is on that and not on
    // visibility.
    ASSERT_TRUE(runUntil([&] {
        return wishes.isOwnEnabled() && order.isOwnEnabled() && mood.isOwnEnabled();
    })) << "the bubbles never finished showing";
    ASSERT_TRUE(settle());

    // Each stands at its anchor's screen position plus its offset.
    const cReloadProgress& bar = displays(*machine).getBar();
    // Captures by reference and asks for the positions anew at each call, so the same checks hold
    // before and after the camera's move. The moment's name goes into the failure message.
    auto check = [&](const char* _moment) {
        SCOPED_TRACE(_moment);
        EXPECT_TRUE(near(plus(guest->getScreenPos(), wishes.getOffset()), wishes.getPosition()));
        EXPECT_TRUE(near(plus(neighbour->getScreenPos(), order.getOffset()), order.getPosition()));
        EXPECT_TRUE(near(plus(guest->getScreenPos(), mood.getOffset()), mood.getPosition()));
        EXPECT_TRUE(near(plus(machine->getScreenPos(), machine->getReloadProgressOffset()), bar.getPosition()));
        EXPECT_TRUE(bar.isOwnVisible());
    };
    check("before the camera moved");
    EXPECT_TRUE(wishes.getBack(1)->isOwnVisible()) << "two wishes open";
    EXPECT_TRUE(order.getIcon(2)->isOwnVisible());
    EXPECT_GT(bar.getBar()->getCurrentValue(), 0) << "the bar fills";
    readBack();
    saveScreenshot("bubbles_scene_before.png");
    // The order's first icon, the espresso cup, is drawn where it stands.
    const cVector2 cup = order.getIcon(0)->getPosition();
    // Looks 6 pixels below the icon's middle. The three channels can add up to 3, so a sum above
    // 1.8 means an average above 0.6, a bright spot.
    const Color cupPixel = pixel(int(cup.x), int(cup.y + 6));
    EXPECT_GT(cupPixel.r + cupPixel.g + cupPixel.b, 1.8f) << "the white cup, not the room";

    // The barista who took charge: its portrait over the visitor.
    cBarista* barista = new cBarista("barista1", mVisit);
    barista->setConfig(mDb->findPersonal("barista1"));
    cPersonelIcon* portrait = new cPersonelIcon(nullptr, *mKit);
    portrait->setPicture(*barista);
    EXPECT_EQ(barista->getConfig()->mIcon, portrait->getPictureName());
    // A copy, because the portrait's offset is changed further down.
    const cVector2 layoutOffset = portrait->getOffset();
    portrait->setAnchor(static_cast<iScreenAnchor*>(neighbour));
    portrait->updatePos();
    EXPECT_TRUE(near(plus(neighbour->getScreenPos(), layoutOffset), portrait->getPosition())) << "first the layout's offset";
    portrait->showAnimated(true);
    // No updatePos follows this change, so the check after the wait proves that the portrait moves
    // to its new offset by itself.
    portrait->setOffset(portrait->getVisitorOffset());
    ASSERT_TRUE(runUntil([&] { return portrait->isOwnEnabled(); }));
    EXPECT_TRUE(near(plus(neighbour->getScreenPos(), portrait->getVisitorOffset()), portrait->getPosition()))
        << "then at the visitor";
    mScene->addActor(barista);

    // The old position is copied, so the wait below measures against where the bubble stood.
    const cVector2 before = wishes.getPosition();
    panCamera(14, -8);
    // More than 20 pixels is far beyond the half pixel that near allows, so a bubble left at its
    // old place could not pass the second check.
    ASSERT_TRUE(runUntil([&] { return std::abs(wishes.getPosition().x - before.x) > 20; }))
        << "the wish bubble never moved";
    ASSERT_TRUE(settle());
    check("after the camera moved");
    // The portrait is not among those that check looks at, so it gets its own line.
    EXPECT_TRUE(near(plus(neighbour->getScreenPos(), portrait->getVisitorOffset()), portrait->getPosition()));
    readBack();
    saveScreenshot("bubbles_scene_after.png");
    // The test made the portrait itself and also disposes of it.
    discard(portrait);
    // Looks at the log at the end, so an error reported at any earlier step of the test counts
    // too.
    EXPECT_FALSE(mLog->contains("Error:"));
}

// The dialog is opened twice: first through the phone's offer and answered with Yes, then directly
// through ask and answered with No.
TEST_F(BubbleScene, ThePhoneOrderCountsDownAndTakesItsAnswersFromClicks)
{
    if (!isStarted())
        return;
    gAnswers.clear();
    mPhone = new cPhoneTip(*mKit);
    // The dialog takes its seat in the visit before the phone makes its offer. The seat lives in
    // the fixture and is released by the shutdown hook.
    mPhoneSeat.take(mVisit, *mPhone);
    XmlResourcePtr layout(cXmlManager::getXmlResource("game/tips/PhoneTip.xml"));
    mPhone->loadXML(layout->getXml());
    mPhone->onYes = onYes;
    mPhone->onNo = onNo;
    sPhoneOrder order;
    order.mPrice = 240;
    // Each entry pairs a recipe from the database with a count: two cakes, one tea and three
    // croissants.
    order.mEntries = {{&recipe("chocolate_cake"), 2}, {&recipe("tea"), 1}, {&recipe("croissant"), 3}};
    // 95 is 1 * 60 + 35, which the dialog has to show as "01:35".
    order.mTime = 95;

    // Shows the same order again without the phone and waits until the buttons can be used. Only
    // the second round needs it.
    auto ask = [&] {
        mPhone->showOrder(order);
        mPhone->enable();
        mPhone->showAnimated(true);
        return runUntil([&] { return mPhone->isOwnEnabled(); });
    };
    // The first order is offered for the placed phone, which counts its
    // deliveries through the café's couriers.
    cCourierManager couriers(mVisit);
    // Declared after the manager, so at the end of the test the seat is given up first and never
    // refers to a destroyed manager.
    const tCafeVisitSeat<cCourierManager> couriersSeat(mVisit, couriers);
    cPhone* phone = device<cPhone>("phone", Vector3(0, 0, -40));
    mPhone->offerOrder(order, *phone);
    EXPECT_EQ(phone, mPhone->getPhone());
    ASSERT_TRUE(runUntil([&] { return mPhone->isOwnEnabled(); })) << "the phone never opened its dialog";
    // Set once more after the offer, so that the clicks reach the test's own handlers whatever the
    // offer has put there.
    mPhone->onYes = onYes;
    mPhone->onNo = onNo;
    EXPECT_EQ("01:35", mPhone->getOrderText("Time")->getString().asUTF8());
    // A snapshot to measure against: it must already be below the full time, and the wait below
    // sees it fall by another 0.2.
    const Float remaining = mPhone->getRemainingTime();
    EXPECT_LT(remaining, mPhone->getVisibleTime()) << "the countdown runs from the show";
    ASSERT_TRUE(runUntil([&] { return mPhone->getRemainingTime() < remaining - 0.2f; })) << "it counts down";
    ASSERT_TRUE(settle());
    readBack();
    saveScreenshot("bubbles_phone.png");

    // The button's place is asked from the dialog, so the click still lands when the layout
    // changes.
    const cVector2 yes = mPhone->getYesButton()->getPosition();
    moveTo(int(yes.x), int(yes.y));
    press();
    release();
    // The click travels through the window system, so its answer may come some frames later and is
    // waited for.
    ASSERT_TRUE(runUntil([&] { return !gAnswers.empty(); })) << "the Yes click never answered";
    EXPECT_EQ(std::vector<std::string>{"yes"}, gAnswers);
    // The dialog has to be gone before it is asked again. Otherwise the wait in ask could be met
    // by the first showing.
    ASSERT_TRUE(runUntil([&] { return !mPhone->isOwnVisible(); }));

    ASSERT_TRUE(ask());
    const cVector2 no = mPhone->getNoButton()->getPosition();
    moveTo(int(no.x), int(no.y));
    press();
    release();
    ASSERT_TRUE(runUntil([&] { return gAnswers.size() == 2; })) << "the No click never answered";
    // The whole list is compared, so a second "yes" from the first click would fail here. The
    // extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ((std::vector<std::string>{"yes", "no"}), gAnswers);
    EXPECT_FALSE(mLog->contains("Error:"));
}

// Drives the bubbles through the visitor's own calls and checks which of them may stand together:
// wishes and mood give way to the order, and the staff icon sits on the mood.
TEST_F(BubbleScene, AVisitorShowsItsWishesOrderAndMoodInTurnAndItsStaffOverItsMood)
{
    if (!isStarted())
        return;
    cGameVisitor* guest = visitor("studentka", Vector3(-5, 0, 10));
    guest->setWishes({&recipe("cappuccino"), &recipe("cheesecake")}, 2);
    cVisitorBubbles& shown = bubbles(*guest);
    cTipBase& wishes = shown.getWishTip();
    cTipBase& order = shown.getOrderTip();
    cTipBase& mood = shown.getMoodTip();
    // Visible and enabled together mean that the showing has finished. A bubble on its way in or
    // out does not count.
    auto up = [](const cTipBase& _tip) { return _tip.isOwnVisible() && _tip.isOwnEnabled(); };

    guest->showWishTip(true);
    ASSERT_TRUE(runUntil([&] { return up(wishes); })) << "the wishes never showed";
    EXPECT_TRUE(shown.getWishTip().getBack(1)->isOwnVisible()) << "two wishes open";
    guest->showMoodTip(true);
    ASSERT_TRUE(runUntil([&] { return up(mood); })) << "the mood never showed";

    guest->showWishTip(false);
    // The wishes were told to hide, the mood was not. It must go merely because the order shows.
    guest->showOrderTip();
    ASSERT_TRUE(runUntil([&] { return up(order) && !mood.isOwnVisible(); }))
        << "the order shows and the mood hides";
    // Both calls are made while the order is up and must have no effect. Settling first gives a
    // wrongly accepted bubble time to appear.
    guest->showWishTip(true);
    guest->showMoodTip(true);
    ASSERT_TRUE(settle());
    EXPECT_FALSE(wishes.isOwnVisible()) << "nothing over the order";
    EXPECT_FALSE(mood.isOwnVisible());

    // Still unseen while the order stands. Only after it has hidden does the visitor count it as
    // seen.
    EXPECT_FALSE(guest->isOrderTipSeen());
    order.hideAnimated();
    ASSERT_TRUE(runUntil([&] { return guest->isOrderTipSeen(); })) << "a hidden order counts as seen";

    cBarista* barista = new cBarista("barista1", mVisit);
    barista->setConfig(mDb->findPersonal("barista1"));
    mScene->addActor(barista);
    guest->lockService(barista);
    // Locking the visitor for a barista is what creates the icon, and its parent is the mood
    // bubble.
    ASSERT_NE(nullptr, shown.getStaffIcon());
    EXPECT_EQ(&mood, shown.getStaffIcon()->getParent()) << "over the mood";
    // Locked a second time for the same barista and then unlocked once. The icon still goes, so
    // locks do not add up.
    guest->lockService(barista);
    guest->unlockService();
    EXPECT_FALSE(shown.getStaffIcon()->isOwnVisible());
    EXPECT_FALSE(shown.getStaffIcon()->isOwnEnabled());
    // Unlocking takes away the icon but not the assignment.
    EXPECT_EQ(barista, guest->getStaff()) << "still assigned";
    EXPECT_FALSE(mLog->contains("Error:"));
}

// The usual course of service: the barista greets, the visitor tells its order, and the order
// leaves without the test hiding it.
TEST_F(BubbleScene, TheHelloOfAServedVisitorGoesWhenItsOrderIsToldAndTheOrderGoesByItself)
{
    if (!isStarted())
        return;
    cGameVisitor* guest = visitor("studentka", Vector3(-5, 0, 10));
    guest->setWishes({&recipe("espresso")}, 1);
    cVisitorBubbles& shown = bubbles(*guest);
    const cTipBase& hello = shown.getBubble(iVisitorBubbles::BUBBLE_HELLO);
    const cTipBase& order = shown.getOrderTip();
    auto up = [](const cTipBase& _tip) { return _tip.isOwnVisible() && _tip.isOwnEnabled(); };

    cBarista* barista = new cBarista("barista1", mVisit);
    barista->setConfig(mDb->findPersonal("barista1"));
    mScene->addActor(barista);
    // The barista is assigned before the greeting, so the visitor is already served when its hello
    // shows.
    guest->lockService(barista);
    guest->showHelloTip(true);
    ASSERT_TRUE(runUntil([&] { return up(hello); })) << "the barista's greeting never showed";

    // The barista takes the order: the visitor tells it, the greeting goes.
    guest->showOrderTip();
    // The test never hides the hello. Showing the order has to replace it.
    ASSERT_TRUE(runUntil([&] { return up(order) && !hello.isOwnVisible(); }))
        << "the hello stayed over the order";
    readBack();
    saveScreenshot("bubbles_order_told.png");

    // Told, the order goes by itself and nothing stays over the visitor.
    ASSERT_TRUE(runUntil([&] { return !order.isOwnVisible(); })) << "the order stayed up";
    // An order that leaves by itself marks the order as seen just as one hidden by a call does.
    EXPECT_TRUE(guest->isOrderTipSeen());
    EXPECT_FALSE(hello.isOwnVisible());
    EXPECT_FALSE(mLog->contains("Error:"));
}

// Follows the mood from its start to its stop, with a wrongly served product taking its place in
// between.
TEST_F(BubbleScene, AVisitorsMoodRunsDownOnItsIndicatorAndASubstituteShowsInItsPlace)
{
    if (!isStarted())
        return;
    cGameVisitor* guest = visitor("studentka", Vector3(-5, 0, 10));
    guest->setWishes({&recipe("cappuccino"), &recipe("cheesecake")}, 2);
    cVisitorBubbles& shown = bubbles(*guest);
    cMoodTip& mood = shown.getMoodIndicator();

    guest->startMood();
    ASSERT_TRUE(runUntil([&] { return shown.isMoodBarShown(); })) << "the mood never showed";
    ASSERT_NE(nullptr, guest->getMood());
    // The mood that this visitor starts with.
    EXPECT_EQ("mood6", guest->getMood()->mId);
    const tez::Float start = guest->getMoodTimer();
    // Waits for a real drop of 0.1, so the test proves that the clock moves without depending on
    // the length of a frame.
    ASSERT_TRUE(runUntil([&] { return guest->getMoodTimer() < start - 0.1f; }))
        << "the clock runs while the indicator shows";
    EXPECT_LT(mood.getBar()->getCurrentValue(), mood.getBar()->getMaxValue()) << "the bar shows the time left";
    readBack();
    saveScreenshot("visitor_mood.png");

    // Mocha is not among the two wishes, so it can only show as a substitute.
    guest->addWrongProduct(recipe("mocha"));
    cTipBase& wrongWish = shown.getBubble(iVisitorBubbles::BUBBLE_WRONG_WISH);
    ASSERT_TRUE(runUntil([&] { return wrongWish.isOwnVisible() && !mood.isOwnVisible(); }))
        << "the substitute shows in the mood's place";
    readBack();
    saveScreenshot("visitor_wrong_wish.png");
    // Hiding the bubble is what uses up the substitute: the visitor's list of wrong products must
    // be empty afterwards.
    wrongWish.hideAnimated();
    ASSERT_TRUE(runUntil([&] { return guest->getWrongProducts().empty(); })) << "a shown substitute goes";

    guest->stopMood();
    EXPECT_FALSE(guest->isMoodStarted());
    // Checked without a wait, so stopping has to hide the indicator at once.
    EXPECT_FALSE(mood.isOwnVisible());
    const tez::Float stopped = guest->getMoodTimer();
    ASSERT_TRUE(settle());
    // Frames have passed since the value was taken, and the timer must not have changed.
    EXPECT_FLOAT_EQ(stopped, guest->getMoodTimer()) << "a stopped mood rests";
    EXPECT_FALSE(mLog->contains("Error:"));
}

// Keeps apart a bubble's own visible state and whether it is drawn. Hiding the visitor may change
// only the second, which is how the same bubbles can return.
TEST_F(BubbleScene, AHiddenVisitorsBubblesAreNotDrawnAndComeBackWithIt)
{
    if (!isStarted())
        return;
    cGameVisitor* guest = visitor("studentka", Vector3(-5, 0, 10));
    guest->setWishes({&recipe("cappuccino"), &recipe("cheesecake")}, 2);
    cVisitorBubbles& shown = bubbles(*guest);
    cTipBase& wishes = shown.getWishTip();
    cMoodTip& mood = shown.getMoodIndicator();
    const cTipBase& order = shown.getOrderTip();
    // Searches for the control's address in the set of controls that the UI draws, which shows the
    // result and not just a flag.
    auto drawn = [](const cControl& _control) { return cUI::getDrawSet().contains(&_control); };

    guest->showWishTip(true);
    guest->startMood();
    ASSERT_TRUE(runUntil([&] { return wishes.isOwnEnabled() && shown.isMoodBarShown(); }))
        << "the wishes and the mood never showed";
    ASSERT_TRUE(drawn(wishes));
    ASSERT_TRUE(drawn(mood));

    // Hidden (the café being arranged): nothing of it is drawn, and neither
    // its mood nor its bubbles' own states move while it is away.
    guest->setVisible(false, true);
    // Taken after the hiding, so later frames must leave it as it is.
    const tez::Float moodLeft = guest->getMoodTimer();
    ASSERT_TRUE(settle());
    // The order was never shown. It is included to prove that hiding and showing the visitor does
    // not bring it up.
    for (const cTipBase* tip : std::vector<const cTipBase*>{&wishes, &mood, &order})
    {
        EXPECT_FALSE(tip->isVisible());
        EXPECT_FALSE(drawn(*tip));
    }
    EXPECT_FALSE(drawn(*mood.getBar())) << "the mood bar goes with its indicator";
    // The bubble keeps its own flag while isVisible is false because its visitor is hidden.
    // Without that flag it would not know to come back.
    EXPECT_TRUE(wishes.isOwnVisible()) << "the wishes wait for the visitor";
    EXPECT_TRUE(mood.isOwnVisible());
    EXPECT_FALSE(order.isOwnVisible());
    EXPECT_FLOAT_EQ(moodLeft, guest->getMoodTimer()) << "an unseen mood does not run down";
    // An order counts as seen once its bubble has hidden. Hiding the whole visitor must not be
    // taken for that.
    EXPECT_FALSE(guest->isOrderTipSeen()) << "no bubble callback ran";

    // Back: the same bubbles as before, the order still hidden.
    guest->setVisible(true, true);
    // No bubble is asked to show again here. Making the visitor visible has to be enough.
    ASSERT_TRUE(runUntil([&] { return drawn(wishes) && drawn(mood) && shown.isMoodBarShown(); }))
        << "the bubbles did not come back with the visitor";
    EXPECT_FALSE(drawn(order));
    // Measured from the value kept while hidden, so the mood goes on from where it rested.
    ASSERT_TRUE(runUntil([&] { return guest->getMoodTimer() < moodLeft - 0.1f; })) << "the mood runs again";
    EXPECT_FALSE(mLog->contains("Error:"));
}
