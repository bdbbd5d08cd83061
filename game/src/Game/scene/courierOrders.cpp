/*
 * Chooses the order template for the courier on the scene, using its shop level as an index into
 * the phone's list.
 */
#include "Game/scene/courierOrders.h"

#include "Data/sPersonalConfig.h"
#include "Game/scene/cGamePersonal.h"
#include "Game/scene/iCafe.h"
#include "utils/tezLog.h"

#include <algorithm>

namespace courierOrders
{
    const sCourierOrder* findEntry(const iCafe& _cafe, const std::vector<sCourierOrder>& _orders)
    {
        const cGamePersonal* courier = nullptr;
        for (const cGamePersonal* member : _cafe.getPersonalOnScene())
            if (member && member->getKind() == sPersonalConfig::KIND_COURIER)
                courier = member;
        // Tested before the list, so a café without a courier logs nothing even when the list is
        // empty.
        if (!courier)
            return nullptr;
        if (_orders.empty())
        {
            tez::log::warning("The phone has no orders by level; the courier gets no order");
            return nullptr;
        }
        // A negative level counts as 0; cast unclamped, it would become a huge index.
        size_t level = size_t(std::max(courier->getShopLevel(), 0));
        if (level >= _orders.size())
        {
            tez::log::warning("The courier's level " + std::to_string(level) + " lies beyond the phone's " +
                              std::to_string(_orders.size()) + " orders by level; the last one is used");
            // With 3 entries, level 5 becomes 2. The list is known not to be empty here, so the
            // subtraction cannot wrap.
            level = _orders.size() - 1;
        }
        return &_orders[level];
    }
}
