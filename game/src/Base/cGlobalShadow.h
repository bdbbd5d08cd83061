// The one full-screen darkening picture behind every modal window: a window
// that opens over the game asks the shadow to stand directly behind it, so
// everything else is dimmed; when the window closes the shadow goes away and
// returns to its own depth. It re-fits itself to the screen whenever the
// screen changes. Its look comes from "game/ui/globalshadow.xml": the
// picture's attributes on the root and the dark picture in "FullShadow".
//
// Show and hide take effect at once; the last caller of show wins.
#pragma once

#include "cFlexibleUiItem.h"
#include "Data/cStoredState.h"
#include "ui/views/uiPicture.h"
#include "utils/tezSingleton.h"

class cWidgetKit;

class cGlobalShadow : public tez::cPicture, public tez::cSingleton<cGlobalShadow>, public cFlexibleUiItem
{
public:
    // The layout the shadow loads.
    static const char* const LAYOUT;

    // A hidden root picture loaded from LAYOUT through _kit, which outlives
    // it; joins the flexible layout. A second shadow throws "Object already
    // exist.".
    explicit cGlobalShadow(cWidgetKit& _kit);

    // The picture's attributes, the child "FullShadow" into the stored
    // state; then the size becomes the viewport's size in pixels plus 5 each
    // way, and the loaded "Deep" (truncated toward zero, at least 0) the own
    // depth.
    void loadXML(tez::iXml* _xml) override;

    // Re-fits to the screen, takes the FullShadow look and stands at the
    // depth just behind a window of depth _depth (truncated toward zero; at
    // least 0), shown and enabled.
    void show(tez::Float _depth);
    // Hidden, disabled and back at the own depth; nothing while the HUD is in
    // its menu mode (the shadow stays behind the in-game menu).
    void hide();

    // The screen in UI units, centred on half the configured resolution.
    void updateLayout(const tez::cVector2& _screenSize) override;

    tez::Int getOwnDepth() const { return mOwnDepth; }
    const cStoredState& getFullShadow() const { return mFullShadow; }

protected:
    ~cGlobalShadow() override;

private:
    cWidgetKit& mKit;
    cStoredState mFullShadow;
    tez::Int mOwnDepth = 0;
};
