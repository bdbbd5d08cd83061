// The tip of a device shop box: the record's description and, for a record
// with a Bonus, the bonus text. It stands by its box; while it is up it is
// the current tip of the shop its box hands it, which keeps the other
// boxes' buttons still.
//
// Layout (the box prototype's "Tip" element): the tip's attributes,
// "BonusFmt" (a text key with "{0}" for the Bonus) and the sub-multitexts
// tagged "desc" and "bonus".
#pragma once

#include "Base/cTipBase.h"

class iShopStrip;
struct sDeviceConfig;

class cDeviceMarketTip : public cTipBase
{
public:
    // A hidden tip under _parent (its box), for no record yet, of the shop
    // _strip (null: a box outside a shop, whose tip is nobody's current
    // one). The shop holds its boxes and their tips: before it goes, it
    // tells each tip to forget it (forgetStrip).
    cDeviceMarketTip(tez::cView* _parent, cWidgetKit& _kit, iShopStrip* _strip);

    // The tip's attributes, then "BonusFmt".
    void loadXML(tez::iXml* _xml) override;
    // The tip's event (its delay starts again), then it becomes the shop's
    // current tip; the log tells whose tip shows.
    void showed() override;
    // The picture's event, then the shop forgets it as its current tip, then
    // the tip disables itself.
    void hid() override;

    // Keeps _device; "desc" gets its Desc; "bonus" shows the bonus format
    // with the Bonus for "{0}" when the Bonus is not 0, else it is hidden.
    void setup(const sDeviceConfig* _device);

    // The shop is going: the tip tells it nothing any more.
    void forgetStrip() { mStrip = nullptr; }

    const sDeviceConfig* getDevice() const { return mDevice; }
    const tez::UTFString& getBonusFmt() const { return mBonusFmt; }

protected:
    ~cDeviceMarketTip() override = default;

private:
    iShopStrip* mStrip;
    const sDeviceConfig* mDevice = nullptr;
    tez::UTFString mBonusFmt;
};
