// What a click on a shop box's buy button does with the box's device record
// once the shop has let the click through: it takes no money itself (the
// confirmations pay on their yes) but decides what the purchase is.
//   - Too little money or crystals for the discounted prices: nothing.
//   - A style item (StyleType not 0): every placed piece of its furniture
//     group in the café's current style is previewed in the new style and
//     the apply-style confirmation waits; without such pieces the rule panel
//     cNoOldStyleDevices explains.
//   - An upgrade (a Parent that stands in the café): the first such device
//     previews the upgrade and the upgrade confirmation waits.
//   - Otherwise a new device (BuyAmount copies of it) is put on the floor
//     and the put-device confirmation waits, unless a rule refuses it: the
//     café holds as many as it may (cLimitDevice; a table, bar seat or sofa
//     counts against the current expansion's seats), no free flower,
//     hinged or embed point is left (cNoFlowerTable, cNoCupBoard,
//     cNoMountDevice), or a device or a copy finds no free floor place
//     (cNoMountDevice; no device of the click stays then).
// A refusal by a rule leaves the shop shown and disabled until the rule
// panel has gone. A café out of device ids refuses with a log line.
#pragma once

#include "utils/tezTypes.h"

#include <vector>

class cGameDevice;
class cGameProfile;
struct sDeviceConfig;

class cDevicePurchase
{
public:
    // What the click did.
    enum eOutcome
    {
        OUT_CANNOT_PAY,
        OUT_RESTYLING,
        OUT_NO_OLD_STYLE,
        OUT_UPGRADING,
        OUT_PLACING,
        OUT_LIMIT,
        OUT_NO_FLOWER_POINT,
        OUT_NO_HINGED_POINT,
        OUT_NO_PLACE,
        OUT_NO_DEVICE_ID
    };

    // The purchase of _config in the running café; OUT_NO_DEVICE_ID
    // without one.
    static eOutcome buy(const sDeviceConfig& _config);

    // The Id of the piece that replaces _old when the style item _style is
    // applied: empty when the style replaces no piece of _old's kind (an
    // old piece that leaves without a replacement).
    static tez::String replacementId(const sDeviceConfig& _style, const sDeviceConfig& _old);
    // The most devices of _config the café may hold: its MaxCount, or the
    // expansion's seat count for a sofa, a two- or four-seat table or a bar
    // seat (the last of these flags that holds wins); MaxCount without an
    // expansion record.
    static tez::UInt limitOf(const sDeviceConfig& _config, const cGameProfile& _cafe);

private:
    cDevicePurchase(cGameProfile& _cafe, const sDeviceConfig& _config);

    eOutcome restyle();
    eOutcome upgrade(cGameDevice& _parent);
    eOutcome place();
    // A new device of _configId on (_x, _y), not mounted, added to the
    // café; null when the database has no such device.
    cGameDevice* create(const tez::String& _configId, tez::Int _x, tez::Int _y);
    // Every device this click made (_made) goes; the rule panel explains.
    eOutcome rollBack(const std::vector<cGameDevice*>& _made);
    // The café has at least _count free device ids (a log line otherwise).
    tez::Bool hasFreeIds(tez::UInt _count) const;

    cGameProfile& mCafe;
    const sDeviceConfig& mConfig;
    // The money price less its discount.
    tez::Int mMoneyPrice = 0;
};
