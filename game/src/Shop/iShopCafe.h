// What the device shop's boxes read of the running café to decide which
// records are offered and what they cost: the new and unlocked marks, the
// devices placed and upgraded, the four current styles the shop compares
// records with, the player's money and crystals and the active discounts.
// The shop reads the running café through cShopCafe; tests hand the boxes
// a café of their own.
#pragma once

#include "utils/tezTypes.h"

#include <array>

struct sDeviceConfig;

class iShopCafe
{
public:
    // The style groups the shop compares records with, in this order.
    enum eStyleGroup : tez::UInt
    {
        STYLE_TABLE2 = 0,
        STYLE_TABLE4 = 1,
        STYLE_BAR = 2,
        STYLE_BAR_CHAIR = 3,
        STYLE_SOFA = 4,
        STYLE_GROUPS = 5
    };
    typedef std::array<tez::String, STYLE_GROUPS> tStyles;

    virtual ~iShopCafe() = default;

    // The record carries a new mark (the shop shows it as new once).
    virtual tez::Bool isNewDevice(const sDeviceConfig& _device) const = 0;
    // Takes the record's new mark away.
    virtual void removeNewDevice(const sDeviceConfig& _device) = 0;
    // The record is on the café's list of unlocked devices.
    virtual tez::Bool isDeviceUnlocked(const sDeviceConfig& _device) const = 0;
    // Devices of exactly this record standing in the café.
    virtual tez::UInt countPlaced(const sDeviceConfig& _device) const = 0;
    // A later stage of the record's upgrade chain stands in the café.
    virtual tez::Bool isDeviceUpgraded(const sDeviceConfig& _device) const = 0;
    // The Id of the style item last applied to each style group: the 2-seat
    // tables, the 4-seat tables, the bar group, the bar chairs and the sofas
    // (sofas carry their style too, and are offered in the current one).
    virtual tStyles getStyles() const = 0;
    virtual tez::Int getMoney() const = 0;
    virtual tez::Int getCrystals() const = 0;
    // _price less the active discounts for _itemId (cPriceDiscounter).
    virtual tez::Int discounted(const tez::String& _itemId, tez::Int _price) const = 0;
};
