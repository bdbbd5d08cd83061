// The pointing arrow at a café actor: it follows the actor on screen, belongs
// to the actor (a second arrow replaces the first), and neither outlives the
// other with a reference to it: the actor forgets an arrow that ends, and an
// actor that goes takes its arrow along. The arrow over one of an actor's
// billboards follows the billboard, and a billboard that goes ends it.
#include "Effects/cArrowEffect.h"
#include "Game/scene/cBillboardAnimation.h"
#include "Game/scene/cGameActor.h"
#include "pickingTestWorld.h"
#include "tezTestCafeVisit.h"
#include "tezTestDiscard.h"
#include "tezTestPaths.h"
#include "tezTestFakeResources.h"
#include "tezTestUi.h"
#include "tezTestWidgetKit.h"
#include "ui/uiLogicUI.h"
#include "ui/uiScavenger.h"
#include "ui/uiUI.h"
#include "utils/tezXmlManager.h"

#include <OgreResourceGroupManager.h>
#include <OgreSceneNode.h>
#include <cmath>
#include <memory>

using namespace tez;
using namespace tez::test;

namespace
{
    // Every arrow here plays this file. The tests read period, offset, amplitude and time from the
    // arrow itself and so don't depend on fixed values.
    const char* const kArrowFile = "game/effects/ButtonArrow.xml";

    // Sets up a scene with one café actor beside a UI whose frames the test runs itself. The tests
    // create arrows with new and don't delete them, as the UI frees an arrow that has ended. So a
    // test notes the serial while the arrow lives and later looks for it among all views, without
    // touching the pointer.
    class cGameActorArrowTest : public cPickingTest
    {
    protected:
        cGameActorArrowTest()
        {
            mVisit.seatStanding();
            // Ogre's resource groups outlast the fixture, so the destructor removes this location
            // again under the same path and group.
            Ogre::ResourceGroupManager::getSingleton().addResourceLocation(
                String(kSourceDir) + "/data/game", "FileSystem", "GameData", true);
            load(kPixelCamera);
            mActor = new cGameActor("Pointed", mVisit);
            mActor->loadXML(layout("<node name='Pointed'><position x='100' y='50' z='0'/></node>").get());
            mScene->addActor(mActor);
            // Gives the actor its place on screen before a test points an arrow at it: (100, 50)
            // in the scene is pixel (612, 334), as y points up and the window's middle is (512,
            // 384).
            frame();
        }

        // The arrows go first, while their actors and their parent view still exist. The scene
        // belongs to the base class and would outlive mVisit, so it is reset by hand at the end.
        ~cGameActorArrowTest() override
        {
            cArrowEffect::removeAllArrows();
            discardNow(mParent);
            cScavenger::freeAll();
            Ogre::ResourceGroupManager::getSingleton().removeResourceLocation(String(kSourceDir) + "/data/game",
                                                                            "GameData");
            // The café actors go before their visit.
            mScene.reset();
        }

        // UI frames of 1/64 s until _seconds have passed.
        void run(Float _seconds) { mFrames.run(_seconds, 1.0f / 64); }

        // The order of these members matters: the kit and the frame loop are built from members
        // above them. Both are given mClock, so they share one time.
        cTestCafeVisit mVisit;
        cXmlManager mXml;
        cFakeResources mResources;
        cTime mClock;
        cInputManagerUI mRouter;
        cTestWidgetKit mKit{mClock, mResources, mRouter};
        cLogicUI mUiLogic;
        cFakeFrameLoop mFrames{mClock, mUiLogic};
        cView* mParent = [] {
            cView* parent = new cView(nullptr);
            parent->show();
            parent->enable();
            return parent;
        }();
        cGameActor* mActor = nullptr;
    };
}

TEST_F(cGameActorArrowTest, TheArrowFollowsItsActorOnScreen)
{
    cArrowEffect* arrow = new cArrowEffect(mParent, mKit, kArrowFile, mActor);
    EXPECT_EQ(mActor->getTutorialArrow(), arrow);
    EXPECT_EQ(mParent->getUserData(), 0u) << "only an arrow at a control marks its parent";

    // A full period: the bob is back at its rest, the offset from the actor.
    run(arrow->getPeriod());
    const cVector2 screen = mActor->getScreenPos();
    const cVector2 rest(screen.x + arrow->getOffset().x, screen.y + arrow->getOffset().y);
    EXPECT_NEAR(arrow->getPosition().x, rest.x, 0.5);
    // Frames of 1/64 s need not end exactly on the period, so the height may be off by a twentieth
    // of the bob: for an amplitude of 20 pixels, 0.5 + 1 = 1.5.
    EXPECT_NEAR(arrow->getPosition().y, rest.y, 0.5 + std::abs(arrow->getAmplitude().y) * 0.05);

    // The actor walks 10 units to the right: 10 pixels on the pixel camera.
    mActor->getSceneNode()->translate(Ogre::Vector3(10, 0, 0));
    // The scene frame comes first so that the UI frames see the actor's new place. Another whole
    // period then brings the bob back to the same point, so the old rest position can serve as the
    // measure.
    frame();
    run(arrow->getPeriod());
    EXPECT_NEAR(arrow->getPosition().x, rest.x + 10, 0.5);
}

TEST_F(cGameActorArrowTest, AnArrowThatEndsIsForgottenByItsActor)
{
    cArrowEffect* arrow = new cArrowEffect(mParent, mKit, kArrowFile, mActor);
    const uint64_t serial = arrow->getSerial();
    run(arrow->getTime() + 0.1f);

    EXPECT_EQ(mActor->getTutorialArrow(), nullptr);
    EXPECT_TRUE(cArrowEffect::getArrows().empty());
    EXPECT_FALSE(cUI::getAllViews().containsKey(serial)) << "freed with its last frame";
    // This call and the next would reach the freed arrow if the actor still held it.
    mActor->hideTutorialArrow();
    destroyNow(mActor);
}

TEST_F(cGameActorArrowTest, AnActorTakesItsArrowAlong)
{
    cArrowEffect* arrow = new cArrowEffect(mParent, mKit, kArrowFile, mActor);
    const uint64_t serial = arrow->getSerial();
    run(0.25f);

    destroyNow(mActor);
    EXPECT_TRUE(cArrowEffect::getArrows().empty());
    // The arrow has left the list at once, but its view may stay until the UI runs again.
    run(0.25f);
    EXPECT_FALSE(cUI::getAllViews().containsKey(serial));
}

TEST_F(cGameActorArrowTest, ASecondArrowReplacesTheFirst)
{
    cArrowEffect* first = new cArrowEffect(mParent, mKit, kArrowFile, mActor);
    const uint64_t firstSerial = first->getSerial();
    cArrowEffect* second = new cArrowEffect(mParent, mKit, kArrowFile, mActor);

    EXPECT_EQ(mActor->getTutorialArrow(), second);
    // Checked before a frame runs: creating the second arrow has already pushed the first one out.
    ASSERT_EQ(cArrowEffect::getArrows().size(), 1u);
    EXPECT_EQ(cArrowEffect::getArrows().begin()->second, second);
    run(0.25f);
    EXPECT_FALSE(cUI::getAllViews().containsKey(firstSerial));
}

TEST_F(cGameActorArrowTest, RemovingAllArrowsLetsTheActorsGoOfThem)
{
    cGameActor* other = new cGameActor("Other", mVisit);
    mScene->addActor(other);
    // The cast picks the constructor for controls, as a bare nullptr would fit the actor and
    // billboard ones too. This arrow has no target, so it shows that the removal isn't confined to
    // arrows held by actors.
    cArrowEffect* controlArrow = new cArrowEffect(mParent, mKit, kArrowFile, static_cast<cControl*>(nullptr));
    new cArrowEffect(mParent, mKit, kArrowFile, mActor);
    new cArrowEffect(mParent, mKit, kArrowFile, other);
    ASSERT_EQ(cArrowEffect::getArrows().size(), 3u);
    const uint64_t controlSerial = controlArrow->getSerial();

    cArrowEffect::removeAllArrows();
    EXPECT_TRUE(cArrowEffect::getArrows().empty());
    EXPECT_EQ(mActor->getTutorialArrow(), nullptr);
    EXPECT_EQ(other->getTutorialArrow(), nullptr);
    run(0.1f);
    EXPECT_FALSE(cUI::getAllViews().containsKey(controlSerial));
    EXPECT_TRUE(mParent->getChildren().empty()) << "every arrow freed";
    destroyNow(other);
}

TEST_F(cGameActorArrowTest, TheBillboardArrowStandsOverItsBillboardUntilItsTimeIsOver)
{
    cBillboardAnimation billboard(mActor, 1, 50);
    billboard.setOffset(Vector3(0, 20, 0));
    cArrowEffect* arrow = new cArrowEffect(mParent, mKit, kArrowFile, &billboard);
    const uint64_t serial = arrow->getSerial();
    EXPECT_EQ(arrow->getTargetBillboard(), &billboard);
    EXPECT_EQ(mActor->getTutorialArrow(), nullptr) << "the actor does not own it";
    EXPECT_EQ(mParent->getUserData(), 0u) << "only an arrow at a control marks its parent";

    // A full period: at rest, the offset from the billboard, not the actor.
    run(arrow->getPeriod());
    const cVector2 screen = billboard.getScreenPos();
    // Without a gap wider than the tolerances below, an arrow standing over the actor would pass
    // too.
    ASSERT_GT(std::abs(screen.y - mActor->getScreenPos().y), 10.0f) << "the billboard stands apart from its actor";
    const Float bob = 0.5f + std::abs(arrow->getAmplitude().y) * 0.05f;
    EXPECT_NEAR(arrow->getPosition().x, screen.x + arrow->getOffset().x, 0.5);
    EXPECT_NEAR(arrow->getPosition().y, screen.y + arrow->getOffset().y, bob);

    // The billboard moves 10 units to the right: 10 pixels on the pixel camera.
    billboard.setOffset(Vector3(10, 20, 0));
    // No scene frame is needed here: the UI frames alone bring the arrow to the new offset.
    run(arrow->getPeriod());
    EXPECT_NEAR(arrow->getPosition().x, screen.x + arrow->getOffset().x + 10, 0.5);

    run(arrow->getTime());
    EXPECT_TRUE(cArrowEffect::getArrows().empty());
    EXPECT_FALSE(cUI::getAllViews().containsKey(serial)) << "freed with its last frame";
}

TEST_F(cGameActorArrowTest, ABillboardThatGoesEndsTheArrowsOverIt)
{
    auto billboard = std::make_unique<cBillboardAnimation>(mActor, 1, 50);
    cBillboardAnimation other(mActor, 2, 50);
    cArrowEffect* first = new cArrowEffect(mParent, mKit, kArrowFile, billboard.get());
    // Arrows over a billboard don't replace one another, so two can share the first. The one over
    // the other billboard shows that only the arrows of the billboard that goes are ended.
    cArrowEffect* second = new cArrowEffect(mParent, mKit, kArrowFile, billboard.get());
    cArrowEffect* kept = new cArrowEffect(mParent, mKit, kArrowFile, &other);
    const uint64_t serials[] = {first->getSerial(), second->getSerial()};
    run(0.25f);

    billboard.reset();
    ASSERT_EQ(cArrowEffect::getArrows().size(), 1u);
    EXPECT_EQ(cArrowEffect::getArrows().begin()->second, kept);
    run(0.25f);
    for (uint64_t serial : serials)
        EXPECT_FALSE(cUI::getAllViews().containsKey(serial));
    EXPECT_TRUE(kept->isOwnVisible()) << "the other billboard's arrow goes on";
}
