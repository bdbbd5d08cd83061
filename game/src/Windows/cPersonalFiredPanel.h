// The notice that a staff member of the café has quit or been fired: the
// member's shop picture, name and leaving text and one OK button. Every staff
// member owns its own notice, made when the member is loaded; the member's
// fired state shows it animated. When it has slid in, the camera scroll
// stops; when OK has slid it out again, the close callback runs (when set)
// and the HUD, the scene and the camera scroll come back.
//
// Layout (the file the creator names; the staff pass "game/ui/FiredPanel.xml"):
// the panel's attributes with its lists, the child "OkButton", and among the
// lists a sub-picture tagged "Icon" (gets the record's IconShop picture) and
// sub-texts tagged "Name" and "Description" (get its Name and FiredText).
// Tagged controls the layout lacks are logged and left out.
#pragma once

#include "Base/cGamePanel.h"
#include "Data/sPersonalConfig.h"

namespace tez
{
    class cTextAnimButton;
}

class cPersonalFiredPanel : public cGamePanel
{
public:
    typedef void (*fOnClose)(cPersonalFiredPanel* _notice);
    static const char* const LAYOUT;

    // A hidden root notice for a copy of _config, read from _layout.
    cPersonalFiredPanel(cWidgetKit& _kit, const sPersonalConfig& _config, const tez::String& _layout);

    // The panel, the OK button, then the record's picture, name and leaving
    // text on the tagged controls.
    void loadXML(tez::iXml* _xml) override;
    // A finished show stops the camera scroll; a finished hide runs the
    // close callback, then gives back the HUD, the scene and the scroll.
    void endTransform(tez::Bool _shown) override;

    // The OK button's click: the notice slides out.
    static void onYesButton(tez::cView* _sender);

    void setOnClose(fOnClose _callback) { mOnClose = _callback; }
    const sPersonalConfig& getConfig() const { return mConfig; }
    tez::cTextAnimButton* getOkButton() const { return mOkButton; }

protected:
    ~cPersonalFiredPanel() override = default;

private:
    tez::cTextAnimButton* mOkButton;
    fOnClose mOnClose = nullptr;
    sPersonalConfig mConfig;
};
