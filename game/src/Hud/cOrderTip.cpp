/*
 * Fills a bubble with a row of recipe icons joined by plus signs, or with one recipe and a
 * no-product line. loadXML() must run before either setup(): it sets up the widgets made in the
 * constructor and reads one sLayout per number of recipes, which setup() looks up by that number.
 * Both setups write to the same slots, so one that shows something also hides the slot widgets it
 * does not use. Places are worked out from the bubble's position at the time of the call.
 */
#include "Hud/cOrderTip.h"

#include "Data/sRecipeConfig.h"
#include "ui/views/uiPicture.h"
#include "ui/views/uiTextLine.h"
#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezXml.h"

namespace
{
    const tez::UTFString kPlus("+");
}

cOrderTip::cOrderTip(cWidgetKit& _kit) : cRecipeBubble(_kit)
{
    for (sSlot& slot : mSlots)
    {
        slot.mBack = new tez::cPicture(this);
        slot.mIcon = new tez::cPicture(this);
        slot.mPlusText = new tez::cTextLine(this);
    }
    mNoProductLine = new tez::cPicture(this);
}

void cOrderTip::loadXML(tez::iXml* _xml)
{
    try
    {
        cTipBase::loadXML(_xml);
        // Each slot has a background record of its own but shares the icon and text prototypes, so
        // the slots look alike until fillSlot() gives them their places.
        for (tez::UInt k = 0; k < recipeBubbles::kSlots; ++k)
            bindChildren(_xml, {{"Back" + std::to_string(k), mSlots[k].mBack, REQUIRED},
                                {"IconProto", mSlots[k].mIcon, REQUIRED},
                                {"TextProto", mSlots[k].mPlusText, REQUIRED}});
        bindChildren(_xml, {{"NoProductLine", mNoProductLine, REQUIRED}});
        // Emptied first, because on a second load the old records would otherwise stay in front
        // and still be the ones picked.
        mLayouts.clear();
        for (tez::iXml* record : recipeBubbles::configRecords(_xml, getLayoutName()))
        {
            sLayout layout;
            tez::fromString(layout.mIconOrg, record->getAttribute("IconOrg"));
            tez::fromString(layout.mPlusTextOrg, record->getAttribute("PlusTextOrg"));
            tez::fromString(layout.mOffset, record->getAttribute("Offset"));
            mLayouts.push_back(layout);
        }
        loadVisibleTime(_xml);
    }
    catch (...)
    {
        tez::rethrowTraced("void cOrderTip::loadXML(tez::iXml* _xml)");
    }
}

void cOrderTip::endTransform(tez::Bool _shown)
{
    if (!_shown)
    {
        // Done before the base call, which runs the hide callback: a callback that shows the
        // bubble again would otherwise be undone here.
        disable();
        hide();
    }
    cRecipeBubble::endTransform(_shown);
}

void cOrderTip::showBack(tez::UInt _count)
{
    // Background k belongs to k + 1 recipes: a count of 2 shows mSlots[1].mBack alone, and a count
    // of 0 would show none.
    for (tez::UInt k = 0; k < recipeBubbles::kSlots; ++k)
        mSlots[k].mBack->setVisible(k + 1 == _count);
}

void cOrderTip::fillSlot(tez::UInt _slot, const sRecipeConfig& _recipe, const tez::cVector2& _icon,
                         const tez::cVector2& _plus)
{
    sSlot& slot = mSlots[_slot];
    recipeBubbles::fillIcon(*slot.mIcon, _recipe, _icon);
    slot.mPlusText->setPosition(_plus);
    slot.mIcon->show();
    slot.mPlusText->show();
}

void cOrderTip::setup(const sRecipeConfig* const* _wishes, tez::UInt _wishCount, const sRecipeConfig* _received,
                      tez::UInt _receivedCount)
{
    try
    {
        const tez::UInt open = recipeBubbles::clampToSlots(recipeBubbles::openCount(_wishCount, _receivedCount),
                                                           "open wishes", getLayoutName());
        setEmpty(open == 0);
        if (open == 0)
            return;
        showBack(open);
        // Counts start at 1 and records at 0, so two open wishes take record 1. A missing record
        // makes at() throw rather than read past the end.
        const sLayout& layout = mLayouts.at(open - 1);
        tez::cVector2 icon = getPosition() + layout.mIconOrg;
        tez::cVector2 plus = getPosition() + layout.mPlusTextOrg;
        // The open number above comes from the two counts alone, while this list compares the
        // recipes themselves. It can therefore come out empty although open is not 0, and the
        // bubble then counts as empty too.
        const std::vector<const sRecipeConfig*> listed =
            recipeBubbles::openWishes(_wishes, _wishCount, _received, _receivedCount, open);
        if (listed.empty())
            setEmpty(true);
        tez::UInt j = 0;
        for (const sRecipeConfig* wish : listed)
        {
            fillSlot(j, *wish, icon, plus);
            // Only signs between two icons: the last one stays empty.
            mSlots[j].mPlusText->setString(j + 1 < listed.size() ? kPlus : tez::UTFString());
            // With IconOrg (10, 5) and Offset (40, 0) the icons stand at x + 10, x + 50 and x + 90
            // of the bubble; the plus signs take the same steps from their own origin.
            icon = icon + layout.mOffset;
            plus = plus + layout.mOffset;
            ++j;
        }
        // j goes on from the last slot filled, so icons of an earlier, longer order do not stay
        // behind.
        for (; j < recipeBubbles::kSlots; ++j)
        {
            mSlots[j].mIcon->hide();
            mSlots[j].mPlusText->hide();
        }
    }
    catch (...)
    {
        tez::rethrowTraced("cOrderTip::setup");
    }
}

void cOrderTip::setup(const sRecipeConfig* _recipe, tez::Bool _noProduct)
{
    try
    {
        // Clears a row left by the other setup(), since only slot 0 can be filled again below.
        for (sSlot& slot : mSlots)
        {
            slot.mBack->hide();
            slot.mIcon->hide();
            slot.mPlusText->hide();
        }
        setEmpty(!_recipe && !_noProduct);
        if (!_recipe && !_noProduct)
            return;
        // A single recipe uses the record for a row of one. Without a recipe its background is
        // still shown, to carry the no-product line.
        const sLayout& layout = mLayouts.at(0);
        mSlots[0].mBack->show();
        if (_recipe)
            fillSlot(0, *_recipe, getPosition() + layout.mIconOrg,
                     getPosition() + layout.mPlusTextOrg);
        if (_noProduct)
            mNoProductLine->show();
    }
    catch (...)
    {
        tez::rethrowTraced("cOrderTip::setup");
    }
}
