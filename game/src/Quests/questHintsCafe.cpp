// The hints that point at things in the café: the expansion spots, the
// music box, the player's hand and the serving table.
#include "Base/cExperienceDependentButton.h"
#include "Base/cWidgetKit.h"
#include "Effects/cArrowEffect.h"
#include "Game/cGameProfile.h"
#include "Game/scene/cCafeeUpgradeButton.h"
#include "Game/scene/cGameOrderTable.h"
#include "Game/scene/cUpgradeButtons.h"
#include "Game/ui/cGameFinger.h"
#include "Game/ui/cGameHand.h"
#include "Hud/cGameScroll.h"
#include "Hud/iGameHud.h"
#include "Quests/questHintSteps.h"
#include "Quests/questTaskHints.h"
#include "utils/tezCallStack.h"

namespace
{
    using namespace questHints;

    // An arrow at the serving table, belonging to the table alone.
    void pointAtServingTable(const char* _hint)
    {
        cGameOrderTable* table = cGameOrderTable::getCurrent();
        // Without a table the reason is logged and the function just returns, so finger arrows
        // already placed by put_item_officiant_table stay.
        if (!table)
        {
            logHint(_hint, "the café has no serving table");
            return;
        }
        new cArrowEffect(nullptr, *cWidgetKit::getInstance(), kServingTableArrow, table);
        logHint(_hint, "arrow at the serving table");
    }
}

namespace questHints
{
    void expand_territory(tez::cView* /*_button*/)
    {
        try
        {
            // Old arrows go before new ones are made; clearing any later would take this hint's
            // own arrows too.
            cArrowEffect::removeAllArrows();
            closeQuestDialog();
            const cUpgradeButtons* spots = cUpgradeButtons::getInstance();
            iGameHud* hud = iGameHud::getInstance();
            // The tests run left to right, so spots is known to be non-null before its list is
            // read. A missing HUD ends here as well, because the arrows below need its view.
            if (!spots || !hud || spots->getUpgradeButtons().empty())
            {
                logHint("expand_territory", "the café has no expansion to buy");
                return;
            }
            // The scroll may be missing: the arrows are still made and the camera just stays where
            // it is.
            cGameScroll* scroll = cGameScroll::getInstance();
            // Each glide replaces the one before: the camera ends on the last spot.
            for (cCafeeUpgradeButton* spot : spots->getUpgradeButtons())
            {
                new cArrowEffect(&hud->getHudView(), *cWidgetKit::getInstance(), kGarbageArrow, spot->getBuyButton());
                if (scroll)
                    scroll->moveCameraTo(spot->getPosition(), kCameraGlide);
            }
            // Counts the spots rather than the arrows made; the loop makes one for each, so three
            // spots give "arrows at 3 expansion buttons".
            logHint("expand_territory",
                    "arrows at " + std::to_string(spots->getUpgradeButtons().size()) + " expansion buttons");
        }
        catch (...)
        {
            tez::rethrowTraced("questHints::expand_territory");
        }
    }

    void change_track(tez::cView* /*_button*/)
    {
        try
        {
            cArrowEffect::removeAllArrows();
            closeQuestDialog();
            const cGameProfile* cafe = cGameProfile::getInstance();
            // Without a café the result is null as well, so the single test of musicBox below
            // covers both a missing café and a missing device.
            cGameDevice* musicBox = cafe ? cafe->findDeviceByConfigName(kMusicBox) : nullptr;
            iGameHud* hud = iGameHud::getInstance();
            if (!musicBox || !hud)
            {
                logHint("change_track", "the café has no music box");
                return;
            }
            new cArrowEffect(&hud->getHudView(), *cWidgetKit::getInstance(), kGarbageArrow, musicBox);
            logHint("change_track", "arrow at the music box");
        }
        catch (...)
        {
            tez::rethrowTraced("questHints::change_track");
        }
    }

    void put_item_officiant_table(tez::cView* /*_button*/)
    {
        try
        {
            cArrowEffect::removeAllArrows();
            closeQuestDialog();
            // Counts the arrows made, for the log alone. Hidden or missing fingers are skipped, so
            // a hand showing two fingers logs "arrows at 2 fingers"; without a hand the count
            // stays 0 and that is logged too.
            tez::UInt fingers = 0;
            if (cGameHand* hand = cGameHand::getInstance())
                for (tez::UInt i = 0; i < cGameHand::kFingerCount; ++i)
                {
                    cGameFinger* finger = hand->getFinger(i);
                    if (finger && finger->isVisible())
                    {
                        // The hand serves as the arrow's view and lends its own kit, where the
                        // other hints take the cWidgetKit instance.
                        new cArrowEffect(hand, hand->kit(), kInterfaceArrow, finger);
                        ++fingers;
                    }
                }
            logHint("put_item_officiant_table", "arrows at " + std::to_string(fingers) + " fingers");
            // Runs whatever the finger count was, so a player with an empty hand still sees where
            // the table is.
            pointAtServingTable("put_item_officiant_table");
        }
        catch (...)
        {
            tez::rethrowTraced("questHints::put_item_officiant_table");
        }
    }

    void take_item_from_officiant_table(tez::cView* /*_button*/)
    {
        try
        {
            cArrowEffect::removeAllArrows();
            closeQuestDialog();
            // The button is not needed: the café has one current serving table, whatever the
            // task's targets are.
            pointAtServingTable("take_item_from_officiant_table");
        }
        catch (...)
        {
            tez::rethrowTraced("questHints::take_item_from_officiant_table");
        }
    }
}
