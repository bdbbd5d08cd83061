#include "cLevelDepButton.h"

cLevelDepButton::cLevelDepButton(tez::cView* _parent) : tLevelDepControl<tez::cAnimButton>(_parent)
{
}

void cLevelDepButton::clicked()
{
    tez::cAnimButton::clicked();
}
