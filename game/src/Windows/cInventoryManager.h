// The player's inventory: the items received as rewards, counted by name,
// with the window that lists them and the panel of one item. A depot
// product goes into the depot first and only what does not fit is kept.
// Nothing in the game makes one; a test may, and the café module then owns
// it for the visit.
#pragma once

#include "Base/tOwnedView.h"
#include "Data/sInventoryItem.h"
#include "Windows/iInventoryStore.h"
#include "utils/tezSingleton.h"

#include <map>

class cInventoryPanel;
class cInventoryWindow;
class cWidgetKit;

class cInventoryManager : public tez::cSingleton<cInventoryManager>, public iInventoryStore
{
public:
    using tez::cSingleton<cInventoryManager>::getInstance;

    // The manager with its hidden window and item panel under _parent, made
    // with _kit. A second one raises "Object already exist.".
    cInventoryManager(tez::cView* _parent, cWidgetKit& _kit);
    ~cInventoryManager() override;

    // Depot products are poured first (tryUseResource); the rest is stored
    // with the order stamp "stored items + 1", added to an item of the same
    // name (which takes the new stamp and keeps its kind). An amount below
    // 1 is logged and stores nothing.
    void addItem(const sInventoryItem& _item);
    // Pours the depot product _item into the depot: as much as the room of
    // its current upgrade leaves free, reducing _item's amount by it. True
    // when nothing of it is left. Without a depot, or for a name the game
    // database has no depot product of, nothing moves (logged).
    tez::Bool tryUseResource(sInventoryItem& _item) override;
    // The stored item of _name; null when none is.
    const sInventoryItem* findItem(const tez::String& _name) const override;
    // Stores _item as it is now: its amount replaces the stored one, and an
    // item of amount 0 is dropped. Used once the panel has poured it.
    void keepAfterUse(const sInventoryItem& _item) override;
    // The item panel selects _item and opens over the window.
    void openItem(const sInventoryItem& _item) override;
    // The window lists the items again at its current group.
    void refreshWindow() override;

    // The HUD's inventory button: with no tutorial tip up, the HUD and the
    // scene stop and the window opens at its current group. Without an
    // inventory only a line is logged.
    static void onInventoryButton(tez::cView* _sender);

    const std::map<tez::String, sInventoryItem>& getItems() const override { return mItems; }
    cInventoryWindow* getWindow() const { return mWindow.get(); }
    cInventoryPanel* getPanel() const { return mPanel.get(); }

private:
    std::map<tez::String, sInventoryItem> mItems;
    tOwnedView<cInventoryWindow> mWindow;
    tOwnedView<cInventoryPanel> mPanel;
};
