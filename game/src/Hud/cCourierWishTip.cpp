/*
 * Fills the bubble's fixed set of slots from the courier's list. setup picks a layout for the
 * entry count, walks the entries with one cursor that carries the positions, and hides the slots
 * left over.
 */
#include "Hud/cCourierWishTip.h"

#include "ui/views/uiPicture.h"
#include "ui/views/uiTextLine.h"
#include "utils/tezCallStack.h"

void cCourierWishTip::setup(const recipeBubbles::tEntries& _entries)
{
    try
    {
        const tez::UInt n = slotsFor(tez::UInt(_entries.size()), "deliveries");
        if (n == 0)
            return;
        sCursor cursor = chooseLayout(n);
        tez::UInt j = 0;
        for (tez::UInt k = 0; k < n; ++k)
        {
            const recipeBubbles::tEntry& entry = _entries[k];
            if (!entry.first)
                continue;
            fillRecipe(j, *entry.first, cursor);
            if (entry.second > 0)
            {
                // A slot that showed a finished recipe before lists another now.
                mSlots[j].mDoneIcon->hide();
                showCount(j, entry.second, cursor);
            }
            else
            {
                mSlots[j].mCountText->hide();
                mSlots[j].mDoneIcon->setPosition(cursor.mCount);
                mSlots[j].mDoneIcon->show();
            }
            // Only listed entries get here, so a skipped one uses up neither a place nor a slot.
            advance(cursor, n);
            ++j;
        }
        if (j == 0)
            setEmpty(true);
        // j stands just past the last filled slot: with n = 3 and no recipe in the middle entry,
        // slots 0 and 1 are filled and hiding starts at 2.
        for (; j < recipeBubbles::kSlots; ++j)
        {
            mSlots[j].mIcon->hide();
            mSlots[j].mDoneIcon->hide();
            mSlots[j].mText->hide();
            mSlots[j].mCountText->hide();
        }
    }
    catch (...)
    {
        tez::rethrowTraced("cWishTip::setup");
    }
}
