// The device shop: a strip of item boxes across the whole width of the
// screen that slides in from below, with four group tabs (machines,
// furniture, decoration, exterior), a close button, a scroll indicator and
// an empty-group picture and text. Every record of the game database's
// device list with a market group gets one box (cAMachineBox), made once
// at load ("icecream_case1" excepted); each refresh lets the boxes of the
// current group decide whether they are offered, then lays out the offered
// ones: up to a page of them (8 full screen, 6 in a window) centred, more
// from the strip's origin, scrolled by dragging the strip, by the mouse
// wheel (a box a notch) or with the scroll bar under the strip (its knob
// dragged, or a press on its track, which brings the knob there). While the
// shop is enabled
// it takes every mouse press, release and move; a press outside it closes
// it. The end of its hide puts the HUD back into the closed-café arranging
// regime unless a purchase asked to keep the regime it set.
//
// Layout "game/ui/gamedevicemarket.xml": the panel's attributes; the
// elements "ExitButton", "Scroll", "ScrollBack", "NoPicture", "NoText",
// "AutomGroup", "FurnitureGroup", "OrnamentGroup", "ExterierGroup" (the
// tabs, cGroupButton) and "AMachineBox" (the box prototype, cDeviceBox);
// the attributes "Org" (where the strip starts, from the panel's top-left
// corner), "ShowPos" and "HidePos" (the panel's slide), "BoxOffset" (from
// one box to the next), "DragOffset" (how far a press moves before it
// drags, default 5); sub-pictures tagged "ShadowLeft" and "ShadowRight",
// kept at the screen's edges.
#pragma once

#include "Base/cFlexibleUiItem.h"
#include "Base/cGamePanel.h"
#include "Shop/cShopStripDrag.h"
#include "Shop/cShopStripLayout.h"
#include "Shop/cShopStripScroll.h"
#include "Shop/iShopStrip.h"
#include "utils/tezSingleton.h"

#include <OISMouse.h>
#include <array>
#include <vector>

namespace tez
{
    class cAnimButton;
    class cMultilineText;
    class cPicture;
    class cScrollBox;
}

class cDeviceBox;
class cDeviceMarketTip;
class cGroupButton;
class iShopCafe;

class cGameDeviceMarket : public cGamePanel,
                          public tez::cSingleton<cGameDeviceMarket>,
                          public cFlexibleUiItem,
                          public iShopStrip,
                          public iShopStripScroller
{
public:
    typedef std::vector<cDeviceBox*> tBoxList;

    // The layout the constructor reads.
    static const char* const LAYOUT;
    // The record that never gets a box.
    static const char* const SKIPPED_DEVICE;
    // The market groups: machines, furniture, decoration, exterior.
    static constexpr tez::UInt GROUPS = 4;
    // Boxes up to which the strip is centred instead of scrolled.
    static constexpr tez::UInt BOXES_PER_PAGE_FULL_SCREEN = 8;
    static constexpr tez::UInt BOXES_PER_PAGE_WINDOWED = 6;
    // The tab elements, by group.
    static const std::array<const char*, GROUPS> GROUP_ELEMENTS;

    // The hidden shop under _parent (the café module): its controls and
    // tabs, then its layout with a box for every record of a market group,
    // the first group selected. A second one raises "Object already
    // exist.".
    cGameDeviceMarket(tez::cView* _parent, cWidgetKit& _kit);

    // The picture's step; then the drag: a press that has moved DragOffset
    // or more scrolls the strip by the pointer's x movement, within 0 and
    // the strip's overflow. Was-dragging keeps the drag as it stood at the
    // start of the frame.
    void process() override;
    // The panel's layout, the controls' elements and attributes, then a box
    // per record (see above), the tabs' markers, the first group current
    // with its boxes hidden until the shop shows (no café is asked: no "new"
    // mark is taken, no arrow removed) and the layout for the current
    // screen.
    void loadXML(tez::iXml* _xml) override;
    // The panel's event; then the shop opens on the first group holding a
    // record marked new, scrolled so that its box is in view, else on the
    // current group where it was left; no drag, no tip.
    void showed() override;
    // The panel's event; then, when the shop had shown (not for the hide of
    // its making), the arrows go, the current tip hides and the camera
    // scroll works again.
    void hid() override;
    // The view's events, then the mouse handlers are bound (unbound).
    void enabled() override;
    void disabled() override;
    // Always enabled at the end of the show; joins the HUD's open panels and
    // hides the exterior shop when it shows.
    void showAnimated(tez::Bool _enableAfter) override;
    // Slides between the hide and the show position; no fade, no hop.
    void transform(tez::Float _k) override;
    // After a show the keep-regime flag clears; after a hide (which the log
    // tells) the HUD goes back to regime 8 unless the flag is set, and the
    // camera scroll works again.
    void endTransform(tez::Bool _shown) override;
    // The panel spans the screen's width; the shadows keep to the screen's
    // edges; the page size follows the full-screen setting; the boxes are
    // placed again.
    void updateLayout(const tez::cVector2& _screenSize) override;

    // The shop's window is visible.
    tez::Bool isShown() const;
    // The shop is sliding, or the pointer is on the panel, on the HUD's
    // game-menu button, on one of the tabs, or the close button is hovered
    // or pressed.
    tez::Bool isMouseOver() const;

    // Drops expired discounts, lets every box of the current group decide
    // for the running café (cShopCafe) whether it is shown, lays the shown
    // ones out, shows the scroll indicator while they overflow the screen
    // and the empty picture and text while there are none. The log tells
    // how many boxes the group shows.
    void updateContent();
    // The same for the café _cafe.
    void updateContent(iShopCafe& _cafe);
    // Each tab's marker shows while a record of its group is marked new; the
    // current group's tab is active, the others normal.
    void updateGroupButtons();
    // Places the shown boxes of the current group: up to a page of them
    // centred on the screen, more from the origin less the scroll offset;
    // the scroll indicator follows the offset.
    void updatePos();
    // Switches to group _group (0 to 3) with the strip at its start; nothing
    // when it is current already, unless _force.
    void selectGroup(tez::UInt _group, tez::Bool _force);
    // Shows the shop on the group that holds the record named _device,
    // scrolled so that its box is in view (at the start when the box is
    // among the first page of its group).
    void scrollToDevice(const tez::String& _device);
    // The box of the record named _device, searched in groups 0 to 3;
    // null when no box carries it.
    cDeviceBox* findDeviceBox(const tez::String& _device) const;
    // Scrolls the strip to _offset, kept within 0 and the strip's overflow,
    // and places the boxes there.
    void scrollTo(tez::Float _offset);
    // Forgets the current tip when it is _tip.
    void onTipHid(cDeviceMarketTip* _tip) override;
    // The tip that is up: set by a box tip when it shows.
    void setCurrentTip(cDeviceMarketTip* _tip) override { mCurrentTip = _tip; }

    // A tab's click: switches to its group unless it is active or locked.
    static void onGroupButton(tez::cView* _sender);
    // The close button's click, also a press outside the shop: the shop
    // slides out (the HUD goes back to regime 8), and the HUD's shop button
    // is flagged while the café has new devices.
    static void onExitButton(tez::cView* _sender);
    // Mouse handlers while enabled; each consumes its event. A press hides
    // the current tip; outside the shop it closes the shop, inside an
    // overflowing strip (off its scroll bar) it may start a drag. A release
    // ends the drag (the log tells where the strip stopped). A move with a
    // wheel step scrolls an overflowing strip by a box, towards its start
    // for a step up, towards its end for a step down, and hides the tip.
    static tez::Bool onMousePressed(tez::cView* _owner, const OIS::MouseEvent& _event, OIS::MouseButtonID _button);
    static tez::Bool onMouseReleased(tez::cView* _owner, const OIS::MouseEvent& _event, OIS::MouseButtonID _button);
    static tez::Bool onMouseMoved(tez::cView* _owner, const OIS::MouseEvent& _event);

    // Boxes up to which the strip is centred, for a full-screen or a
    // windowed game.
    static tez::UInt boxesPerPage(tez::Bool _fullScreen);

    // Set by a purchase, so that the end of the hide keeps the HUD in the
    // regime the purchase chose; the close button clears it.
    void setKeepRegime(tez::Bool _keep) override { mKeepRegime = _keep; }
    tez::Bool getKeepRegime() const { return mKeepRegime; }
    cDeviceMarketTip* getCurrentTip() const override { return mCurrentTip; }
    // The strip was being dragged at the start of this frame.
    tez::Bool wasDragging() const override { return mWasDragging; }
    tez::Bool isDragging() const { return mDrag.isDragging(); }
    tez::Bool isPressed() const override { return mDrag.isPressed(); }
    tez::UInt getCurrentGroup() const { return mCurrentGroup; }
    const tBoxList& getGroup(tez::UInt _group) const { return mGroups.at(_group); }
    const tBoxList& getCurrentList() const { return mCurrentList; }
    tez::Int getVisibleCount() const { return mVisibleCount; }
    tez::Float getScrollOffset() const { return mScrollOffset; }
    tez::Float getBoxOffset() const { return mBoxOffset; }
    tez::Float getDragOffset() const { return mDrag.getDragOffset(); }
    const tez::cVector2& getOrigin() const { return mOrigin; }
    const tez::cVector2& getShowPos() const { return mLayout.getShowPos(); }
    const tez::cVector2& getHidePos() const { return mLayout.getHidePos(); }
    tez::UInt getBoxesPerPage() const { return mBoxesPerPage; }
    tez::cAnimButton* getExitButton() const { return mExitButton; }
    cGroupButton* getGroupButton(tez::UInt _group) const { return mGroupButtons.at(_group); }
    tez::cScrollBox* getScroll() const { return mScroll.getBar(); }
    tez::cPicture* getNoPicture() const { return mNoPicture; }
    tez::cMultilineText* getNoText() const { return mNoText; }

protected:
    // Leaves the flexible-layout manager; the boxes and tabs go with the
    // view tree.
    ~cGameDeviceMarket() override;

private:
    // The boxes for every record of a market group, from the prototype.
    void createBoxes(tez::iXml* _prototype);
    // Current group := _group with its list, the strip at its start, the
    // boxes refreshed and the tip gone.
    void switchGroup(tez::UInt _group);
    // Hides, disables and forgets the current tip.
    void dropTip();
    // The farthest the strip scrolls: the shown boxes' width less the screen width.
    tez::Float scrollLimit() const;
    // The scroll bar moved the strip: the tip goes, the strip follows.
    void scrollStripTo(tez::Float _offset) override;
    // The log's line on where the strip stands: "Device shop: " _what " to "
    // the offset " of " the overflow.
    void logScrolled(const char* _what) const override;

    std::array<tBoxList, GROUPS> mGroups;
    tBoxList mCurrentList;
    tez::Int mVisibleCount = 0;
    tez::cAnimButton* mExitButton = nullptr;
    tez::cVector2 mOrigin;
    tez::Float mBoxOffset = 0;
    tez::Float mScrollOffset = 0;
    tez::UInt mCurrentGroup = 0;
    tez::Bool mKeepRegime = false;
    // Shown since its last hide.
    tez::Bool mShown = false;
    cShopStripLayout mLayout;
    cShopStripDrag mDrag;
    tez::Bool mWasDragging = false;
    cDeviceMarketTip* mCurrentTip = nullptr;
    std::array<cGroupButton*, GROUPS> mGroupButtons{};
    cShopStripScroll mScroll;
    tez::cPicture* mNoPicture = nullptr;
    tez::cMultilineText* mNoText = nullptr;
    tez::UInt mBoxesPerPage = BOXES_PER_PAGE_WINDOWED;
};
