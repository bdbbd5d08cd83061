// The widget kit's layouts of the game data, loaded into their widgets in the
// running engine: every one loads without an error, has the tagged parts its
// users look up and the pictures of the game pack; and the flexible layout
// follows the engine's viewport.
#include "Base/cClipPicture.h"
#include "Base/cFlexibleUiItem.h"
#include "Base/cFlexibleUiManager.h"
#include "Base/cGamePanelYesNo.h"
#include "Base/cGamePrice.h"
#include "Base/cGlobalShadow.h"
#include "Base/cTipBase.h"
#include "core/tezEngine.h"
#include "resources/tezResourceManager.h"
#include "tezTestDiscard.h"
#include "tezTestEngine.h"
#include "tezTestLog.h"
#include "tezTestWidgetKit.h"
#include "ui/views/uiAnimButton.h"
#include "ui/views/uiTextAnimButton.h"
#include "utils/tezXml.h"
#include "utils/tezXmlResource.h"

#include <OgreViewport.h>
#include <gtest/gtest.h>

using namespace tez;

namespace
{
    // Boots the engine with the UI component for each test and checks, after the test body, that
    // the layouts it loaded logged no error or warning.
    class WidgetLayouts : public test::cEngineTest
    {
    protected:
        WidgetLayouts() : cEngineTest("Talvory/WidgetLayoutsTest") { mGame.mWithComponentUI = true; }

        void SetUp() override
        {
            cEngineTest::SetUp();
            if (!isStarted())
                return;
            // Capturing starts after the boot, so messages from the engine's own start do not fail
            // a layout test.
            mLog = std::make_unique<test::cCapturedLog>();
            mKit = test::cTestWidgetKit::overRunningEngine();
        }

        // The order matters. The views go first, while engine and kit still live, and anything
        // logged by their removal is still captured. The log is checked and dropped next, then the
        // engine shuts down, and the kit goes last.
        void TearDown() override
        {
            for (cView* view : mViews)
                tez::test::discardNow(view);
            if (mLog)
            {
                EXPECT_FALSE(mLog->contains("Error: ")) << "a layout logged an error";
                EXPECT_FALSE(mLog->contains("Warning: ")) << "a layout logged a warning";
            }
            mLog.reset();
            cEngineTest::TearDown();
            mKit.reset();
        }

        // Hands the view back with its own type and leaves its removal to TearDown, so a test must
        // not discard a kept view itself.
        template <typename T>
        T* keep(T* _view)
        {
            mViews.push_back(_view);
            return _view;
        }

        std::unique_ptr<test::cCapturedLog> mLog;

        // Made once the engine runs; it goes after the engine, once every widget

        // has gone.

        std::unique_ptr<test::cTestWidgetKit> mKit;
        std::vector<cView*> mViews;
    };
}

TEST_F(WidgetLayouts, TheExitQuestionIsAYesNoPanelWithACloseButton)
{
    // mKit stays null when the engine did not start, and the tests dereference it.
    if (!isStarted())
        return;
    cGamePanelYesNo* panel = keep(new cGamePanelYesNo(*mKit, "game/ui/exitgame.xml"));
    EXPECT_EQ("game/ui/panel_frame.png", panel->getPictureName());
    EXPECT_NE(nullptr, panel->requireSubText(UTFString("title")));
    // An ASSERT, since the next check goes through this pointer.
    ASSERT_NE(nullptr, panel->getCloseButton());
    EXPECT_EQ("game/ui/close_button.png", panel->getCloseButton()->getPictureName());
    EXPECT_EQ("game/ui/button_frames.png", panel->getYesButton()->getPictureName());
    EXPECT_GT(panel->getDeep(), 900) << "over the HUD and the shop windows";
}

TEST_F(WidgetLayouts, TipsHaveTheTaggedPartsTheirButtonsFill)
{
    if (!isStarted())
        return;
    cTipBase* locked = keep(new cTipBase(nullptr, *mKit));
    locked->loadLayout("game/tips/UnavaliableTip.xml");
    EXPECT_NE(nullptr, locked->requireSubText(UTFString("level")));
    EXPECT_TRUE(locked->canFlipVertical());
    EXPECT_EQ("game/ui/tip_bubble.png", locked->getPictureName());

    // Both layouts must have the same parts; they differ in the hide time, 2 for the auto-hiding
    // one and 0 for the other.
    for (const char* layout : {"game/tips/NoMoneyTip.xml", "game/tips/NoMoneyTipAutoHiding.xml"})
    {
        SCOPED_TRACE(layout);
        cTipBase* noMoney = keep(new cTipBase(nullptr, *mKit));
        noMoney->loadLayout(layout);
        EXPECT_EQ("game/ui/coin.png", noMoney->requireSubPicture(UTFString("icon"))->getPictureName());
        EXPECT_NE(nullptr, noMoney->requireSubText(UTFString("caption")));
        EXPECT_EQ(String(layout) == "game/tips/NoMoneyTipAutoHiding.xml" ? 2.0f : 0.0f, noMoney->getAutoHideTime());
    }
}

TEST_F(WidgetLayouts, PricePrototypesShowTheirCurrencyAndTurnGrey)
{
    if (!isStarted())
        return;
    XmlResourcePtr document(iResourceManager::getInstance()->getXmlResource("game/ui/prices.xml"));
    struct sCase
    {
        const char* element;
        const char* icon;
    };
    for (const sCase& test : {sCase{"MoneyPrice", "game/ui/coin.png"}, sCase{"CrystalPrice", "game/ui/crystal.png"}})
    {
        SCOPED_TRACE(test.element);
        iXml* element = nullptr;
        // Stops the test here, before a null element could reach loadXML.
        ASSERT_TRUE(document->getXml()->getChild(test.element, element));
        cGamePrice* price = keep(new cGamePrice(nullptr));
        price->loadXML(element);
        EXPECT_EQ(test.icon, price->getIcon()->getPictureName());
        EXPECT_EQ(2u, price->getIcon()->getFramesCount()) << "normal and grey";
        // Both switches run for both prototypes, so each icon really changes at least once:
        // MoneyPrice goes coin, crystal, coin, while CrystalPrice stays on crystal and then turns
        // to coin.
        price->setCrystalState();
        EXPECT_EQ("game/ui/crystal.png", price->getIcon()->getPictureName());
        price->setMoneyState();
        EXPECT_EQ("game/ui/coin.png", price->getIcon()->getPictureName());
        price->setGray(true);
        // Frames count from 0, so 1 is the second of the two, the grey one.
        EXPECT_EQ(1u, price->getIcon()->getAnimFrame());
        EXPECT_EQ(price->getGrayTextColor(), price->getColor());
    }
}

TEST_F(WidgetLayouts, TheShadowFitsTheWindowAndStaysBelowTheWindows)
{
    if (!isStarted())
        return;
    // The shadow is never handed to this manager; the two have only the kit in common.
    cFlexibleUiManager layout(*mKit, *cEngine::getInstance());
    cGlobalShadow* shadow = new cGlobalShadow(*mKit);
    const cVector2 viewport = cEngine::getInstance()->getViewportSize();
    // Before it is shown, the shadow is 5 larger each way: a 1024 x 768 viewport gives 1029 x 773.
    // After show it matches the viewport exactly.
    EXPECT_EQ(cVector2(viewport.x + 5, viewport.y + 5), shadow->getSize());
    EXPECT_EQ(500, shadow->getOwnDepth());
    shadow->show(950);
    EXPECT_EQ(viewport, shadow->getSize()) << "a window's UI unit is a pixel";
    EXPECT_EQ("game/ui/shadow.png", shadow->getPictureName());
    // Not passed to keep, because layout is a local and would be gone by TearDown; here the shadow
    // goes first.
    tez::test::discardNow(shadow);
}

namespace
{
    // Records the sizes it is given instead of laying anything out, so the length of mSizes is the
    // number of layout passes.
    class cSizeProbe : public cFlexibleUiItem
    {
    public:
        explicit cSizeProbe(cWidgetKit& _kit) : cFlexibleUiItem(_kit) {}

        void updateLayout(const cVector2& _screenSize) override { mSizes.push_back(_screenSize); }
        std::vector<cVector2> mSizes;
    };
}

TEST_F(WidgetLayouts, TheFlexibleLayoutFollowsTheViewportWhenItChangesSize)
{
    if (!isStarted())
        return;
    cFlexibleUiManager layout(*mKit, *cEngine::getInstance());
    cSizeProbe probe(*mKit);
    // Lays out once for a size the real viewport does not have, so the next update counts as a
    // change. This is the probe's first entry.
    layout.relayout(cVector2(1, 1));
    Ogre::Viewport* viewport = cEngine::getInstance()->getViewport();
    // What the window does once the X server has resized it.
    viewport->_updateDimensions();
    const cVector2 size = cEngine::getInstance()->getViewportSize();
    // One entry from the relayout call and one from the viewport update; making the probe adds
    // none.
    ASSERT_EQ(2u, probe.mSizes.size());
    EXPECT_EQ(size, probe.mSizes.back());
    viewport->_updateDimensions();
    EXPECT_EQ(2u, probe.mSizes.size()) << "an unchanged size lays out nothing";
    // The viewport still has the same size, so the third entry shows that a full-screen switch
    // does not depend on a size change.
    layout.onFullScreenChanged(false);
    EXPECT_EQ(3u, probe.mSizes.size()) << "a switch always lays out";
}
