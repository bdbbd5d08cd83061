// The background panel builds its decoration from the groups of its layout:
// which class each "Background" child becomes, the order and parentage of the
// built views, the skipped particle effects and the hook for derived panels.
#include "tezTestUi.h"
#include "tezTestDiscard.h"
#include "ui/views/uiBack.h"
#include "ui/views/uiBorder.h"
#include "ui/views/uiMultilineText.h"
#include "ui/views/uiTextLine.h"
#include "utils/tezCallStack.h"

using namespace tez;
using namespace tez::test;

namespace
{
    class BackPanel : public cUITest
    {
    protected:
        // Makes a root panel and runs it through loadXML(), the same path that derived panels use.
        // The parsed layout is held just for that statement, so the checks run after it has been
        // released.
        cBack* load(const std::string& _xml)
        {
            cBack* panel = new cBack(nullptr);
            panel->loadXML(layout(_xml).get());
            return panel;
        }

        // Copies the built views in their own order into a vector, so that tests can address them
        // by index.
        static std::vector<cView*> built(const cBack* _panel)
        {
            std::vector<cView*> views;
            for (cView* view : _panel->getBackViews())
                views.push_back(view);
            return views;
        }
    };

    // One layout element and the class expected from it: a cBorder when border is true, otherwise
    // a picture that is not a border.
    struct sBackgroundCase
    {
        const char* attributes;
        bool border;
    };

    class BackgroundKind : public BackPanel, public ::testing::WithParamInterface<sBackgroundCase>
    {
    };

    // A panel that adds a line of its own to the decoration.
    class cCaptionedBack : public cBack
    {
    public:
        using cBack::cBack;
        // The base call comes first, so the extra line is added after everything the layout
        // describes.
        void loadBack(iXml* _xml) override
        {
            cBack::loadBack(_xml);
            mBackViews.insert(new cTextLine(this));
        }

    protected:
        // With a protected destructor a test can neither put the panel on the stack nor delete it
        // directly.
        ~cCaptionedBack() override = default;
    };
}

// The rule under test: an element becomes a border if at least one slice value is not zero and it
// does not have both AnimColumns and AnimRows.
TEST_P(BackgroundKind, SlicesWithoutAnimationGridMakeABorder)
{
    cBack* panel = load("<Panel><Background><Frame " + std::string(GetParam().attributes) +
                        " Visible='1' Position='300 200' Size='200 100'/></Background></Panel>");
    const std::vector<cView*> views = built(panel);
    ASSERT_EQ(1u, views.size());
    cPicture* picture = dynamic_cast<cPicture*>(views[0]);
    ASSERT_NE(nullptr, picture);
    // A border is also a cPicture, so the cast above accepts both kinds and this one tells them
    // apart.
    EXPECT_EQ(GetParam().border, dynamic_cast<cBorder*>(picture) != nullptr);
    EXPECT_EQ(cVector2(300, 200), picture->getPosition()) << "configured by its own element";
    EXPECT_TRUE(picture->isOwnVisible());
}

// The cases probe the edges of the rule. A single non-zero number, as in '0 5', is enough; slices
// that are all zero count as none. Columns without rows, or rows without columns, are no grid and
// leave the border, while a full grid wins over the slices.
INSTANTIATE_TEST_SUITE_P(
    Background, BackgroundKind,
    ::testing::Values(sBackgroundCase{"", false},
                      sBackgroundCase{"SliceTopLeft='8 8'", true},
                      sBackgroundCase{"SliceBottomRight='0 5'", true},
                      sBackgroundCase{"SliceTopLeft='0 0' SliceBottomRight='0 0'", false},
                      sBackgroundCase{"SliceTopLeft='8 8' AnimColumns='4' AnimRows='2'", false},
                      sBackgroundCase{"SliceTopLeft='8 8' AnimColumns='4'", true},
                      sBackgroundCase{"SliceTopLeft='8 8' AnimRows='2'", true},
                      sBackgroundCase{"AnimColumns='4' AnimRows='2'", false}));

TEST_F(BackPanel, BuildsEveryGroupAsChildrenInGroupOrder)
{
    // The groups are written in the reverse of the expected order, so the test fails if the panel
    // simply follows the document.
    cBack* panel = load("<Panel Visible='1' Enable='1'>"
                        "  <BackMultitext><Note String='two words' Position='10 20'/></BackMultitext>"
                        "  <BackText><Line1 String='Hello' Position='512 40'/><Line2 String='x'/></BackText>"
                        "  <Background><Plate Position='512 384'/><Slices SliceTopLeft='16 16'/></Background>"
                        "</Panel>");
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(panel->isEnabledInChain());
    EXPECT_EQ(VT_VIEW, panel->getType());

    const std::vector<cView*> views = built(panel);
    // Two backgrounds, two lines and one paragraph. The assertion stops the test before a shorter
    // vector is indexed.
    ASSERT_EQ(5u, views.size());
    // Backgrounds first, then text lines, then paragraphs; within a group in
    // the element's child order (by name).
    EXPECT_EQ(nullptr, dynamic_cast<cBorder*>(views[0]));
    EXPECT_NE(nullptr, dynamic_cast<cPicture*>(views[0]));
    EXPECT_NE(nullptr, dynamic_cast<cBorder*>(views[1]));
    EXPECT_NE(nullptr, dynamic_cast<cTextLine*>(views[2]));
    EXPECT_NE(nullptr, dynamic_cast<cTextLine*>(views[3]));
    EXPECT_NE(nullptr, dynamic_cast<cMultilineText*>(views[4]));
    // Being listed as decoration is not enough: each view must also be a real child of the panel.
    for (cView* view : views)
    {
        EXPECT_EQ(panel, view->getParent());
        EXPECT_TRUE(panel->getChildren().contains(view));
    }
    EXPECT_EQ(cVector2(512, 384), static_cast<cControl*>(views[0])->getPosition());
    const cTextLine* title = dynamic_cast<cTextLine*>(views[2]);
    const cTextLine* sub = dynamic_cast<cTextLine*>(views[3]);
    EXPECT_EQ(cVector2(512, 40), title->getPosition());
    EXPECT_EQ(UTFString("Hello"), title->getString());
    EXPECT_EQ(UTFString("x"), sub->getString());
    EXPECT_EQ(cVector2(10, 20), static_cast<cControl*>(views[4])->getPosition());
}

TEST_F(BackPanel, WithoutGroupsBuildsNothing)
{
    // "Other" is not a decoration group, so its Plate is ignored, while the panel's own attributes
    // still apply.
    cBack* panel = load("<Panel Visible='1'><Other><Plate/></Other></Panel>");
    EXPECT_TRUE(panel->getBackViews().empty());
    EXPECT_TRUE(panel->getChildren().empty());
    EXPECT_TRUE(panel->isOwnVisible());
}

TEST_F(BackPanel, ParticleEffectsAreSkippedWithAWarning)
{
    // The two effects are counted in a single warning, and the text group beside them is still
    // built.
    cBack* panel = load("<Panel><BackPyro><Sparks PyroFile='a.pyro' UseOffset='1' Position='100 50'/>"
                        "<Smoke/></BackPyro><BackText><Line String='t'/></BackText></Panel>");
    ASSERT_EQ(1u, panel->getBackViews().size());
    EXPECT_NE(nullptr, dynamic_cast<cTextLine*>(panel->getBackViews().front()));
    EXPECT_EQ(1u, panel->getChildren().size());
    EXPECT_TRUE(mLog.contains("Warning: particle effects are not available; 2 \"BackPyro\" effect(s)"));

    // Without clearing, the warning from the first panel would still be in the log and fail the
    // check below.
    mLog.clear();
    load("<Panel><BackPyro/></Panel>");
    EXPECT_FALSE(mLog.contains("BackPyro")) << "an empty group needs no warning";
}

TEST_F(BackPanel, LoadingRunsTheDerivedPanelsLoadBack)
{
    // Made by hand because load() creates a plain cBack.
    cCaptionedBack* panel = new cCaptionedBack(nullptr);
    panel->loadXML(layout("<Panel><Background><Plate/></Background></Panel>").get());
    ASSERT_EQ(2u, panel->getBackViews().size());
    // Index 0 is the Plate from the layout; the caption follows it because loadBack() adds it
    // after the base has finished.
    EXPECT_NE(nullptr, dynamic_cast<cTextLine*>(built(panel)[1]));
}

TEST_F(BackPanel, DeletingThePanelDeletesItsDecoration)
{
    // The parent lets the test see that the deleted panel also leaves its parent's children.
    cView* root = new cView(nullptr);
    cBack* panel = new cBack(root);
    panel->loadXML(layout("<Panel><Background><A/><B/></Background><BackText><C/></BackText></Panel>").get());
    const size_t before = cUI::getAllViews().size();
    discardNow(panel);
    // Four views go: the panel itself and A, B and C. The root stays.
    EXPECT_EQ(before - 4, cUI::getAllViews().size());
    EXPECT_TRUE(root->getChildren().empty());
}
