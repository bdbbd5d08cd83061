/*
 * Replaces the owned window, discarding the old one unless the same window is set again.
 */
#include "Game/cDailyPresents.h"

#include "ui/uiScavenger.h"
#include "ui/views/uiView.h"

cDailyPresents::~cDailyPresents()
{
    tez::discard(mWindow);
}

void cDailyPresents::setWindow(tez::cView* _window)
{
    if (_window != mWindow)
        tez::discard(mWindow);
    mWindow = _window;
}
