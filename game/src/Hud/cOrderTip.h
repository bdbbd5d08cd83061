// A visitor's order over its head ("game/tips/OrderTip.xml"): the recipes it
// still waits for as a row of up to three icons joined by "+" on the
// background for their number, or one recipe under the no-product line (a
// staff member that cannot make it shows that). When a hide has ended the
// bubble is disabled and hidden before its hide callback runs.
//
// Layout: the tip's attributes; the required "Back0", "Back1", "Back2",
// "IconProto" and "TextProto" (each slot's icon and plus text) and
// "NoProductLine"; "ConfigList" with a record per number of recipes
// ("IconOrg", "PlusTextOrg": where the first icon and plus stand relative to
// the bubble; "Offset": the step to the next recipe); "VisibleTime".
#pragma once

#include "Hud/cRecipeBubble.h"
#include "Hud/recipeBubbles.h"

#include <array>
#include <vector>

namespace tez
{
    class cPicture;
    class cTextLine;
}

struct sRecipeConfig;

class cOrderTip : public cRecipeBubble
{
public:
    struct sLayout
    {
        tez::cVector2 mIconOrg;
        tez::cVector2 mPlusTextOrg;
        tez::cVector2 mOffset;
    };

    // A root bubble with the back, icon and plus text of each slot, then the
    // no-product line.
    explicit cOrderTip(cWidgetKit& _kit);

    // The tip's attributes, the slots' prototypes, "NoProductLine",
    // "ConfigList" (fewer than three records is a data error naming the
    // layout) and "VisibleTime".
    void loadXML(tez::iXml* _xml) override;
    // After a finished hide: disabled and hidden, then the hide callback.
    void endTransform(tez::Bool _shown) override;

    // The wishes not yet received (at most three), compacted, joined by "+";
    // the last icon's plus text is emptied. Nothing open hides the bubble.
    // The no-product line is left as it is.
    virtual void setup(const sRecipeConfig* const* _wishes, tez::UInt _wishCount, const sRecipeConfig* _received,
                       tez::UInt _receivedCount);
    // One recipe (may be missing) on the one-recipe background, with the
    // no-product line when _noProduct; the line is never hidden here.
    // Neither a recipe nor the line hides the bubble.
    void setup(const sRecipeConfig* _recipe, tez::Bool _noProduct);

    const sLayout& getLayout(tez::UInt _index) const { return mLayouts.at(_index); }
    tez::cPicture* getBack(tez::UInt _slot) const { return mSlots.at(_slot).mBack; }
    tez::cPicture* getIcon(tez::UInt _slot) const { return mSlots.at(_slot).mIcon; }
    tez::cTextLine* getPlusText(tez::UInt _slot) const { return mSlots.at(_slot).mPlusText; }
    tez::cPicture* getNoProductLine() const { return mNoProductLine; }

protected:
    ~cOrderTip() override = default;

private:
    struct sSlot
    {
        tez::cPicture* mBack = nullptr;
        tez::cPicture* mIcon = nullptr;
        tez::cTextLine* mPlusText = nullptr;
    };

    // Shows the background for _count recipes, hides the others.
    void showBack(tez::UInt _count);
    // Places a slot's icon at _icon with the recipe's picture and its plus
    // text at _plus, and shows both.
    void fillSlot(tez::UInt _slot, const sRecipeConfig& _recipe, const tez::cVector2& _icon,
                  const tez::cVector2& _plus);

    std::array<sSlot, recipeBubbles::kSlots> mSlots;
    tez::cPicture* mNoProductLine;
    std::vector<sLayout> mLayouts;
};
