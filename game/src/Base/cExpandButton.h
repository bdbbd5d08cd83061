// The HUD's hide button: a level-dependent button that expands or collapses
// the HUD's button group (sliding the HUD's panels in or out) and keeps itself
// to the left of the photo, inventory and move buttons while they are shown.
// It looks like "ExpandState" while expanded and like "CollapseState" while
// collapsed. It starts expanded.
//
// Layout: the level-dependent button's, the children "ExpandState" and
// "CollapseState" (stored states: Picture, Size) and the places "PosMenu"
// (home), "PosPhoto", "PosInventory", "PosMove" (x limits while those buttons
// show) and "PosLoop" (kept, unused). The places are the layout's, kept at
// their distance to the screen's top-right corner.
#pragma once

#include "cLevelDepButton.h"
#include "Data/cStoredState.h"
#include "iHideButton.h"
#include "utils/tezVector2.h"

class iTutorialGate;

class cExpandButton : public cLevelDepButton, public iHideButton
{
public:
    // Places itself by _kit's screen and slides _kit's HUD button host.
    cExpandButton(tez::cView* _parent, cWidgetKit& _kit);

    // The level-dependent button's layout, the two states and the places;
    // then expanded, and placed.
    void loadXML(tez::iXml* _xml) override;
    // The press; then, unless a tip of its tutorial is up, switchExpanded.
    void clicked() override;
    // The level-dependent status, then the button is re-placed.
    void setStatus(tez::Int _status) override;

    // Gives the button _state's picture and size.
    void setState(const cStoredState& _state);
    // The look of the expanded or collapsed state (a state the layout left
    // without a picture keeps the button's look), then the place: PosMenu,
    // moved left to the x of PosPhoto, PosInventory and PosMove for each of
    // those HUD buttons that is shown (status other than 0), at its distance
    // to the screen's top-right corner.
    void update() override;
    // Expands a collapsed group or collapses an expanded one: re-placed, and
    // the HUD slides its panels.
    void switchExpanded();
    // Takes the expanded (true) or collapsed look of panels the HUD slid by
    // itself, so that the next click slides them the other way.
    void setExpanded(tez::Bool _expanded);

    // The tutorial whose tips keep the group as it is; it outlives the
    // button. None until the owner hands it.
    void setTutorial(const iTutorialGate* _tutorial) { mTutorial = _tutorial; }

    tez::Bool isExpanded() const { return mExpanded; }
    const tez::cVector2& getPosMenu() const { return mPosMenu; }
    const tez::cVector2& getPosPhoto() const { return mPosPhoto; }
    const tez::cVector2& getPosLoop() const { return mPosLoop; }
    const tez::cVector2& getPosMove() const { return mPosMove; }
    const tez::cVector2& getPosInventory() const { return mPosInventory; }

protected:
    ~cExpandButton() override = default;

private:
    cStoredState mExpandState;
    cStoredState mCollapseState;
    const iTutorialGate* mTutorial = nullptr;
    tez::Bool mExpanded = true;
    tez::cVector2 mPosMenu;
    tez::cVector2 mPosPhoto;
    tez::cVector2 mPosLoop;
    tez::cVector2 mPosMove;
    tez::cVector2 mPosInventory;
};
