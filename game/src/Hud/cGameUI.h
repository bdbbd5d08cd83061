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
// The HUD view owns the HUD's parts, each handed to its users: the
// modal-panel host every window relies on (cHudPanelHost, iGameHud), the
// button host (cHudButtonHost, iHudButtonHost) and the section of the café
// save with its level-dependent buttons (cHudButtonSave), the follower of the
// café's regime (cHudRegimeFollower), the moving of devices
// (cHudDeviceMover), the café's view of the HUD (cCafeHudLink, iCafeHud) and
// the tutorial's (cHudTutorialLink, iTutorialHud). Windows reach the HUD
// through those interfaces and never include this header.
#pragma once

#include "Base/cExpandButton.h"
#include "Base/cFlexibleUiItem.h"
#include "Base/cUnion.h"
#include "Base/cWidgetKit.h"
#include "Game/ui/cNoCafeWindows.h"
#include "Hud/cCafeHudLink.h"
#include "Hud/cHudButtonHost.h"
#include "Hud/cHudButtonSave.h"
#include "Hud/cHudDeviceMover.h"
#include "Hud/cHudPanelHost.h"
#include "Hud/cHudRegimeFollower.h"
#include "Hud/cHudTutorialLink.h"
#include "Hud/iHudView.h"

#include <OISKeyboard.h>

#include <cstdint>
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
class cGameProfile;
class cPausePanel;

class cGameUI : public cUnion, public cFlexibleUiItem, public iHudView
{
public:
    typedef tHidenUI<tez::cPicture> tSlidingPanel;

    // The layout the constructor reads.
    static const char* const LAYOUT;
    // The tutorial tip that points at the shop button.
    static const char* const TIP_CLICK_SHOP;

    // In the initial regime: builds every control and the HUD's parts,
    // reads LAYOUT (a layout that cannot be read is logged and leaves the
    // controls hidden), then shows the three carrier panels with their own
    // picture transparent and sets the buttons' callbacks and required
    // levels. A second HUD throws "Object already exist.".
    cGameUI(tez::cView* _parent, cWidgetKit& _kit);

    // _cafe's HUD becomes the café link and its regime is followed, until
    // either goes.
    void attachCafe(cGameProfile& _cafe);
    // The café's windows, which the shop and depot buttons open and the
    // device moving answers; none until the visit hands them.
    void setWindows(iCafeWindows& _windows);
    // The tutorial whose tips keep the hide button from sliding the panels;
    // it outlives the HUD. None until the visit hands it.
    void setTutorial(const iTutorialGate& _tutorial) { mHideButton->setTutorial(&_tutorial); }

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

    // ---- The HUD's parts ---------------------------------------------------
    cHudPanelHost& getPanelHost() { return mPanelHost; }
    cHudButtonHost& getButtonHost() { return mButtons; }
    cHudButtonSave& getButtonSave() { return mButtonSave; }
    cHudRegimeFollower& getRegime() { return mRegime; }
    cHudDeviceMover& getDeviceMover() { return mMover; }
    cCafeHudLink& getCafeHud() { return mCafeHud; }
    cHudTutorialLink& getTutorialHud() { return mTutorialHud; }

    // ---- What the parts ask of the view ----------------------------------
    tez::cView& getView() override { return *this; }
    // Slides the three carrier panels in (true) or out (false); the hide
    // button takes the matching look.
    void onHide(tez::Bool _show) override;
    // True while the pointer hovers or presses one of the HUD's buttons (the
    // lottery button aside, the quest column's included), the money, level
    // or experience counter's tip area or a finger of the player's hand:
    // scene objects then ignore presses.
    tez::Bool isMouseOn() const override;
    // The HUD takes input again with only _part (one of its views, however
    // deep) answering: the views between the HUD and _part are enabled, and
    // every other child of the HUD and of those views (but the menu button)
    // is held disabled until releaseHeldParts.
    void enableOnly(tez::cView* _part) override;
    // Enables again the parts enableOnly held disabled.
    void releaseHeldParts() override;
    // Opens the depot window: the HUD is taken from the player, the scene
    // stops, the depot hides its no-goods tip and shows animated. Without a
    // depot window only a line is logged.
    void showDepot();

    // ---- Controls (null when not built) ---------------------------------
    tez::cTextAnimButton* getMenuButton() const override { return mMenuButton; }
    cLevelDepButton* getRecipesButton() const override { return mRecipesButton; }
    cLevelDepButton* getShopButton() const override { return mShopButton; }
    cExperienceDependentButton* getPersonnelButton() const override { return mPersonnelButton; }
    cLevelDepButton* getPhotoButton() const override { return mPhotoButton; }
    cLevelDepButton* getInventoryButton() const override { return mInventoryButton; }
    cLevelDepButton* getLotteryButton() const override { return mLotteryButton; }
    cExperienceDependentButton* getExteriorShopButton() const override { return mExteriorShopButton; }
    tez::cAnimButton* getDepotButton() const override { return mDepotButton; }
    tez::cPicture* getDepotButtonBack() const override { return mDepotButtonBack; }
    cExpandButton* getHideButton() const override { return mHideButton; }
    cLevelDepButton* getMoveButton() const override { return mMoveButton; }
    tSlidingPanel* getUpPanel() const { return mUpPanel; }
    tSlidingPanel* getRightPanel() const { return mRightPanel; }
    tSlidingPanel* getDownPanel() const { return mDownPanel; }
    cPausePanel* getPausePanel() const override { return mPausePanel; }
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
    // With no tutorial tip up: showDepot of the published HUD.
    static void onDepot(tez::cView* _sender);
    // A click below a locked button's level: the level number pulses.
    static void onLockedButton(tez::cView* _sender);

protected:
    // Discards the menu button and lets go of the café it follows.
    ~cGameUI() override;

private:
    // A button kept at its distance to the screen's edges "align" names
    // (cScreenMetrics::anchor), from its place in the layout.
    struct sAnchoredButton
    {
        tez::cControl* button;
        tez::cVector2 layoutPos;
        uint8_t align;
    };

    // Records each made button's layout place and corner.
    void anchorButtons();
    // Every button isMouseOn asks about (null for one not made).
    std::vector<tez::cButtonPrototype*> hoverButtons() const;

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
    // The parts enableOnly disabled, until releaseHeldParts.
    std::vector<tez::cView*> mHeldForTutorial;
    cPausePanel* mPausePanel = nullptr;
    tez::String mMusic;
    cNoCafeWindows mNoWindows;
    iCafeWindows* mWindows = &mNoWindows;

    // The parts, each handed the ones it serves or asks (references to
    // parts built later are used only once all are built).
    cHudButtonHost mButtons{*this};
    tWidgetKitPlug<iHudButtonHost> mButtonsPlug{kit(), mButtons};
    cHudButtonSave mButtonSave{mButtons};
    cHudDeviceMover mMover;
    cHudPanelHost mPanelHost{*this, mButtons, mRegime, mMover};
    tWidgetKitPlug<iPanelHost> mPanelHostPlug{kit(), mPanelHost};
    cHudRegimeFollower mRegime{*this, mPanelHost, mButtons, mMover};
    cCafeHudLink mCafeHud{*this, kit(), mButtonSave, mMover};
    cHudTutorialLink mTutorialHud{*this, mPanelHost};
};
