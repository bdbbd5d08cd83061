// The small bar a device shows over itself while it reloads its products
// ("game/ui/ReloadFloat.xml"): a game panel with one progress bar
// ("FloatPic") whose maximum and value the device sets. It never counts among
// the HUD's open panels: the game menu must not close a running reload's bar.
#pragma once

#include "Base/cGamePanel.h"

namespace tez
{
    class cProgressFloat;
}

class cReloadProgress : public cGamePanel
{
public:
    // A root panel with its bar, loaded from "game/ui/ReloadFloat.xml".
    explicit cReloadProgress(cWidgetKit& _kit);

    // The panel's attributes, then the required "FloatPic" into the bar.
    void loadXML(tez::iXml* _xml) override;

    tez::cProgressFloat* getBar() const { return mBar; }

protected:
    ~cReloadProgress() override = default;

private:
    tez::cProgressFloat* mBar;
};
