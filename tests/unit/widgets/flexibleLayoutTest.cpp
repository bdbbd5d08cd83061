// The flexible layout: items called in the order they were made with the new
// screen size, removal that never throws from a destructor, an item that
// outlives the manager, and a manager that answers only while it stands.
#include "Base/cFlexibleUiItem.h"
#include "Base/cFlexibleUiManager.h"
#include "tezTestLog.h"
#include "widgetFixture.h"

#include <OgreException.h>
#include <gtest/gtest.h>
#include <memory>

using namespace tez;
using namespace tez::test;

namespace
{
    // Follows items through the layout manager by having each one write its name and the screen
    // size into this shared log. An item joins the manager standing in its kit when it is
    // constructed and leaves it when destroyed, so the tests steer everything through scopes and
    // resets. A relayout then calls the items still held, and the log shows who was called and in
    // what order.
    std::vector<std::string> gCalls;

    class cItem : public cFlexibleUiItem
    {
    public:
        cItem(cWidgetKit& _kit, std::string _name) : cFlexibleUiItem(_kit), mName(std::move(_name)) {}
        void updateLayout(const cVector2& _screenSize) override
        {
            // Cutting the sizes to whole numbers keeps the entries short, as in "A 1920x1080".
            gCalls.push_back(mName + " " + std::to_string(int(_screenSize.x)) + "x" +
                             std::to_string(int(_screenSize.y)));
        }

    private:
        std::string mName;
    };

    class FlexibleLayout : public widgets::test::cWidgetTest
    {
    protected:
        // The log is global and outlives a single test, so it is emptied before each one.
        FlexibleLayout() { gCalls.clear(); }

        // Held by pointer so that a test can destroy the manager before its items, or put a new
        // one into the same kit.
        std::unique_ptr<cFlexibleUiManager> mManager = std::make_unique<cFlexibleUiManager>(mKit);
    };
}

TEST_F(FlexibleLayout, ItemsFollowEveryScreenChangeInTheOrderTheyWereMade)
{
    cItem a(mKit, "A");
    cItem b(mKit, "B");
    mManager->relayout(cVector2(1920, 1080));
    mManager->relayout(cVector2(1024, 768));
    EXPECT_EQ((std::vector<std::string>{"A 1920x1080", "B 1920x1080", "A 1024x768", "B 1024x768"}), gCalls);
}

TEST_F(FlexibleLayout, ADestroyedItemIsNoLongerCalled)
{
    cItem a(mKit, "A");
    {
        cItem gone(mKit, "gone");
        // Proves that the item had joined; otherwise its absence from the log would mean nothing.
        EXPECT_TRUE(mManager->holds(&gone));
    }
    cItem c(mKit, "C");
    mManager->relayout(cVector2(800, 600));
    EXPECT_EQ((std::vector<std::string>{"A 800x600", "C 800x600"}), gCalls);
}

TEST_F(FlexibleLayout, RemovingAnUnknownItemThrowsButADestructorNeverDoes)
{
    // Held by pointer so that the test decides when the destructor runs.
    auto item = std::make_unique<cItem>(mKit, "A");
    mManager->removeItem(item.get());
    try
    {
        mManager->removeItem(item.get());
        FAIL() << "no error";
    }
    catch (const Ogre::FileNotFoundException& error)
    {
        EXPECT_EQ("There are no item in FlexibleUiManager", error.getDescription());
    }
    // The destructor tries the removal once more. Destructors are noexcept by default, so an
    // exception leaving it would end the program; the failure becomes a warning instead.
    EXPECT_NO_THROW(item.reset()) << "removed twice: the destructor only warns";
    EXPECT_TRUE(mLog.contains("Warning: A flexible-layout item was not in the flexible-layout manager"));

    auto orphan = std::make_unique<cItem>(mKit, "B");
    mManager.reset();
    EXPECT_NO_THROW(orphan.reset()) << "the manager went first";
    EXPECT_TRUE(mLog.contains("Warning: A flexible-layout item outlived the flexible-layout manager"));
}

TEST_F(FlexibleLayout, ItemsJoinTheManagerStandingInTheirKit)
{
    EXPECT_EQ(static_cast<iFlexibleUiRegistry*>(mManager.get()), &mKit.get<iFlexibleUiRegistry>());
    mManager.reset();
    {
        cItem unmanaged(mKit, "unmanaged");
    }
    // An item must know whether it ever joined: this one stays silent, while the orphan that lost
    // its manager warns.
    EXPECT_FALSE(mLog.contains("Warning")) << "an item made while no manager stands leaves quietly";

    mManager = std::make_unique<cFlexibleUiManager>(mKit);
    cItem managed(mKit, "managed");
    EXPECT_TRUE(mManager->holds(&managed));
    mManager->relayout(cVector2(640, 480));
    EXPECT_EQ((std::vector<std::string>{"managed 640x480"}), gCalls);
}
