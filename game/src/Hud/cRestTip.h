// The musician's rest bubble: a wish tip laid out from "game/tips/RestTip.xml"
// over the musician, a root view that goes with it, enabled and hidden until
// a click opens it.
#pragma once

#include "Base/tOwnedView.h"
#include "Game/scene/iRestTip.h"

namespace tez
{
    class cTextLine;
}

class cMusician;
class cWidgetKit;
class cWishTip;

class cRestTip : public iRestTip
{
public:
    // The layout's "overText", "text" and "time" lines are required: a
    // missing one is a data error naming the layout.
    cRestTip(cWidgetKit& _kit, cMusician& _musician);
    ~cRestTip() override;

    void showOverText() override;
    void showRestTime() override;
    void setTime(const tez::String& _time) override;

    cWishTip& getTip() const { return *mTip; }

private:
    // Shows the lines asked for, hides the others, and opens.
    void open(tez::Bool _overText);

    tOwnedView<cWishTip> mTip;
    tez::cTextLine* mOverText = nullptr;
    tez::cTextLine* mText = nullptr;
    tez::cTextLine* mTime = nullptr;
};
