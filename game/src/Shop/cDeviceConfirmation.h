// The common face of the small yes/no panels that stand by a device on the
// café floor while the player decides (place, upgrade, restyle): a yes and a
// no button and a movable picture, shown and hidden at once (no animation),
// standing where the device puts it.
//
// Layout: the panel's attributes, then "YesButton", "NoButton" and
// "MovablePic" (a missing element leaves its control as made).
#pragma once

#include "Base/cGamePanel.h"

namespace tez
{
    class cPicture;
    class cTextAnimButton;
}

class cDeviceConfirmation : public cGamePanel
{
public:
    // The panel's attributes, then the three children's elements.
    void loadXML(tez::iXml* _xml) override;

    tez::cTextAnimButton* getYesButton() const { return mYesButton; }
    tez::cTextAnimButton* getNoButton() const { return mNoButton; }
    tez::cPicture* getMovablePicture() const { return mMovablePicture; }

protected:
    // A hidden, disabled top-level panel under _parent with its children;
    // yes calls _onYes and no _onNo. The derived panel reads its layout.
    cDeviceConfirmation(tez::cView* _parent, cWidgetKit& _kit, void (*_onYes)(tez::cView*),
                        void (*_onNo)(tez::cView*));
    ~cDeviceConfirmation() override = default;

    // Stands at _point (UI units), its children with it.
    void standAt(const tez::cVector2& _point);
    // The HUD arranges the closed café again (regime 8), visitors and staff
    // held still.
    static void arrangeClosedCafe();

private:
    tez::cTextAnimButton* mYesButton;
    tez::cTextAnimButton* mNoButton;
    tez::cPicture* mMovablePicture;
};
