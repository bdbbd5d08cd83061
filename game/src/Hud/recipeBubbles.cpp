/*
 * Checks bubble layouts and works out which wished recipes are still open. The slot limit kSlots
 * runs through the code: it caps a count, sets the least number of layout records and bounds how
 * many wishes are looked at. The functions keep no state between calls, and the pointers
 * openWishes returns are the caller's own.
 */
#include "Hud/recipeBubbles.h"

#include "Data/sProductConfig.h"
#include "Data/sRecipeConfig.h"
#include "ui/views/uiPicture.h"
#include "utils/tezLog.h"
#include "utils/tezXml.h"

#include <OgreException.h>

namespace recipeBubbles
{
    tez::UInt clampToSlots(tez::UInt _count, const tez::String& _what, const tez::String& _layout)
    {
        if (_count <= kSlots)
            return _count;
        tez::log::warning("The bubble '" + _layout + "' shows " + std::to_string(kSlots) + " of " +
                          std::to_string(_count) + " " + _what + ": it has " + std::to_string(kSlots) + " slots");
        return kSlots;
    }

    std::vector<tez::iXml*> configRecords(tez::iXml* _xml, const tez::String& _layout)
    {
        tez::iXml* list = nullptr;
        // A missing list counts as 0 records, so it fails the same check as a list that is too
        // short.
        const tez::UInt count = _xml->getChild("ConfigList", list) ? list->getChildCount() : 0;
        if (count < kSlots)
            OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS,
                        "The bubble layout '" + _layout + "' has " + std::to_string(count) +
                            " ConfigList records; it needs one for each of its " + std::to_string(kSlots) + " slots",
                        "recipeBubbles::configRecords");
        std::vector<tez::iXml*> records(count, nullptr);
        for (tez::UInt i = 0; i < count; ++i)
            list->getChild(i, records[i]);
        return records;
    }

    bool serves(const sRecipeConfig& _received, const sRecipeConfig& _wish)
    {
        if (_received.mId == _wish.mId)
            return true;
        // Two recipes without a main product do not match here; both pointers are tested before
        // their Ids are read.
        return _received.mMainProduct && _wish.mMainProduct && _received.mMainProduct->mId == _wish.mMainProduct->mId;
    }

    std::vector<const sRecipeConfig*> openWishes(const sRecipeConfig* const* _wishes, tez::UInt _wishCount,
                                                 const sRecipeConfig* _received, tez::UInt _receivedCount,
                                                 tez::UInt _limit)
    {
        std::vector<const sRecipeConfig*> open;
        std::vector<bool> used(_receivedCount, false);
        // Example: wishes A, A, B and one received A. The first A takes the record and marks it
        // used, the second finds none left and stays open, and so does B if _limit allows two.
        for (tez::UInt k = 0; k < kSlots && k < _wishCount && open.size() < _limit; ++k)
        {
            const sRecipeConfig* wish = _wishes[k];
            if (!wish)
                continue;
            tez::UInt r = 0;
            // Stops at the first unused record that serves the wish; r equal to _receivedCount
            // means none was found.
            while (r < _receivedCount && (used[r] || !serves(_received[r], *wish)))
                ++r;
            if (r < _receivedCount)
                used[r] = true;
            else
                open.push_back(wish);
        }
        return open;
    }

    void fillIcon(tez::cPicture& _icon, const sRecipeConfig& _recipe, const tez::cVector2& _at)
    {
        _icon.setPosition(_at);
        _icon.setSize(_recipe.mIconSmall.getSize());
        _recipe.mIconSmall.apply(&_icon);
        _icon.markChanged();
    }
}
