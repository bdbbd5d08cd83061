#include "cFlexibleUiItem.h"

#include "cFlexibleUiManager.h"
#include "utils/tezLog.h"

cFlexibleUiItem::cFlexibleUiItem()
{
    if (cFlexibleUiManager* manager = cFlexibleUiManager::getInstance())
        manager->addItem(this);
}

cFlexibleUiItem::~cFlexibleUiItem()
{
    cFlexibleUiManager* manager = cFlexibleUiManager::getInstance();
    if (!manager)
    {
        tez::log::warning("A flexible-layout item outlived the flexible-layout manager");
        return;
    }
    try
    {
        manager->removeItem(this);
    }
    catch (...)
    {
        tez::log::warning("A flexible-layout item was not in the flexible-layout manager");
    }
}
