/*
 * Checks how visibility, enabling, absolute enabling and freezing pass down a tree of views, and
 * how the first three decide which views sit in the process set and the absolute set kept by cUI.
 * A typical test builds a small tree with new, changes a few flags, then compares the views' own
 * answers with the two sets. The shared fixture offers a ready chain of three views with their
 * event counts cleared; the other tests build their own trees. The sets are reached through static
 * functions and so are common to the views alive at that moment, which is why the tests on set
 * sizes need a start without leftover views.
 */
#include "tezTestUi.h"

#include "tezTestDiscard.h"
#include "ui/uiScavenger.h"
#include "ui/views/uiPicture.h"
#include <type_traits>
#include <vector>

using namespace tez;
using namespace tez::test;

namespace
{
    Bool inProcessSet(const cView* _view)
    {
        return cUI::getProcessSet().contains(_view);
    }

    Bool inAbsoluteSet(const cView* _view)
    {
        return cUI::getAbsoluteSet().contains(_view);
    }

    // Root R, child C, grandchild G; all shown and enabled.
    class cViewTree : public cUITest
    {
    protected:
        // Works from the root down. Showing a parent raises showed in a child that waits for it,
        // so a child cleared before its parent was shown would begin the test with events already
        // counted.
        void SetUp() override
        {
            for (cProbeView* view : {r, c, g})
            {
                view->show();
                view->enable();
                view->clearEvents();
            }
        }

    public:
        // Initialisers run in declaration order, so r exists before c takes it as parent, and c
        // before g. The members are public because the case table reaches them through a cViewTree
        // reference, which protected access would refuse even inside a derived test class.
        cProbeView* r = new cProbeView(nullptr);
        cProbeView* c = new cProbeView(r);
        cProbeView* g = new cProbeView(c);
    };

    // Filled by position in the case table, so reordering the fields silently changes the meaning
    // of the rows.
    struct sViewFlags
    {
        Bool visible;         // visible in its chain
        Bool chainEnabled;    // enabled in its chain
        // The view's own switch, which stays true when just an ancestor is disabled or hidden.
        Bool ownEnabled;
        Bool processed;       // in the process set
    };
}

TEST_F(cViewTree, FlagsAndProcessSetAfterHideShowEnableChains)
{
    struct sCase
    {
        const char* name;
        // Takes the fixture as an argument so that the lambdas in the table need no capture.
        std::function<void(cViewTree&)> steps;
        sViewFlags r, c, g;
    };
    const sViewFlags on{true, true, true, true};
    // Hiding a view leaves its own chainEnabled true but turns it off for the views below. For
    // "hide child", c expects {false, true, true, false} and g expects {false, false, true,
    // false}. In each row processed equals visible and chainEnabled together.
    const sCase cases[] = {
        {"hide root", [](cViewTree& t) { t.r->hide(); },
         {false, true, true, false}, {false, false, true, false}, {false, false, true, false}},
        {"hide and show root", [](cViewTree& t) { t.r->hide(); t.r->show(); }, on, on, on},
        {"hide child", [](cViewTree& t) { t.c->hide(); },
         on, {false, true, true, false}, {false, false, true, false}},
        {"disable root", [](cViewTree& t) { t.r->disable(); },
         {true, false, false, false}, {true, false, true, false}, {true, false, true, false}},
        {"disable and enable root", [](cViewTree& t) { t.r->disable(); t.r->enable(); }, on, on, on},
        {"disable child while the root is hidden, show root",
         [](cViewTree& t) { t.r->hide(); t.c->disable(); t.r->show(); },
         on, {true, false, false, false}, {true, false, true, false}},
        {"... and enable the child again",
         [](cViewTree& t) { t.r->hide(); t.c->disable(); t.r->show(); t.c->enable(); }, on, on, on},
        {"enable child while the root is hidden",
         [](cViewTree& t) { t.c->disable(); t.r->hide(); t.c->enable(); },
         {false, true, true, false}, {false, false, true, false}, {false, false, true, false}},
        {"hide grandchild, hide and show root",
         [](cViewTree& t) { t.g->hide(); t.r->hide(); t.r->show(); },
         on, on, {false, true, true, false}},
    };
    for (const sCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        // The cases share one tree, so each begins by undoing what the one before hid or disabled.
        for (cProbeView* view : {r, c, g})
        {
            view->show();
            view->enable();
        }
        test.steps(*this);
        const std::pair<cView*, sViewFlags> expected[] = {{r, test.r}, {c, test.c}, {g, test.g}};
        for (const auto& [view, flags] : expected)
        {
            EXPECT_EQ(flags.visible, view->isVisible());
            EXPECT_EQ(flags.chainEnabled, view->isEnabledInChain());
            EXPECT_EQ(flags.ownEnabled, view->isOwnEnabled());
            EXPECT_EQ(flags.processed, inProcessSet(view));
        }
    }
}

TEST_F(cViewTree, HideRaisesHidTwiceAsOftenOnEachLevelAndShowHalfAsOften)
{
    r->hide();
    // Exact counts, not "at least once", so a change in how the event is passed down shows here
    // even when the final flags stay right.
    EXPECT_EQ(1, r->count("hid"));
    EXPECT_EQ(2, c->count("hid"));
    EXPECT_EQ(4, g->count("hid"));
    // Nothing was disabled here: hiding the root is enough for the views below to report a
    // disabled parent.
    EXPECT_FALSE(c->isParentEnabled());
    EXPECT_FALSE(g->isParentEnabled());

    r->show();
    EXPECT_EQ(1, r->count("showed"));
    EXPECT_EQ(1, c->count("showed"));
    EXPECT_EQ(2, g->count("showed"));
}

TEST_F(cViewTree, ShowingAVisibleViewRaisesShowedAndEnabledAgainWithoutDuplicates)
{
    // Showing a view that is already visible is not a no-op: both events are raised again.
    c->show();
    EXPECT_EQ(1, c->count("showed"));
    EXPECT_EQ(1, c->count("enabled"));
    // r, c and g, each still held once after the repeated show.
    EXPECT_EQ(3u, cUI::getProcessSet().size());
}

TEST_F(cUITest, ViewCreatedUnderAHiddenParentWaitsForTheParent)
{
    cProbeView* parent = new cProbeView(nullptr);
    parent->enable();
    cProbeView* child = new cProbeView(parent);
    EXPECT_FALSE(child->isParentVisible());
    // The parent was enabled but never shown, and the new child takes it as enabled. That differs
    // from hiding a shown parent, after which the children report a disabled one.
    EXPECT_TRUE(child->isParentEnabled());

    child->show();
    child->enable();
    // The child keeps its own flags but stays silent until the parent is shown.
    EXPECT_EQ(0, child->count("showed"));
    EXPECT_FALSE(child->isVisible());
    EXPECT_FALSE(inProcessSet(child));

    parent->show();
    EXPECT_GE(child->count("showed"), 1);
    EXPECT_TRUE(child->isVisible());
    EXPECT_TRUE(inProcessSet(child));
}

TEST_F(cUITest, NewViewRaisesNoEventAndInheritsTheChain)
{
    cProbeView* parent = new cProbeView(nullptr);
    parent->show();
    parent->enable();
    parent->absoluteEnable();
    cProbeView* child = new cProbeView(parent);
    EXPECT_TRUE(child->isParentVisible());
    EXPECT_TRUE(child->isParentEnabled());
    EXPECT_TRUE(child->isParentAbsoluteEnabled());
    EXPECT_FALSE(child->isVisible());
    // The three counts are summed, so one check covers the three events.
    EXPECT_EQ(0, child->count("showed") + child->count("hid") + child->count("enabled"));
    EXPECT_EQ(parent, child->getParent());
    EXPECT_TRUE(parent->getChildren().contains(child));
}

TEST_F(cUITest, AbsoluteProcessingIgnoresVisibility)
{
    cProbeView* root = new cProbeView(nullptr);
    cProbeView* child = new cProbeView(root);
    child->absoluteEnable();
    EXPECT_FALSE(inAbsoluteSet(child));   // the parent is not absolute-enabled

    root->absoluteEnable();
    // The root was neither shown nor enabled, yet it enters the absolute set.
    EXPECT_FALSE(root->isVisible());
    EXPECT_TRUE(inAbsoluteSet(root));
    EXPECT_TRUE(inAbsoluteSet(child));
    root->absoluteDisable();
    EXPECT_FALSE(inAbsoluteSet(root));
    EXPECT_FALSE(inAbsoluteSet(child));
    // The child's own flag outlives its removal from the set. That is why enabling the root again
    // brings the child back without a call on the child.
    EXPECT_TRUE(child->isOwnAbsoluteEnabled());
    root->absoluteEnable();
    EXPECT_TRUE(inAbsoluteSet(child));
}

TEST_F(cUITest, LoadXmlAppliesTheLayoutFlags)
{
    struct sCase
    {
        const char* xml;
        // Whether the view is shown and enabled before the layout is loaded.
        Bool enabledBefore;
        Bool visible, processed, absolute;
        Float speed;
        int hid;
        Bool disabled;   // the event was raised
    };
    // A layout without Visible and Enable hides and disables the view. The hid event comes even
    // for a view that was never shown, while disabled comes just for one that was enabled before.
    // A missing speed and one that is not a number, 'fast', both end as 3.3.
    const sCase cases[] = {
        {"<v/>", false, false, false, false, 3.3f, 1, false},
        {"<v/>", true, false, false, false, 3.3f, 1, true},
        {"<v Visible='1' Enable='true' TranparencySpeed='5' AbsoluteEnable='1'/>", false, true, true, true, 5, 0,
         false},
        {"<v Visible='yes' Enable='0' TranparencySpeed='fast'/>", true, true, false, false, 3.3f, 0, true},
    };
    for (const sCase& test : cases)
    {
        SCOPED_TRACE(test.xml);
        cProbeView* view = new cProbeView(nullptr);
        if (test.enabledBefore)
        {
            view->show();
            view->enable();
        }
        // Drops the events of the setup above, so the counts cover loadXML alone.
        view->clearEvents();
        view->loadXML(layout(test.xml).get());
        EXPECT_EQ(test.visible, view->isVisible());
        EXPECT_EQ(test.processed, inProcessSet(view));
        EXPECT_EQ(test.absolute, inAbsoluteSet(view));
        EXPECT_FLOAT_EQ(test.speed, view->getTransparencySpeed());
        EXPECT_EQ(test.hid, view->count("hid"));
        EXPECT_EQ(test.disabled, view->count("disabled") > 0);
        discardNow(view);
    }
}

TEST_F(cUITest, LoadXmlWithoutAbsoluteEnableKeepsAnEarlierOne)
{
    cView* view = new cView(nullptr);
    view->absoluteEnable();
    // Leaving out AbsoluteEnable keeps the flag as it was, unlike leaving out Visible, which hides
    // the view.
    view->loadXML(layout("<v Visible='1'/>").get());
    EXPECT_TRUE(inAbsoluteSet(view));
}

TEST_F(cUITest, SetParentFromAHiddenToAVisibleParentShowsTheView)
{
    cProbeView* hiddenParent = new cProbeView(nullptr);
    hiddenParent->enable();
    cProbeView* shownParent = new cProbeView(nullptr);
    shownParent->show();
    shownParent->enable();
    cProbeView* child = new cProbeView(hiddenParent);
    child->show();
    child->enable();
    // The child's own flags are both set; the hidden parent alone keeps it out.
    EXPECT_FALSE(inProcessSet(child));

    child->setParent(shownParent);
    EXPECT_GE(child->count("showed"), 1);
    EXPECT_GE(child->count("enabled"), 1);
    EXPECT_TRUE(inProcessSet(child));
    EXPECT_FALSE(hiddenParent->getChildren().contains(child));
    EXPECT_TRUE(shownParent->getChildren().contains(child));

    child->setParent(hiddenParent);
    EXPECT_FALSE(inProcessSet(child));
    // Without a parent the view is a root and depends on its own flags, which were set at the
    // start and survived both moves.
    child->setParent(nullptr);
    EXPECT_TRUE(child->isVisible());
    EXPECT_TRUE(inProcessSet(child));
}

// Only the scavenger deletes a view, and a view its children: no other code
// can destroy one, a plain view or a control.
static_assert(!std::is_destructible_v<cView>, "views are only discarded");
// The check on the base does not cover this class: a derived class that declares no destructor
// gets a public one even when its base's is protected.
static_assert(!std::is_destructible_v<cPicture>, "controls are only discarded");

TEST_F(cUITest, DeletingAViewDeletesItsSubtreeAndEmptiesEverySet)
{
    cProbeView* root = new cProbeView(nullptr);
    root->show();
    root->enable();
    std::vector<cView*> destroyed;
    for (int i = 0; i < 3; ++i)
    {
        cProbeView* child = new cProbeView(root);
        child->show();
        child->enable();
        child->absoluteEnable();
        cProbeView* grandchild = new cProbeView(child);
        grandchild->show();
        grandchild->enable();
        // The callbacks refer to the local vector, so the views have to be destroyed before this
        // test returns, which the discard below brings about.
        grandchild->onDestroy = [&destroyed, grandchild] { destroyed.push_back(grandchild); };
        child->onDestroy = [&destroyed, child] { destroyed.push_back(child); };
    }
    // One root, three children and three grandchildren make 7.
    EXPECT_EQ(7u, cUI::getProcessSet().size());
    EXPECT_EQ(7u, cUI::getAllViews().size());

    discardNow(root);
    // The root has no callback, so 7 destroyed views leave 6 entries.
    EXPECT_EQ(6u, destroyed.size());
    EXPECT_TRUE(cUI::getAllViews().empty());
    EXPECT_TRUE(cUI::getProcessSet().empty());
    EXPECT_TRUE(cUI::getAbsoluteSet().empty());
}

TEST_F(cUITest, FreezeReachesTheWholeSubtree)
{
    cView* root = new cView(nullptr);
    cView* child = new cView(root);
    cView* grandchild = new cView(child);
    child->freeze();
    EXPECT_FALSE(root->isFrozen());
    EXPECT_TRUE(child->isFrozen());
    EXPECT_TRUE(grandchild->isFrozen());
    // Unfreezing from the root also clears a freeze that was set lower down, on the child.
    root->unfreeze();
    EXPECT_FALSE(grandchild->isFrozen());
}

TEST_F(cUITest, ActiveMeansVisibleEnabledInTheChainAndNotFrozen)
{
    cView* root = new cView(nullptr);
    cView* child = new cView(root);
    for (cView* view : {root, child})
    {
        view->show();
        view->enable();
    }
    EXPECT_TRUE(child->isActive());
    // Each condition is broken alone and restored before the next, so a failure points to one
    // cause.
    root->hide();
    EXPECT_FALSE(child->isActive()) << "a hidden parent";
    root->show();
    root->disable();
    EXPECT_FALSE(child->isActive()) << "a disabled parent";
    root->enable();
    child->freeze();
    EXPECT_FALSE(child->isActive()) << "frozen";
    EXPECT_TRUE(root->isActive());
    child->unfreeze();
    EXPECT_TRUE(child->isActive());
}

TEST_F(cUITest, WalksVisitViewsInCreationOrder)
{
    std::vector<cProbeView*> views;
    for (int i = 0; i < 6; ++i)
        views.push_back(new cProbeView(nullptr));
    // Shown in reverse, from 5 down to 0, so a set ordered by insertion would fail the comparison
    // below.
    for (int i = 5; i >= 0; --i)
    {
        views[i]->show();
        views[i]->enable();
    }
    std::vector<uint64_t> order;
    for (cView* view : cUI::getProcessSet())
        order.push_back(view->getSerial());
    // Stops here on a wrong size, since the loop below indexes order up to 5.
    ASSERT_EQ(6u, order.size());
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(views[i]->getSerial(), order[i]);
    EXPECT_LT(views[0]->getSerial(), views[5]->getSerial());
}

TEST_F(cUITest, CopyIsARootThatKeepsTheOwnFlags)
{
    cView* parent = new cView(nullptr);
    cView* source = new cView(parent);
    source->show();
    source->enable();
    source->absoluteEnable();
    source->freeze();
    source->setUserData(reinterpret_cast<uintptr_t>(parent));
    // Gives the source a child, so the check for an empty child list proves that children are not
    // copied.
    new cView(source);

    cView* copy = new cView(*source);
    EXPECT_EQ(nullptr, copy->getParent());
    EXPECT_TRUE(copy->getChildren().empty());
    // The source itself is not visible, because its parent was never shown. The copy has no
    // parent, so the flags it took over count at once.
    EXPECT_TRUE(copy->isVisible());
    EXPECT_TRUE(copy->isFrozen());
    EXPECT_EQ(0, copy->getTransparency());
    EXPECT_EQ(reinterpret_cast<uintptr_t>(parent), copy->getUserData());
    // Being frozen does not keep a view out of the process set.
    EXPECT_TRUE(inProcessSet(copy));
    EXPECT_TRUE(inAbsoluteSet(copy));
    EXPECT_GT(copy->getSerial(), source->getSerial());
}

TEST_F(cUITest, AssignmentDetachesFromTheOldParentAndFollowsTheSourceFlags)
{
    cView* parent = new cView(nullptr);
    cView* target = new cView(parent);
    // The target is enabled and the source is not, so the checks below show that flags are
    // replaced and not merged.
    target->enable();
    cView* source = new cView(nullptr);
    source->show();
    source->absoluteEnable();

    *target = *source;
    EXPECT_EQ(nullptr, target->getParent());
    EXPECT_FALSE(parent->getChildren().contains(target));
    EXPECT_TRUE(target->isVisible());
    EXPECT_FALSE(target->isOwnEnabled());
    EXPECT_FALSE(inProcessSet(target));
    EXPECT_TRUE(inAbsoluteSet(target));
}

TEST_F(cUITest, ForEachDescendantWalksPreOrder)
{
    cView* root = new cView(nullptr);
    cView* a = new cView(root);
    cView* a1 = new cView(a);
    cView* b = new cView(root);
    // The lambda captures nothing and can reach the vector just because it is static. For the same
    // reason it is cleared first, in case the test is repeated in one process.
    static std::vector<cView*> visited;
    visited.clear();
    cView::forEachDescendant(root, [](cView* _view) { visited.push_back(_view); });
    EXPECT_EQ((std::vector<cView*>{root, a, a1, b}), visited);
    // Passes by returning: a null callback is accepted.
    cView::forEachDescendant(root, nullptr);
}

TEST_F(cUITest, RootTransparencyIsTheRootsOwn)
{
    cView* root = new cView(nullptr);
    cView* child = new cView(root);
    root->show();
    child->hide();
    // The two transparencies differ, 1 for the shown root and 0 for the hidden child, so a mix-up
    // would show.
    EXPECT_EQ(1, child->getRootTransparency());
    EXPECT_EQ(0, child->getTransparency());
}

TEST_F(cUITest, UserDataHoldsAPointer)
{
    // A narrower type would cut off part of the address.
    static_assert(sizeof(uintptr_t) == sizeof(void*), "user data must hold a pointer");
    cView* view = new cView(nullptr);
    int value = 7;
    view->setUserData(reinterpret_cast<uintptr_t>(&value));
    EXPECT_EQ(7, *reinterpret_cast<int*>(view->getUserData()));
}
