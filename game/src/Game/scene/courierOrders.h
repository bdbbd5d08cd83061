// The phone's order templates as the courier side reads them: the device
// that holds them (the phone) and the template for the courier at work.
#pragma once

#include "Game/scene/sCourierOrder.h"

#include <vector>

class iCafe;

// What holds the order templates, one per courier shop level, in file order.
class iCourierOrders
{
public:
    virtual const std::vector<sCourierOrder>& getOrdersByLevel() const = 0;

protected:
    ~iCourierOrders() = default;
};

namespace courierOrders
{
    // The configuration name the café finds the phone by.
    const char* const kPhoneConfigName = "phone";

    // The entry of _orders for the last courier at work in _cafe: its shop
    // level indexes the list, the last entry (with a warning) past its end.
    // Null without a courier, or without entries (with a warning).
    const sCourierOrder* findEntry(const iCafe& _cafe, const std::vector<sCourierOrder>& _orders);
}
