// The HUD's pause banner: it slides vertically to "DestinationPoint" when the
// café closes for arranging and back to "StartPoint" when it opens, taking
// "MoveTime" seconds (absent: 1 s, with a warning), and stops exactly at the
// point it heads for. Layout "game/ui/PausePanel.xml"; its points keep their
// distance to the top edge of the screen, centred across it.
#pragma once

#include "Base/cUnion.h"

class cPausePanel : public cUnion
{
public:
    static const char* const LAYOUT;
    // The move time of a layout that gives none.
    static constexpr tez::Float DEFAULT_MOVE_TIME = 1.0f;

    // The banner under _parent, loaded from LAYOUT, at rest. A layout that
    // cannot be read is logged and leaves the banner empty.
    cPausePanel(tez::cView* _parent, cWidgetKit& _kit);

    // The slide, while one runs (the banner plays no picture animation).
    void process() override;
    // The union's layout, then "DestinationPoint", "StartPoint", "MoveTime".
    void loadXML(tez::iXml* _xml) override;

    // Moves both points to their places on a screen of _screenSize pixels; a
    // banner at rest stands on its point again.
    void updateLayout(const tez::cVector2& _screenSize);
    // Starts sliding toward the destination (true) or the start (false).
    void startMoving(tez::Bool _towardDestination);
    // Stands at once on the destination (true) or the start (false), a
    // slide under way stopped.
    void jumpTo(tez::Bool _towardDestination);

    tez::Bool isMoving() const { return mMoving; }
    tez::Bool isTowardDestination() const { return mTowardDestination; }
    const tez::cVector2& getDestinationPoint() const { return mDestinationPoint; }
    const tez::cVector2& getStartPoint() const { return mStartPoint; }
    tez::Float getMoveTime() const { return mMoveTime; }
    // Vertical units a second from the start toward the destination.
    tez::Float getSpeed() const { return mSpeed; }

protected:
    ~cPausePanel() override = default;

private:
    tez::cVector2 mLayoutDestination;
    tez::cVector2 mLayoutStart;
    tez::cVector2 mDestinationPoint;
    tez::cVector2 mStartPoint;
    tez::Float mMoveTime = DEFAULT_MOVE_TIME;
    tez::Bool mMoving = false;
    tez::Bool mTowardDestination = true;
    tez::Float mSpeed = 0;
};
