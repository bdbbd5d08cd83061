/*
 * Ties an item's place in the registry to its lifetime, with a destructor that first checks that
 * the registry it joined is still there.
 */
#include "cFlexibleUiItem.h"

#include "cWidgetKit.h"
#include "utils/tezLog.h"

cFlexibleUiItem::cFlexibleUiItem(cWidgetKit& _kit) : mKit(_kit), mRegistry(_kit.get<iFlexibleUiRegistry>())
{
    mRegistry.addItem(this);
}

cFlexibleUiItem::~cFlexibleUiItem()
{
    // A different registry in the kit means the joined one is gone, so mRegistry must not be
    // called.
    if (&mKit.get<iFlexibleUiRegistry>() != &mRegistry)
    {
        tez::log::warning("A flexible-layout item outlived the flexible-layout manager");
        return;
    }
    try
    {
        mRegistry.removeItem(this);
    }
    catch (...)
    {
        tez::log::warning("A flexible-layout item was not in the flexible-layout manager");
    }
}
