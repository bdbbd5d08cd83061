/*
 * Keeps a list of item pointers and passes them the screen size from two sources, the engine's
 * full-screen notice and the viewport's listener. Both end in relayout, which remembers the size
 * so that a viewport event repeating it is ignored.
 */
#include "cFlexibleUiManager.h"

#include "cFlexibleUiItem.h"
#include "core/tezEngine.h"

#include <OgreException.h>
#include <algorithm>

cFlexibleUiManager::cFlexibleUiManager(cWidgetKit& _kit) : mPlug(_kit, *this)
{
}

cFlexibleUiManager::cFlexibleUiManager(cWidgetKit& _kit, tez::cEngine& _engine)
    : mEngine(&_engine), mViewport(_engine.getViewport()), mPlug(_kit, *this)
{
    if (!mViewport)
        return;
    mViewport->addListener(this);
    // An event that only reports the starting size then causes no relayout.
    mLastSize = _engine.getViewportSize();
}

cFlexibleUiManager::~cFlexibleUiManager()
{
    if (mViewport)
        mViewport->removeListener(this);
}

void cFlexibleUiManager::addItem(cFlexibleUiItem* _item)
{
    mItems.push_back(_item);
}

void cFlexibleUiManager::removeItem(cFlexibleUiItem* _item)
{
    const auto it = std::find(mItems.begin(), mItems.end(), _item);
    if (it == mItems.end())
        OGRE_EXCEPT(Ogre::Exception::ERR_FILE_NOT_FOUND, "There are no item in FlexibleUiManager",
                    "void cFlexibleUiManager::removeItem(cFlexibleUiItem *item)");
    mItems.erase(it);
}

bool cFlexibleUiManager::holds(const cFlexibleUiItem* _item) const
{
    return std::find(mItems.begin(), mItems.end(), _item) != mItems.end();
}

void cFlexibleUiManager::relayout(const tez::cVector2& _screenSize)
{
    // Stored before the walk, so a viewport event of the same size raised by an item does not
    // start a second pass.
    mLastSize = _screenSize;
    // An item may make or destroy others while it lays itself out: walk a copy
    // and skip the ones gone meanwhile.
    const std::list<cFlexibleUiItem*> items = mItems;
    for (cFlexibleUiItem* item : items)
        if (holds(item))
            item->updateLayout(_screenSize);
}

void cFlexibleUiManager::onFullScreenChanged(tez::Bool)
{
    // The size is not compared here: a switch lays the items out again even at an unchanged size.
    if (mEngine)
        relayout(mEngine->getViewportSize());
}

void cFlexibleUiManager::viewportDimensionsChanged(Ogre::Viewport* _viewport)
{
    const tez::cVector2 size(tez::Float(_viewport->getActualWidth()), tez::Float(_viewport->getActualHeight()));
    if (size != mLastSize)
        relayout(size);
}

void cFlexibleUiManager::viewportDestroyed(Ogre::Viewport* _viewport)
{
    // Keeps the destructor from calling removeListener on a viewport that no longer exists.
    if (_viewport == mViewport)
        mViewport = nullptr;
}
