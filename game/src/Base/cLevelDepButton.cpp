/*
 * Passes a press straight to cAnimButton, past the tLevelDepControl layer.
 */
#include "cLevelDepButton.h"

cLevelDepButton::cLevelDepButton(tez::cView* _parent, cWidgetKit& _kit)
    : tLevelDepControl<tez::cAnimButton>(_parent, _kit)
{
}

void cLevelDepButton::clicked()
{
    tez::cAnimButton::clicked();
}
