// The speech bubble over a café character that lists up to three recipes,
// each as its small icon and its text, and, where the caller gives counts,
// the count; one of three backgrounds fits the number listed. The visitors'
// wish, greeting and waiting-for-a-table bubbles, the phone's delivery bubble
// and the musician's rest bubble are this class with their own layouts
// ("game/tips/WishTip.xml", "HelloTip.xml", "WaitingTableTip.xml",
// "DeliverTip.xml", "RestTip.xml").
//
// Layout: the tip's attributes; the required "Back0", "Back1", "Back2" (the
// background for one, two, three entries), "IconProto", "DoneIcon" and
// "TextProto" (the icon, done icon, text and count of every slot);
// "ConfigList" with a record
// per number of entries ("IconOrg", "TextOrg", "TextCountOrg": where the first
// entry's parts stand relative to the bubble; "Offset": the step to the next
// entry); "VisibleTime".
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

class cWishTip : public cRecipeBubble
{
public:
    // One layout record: positions relative to the bubble.
    struct sLayout
    {
        tez::cVector2 mIconOrg;
        tez::cVector2 mTextOrg;
        tez::cVector2 mTextCountOrg;
        tez::cVector2 mOffset;
    };

    // A root bubble with the back, icon, done icon, text and count of each
    // of the three slots, in that order.
    explicit cWishTip(cWidgetKit& _kit);

    // The tip's attributes, then the slots' prototypes, "ConfigList" (fewer
    // than three records is a data error naming the layout) and
    // "VisibleTime".
    void loadXML(tez::iXml* _xml) override;

    // Lists the entries that have a recipe and a count above 0, compacted,
    // with their counts, on the background for the number of entries given
    // (more than three: the first three, with a warning). Nothing to list
    // hides the bubble.
    virtual void setup(const recipeBubbles::tEntries& _entries);
    // Lists the wishes not yet received, compacted, without counts, on the
    // background for the open wishes (wish count - received count, at most
    // three). Nothing open hides the bubble.
    virtual void setup(const sRecipeConfig* const* _wishes, tez::UInt _wishCount, const sRecipeConfig* _received,
                       tez::UInt _receivedCount);
    // The wrong-offer bubble: the wished recipe in slot 0, the offered one in
    // slot 1, on the two-entry background. Either may be missing.
    void setup(const sRecipeConfig* _wished, const sRecipeConfig* _offered);

    const sLayout& getLayout(tez::UInt _index) const { return mLayouts.at(_index); }
    tez::UInt getLayoutCount() const { return tez::UInt(mLayouts.size()); }
    tez::cPicture* getBack(tez::UInt _slot) const { return mSlots.at(_slot).mBack; }
    tez::cPicture* getIcon(tez::UInt _slot) const { return mSlots.at(_slot).mIcon; }
    tez::cPicture* getDoneIcon(tez::UInt _slot) const { return mSlots.at(_slot).mDoneIcon; }
    tez::cTextLine* getText(tez::UInt _slot) const { return mSlots.at(_slot).mText; }
    tez::cTextLine* getCountText(tez::UInt _slot) const { return mSlots.at(_slot).mCountText; }

protected:
    ~cWishTip() override = default;

    struct sSlot
    {
        tez::cPicture* mBack = nullptr;
        tez::cPicture* mIcon = nullptr;
        tez::cPicture* mDoneIcon = nullptr;
        tez::cTextLine* mText = nullptr;
        tez::cTextLine* mCountText = nullptr;
    };

    // Where the next entry's parts stand while a setup lists entries.
    struct sCursor
    {
        tez::cVector2 mIcon;
        tez::cVector2 mText;
        tez::cVector2 mCount;
    };

    // Shows the background for _count entries (1 to 3), hides the others,
    // and returns the cursor at the first entry of that layout.
    sCursor chooseLayout(tez::UInt _count);
    // Moves the cursor to the next entry of the layout for _count entries.
    void advance(sCursor& _cursor, tez::UInt _count) const;
    // Fills a slot's icon and text from _recipe at the cursor and shows both.
    void fillRecipe(tez::UInt _slot, const sRecipeConfig& _recipe, const sCursor& _cursor);
    // Places a slot's count text at the cursor with _count in decimal and shows it.
    void showCount(tez::UInt _slot, tez::Int _count, const sCursor& _cursor);
    // The entries given, brought to the slots there are; none hides the bubble.
    tez::UInt slotsFor(tez::UInt _count, const char* _what);

    std::array<sSlot, recipeBubbles::kSlots> mSlots;

private:
    std::vector<sLayout> mLayouts;
};
