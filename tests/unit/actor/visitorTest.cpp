// The visitor's own half: its description, the click mask of a seat, the
// group queries over the café's visitors and its group label, its wishes and
// the recipes it receives and eats, the entrance check that lets the next
// visitor in and the player's click that takes its order.
#include "fakeCafe.h"
#include "garbageWorld.h"

#include "Data/sCustomerConfig.h"
#include "Data/sCustomerGroupConfig.h"
#include "Data/cGameDb.h"
#include "Data/sProductConfig.h"
#include "Data/sTutorialTip.h"
#include "Game/cTutorial.h"
#include "tezTestTutorial.h"
#include "Game/scene/cGamePersonal.h"
#include "Game/scene/cGameVisitor.h"
#include "Game/scene/iPlayerHand.h"
#include "Game/scene/sActionPoint.h"
#include "scene/sceneCameraActor.h"
#include "tezTestDiscard.h"
#include "tezTestFakeResources.h"
#include "tezTestPaths.h"
#include "ui/views/uiTextLine.h"

#include <OgreMaterial.h>
#include <fstream>
#include <gmock/gmock.h>
#include <iterator>

using namespace actor_test;

using ::testing::ElementsAre;
using tez::Bool;
using tez::UInt;

namespace visitor_test
{
    // A description with every part, on the cube in the material "GarbageTest".
    const char* const kWholeDescription =
        "<node name='Whole' MaskId='5' Speed='2' RotSpeed='180' PayOffset='3 -40'"
        " OcupyTableAnimation='a0' OcupyBarSeatAnimation='a1' MakeOrderAnimation='a2'"
        " MakeOrderAnimationTable='a3' EatingCofeeAnimation='a4' EatingTortAnimation='a5'"
        " EatingIcecreamAnimation='a6' FreeTableAnimation='a7' FreeBarSeatAnimation='a8' PayAnimation='a9'"
        " PayAnimationTable='a10' HelloAnimation='a11' SeatHelloAnimation='a12'>"
        "<entity meshFile='box.mesh'><subentities><subentity index='0' materialName='GarbageTest'/>"
        "</subentities></entity>"
        "<MoveAnimations><a s='Wave'/></MoveAnimations>"
        "<Sounds><Click><s path='c1.wav'/><s path='c2.wav'/></Click><MakeOrder><s path='mo.wav'/></MakeOrder>"
        "<AccetOrderFrustrated><s path='af.wav'/></AccetOrderFrustrated>"
        "<LeavingBadMood><s path='lb.wav'/></LeavingBadMood><Decline><s path='d1.wav'/><s path='d2.wav'/></Decline>"
        "<SayHello><s path='sh.wav'/></SayHello><Thanks><s path='th.wav'/></Thanks><SayBye><s path='sb.wav'/></SayBye>"
        "<BadMood><s path='bm.wav'/></BadMood><AccetWrongOrder><s path='aw.wav'/></AccetWrongOrder></Sounds>"
        "<SeatMasks><m MaskId='10'/><m MaskId='11'/><m MaskId='12'/><m MaskId='13'/><m MaskId='14'/></SeatMasks>"
        "<StayMask MaskId='20' MaskSize='30 90'/>"
        "<EatingConfig><e Recipe='latte' Mesh='cup.mesh' Material='cup' LeftHand='true'/>"
        "<e Recipe='cake' Mesh='fork.mesh' Material='fork'/>"
        "<e Recipe='latte' Mesh='mug.mesh' Material='mug'/></EatingConfig>"
        "</node>";

    // A visitor that can wait seated and walk, with a "Click" and a
    // "LeavingBadMood" sound.
    const char* const kSeatedDescription =
        "<node name='%s'><entity meshFile='rigged.mesh'/>"
        "<IdleSeatWaitOficiantAnimations><a s='Wave'/></IdleSeatWaitOficiantAnimations>"
        "<MoveAnimations><a s='Wave'/></MoveAnimations>"
        "<Sounds><Click><s path='click.wav'/></Click><LeavingBadMood><s path='bye.wav'/></LeavingBadMood>"
        "</Sounds></node>";

    // Opens the order index of a staff member to the tests, which can give it a job and later see
    // whether a declined group made it drop that job.
    class cVisitorStaff : public cGamePersonal
    {
    public:
        using cGamePersonal::cGamePersonal;
        // A job to drop: an order it works on.
        void giveJob() { setOrderIndex(0); }
        // Index 0 is a valid order, the one giveJob() sets, so having no job is -1 and not 0.
        bool hasJob() const { return getOrderIndex() != -1; }

    protected:
        // Protected, so a test can neither delete a staff member through this type nor keep one on
        // the stack. staff() makes it with new and adds it to the scene.
        ~cVisitorStaff() override = default;
    };

    // Fixture with a fake café, visitors and staff built from XML, and five recipes told apart by
    // their main product. Latte and cappuccino share milk, so one can stand in for the other. Cake
    // and sundae each have a product of their own, and unknown has none.
    class cGameVisitorTest : public cGarbageTest
    {
    protected:
        cGameVisitorTest()
        {
            // The café gets the same scene that load() and staff() add their actors to.
            mCafe.mScene = mScene.get();
            milk.mId = "milk";
            dough.mId = "dough";
            // The shared milk is what the substitute case rests on: a cappuccino is taken by a
            // visitor whose wishes hold a latte. Giving either another product would break that
            // test.
            recipe(latte, "latte", &milk);
            recipe(cappuccino, "cappuccino", &milk);
            recipe(cake, "cake", &dough);
            // The null main product is intended: such a recipe must not match a wish through its
            // product.
            recipe(unknown, "unknown", nullptr);
            cream.mId = "cream";
            recipe(sundae, "sundae", &cream);
            mPair.mId = "pair";
            // The size shows up as "count 2" in the group label of each visitor that has this
            // record.
            mPair.mCount = 2;
        }

        // The recipe keeps the address of its product, so the product has to live at least as
        // long. The fixture's fields meet this, as the products are declared before the recipes
        // and destroyed after them.
        static void recipe(sRecipeConfig& _recipe, const char* _id, const sProductConfig* _main)
        {
            _recipe.mId = _id;
            _recipe.mMainProduct = _main;
        }

        // Makes a visitor from a description and adds it to the scene, but not to the café's
        // visitors. visitor() does that for tests which ask about groups.
        cGameVisitor* load(const std::string& _xml)
        {
            cGameVisitor* visitor = new cGameVisitor("", mVisit);
            // The file name handed over with the XML is the one the log must show when the
            // description lacks parts.
            visitor->loadXML(tez::test::layout(_xml, "game/visitors/test.xml").get());
            mScene->addActor(visitor);
            return visitor;
        }

        // A visitor of the café in group _group (0: alone), with or without
        // the group's record.
        cGameVisitor* visitor(const std::string& _name, UInt _group = cGameVisitor::kNoGroup, bool _record = false,
                              bool _master = true)
        {
            // snprintf cuts off what does not fit, which would leave broken XML here. The
            // description together with the name has to stay below 512 characters.
            char xml[512];
            std::snprintf(xml, sizeof xml, kSeatedDescription, _name.c_str());
            cGameVisitor* guest = load(xml);
            guest->setGroupNumber(_group);
            guest->setGroup(_record ? &mPair : nullptr);
            guest->setMaster(_master);
            // Group queries go over this list, and its order counts: when several visitors could
            // be the master of a number, the one added first is found.
            mCafe.mVisitors.push_back(guest);
            return guest;
        }

        // Makes a staff member with a walking animation. It goes into the scene but not into the
        // café's list of visitors, so group queries do not meet it.
        cVisitorStaff* staff(const std::string& _name)
        {
            cVisitorStaff* member = new cVisitorStaff("", mVisit);
            member->loadXML(tez::test::layout("<node name='" + _name +
                                              "'><entity meshFile='rigged.mesh'/>"
                                              "<MoveAnimations><a s='Wave'/></MoveAnimations></node>")
                                .get());
            mScene->addActor(member);
            return member;
        }

        // ASSERT_TRUE in a helper ends the helper and not the test. A task that cannot start is
        // reported with its name, and the test goes on.
        void run(cGameVisitor* _visitor, const char* _task) { ASSERT_TRUE(mTasks.runTask(_task, _visitor)) << _task; }

        // The café comes before its seat because fields are built in this order and destroyed in
        // reverse, so the seat is gone before the café it refers to.
        cFakeCafe mCafe;
        tCafeVisitSeat<iCafe> mCafeSeat{mVisit, mCafe};
        sCustomerGroupConfig mPair;
        sProductConfig milk, dough, cream;
        sRecipeConfig latte, cappuccino, cake, sundae, unknown;
    };
}

using namespace visitor_test;

// Each value in the description differs from its neighbours, so a part read into the wrong place
// shows up as a wrong name or number.
TEST_F(cGameVisitorTest, TheDescriptionIsReadWhole)
{
    // Cleared before loading, so that the last check of the test sees just the messages of this
    // description.
    log().clear();
    cGameVisitor* visitor = load(kWholeDescription);
    sCustomerConfig kind;
    kind.mSpeed = 0.5f;
    kind.mRotSpeed = 1.5f;
    visitor->setCustomer(&kind);

    EXPECT_FLOAT_EQ(1.0f, visitor->getSpeed()) << "the kind's 0.5 times 2";
    // The kind's value is a factor on the description's speed: 1.5 times 180 degrees, in radians
    // 1.5 times pi.
    EXPECT_FLOAT_EQ(1.5f * Ogre::Math::PI, visitor->getRotSpeed()) << "180 degrees are pi radians";
    // The description numbers its animations in the order of the enum, a0 for value 0 up to a12. A
    // new enum value needs an attribute with the next number.
    for (int i = 0; i < cGameVisitor::ANIMATION_COUNT; ++i)
        EXPECT_EQ("a" + std::to_string(i), visitor->getAnimation(cGameVisitor::eAnimation(i)));
    EXPECT_EQ(tez::cVector2(3, -40), visitor->getPayOffset());
    EXPECT_THAT(visitor->getSounds(cGameVisitor::SOUND_CLICK), ElementsAre("c1.wav", "c2.wav"));
    // Starts at SOUND_MAKE_ORDER, which has value 1, hence the index i - 1 below. The click is
    // checked on its own above. A new sound needs an entry here, or the loop reads past the end of
    // the array.
    const char* const sounds[] = {"mo.wav", "af.wav", "lb.wav", "sh.wav", "th.wav", "sb.wav", "bm.wav", "aw.wav"};
    for (int i = cGameVisitor::SOUND_MAKE_ORDER; i < cGameVisitor::SOUND_COUNT; ++i)
        EXPECT_THAT(visitor->getSounds(cGameVisitor::eSound(i)), ElementsAre(sounds[i - 1])) << i;
    EXPECT_THAT(visitor->getDeclineSounds(), ElementsAre("d1.wav", "d2.wav")) << "the face's list";

    EXPECT_TRUE(visitor->isPickable());
    EXPECT_EQ(5, visitor->getWalkMask().mId) << "its own click mask, kept for walking";
    // The point keeps its default role, for which the angle picks the mask. The angles are tried
    // in the order of the mask children: 180 gives 10, 0 gives 11, 90 gives 12 and 270 gives 13.
    // The fifth child, 14, is not picked.
    sActionPoint point;
    for (int angle : {180, 0, 90, 270})
    {
        point.angle = tez::Float(angle);
        EXPECT_EQ(10 + (angle == 180 ? 0 : angle == 0 ? 1 : angle == 90 ? 2 : 3), visitor->getSeatMask(point).mId)
            << "the first four children only";
    }
    // The angle is still 270 from the loop, which just gave mask 13. For the board role the
    // StayMask wins over the angle.
    point.role = sActionPoint::ROLE_BOARD;
    EXPECT_EQ(20, visitor->getSeatMask(point).mId);
    EXPECT_EQ(tez::cVector2(30, 90), visitor->getSeatMask(point).mSize);

    ASSERT_NE(nullptr, visitor->findEatingProp("latte"));
    EXPECT_EQ("mug.mesh", visitor->findEatingProp("latte")->mMesh) << "a later entry replaces an earlier one";
    EXPECT_EQ("mug", visitor->findEatingProp("latte")->mMaterial);
    // The first latte entry had LeftHand='true' and the second leaves it out. False shows that the
    // later entry replaces the earlier one whole instead of being merged into it.
    EXPECT_FALSE(visitor->findEatingProp("latte")->mLeftHand);
    EXPECT_EQ("fork.mesh", visitor->findEatingProp("cake")->mMesh);
    EXPECT_EQ(nullptr, visitor->findEatingProp("muffin"));

    ASSERT_TRUE(visitor->getMaterial());
    // A name other than the one in the description shows that the visitor does not draw with the
    // shared material itself.
    EXPECT_NE("GarbageTest", visitor->getMaterial()->getName()) << "a private material";
    EXPECT_FALSE(log().contains("Visitor description")) << ::testing::PrintToString(log().lines());
}

// The description has a mask, one walking animation and a click sound. What is left out must be
// named in the log, and the visitor must still load with usable defaults.
TEST_F(cGameVisitorTest, MissingOptionalPartsAreWarningsAndKeepTheirDefaults)
{
    log().clear();
    cGameVisitor* visitor = load("<node name='Bare' MaskId='7'><entity meshFile='box.mesh'><subentities>"
                                 "<subentity index='0' materialName='GarbageTest'/></subentities></entity>"
                                 "<MoveAnimations><a s='Wave'/></MoveAnimations>"
                                 "<Sounds><Click><s path='c.wav'/></Click></Sounds></node>");
    sCustomerConfig kind;
    // A factor of 1 leaves the default turning speed as it is, so the check below reads it
    // directly: 360 degrees are two pi.
    kind.mRotSpeed = 1.0f;
    visitor->setCustomer(&kind);

    EXPECT_FLOAT_EQ(Ogre::Math::TWO_PI, visitor->getRotSpeed()) << "360 degrees by default";
    EXPECT_TRUE(log().contains("game/visitors/test.xml"));
    EXPECT_TRUE(log().contains("no SeatHelloAnimation"));
    EXPECT_TRUE(log().contains("no OcupyTableAnimation"));
    EXPECT_TRUE(log().contains("no Thanks sounds"));
    EXPECT_TRUE(log().contains("no Decline sounds"));
    EXPECT_TRUE(log().contains("no SeatMasks"));
    EXPECT_TRUE(log().contains("no StayMask"));
    EXPECT_THAT(visitor->getSounds(cGameVisitor::SOUND_CLICK), ElementsAre("c.wav"));
    // A missing sound list reads as an empty list and a missing animation as an empty name, so a
    // caller can ask for either without checking the description first.
    EXPECT_TRUE(visitor->getSounds(cGameVisitor::SOUND_THANKS).empty());
    EXPECT_TRUE(visitor->getAnimation(cGameVisitor::ANIMATION_PAY).empty());
    sActionPoint point;
    EXPECT_EQ(0, visitor->getSeatMask(point).mId) << "an empty mask";
    // The visitor's own mask does not depend on the seat masks and survives their absence.
    EXPECT_EQ(7, visitor->getWalkMask().mId);
}

TEST_F(cGameVisitorTest, TheSeatMaskFollowsTheRoleAndTheAngle)
{
    cGameVisitor* visitor = load(kWholeDescription);
    // Table and bar seats follow the same rule of angles. An angle of 45, which is none of the
    // four right angles, falls to the fourth mask 13 just as 270 does. The board gives 20 for both
    // angles tried.
    const struct
    {
        UInt role;
        tez::Float angle;
        tez::Int maskId;
    } cases[] = {
        {sActionPoint::ROLE_TABLE_SEAT, 180, 10}, {sActionPoint::ROLE_TABLE_SEAT, 0, 11},
        {sActionPoint::ROLE_BAR_SEAT, 90, 12},    {sActionPoint::ROLE_TABLE_SEAT, 270, 13},
        {sActionPoint::ROLE_TABLE_SEAT, 45, 13},  {sActionPoint::ROLE_BOARD, 0, 20},
        {sActionPoint::ROLE_BOARD, 180, 20},
    };
    for (const auto& c : cases)
    {
        sActionPoint point;
        point.role = c.role;
        point.angle = c.angle;
        EXPECT_EQ(c.maskId, visitor->getSeatMask(point).mId) << "role " << c.role << " angle " << c.angle;
    }
}

// Two lone visitors, a pair with number 1 and a single member of number 2 ask the same questions.
// The two lone ones share the number kNoGroup, which must not make them a group for the service
// lock.
TEST_F(cGameVisitorTest, GroupQueriesLookAtTheVisitorsOfTheSameGroupIndex)
{
    cGameVisitor* alone = visitor("Alone");
    cGameVisitor* other = visitor("Other", cGameVisitor::kNoGroup, false, true);
    cGameVisitor* master = visitor("Master", 1, true, true);
    cGameVisitor* slave = visitor("Slave", 1, true, false);
    cGameVisitor* stranger = visitor("Stranger", 2, true, true);
    cGamePersonal* barista = staff("Barista");
    cGamePersonal* waiter = staff("Waiter");

    // The service lock: alone the order taken, in a group any member served.
    other->lockService(waiter);
    EXPECT_FALSE(alone->isServiceLocked()) << "another lone visitor's staff is not its own";
    EXPECT_TRUE(alone->isGroupFreeFor(barista)) << "alone, always free";
    // For a lone visitor the lock is its own taken order; no staff member has been assigned to it.
    alone->setOrderTaken(true);
    EXPECT_TRUE(alone->isServiceLocked());
    EXPECT_FALSE(master->isServiceLocked());
    slave->lockService(waiter);
    EXPECT_TRUE(master->isServiceLocked()) << "its slave is served";
    EXPECT_FALSE(stranger->isServiceLocked());
    // The slave is served by the waiter, so the whole pair belongs to the waiter: the barista is
    // turned away and the waiter may serve the master as well.
    EXPECT_FALSE(master->isGroupFreeFor(barista));
    EXPECT_TRUE(master->isGroupFreeFor(waiter));
    slave->unlockService();
    EXPECT_TRUE(master->isServiceLocked()) << "unlocking keeps the staff member assigned";
    // The pair now has two staff members, the barista at the master and the waiter at the slave.
    // The waiter was free to serve the master a moment ago and no longer is.
    master->lockService(barista);
    EXPECT_FALSE(master->isGroupFreeFor(waiter)) << "its own staff member is another";
    EXPECT_TRUE(stranger->isGroupFreeFor(waiter));

    // Satisfied: every member with a record.
    master->setWishes({&latte}, 1);
    slave->setWishes({&cake}, 1);
    Bool substitute = false;
    // Nobody has received anything yet. The answer turns true once both members have their recipe,
    // whichever of the two is asked.
    EXPECT_FALSE(master->isSlaveSatisfied());
    EXPECT_TRUE(master->giveRecipe(latte, substitute));
    EXPECT_FALSE(slave->isSlaveSatisfied());
    EXPECT_TRUE(slave->giveRecipe(cake, substitute));
    EXPECT_TRUE(master->isSlaveSatisfied());
    EXPECT_TRUE(slave->isSlaveSatisfied());
    // The stranger is the one member of group 2 and has received nothing, so a group without other
    // members is not satisfied by default.
    EXPECT_FALSE(stranger->isSlaveSatisfied()) << "itself counts";

    // Waiting for friends: every member, the master too.
    run(slave, "wait_friend");
    // The slave waits already, but its master is still without the waiting task, so the group as a
    // whole does not wait.
    EXPECT_FALSE(slave->isSlaveWaitFriends());
    run(master, "wait_friend");
    EXPECT_TRUE(slave->isSlaveWaitFriends());
    EXPECT_TRUE(master->isSlaveWaitFriends());

    // The master out: its task, or no master at all.
    EXPECT_FALSE(slave->isMasterOut());
    run(master, "free_action_point");
    EXPECT_TRUE(slave->isMasterOut());
    // Takes the master away from the group altogether. Before this the master was out because of
    // its task, so both ways to a true answer are covered.
    master->setMaster(false);
    EXPECT_TRUE(slave->isMasterOut()) << "no master";
    // Lone visitors are masters with the same number, so the search for the master of "Other" ends
    // at "Alone", which was added first. It needs a task that does not count as out for the answer
    // to be false.
    run(alone, "wait_friend");
    EXPECT_FALSE(other->isMasterOut()) << "the first lone master is another lone visitor";
}

// Follows one visitor's wishes from being open to being received and exchanged. Two recipes with
// the same main product stay different wishes.
TEST_F(cGameVisitorTest, WishesAndReceivedRecipesAreMatchedByName)
{
    cGameVisitor* guest = visitor("Guest");
    // The count of 2 goes with a list of three places, whose last one is null and must not be
    // taken for a wish.
    guest->setWishes({&latte, &cake, nullptr}, 2);
    EXPECT_TRUE(guest->hasWish(latte));
    EXPECT_TRUE(guest->hasWish(cake));
    EXPECT_FALSE(guest->hasWish(cappuccino)) << "the same main product is no wish";
    EXPECT_FALSE(guest->hasRecipe("latte"));

    guest->addGotRecipe(0, latte, true);
    EXPECT_EQ(1u, guest->getReceivedCount());
    EXPECT_FALSE(guest->hasWish(latte)) << "received already";
    EXPECT_TRUE(guest->hasRecipe("latte"));
    // The last argument tells whether the recipe is new. With false nothing is recorded, so the
    // cake stays an open wish and the visitor is not satisfied.
    guest->addGotRecipe(1, cake, false);
    EXPECT_EQ(1u, guest->getReceivedCount()) << "an old recipe is not recorded again";
    EXPECT_FALSE(guest->isSatisfied());

    std::vector<const sRecipeConfig*> open;
    guest->getWishList(open);
    EXPECT_THAT(open, ElementsAre(&cake));
    // Exchanges the open cake for a cappuccino. The latte, received before, must not come back
    // into the list.
    guest->changeWish(&cake, &cappuccino);
    // The vector still holds the cake from the call before. Finding just the cappuccino shows that
    // the list is filled afresh and not appended to.
    guest->getWishList(open);
    EXPECT_THAT(open, ElementsAre(&cappuccino));
}

// The cases run in order on one visitor, so each builds on the ones before. The visitor wants
// latte, cake and sundae and has its cake. The latte is the second recipe and the cappuccino,
// sharing milk with the latte, the third. With three received for three wishes it is satisfied,
// and the sundae is refused although it never came.
TEST_F(cGameVisitorTest, AHandOverTakesAWishOrASubstituteOfItsMainProductAndSatisfiesOnceAllHaveCome)
{
    const struct
    {
        const char* name;
        const sRecipeConfig* offered;
        bool handed;
        bool substitute;
    } cases[] = {
        {"a wish", &latte, true, false},
        {"a wish received already", &latte, false, false},
        {"a recipe without main product", &unknown, false, false},
        {"a recipe of a wish's main product", &cappuccino, true, true},
        {"satisfied: nothing more", &sundae, false, false},
    };
    cGameVisitor* guest = visitor("Guest");
    guest->setWishes({&latte, &cake, &sundae}, 3);
    // Recorded without giveRecipe(), so the cake counts as received while the first hand-over is
    // still to come.
    guest->addGotRecipe(0, cake, true);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Starts as the opposite of the expected value, so the check passes only if giveRecipe()
        // writes the flag, on a refusal too.
        Bool substitute = !c.substitute;
        EXPECT_EQ(c.handed, guest->giveRecipe(*c.offered, substitute));
        EXPECT_EQ(c.substitute, substitute);
        // One after the first hand-over, and still one after the refusals and the second
        // hand-over.
        EXPECT_EQ(1, guest->getHandCount());
    }
    EXPECT_TRUE(guest->isSatisfied());
    EXPECT_EQ(3u, guest->getReceivedCount());
    EXPECT_TRUE(guest->conversationEnded()) << "satisfied, though no order bubble was seen";
}

// Fills the three places for received recipes and eats them, once out of order, to see which one
// comes next.
TEST_F(cGameVisitorTest, RecipesAreEatenInTheOrderTheyCame)
{
    cGameVisitor* guest = visitor("Guest");
    EXPECT_EQ(nullptr, guest->findToEat()) << "nothing received";
    for (const sRecipeConfig* recipe : {&latte, &cake, &cappuccino})
        guest->addGotRecipe(0, *recipe, true);
    // Cleared here so that the warning must come from the fourth recipe, for which there is no
    // place.
    log().clear();
    guest->addGotRecipe(0, unknown, true);
    EXPECT_EQ(3u, guest->getReceivedCount()) << "three places";
    EXPECT_TRUE(log().contains("Warning:"));

    // Each step eats one recipe and then asks for the next. With nothing eaten it is the latte at
    // 0, after 0 the cake at 1. Eating 2 early leaves the cake next, and after 1 nothing is left.
    // The index then stays at 1, the last one found.
    const struct
    {
        int eaten;
        const char* next;
        UInt index;
    } steps[] = {{-1, "latte", 0}, {0, "cake", 1}, {2, "cake", 1}, {1, nullptr, 1}};
    for (const auto& step : steps)
    {
        // A step of -1 eats nothing. It must be skipped, as the cast to UInt would turn it into a
        // huge index.
        if (step.eaten >= 0)
            guest->setEaten(UInt(step.eaten));
        const sRecipeConfig* next = guest->findToEat();
        if (!step.next)
            EXPECT_EQ(nullptr, next) << "all eaten";
        else
        {
            ASSERT_NE(nullptr, next);
            EXPECT_EQ(step.next, next->mId);
        }
        EXPECT_EQ(step.index, guest->getEatIndex());
    }
}

// Moves the visitor away from the entrance cell and back, and counts how often the café is told to
// let the next one in.
TEST_F(cGameVisitorTest, TheNextVisitorComesInOnceTheVisitorIsFarEnoughFromTheEntrance)
{
    cGameVisitor* guest = visitor("Guest");
    const sPoleCell* entrance = cell(0, 1);
    const tez::Vector3 door(entrance->mX, entrance->mY, entrance->mZ);
    // The second value is the whole list of calls up to that step. At 4.29 there is none, at 4.3
    // the first, so the limit itself counts as far enough. Coming back to 2 and leaving again to 6
    // adds no second call.
    const struct
    {
        tez::Float distance;
        std::vector<bool> allowed;
    } steps[] = {{0.0f, {}}, {4.29f, {}}, {4.3f, {true}}, {2.0f, {true}}, {6.0f, {true}}};
    for (const auto& step : steps)
    {
        // The visitor is lifted straight up, so the check has to take height into the distance.
        guest->setPosition(door + tez::Vector3(0, step.distance, 0));
        guest->checkNext();
        EXPECT_EQ(step.allowed, mCafe.mNextVisitorAllowed) << step.distance;
    }
    EXPECT_FALSE(guest->isEntrancePending());
}

// One visitor is clicked four times while its seat and its recipes change. The number of sounds
// played tells which clicks were answered.
TEST_F(cGameVisitorTest, TheFirstClickTakesTheOrderAndLaterOnesShowTheWishesOfASeatedVisitor)
{
    sActionPoint seat;
    seat.occupied = sActionPoint::SEATED;
    cGameVisitor* guest = visitor("Guest");
    guest->setWishes({&latte}, 1);
    guest->setActionPoint(&seat);
    run(guest, "wait_make_order");

    click(*guest);
    EXPECT_TRUE(guest->isOrderTaken());
    EXPECT_EQ(cServable::kPlayer, guest->getOrderTaker());
    EXPECT_TRUE(guest->isConversationStarted());
    EXPECT_TRUE(mSound.mPlayed.empty()) << "taking the order says nothing";

    click(*guest);
    EXPECT_THAT(mSound.mPlayed, ElementsAre("click.wav"));

    // A seat that is taken but not yet sat on silences the click: the count stays at the one sound
    // from before.
    seat.occupied = sActionPoint::TAKEN;
    click(*guest);
    EXPECT_EQ(1u, mSound.mPlayed.size()) << "not seated yet";

    // Seated again, so that being satisfied is the one thing left to silence the last click.
    seat.occupied = sActionPoint::SEATED;
    Bool substitute = false;
    guest->giveRecipe(latte, substitute);
    click(*guest);
    EXPECT_EQ(1u, mSound.mPlayed.size()) << "satisfied";
}

// A pair, a lone visitor and a member of another group sit waiting to order. Declining the master
// must reach its slave and leave the other two alone.
TEST_F(cGameVisitorTest, DeclineSendsTheWholeGroupOutFreesEverySeatAndSaysSoForEachMember)
{
    // One seat for each entry of guests[], in the same order: 0 master, 1 slave, 2 alone, 3
    // stranger. The checks below use these indexes.
    sActionPoint seats[4];
    cGameVisitor* master = visitor("Master", 1, true, true);
    cGameVisitor* slave = visitor("Slave", 1, true, false);
    cGameVisitor* alone = visitor("Alone");
    cGameVisitor* stranger = visitor("Stranger", 2, true, true);
    cGameVisitor* guests[] = {master, slave, alone, stranger};
    for (int i = 0; i < 4; ++i)
    {
        seats[i].occupied = sActionPoint::SEATED;
        guests[i]->setActionPoint(&seats[i]);
        guests[i]->setCellPos(i + 1, 0);
        run(guests[i], "wait_make_order");
    }
    cVisitorStaff* waiter = staff("Waiter");
    // The waiter gets its job before it is assigned to the slave, so the decline has a job to take
    // away.
    waiter->giveJob();
    slave->lockService(waiter);
    slave->setTaskId(3);

    master->decline(true);
    EXPECT_EQ("out", master->getTask().mName);
    EXPECT_EQ("out", slave->getTask().mName);
    EXPECT_EQ("wait_make_order", alone->getTask().mName) << "a lone visitor is no member";
    EXPECT_EQ("wait_make_order", stranger->getTask().mName);
    EXPECT_EQ(sActionPoint::FREE, seats[0].occupied);
    EXPECT_EQ(sActionPoint::FREE, seats[1].occupied);
    EXPECT_EQ(sActionPoint::SEATED, seats[2].occupied);
    // Both sides of the link are undone: the seat is free and the visitor no longer points at it.
    EXPECT_EQ(nullptr, slave->getActionPoint());
    EXPECT_FALSE(waiter->hasJob()) << "the slave's staff member drops its job";
    EXPECT_THAT(mSound.mPlayed, ElementsAre("bye.wav", "bye.wav")) << "one for each member";

    // The argument turns the leaving sound on or off. The visitor leaves and its seat is freed
    // either way.
    alone->decline(false);
    EXPECT_EQ("out", alone->getTask().mName);
    EXPECT_EQ(sActionPoint::FREE, seats[2].occupied);
    EXPECT_EQ("wait_make_order", stranger->getTask().mName);
    EXPECT_EQ(2u, mSound.mPlayed.size()) << "without its sound";
}

namespace
{
    // A hand that takes every offer.
    class cHandingHand : public iPlayerHand
    {
    public:
        // Returning true without a refusal counts as a hand-over, whatever the visitor wants. The
        // counter shows how often a click reached the hand.
        tez::Bool acquire(cServable&, tez::Bool& _refused) override
        {
            _refused = false;
            ++mOffers;
            return true;
        }
        int mOffers = 0;
    };
}

// Goes through the tutorial's steps with one visitor: no tip, the order tip, the give tip without
// and with a hand, and a pausing tip.
TEST_F(cGameVisitorTest, WhileTheTutorialTeachesServiceAClickOnlyEndsItsStepAndAPausingTipHoldsTheVisitor)
{
    cTutorial* tutorial = new cTutorial(mTutorialKit.get(), mVisit);
    mVisit.seatStanding();
    sActionPoint seat;
    seat.occupied = sActionPoint::SEATED;
    cGameVisitor* guest = visitor("Guest");
    guest->setWishes({&latte}, 1);
    guest->setActionPoint(&seat);
    // This is the cell the entrance check measures from, so the visitor starts at distance 0.
    guest->setCellPos(0, 1);
    run(guest, "wait_make_order");
    // The tip must be in the tutorial's data, as the pointer found is dereferenced at once.
    auto start = [&](const char* _id) {
        tutorial->startTip(*mDb->findTutorialItem(_id), nullptr, guest, false);
    };

    click(*guest);
    EXPECT_FALSE(guest->isOrderTaken()) << "\"give_task\" not done and no tip of the service up";
    EXPECT_TRUE(mSound.mPlayed.empty());

    start("get_order");
    click(*guest);
    EXPECT_TRUE(tez::test::tipDone(*tutorial, "get_order"));
    EXPECT_TRUE(guest->isOrderTaken()) << "the click that ends the step goes on";

    // The give step ends only when the hand hands something over: an empty
    // hand's click leaves it up.
    start("give_task");
    click(*guest);
    EXPECT_FALSE(tez::test::tipDone(*tutorial, "give_task")) << "nothing was handed over";
    EXPECT_EQ(tutorial->getCurrentTip(), mDb->findTutorialItem("give_task"));
    // The order is taken by now, so the click counts as one on a seated visitor and shows its
    // wishes with the sound, even though the tip stays up.
    EXPECT_THAT(mSound.mPlayed, ElementsAre("click.wav"));
    {
        // The block limits the hand to this one click. The seat is declared after the hand it
        // refers to and therefore goes first.
        cHandingHand hand;
        tCafeVisitSeat<iPlayerHand> handSeat(mVisit, hand);
        click(*guest);
        EXPECT_EQ(1, hand.mOffers);
        EXPECT_TRUE(tez::test::tipDone(*tutorial, "give_task"));
    }

    // A pausing tip: no click, no task, no entrance check.
    start("hold_still");
    // Five units up is beyond the 4.3 of the entrance check. The next visitor would be let in on
    // the next frame if the pause did not hold the check back.
    guest->setPosition(guest->getPosition() + tez::Vector3(0, 5, 0));
    click(*guest);
    step(0.5f);
    // Still the one sound from the empty-handed click: neither the hand-over nor the click during
    // the pause has added another.
    EXPECT_EQ(1u, mSound.mPlayed.size());
    EXPECT_TRUE(mCafe.mNextVisitorAllowed.empty());
    tutorial->stopTip(false);
    // One frame after the pause is enough for the check that was held back.
    step(0.1f);
    EXPECT_THAT(mCafe.mNextVisitorAllowed, ElementsAre(true));
    tez::test::discardNow(tutorial);
}

// The group label's layout shows it here (the data set's hides it): each frame,
// the tutorial's pause or not, it tells the group, the visitor's part in it,
// the developer's note and the group's size, over the visitor.
TEST_F(cGameVisitorTest, TheGroupLabelTellsTheGroupEachFrameOverTheVisitor)
{
    cGameDataFolder layout;
    // Shown here so that visibility can be checked. The layout is published before the first
    // visitor is made.
    layout.write(cGameVisitor::kGroupInfoFile, "<GroupInfo Visible='1' Enable='1' Localized='0' Deep='40'/>");
    layout.publish();
    tez::cCameraActor* camera = new tez::cCameraActor("Camera");
    mScene->addActor(camera);
    // Twelve units above and twelve behind the point it looks at, so it sees the floor at 45
    // degrees and the visitors get a place on the screen.
    camera->getSceneNode()->setPosition(3, 12, 14);
    camera->getSceneNode()->lookAt(Ogre::Vector3(3, 0, 2), Ogre::Node::TS_WORLD);
    // The text is "g", the number, "m" for a master or "s" for a slave, then the note, and the
    // count if there is a record. The note brings its own trailing space: number 7, no master,
    // "late " and no record give "g 7 s late ".
    const struct
    {
        UInt group;
        bool master;
        bool record;
        const char* note;
        const char* label;
    } cases[] = {
        {cGameVisitor::kNoGroup, true, false, "", "g 0 m "},
        {4, true, true, "", "g 4 m count 2"},
        {4, false, true, "", "g 4 s count 2"},
        {7, false, false, "late ", "g 7 s late "},
        {9, true, true, "x ", "g 9 m x count 2"},
    };
    int row = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        cGameVisitor* guest = visitor("Guest" + std::to_string(row), c.group, c.record, c.master);
        // Gives each visitor its own column while there are enough, and wraps round to stay on the
        // floor.
        guest->setCellPos(row % kColumns, 3);
        ++row;
        guest->groupInfoText = c.note;
        step(0.1f);
        const tez::cTextLine& label = guest->getGroupInfoLabel();
        EXPECT_EQ(c.label, label.getString().asUTF8());
        EXPECT_TRUE(label.isVisible()) << "its layout shows it";
        EXPECT_EQ(guest->getScreenPos(), label.getPosition());
    }

    // The first visitor of the table: no group, a master and no record, so its text is "g 0 m "
    // and the note.
    cGameVisitor* guest = mCafe.mVisitors.front();
    cTutorial* tutorial = new cTutorial(mTutorialKit.get(), mVisit);
    mVisit.seatStanding();
    tutorial->startTip(*mDb->findTutorialItem("hold_still"), nullptr, guest, false);
    ASSERT_TRUE(tutorial->isPaused());
    guest->groupInfoText = "held ";
    // Both the note and the cell change during the pause. The next frame has to bring text and
    // position up to date although the visitor itself is held.
    guest->setCellPos(4, 0);
    step(0.1f);
    EXPECT_EQ("g 0 m held ", guest->getGroupInfoLabel().getString().asUTF8()) << "while the tutorial holds the café";
    EXPECT_EQ(guest->getScreenPos(), guest->getGroupInfoLabel().getPosition());
    tutorial->stopTip(false);
    tez::test::discardNow(tutorial);
}

// The data set's layout hides the label; without a layout it stays hidden
// and the log says why.
TEST_F(cGameVisitorTest, TheGroupLabelStaysHiddenUnlessItsLayoutShowsIt)
{
    log().clear();
    // Made while no layout has been published, so this visitor meets the missing file and causes
    // the two messages checked below.
    cGameVisitor* bare = visitor("Bare", 3, true, false);
    step(0.1f);
    EXPECT_FALSE(bare->getGroupInfoLabel().isVisible());
    EXPECT_EQ("g 3 s count 2", bare->getGroupInfoLabel().getString().asUTF8()) << "it is kept all the same";
    EXPECT_TRUE(log().contains("Error: 'common/VisitorGroupInfo.xml' cannot be read"));
    EXPECT_TRUE(log().contains("): visitors show no group label"));

    // Reads the layout from the data in the source tree, so a change there that shows the label
    // makes this test fail.
    const std::string shipped = std::string(tez::test::kSourceDir) + "/data/game/" + cGameVisitor::kGroupInfoFile;
    std::ifstream file(shipped);
    ASSERT_TRUE(file) << shipped;
    cGameDataFolder layout;
    layout.write(cGameVisitor::kGroupInfoFile, std::string(std::istreambuf_iterator<char>(file), {}));
    layout.publish();
    // Its font is not served here: the line keeps its text without it.
    tez::test::cFakeResources resources;
    mVisit.seatStanding();
    // In group 5 without a record, so the text ends after the "m" and its space, with no count.
    cGameVisitor* shown = visitor("Shipped", 5, false, true);
    step(0.1f);
    EXPECT_FALSE(shown->getGroupInfoLabel().isVisible()) << "the data set's layout hides it";
    EXPECT_EQ("g 5 m ", shown->getGroupInfoLabel().getString().asUTF8());
}
