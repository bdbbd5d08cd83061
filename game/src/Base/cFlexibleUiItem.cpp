#include "cFlexibleUiItem.h"

#include "iFlexibleUiRegistry.h"
#include "utils/tezLog.h"

cFlexibleUiItem::cFlexibleUiItem()
{
    if (iFlexibleUiRegistry* registry = iFlexibleUiRegistry::getInstance())
        registry->addItem(this);
}

cFlexibleUiItem::~cFlexibleUiItem()
{
    iFlexibleUiRegistry* registry = iFlexibleUiRegistry::getInstance();
    if (!registry)
    {
        tez::log::warning("A flexible-layout item outlived the flexible-layout manager");
        return;
    }
    try
    {
        registry->removeItem(this);
    }
    catch (...)
    {
        tez::log::warning("A flexible-layout item was not in the flexible-layout manager");
    }
}
