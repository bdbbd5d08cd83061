// The inventory window: every item the player keeps, as icon buttons with
// their amounts, the most recently received first, under a row of group
// tabs (the tab only highlights: every item is listed whatever its kind).
// Clicking an item opens the inventory's item panel for it. A modal window:
// the HUD's inventory button takes the HUD and the scene from the player;
// the end of its hide gives them back. The close button closes it.
//
// Layout "game/ui/inventory.xml": the panel's attributes and the children
// "CloseButton", "List" (cScrollableList), "ItemProto" (cInventoryItem)
// and "Groups" (one tab, a cBookmark, per child).
#pragma once

#include "Base/cGamePanel.h"

#include <vector>

namespace tez
{
    class cTextAnimButton;
}

class cBookmark;
class cInventoryItem;
class cInventoryPanel;
class cScrollableList;
class iInventoryStore;

class cInventoryWindow : public cGamePanel
{
public:
    static const char* const LAYOUT;

    // The hidden window of _store's items under _parent, read from LAYOUT.
    cInventoryWindow(tez::cView* _parent, cWidgetKit& _kit, iInventoryStore& _store);

    // See the layout above.
    void loadXML(tez::iXml* _xml) override;
    // The end of a hide gives the HUD and the scene back; the log tells both
    // ends, the end of a show with each listed item's amount and place.
    void endTransform(tez::Bool _shown) override;

    // Highlights tab _group and lists the kept items anew, newest first.
    void update(tez::UInt _group);
    // Tab i active when i is _group, inactive otherwise.
    void updateGroupButtons(tez::UInt _group);

    // _panel remembers _window and disables it, its text shows its stored
    // text (no immediate relayout) and it shows animated, enabled at the
    // end (its show joins the HUD's open panels).
    static void openItemPanel(tez::cView* _window, cInventoryPanel& _panel);
    // An item's click: the item panel opens for the stored item of its name.
    static void onItemClick(tez::cView* _sender);
    // A tab's click: update with its group.
    static void onGroupClick(tez::cView* _sender);
    // The close button hides the window animated.
    static void onCloseClick(tez::cView* _sender);

    tez::UInt getCurrentGroup() const { return mCurrentGroup; }
    cScrollableList* getList() const { return mList; }
    const std::vector<cBookmark*>& getGroups() const { return mGroups; }
    tez::cTextAnimButton* getCloseButton() const { return mCloseButton; }

protected:
    ~cInventoryWindow() override;

private:
    iInventoryStore& mStore;
    tez::cTextAnimButton* mCloseButton;
    cScrollableList* mList;
    cInventoryItem* mPrototype;
    std::vector<cBookmark*> mGroups;
    tez::UInt mCurrentGroup = 0;
};
