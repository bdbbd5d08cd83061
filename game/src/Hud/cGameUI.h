// The in-game HUD of the café.
//
// The HUD holds the menu button (a root view of its own), the buttons that
// open the recipe book, the device shop, the staff window, the inventory, the
// exterior shop and the depot, the photo, lottery and move-mode buttons, the
// hide button, three invisible carrier panels ("UpPanel", "RightPanel",
// "DownPanel") that slide out of view while the café is open and back in
// while it is closed for arranging, and the pause banner. Its layout is
// "game/ui/gameui.xml": the union's attributes, one child element per control
// ("GameMenu", "Recipes", "Shop", "Personnel", "Photo", "Inventory", "Lotery",
// "Move" (the arrange button), "DepotButtonBack", "HideBtn", "UpPanel", "RightPanel", "DownPanel",
// "ExteriorShop"), the café music ("Music") and the day-end sound
// ("DayEndSound"). A missing element leaves its control hidden; "Photo",
// "Inventory", "Lotery", "Move", "DepotButtonBack" and "ExteriorShop" are optional,
// a missing one of the others is logged.
//
// It follows the running café's regime (cCafeRegime) once attached to the
// café, and applies each regime's effects; the day end turns into "closed"
// once the café is empty. It is the café's HUD (iCafeHud) and keeps the
// statuses of its level-dependent buttons as a section of the café save.
//
// It is also the host every modal window relies on: scene processing and the
// modal shadow (setSceneEnabled), the interface taken from and given back to
// the player, the set of open panels and the menu mode that freezes it while
// the in-game menu is up. The windows it arranges and the camera scroll reach
// it through iPanelHost and iGameHud and never include this header.
#pragma once

#include "Base/cExpandButton.h"
#include "Base/cFlexibleUiItem.h"
#include "Base/cUnion.h"
#include "Base/iHudButtonHost.h"
#include "Game/cCafeRegime.h"
#include "Game/iCafeHud.h"
#include "Base/tOwnedView.h"
#include "Game/iCafeRegimeListener.h"
#include "Game/iSaveSection.h"
#include "Game/iTutorialHud.h"
#include "Hud/iGameHud.h"
#include "sound/tezSound.h"
#include "utils/tezSingleton.h"

#include <OISKeyboard.h>

#include <array>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace tez
{
    class cAnimButton;
    class cButtonPrototype;
    class cTextAnimButton;
}

template <typename T>
class tHidenUI;
class cExperienceDependentButton;
class cFlyMoney;
class cGameDevice;
class cGameProfile;
class cPausePanel;
class iArch;

class cGameUI : public cUnion,
                public tez::cSingleton<cGameUI>,
                public cFlexibleUiItem,
                public iGameHud,
                public iHudButtonHost,
                public iCafeHud,
                public iCafeRegimeListener,
                public iSaveSection,
                public iTutorialHud
{
public:
    // The level-dependent buttons in the order of the save and of initDefault.
    enum eStatusButton : tez::UInt
    {
        STATUS_RECIPES = 0,
        STATUS_SHOP,
        STATUS_PHOTO,
        STATUS_INVENTORY,
        STATUS_LOTTERY,
        STATUS_HIDE,
        STATUS_MOVE,
        STATUS_BUTTON_COUNT
    };

    typedef tHidenUI<tez::cPicture> tSlidingPanel;
    // Open panels in their order among equal depths: by place, then by
    // creation serial (tez::cControl::getPlace).
    typedef std::map<std::pair<uint64_t, uint64_t>, cGamePanel*> tOpenPanels;

    // The HUD itself (the host interfaces answer the same object).
    using tez::cSingleton<cGameUI>::getInstance;

    // The layout the constructor reads.
    static const char* const LAYOUT;
    // The tutorial tip that points at the shop button.
    static const char* const TIP_CLICK_SHOP;
    // The tutorial tip the game menu ends when it opens over it.
    static const char* const TIP_BUY_ELEMENT;
    // The sound key of the day end in the game database's sound map.
    static const char* const SOUND_DAY_END;

    // In the initial regime: builds every control, reads LAYOUT (a layout
    // that cannot be read is logged and leaves the controls hidden), then
    // shows the three carrier panels with their own picture transparent and
    // sets the buttons' callbacks and required levels. A second HUD throws
    // "Object already exist.".
    explicit cGameUI(tez::cView* _parent);

    // Becomes _cafe's HUD and follows its regime, until either goes.
    void attachCafe(cGameProfile& _cafe);

    // The union's attributes, every control's element, the café music, the
    // day-end sound (created silent, looping), the anchoring of the buttons
    // and the right panel, then the re-layout; the panels start sliding out.
    void loadXML(tez::iXml* _xml) override;
    // The picture's frame; then the day end becomes "closed" (and the café is
    // saved) once the café is empty, and while closed the shop tip is raised
    // when the tutorial allows it.
    void process() override;
    // The view's own events; enabled binds Escape and enables the menu
    // button, disabled unbinds Escape.
    void enabled() override;
    void disabled() override;
    // Keeps every group at its distance to its corner of the screen, as the
    // layout places it on the UI's resolution: the menu, photo, inventory,
    // move, lottery and hide buttons to the top-right corner, the recipes
    // button and the right panel to the bottom-right one, the pause banner
    // to the top edge's centre.
    void updateLayout(const tez::cVector2& _screenSize) override;

    // ---- Regime --------------------------------------------------------
    // The running café's regime; initial while there is no café.
    tez::Int getGameRegime() const override;
    // Sets the running café's regime, whose change the HUD then follows;
    // without a café only a warning is logged.
    void setGameRegime(tez::Int _regime, tez::Bool _restoring);
    // The regime's effects: the placement grid offers no place (hidden in 0
    // and 8); 0 the café opens (the arrange bar goes), 1 moving devices
    // starts, 6 the day-end sound plays, 8 the café closes for arranging;
    // the pause banner, down only in 8, makes way in 1 to 4.
    void onRegimeChanged(tez::Int _regime, tez::Bool _restoring) override;

    // ---- The café's HUD ------------------------------------------------
    tez::Bool isHudEnabled() const override { return isEnabledInChain(); }
    // Shown in its chain: tutorial tips open only then.
    tez::Bool isHudVisible() const override { return isVisible(); }
    // The experience counter's level.
    tez::UInt getPlayerLevel() const override;
    // Given to the money counter, when there is one.
    void setStartMoney(tez::Int _money, tez::Int _crystals) override;
    // Level and experience of the experience counter, when there is one.
    void resetPlayerLevel() override;
    // The money counter's addMoney, its counter redrawn, when there is one.
    void addMoney(tez::Int _delta) override;
    // The experience counter's, when there is one.
    void addExperience(tez::UInt _amount) override;
    // A copy of the fly-money prototype (read from cFlyMoney::LAYOUT on the
    // first payment) pops up under the HUD after kPaymentDelay seconds.
    void showPayment(const cGameActor& _payer, const tez::cVector2& _offset, tez::Int _money,
                     tez::Int _tip) override;
    // How long a payment waits before it pops up, in seconds.
    static constexpr tez::Float kPaymentDelay = 0.2f;
    // The experience counter, the money counter, or the HUD itself.
    iSaveSection& getSaveSection(eSection _section) override;

    // ---- Save ----------------------------------------------------------
    // The HUD's section of the café save: the statuses of the seven
    // level-dependent buttons (eStatusButton order), each a UInt32. Reading
    // applies each status as it is read.
    void serialize(iArch& _arch) override;
    // Every level-dependent button takes its "InitStatus" (a new café).
    void initDefault() override;
    // The status of one level-dependent button; 0 when it does not exist.
    tez::Int getButtonStatus(eStatusButton _button) const;
    // Marks the recipes (shop) button while the café has new recipes
    // (devices); otherwise a shown button loses the mark.
    void updateRecipeButton();
    void updateShopButton() override;
    // Lets the tutorial use the shop button (enableOnly).
    void enableShopButton() override;
    // Lets the tutorial use the quest column (enableOnly).
    void enableQuestColumn() override;
    // Slides the three carrier panels in (true) or out (false); the hide
    // button takes the matching look.
    void onHide(tez::Bool _show) override;

    // ---- Scene and modal services ----------------------------------------
    // Starts or stops the café scene and shows the markers over the
    // devices' empty outputs. Enabling hides the modal shadow (it stays in menu mode);
    // disabling stands it just behind _panel (null: at its own depth).
    void setSceneEnabled(tez::Bool _enabled, cGamePanel* _panel) override;
    // Takes the HUD (except the menu button), the counters and the hand from
    // the player, or gives them back.
    void disableInterface() override;
    void enableInterface() override;
    // Hides the whole game interface and the café scene around cut-scenes,
    // or shows them again with the scene running.
    void hideInterface() override;
    void showInterface();
    // The set of open panels. Adding is refused in menu mode and, for the
    // exit dialog, while the game menu is up.
    void addOpenPanel(cGamePanel* _panel) override;
    void removeOpenPanel(cGamePanel* _panel) override;
    const tOpenPanels& getOpenPanels() const { return mOpenPanels; }
    // Every open panel other than _except is closed (closeOpenPanels) or
    // made modal again (restoreOpenPanels). Panels that leave the set
    // meanwhile are skipped.
    void closeOpenPanels(cGamePanel* _except) override;
    void restoreOpenPanels(cGamePanel* _except) override;
    // While the game menu is up the set of open panels does not change and
    // the modal shadow does not hide.
    tez::Bool isMenuMode() const override { return mMenuMode; }
    void setMenuMode(tez::Bool _menuMode) override { mMenuMode = _menuMode; }
    // Opens the game menu over a stopped scene, in menu mode: the exit
    // dialog hides, the tutorial's "buy_element" tip ends as done, the camera
    // scroll stops, the HUD is taken from the player and the shadow stands at
    // its own depth. Without a game menu only a warning is logged.
    void showGameMenu();
    // Opens the depot window: the HUD is taken from the player, the scene
    // stops, the depot hides its no-goods tip and shows animated. Without a
    // depot window only a line is logged.
    void showDepot();
    // True while the pointer hovers or presses one of the HUD's buttons (the
    // lottery button aside, the quest column's included), the money, level
    // or experience counter's tip area or a finger of the player's hand:
    // scene objects then ignore presses.
    tez::Bool isMouseOn() const override;
    // Starts moving a placed device (the moving actor): the placement grid
    // offers it only the free mount points of its kind (offerMountPoints),
    // then the device does its own side (cGameDevice::setMoving); or ends
    // the moving with null.
    void setMovingActor(cGameDevice* _device) override;
    cGameDevice* getMovingActor() const override { return mMovingActor; }
    // A device still waiting for the place-device panel's answer gets the
    // panel's cancel: a bought one leaves the café unpaid, a moved one goes
    // back home. Whatever leaves the placing behind answers it first, so
    // that no device stays in the café neither paid nor taken back.
    void cancelPlacement();
    // The bar of the café's arranging, which the HUD keeps from its arrange
    // button's click until the café opens (regime 0) and then drops; null
    // while there is none.
    void setArrangeBar(tez::cView* _bar) { mArrangeBar.reset(_bar); }
    tez::cView* getArrangeBar() const { return mArrangeBar.get(); }

    // ---- Controls (null when not built) ---------------------------------
    tez::cTextAnimButton* getMenuButton() const { return mMenuButton; }
    cLevelDepButton* getRecipesButton() const { return mRecipesButton; }
    cLevelDepButton* getShopButton() const { return mShopButton; }
    cExperienceDependentButton* getPersonnelButton() const { return mPersonnelButton; }
    cLevelDepButton* getPhotoButton() const override { return mPhotoButton; }
    cLevelDepButton* getInventoryButton() const override { return mInventoryButton; }
    cLevelDepButton* getLotteryButton() const { return mLotteryButton; }
    cExperienceDependentButton* getExteriorShopButton() const { return mExteriorShopButton; }
    tez::cAnimButton* getDepotButton() const { return mDepotButton; }
    tez::cPicture* getDepotButtonBack() const { return mDepotButtonBack; }
    cExpandButton* getHideButton() const override { return mHideButton; }
    cLevelDepButton* getMoveButton() const override { return mMoveButton; }
    tSlidingPanel* getUpPanel() const { return mUpPanel; }
    tSlidingPanel* getRightPanel() const { return mRightPanel; }
    tSlidingPanel* getDownPanel() const { return mDownPanel; }
    cPausePanel* getPausePanel() const { return mPausePanel; }
    const tez::SoundPtr& getDayEndSound() const { return mDayEndSound; }
    const tez::String& getMusic() const { return mMusic; }

    // ---- Button callbacks ----------------------------------------------
    // Opens the game menu unless it is up; works during tutorial tips.
    static void onGameMenu(tez::cView* _sender);
    // Bound while the HUD is enabled: Escape acts like the menu button;
    // every key counts as handled.
    static tez::Bool onKeyPressed(tez::cView* _owner, const OIS::KeyEvent& _event);
    // With no tutorial tip up, or with the shop's own tip up (which then
    // counts as done): the modal shadow goes, a restyle waiting for its
    // answer is given up and the device shop slides in (the camera stays
    // still until it has gone).
    static void onShop(tez::cView* _sender);
    // With no tutorial tip up: a photo of the café counts for the quests
    // ("make_photo").
    static void onPhoto(tez::cView* _sender);
    // With no tutorial tip up: showDepot.
    static void onDepot(tez::cView* _sender);
    // A click below a locked button's level: the level number pulses.
    static void onLockedButton(tez::cView* _sender);

    // Enables or disables the recipes, exterior shop and personnel buttons.
    void enableWindowButtons(tez::Bool _enable);

protected:
    // Discards the menu button, releases the day-end sound, forgets the open
    // panels, leaves the flexible layout and lets go of the café it follows.
    ~cGameUI() override;

private:
    // Every device output with a product is set again with its own count,
    // so an empty one of an idle reloading device shows its marker.
    void showEmptyOutputs();

    // A button kept at its distance to the screen's edges "align" names
    // (screenMetrics::anchor), from its place in the layout.
    struct sAnchoredButton
    {
        tez::cControl* button;
        tez::cVector2 layoutPos;
        uint8_t align;
    };

    // Records each made button's layout place and corner.
    void anchorButtons();
    // The seven level-dependent buttons in eStatusButton order.
    std::array<cLevelDepButton*, STATUS_BUTTON_COUNT> statusButtons() const;
    // Every button isMouseOn asks about (null for one not made).
    std::vector<tez::cButtonPrototype*> hoverButtons() const;
    // The placement grid offers no place but, to a decoration that stands
    // on another device's flower, hinged or embed point, the free points of
    // its kind.
    void offerMountPoints(const cGameDevice& _device);
    // The café's day follows the regime: the expansion buttons show their
    // prices only while the café is closed and take clicks while it is open
    // or closed, not while devices are moved or placed; the open/closed
    // sign applies the regime to itself, the clock and the street light
    // (silently when the regime comes back from the save).
    void applyRegimeToCafeDay(tez::Int _regime, tez::Bool _restoring);
    // Every regime leaves no place offered on the placement grid; opening
    // the café and closing it for arranging hide the grid.
    void resetPlacementGrid(tez::Int _regime);
    // The visitors and staff come back, the moving ends, the HUD is usable,
    // the hand shows and the panels slide out (regime 0).
    void openCafe();
    // The day-end sound stops, the shadow goes, the moving ends and the
    // panels slide in (regime 8).
    void closeCafe();
    // Visitors and staff stop and the visitors hide; the buttons that open
    // windows over the café are disabled and the hand hides (regime 1).
    void startMovingDevices();
    // The moving of a device ends when one moves.
    void putMovingActorBack();
    // Starts the pause banner toward its destination (true) or its start.
    void slidePauseBanner(tez::Bool _towardDestination);
    // Marks a button with status 2 when _hasNew, else status 1 when shown.
    static void markNew(cLevelDepButton* _button, tez::Bool _hasNew);
    // The loaded "DayEndSound": created silent and looping, then the sound
    // manager re-applies its volumes.
    void createDayEndSound(const tez::String& _name);
    // The modal shadow's depth behind _panel: the panel's depth, or without
    // one the shadow's own.
    static tez::Float shadowDepth(cGamePanel* _panel);
    // The HUD takes input again with only _part (one of its views, however
    // deep) answering: the views between the HUD and _part are enabled, and
    // every other child of the HUD and of those views (but the menu button)
    // is held disabled until enableInterface.
    void enableOnly(tez::cView* _part);

    tez::cTextAnimButton* mMenuButton = nullptr;
    cLevelDepButton* mRecipesButton = nullptr;
    cLevelDepButton* mShopButton = nullptr;
    cExperienceDependentButton* mPersonnelButton = nullptr;
    cLevelDepButton* mPhotoButton = nullptr;
    cLevelDepButton* mInventoryButton = nullptr;
    cLevelDepButton* mLotteryButton = nullptr;
    cExperienceDependentButton* mExteriorShopButton = nullptr;
    tez::cAnimButton* mDepotButton = nullptr;
    cExpandButton* mHideButton = nullptr;
    cLevelDepButton* mMoveButton = nullptr;
    tSlidingPanel* mUpPanel = nullptr;
    tSlidingPanel* mRightPanel = nullptr;
    tSlidingPanel* mDownPanel = nullptr;
    tez::cPicture* mDepotButtonBack = nullptr;
    std::vector<sAnchoredButton> mAnchoredButtons;
    // The parts enableOnly disabled, until enableInterface.
    std::vector<tez::cView*> mHeldForTutorial;
    cGameDevice* mMovingActor = nullptr;
    tOwnedView<tez::cView> mArrangeBar;
    tOpenPanels mOpenPanels;
    tez::Bool mMenuMode = false;
    cPausePanel* mPausePanel = nullptr;
    tez::SoundPtr mDayEndSound;
    tez::String mMusic;
    // The café's fly-money prototype; payments pop up copies of it.
    tOwnedView<cFlyMoney> mFlyMoney;
};
