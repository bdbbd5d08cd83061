// The confirmation that stands by a device being put on the café floor:
// a bought device waiting to be placed (HUD regime 2), with the further
// copies of a purchase that comes several at a time, or a placed device
// being moved (regime 1). Yes keeps the device where it stands; for a bought
// one it is paid (once for all copies), reported to the quests and its
// experience flies to the HUD. No takes a bought device and its copies away
// again, or puts a moved one back on the cell it came from. The HUD gives
// the panel its device (through the café's windows, iCafeWindows, as the
// device starts moving) and closes it with the other open panels when the
// in-game menu opens.
//
// Layout "game/ui/putdevice.xml": the confirmation's, plus the root
// attributes "PictureGreen" and "PictureRed" (kept, not used).
#pragma once

#include "Game/ui/iDevicePanel.h"
#include "Shop/cDeviceConfirmation.h"
#include "utils/tezSingleton.h"

#include <vector>

class cGameDevice;

class cPutDevice : public cDeviceConfirmation, public iDevicePanel, public tez::cSingleton<cPutDevice>
{
public:
    using tez::cSingleton<cPutDevice>::getInstance;

    // The layout the constructor reads.
    static const char* const LAYOUT;

    // A hidden panel under _parent (the café module), its layout read. A
    // second one raises "Object already exist.".
    cPutDevice(tez::cView* _parent, cWidgetKit& _kit);

    // The confirmation's elements and the two picture names.
    void loadXML(tez::iXml* _xml) override;
    // The panel's hide; the tutorial's "buy_element", when it is the
    // current tip, is completed.
    void hid() override;
    // The HUD's cancel: hides at once; a bought device and its copies are
    // removed (the shop stays closed), a moved device goes back home; a
    // camera glide stops.
    void close() override;

    // iDevicePanel: shown and enabled for _device; forgets it, disabled and
    // hidden; stands at a point by the device, or next to the device's body
    // where the point would cover it (panelPlacement::besideBody), off the
    // arranging bar and its tip, and on the screen (logged when it moves).
    void open(cGameDevice& _device) override;
    void letGo() override;
    void placeAt(const tez::cVector2& _point, const tez::cRect& _body) override;
    // Enabled, and the no button hovered or pressed, the pointer on the yes
    // button, or the device under the pointer.
    tez::Bool isMouseOver();

    // A further copy of the purchase, kept or removed with the device.
    void addExtraDevice(cGameDevice* _device) { mExtraDevices.push_back(_device); }
    // Takes every further copy out of the café.
    void removeExtraDevices();
    const std::vector<cGameDevice*>& getExtraDevices() const { return mExtraDevices; }

    // Yes: a bought device is mounted with its copies and paid (when the
    // player still holds its price; otherwise it is refused as by no) and
    // the shop comes back unless new recipes are announced; a moved device
    // stays on its new cell.
    static void onYesButton(tez::cView* _sender);
    // No: a bought device and its copies leave the café and the shop comes
    // back; a moved device goes back home.
    static void onNoButton(tez::cView* _sender);

    cGameDevice* getDevice() const { return mDevice; }
    const tez::String& getPictureGreen() const { return mPictureGreen; }
    const tez::String& getPictureRed() const { return mPictureRed; }

protected:
    ~cPutDevice() override = default;

private:
    // The device and its copies go; the HUD arranges the closed café.
    void cancelPurchase(cGameDevice* _device);
    // Yes on a bought device.
    void confirmPurchase(cGameDevice& _device);
    // Ends a move: the device mounted where it stands, or back home first.
    static void endMove(cGameDevice& _device, tez::Bool _backHome);

    cGameDevice* mDevice = nullptr;
    tez::String mPictureRed;
    tez::String mPictureGreen;
    std::vector<cGameDevice*> mExtraDevices;
    // Where the log last saw the panel stand.
    tez::Int mLoggedX = -1;
    tez::Int mLoggedY = -1;
};
