// The award panel: the announcement of a newly reached award stage. It shows
// one window-mode tile with a particle effect and holds the HUD and the café
// scene while it is up; OK (or the exit button, or Escape) gives them back and hides
// the panel. The stage's experience and money are paid when the award
// manager shows the tile (giveRewards), so a café left or saved with the
// panel up keeps them.
//
// Layout "common/AwardInfoPanel.xml": the panel's attributes and the
// children "OkBtn", "Exit", "Effect" (a particle effect layout),
// "TwitterEnabled" and "FBEnabled" (two switches shown as the layout
// configures them).
#pragma once

#include "Base/cGamePanel.h"

namespace tez
{
    class cAnimButton;
    class cCheckButton;
    class cPyroEffect;
    class cTextAnimButton;
}

class cAward;

class cAwardInfoPanel : public cGamePanel
{
public:
    // The layout the constructor reads.
    static const char* const LAYOUT;

    // A hidden panel under _manager (the award manager), read from LAYOUT.
    cAwardInfoPanel(tez::cView* _manager, cWidgetKit& _kit);

    // The panel's attributes, "OkBtn", the exit button made and read from
    // "Exit", the switches and "Effect" (each when present), then hidden.
    void loadXML(tez::iXml* _xml) override;
    // Nothing: closing the HUD's open panels leaves the announcement up.
    void close() override;
    // Takes the HUD and the scene from the player behind the panel again.
    void onModal() override;

    // Shows _award in the panel (discarding the tile shown before), starts
    // the effect, shows the panel and takes the HUD and the scene from the
    // player. The panel owns the tile from now on.
    void showAward(cAward* _award);
    // Pays the shown tile's rewards: "exp" as experience, "monet" as money
    // (which counts as money earned), and logs what it paid; other rewards
    // are only shown.
    void giveRewards();

    // OK and exit: stops the effect, gives the HUD and the scene back and
    // hides the panel. _btn is a button of the panel.
    static void s_onOkBtn(tez::cView* _btn);

    cAward* getShownAward() const { return mShownAward; }
    tez::cTextAnimButton* getOkButton() const { return mOkButton; }
    // Made by loadXML.
    tez::cAnimButton* getExitButton() const { return mExitButton; }
    tez::cCheckButton* getTwitterSwitch() const { return mTwitterSwitch; }
    tez::cCheckButton* getFacebookSwitch() const { return mFacebookSwitch; }
    tez::cPyroEffect* getEffect() const { return mEffect; }

protected:
    // Discards the shown tile.
    ~cAwardInfoPanel() override;

private:
    cAward* mShownAward = nullptr;
    tez::cTextAnimButton* mOkButton;
    tez::cPyroEffect* mEffect;
    tez::cCheckButton* mTwitterSwitch;
    tez::cCheckButton* mFacebookSwitch;
    tez::cAnimButton* mExitButton = nullptr;
};
