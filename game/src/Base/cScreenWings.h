// The sides of a screen wider than the layout's 4:3, filled from a backdrop,
// so a full-screen backdrop reaches the screen's edges instead of leaving the
// clear colour beside it. A backdrop whose picture goes on beyond the part it
// shows (its texture rectangle) continues there: each wing shows the picture
// beside that part at the backdrop's scale, as far as the wing reaches, and
// only a screen wider than the picture stretches it. A backdrop whose
// picture has nothing beside the part it shows stretches a column of its
// pixels near each edge (EDGE_INSET in, past a frame line on the very edge).
// The wings follow the screen's size each frame and are hidden where nothing
// is beside the backdrop (a window of the layout's size).
#pragma once

#include "ui/views/uiView.h"
#include "utils/tezVector2.h"

namespace tez
{
    class cControl;
    class cPicture;
}

class cScreenMetrics;

class cScreenWings : public tez::cView
{
public:
    // Under _backdrop, at its depth, drawing its picture; shown and enabled
    // with it. It follows _screen, which outlives it.
    cScreenWings(tez::cControl* _backdrop, const cScreenMetrics& _screen);

    // How many image pixels in from its edge the stretched column lies.
    static constexpr tez::Float EDGE_INSET = 4;

    // Fits the wings to the visible area from topLeft to bottomRight (UI
    // units).
    void fit(const tez::cVector2& _topLeft, const tez::cVector2& _bottomRight);
    // Fits them to the screen's visible area.
    void process() override;
    void showed() override;

    tez::cPicture* getLeft() const { return mLeft; }
    tez::cPicture* getRight() const { return mRight; }

private:
    // One wing from _from to _to along x, drawing the picture's columns
    // _columnFrom to _columnTo; hidden when it has no width.
    void fitWing(tez::cPicture& _wing, tez::Float _from, tez::Float _to, tez::Float _columnFrom,
                 tez::Float _columnTo);

    // Fits the wings to _screen's visible area.
    void fitScreen();

    const cScreenMetrics& mScreen;
    tez::cControl* mBackdrop;
    tez::cPicture* mLeft;
    tez::cPicture* mRight;
};
