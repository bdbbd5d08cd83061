// The buttons of the café's next expansion: one expansion spot
// (cCafeeUpgradeButton) for every child of "UpgradeButtons"' child number
// (the next expansion's Id) in "game/pole.xml". The café's builder owns the
// one instance; the HUD reaches it through the singleton to refresh the
// prices and to let the buy buttons take clicks.
#pragma once

#include "utils/tezSingleton.h"
#include "utils/tezTypes.h"

#include <vector>

class cCafeVisit;
class cCafeeUpgradeButton;

class cUpgradeButtons : public tez::cSingleton<cUpgradeButtons>
{
public:
    // The buttons of the café of _visit, made in it.
    explicit cUpgradeButtons(cCafeVisit& _visit);
    // Forgets the buttons: when the café goes, its scene takes them with it
    // (a café cleared for another removes them first).
    ~cUpgradeButtons() override;

    // The old buttons are hidden, their devices taken out of the café (their
    // cells free again) and the buttons destroyed; then, unless the café is
    // fully expanded, every spot of the next expansion becomes a button named
    // by its "name" and the personage counter, shown and in the café's
    // scene. Without a café, its floor, its scene or its expansion record
    // the old buttons only go.
    void recreateUpgradeButtons();
    // The buttons are hidden, their devices taken out of the café and the
    // buttons destroyed; the café does it before it takes its actors out.
    void removeUpgradeButtons();
    // Each button takes the next expansion's price, level and the regime.
    void updateUpgradeButtons();
    // The buy buttons take clicks (true) or not.
    void showUpgradeButtons(tez::Bool _show);
    const std::vector<cCafeeUpgradeButton*>& getUpgradeButtons() const { return mUpgradeButtons; }

private:
    // A purchase was confirmed: the first spot clears (its leftovers go, the
    // expansion is bought) and every spot hides.
    void onBought();

    cCafeVisit& mVisit;
    std::vector<cCafeeUpgradeButton*> mUpgradeButtons;
};
