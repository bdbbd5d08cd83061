// Every bubble and marker layout the game ships loads into its class, and
// layouts the bubbles cannot work with are refused with a data error that
// names the file.
#include "Game/scene/sPhoneOrder.h"
#include "Hud/cCourierWishTip.h"
#include "Hud/cNoProductTip.h"
#include "Hud/cOrderTip.h"
#include "Hud/cPersonelIcon.h"
#include "Hud/cPhoneTip.h"
#include "Hud/cRecipeBubble.h"
#include "Hud/cReloadProgress.h"
#include "Hud/cWrongWishTip.h"
#include "bubbleFixture.h"
#include "tezTestDiscard.h"
#include "utils/tezXmlResource.h"

#include <OgreException.h>

#include <string>

using namespace tez;
using namespace tez::test;
using namespace bubbles::test;

namespace
{
    // TEST_F takes its suite name from the fixture class, so the alias makes these tests report as
    // BubbleLayouts.
    typedef cBubbleTest BubbleLayouts;

    // T needs a constructor taking the kit, plus loadLayout and getLayoutCount. A failed ASSERT
    // leaves only this helper, so the calling test goes on to its next layout.
    template <typename T>
    void loads(cWidgetKit& _kit, const String& _layout)
    {
        SCOPED_TRACE(_layout);
        T* tip = new T(_kit);
        ASSERT_NO_THROW(tip->loadLayout(_layout));
        // Three is the number of ConfigList records in a layout that loads; the tests below show
        // that two are refused.
        EXPECT_EQ(3u, tip->getLayoutCount());
        discardNow(tip);
    }

    // Whether loading _layout into a T fails with _error in the log.
    template <typename T>
    ::testing::AssertionResult refused(cWidgetKit& _kit, const String& _layout, const std::string& _error,
                                       const cCapturedLog& _log)
    {
        // Only a thrown std::string counts as a refusal; an exception of another type passes
        // through to the test.
        T* tip = new T(_kit);
        bool thrown = false;
        try
        {
            tip->loadLayout(_layout);
        }
        catch (const std::string&)
        {
            thrown = true;
        }
        // Discarded before the results are judged, so each return below leaves no widget behind.
        discardNow(tip);
        if (!thrown)
            return ::testing::AssertionFailure() << _layout << " loaded";
        // The whole captured log is searched, including lines from earlier calls. A caller
        // expecting the same text twice must clear the log in between.
        if (!_log.contains(_error))
            return ::testing::AssertionFailure() << "no log line with: " << _error;
        return ::testing::AssertionSuccess();
    }
}

TEST_F(BubbleLayouts, EveryShippedBubbleLoads)
{
    for (const char* layout : {"game/tips/WishTip.xml", "game/tips/HelloTip.xml", "game/tips/WaitingTableTip.xml",
                               "game/tips/DeliverTip.xml", "game/tips/RestTip.xml"})
        loads<cWishTip>(mKit, layout);
    loads<cCourierWishTip>(mKit, "game/tips/CourierWishTip.xml");
    loads<cWrongWishTip>(mKit, "game/tips/WrongWishTip.xml");

    cOrderTip* order = new cOrderTip(mKit);
    EXPECT_NO_THROW(order->loadLayout("game/tips/OrderTip.xml"));
    EXPECT_FALSE(order->getNoProductLine()->isOwnVisible());
    discardNow(order);
    for (const char* marker : {"game/tips/DeviceNoProduct.xml", "game/tips/NeedMoneyTip.xml", "game/tips/NewOrderTip.xml"})
    {
        SCOPED_TRACE(marker);
        // Declared outside the macro because ASSERT_NO_THROW runs its statement in a block of its
        // own. This class takes its layout name in the constructor, so construction is the step
        // that may throw.
        cNoProductTip* tip = nullptr;
        ASSERT_NO_THROW(tip = new cNoProductTip(marker, nullptr));
        EXPECT_GT(tip->getPeriod(), 0);
        discardNow(tip);
    }
    cPersonelIcon* portrait = nullptr;
    ASSERT_NO_THROW(portrait = new cPersonelIcon(nullptr, mKit));
    EXPECT_NE(cVector2(), portrait->getVisitorOffset());
    discardNow(portrait);
    cReloadProgress* bar = nullptr;
    ASSERT_NO_THROW(bar = new cReloadProgress(mKit));
    discardNow(bar);
    cFakePanelHost host;
    // Declared after host and so destroyed before it; the phone tip is discarded while both still
    // exist.
    tWidgetKitPlug<iPanelHost> hostPlug(mKit, host);
    cPhoneTip* phone = new cPhoneTip(mKit);
    XmlResourcePtr document(mResources.getXmlResource("game/tips/PhoneTip.xml"));
    EXPECT_NO_THROW(phone->loadXML(document->getXml()));
    EXPECT_GT(phone->getVisibleTime(), 0);
    discardNow(phone);
    // Catches problems that were logged without an exception, over everything loaded above. Errors
    // about missing fonts are expected here and skipped.
    for (const std::string& line : mLog.lines())
        if (line.find("Error:") != std::string::npos && line.find("no fonts in these tests") == std::string::npos)
            ADD_FAILURE() << line;
}

// A visitor's mood clock stops while one of these bubbles stands in for its
// mood indicator: one that never closed by itself would keep a clicked,
// unserved guest waiting for ever, and its café from closing.
TEST_F(BubbleLayouts, TheBubblesThatHideTheMoodCloseByThemselves)
{
    for (const char* layout : {"game/tips/WishTip.xml", "game/tips/WaitingTableTip.xml",
                               "game/tips/WrongWishTip.xml", "game/tips/OrderTip.xml"})
    {
        SCOPED_TRACE(layout);
        // The cast gives both arms of the conditional a common type. The wrong-offer layout loads
        // into a plain cWishTip here, which is enough to read its visible time.
        cRecipeBubble* tip = std::string(layout) == "game/tips/OrderTip.xml" ? static_cast<cRecipeBubble*>(new cOrderTip(mKit))
                                                                             : new cWishTip(mKit);
        ASSERT_NO_THROW(tip->loadLayout(layout));
        EXPECT_GT(tip->getVisibleTime(), 0);
        discardNow(tip);
    }
}

TEST_F(BubbleLayouts, MissingPartsAreDataErrorsNamingTheFile)
{
    // Three records satisfy the count check, so the layouts built on this text can fail only for a
    // part that is missing later.
    const std::string entries = "<ConfigList><E IconOrg='0 0'/><E IconOrg='0 0'/><E IconOrg='0 0'/></ConfigList>";
    writeLayout("TwoRecords.xml", "<W><ConfigList><E/><E/></ConfigList></W>");
    writeLayout("NoUnknown.xml", "<W>" + entries + "</W>");
    writeLayout("Whole.xml", "<W>" + entries + "<SubTexts><U Tag='Unknown'/></SubTexts></W>");
    EXPECT_TRUE(refused<cWishTip>(mKit, "test/TwoRecords.xml",
                                  "The bubble layout 'test/TwoRecords.xml' has 2 ConfigList records", mLog));
    // The next check expects the very message the previous one logged; without clearing, the old
    // line would satisfy it.
    mLog.clear();
    EXPECT_TRUE(refused<cOrderTip>(mKit, "test/TwoRecords.xml",
                                   "The bubble layout 'test/TwoRecords.xml' has 2 ConfigList records", mLog));
    EXPECT_TRUE(refused<cWrongWishTip>(mKit, "test/NoUnknown.xml",
                                       "Layout 'test/NoUnknown.xml' has no sub-text tagged 'Unknown'", mLog));
    // The file just refused by cWrongWishTip loads here, which shows that the sub-text rule
    // belongs to that class and not to the shared loading.
    cWishTip* plain = new cWishTip(mKit);
    EXPECT_NO_THROW(plain->loadLayout("test/NoUnknown.xml")) << "only the wrong-offer bubble needs it";
    discardNow(plain);
    cWrongWishTip* whole = new cWrongWishTip(mKit);
    EXPECT_NO_THROW(whole->loadLayout("test/Whole.xml"));
    discardNow(whole);

    // Price is present and Time is not, so the error must name Time.
    writeLayout("PhoneNoTime.xml", "<P>" + entries + "<OrderTexts><Price/></OrderTexts></P>");
    cFakePanelHost host;
    tWidgetKitPlug<iPanelHost> hostPlug(mKit, host);
    cPhoneTip* phone = new cPhoneTip(mKit);
    XmlResourcePtr document(mResources.getXmlResource("test/PhoneNoTime.xml"));
    try
    {
        phone->loadXML(document->getXml());
        // ADD_FAILURE does not leave the test, so the tip is still discarded below.
        ADD_FAILURE() << "a phone tip without its time text loaded";
    }
    catch (const std::string&)
    {
        // The message names the shipped layout although test/PhoneNoTime.xml was read: loadXML is
        // handed only the XML, not the name of the file it came from.
        EXPECT_TRUE(mLog.contains("The phone tip layout 'game/tips/PhoneTip.xml' has no order text named 'Time'"));
    }
    discardNow(phone);
}

TEST_F(BubbleLayouts, APhoneOrderShownBeforeTheTipsOwnPartWarnsAndSkips)
{
    cFakePanelHost host;
    tWidgetKitPlug<iPanelHost> hostPlug(mKit, host);
    // loadXML is deliberately not called, so the tip has no order texts when showOrder runs.
    cPhoneTip* phone = new cPhoneTip(mKit);
    sPhoneOrder order;
    order.mEntries = {{&mTea, 1}};
    order.mPrice = 10;
    EXPECT_NO_THROW(phone->showOrder(order));
    EXPECT_TRUE(mLog.contains("Warning: The phone tip 'game/tips/PhoneTip.xml' shows an order without its text 'Price'"));
    // The order has one entry, yet its icon stays hidden, so the order was skipped and not half
    // shown.
    EXPECT_FALSE(phone->getIcon(0)->isOwnVisible());
    discardNow(phone);
}
