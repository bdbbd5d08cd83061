/*
 * Builds a yes/no panel whose buttons call the two functions handed to the constructor, reads its
 * layout, and lets a derived panel move it or put the café in its closed regime.
 */
#include "cDeviceConfirmation.h"

#include "Game/cCafeRegime.h"
#include "Game/cGameProfile.h"
#include "Hud/iGameHud.h"
#include "ui/views/uiPicture.h"
#include "ui/views/uiTextAnimButton.h"
#include "utils/tezCallStack.h"

cDeviceConfirmation::cDeviceConfirmation(tez::cView* _parent, cWidgetKit& _kit, void (*_onYes)(tez::cView*),
                                         void (*_onNo)(tez::cView*))
    : cGamePanel(_parent, _kit),
      mYesButton(new tez::cTextAnimButton(this)),
      mNoButton(new tez::cTextAnimButton(this)),
      mMovablePicture(new tez::cPicture(this))
{
    mYesButton->setOnClick(_onYes);
    mNoButton->setOnClick(_onNo);
    hide();
    disable();
}

void cDeviceConfirmation::loadXML(tez::iXml* _xml)
{
    try
    {
        cGamePanel::loadXML(_xml);
        // Comes after the base has read the panel's own attributes from the same element.
        bindChildren(_xml, {{"YesButton", mYesButton, OPTIONAL},
                            {"NoButton", mNoButton, OPTIONAL},
                            {"MovablePic", mMovablePicture, OPTIONAL}});
    }
    catch (...)
    {
        tez::rethrowTraced("cDeviceConfirmation::loadXML");
    }
}

void cDeviceConfirmation::standAt(const tez::cVector2& _point)
{
    setPosition(_point);
}

void cDeviceConfirmation::arrangeClosedCafe()
{
    // The HUD and the profile are looked up separately, so when one is absent the other still gets
    // its call.
    if (iGameHud* hud = iGameHud::getInstance())
        hud->setGameRegime(cCafeRegime::REGIME_CLOSED, false);
    if (cGameProfile* cafe = cGameProfile::getInstance())
        cafe->enableVisitors(false);
}
