// The café's depot window as the rest of the game reaches it: the stored
// products with their fill levels. Reached through the singleton while a
// depot window exists; nothing in the game makes one (a test may), so every
// caller does nothing, with a line in the log, without it.
#pragma once

#include "utils/tezSingleton.h"
#include "utils/tezTypes.h"

namespace tez
{
    class cView;
}

struct sDepotProductConfig;

class iGameDepot : public tez::cSingleton<iGameDepot>
{
public:
    // The depot window is shown.
    virtual tez::Bool isShown() const = 0;
    // Shows the depot window animated (enabled at the end of the show).
    virtual void showDepot() = 0;
    // Hides the tip that points at a product the depot lacks.
    virtual void showNoTips() = 0;
    // Recomputes the reload total and refreshes every product box.
    virtual void updateContent() = 0;
    // Scrolls the product list so that the box of the product with Id _name
    // stands in its top row, and returns that box; null when the depot has
    // no box for it.
    virtual tez::cView* scrollToProduct(const tez::String& _name) = 0;
    // The button that refills every stocked product at once.
    virtual tez::cView* getReloadAllButton() const = 0;
    // Sets the count held of _product; nothing when the depot has no box for it.
    virtual void setCargo(const sDepotProductConfig& _product, tez::Int _count) = 0;
    // The count held of _product; 0 when the depot has no box for it.
    virtual tez::Int getCargo(const sDepotProductConfig& _product) const = 0;
    // The storage upgrade level held for _product (a reading operation
    // despite its name); 0 when the depot has no box for it.
    virtual tez::Int setUpgrade(const sDepotProductConfig& _product) const = 0;

protected:
    // The depot window ends it, never a caller through its face.
    ~iGameDepot() override = default;
};
