/*
 * Supplies the do-nothing faces that get() falls back to while no real one is plugged in. They
 * keep no state and ignore what they are told, so all kits share one set, and a caller needs no
 * check for a missing face, only for the null buttons.
 */
#include "cWidgetKit.h"

namespace
{
    class cQuietPanelHost : public iPanelHost
    {
    public:
        void addOpenPanel(cGamePanel*) override {}
        void removeOpenPanel(cGamePanel*) override {}
        tez::Bool isMenuMode() const override { return false; }
        void disableInterface() override {}
        void enableInterface() override {}
        void setSceneEnabled(tez::Bool, cGamePanel*) override {}
    };

    class cQuietHudButtonHost : public iHudButtonHost
    {
    public:
        // Null is a normal answer here; tLevelDepControl::setStatus tests for it before calling
        // update().
        iHideButton* getHideButton() const override { return nullptr; }
        cLevelDepButton* getPhotoButton() const override { return nullptr; }
        cLevelDepButton* getInventoryButton() const override { return nullptr; }
        cLevelDepButton* getMoveButton() const override { return nullptr; }
        cLevelDepButton* getRecipesButton() const override { return nullptr; }
        tez::cTextAnimButton* getMenuButton() const override { return nullptr; }
        tez::cAnimButton* getDepotButton() const override { return nullptr; }
        tez::cPicture* getDepotButtonBack() const override { return nullptr; }
        void onHide(tez::Bool) override {}
        void updateRecipeButton() override {}
        void enableWindowButtons(tez::Bool) override {}
    };

    class cQuietFlexibleUiRegistry : public iFlexibleUiRegistry
    {
    public:
        // Accepts the removal of an item it never saw, so one that joined a registry since
        // unplugged can still leave without a throw.
        void addItem(cFlexibleUiItem*) override {}
        void removeItem(cFlexibleUiItem*) override {}
    };

    class cQuietMoneyCounter : public iMoneyCounter
    {
    public:
        tez::Int getMoney() const override { return 0; }
        tez::cVector2 getMoneyPanelPos() const override { return tez::cVector2(0, 0); }
        void updateText() override {}
    };

    class cQuietLevelCounter : public iLevelCounter
    {
    public:
        tez::UInt getLevel() const override { return 0; }
        void setHold(tez::Bool) override {}
    };
}

// Only references are kept, so all four arguments must outlive the kit.
cWidgetKit::cWidgetKit(tez::iTime& _time, tez::iResourceManager& _resources, tez::cInputManagerUI& _input,
                       const cScreenMetrics& _screen)
    : mTime(_time), mResources(_resources), mInput(_input), mScreen(_screen)
{
}

const cWidgetKit::tQuietFaces& cWidgetKit::quietFaces()
{
    // Built on the first call, and ahead of the tuple, which only refers to them. get() picks a
    // face by its type, so the tuple's types must stay distinct.
    static cQuietPanelHost panels;
    static cQuietHudButtonHost buttons;
    static cQuietFlexibleUiRegistry registry;
    static cQuietMoneyCounter money;
    static cQuietLevelCounter level;
    static const tQuietFaces faces(panels, buttons, registry, money, level);
    return faces;
}
