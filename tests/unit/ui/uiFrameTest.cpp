#include "tezTestUi.h"

#include "tezTestDiscard.h"
#include "ui/uiLogicUI.h"
#include "ui/uiScavenger.h"
#include "ui/uiSpriteManager.h"
#include "ui/uiUI.h"
#include "ui/views/uiButton.h"
#include "ui/views/uiPicture.h"
#include "ui/views/uiTextLine.h"

#include <string>
#include <vector>

using namespace tez;
using namespace tez::test;

namespace
{
    // The UI frame without the engine: the logic is not initialised (no input
    // router), the batcher only collects.
    class cUIFrame : public cUITest
    {
    protected:
        void frame(Float _dt = 0.1f)
        {
            tick(_dt);
            mLogic.process(_dt);
        }

        cProbeView* shownRoot()
        {
            cProbeView* view = new cProbeView(nullptr);
            view->show();
            view->enable();
            return view;
        }

        // Shown and enabled under _parent.
        template <typename T>
        T* shownAndEnabled(cView* _parent)
        {
            T* view = new T(_parent);
            view->show();
            view->enable();
            return view;
        }

        static bool walked(const cView* _view) { return cUI::getWorkingProcessSet().contains(_view); }

        cLogicUI mLogic;
        cSpriteManager mBatcher;
    };

    // A picture of a derived class: its process may do work of its own.
    class cOwnPicture : public cPicture
    {
    public:
        using cPicture::cPicture;

    protected:
        ~cOwnPicture() override = default;
    };

    int gProcessCalls = 0;
}

TEST_F(cUIFrame, OnlyViewsWhoseProcessHasWorkAreWalked)
{
    cView* root = shownRoot();
    struct sCase
    {
        const char* what;
        cView* view;
        bool walked;
    } cases[] = {
        {"a plain view", shownAndEnabled<cView>(root), true},
        {"a plain control", shownAndEnabled<cControl>(root), false},
        {"a plain picture", shownAndEnabled<cPicture>(root), false},
        {"a plain text line", shownAndEnabled<cTextLine>(root), false},
        {"a picture of a derived class", shownAndEnabled<cOwnPicture>(root), true},
        {"a button", shownAndEnabled<cButton>(root), true},
    };
    frame();
    for (const sCase& c : cases)
    {
        EXPECT_TRUE(cUI::getProcessSet().contains(c.view)) << c.what << ": enabled, so in the process set";
        EXPECT_EQ(c.walked, walked(c.view)) << c.what;
    }
}

TEST_F(cUIFrame, APictureIsWalkedWhileItHasPerFrameWork)
{
    cView* root = shownRoot();
    cPicture* picture = shownAndEnabled<cPicture>(root);
    EXPECT_TRUE(walked(picture)) << "a new view is walked until its process finds nothing to do";
    frame();
    ASSERT_FALSE(walked(picture));

    gProcessCalls = 0;
    picture->onProcess = [](cView*) { ++gProcessCalls; };
    EXPECT_TRUE(walked(picture));
    frame();
    frame();
    EXPECT_EQ(2, gProcessCalls);
    picture->onProcess = nullptr;
    EXPECT_FALSE(walked(picture));

    picture->setPlayAnimation(true);
    EXPECT_TRUE(walked(picture));
    frame();
    EXPECT_FLOAT_EQ(0.1f, picture->getAnimPosition()) << "the animation runs";
    picture->setPlayAnimation(false);
    EXPECT_FALSE(walked(picture));
    frame();
    EXPECT_FLOAT_EQ(0.1f, picture->getAnimPosition());

    picture->addProcessCallback([](cControl*) -> Bool { return true; });
    EXPECT_TRUE(walked(picture));
    frame();
    EXPECT_FALSE(walked(picture)) << "its only callback ended";

    picture->loadXML(layout("<p Visible='1' Enable='1' PlayAnimation='1'/>").get());
    EXPECT_TRUE(walked(picture)) << "a layout can start the animation";

    // Disabled and enabled again, it keeps its work.
    picture->disable();
    EXPECT_FALSE(cUI::getProcessSet().contains(picture));
    EXPECT_FALSE(walked(picture));
    picture->enable();
    EXPECT_TRUE(walked(picture));
}

TEST_F(cUIFrame, AClonedPictureLeavesTheWalkOnceItFindsNothingToDo)
{
    cView* root = shownRoot();
    cPicture* prototype = shownAndEnabled<cPicture>(root);
    cPicture* clone = new cPicture(*prototype);
    clone->setParent(root);
    EXPECT_TRUE(walked(clone)) << "a clone is walked until it has asked itself";
    frame();
    EXPECT_FALSE(walked(clone));

    gProcessCalls = 0;
    prototype->onProcess = [](cView*) { ++gProcessCalls; };
    cPicture* busyClone = new cPicture(*prototype);
    busyClone->setParent(root);
    frame();
    frame();
    EXPECT_TRUE(walked(busyClone)) << "the clone took the process callback along";
    EXPECT_EQ(4, gProcessCalls);
}

TEST_F(cUIFrame, WorkEndingOrStartingDuringTheWalkFollowsTheWalkRules)
{
    cView* root = shownRoot();
    cPicture* first = shownAndEnabled<cPicture>(root);
    cPicture* second = shownAndEnabled<cPicture>(root);
    static cPicture* sSecond;
    sSecond = second;
    frame();
    ASSERT_FALSE(walked(second));
    gProcessCalls = 0;
    // The first one gives the second work: the second is walked from the next frame.
    first->onProcess = [](cView*) {
        if (!sSecond->onProcess)
            sSecond->onProcess = [](cView*) { ++gProcessCalls; };
    };
    frame();
    EXPECT_EQ(0, gProcessCalls) << "gained work during the walk: not walked in it";
    EXPECT_TRUE(walked(second));
    frame();
    EXPECT_EQ(1, gProcessCalls);

    // A view that ends its own work is processed this frame and no longer.
    first->onProcess = nullptr;
    second->onProcess = [](cView* _self) {
        ++gProcessCalls;
        static_cast<cPicture*>(_self)->onProcess = nullptr;
    };
    frame();
    frame();
    EXPECT_EQ(2, gProcessCalls);
    EXPECT_FALSE(walked(second));
}

TEST_F(cUIFrame, FadeInAtSpeed33InTenthSecondFramesEndsInTheFourthStep)
{
    cProbeView* root = new cProbeView(nullptr);
    root->enable();
    root->showTransparently();
    EXPECT_TRUE(root->isVisible());
    EXPECT_EQ(TS_FADE_IN, root->getTransparencyState());
    EXPECT_TRUE(cUI::getTransparenty().contains(root));

    const Float expected[] = {0.33f, 0.66f, 0.99f, 1.0f};
    for (int step = 0; step < 4; ++step)
    {
        frame();
        EXPECT_NEAR(expected[step], root->getTransparency(), 1e-5) << "step " << step + 1;
        EXPECT_EQ(step < 3 ? TS_FADE_IN : TS_NONE, root->getTransparencyState()) << "step " << step + 1;
    }
    EXPECT_TRUE(cUI::getTransparenty().empty());
    EXPECT_EQ(0, root->count("process"));   // no walk while a fade runs

    frame();
    EXPECT_EQ(1, root->count("process"));
}

TEST_F(cUIFrame, WhileARootFadesNoViewIsProcessed)
{
    cProbeView* busy = shownRoot();
    busy->absoluteEnable();
    cProbeView* fading = new cProbeView(nullptr);
    fading->showTransparently();
    for (int i = 0; i < 4; ++i)
        frame();
    EXPECT_EQ(0, busy->count("process"));
    EXPECT_EQ(0, busy->count("absoluteProcess"));
    frame();
    EXPECT_EQ(1, busy->count("process"));
    EXPECT_EQ(1, busy->count("absoluteProcess"));
}

TEST_F(cUIFrame, DiscardTransparentlyLeavesProcessingAtOnceAndFreesAtTheEnd)
{
    cProbeView* root = shownRoot();
    root->absoluteEnable();
    bool destroyed = false;
    root->onDestroy = [&destroyed] { destroyed = true; };

    root->discardTransparently();
    EXPECT_FALSE(cUI::getProcessSet().contains(root));
    EXPECT_FALSE(cUI::getAbsoluteSet().contains(root));
    EXPECT_TRUE(root->isBeingDiscarded());

    for (int i = 0; i < 3; ++i)   // 0.67, 0.34, 0.01
        frame();
    EXPECT_FALSE(destroyed);
    EXPECT_TRUE(root->isVisible());
    frame();   // reaches 0: hidden, discarded and freed in the same frame
    EXPECT_TRUE(destroyed);
    EXPECT_TRUE(cUI::getTransparenty().empty());
}

TEST_F(cUIFrame, HideTransparentlyStopsProcessingButKeepsTheOwnEnabledFlag)
{
    cProbeView* root = shownRoot();
    cProbeView* child = new cProbeView(root);
    child->show();
    child->enable();
    root->hideTransparently();
    EXPECT_TRUE(root->isOwnEnabled());
    EXPECT_FALSE(cUI::getProcessSet().contains(root));
    EXPECT_FALSE(cUI::getProcessSet().contains(child));
    for (int i = 0; i < 4; ++i)
        frame();
    EXPECT_FALSE(root->isVisible());
    EXPECT_EQ(0, root->getTransparency());
    EXPECT_TRUE(cUI::getTransparenty().empty());
    root->show();
    EXPECT_TRUE(cUI::getProcessSet().contains(child));
}

TEST_F(cUIFrame, FadesOfAViewWithAParentEndAtOnceWithoutStallingTheFrame)
{
    cProbeView* root = shownRoot();
    struct sCase
    {
        const char* name;
        void (cView::*start)();
        Bool visible;
        Bool freed;
    };
    const sCase cases[] = {
        {"show", &cView::showTransparently, true, false},
        {"hide", &cView::hideTransparently, false, false},
        {"discard", &cView::discardTransparently, false, true},
    };
    for (const sCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        mLog.clear();
        cProbeView* child = new cProbeView(root);
        child->enable();
        if (test.start != &cView::showTransparently)
            child->show();
        bool destroyed = false;
        child->onDestroy = [&destroyed] { destroyed = true; };

        (child->*test.start)();
        EXPECT_TRUE(mLog.contains("Warning: a fade asked of a view that has a parent ends at once"));
        EXPECT_TRUE(cUI::getTransparenty().empty());
        EXPECT_EQ(TS_NONE, child->getTransparencyState());
        EXPECT_EQ(test.visible, child->isVisible());
        EXPECT_EQ(test.visible, cUI::getProcessSet().contains(child));

        const int processedBefore = root->count("process");
        frame();
        EXPECT_EQ(processedBefore + 1, root->count("process"));
        EXPECT_EQ(test.freed, destroyed);
        if (!test.freed)
            child->onDestroy = nullptr;
    }
}

TEST_F(cUIFrame, ARootGivenAParentDuringItsFadeEndsIt)
{
    cProbeView* parent = shownRoot();
    cProbeView* root = new cProbeView(nullptr);
    root->showTransparently();
    root->setParent(parent);
    frame();   // the fade still holds the walks in this frame
    EXPECT_TRUE(cUI::getTransparenty().empty());
    EXPECT_EQ(1, root->getTransparency());
    frame();
    EXPECT_EQ(1, parent->count("process"));
}

TEST_F(cUIFrame, AViewThatDisablesItselfIsProcessedThisFrameOnly)
{
    cProbeView* view = shownRoot();
    view->onProcess = [](cProbeView& _self) { _self.disable(); };
    frame();
    EXPECT_EQ(1, view->count("process"));
    EXPECT_FALSE(cUI::getProcessSet().contains(view));
    frame();
    EXPECT_EQ(1, view->count("process"));
}

TEST_F(cUIFrame, ChangesDuringAWalkTakeEffectAfterIt)
{
    cProbeView* first = shownRoot();
    cProbeView* enabledByProcess = new cProbeView(nullptr);
    enabledByProcess->show();
    cProbeView* enabledByAbsolute = new cProbeView(nullptr);
    enabledByAbsolute->show();
    cProbeView* removedAndAdded = shownRoot();
    cProbeView* removed = shownRoot();
    first->absoluteEnable();
    first->onAbsoluteProcess = [enabledByAbsolute](cProbeView&) { enabledByAbsolute->enable(); };
    first->onProcess = [=](cProbeView&) {
        enabledByProcess->enable();
        removedAndAdded->disable();
        removedAndAdded->enable();
        removed->disable();
    };

    frame();
    EXPECT_EQ(1, enabledByAbsolute->count("process"));   // enabled before the process walk
    EXPECT_EQ(0, enabledByProcess->count("process"));    // enabled during it
    EXPECT_EQ(1, removedAndAdded->count("process"));
    EXPECT_EQ(0, removed->count("process"));
    first->onProcess = nullptr;
    frame();
    EXPECT_EQ(1, enabledByProcess->count("process"));
    EXPECT_EQ(2, removedAndAdded->count("process"));
}

TEST_F(cUIFrame, AViewDeletedDuringTheWalkIsSkipped)
{
    cProbeView* parent = shownRoot();
    cProbeView* killer = shownRoot();
    cProbeView* child = new cProbeView(parent);
    child->show();
    child->enable();
    killer->onProcess = [parent](cProbeView&) { discardNow(parent); };
    frame();
    EXPECT_TRUE(cUI::getAllViews().contains(killer));
    EXPECT_EQ(1u, cUI::getAllViews().size());
    EXPECT_EQ(1u, cUI::getProcessSet().size());
}

TEST_F(cUIFrame, DiscardedViewsLiveHiddenUntilTheEndOfTheFrameAndRecurse)
{
    cProbeView* worker = shownRoot();
    cProbeView* victim = shownRoot();
    cProbeView* child = new cProbeView(victim);
    cProbeView* other = shownRoot();
    std::vector<std::string> destroyed;
    victim->onDestroy = [&destroyed, other] {
        destroyed.push_back("victim");
        discard(other);
    };
    child->onDestroy = [&destroyed] { destroyed.push_back("child"); };
    other->onDestroy = [&destroyed] { destroyed.push_back("other"); };
    worker->onProcess = [victim](cProbeView&) {
        discard(victim);
        discard(victim);
        EXPECT_EQ(1u, cUI::getDiscardSet().size());
        EXPECT_FALSE(victim->isVisible());
        EXPECT_TRUE(cUI::getAllViews().contains(victim));
    };
    frame();
    EXPECT_EQ((std::vector<std::string>{"victim", "child", "other"}), destroyed);
    EXPECT_TRUE(cUI::getDiscardSet().empty());
    EXPECT_EQ(1u, cUI::getAllViews().size());
    discard(static_cast<cView*>(nullptr));
    EXPECT_TRUE(cUI::getDiscardSet().empty());
}

// A view discarded after the frame's walks (by the café's logic, say, as the
// actor it follows goes) takes no step in the next frame: what it follows may
// be gone.
TEST_F(cUIFrame, AViewDiscardedBetweenFramesTakesNoMoreSteps)
{
    cProbeView* follower = shownRoot();
    follower->absoluteEnable();
    cProbeView* other = shownRoot();
    other->absoluteEnable();
    std::vector<std::string> steps;
    follower->onProcess = [&steps](cProbeView&) { steps.push_back("follower process"); };
    follower->onAbsoluteProcess = [&steps](cProbeView&) { steps.push_back("follower absolute"); };
    other->onProcess = [&steps](cProbeView&) { steps.push_back("other process"); };
    bool destroyed = false;
    follower->onDestroy = [&destroyed] { destroyed = true; };
    frame();
    ASSERT_EQ(3u, steps.size());
    steps.clear();

    discard(follower);
    frame();
    EXPECT_EQ(std::vector<std::string>{"other process"}, steps);
    EXPECT_TRUE(destroyed);
}

TEST_F(cUIFrame, DiscardedChildIsDetachedBeforeItIsFreed)
{
    cProbeView* root = shownRoot();
    cProbeView* child = new cProbeView(root);
    discard(child);
    EXPECT_TRUE(root->getChildren().contains(child));
    frame();
    EXPECT_TRUE(root->getChildren().empty());
}

TEST_F(cUIFrame, CollectsShownControlsInAscendingDepthTiesInCreationOrder)
{
    cView* root = shownRoot();
    const Float depths[] = {5, 1, 5, 3};
    std::vector<cPicture*> pictures;
    for (Float depth : depths)
    {
        cPicture* picture = new cPicture(root);
        picture->setDeep(depth);
        picture->setPosition(cVector2(depth * 10 + Float(pictures.size()), 0));
        picture->show();
        pictures.push_back(picture);
    }
    cPicture* transparent = new cPicture(root);
    transparent->setAlpha(0.005f);
    transparent->show();
    cPicture* hidden = new cPicture(root);
    hidden->hide();

    frame();
    const tSpriteRecordVector& sprites = mBatcher.getSprites();
    ASSERT_EQ(4u, sprites.size());
    const Float expectedX[] = {11, 33, 50, 52};   // depth 1, 3, then the two of depth 5 in creation order
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(expectedX[i], (sprites[i]->corners[0].position.x + sprites[i]->corners[1].position.x) / 2);
    EXPECT_TRUE(transparent->isInDrawSet());
    EXPECT_FALSE(hidden->isInDrawSet());

    pictures[1]->setDeep(9);   // raised above the others: drawn last
    frame();
    EXPECT_FLOAT_EQ(11, (mBatcher.getSprites().back()->corners[0].position.x +
                         mBatcher.getSprites().back()->corners[1].position.x) / 2);
}

TEST_F(cUIFrame, SaysWhenTheRecordsHandedOverMayHaveMoved)
{
    cView* root = shownRoot();
    cPicture* frameControl = new cPicture(root);   // a nine-part frame: a sprite list
    frameControl->setLUOffset(cVector2(4, 4));
    frameControl->setRDOffset(cVector2(4, 4));
    frameControl->setSize(cVector2(40, 40));
    frameControl->show();
    cPicture* single = new cPicture(root);
    single->show();
    frame();
    ASSERT_EQ(10u, mBatcher.getSprites().size());
    EXPECT_FALSE(mLogic.haveSpritesMoved());

    // Changes and rebuilds that keep the records where they are.
    single->move(cVector2(5, 0));
    frameControl->setSize(cVector2(60, 60));
    frameControl->getSprites();
    single->getSprite();
    EXPECT_FALSE(mLogic.haveSpritesMoved());

    // A sprite list rebuilt to another length.
    frameControl->setLUOffset(cVector2(0, 4));   // no left column: six parts
    frameControl->setSize(cVector2(40, 40));
    ASSERT_EQ(6u, frameControl->getSprites().size());
    EXPECT_TRUE(mLogic.haveSpritesMoved());
    frame();
    EXPECT_FALSE(mLogic.haveSpritesMoved()) << "collected again";

    discardNow(single);
    EXPECT_TRUE(mLogic.haveSpritesMoved()) << "a destroyed control's records are gone";
}

TEST_F(cUIFrame, ScreenModeChangeRebuildsEveryDrawnControl)
{
    cView* root = shownRoot();
    cControl* aligned = new cControl(root);
    aligned->loadXML(layout("<c Visible='1' Size='10 10' Position='0 0' ScreenAlign='r'/>").get());
    frame();
    EXPECT_FLOAT_EQ(1024 - 5, mBatcher.getSprites()[0]->corners[0].position.x);

    mBatcher.updateScale(true, cVector2(1920, 1080), cVector2(1024, 768));
    frame();   // nothing changed on the control: the old sprite stays
    EXPECT_FLOAT_EQ(1024 - 5, mBatcher.getSprites()[0]->corners[0].position.x);
    mLogic.onFullScreenChanged(true);
    frame();
    EXPECT_NEAR(1194.6667f - 5, mBatcher.getSprites()[0]->corners[0].position.x, 1e-3);
}

TEST_F(cUIFrame, FrameResetRunsAtTheEndOfEveryFrame)
{
    static int resets = 0;
    resets = 0;
    cLogicUI::setFrameReset([] { ++resets; });
    frame();
    frame();
    cLogicUI::setFrameReset(nullptr);
    frame();
    EXPECT_EQ(2, resets);
}

TEST_F(cUIFrame, LogicNamesItself)
{
    EXPECT_EQ("UI component sub-logic", mLogic.getName());
    EXPECT_FALSE(mLogic.isPaused());
}
