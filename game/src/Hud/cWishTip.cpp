/*
 * Lays out up to three recipes in a speech bubble by filling a fixed set of slots. loadXML binds
 * the slot views and reads one layout record per number of entries; it must run before a setup
 * that has something to list, as the setups index those records. The two listing setups share a
 * path: slotsFor limits the number, chooseLayout picks the background and the starting cursor,
 * then fillRecipe and advance go from slot to slot, and the slots left over are hidden. The
 * wrong-offer setup uses the two-entry layout directly, with a fixed slot for each side.
 */
#include "Hud/cWishTip.h"

#include "Data/sRecipeConfig.h"
#include "ui/views/uiPicture.h"
#include "ui/views/uiTextLine.h"
#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezLog.h"
#include "utils/tezXml.h"

cWishTip::cWishTip(cWidgetKit& _kit) : cRecipeBubble(_kit)
{
    for (sSlot& slot : mSlots)
    {
        slot.mBack = new tez::cPicture(this);
        slot.mIcon = new tez::cPicture(this);
        slot.mDoneIcon = new tez::cPicture(this);
        slot.mText = new tez::cTextLine(this);
        slot.mCountText = new tez::cTextLine(this);
    }
}

void cWishTip::loadXML(tez::iXml* _xml)
{
    try
    {
        cTipBase::loadXML(_xml);
        for (tez::UInt k = 0; k < recipeBubbles::kSlots; ++k)
        {
            sSlot& slot = mSlots[k];
            // Only the background differs from slot to slot: slot 0 binds "Back0", slot 2 "Back2".
            // The other views of all slots come from the same prototypes, and "TextProto" serves
            // both the text and the count, which showCount later places apart.
            bindChildren(_xml, {{"Back" + std::to_string(k), slot.mBack, REQUIRED},
                                {"IconProto", slot.mIcon, REQUIRED},
                                {"DoneIcon", slot.mDoneIcon, REQUIRED},
                                {"TextProto", slot.mText, REQUIRED},
                                {"TextProto", slot.mCountText, REQUIRED}});
        }
        // Loading again must replace the records: appended ones would stand behind the old, which
        // the index _count - 1 would still find. The order of the records matters for the same
        // reason, as record 0 serves one entry and record 2 serves three.
        mLayouts.clear();
        for (tez::iXml* record : recipeBubbles::configRecords(_xml, getLayoutName()))
        {
            sLayout layout;
            tez::fromString(layout.mIconOrg, record->getAttribute("IconOrg"));
            tez::fromString(layout.mTextOrg, record->getAttribute("TextOrg"));
            tez::fromString(layout.mTextCountOrg, record->getAttribute("TextCountOrg"));
            tez::fromString(layout.mOffset, record->getAttribute("Offset"));
            mLayouts.push_back(layout);
        }
        loadVisibleTime(_xml);
    }
    catch (...)
    {
        tez::rethrowTraced("void cWishTip::loadXML(tez::iXml* _xml)");
    }
}

cWishTip::sCursor cWishTip::chooseLayout(tez::UInt _count)
{
    // Background k stands for k + 1 entries, so a _count of 2 leaves only mSlots[1].mBack visible.
    // A _count of 0 must not get here: _count - 1 would wrap around and at() would throw. The
    // listing setups return before that.
    for (tez::UInt k = 0; k < recipeBubbles::kSlots; ++k)
        mSlots[k].mBack->setVisible(k + 1 == _count);
    const sLayout& layout = mLayouts.at(_count - 1);
    const tez::cVector2& at = getPosition();
    return {at + layout.mIconOrg, at + layout.mTextOrg,
            at + layout.mTextCountOrg};
}

void cWishTip::advance(sCursor& _cursor, tez::UInt _count) const
{
    // All three parts move by the same step. With an offset of (0, 30) and a first icon at (10,
    // 20), the next icons stand at (10, 50) and (10, 80).
    const tez::cVector2& step = mLayouts.at(_count - 1).mOffset;
    _cursor.mIcon = _cursor.mIcon + step;
    _cursor.mText = _cursor.mText + step;
    _cursor.mCount = _cursor.mCount + step;
}

void cWishTip::fillRecipe(tez::UInt _slot, const sRecipeConfig& _recipe, const sCursor& _cursor)
{
    sSlot& slot = mSlots[_slot];
    recipeBubbles::fillIcon(*slot.mIcon, _recipe, _cursor.mIcon);
    slot.mText->setPosition(_cursor.mText);
    slot.mText->setString(tez::cXml::decodeUtf8(_recipe.mDesc));
    slot.mIcon->show();
    slot.mText->show();
}

void cWishTip::showCount(tez::UInt _slot, tez::Int _count, const sCursor& _cursor)
{
    tez::cTextLine* count = mSlots[_slot].mCountText;
    count->setPosition(_cursor.mCount);
    count->setString(tez::UTFString(std::to_string(_count)));
    count->show();
}

tez::UInt cWishTip::slotsFor(tez::UInt _count, const char* _what)
{
    const tez::UInt count = recipeBubbles::clampToSlots(_count, _what, getLayoutName());
    // Called for a count above 0 as well, which takes back the empty state an earlier setup may
    // have left.
    setEmpty(count == 0);
    return count;
}

void cWishTip::setup(const recipeBubbles::tEntries& _entries)
{
    try
    {
        const tez::UInt n = slotsFor(tez::UInt(_entries.size()), "entries");
        if (n == 0)
            return;
        sCursor cursor = chooseLayout(n);
        // k walks the entries and j the slots filled. Of three entries whose second has count 0,
        // the first and third go to slots 0 and 1 and slot 2 is hidden, while background and step
        // stay those for three.
        tez::UInt j = 0;
        for (tez::UInt k = 0; k < n; ++k)
        {
            const recipeBubbles::tEntry& entry = _entries[k];
            // Skipped before the cursor moves, so the entry leaves no gap in the list.
            if (!entry.first || entry.second <= 0)
                continue;
            fillRecipe(j, *entry.first, cursor);
            showCount(j, entry.second, cursor);
            advance(cursor, n);
            ++j;
        }
        // Reached with n above 0 when every entry was skipped, a case slotsFor cannot see from the
        // number alone.
        if (j == 0)
            setEmpty(true);
        // These slots may still show what a longer list put there. The backgrounds need no such
        // step, as chooseLayout has set all of them.
        for (; j < recipeBubbles::kSlots; ++j)
        {
            mSlots[j].mIcon->hide();
            mSlots[j].mText->hide();
            mSlots[j].mCountText->hide();
        }
    }
    catch (...)
    {
        tez::rethrowTraced("cWishTip::setup");
    }
}

void cWishTip::setup(const sRecipeConfig* const* _wishes, tez::UInt _wishCount, const sRecipeConfig* _received,
                     tez::UInt _receivedCount)
{
    try
    {
        const tez::UInt n =
            slotsFor(recipeBubbles::openCount(_wishCount, _receivedCount), "open wishes");
        if (n == 0)
            return;
        sCursor cursor = chooseLayout(n);
        tez::UInt j = 0;
        // fillRecipe indexes the slots unchecked, so this loop relies on getting no more than n
        // wishes back.
        for (const sRecipeConfig* wish : recipeBubbles::openWishes(_wishes, _wishCount, _received, _receivedCount, n))
        {
            fillRecipe(j, *wish, cursor);
            advance(cursor, n);
            ++j;
        }
        if (j == 0)
            setEmpty(true);
        for (; j < recipeBubbles::kSlots; ++j)
        {
            mSlots[j].mIcon->hide();
            mSlots[j].mText->hide();
        }
    }
    catch (...)
    {
        tez::rethrowTraced("cWishTip::setup");
    }
}

namespace
{
    // The recipe Id a wrong offer carries when the offered product is no recipe.
    const tez::String kUnknownRecipe = "unknown";
}

void cWishTip::setup(const sRecipeConfig* _wished, const sRecipeConfig* _offered)
{
    try
    {
        // Hidden first, so a side that is missing leaves its slot blank instead of showing the
        // former recipe.
        for (sSlot& slot : mSlots)
        {
            slot.mIcon->hide();
            slot.mText->hide();
        }
        setEmpty(!_wished && !_offered);
        if (!_wished && !_offered)
            return;
        // The two-entry background and record, both at index 1, are used even when only one side
        // is given.
        const tez::UInt pair = 2;
        mSlots[1].mBack->show();
        const sLayout& layout = mLayouts.at(pair - 1);
        const tez::cVector2& at = getPosition();
        sCursor cursor{at + layout.mIconOrg, at + layout.mTextOrg,
                       at + layout.mTextCountOrg};
        // The cursor moves on only past a wished recipe. Without one the offered recipe stands at
        // the first position, though still in the views of slot 1.
        if (_wished)
        {
            fillRecipe(0, *_wished, cursor);
            advance(cursor, pair);
        }
        if (!_offered)
            return;
        fillRecipe(1, *_offered, cursor);
        // The unknown offer has been filled in like any other, so its icon stays and only the text
        // is replaced below.
        if (_offered->mId != kUnknownRecipe)
            return;
        if (const tez::cTextLine* unknown = getSubText("Unknown"))
            mSlots[1].mText->setString(unknown->getString());
        else
        {
            tez::log::warning("The bubble '" + getLayoutName() +
                              "' has no sub-text tagged \"Unknown\" for an offer it does not know");
            // Without the sub-text no text is shown, rather than the description fillRecipe has
            // just set.
            mSlots[1].mText->hide();
        }
    }
    catch (...)
    {
        tez::rethrowTraced("cWishTip::setup");
    }
}
