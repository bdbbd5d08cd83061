// Where a shop's strip panel stands on the screen: it spans the screen's
// width, slides between a hide and a show position that keep their
// distance to the screen's bottom, and keeps its sub-pictures tagged
// "ShadowLeft" and "ShadowRight" at the screen's edges. The shop owns one
// and hands it its panel.
#pragma once

#include "utils/tezTypes.h"
#include "utils/tezVector2.h"

namespace tez
{
    class iXml;
}

class cGamePanel;

class cShopStripLayout
{
public:
    // The panel's "ShowPos" and "HidePos" (on the UI's resolution) and its
    // shadows' distances to the resolution's edges; the panel's layout is
    // loaded already.
    void load(tez::iXml* _xml, const cGamePanel& _panel);
    // The panel spans _screenSize's width; the slide's ends are centred and
    // anchored to the bottom; the panel stands at the show end while it is
    // shown and not hiding, else at the hide end; the shadows keep to the
    // screen's edges.
    void apply(cGamePanel& _panel, const tez::cVector2& _screenSize);
    // The point _k (0 hidden, 1 shown) along the slide.
    tez::cVector2 slide(tez::Float _k) const;

    const tez::cVector2& getShowPos() const { return mShowPos; }
    const tez::cVector2& getHidePos() const { return mHidePos; }

    // The x of a strip's first listed box: from the panel's left edge
    // _left plus the origin's _originX, the _count boxes _boxOffset apart
    // are centred on the screen while they fit the page of _pageSize,
    // else start _scrollOffset to the left.
    static tez::Float firstBoxX(tez::Float _left, tez::Float _originX, tez::Int _count, tez::Int _pageSize,
                                tez::Float _boxOffset, tez::Float _scrollOffset);

private:
    tez::cVector2 mLayoutShowPos;
    tez::cVector2 mLayoutHidePos;
    tez::cVector2 mShowPos;
    tez::cVector2 mHidePos;
    tez::Float mLeftShadowOffset = 0;
    tez::Float mRightShadowOffset = 0;
};
