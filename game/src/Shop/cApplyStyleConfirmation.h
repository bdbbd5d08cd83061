// The confirmation of a style purchase: every placed piece of a furniture
// group in the café's current style stands hidden behind the same piece in
// the bought style while the player decides. Yes pays, swaps the pieces for
// good, records the group's new style, tells the quests and flies the
// experience to the HUD; no removes the new pieces and shows the old ones
// again. The purchase fills it; the panel follows its first new piece on
// screen. It is shown and hidden at once (no animation).
//
// Layout "game/ui/ApplyStyle.xml": the confirmation's, plus the root
// attributes "PictureGreen" and "PictureRed" (kept, not used).
#pragma once

#include "Game/ui/iDevicePanel.h"
#include "Shop/cDeviceConfirmation.h"
#include "utils/tezSingleton.h"

#include <vector>

class cGameDevice;

class cApplyStyleConfirmation : public cDeviceConfirmation,
                                public iDevicePanel,
                                public tez::cSingleton<cApplyStyleConfirmation>
{
public:
    using tez::cSingleton<cApplyStyleConfirmation>::getInstance;

    // The layout the constructor reads.
    static const char* const LAYOUT;

    // A hidden panel under _parent (the café module), its layout read. A
    // second one raises "Object already exist.".
    cApplyStyleConfirmation(tez::cView* _parent, cWidgetKit& _kit);

    // The confirmation's elements and the two picture names.
    void loadXML(tez::iXml* _xml) override;
    // The picture's step; the panel then stands by its first new piece.
    void process() override;
    // No: the new pieces leave the café, the old ones show again and the
    // decorations sit on them; a camera glide stops. The shop stays closed.
    void close() override;

    // iDevicePanel: shown and enabled standing by _device (its first new
    // piece); forgets it, disabled and hidden; stands at a point (logged
    // when it moves).
    void open(cGameDevice& _device) override;
    void letGo() override;
    void placeAt(const tez::cVector2& _point, const tez::cRect& _body) override;

    // The purchase's preview: a placed piece hidden for the restyle, and
    // its replacement in the new style, in the order they were made.
    void addOldDevice(cGameDevice* _device) { mOldDevices.push_back(_device); }
    void addNewDevice(cGameDevice* _device) { mNewDevices.push_back(_device); }
    void setFirstNewDevice(cGameDevice* _device) { mFirstNewDevice = _device; }
    // What yes takes and gives.
    void setPrice(tez::Int _price) { mPrice = _price; }
    void setExperience(tez::Int _experience) { mExperience = _experience; }

    // Yes: when the player still holds the price the restyle is kept and
    // paid, and the shop comes back; otherwise it is refused as by no.
    static void onYesButton(tez::cView* _sender);
    // The no button's: close.
    static void onNoButton(tez::cView* _sender);

    const std::vector<cGameDevice*>& getNewDevices() const { return mNewDevices; }
    const std::vector<cGameDevice*>& getOldDevices() const { return mOldDevices; }
    tez::Int getPrice() const { return mPrice; }
    tez::Int getExperience() const { return mExperience; }
    cGameDevice* getFirstNewDevice() const { return mFirstNewDevice; }
    const tez::String& getPictureGreen() const { return mPictureGreen; }
    const tez::String& getPictureRed() const { return mPictureRed; }

protected:
    ~cApplyStyleConfirmation() override = default;

private:
    void confirm();

    std::vector<cGameDevice*> mNewDevices;
    std::vector<cGameDevice*> mOldDevices;
    tez::Int mPrice = 0;
    tez::Int mExperience = 0;
    cGameDevice* mFirstNewDevice = nullptr;
    tez::String mPictureRed;
    tez::String mPictureGreen;
    // Where the log last saw the panel stand.
    tez::Int mLoggedX = -1;
    tez::Int mLoggedY = -1;
};
