// The award progress window: a scrolling list of the six awards as
// screen-mode tiles and the total progress (stages reached of 18) as a bar
// and a percentage. It opens from the in-game menu and from the main menu;
// closing it (its two buttons, Escape, or a press outside it) brings that menu back
// and discards the window at the end of its hide.
//
// The opener builds the window when none exists, starts its animated show
// (showAnimated(true)) and calls refresh, handing it the award progress to
// show and the menu to bring back. From the main menu it also loads (or
// resets) the award progress first and shows the global shadow behind the
// window; closing hides the shadow again.
//
// Layout "common/AwardsProgressWindow.xml": the panel's attributes and the
// children "CancelButton", "ExitButton", "List" (a scrollable list),
// "ProgressBack", "Progress", "ProgressText" and "ProgressValueText", whose
// text as loaded is the percentage's suffix.
#pragma once

#include "Base/cGamePanel.h"
#include "utils/tezSingleton.h"
#include "utils/tezVector2.h"

namespace tez
{
    class cAnimButton;
    class cPicture;
    class cProgressFloat;
    class cTextAnimButton;
    class cTextLine;
}

class cScrollableList;
class iAwardProgress;
class iAwardsMainMenu;
class iGameMenu;

class cAwardProgressWindow : public cGamePanel, public tez::cSingleton<cAwardProgressWindow>
{
public:
    using tez::cSingleton<cAwardProgressWindow>::getInstance;

    // The layout the constructor reads.
    static const char* const LAYOUT;
    // The share of one stage in the total, in percent (100 / 18).
    static constexpr tez::Float PERCENT_PER_STAGE = 5.555555555555555f;

    // A hidden root window read from LAYOUT, its buttons closing it, that
    // shows the progress of _awards (none: every award at stage 0) and
    // brings no menu back until an opener hands one. _awards outlives the
    // window. A second one raises "Object already exist.".
    cAwardProgressWindow(cWidgetKit& _kit, const iAwardProgress* _awards);

    // The panel's attributes and each child's element when present.
    void loadXML(tez::iXml* _xml) override;
    // The end of a hide discards the window.
    void endTransform(tez::Bool _shown) override;
    // Hides the window at once and discards it.
    void close() override;

    // Stops the camera scroll when there is one; the list gets the six
    // awards' tiles afresh (screen mode, in type order); the bar and the
    // percentage show the stages reached.
    void refresh();

    // The percentage of _stages reached stages (taken within 0 to 18): the
    // whole number part of _stages * PERCENT_PER_STAGE written with 6
    // significant digits (9 -> "50", 10 -> "55", 18 -> "100").
    static tez::String percentText(tez::Int _stages);
    // Whether _point (UI units) lies in the window's rectangle, edges
    // included.
    tez::Bool isMouseInside(const tez::cVector2& _point) const;

    // The buttons: starts the hide, then brings the menu it was opened from
    // back: the in-game menu (slid in again) with the camera scroll, when
    // there is one, or the main menu with the global shadow hidden.
    static void s_onCloseBtn(tez::cView* _sender);
    // The in-game menu's awards button: the menu hides, keeping the café
    // stopped while the window is up, and the window opens over it with
    // the award progress the menu was handed (openFrom).
    static void onGameMenuAwards(tez::cView* _sender);
    // The main menu's awards button: the window opens with _awards and
    // brings _menu back when it closes (openFrom).
    static cAwardProgressWindow& open(cWidgetKit& _kit, const iAwardProgress* _awards, iAwardsMainMenu& _menu);
    // A press outside the list at _pointer: outside the window it closes
    // the window as the buttons do; inside nothing happens.
    static void s_onPressOutside(const tez::cVector2& _pointer);

    tez::cTextAnimButton* getCancelButton() const { return mCancelButton; }
    tez::cAnimButton* getExitButton() const { return mExitButton; }
    cScrollableList* getList() const { return mList; }
    tez::cProgressFloat* getProgress() const { return mProgress; }
    tez::cTextLine* getProgressValueText() const { return mProgressValueText; }
    const tez::String& getPercentSuffix() const { return mPercentSuffix; }

protected:
    ~cAwardProgressWindow() override;

private:
    // The window (the one still there, or a new one showing _awards) shows
    // refreshed and brings back _gameMenu or _mainMenu (null: neither) when
    // it closes; the log tells how many tiles it lists and the percentage
    // reached.
    static cAwardProgressWindow& openFrom(cWidgetKit& _kit, const iAwardProgress* _awards, iGameMenu* _gameMenu,
                                          iAwardsMainMenu* _mainMenu);
    // The hide and the menu's return, for both ways of closing.
    void closeAnimated();

    const iAwardProgress* mAwards;
    iGameMenu* mGameMenu = nullptr;
    iAwardsMainMenu* mMainMenu = nullptr;

    tez::cTextAnimButton* mCancelButton;
    tez::cAnimButton* mExitButton;
    tez::cPicture* mProgressBack;
    tez::cProgressFloat* mProgress;
    tez::cTextLine* mProgressText;
    tez::cTextLine* mProgressValueText;
    // Made last, so it is drawn over the window's other children.
    cScrollableList* mList;
    tez::String mPercentSuffix;
};
