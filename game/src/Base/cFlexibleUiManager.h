// Hands the new viewport size to every flexible-layout item whenever the
// screen changes: after each switch between windowed and full-screen mode (the
// engine's notification) and whenever the viewport's size changes later (the
// X server resizes a GLX window after the switch has returned). Items are
// called in the order they were made. The manager owns none of them.
//
// The application delegate makes the one manager before any item exists and
// registers it with the engine; it must outlive every item.
#pragma once

#include "core/tezEngineListener.h"
#include "iFlexibleUiRegistry.h"
#include "utils/tezSingleton.h"
#include "utils/tezVector2.h"

#include <OgreViewport.h>
#include <list>

class cFlexibleUiItem;

class cFlexibleUiManager : public tez::cSingleton<cFlexibleUiManager>,
                           public iFlexibleUiRegistry,
                           public tez::iEngineListener,
                           public Ogre::Viewport::Listener
{
public:
    using tez::cSingleton<cFlexibleUiManager>::getInstance;

    // Listens to the engine's viewport when there is one.
    cFlexibleUiManager();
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

    // The engine switched the screen: relayout with the viewport's size.
    void onFullScreenChanged(tez::Bool _fullScreen) override;
    // The viewport took another size: relayout with it.
    void viewportDimensionsChanged(Ogre::Viewport* _viewport) override;
    void viewportDestroyed(Ogre::Viewport* _viewport) override;

private:
    std::list<cFlexibleUiItem*> mItems;
    Ogre::Viewport* mViewport = nullptr;
    tez::cVector2 mLastSize;
};
