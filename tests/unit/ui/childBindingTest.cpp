/*
 * Checks how a view fills its child controls from a layout, and how ownerOf climbs from a view to
 * an enclosing one. The probe window makes its children first; its loadXML then hands bindChildren
 * a table that pairs element names with them. The tests judge binding by two traces: each child's
 * own visibility, which loading an element sets, and the warning lines captured in the log.
 */
#include "tezTestUi.h"

#include "ui/views/uiOwnerOf.h"
#include <vector>

using namespace tez;
using namespace tez::test;

namespace
{
    const char* const kDocument = "ui/probe_window.xml";

    // A window binding a required title, an optional icon and two slots made
    // from one prototype element.
    class cProbeWindow : public cView
    {
    public:
        using cView::cView;

        void loadXML(iXml* _xml) override
        {
            cView::loadXML(_xml);
            // Each row is bound by itself: SlotProto stands twice, so one element loads both
            // slots, and its absence gives two warnings.
            bindChildren(_xml, {{"Title", mTitle, REQUIRED},
                                {"Icon", mIcon, OPTIONAL},
                                {"SlotProto", mFirstSlot, REQUIRED},
                                {"SlotProto", mSecondSlot, REQUIRED}});
        }

        // Made during construction with the window as parent, so the pointers in the binding table
        // already point at controls when loadXML runs.
        cView* mTitle = new cView(this);
        cView* mIcon = new cView(this);
        cView* mFirstSlot = new cView(this);
        cView* mSecondSlot = new cView(this);
    };

    class cProbeDialog : public cView
    {
    public:
        using cView::cView;
    };

    std::vector<std::string> warnings(const cCapturedLog& _log)
    {
        std::vector<std::string> found;
        // With a start of 0, rfind can match only at index 0, which makes this a prefix test.
        for (const std::string& line : _log.lines())
            if (line.rfind("Warning: ", 0) == 0)
                found.push_back(line);
        return found;
    }

    std::string missing(const std::string& _element)
    {
        return "Warning: The layout '" + std::string(kDocument) + "' has no element '" + _element +
               "': its control is left as made";
    }
}

TEST_F(cUITest, BoundElementsLoadIntoTheirMembersAndOneElementCanServeSeveral)
{
    const std::unique_ptr<cXml> xml =
        layout("<Window><Title Visible='1'/><Icon Visible='1'/><SlotProto Visible='1'/></Window>", kDocument);
    cProbeWindow* window = new cProbeWindow(nullptr);
    window->loadXML(xml.get());

    for (cView* member : {window->mTitle, window->mIcon, window->mFirstSlot, window->mSecondSlot})
        EXPECT_TRUE(member->isOwnVisible());
    EXPECT_TRUE(warnings(mLog).empty());
}

TEST_F(cUITest, OnlyAMissingRequiredElementIsLoggedNamingTheElementAndTheLayout)
{
    struct sCase
    {
        const char* name;
        std::string text;
        // The window's element is the root's child "Window" rather than the root.
        bool nested;
        std::vector<std::string> logged;
    };
    const sCase cases[] = {
        {"an optional element missing", "<Window><Title/><SlotProto/></Window>", false, {}},
        {"a required element missing", "<Window><Icon/><SlotProto/></Window>", false, {missing("Title")}},
        {"a window read from an element below the root", "<Screen><Window><SlotProto/></Window></Screen>", true,
         {missing("Title")}},
        {"every element missing: one line per row", "<Window/>", false,
         {missing("Title"), missing("SlotProto"), missing("SlotProto")}},
    };
    for (const sCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        mLog.clear();
        const std::unique_ptr<cXml> xml = layout(test.text, kDocument);
        iXml* element = xml.get();
        if (test.nested)
        {
            // The element goes in as the root and is expected back as its Window child, which is
            // then loaded and counted below.
            ASSERT_TRUE(xml->getChild("Window", element));
        }
        cProbeWindow* window = new cProbeWindow(nullptr);
        // Shown before loading because these layouts carry no Visible attribute: a loaded control
        // ends hidden, while one whose element is missing stays shown.
        window->show();
        window->mTitle->show();
        window->mIcon->show();
        window->loadXML(element);

        EXPECT_EQ(test.logged, warnings(mLog));
        EXPECT_EQ(element->getChildCount("Title") == 0, window->mTitle->isOwnVisible())
            << "a missing element leaves its control as made, a present one is loaded";
        // Icon follows the same rule as Title; being optional only spares it the log line.
        EXPECT_EQ(element->getChildCount("Icon") == 0, window->mIcon->isOwnVisible());
    }
}

TEST_F(cUITest, OwnerOfFindsTheNearestViewOfItsClassUpTheParents)
{
    // The chain is outer, panel, inner, an unnamed view, button, so the search from the button
    // meets inner before outer.
    cProbeWindow* outer = new cProbeWindow(nullptr);
    cView* panel = new cView(outer);
    cProbeWindow* inner = new cProbeWindow(panel);
    cView* button = new cView(new cView(inner));

    EXPECT_EQ(inner, ownerOf<cProbeWindow>(button)) << "the nearest, through views of other classes";
    EXPECT_EQ(outer, ownerOf<cProbeWindow>(panel));
    EXPECT_EQ(inner, ownerOf<cProbeWindow>(inner)) << "a window is its own owner (its key handler's sender)";
    // A derived class counts as a match, so the window itself answers to cView.
    EXPECT_EQ(outer, ownerOf<cView>(outer));
    EXPECT_EQ(nullptr, ownerOf<cProbeDialog>(button)) << "no view of the chain is one";
    EXPECT_EQ(nullptr, ownerOf<cProbeWindow>(new cProbeDialog(nullptr)));
    EXPECT_EQ(nullptr, ownerOf<cProbeWindow>(nullptr));
}
