// The café's daily-present state for one visit: the day and the present it
// stands at (both 0 at first) and the window that shows a present, which it
// owns: a window it holds is discarded with it.
#pragma once

#include "utils/tezSingleton.h"
#include "utils/tezTypes.h"

namespace tez
{
    class cView;
}

class cDailyPresents : public tez::cSingleton<cDailyPresents>
{
public:
    ~cDailyPresents() override;

    tez::Int getDay() const { return mDay; }
    tez::Int getPresent() const { return mPresent; }
    tez::cView* getWindow() const { return mWindow; }
    // Takes _window over; a window held before is discarded.
    void setWindow(tez::cView* _window);

private:
    tez::Int mDay = 0;
    tez::Int mPresent = 0;
    tez::cView* mWindow = nullptr;
};
