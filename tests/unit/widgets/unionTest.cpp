// The composite picture: tagged sub-controls, the alpha of the whole subtree,
// and the timed show and hide with reversal, short-cuts and their hooks.
#include "Base/cClipPicture.h"
#include "Base/cUnion.h"
#include "ui/views/uiMultilineText.h"
#include "ui/views/uiTextLine.h"
#include "widgetFixture.h"

using namespace tez;
using namespace tez::test;
using namespace widgets::test;

namespace
{
    // Loads unions from XML and checks their tagged sub-controls, then runs time in small steps
    // and checks alpha, input and hooks. A show or hide normally starts a transform, advances it
    // on each tick and ends it by setting the final visibility; the journal class notes these
    // hooks and passes them on, so the real behaviour stays in force. A reversal skips the start
    // hook, and asking for the state already reached raises the end hook alone. Unless a layout
    // sets them, the expected numbers rest on 0.4 s to show and 0.2 s to hide.
    typedef cWidgetTest Union;

    // A union that records its hooks.
    class cJournalUnion : public cUnion
    {
    public:
        using cUnion::cUnion;

        // Noted before the base is called, so the journal keeps the order of the calls even if the
        // base raises another hook.
        void startTransform(Bool _show) override
        {
            journal.push_back(_show ? "start show" : "start hide");
            cUnion::startTransform(_show);
        }
        void transform(Float _k) override
        {
            lastK = _k;
            ++transforms;
            cUnion::transform(_k);
        }
        void endTransform(Bool _shown) override
        {
            journal.push_back(_shown ? "end shown" : "end hidden");
            cUnion::endTransform(_shown);
        }

        std::vector<std::string> journal;
        // Starts outside the range from 0 to 1, so a transform that never ran cannot look like one
        // that ended.
        Float lastK = -1;
        int transforms = 0;

    protected:
        ~cJournalUnion() override = default;
    };

    // Without a Visible attribute the union starts hidden, so showAnimated runs a whole show
    // instead of ending at once.
    const char* const kHidden = "<Union Position='100 100' Size='50 50'/>";

    cJournalUnion* hiddenRoot(cWidgetKit& _kit, const std::string& _xml = kHidden)
    {
        return loadWidget<cJournalUnion>(nullptr, _kit, _xml);
    }
}

TEST_F(Union, ListsMakeTheirControlsAndKeepTheTaggedOnes)
{
    // Two texts share the tag 'title'. The one loaded later keeps it, while the other can no
    // longer be found by tag but still belongs to the sub-controls.
    cUnion* panel = loadWidget<cUnion>(nullptr, mKit,
        "<Union Visible='1' ShowTime='0.5' HideTime='0.25'>"
        "<SubPictures><Icon Tag='icon' Visible='1' Picture='a.png'/><Frame Visible='1' Picture='b.png'/></SubPictures>"
        "<SubTexts><Title Tag='title' String='first'/><Other Tag='title' String='second'/></SubTexts>"
        "<SubMultitexts><Body Tag='body' String='text'/></SubMultitexts>"
        "</Union>");
    EXPECT_FLOAT_EQ(0.5f, panel->getShowTime());
    EXPECT_FLOAT_EQ(0.25f, panel->getHideTime());
    EXPECT_EQ(5u, panel->getSubControls().size()) << "tagged or not";
    for (cView* control : panel->getSubControls())
        EXPECT_EQ(panel, control->getParent());
    ASSERT_NE(nullptr, panel->getSubPicture(UTFString("icon")));
    EXPECT_EQ(mResources.getTexture("a.png")->getHandle(), panel->getSubPicture(UTFString("icon"))->getPictureHandle());
    // Children come by element name: "Other" before "Title", so "Title" is the later one.
    EXPECT_EQ(UTFString("first"), panel->getSubText(UTFString("title"))->getString());
    ASSERT_NE(nullptr, panel->getSubMultitext(UTFString("body")));
    // The Frame picture was given no tag, and asking for an empty one does not find it.
    EXPECT_EQ(nullptr, panel->getSubPicture(UTFString("")));
    EXPECT_EQ(nullptr, panel->getSubText(UTFString("icon"))) << "each list has its own tags";
}

TEST_F(Union, AMissingRequiredSubControlIsADataErrorNamingTheLayout)
{
    writeLayout("Counter.xml", "<Counter Visible='1'><SubTexts><Value Tag='value'/></SubTexts></Counter>");
    cUnion* counter = new cUnion(nullptr, mKit);
    counter->loadLayout("test/Counter.xml");
    EXPECT_NE(nullptr, counter->requireSubText(UTFString("value")));
    // Caught by hand because the message matters here: it has to name both the layout and the tag
    // that was asked for.
    try
    {
        counter->requireSubPicture(UTFString("MoneyPanel"));
        FAIL() << "no error";
    }
    catch (const Ogre::Exception& error)
    {
        EXPECT_NE(std::string::npos, error.getDescription().find("test/Counter.xml"));
        EXPECT_NE(std::string::npos, error.getDescription().find("MoneyPanel"));
    }
}

TEST_F(Union, AlphaReachesEveryDescendant)
{
    cUnion* panel = loadWidget<cUnion>(nullptr, mKit, "<Union Visible='1'><SubPictures><Icon Tag='icon' Visible='1'/></SubPictures></Union>");
    // These views are added by hand and stand in none of the union's lists, so the alpha has to
    // travel down the view tree to reach them.
    cPicture* grandChild = new cPicture(panel->getSubPicture(UTFString("icon")));
    cView* plain = new cView(panel);
    cPicture* belowPlain = new cPicture(plain);
    panel->setAlpha(0.3f);
    EXPECT_FLOAT_EQ(0.3f, panel->getAlpha());
    EXPECT_FLOAT_EQ(0.3f, panel->getSubPicture(UTFString("icon"))->getAlpha());
    EXPECT_FLOAT_EQ(0.3f, grandChild->getAlpha());
    EXPECT_FLOAT_EQ(0.3f, belowPlain->getAlpha()) << "through a plain view";
}

TEST_F(Union, AShowFadesInLinearlyAndEnablesOnlyAtTheEnd)
{
    cJournalUnion* panel = hiddenRoot(mKit);
    panel->showAnimated(true);
    EXPECT_TRUE(panel->isOwnVisible());
    EXPECT_FALSE(panel->isOwnEnabled()) << "no input while animating";
    EXPECT_FLOAT_EQ(0, panel->getAlpha());
    EXPECT_EQ(std::vector<std::string>{"start show"}, panel->journal);
    // Steps of 0.1 s in a show of 0.4 s give alphas of 0.25, 0.5 and 0.75. The loop value is the
    // total time so far, not the step.
    for (Float t : {0.1f, 0.2f, 0.3f})
    {
        run(0.1f, 0.1f);
        EXPECT_NEAR(t / 0.4f, panel->getAlpha(), 1e-5f) << t;
        EXPECT_FALSE(panel->isOwnEnabled());
    }
    // The extra thousandth takes the show past its end, so rounding in the summed steps cannot
    // leave it just short.
    run(0.1f + 1e-3f, 0.1f);
    EXPECT_FLOAT_EQ(1, panel->getAlpha());
    EXPECT_TRUE(panel->isOwnEnabled());
    EXPECT_EQ(cUnion::TRANSFORM_IDLE, panel->getTransformState());
    EXPECT_FALSE(panel->isOwnAbsoluteEnabled()) << "the tick stops";
    EXPECT_EQ((std::vector<std::string>{"start show", "end shown"}), panel->journal);
}

TEST_F(Union, AReversalCarriesOnFromTheAlphaReached)
{
    // Show 0.4 s, hide 0.2 s. A hide after s seconds of show starts at alpha
    // s / 0.4 and needs that share of the hide time; a show after h seconds of
    // hide starts at 1 - h / 0.2 and needs the rest of the show time.
    struct sCase
    {
        Float showFor;      // seconds of show before the hide
        Float startAlpha;   // alpha right after the reversal
        Float hideLeft;     // seconds the hide still needs
    };
    // 0.1 s of a 0.4 s show reaches alpha 0.25, and a quarter of the 0.2 s hide is the 0.05 s
    // left. 0.3 s reaches 0.75 and leaves 0.15 s.
    for (const sCase& test : {sCase{0.1f, 0.25f, 0.05f}, sCase{0.3f, 0.75f, 0.15f}})
    {
        SCOPED_TRACE(test.showFor);
        cJournalUnion* panel = hiddenRoot(mKit);
        panel->showAnimated(false);
        run(test.showFor, 0.05f);
        panel->hideAnimated();
        EXPECT_EQ(cUnion::TRANSFORM_HIDING, panel->getTransformState());
        EXPECT_EQ(std::vector<std::string>{"start show"}, panel->journal) << "a reversal raises no start";
        run(0.01f, 0.01f);
        // One tick of the hide has run since the reversal and takes 0.01 / 0.2 = 0.05 off: 0.25
        // becomes 0.20.
        EXPECT_NEAR(test.startAlpha - 0.01f / 0.2f, panel->getAlpha(), 1e-4f);
        // Together with the tick above this stops 0.01 s before the end, and the 0.02 s run below
        // then passes it. The two checks pin the length of the hide to within a tick or so.
        run(test.hideLeft - 0.02f, 0.01f);
        EXPECT_TRUE(panel->isOwnVisible()) << "still hiding";
        run(0.02f, 0.01f);
        EXPECT_FALSE(panel->isOwnVisible());
        EXPECT_FLOAT_EQ(0, panel->getAlpha());
        EXPECT_EQ((std::vector<std::string>{"start show", "end hidden"}), panel->journal);
    }
    // 0.05 s of a 0.2 s hide leaves alpha 0.75, so the show needs 0.4 * 0.25 = 0.1 s more. 0.15 s
    // leaves 0.25 and needs 0.3 s.
    for (Float hideFor : {0.05f, 0.15f})
    {
        SCOPED_TRACE(hideFor);
        cJournalUnion* panel = loadWidget<cJournalUnion>(nullptr, mKit, "<Union Visible='1'/>");
        panel->hideAnimated();
        run(hideFor, 0.05f);
        panel->showAnimated(true);
        const Float startAlpha = 1 - hideFor / 0.2f;
        run(0.01f, 0.01f);
        EXPECT_NEAR(startAlpha + 0.01f / 0.4f, panel->getAlpha(), 1e-4f);
        run(0.4f * (1 - startAlpha) - 0.02f, 0.01f);
        EXPECT_FALSE(panel->isOwnEnabled()) << "still showing";
        run(0.02f, 0.01f);
        EXPECT_TRUE(panel->isOwnEnabled());
        EXPECT_FLOAT_EQ(1, panel->getAlpha());
    }
}

TEST_F(Union, ShowingAShownUnionOrHidingAHiddenOneOnlyEndsTheTransform)
{
    cJournalUnion* shown = loadWidget<cJournalUnion>(nullptr, mKit, "<Union Visible='1'/>");
    // No time is run before the checks: the end hook comes from within the call. The layout leaves
    // the union disabled, which shows that this short-cut does not enable it as a full show would.
    shown->showAnimated(true);
    EXPECT_EQ(std::vector<std::string>{"end shown"}, shown->journal);
    EXPECT_FALSE(shown->isOwnEnabled()) << "nothing is enabled";
    EXPECT_EQ(cUnion::TRANSFORM_IDLE, shown->getTransformState());

    cJournalUnion* hidden = hiddenRoot(mKit);
    hidden->hideAnimated();
    EXPECT_EQ(std::vector<std::string>{"end hidden"}, hidden->journal);
    // No step was made at all, so the alpha was not touched through the transform hook.
    EXPECT_EQ(0, hidden->transforms);
}

TEST_F(Union, ATransformOfNoLengthEndsAtOnceAtItsEndValue)
{
    cJournalUnion* panel = hiddenRoot(mKit, "<Union ShowTime='0' HideTime='0'/>");
    panel->showAnimated(true);
    frames(1, 0.016f);
    // The value handed to the hook is how far the union is shown, not how far the transform has
    // got: a show ends at 1 and a hide at 0.
    EXPECT_FLOAT_EQ(1, panel->lastK);
    EXPECT_FLOAT_EQ(1, panel->getAlpha());
    EXPECT_TRUE(panel->isOwnEnabled());
    panel->hideAnimated();
    // Both the elapsed time and the hide time are 0 here, so dividing one by the other would give
    // NaN instead of an end value.
    frames(1, 0);
    EXPECT_FLOAT_EQ(0, panel->lastK) << "no NaN even with a frame time of 0";
    EXPECT_FALSE(panel->isOwnVisible());
    EXPECT_EQ((std::vector<std::string>{"start show", "end shown", "start hide", "end hidden"}), panel->journal);
}

TEST_F(Union, AHideUnderAParentThatIsNotAbsolutelyEnabledStillRuns)
{
    cView* parent = new cView(nullptr);
    parent->show();
    parent->enable();
    // With the parent out of the absolute set, the child cannot count on it for ticks. The hide
    // has to arrange its own, or it would never finish.
    parent->absoluteDisable();
    cJournalUnion* child = new cJournalUnion(parent, mKit);
    child->show();
    child->enable();
    // Shown plainly, so the union never joined the absolute set through a show.
    child->hideAnimated();
    // Longer than the 0.2 s hide, so a union that gets its ticks must be done by now.
    run(0.3f);
    EXPECT_FALSE(child->isOwnVisible()) << "not stuck hiding";
    EXPECT_EQ(cUnion::TRANSFORM_IDLE, child->getTransformState());
    EXPECT_EQ((std::vector<std::string>{"start hide", "end hidden"}), child->journal);
}
