// One page of the staff window: the staff member of one group, free for hire
// or hired. The free view shows the member's description, the group's name,
// the hire price and the hire button; the hired view the description, name,
// level with its level pictures, the buttons that buy the next level, the
// salary chosen on a slider and shown on a bar, the countdown to the next
// salary (baristas and waiters) and the fire button. Every update hides all
// of the slot's controls first, so the two views never mix.
//
// Hiring pays the hire price from the café's money at once (written
// directly: no sound, nothing counted for the money award), puts the member
// at the café's entrance, reports "hire_personnel" to the quests and counts
// one more for the staff award. A courier needs a "phone" and a musician a
// "scener" on the floor first: until then the hire button looks unavailable
// and tells so (NoDeviceTip) on hover. A level button buys the next level,
// whichever was clicked, for LevelPrices[level] and reports
// "upgrade_personnel_level" with the new level; only the next level's button
// works. A released salary slider snaps to the nearest salary step and
// reports "set_personel_salary". Firing takes the member off the café's
// staff, refunds nothing, asks nothing, reports nothing to the quests and
// takes one from the staff award.
//
// Layout (a child of StaffItems in "game/ui/staffsview.xml"): the picture's
// attributes, bookmark_id, the child NoDeviceTip (a tip layout, anchored at
// the hire button), the lists HireTexts and PaidTexts (paragraphs keyed by
// element name: "HirePrice", "StaffName"; "PaidLevel", "PaidName",
// "CurrentSalary", "SalaryTimer", "TimeText"), HirePictures, PaidPictures,
// Level1Pictures, Level2Pictures and Level3Pictures (pictures keyed by
// element name, each level list with its "Iconlevel"), LevelButtons (priced
// buttons in child order, button n buying level n + 1) and the children
// HireDescriptionText, PaidDescriptionText, HireButton, FireButton,
// SalaryLevel (the slider, its range in salary units) and SalaryFloat (the
// bar). A missing required text is logged and left out.
#pragma once

#include "ui/views/uiPicture.h"

#include <array>
#include <map>
#include <vector>

namespace tez
{
    class cMultilineText;
    class cProgressFloat;
    class cScrollBox;
    class cTextAnimButton;
}

class cGamePersonal;
class cMoneyButton;
class cTipBase;
class cWidgetKit;

class cStaffItem : public tez::cPicture
{
public:
    typedef std::map<tez::UTFString, tez::cMultilineText*> tTexts;
    typedef std::map<tez::UTFString, tez::cPicture*> tPictures;
    static constexpr tez::UInt kLevelPictureLists = 3;
    // How far in front of the slot the tips of its buttons stand at least.
    static constexpr tez::Float kTipLift = 30.0f;

    // The slot with its two description texts, hire and fire buttons, salary
    // slider and bar, all its children, made with _kit, which outlives it.
    cStaffItem(tez::cView* _parent, cWidgetKit& _kit);

    // See the layout above; installs the buttons' and the slider's callbacks.
    void loadXML(tez::iXml* _xml) override;

    // Refreshes the slot from its member: all controls hidden, then the free
    // or the hired view. Nothing without a member.
    void update();
    void updateFreeSlot();
    void updateBoughtSlot();
    // The member's salary onto the bar, the slider and "CurrentSalary".
    void refreshSalary();

    // Hires the member (the hire button's click), when its device stands and
    // the money covers the hire price.
    void hire();
    // Buys the member's next level when the money covers it; the hired view
    // is refreshed in any case.
    void buyLevel();
    // Fires the member.
    void fire();
    // The salary slider was released at _value.
    void chooseSalary(tez::Float _value);

    // Click and slider callbacks; each works on the sender's slot.
    static void onHireClick(tez::cView* _sender);
    static void onFireClick(tez::cView* _sender);
    static void onLevelClick(tez::cView* _sender);
    static void onSalaryChanged(tez::cView* _sender, tez::Float _value);
    static void onSalaryDrag(tez::cView* _sender, tez::Bool _dragging);
    // The hire button's condition for courier and musician slots: true once
    // the kind's device stands in the café; otherwise the NoDeviceTip becomes
    // the button's tip and the answer is false.
    static tez::Bool canHire(cMoneyButton* _button);

    // The name the free view shows for the member: the staff window's shown
    // caption, handed over by the window before it updates the slot.
    void setGroupName(const tez::UTFString& _name) { mGroupName = _name; }
    const tez::UTFString& getGroupName() const { return mGroupName; }

    cGamePersonal* getPersonal() const { return mPersonal; }
    void setPersonal(cGamePersonal* _member) { mPersonal = _member; }
    tez::Int getBookmarkId() const { return mBookmarkId; }

    cMoneyButton* getHireButton() const { return mHireButton; }
    tez::cTextAnimButton* getFireButton() const { return mFireButton; }
    tez::cScrollBox* getSalarySlider() const { return mSalaryLevel; }
    tez::cProgressFloat* getSalaryBar() const { return mSalaryFloat; }
    tez::cMultilineText* getHireDescription() const { return mHireDescriptionText; }
    tez::cMultilineText* getPaidDescription() const { return mPaidDescriptionText; }
    const std::vector<cMoneyButton*>& getLevelButtons() const { return mLevelButtons; }
    const tTexts& getHireTexts() const { return mHireTexts; }
    const tTexts& getPaidTexts() const { return mPaidTexts; }
    const tPictures& getHirePictures() const { return mHirePictures; }
    const tPictures& getPaidPictures() const { return mPaidPictures; }
    // _list 0 to 2: the pictures of levels 1 to 3.
    const tPictures& getLevelPictures(tez::UInt _list) const { return mLevelPictures.at(_list); }
    cTipBase* getNoDeviceTip() const { return mNoDeviceTip; }
    // The text the named control of the list holds; empty when there is none.
    static tez::UTFString textOf(const tTexts& _texts, const tez::UTFString& _name);

protected:
    ~cStaffItem() override = default;

private:
    cWidgetKit& mKit;
    template <typename T>
    void loadList(tez::iXml* _xml, const char* _list, std::map<tez::UTFString, T*>& _controls);
    // Sets the named text of the list when the layout has it.
    void setText(const tTexts& _texts, const tez::UTFString& _name, const tez::UTFString& _text);
    void showText(const tTexts& _texts, const tez::UTFString& _name, tez::Bool _show);
    // Whether the kind's device stands in the café (always for the kinds that
    // need none).
    tez::Bool hasNeededDevice() const;
    // The money after a payment of _price, written at once; false (nothing
    // paid) when the money is short.
    static tez::Bool pay(tez::Int _price);
    void putSalaryOnControls(tez::Float _value);
    // Puts _tip kTipLift in front of the slot unless it stands further out.
    void liftTip(cTipBase* _tip) const;

    cGamePersonal* mPersonal = nullptr;
    tez::cMultilineText* mHireDescriptionText;
    cMoneyButton* mHireButton;
    tTexts mHireTexts;
    tPictures mHirePictures;
    tTexts mPaidTexts;
    tPictures mPaidPictures;
    tez::cMultilineText* mPaidDescriptionText;
    tez::cTextAnimButton* mFireButton;
    tez::cScrollBox* mSalaryLevel;
    tez::cProgressFloat* mSalaryFloat;
    std::array<tPictures, kLevelPictureLists> mLevelPictures;
    std::vector<cMoneyButton*> mLevelButtons;
    tez::UTFString mPaidLevelTemplate;
    tez::UTFString mGroupName;
    tez::Int mBookmarkId = -1;
    cTipBase* mNoDeviceTip = nullptr;
    // The record's short LevelPrices are told once per slot.
    tez::Bool mShortPricesLogged = false;
};
