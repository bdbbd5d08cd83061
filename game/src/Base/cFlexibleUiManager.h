// Hands the new viewport size to every flexible-layout item whenever the
// screen changes: after each switch between windowed and full-screen mode (the
// engine's notification) and whenever the viewport's size changes later (the
// X server resizes a GLX window after the switch has returned). Items are
// called in the order they were made. The manager owns none of them.
//
// The manager is the flexible-layout registry of the kit it is handed while
// it stands. The application delegate makes the one manager before any item
// exists and registers it with the engine; it must outlive every item.
#pragma once

#include "cWidgetKit.h"
#include "core/tezEngineListener.h"
#include "iFlexibleUiRegistry.h"
#include "utils/tezVector2.h"

#include <OgreViewport.h>
#include <list>

namespace tez
{
    class cEngine;
}

class cFlexibleUiItem;

class cFlexibleUiManager : public iFlexibleUiRegistry,
                           public tez::iEngineListener,
                           public Ogre::Viewport::Listener
{
public:
    // Without a window: relaid out only through relayout. _kit outlives the
    // manager.
    explicit cFlexibleUiManager(cWidgetKit& _kit);
    // Listens to _engine's viewport when there is one; _engine outlives the
    // manager.
    cFlexibleUiManager(cWidgetKit& _kit, tez::cEngine& _engine);
    // Stops listening; the items are not touched.
    ~cFlexibleUiManager() override;

    // Appends _item to the list.
    void addItem(cFlexibleUiItem* _item) override;
    // Unlinks the first entry holding _item. Throws the rendering library's
    // file-not-found exception "There are no item in FlexibleUiManager" when
    // there is none.
    void removeItem(cFlexibleUiItem* _item) override;
    // Whether _item is in the list.
    bool holds(const cFlexibleUiItem* _item) const;

    // updateLayout(_screenSize) on every item, in list order.
    void relayout(const tez::cVector2& _screenSize);

    // The engine switched the screen: relayout with the viewport's size
    // (nothing without the engine).
    void onFullScreenChanged(tez::Bool _fullScreen) override;
    // The viewport took another size: relayout with it.
    void viewportDimensionsChanged(Ogre::Viewport* _viewport) override;
    void viewportDestroyed(Ogre::Viewport* _viewport) override;

private:
    tez::cEngine* mEngine = nullptr;
    std::list<cFlexibleUiItem*> mItems;
    Ogre::Viewport* mViewport = nullptr;
    tez::cVector2 mLastSize;
    tWidgetKitPlug<iFlexibleUiRegistry> mPlug;
};
