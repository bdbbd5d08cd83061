// One icon of the level-up window: a device the new level unlocks (or, when
// it unlocks none, a piece of furniture to look forward to), on a backing
// picture, with a tip giving the device's name and level while the pointer
// rests on it.
//
// Layout "game/ui/LevelUpAward.xml": the animated button's attributes and
// the optional child "AwardBack" (the backing picture).
#pragma once

#include "ui/views/uiAnimButton.h"

namespace tez
{
    class cPicture;
}

class cLevelUpAwardTip;
class cWidgetKit;
struct sDeviceConfig;

class cLevelUpAward : public tez::cAnimButton
{
public:
    // The layout the constructor reads.
    static const char* const LAYOUT;

    // An award under _parent (the level-up window) with its tip and backing,
    // read from its layout; no device yet.
    cLevelUpAward(tez::cView* _parent, cWidgetKit& _kit);

    // The button's attributes, then "AwardBack" into the backing picture.
    void loadXML(tez::iXml* _xml) override;
    // The button's own hover, then the tip is placed at the award, shown and
    // enabled.
    void hovered() override;
    // The button's own, then the tip hides and is disabled.
    void unhovered() override;

    // Shows _device: its "Icon" picture and size (a device without one keeps
    // the award's picture); the tip's "name" and "level" texts (the device's
    // name and access level).
    void setDevice(const sDeviceConfig* _device);
    const sDeviceConfig* getDevice() const { return mDevice; }
    cLevelUpAwardTip* getTip() const { return mTip; }
    tez::cPicture* getBack() const { return mBack; }

protected:
    ~cLevelUpAward() override = default;

private:
    const sDeviceConfig* mDevice = nullptr;
    cLevelUpAwardTip* mTip;
    tez::cPicture* mBack;
};
