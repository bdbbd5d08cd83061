// The exterior shop: a strip of item boxes across the width of the screen
// that slides in from below and sells the café's facade elements. Every
// record of the game database's exterior list gets one box, made once at
// load; each refresh lists the records the café may buy now or later (not
// owned, shown in the shop, a first step or the upgrade of an owned one),
// locked ones with the level they need, available ones with their prices
// less the active discounts. Up to a page of boxes (8 full screen, 6 in a
// window) are centred; more start at the strip's origin and scroll by
// dragging the strip, by the mouse wheel (a box a notch) or with the scroll
// bar under the strip (cShopStripScroll). While the shop is shown the exterior view (cExteriorView) draws
// the facade above it; hovering a box previews its element there and shows
// a tip with its experience and description; the buy button opens the
// purchase confirmation (cConfirmDialog).
//
// Layout "game/ui/ExteriorShop.xml": the panel's attributes and "ExpString"
// (the tip's name, "{0}" for the experience), "Org" (the first box from the
// panel's top-left corner), "ShowPos", "HidePos" (the panel's slide),
// "BoxOffset" (from one box to the next; required), "DragOffset" (how far a
// press moves before it drags, default 5); the elements "ExitButton",
// "Scroll", "ScrollBack", "NoPicture", "NoText", "Tip" and "Item" (the box
// prototype, cExteriorShopItem); sub-pictures tagged "ShadowLeft" and
// "ShadowRight", kept at the screen's edges.
#pragma once

#include "Base/cFlexibleUiItem.h"
#include "Base/cGamePanel.h"
#include "Shop/cShopStripDrag.h"
#include "Shop/cShopStripLayout.h"
#include "Shop/cShopStripScroll.h"
#include "Shop/iExteriorShopOwner.h"
#include "utils/tezSingleton.h"

#include <OISMouse.h>
#include <vector>

namespace tez
{
    class cAnimButton;
    class cMultilineText;
    class cPicture;
    class cScrollBox;
}

class cConfirmDialog;
class cExteriorShopItem;
class cExteriorView;
class cTipPanel;

class cExteriorShop : public cGamePanel,
                      public tez::cSingleton<cExteriorShop>,
                      public cFlexibleUiItem,
                      public iExteriorShopOwner,
                      public iShopStripScroller
{
public:
    using tez::cSingleton<cExteriorShop>::getInstance;
    typedef std::vector<cExteriorShopItem*> tItemList;

    // The layout the constructor reads.
    static const char* const LAYOUT;
    // Boxes up to which the strip is centred instead of scrolled.
    static constexpr tez::Int VISIBLE_SLOTS_FULL_SCREEN = 8;
    static constexpr tez::Int VISIBLE_SLOTS_WINDOWED = 6;

    // The hidden shop under _parent (the café module): its controls, the
    // exterior view and the tip, then its layout with a box for every
    // exterior record, and the purchase confirmation. A second one raises
    // "Object already exist.".
    cExteriorShop(tez::cView* _parent, cWidgetKit& _kit);

    // The picture's step; a preview ends once the pointer has left its box;
    // then, while the pointer is held on the shop, the drag: a press that
    // has moved DragOffset or more scrolls the strip by the pointer's x
    // movement, within 0 and the strip's overflow.
    void process() override;
    // The panel's layout, the controls' elements and attributes, a box per
    // exterior record, then the layout for the current screen.
    void loadXML(tez::iXml* _xml) override;
    // The panel's event, then the boxes are refreshed and placed; no drag.
    void showed() override;
    // The panel's event; then, when the shop had shown (not for the hide of
    // its making), the HUD takes input again.
    void hid() override;
    // The view's events, then the mouse handlers are bound (unbound).
    void enabled() override;
    void disabled() override;
    // Always enabled at the end of the show; joins the HUD's open panels.
    void showAnimated(tez::Bool _enableAfter) override;
    // The slide out, then every pointing arrow goes.
    void hideAnimated() override;
    // Slides between the hide and the show position; no fade, no hop.
    void transform(tez::Float _k) override;
    // After a show the exterior view appears; after a hide it goes, and the
    // HUD, the scene, visitors and staff and the camera scroll work again.
    void endTransform(tez::Bool _shown) override;
    // Hides at once (the HUD closing its panels): the tip slides out, the
    // end of a hide runs and the HUD takes input again.
    void close() override;
    // The panel spans the screen's width; the shadows keep to the screen's
    // edges; the page size follows the full-screen setting; the boxes are
    // placed again.
    void updateLayout(const tez::cVector2& _screenSize) override;

    // The shop's window is visible.
    tez::Bool isShown() const;

    // Drops expired discounts, lets every box decide whether it is listed,
    // refreshes the exterior view, places the listed boxes, shows the scroll
    // indicator while they overflow the screen and the empty picture and
    // text while there are none. The log tells how many boxes are listed.
    void updateContent() override;
    // Places the listed boxes: up to a page of them centred on the screen,
    // more from the origin less the scroll offset; the scroll bar follows
    // the offset.
    void updatePos();
    // The strip at _offset, within 0 and its overflow, its boxes placed.
    void scrollTo(tez::Float _offset);
    // The scroll bar or the wheel moved the strip: the preview and its tip
    // go, the strip follows.
    void scrollStripTo(tez::Float _offset) override;
    // The log's line on where the strip stands: "Exterior shop: " _what
    // " to " the offset " of " the overflow.
    void logScrolled(const char* _what) const override;
    // The box of the exterior named _id, first in list order; null when no
    // box carries it.
    cExteriorShopItem* findItem(const tez::String& _id) const;
    // Opens the shop and scrolls so that the box of _id is in view (the
    // strip stays at its start when the box is among the first page).
    void scrollToItem(const tez::String& _id);
    // A hovered box's tip (its experience and description) and the preview
    // of its element in the exterior view.
    void showItemTip(cExteriorShopItem* _item) override;
    // The previewed box is no longer pointed at: the tip slides out and the
    // exterior view shows the café's facade again.
    void hideItemTip() override;
    // The box whose element the facade previews; null when none.
    cExteriorShopItem* getPreviewItem() const override { return mPreviewItem; }
    // A box's buy button: when the running café may buy the record (its
    // discounted price held, see exteriorOffer), the confirmation is filled
    // with it, its reward set to fly from the element on the facade (from
    // the box for a crystal price), and it slides in while the shop takes
    // no input; otherwise the refusal is logged.
    void offerPurchase(cExteriorShopItem* _item) override;
    // The shop is enabled again.
    void takeInputAgain() override;

    // The HUD's exterior-shop button: with no tutorial tip up, the HUD's
    // window buttons, the expansion spots and the camera scroll stop and the
    // shop slides in.
    static void onExteriorShopButton(tez::cView* _sender);
    // The close button's click: the shop slides out.
    static void onExitButton(tez::cView* _sender);
    // Mouse handlers while enabled; each consumes its event. A press hides
    // the tip and, over an overflowing strip (off its scroll bar), may start
    // a drag; a release ends it (the log tells where the strip stopped). A
    // move with a wheel step scrolls an overflowing strip by a box, towards
    // its start for a step up, towards its end for a step down.
    static tez::Bool onMousePressed(tez::cView* _owner, const OIS::MouseEvent& _event, OIS::MouseButtonID _button);
    static tez::Bool onMouseReleased(tez::cView* _owner, const OIS::MouseEvent& _event, OIS::MouseButtonID _button);
    static tez::Bool onMouseMoved(tez::cView* _owner, const OIS::MouseEvent& _event);

    // Boxes up to which the strip is centred, for a full-screen or a
    // windowed game.
    static tez::Int visibleSlots(tez::Bool _fullScreen);

    const tItemList& getItems() const { return mItems; }
    tez::Int getListedCount() const { return mListedCount; }
    tez::Float getScrollOffset() const { return mScrollOffset; }
    tez::Float getBoxOffset() const { return mBoxOffset; }
    tez::Float getDragOffset() const { return mDrag.getDragOffset(); }
    const tez::cVector2& getOrigin() const { return mOrigin; }
    tez::Int getVisibleSlots() const { return mVisibleSlots; }
    tez::Bool isDragging() const { return mDrag.isDragging(); }
    tez::Bool isPressed() const { return mDrag.isPressed(); }
    const tez::String& getExpString() const { return mExpString; }
    tez::cAnimButton* getExitButton() const { return mExitButton; }
    cTipPanel* getTip() const { return mTip; }
    tez::cScrollBox* getScroll() const { return mScroll.getBar(); }
    tez::cPicture* getNoPicture() const { return mNoPicture; }
    tez::cMultilineText* getNoText() const { return mNoText; }
    cExteriorView* getExteriorView() const { return mExteriorView; }
    cConfirmDialog* getConfirmDialog() const { return mConfirmDialog; }

protected:
    // Discards the confirmation and the exterior view and leaves the
    // flexible-layout manager; the boxes go with the view tree.
    ~cExteriorShop() override;

private:
    // The farthest the strip scrolls: the listed boxes' width less the
    // screen width.
    tez::Float scrollLimit() const;
    // The pointer is on the panel, or the exit button is hovered or pressed.
    tez::Bool isPointerOver() const;
    // The boxes for every exterior record, from the prototype.
    void createItems(tez::iXml* _prototype);

    tItemList mItems;
    tez::Int mListedCount = 0;
    tez::cAnimButton* mExitButton = nullptr;
    tez::cVector2 mOrigin;
    tez::Float mBoxOffset = 0;
    tez::Float mScrollOffset = 0;
    cShopStripLayout mLayout;
    cShopStripDrag mDrag;
    cTipPanel* mTip = nullptr;
    cExteriorShopItem* mPreviewItem = nullptr;
    cShopStripScroll mScroll;
    tez::cPicture* mNoPicture = nullptr;
    tez::cMultilineText* mNoText = nullptr;
    cExteriorView* mExteriorView = nullptr;
    cConfirmDialog* mConfirmDialog = nullptr;
    tez::String mExpString;
    // Shown since its last hide.
    tez::Bool mShown = false;
    tez::Int mVisibleSlots = VISIBLE_SLOTS_WINDOWED;
};
