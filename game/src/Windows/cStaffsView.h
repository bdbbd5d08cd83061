// The staff window: one tab (cStaffGroupButton) per staff group and, under
// the shown tab, one page (cStaffItem) with that group's staff member, free
// for hire or hired. A tab stays locked while the café's level is below the
// level at which its staff can be hired. A modal window: whoever opens it
// takes the HUD and the scene from the player first; the end of its hide
// gives them back. The back button or Escape closes it.
//
// A tab and a page belong together when their bookmark_id values are equal,
// and a staff record belongs to the tab with its bookmark_id. The HUD's staff
// button reopens the window at the tab the player last clicked (tab 0 before
// any click); the quest hints open it at a staff record's bookmark
// (updateForBookmark).
//
// Layout "game/ui/staffsview.xml": the panel's attributes and the children
// BackButton, Groups (one tab per child, in child order; a tab's position is
// its index and its view tag) and StaffItems (one page per child, in child
// order).
#pragma once

#include "Base/cGamePanel.h"
#include "utils/tezSingleton.h"

#include <vector>

namespace tez
{
    class cTextAnimButton;
}

class cGamePersonal;
class cStaffGroupButton;
class cStaffItem;

class cStaffsView : public cGamePanel, public tez::cSingleton<cStaffsView>
{
public:
    static const char* const LAYOUT;

    // The hidden window under _parent with its back button, read from
    // LAYOUT. A second one raises "Object already exist.".
    cStaffsView(tez::cView* _parent, cWidgetKit& _kit);

    // The panel, the back button, the tabs and the pages; the shown caption
    // becomes the first tab's. Without a café: the runtime-assertion
    // exception "GameProfile object must be created.".
    void loadXML(tez::iXml* _xml) override;
    // The end of a hide gives the HUD and the scene back; both ends are
    // told in the log.
    void endTransform(tez::Bool _shown) override;

    // Shows the page of tab _type: every page hidden, then the last page
    // whose bookmark_id is the tab's (else the page at _type) shown, enabled
    // and filled from the café's first staff member of the tab's bookmark;
    // then the tabs' statuses. Prices lose their expired discounts first. A
    // tab index beyond the last tab, or a tab without a page, is logged and
    // changes nothing. Without a café: the runtime-assertion exception.
    void update(tez::UInt _type);
    // update with the tab of the staff records of bookmark _bookmark; false
    // (logged, nothing changed) when no tab has it.
    tez::Bool updateForBookmark(tez::Int _bookmark);
    // Every tab's status: locked while its staff record's UnlockLevel is
    // above the café's level, active for the shown tab, else normal; every
    // tab's label hidden.
    void updateGroupButtons();
    // The first page whose bookmark_id is _bookmark; null when none is.
    cStaffItem* findItem(tez::Int _bookmark) const;
    // The caption of the shown tab.
    tez::UTFString getGroupName() const { return mGroupName; }

    // The back button hides the window animated.
    static void onBackClick(tez::cView* _sender);
    // The HUD's staff button: with no tutorial tip up, the HUD and the scene
    // stop and the window opens at the tab the player last chose.
    static void onPersonnelButton(tez::cView* _sender);
    // A tab click: a locked tab does nothing; another becomes the selected
    // tab and its page is shown (again, for the tab already shown).
    static void onGroupClick(tez::cView* _sender);

    tez::UInt getShownTab() const { return mShownTab; }
    tez::UInt getSelectedTab() const { return mSelectedTab; }
    tez::cTextAnimButton* getBackButton() const { return mBackButton; }
    const std::vector<cStaffItem*>& getItems() const { return mItems; }
    const std::vector<cStaffGroupButton*>& getGroups() const { return mGroups; }

protected:
    // Frees the lists; the tabs and pages go with the view tree.
    ~cStaffsView() override;

private:
    // The café's first staff member whose record has bookmark _bookmark;
    // null when none has.
    static cGamePersonal* firstMemberOf(tez::Int _bookmark);
    static void requireCafe(const char* _source);

    tez::UInt mShownTab = 0;
    tez::cTextAnimButton* mBackButton;
    std::vector<cStaffItem*> mItems;
    std::vector<cStaffGroupButton*> mGroups;
    tez::UInt mSelectedTab = 0;
    tez::UTFString mGroupName;
};
