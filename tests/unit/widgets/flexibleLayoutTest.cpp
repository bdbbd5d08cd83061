// The flexible layout: items called in the order they were made with the new
// screen size, removal that never throws from a destructor, and an item that
// outlives the manager.
#include "Base/cFlexibleUiItem.h"
#include "Base/cFlexibleUiManager.h"
#include "tezTestLog.h"

#include <OgreException.h>
#include <gtest/gtest.h>
#include <memory>

using namespace tez;
using namespace tez::test;

namespace
{
    std::vector<std::string> gCalls;

    class cItem : public cFlexibleUiItem
    {
    public:
        explicit cItem(std::string _name) : mName(std::move(_name)) {}
        void updateLayout(const cVector2& _screenSize) override
        {
            gCalls.push_back(mName + " " + std::to_string(int(_screenSize.x)) + "x" +
                             std::to_string(int(_screenSize.y)));
        }

    private:
        std::string mName;
    };

    class FlexibleLayout : public ::testing::Test
    {
    protected:
        FlexibleLayout() { gCalls.clear(); }

        cCapturedLog mLog;
        std::unique_ptr<cFlexibleUiManager> mManager = std::make_unique<cFlexibleUiManager>();
    };
}

TEST_F(FlexibleLayout, ItemsFollowEveryScreenChangeInTheOrderTheyWereMade)
{
    cItem a("A");
    cItem b("B");
    mManager->relayout(cVector2(1920, 1080));
    mManager->relayout(cVector2(1024, 768));
    EXPECT_EQ((std::vector<std::string>{"A 1920x1080", "B 1920x1080", "A 1024x768", "B 1024x768"}), gCalls);
}

TEST_F(FlexibleLayout, ADestroyedItemIsNoLongerCalled)
{
    cItem a("A");
    {
        cItem gone("gone");
        EXPECT_TRUE(mManager->holds(&gone));
    }
    cItem c("C");
    mManager->relayout(cVector2(800, 600));
    EXPECT_EQ((std::vector<std::string>{"A 800x600", "C 800x600"}), gCalls);
}

TEST_F(FlexibleLayout, RemovingAnUnknownItemThrowsButADestructorNeverDoes)
{
    auto item = std::make_unique<cItem>("A");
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
    EXPECT_NO_THROW(item.reset()) << "removed twice: the destructor only warns";
    EXPECT_TRUE(mLog.contains("Warning: A flexible-layout item was not in the flexible-layout manager"));

    auto orphan = std::make_unique<cItem>("B");
    mManager.reset();
    EXPECT_NO_THROW(orphan.reset()) << "the manager went first";
    EXPECT_TRUE(mLog.contains("Warning: A flexible-layout item outlived the flexible-layout manager"));
}

TEST_F(FlexibleLayout, ASecondManagerIsRefused)
{
    EXPECT_THROW(cFlexibleUiManager(), Ogre::ItemIdentityException);
}
