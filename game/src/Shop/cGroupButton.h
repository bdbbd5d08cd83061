// A group tab of the device shop: a captioned button with a marker picture
// ("Label") that flags new items in its group. The active tab shows the
// frame "FrameActive" in every button state, stands at the depth
// "DeepActive", grows by "LargeCoeff" (its marker and caption with it) and
// plays no sounds; a normal tab has its loaded look back. A tab may carry a
// tip ("Tip", sub-multitext "desc" with "{0}" for the level the exterior
// unlocks at), shown on hover only in the locked tab state.
//
// Layout (the shop layout's "AutomGroup", "FurnitureGroup", "OrnamentGroup"
// and "ExterierGroup"): the captioned button's, then the element "Label",
// the attributes "LargeCoeff" (default 1), "DeepActive", "FrameActive",
// "LabelActivePos" (the marker's place when active, in layout units like
// the tab's position) and the optional element "Tip".
#pragma once

#include "ui/views/uiTextAnimButton.h"

namespace tez
{
    class cPicture;
}

class cTipBase;
class iShopStrip;
class cWidgetKit;

class cGroupButton : public tez::cTextAnimButton
{
public:
    // The tab states.
    enum eTabState : tez::Int
    {
        TAB_NORMAL = 0,
        TAB_LOCKED = 1,
        TAB_ACTIVE = 2
    };

    // A tab under _parent (the shop) for group _index, with its marker,
    // whose tip follows the shop _strip (null: the tip always shows on
    // hover). _strip outlives the tab.
    cGroupButton(tez::cView* _parent, cWidgetKit& _kit, tez::UInt _index, const iShopStrip* _strip);

    // The captioned button's layout, then the tab's (see above); the tab
    // remembers its loaded frames, size, depth, marker place and size and
    // caption multiplier, and works out the active ones.
    void loadXML(tez::iXml* _xml) override;
    // The button's event, then the tip's hide.
    void hid() override;
    // The captioned button's state; the active tab's caption stays grown.
    void setState(tez::eButtonState _state) override;
    // The button's own picture for _state, remembered for setTabState.
    void setStatePicture(tez::eButtonState _state) override;
    // The button's hover; then, in the locked tab state, the tip is shown
    // (only re-placed while the shop has a current tip or is being dragged).
    void hovered() override;
    // The button's unhover, then the tip's hide.
    void unhovered() override;

    // TAB_ACTIVE: the active frame, depth, size, marker and caption, no
    // sounds; any other state: the loaded ones and sounds again. Then the
    // remembered state picture again.
    void setTabState(tez::Int _state);

    tez::UInt getIndex() const { return mIndex; }
    tez::Int getTabState() const { return mTabState; }
    tez::cPicture* getLabel() const { return mLabel; }
    cTipBase* getTip() const { return mTip; }
    tez::Float getLargeCoeff() const { return mLargeCoeff; }
    const tez::cVector2& getNormalSize() const { return mNormalSize; }
    const tez::cVector2& getActiveSize() const { return mActiveSize; }

protected:
    ~cGroupButton() override = default;

private:
    // What the tab's tip is made with.
    cWidgetKit& mKit;
    tez::UInt mIndex;
    const iShopStrip* mStrip;
    // The loaded frames: normal, pressed, hover, disabled.
    tez::UInt mFrames[4] = {0, 0, 0, 0};
    tez::eButtonState mStatePicture = tez::BS_NONE;
    tez::cPicture* mLabel = nullptr;
    tez::Int mTabState = TAB_NORMAL;
    tez::cVector2 mNormalSize;
    tez::cVector2 mActiveSize;
    tez::Float mDeepActive = 0;
    tez::Float mNormalDepth = 0;
    tez::UInt mFrameActive = 0;
    tez::Float mLargeCoeff = 1;
    tez::cVector2 mLabelOffset;
    tez::cVector2 mLabelActiveOffset;
    tez::cVector2 mLabelSize;
    tez::cVector2 mLabelActiveSize;
    cTipBase* mTip = nullptr;
    tez::Float mTextDepthOffset = 0;
};
