// One tab of the staff window: a captioned button per staff group that stays
// locked while the café's level is below the level at which the group's staff
// can be hired. It has three looks (setStatus): normal, locked (all four
// frames FrameDisable, the LockedPicture texture, no sounds) and active (the
// shown tab: every frame FrameActive, grown by LargeCoeff, drawn at
// DeepActive, its label at LabelActivePos and its caption moved by
// TextActiveOffset and grown by LargeCoeff).
//
// Layout: the level-locked button's (cExperienceDependentButton), an optional
// child "Label" (the label picture) and the attributes LargeCoeff,
// DeepActive, FrameDisable, FrameActive, LabelActivePos, LockedPicture,
// bookmark_id (-1 when absent) and TextActiveOffset. A missing LargeCoeff
// counts as 1 and a missing DeepActive as the tab's own depth, both logged;
// a missing FrameDisable or FrameActive keeps the loaded disabled or normal
// frame, logged.
#pragma once

#include "Base/cExperienceDependentButton.h"

#include <array>

namespace tez
{
    class cPicture;
}

class cStaffGroupButton : public cExperienceDependentButton
{
public:
    enum eStatus : tez::Int
    {
        STATUS_NORMAL = 0,
        STATUS_LOCKED = 1,
        STATUS_ACTIVE = 2
    };

    // How far in front of the tab its lock tips stand at least.
    static constexpr tez::Float kTipLift = 30.0f;

    // The tab with its label picture, status normal, made with _kit.
    cStaffGroupButton(tez::cView* _parent, cWidgetKit& _kit);

    // The button's layout, the label, the tab's attributes; then the normal
    // geometry is stored and the status becomes normal.
    void loadXML(tez::iXml* _xml) override;
    // The button's state picture; the state is remembered and shown again
    // after every change of status.
    void setStatePicture(tez::eButtonState _state) override;

    // Puts on the look of _status (see above).
    void setStatus(tez::Int _status);
    tez::Int getStatus() const { return mStatus; }

    tez::Int getBookmarkId() const { return mBookmarkId; }
    tez::cPicture* getLabel() const { return mLabel; }
    // The caption's text.
    tez::UTFString getCaptionText() const;

    tez::Float getLargeCoeff() const { return mLargeCoeff; }
    tez::Float getDeepActive() const { return mDeepActive; }
    tez::UInt getFrameDisable() const { return mFrameDisable; }
    tez::UInt getFrameActive() const { return mFrameActive; }
    const tez::String& getLockedPicture() const { return mLockedPicture; }
    const tez::cVector2& getNormalSize() const { return mNormalSize; }
    tez::Float getNormalDeep() const { return mNormalDeep; }
    const tez::String& getNormalPicture() const { return mNormalPicture; }

protected:
    ~cStaffGroupButton() override = default;

private:
    // The four frames in the order of the button states (disabled, normal,
    // hover, pressed).
    void setFrames(const std::array<tez::UInt, 4>& _frames);

    tez::cPicture* mLabel = nullptr;
    tez::Int mStatus = STATUS_NORMAL;
    tez::eButtonState mLastState = tez::BS_NONE;

    // Normal geometry.
    std::array<tez::UInt, 4> mNormalFrames{};
    tez::cVector2 mNormalSize{0, 0};
    tez::Float mNormalDeep = 0;
    tez::String mNormalPicture;
    tez::cVector2 mLabelOffset{0, 0};
    tez::cVector2 mLabelSize{0, 0};
    std::array<tez::cVector2, 4> mCaptionOffsets{};
    std::array<tez::Float, 4> mCaptionScales{};
    // Active geometry.
    tez::cVector2 mActiveSize{0, 0};
    tez::cVector2 mActiveLabelSize{0, 0};
    tez::cVector2 mActiveLabelPos{0, 0};
    std::array<tez::cVector2, 4> mActiveCaptionOffsets{};
    std::array<tez::Float, 4> mActiveCaptionScales{};

    // From the layout.
    tez::Float mLargeCoeff = 1.0f;
    tez::Float mDeepActive = 0.0f;
    tez::UInt mFrameDisable = 0;
    tez::UInt mFrameActive = 0;
    tez::cVector2 mLabelActivePos{0, 0};
    tez::String mLockedPicture;
    tez::Int mBookmarkId = -1;
    tez::cVector2 mTextActiveOffset{0, 0};
    // |caption depth - tab depth| after loading.
    tez::Float mCaptionDeepOffset = 0.0f;
};
