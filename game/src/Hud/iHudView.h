// What the HUD's parts ask of the HUD view they serve (cGameUI): the view
// itself, its controls, and the few things only the view does. The parts
// include this header, never the view's, so the view can own them.
#pragma once

#include "utils/tezTypes.h"

namespace tez
{
    class cAnimButton;
    class cPicture;
    class cTextAnimButton;
    class cView;
}

class cExpandButton;
class cExperienceDependentButton;
class cLevelDepButton;
class cPausePanel;

class iHudView
{
public:
    // The HUD's own view: shown, hidden, enabled and disabled with the HUD.
    virtual tez::cView& getView() = 0;

    // Slides the three carrier panels in (true) or out (false); the hide
    // button takes the matching look.
    virtual void onHide(tez::Bool _show) = 0;
    // True while the pointer is on one of the HUD's buttons, counters or the
    // player's hand: scene objects then ignore presses.
    virtual tez::Bool isMouseOn() const = 0;
    // The HUD takes input again with only _part (one of its views, however
    // deep) answering, every other part held disabled until releaseHeldParts.
    virtual void enableOnly(tez::cView* _part) = 0;
    // Enables again the parts enableOnly held disabled.
    virtual void releaseHeldParts() = 0;

    // The controls (null when not built).
    virtual tez::cTextAnimButton* getMenuButton() const = 0;
    virtual cLevelDepButton* getRecipesButton() const = 0;
    virtual cLevelDepButton* getShopButton() const = 0;
    virtual cExperienceDependentButton* getPersonnelButton() const = 0;
    virtual cLevelDepButton* getPhotoButton() const = 0;
    virtual cLevelDepButton* getInventoryButton() const = 0;
    virtual cLevelDepButton* getLotteryButton() const = 0;
    virtual cExperienceDependentButton* getExteriorShopButton() const = 0;
    virtual tez::cAnimButton* getDepotButton() const = 0;
    virtual tez::cPicture* getDepotButtonBack() const = 0;
    virtual cExpandButton* getHideButton() const = 0;
    virtual cLevelDepButton* getMoveButton() const = 0;
    virtual cPausePanel* getPausePanel() const = 0;

protected:
    ~iHudView() = default;
};
