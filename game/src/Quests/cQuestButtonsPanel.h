// The HUD's column of quest buttons: one cQuestButtonView per active quest,
// kept in line with the quest manager's active set. Buttons of quests that
// left the set shrink away and the rest slide together to close the gap;
// new story quests enter at the front, other quests at the end. Only the
// buttons that overlap the panel's own rectangle show; the two scroll
// buttons move the column one place, and the quests can scroll a button
// into view. Every movement is a tween of the panel's own tweener: while
// one runs, updates and scrolls wait and run in the first quiet frame (only
// the latest scroll request is kept), and the quests hold still.
//
// Place k of the column is home + first place offset + k × icon step, home
// being the loaded position moved by the screen's left edge.
//
// Layout "game/ui/questbuttonspanel.xml": the picture's attributes (its
// rectangle is the window the column is seen through), "first_icon_pos",
// "icons_offset", "buttons_number" (places seen at once), "scroll_time",
// "remove_time" (seconds, above 0) and "remove_effect_coef" (the size a
// gone button shrinks to, as a share of its own); the children
// "ScrollLeft" (back) and "ScrollRight" (forward).
#pragma once

#include "Base/cFlexibleUiItem.h"
#include "Quests/questTweens.h"
#include "ui/views/uiPicture.h"
#include "utils/tezSingleton.h"

#include <vector>

namespace tez
{
    class cAnimButton;
    class cControl;
}

class cQuestButtonView;
class cWidgetKit;

class cQuestButtonsPanel : public tez::cPicture,
                           public tez::cSingleton<cQuestButtonsPanel>,
                           public cFlexibleUiItem,
                           public iTweenedColumn
{
public:
    static const char* const LAYOUT;

    // The column under _parent (the HUD, which shows, hides, enables and
    // disables it with itself), read from its layout, with its prototype
    // button; empty. It reads and lays itself out by _kit, which outlives
    // it. A second one raises "Object already exist.".
    cQuestButtonsPanel(tez::cView* _parent, cWidgetKit& _kit);

    // Waiting updates and scrolls when no tween runs, one step of the
    // tweener, then which buttons show.
    void process() override;
    // The picture's attributes, the column's and the scroll buttons.
    void loadXML(tez::iXml* _xml) override;
    // Re-anchors the column at the screen's left edge.
    void updateLayout(const tez::cVector2& _screenSize) override;

    // Brings the column in line with the active set (waits while tweens run).
    void updateButtons();
    // Scrolls the button at _index into view (waits while tweens run);
    // nothing for an index past the column.
    void scrollToButton(tez::UInt _index);
    // The first button of that quest, or null.
    cQuestButtonView* findButton(const tez::String& _questId) const;
    // Slides every button by _shift.
    void scrollBy(const tez::cVector2& _shift);
    // One place back (towards the first button) or forward; the column
    // realigns instead when its first (last) button shows already.
    void scrollBack();
    void scrollForward();
    // The first button at place 0, at once.
    void alignButtons();
    // Shows the buttons that overlap the panel, hides the others.
    void updateVisibility();
    // Every button and both scroll buttons enabled.
    void enableButtons();
    // The pointer hovers or presses a button of the column.
    tez::Bool isMouseOn() const;

    // A scroll tween has arrived; the last one of a scroll ends it.
    void onScrollTweenEnded() override;
    // A gone quest's button has shrunk: it goes, and once the last one has
    // the column closes the gap.
    void onButtonRemoved(tez::cControl* _button) override;

    // The scroll buttons' clicks.
    static void s_onScrollLeft(tez::cView* _sender);
    static void s_onScrollRight(tez::cView* _sender);

    // Place _index of the column.
    tez::cVector2 getPlace(tez::Int _index) const;
    const std::vector<cQuestButtonView*>& getButtons() const { return mButtons; }
    tween::Tweener& getTweener() const { return *mTweener; }
    // Whether any tween of the column runs.
    tez::Bool hasTweens() const;
    tez::cAnimButton* getBackButton() const { return mBackButton; }
    tez::cAnimButton* getForwardButton() const { return mForwardButton; }
    tez::Int getScrollingState() const { return mScrollingState; }
    tez::Int getRemovalsRunning() const { return mRemovalsRunning; }
    tez::Bool isUpdatePending() const { return mUpdatePending; }
    tez::Bool isScrollPending() const { return mScrollPending; }
    tez::UInt getPendingIndex() const { return mPendingIndex; }
    const tez::cVector2& getIconStep() const { return mIconStep; }
    tez::Int getVisiblePlaces() const { return mVisiblePlaces; }
    tez::Float getScrollTime() const { return mScrollTime; }
    tez::Float getRemoveTime() const { return mRemoveTime; }

protected:
    ~cQuestButtonsPanel() override;

private:
    cWidgetKit& mKit;

    // A scroll tween from _button's position to _target.
    void slide(cQuestButtonView* _button, const tez::cVector2& _target);
    // Every button slides by _shift; the scroll state becomes _state.
    void slideAll(const tez::cVector2& _shift);
    // The index of the first showing button, or -1.
    tez::Int firstShowing() const;
    // The gap left by gone buttons closes.
    void closeGap();
    void endScroll();
    // The log tells where the shown buttons rest.
    void logPlaces() const;

    cQuestButtonView* mPrototype = nullptr;
    tez::cVector2 mFirstIconPos;
    tez::cVector2 mIconStep;
    std::vector<cQuestButtonView*> mButtons;
    tez::Int mVisiblePlaces = 0;
    tez::cAnimButton* mBackButton;
    tez::cAnimButton* mForwardButton;
    tez::cVector2 mFirstPlaceOffset;
    tez::cVector2 mLoadedPosition;
    tez::cVector2 mHomePosition;
    tez::Int mScrollingState = 0;
    tez::Float mScrollTime = 0;
    tez::Float mRemoveTime = 0;
    tez::Float mRemoveFactor = 0;
    tween::Tweener* mTweener;
    tez::Int mFinishedScrollTweens = 0;
    tez::Int mStartedScrollTweens = 0;
    tez::Int mRemovalsRunning = 0;
    tez::Bool mUpdatePending = false;
    tez::Bool mScrollPending = false;
    tez::UInt mPendingIndex = 0;
};
