/*
 * Works out from a record and the café's state how an exterior is offered, what it costs and
 * whether it can be bought. The functions keep no state and change nothing in the café. The
 * judgement runs in stages: the offer first, then the presence of a price, then the balance. The
 * facade's pictures are worked out apart from this, over the whole list of records.
 */
#include "Shop/exteriorOffer.h"

#include "Data/sExterierConfig.h"
#include "Shop/iExteriorCafe.h"

namespace exteriorOffer
{
    eOffer offerOf(const sExterierConfig& _record, const iExteriorCafe& _cafe)
    {
        if (_cafe.isOwned(_record.mId) || !_record.mShownInShop)
            return OFFER_NOT_LISTED;
        // An upgrade waits for the element it replaces.
        if (_record.mUpgrade != 1 && !_cafe.isOwned(_record.mUpgradeParent))
            return OFFER_NOT_LISTED;
        // Reaching the level is enough: with an access level of 5, level 4 is locked and level 5
        // is available.
        return _cafe.getLevel() < _record.mAccessLevel ? OFFER_LOCKED : OFFER_AVAILABLE;
    }

    sCost costOf(const sExterierConfig& _record, const iExteriorCafe& _cafe)
    {
        sCost cost;
        // Only one currency is ever charged: a record with 100 money and 5 crystals costs 100
        // money, and the crystals are ignored.
        if (_record.mPrice > 0)
            cost.mPrice = _cafe.discounted(_record.mId, tez::Int(_record.mPrice));
        else if (_record.mCrystalPrice > 0)
        {
            cost.mCrystals = true;
            cost.mPrice = _cafe.discounted(_record.mId, tez::Int(_record.mCrystalPrice));
        }
        return cost;
    }

    eVerdict judge(const sExterierConfig& _record, const iExteriorCafe& _cafe)
    {
        switch (offerOf(_record, _cafe))
        {
            case OFFER_NOT_LISTED:
                return REFUSED_NOT_LISTED;
            case OFFER_LOCKED:
                return REFUSED_LOCKED;
            case OFFER_AVAILABLE:
                break;
        }
        // This has to come before the balance check: costOf gives 0 for such a record, and 0 is
        // not above a balance of 0 or more, so it would be bought for nothing.
        if (_record.mPrice == 0 && _record.mCrystalPrice == 0)
            return REFUSED_NO_PRICE;
        const sCost cost = costOf(_record, _cafe);
        const tez::Int held = cost.mCrystals ? _cafe.getCrystals() : _cafe.getMoney();
        return cost.mPrice > held ? REFUSED_UNAFFORDABLE : BUY;
    }

    const char* verdictName(eVerdict _verdict)
    {
        switch (_verdict)
        {
            case BUY:
                return "bought";
            case REFUSED_NOT_LISTED:
                return "not offered";
            case REFUSED_LOCKED:
                return "locked";
            case REFUSED_NO_PRICE:
                return "without a price";
            case REFUSED_UNAFFORDABLE:
                return "unaffordable";
        }
        return "unknown";
    }

    std::set<tez::String> facadePictures(const std::vector<sExterierConfig>& _records, const iExteriorCafe& _cafe)
    {
        std::set<tez::String> shown;
        std::set<tez::String> replaced;
        for (const sExterierConfig& record : _records)
        {
            const tez::Bool owned = _cafe.isOwned(record.mId);
            if (owned == record.mIsShownBought)
                shown.insert(record.mId);
            // Parents are gathered here and erased after the loop, because a parent may stand
            // later in the list than its upgrade and would be inserted again. With A and its
            // upgrade B both owned and flagged, shown is {A, B}, replaced is {A}, and B alone
            // remains.
            if (owned && record.mIsShownBought && record.mUpgrade != 1 && !record.mUpgradeParent.empty())
                replaced.insert(record.mUpgradeParent);
        }
        for (const tez::String& parent : replaced)
            shown.erase(parent);
        return shown;
    }
}
