// The waiter's serving-table list: the window that lists the orders standing
// on the current serving table, one box (cTableBox) per order, top to bottom
// in the table's order list. From it the player takes a cooked order into the
// hand, throws an order away with its box's delete button, or clears a
// spoilt order by clicking its box. The serving table anchors the window at
// itself and shows it when the player clicks the table; a press anywhere
// outside the window closes it, and so does a release once no box is left.
//
// Boxes stand "BoxOffset" apart from "Org" (relative to the window's top-left
// corner) down; only "VisHeight" of them is meant to be seen. When they do
// not all fit, the scroll indicator "VerticalScroll" (with the picture tagged
// "ScrollBack") shows how far the mouse wheel has scrolled them up.
//
// Layout "game/ui/oficianttablelist.xml", after the tip's attributes: the
// children "ExitButton" (its click hides the window), "Mask" (the window's
// picture) and "VerticalScroll"; the attributes "Org", "BoxOffset",
// "VisHeight" and "UnknownName" (the name of an order made of a loose
// product); and the element "Template", the layout every box is made from
// (cTableBox). The file's order-model maps are read by cOrderModels.
#pragma once

#include "Base/cTipBase.h"
#include "Game/scene/iServingTableList.h"
#include "utils/tezSingleton.h"

#include <OISMouse.h>
#include <vector>

namespace tez
{
    class cAnimButton;
}

class cBoxScroll;
class cCafeVisit;
class cTableBox;

class cOficiantTableList : public cTipBase,
                           public tez::cSingleton<cOficiantTableList>,
                           public iServingTableList
{
public:
    static const char* const kLayout;
    // The element of kLayout every box reads.
    static const char* const kTemplate;
    // The tag of the picture shown and hidden with the scroll indicator.
    static const char* const kScrollBackTag;
    // How far above the list a product put on the table flies.
    static constexpr tez::Float kFlightDepthAbove = 100.0f;

    // A hidden window of _visit under _parent (the café module) with its
    // exit button, mask and scroll indicator, loaded from kLayout. A second
    // one raises "Object already exist.".
    cOficiantTableList(tez::cView* _parent, cWidgetKit& _kit, cCafeVisit& _visit);

    // The tip's step; then, while a press inside the window is held, the
    // scroll indicator follows whether the boxes fit, the boxes and their
    // delete buttons under the pointer hover and the boxes are placed; then
    // every box is redrawn.
    void process() override;
    // The tip's attributes; the children "ExitButton", "Mask" and
    // "VerticalScroll" when present; "Org", "BoxOffset", "VisHeight" and
    // "UnknownName" (an absent one keeps its value).
    void loadXML(tez::iXml* _xml) override;
    // The picture's show with the tip's delay restarted; the window enables
    // itself, rebuilds its boxes and scrolls back to the top.
    void showed() override;
    // The picture's hide; the window stops listening to the mouse and, when
    // it was open, gives the HUD and the scene back to the player.
    void hid() override;
    // The view's events; while enabled the window listens to mouse presses,
    // releases and the wheel.
    void enabled() override;
    void disabled() override;
    // The end of a hide gives the HUD and the scene back to the player; the
    // end of a show puts the scroll indicator at the top.
    void endTransform(tez::Bool _shown) override;
    // Places the window at its anchor, then the boxes inside it from Org,
    // scrolled up by the scroll offset; only the boxes wholly inside
    // VisHeight show.
    void updatePos() override;

    // Discards every box and makes one per order of the current serving table
    // from kTemplate (none without a table); shows the scroll indicator when
    // they do not fit (at the top when it was hidden), hides it and scrolls
    // back when they do; places them.
    void updateContent() override;
    // Scroll offset 0 and the scroll indicator at its top.
    void scrollToTop() override;
    // The face (iServingTableList): the anchor (null: none), placed and
    // shown with the transform (enabled at its end), shown, no transform
    // running.
    void anchorAt(iScreenAnchor* _table) override;
    void open() override;
    tez::Bool isShown() const override;
    tez::Bool isSettled() const override;
    // The window's centre; its depth plus kFlightDepthAbove.
    tez::cVector2 getFlightTarget() const override;
    tez::Float getFlightDepth() const override;
    // One wheel step: < 0 scrolls the boxes up by BoxOffset, > 0 down, 0
    // nothing. Only while the scroll indicator is visible and with more than
    // two boxes; the offset is kept within 0 and the boxes' overflow, which
    // the indicator then shows. With one or two boxes that do not fit the
    // offset changes unclamped and the boxes move at the next placing.
    void scroll(tez::Int _wheelStep);

    // Whether a click is meant for the window: the pointer inside its
    // rectangle (edges included), the exit button hovered or pressed, or a
    // finger of the hand being moved.
    tez::Bool isUnderCursor() const override;
    // Whether every box fits in VisHeight.
    tez::Bool fitsAll() const;

    // The mouse handlers; each answers true. A press outside the window
    // hides it, inside holds it; a release lets go and hides a window
    // without boxes; a move with a wheel step scrolls.
    static tez::Bool mousePressed(tez::cView* _owner, const OIS::MouseEvent& _event, OIS::MouseButtonID _id);
    static tez::Bool mouseReleased(tez::cView* _owner, const OIS::MouseEvent& _event, OIS::MouseButtonID _id);
    static tez::Bool mouseMoved(tez::cView* _owner, const OIS::MouseEvent& _event);

    const std::vector<cTableBox*>& getBoxes() const { return mBoxes; }
    tez::cAnimButton* getExitButton() const { return mExitButton; }
    tez::cPicture* getMask() const { return mMask; }
    cBoxScroll* getVerticalScroll() const { return mVerticalScroll; }
    const tez::cVector2& getOrg() const { return mOrg; }
    tez::Float getBoxOffset() const { return mBoxOffset; }
    tez::Float getScrollOffset() const { return mScrollOffset; }
    tez::Float getVisHeight() const { return mVisHeight; }
    tez::Bool isPressed() const { return mPressed; }
    const tez::UTFString& getUnknownName() const { return mUnknownName; }

protected:
    // Stops listening to the mouse; the boxes go with the children.
    ~cOficiantTableList() override;

private:
    // The exit button's click.
    static void onExit(tez::cView* _sender);
    // The HUD and the scene back to the player, when the window was open;
    // not while the in-game menu is up (it hides the window and keeps the
    // café stopped behind itself).
    void giveCafeBack() const;
    // Shows or hides the scroll indicator and the picture tagged
    // kScrollBackTag together.
    void setScrollVisible(tez::Bool _visible);
    void bindMouse(tez::Bool _bound);

    cCafeVisit& mVisit;
    std::vector<cTableBox*> mBoxes;
    tez::cAnimButton* mExitButton;
    tez::cPicture* mMask;
    cBoxScroll* mVerticalScroll;
    tez::cVector2 mOrg;
    tez::Float mBoxOffset = 0;
    tez::Float mScrollOffset = 0;
    tez::Float mVisHeight = 20.0f;
    tez::Bool mPressed = false;
    tez::UTFString mUnknownName;
    // From a show to the next hide: a hide of a window that was not open (a
    // repeated event, the discard at teardown) gives nothing back.
    tez::Bool mOpen = false;
};
