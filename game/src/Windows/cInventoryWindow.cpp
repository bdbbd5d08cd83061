/*
 * Shows the contents of an iInventoryStore as buttons copied from one prototype, under a row of
 * tabs read from the layout. The constructor makes the fixed children, loadXML binds them and adds
 * the tabs, and update rebuilds the list from the store. The static click handlers find their
 * window through the clicked view's parents: a tab click runs update again, an item click goes to
 * the store by item name. When a hide ends, endTransform gives back the HUD and the scene.
 */
#include "Windows/cInventoryWindow.h"

#include "Base/cBookmark.h"
#include "Base/cScrollableList.h"
#include "Base/iPanelHost.h"
#include "Hud/cGameMenu.h"
#include "Windows/cInventoryItem.h"
#include "Windows/cInventoryPanel.h"
#include "Windows/iInventoryStore.h"
#include "ui/views/uiMultilineText.h"
#include "ui/views/uiTextAnimButton.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"
#include "utils/tezXml.h"

#include <algorithm>
#include <string>

const char* const cInventoryWindow::LAYOUT = "game/ui/inventory.xml";

// loadXML binds the close button, the list and the prototype, so all three are made in the
// initializer list, before loadLayout. Items are listed later, by update.
cInventoryWindow::cInventoryWindow(tez::cView* _parent, cWidgetKit& _kit, iInventoryStore& _store)
    : cGamePanel(_parent, _kit),
      mStore(_store),
      mCloseButton(new tez::cTextAnimButton(this)),
      mList(new cScrollableList(this, kit(), nullptr)),
      mPrototype(new cInventoryItem(this))
{
    try
    {
        mCloseButton->setOnClick(&cInventoryWindow::onCloseClick);
        loadLayout(LAYOUT);
        hide();
        disable();
    }
    catch (...)
    {
        tez::rethrowTraced("cInventoryWindow::cInventoryWindow");
    }
}

cInventoryWindow::~cInventoryWindow()
{
    // Drops the pointers without deleting the tabs, which were made as children of this window.
    mGroups.clear();
}

void cInventoryWindow::loadXML(tez::iXml* _xml)
{
    try
    {
        cGamePanel::loadXML(_xml);
        bindChildren(_xml, {{"CloseButton", mCloseButton, REQUIRED},
                            {"List", mList, REQUIRED},
                            {"ItemProto", mPrototype, REQUIRED}});
        mPrototype->hide();
        mPrototype->disable();
        tez::iXml* groups = nullptr;
        if (!_xml->getChild("Groups", groups))
            return;
        tez::iXml* element = nullptr;
        // Ends at the first index getChild refuses. The index kept as user data equals the tab's
        // place in mGroups, so onGroupClick can pass it to update and updateGroupButtons can match
        // it.
        for (tez::UInt i = 0; groups->getChild(i, element); ++i)
        {
            cBookmark* tab = new cBookmark(this);
            tab->loadXML(element);
            tab->setUserData(i);
            tab->setOnClick(&cInventoryWindow::onGroupClick);
            mGroups.push_back(tab);
        }
    }
    catch (...)
    {
        tez::rethrowTraced("cInventoryWindow::loadXML");
    }
}

void cInventoryWindow::endTransform(tez::Bool _shown)
{
    try
    {
        cGamePanel::endTransform(_shown);
        if (_shown)
        {
            // Each listed item with its amount and where it stands.
            tez::String told;
            // Skips views that are not item buttons and buttons whose item the store no longer
            // finds. The casts drop fractions: position (40.7, 120) is told as "at 40 120;".
            for (const tez::cView* view : mList->getItems())
                if (const cInventoryItem* item = dynamic_cast<const cInventoryItem*>(view))
                    if (const sInventoryItem* kept = mStore.findItem(item->getItemName()))
                        told += " " + kept->mName + " x" + std::to_string(kept->mAmount) + " at " +
                                std::to_string(tez::Int(item->getPosition().x)) + " " +
                                std::to_string(tez::Int(item->getPosition().y)) + ";";
            tez::log::info("Inventory window shown:" + told);
            return;
        }
        tez::log::info("Inventory window closed");
        const cGameMenu* menu = cGameMenu::getInstance();
        // While the game menu is visible the HUD and the scene are left as they are; with it
        // hidden, or with no menu instance, they are enabled.
        if (!(menu && menu->isVisible()))
        {
            iPanelHost& hud = kit().get<iPanelHost>();
            hud.enableInterface();
            hud.setSceneEnabled(true, nullptr);
        }
    }
    catch (...)
    {
        tez::rethrowTraced("cInventoryWindow::endTransform");
    }
}

void cInventoryWindow::update(tez::UInt _group)
{
    try
    {
        mCurrentGroup = _group;
        updateGroupButtons(_group);
        const std::map<tez::String, sInventoryItem> items = mStore.getItems();
        // Walks a copy of the list's views, because removing items would disturb a loop over the
        // list's own container.
        for (tez::cView* old : std::vector<tez::cView*>(mList->getItems().begin(), mList->getItems().end()))
            mList->removeItem(old);
        std::vector<cInventoryItem*> buttons;
        for (const auto& [name, item] : items)
        {
            cInventoryItem* button = new cInventoryItem(*mPrototype);
            button->fill(item);
            button->show();
            button->enable();
            button->setOnClick(&cInventoryWindow::onItemClick);
            buttons.push_back(button);
        }
        // Highest stamp first. The sort is stable, so equal stamps keep the map's key order: keys
        // a, b, c with stamps 5, 9, 5 come out as b, a, c.
        std::stable_sort(buttons.begin(), buttons.end(), [](const cInventoryItem* _a, const cInventoryItem* _b) {
            return _a->getOrderStamp() > _b->getOrderStamp();
        });
        tez::String told;
        for (cInventoryItem* button : buttons)
        {
            mList->addItem(button);
            mList->layoutItems();
            mList->updateItemsVisibility();
            told += " " + button->getItemName();
        }
        tez::log::info("Inventory window group " + std::to_string(_group) + ":" + told);
    }
    catch (...)
    {
        tez::rethrowTraced("cInventoryWindow::update");
    }
}

// At most one tab gets status 1: with three tabs, group 1 gives 0, 1, 0, and a group past the last
// tab gives 0 for all.
void cInventoryWindow::updateGroupButtons(tez::UInt _group)
{
    for (tez::UInt i = 0; i < mGroups.size(); ++i)
        mGroups[i]->setStatus(i == _group ? 1 : 0);
}

void cInventoryWindow::openItemPanel(tez::cView* _window, cInventoryPanel& _panel)
{
    try
    {
        _panel.setOpener(_window);
        _panel.getText()->setString(_panel.getStoredText(), false);
        _panel.showAnimated(true);
    }
    catch (...)
    {
        tez::rethrowTraced("cInventoryWindow::openItemPanel");
    }
}

void cInventoryWindow::onItemClick(tez::cView* _sender)
{
    try
    {
        // The item's button stands in the window's list: the window is an
        // ancestor, and its store keeps the item.
        cInventoryWindow* window = nullptr;
        // Climbs from the sender until a window is found or the parents run out, since the list
        // stands in between.
        for (tez::cView* view = _sender; view && !window; view = view->getParent())
            window = dynamic_cast<cInventoryWindow*>(view);
        cInventoryItem* button = dynamic_cast<cInventoryItem*>(_sender);
        // Looked up anew by name, so a button whose item has left the store opens nothing.
        const sInventoryItem* item = button && window ? window->mStore.findItem(button->getItemName()) : nullptr;
        if (item)
            window->mStore.openItem(*item);
    }
    catch (...)
    {
        tez::rethrowTraced("cInventoryWindow::onItemClick");
    }
}

void cInventoryWindow::onGroupClick(tez::cView* _sender)
{
    // A tab is a direct child of the window, so one step up is enough, unlike the climb in
    // onItemClick.
    cInventoryWindow* window = _sender ? dynamic_cast<cInventoryWindow*>(_sender->getParent()) : nullptr;
    if (window)
        window->update(tez::UInt(_sender->getUserData()));
}

void cInventoryWindow::onCloseClick(tez::cView* _sender)
{
    if (cInventoryWindow* window = _sender ? dynamic_cast<cInventoryWindow*>(_sender->getParent()) : nullptr)
        window->hideAnimated();
}
