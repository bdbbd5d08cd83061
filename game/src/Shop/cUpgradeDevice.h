// The confirmation that stands by the preview of an upgraded device: the
// placed device hides behind a device of the bought record while the player
// decides. Yes replaces it, and every other placed device of its record, by
// the upgrade for one price; no removes the preview and shows the old device
// again. The device itself opens the panel (through the café's windows,
// iCafeWindows, in cGameDevice::setUpgrading) and gives it the preview.
//
// Layout "game/ui/upgradedevice.xml": the confirmation's.
#pragma once

#include "Game/ui/iDevicePanel.h"
#include "Shop/cDeviceConfirmation.h"
#include "utils/tezSingleton.h"

class cGameDevice;

class cUpgradeDevice : public cDeviceConfirmation, public iDevicePanel, public tez::cSingleton<cUpgradeDevice>
{
public:
    using tez::cSingleton<cUpgradeDevice>::getInstance;

    // The layout the constructor reads.
    static const char* const LAYOUT;

    // A hidden panel under _parent (the café module), its layout read. A
    // second one raises "Object already exist.".
    cUpgradeDevice(tez::cView* _parent, cWidgetKit& _kit);

    // The HUD's cancel: as no (the preview removed when there is one), and
    // a camera glide stops.
    void close() override;

    // iDevicePanel: shown and enabled for the device being upgraded;
    // disabled and hidden; stands at a point.
    void open(cGameDevice& _device) override;
    void letGo() override;
    void placeAt(const tez::cVector2& _point, const tez::cRect& _body) override;
    // The device that previews the upgrade, in the café in place of the one
    // the panel was opened for.
    void setPreview(cGameDevice& _preview);

    // Every other placed device of the old device's record (the old one
    // already gone) becomes a mounted device of the new one's record on its
    // cell; neither paid nor filled.
    void upgradeAllParents();

    // Yes: when the player still holds the upgrade's price the old device
    // gives way to the new one (a serving table hands its orders over),
    // every device of the old record is upgraded, the price is paid once,
    // the quests hear of it, the experience flies, and the shop comes back
    // unless new recipes are announced. Otherwise it is refused as by no.
    static void onYesButton(tez::cView* _sender);
    // No: the preview goes, the old device shows again, the HUD arranges
    // the closed café and the shop comes back.
    static void onNoButton(tez::cView* _sender);

    cGameDevice* getOldDevice() const { return mOldDevice; }
    cGameDevice* getNewDevice() const { return mNewDevice; }

protected:
    ~cUpgradeDevice() override = default;

private:
    void confirm();
    void cancel();

    cGameDevice* mOldDevice = nullptr;
    cGameDevice* mNewDevice = nullptr;
    // The record of the device being upgraded, kept for upgradeAllParents.
    tez::String mOldConfigId;
};
