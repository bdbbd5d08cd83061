// What the recipe bubbles over the café scene share: the three entry slots
// their layouts have, the layout records of "ConfigList" (one per number of
// listed entries, read by position), when a wished recipe counts as received,
// and how an icon takes a recipe's small picture.
#pragma once

#include "utils/tezTypes.h"
#include "utils/tezVector2.h"

#include <utility>
#include <vector>

namespace tez
{
    class cPicture;
    class iXml;
}

struct sRecipeConfig;

namespace recipeBubbles
{
    // Entry slots every bubble layout has.
    constexpr tez::UInt kSlots = 3;

    // A listed recipe and its count (the courier's remaining portions, the
    // phone's ordered ones); the recipe may be missing.
    typedef std::pair<const sRecipeConfig*, tez::Int> tEntry;
    typedef std::vector<tEntry> tEntries;

    // _count brought to the slots there are: above kSlots is logged as a
    // warning naming _what and _layout and gives kSlots.
    tez::UInt clampToSlots(tez::UInt _count, const tez::String& _what, const tez::String& _layout);

    // The children of "ConfigList" of _xml by position. A layout without the
    // list, or with fewer than kSlots children, is a data error (the
    // rendering library's invalid-parameters exception) naming _layout.
    std::vector<tez::iXml*> configRecords(tez::iXml* _xml, const tez::String& _layout);

    // Whether _received serves _wish: the same Id, or both have a main
    // product and the two main products' Ids are equal.
    bool serves(const sRecipeConfig& _received, const sRecipeConfig& _wish);

    // How many wishes are open: wish count - received count, 0 when not above.
    inline tez::UInt openCount(tez::UInt _wishCount, tez::UInt _receivedCount)
    {
        return _receivedCount < _wishCount ? _wishCount - _receivedCount : 0;
    }

    // The wishes among the first kSlots of _wishes that are given and not
    // received, in their order, at most _limit of them. Each received record
    // closes one wish: two equal wishes and one received leave one open.
    std::vector<const sRecipeConfig*> openWishes(const sRecipeConfig* const* _wishes, tez::UInt _wishCount,
                                                 const sRecipeConfig* _received, tez::UInt _receivedCount,
                                                 tez::UInt _limit);

    // Places _icon at _at, sizes it to the recipe's small icon, gives it that
    // picture and flags it for redraw.
    void fillIcon(tez::cPicture& _icon, const sRecipeConfig& _recipe, const tez::cVector2& _at);
}
