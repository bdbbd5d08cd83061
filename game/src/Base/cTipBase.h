// The base of every tip, bubble and tooltip: a composite picture placed next
// to an anchor (a UI control, or something in the café scene) at "Offset",
// or, with "Beside", against a side or corner of the anchor control's
// rectangle, moved by "Offset" from there.
// When allowed it flips to the other side of the anchor once the anchor lies
// in the lower (right) half of the screen, mirroring its picture so that its
// pointer still faces the anchor; it never sticks out of the screen. It can follow a moving anchor every frame
// ("AutoPos"), wait "Delay" seconds before its show transform starts, and hide
// itself "AutoHideTime" seconds after it became enabled.
//
// The anchor is not owned: it must outlive the tip's placing (most tips are
// children of their anchor).
#pragma once

#include "cUnion.h"

namespace tez
{
    class cControl;
}

class iScreenAnchor;

class cTipBase : public cUnion
{
public:
    // No anchor, no flips, Delay 0.4 s, no auto-hide.
    cTipBase(tez::cView* _parent, cWidgetKit& _kit);

    // Re-places the tip when AutoPos is set, then counts the auto-hide clock
    // (only while enabled): when it reaches AutoHideTime the tip hides and the
    // clock starts again from 0.
    void process() override;
    // Holds a show at alpha 0 until Delay has passed, then the transform tick;
    // a running transform with AutoPos re-places the tip.
    void absoluteProcess() override;
    // The union's attributes, then "CanFlipVertical", "CanFlipHorizontal",
    // "CanAutohide", "MakeAutohide", "AutoHideTime", "AutoPos", "Offset",
    // "Beside", "Delay".
    void loadXML(tez::iXml* _xml) override;
    // The picture's event, then the delay clock restarts: every show from
    // hidden waits Delay again (a show reversing a hide does not).
    void showed() override;

    // Places the tip's centre at the anchor point plus the placing offset,
    // flipped and mirrored by the anchor's halves of the configured
    // resolution when allowed, then moved just inside the screen's visible
    // area where it would stick out. The anchor point: the anchor control's
    // aligned position, else the anchor's screen position, else (0, 0).
    virtual void updatePos();
    // Offset plus, on each axis, Beside times half the sum of the anchor
    // control's size and the tip's: Beside "0 1" puts the tip's top edge on
    // the anchor's bottom edge, centred under it; "1 0" its left edge on the
    // anchor's right edge; "1 1" its top-left corner on the anchor's
    // bottom-right corner; "0 0" (the default) centres it on the anchor.
    // An anchor in the scene counts as a point, and its offset grows with
    // the scene (getSceneOffset).
    tez::cVector2 getPlacingOffset() const;
    // Offset as it stands over the café scene: times the scene's scale
    // (cScreenMetrics::sceneScale), so that a bubble keeps its place by its
    // visitor or machine at every window size.
    tez::cVector2 getSceneOffset() const;

    // Either anchor; with both, the control counts. Null clears.
    void setAnchor(tez::cControl* _control) { mAnchorControl = _control; }
    void setAnchor(iScreenAnchor* _anchor) { mAnchorActor = _anchor; }
    tez::cControl* getAnchorControl() const { return mAnchorControl; }
    iScreenAnchor* getAnchorActor() const { return mAnchorActor; }

    const tez::cVector2& getOffset() const { return mOffset; }
    void setOffset(const tez::cVector2& _offset) { mOffset = _offset; }
    const tez::cVector2& getBeside() const { return mBeside; }
    tez::Bool canFlipVertical() const { return mCanFlipVertical; }
    tez::Bool canFlipHorizontal() const { return mCanFlipHorizontal; }
    // Kept for derived tips; the base does not use them.
    tez::Bool canAutohide() const { return mCanAutohide; }
    tez::Bool makesAutohide() const { return mMakeAutohide; }
    tez::Float getAutoHideTime() const { return mAutoHideTime; }
    tez::Float getAutoHideClock() const { return mAutoHideClock; }
    tez::Bool isAutoPos() const { return mAutoPos; }
    tez::Float getDelay() const { return mDelay; }
    tez::Float getDelayClock() const { return mDelayClock; }

protected:
    ~cTipBase() override = default;

private:
    tez::Bool mCanFlipVertical = false;
    tez::Bool mCanFlipHorizontal = false;
    tez::Bool mCanAutohide = false;
    tez::Bool mMakeAutohide = false;
    tez::Float mAutoHideTime = 0;
    tez::Float mAutoHideClock = 0;
    tez::Bool mAutoPos = false;
    tez::cVector2 mOffset;
    tez::cVector2 mBeside;
    tez::cControl* mAnchorControl = nullptr;
    iScreenAnchor* mAnchorActor = nullptr;
    tez::Float mDelay = 0.4f;
    tez::Float mDelayClock = 0;
};
