// A HUD button that appears as the café progresses. Its status says how it
// shows: 0 hidden, 1 shown, any other value shown with its "Shortcut" picture
// (the "new" badge; the HUD uses 2). The status of a new café is
// "InitStatus"; the café save keeps the status.
//
// Every status change re-places the HUD's hide button, whose place depends on
// which buttons are visible.
#pragma once

#include "utils/tezTypes.h"

class cWidgetKit;
class iArch;

namespace tez
{
    class cPicture;
    class cView;
    class iXml;
}

template <class Button>
class tLevelDepControl : public Button
{
public:
    // Status 0, InitStatus 0, no shortcut. The hide button to re-place is
    // the one of _kit's HUD button host; _kit outlives the button.
    tLevelDepControl(tez::cView* _parent, cWidgetKit& _kit);

    // The button's attributes, "InitStatus" (absent: kept), then the child
    // "Shortcut" into a picture on the button.
    void loadXML(tez::iXml* _xml) override;

    // 0 hides the button and its shortcut; 1 shows the button and hides the
    // shortcut; anything else shows both. Then the hide button is re-placed.
    virtual void setStatus(tez::Int _status);
    // setStatus(InitStatus): the look of a new café.
    void initDefault();
    // The status as one 32-bit value of the café save; reading applies it.
    void serialize(iArch& _arch);

    tez::Int getStatus() const { return mStatus; }
    tez::Int getInitStatus() const { return mInitStatus; }
    // The "new" badge; null when the layout has none.
    tez::cPicture* getShortcut() const { return mShortcut; }
    // The kit the button was made with.
    cWidgetKit& kit() const { return mKit; }

protected:
    ~tLevelDepControl() override = default;

private:
    cWidgetKit& mKit;
    tez::Int mStatus = 0;
    tez::cPicture* mShortcut = nullptr;
    tez::Int mInitStatus = 0;
};
