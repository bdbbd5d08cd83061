// The game's loading screen: a composite picture from "common/preload.xml"
// (its pictures and texts) with a progress bar (the child "Float", whose
// maximum the layout sets to 1) and, while it is up, the rotating hints of a
// cSuggestionManager made afresh for every loading. On a screen wider than
// the layout its backdrop's edges stretch out to the screen's sides
// (cScreenWings).
//
// The splash module makes it once and hands it to every module that uses
// the loading screen, which drives it through iPreload; it is a root view
// that lives for the rest of the run, hidden between loadings.
#pragma once

#include "Base/cUnion.h"
#include "FrontEnd/iPreload.h"

namespace tez
{
    class cProgressFloat;
}

class cPreload : public cUnion, public iPreload
{
public:
    static const char* const LAYOUT;

    // A hidden root view with its bar, loaded from LAYOUT.
    explicit cPreload(cWidgetKit& _kit);

    // The union's attributes and lists, then the bar from "Float" when there.
    void loadXML(tez::iXml* _xml) override;

    // Shown and enabled, the bar at 0, a new hint rotator under the screen
    // (the one still up when a module was left half-way through its
    // loading), shown and enabled.
    void start() override;
    // The bar's current value := _share; the bar recomputes its picture.
    void setProgress(tez::Float _share) override;
    // Hidden; the hint rotator, when there is one, is discarded.
    void hide() override;

    tez::cProgressFloat* getBar() const { return mBar; }

protected:
    ~cPreload() override;

private:
    tez::cProgressFloat* mBar;
};
