/*
 * Loads a rule panel whose help button leads to the cupboard matching the café's bar style. The
 * handler looks the style up in the game database and builds the box name from its record.
 */
#include "cNoCupBoard.h"

#include "Data/cGameDb.h"
#include "Data/sDeviceConfig.h"
#include "Game/cGameProfile.h"
#include "utils/tezCallStack.h"
#include "ui/views/uiOwnerOf.h"
#include "utils/tezLog.h"

#include <string>

const char* const cNoCupBoard::LAYOUT = "game/ui/nocupboard.xml";

cNoCupBoard::cNoCupBoard(tez::cView* _parent, cWidgetKit& _kit) : cRulePanel(_parent, _kit, true, onHelpButton)
{
    try
    {
        loadLayout(LAYOUT);
    }
    catch (...)
    {
        tez::rethrowTraced("cNoCupBoard::cNoCupBoard");
    }
}

void cNoCupBoard::onHelpButton(tez::cView* _sender)
{
    try
    {
        const cGameProfile* cafe = cGameProfile::getInstance();
        const cGameDb* db = cGameDb::getInstance();
        const sDeviceConfig* style = cafe && db ? db->findDevice(cafe->getBarStyle()) : nullptr;
        // Null covers three cases: no profile, no database, or no record for the style. The panel
        // is then hidden here, because helpTowards is not reached.
        if (!style)
        {
            tez::log::warning("The cupboard help has no cupboard to show: the café's bar style '" +
                              (cafe ? cafe->getBarStyle() : tez::String()) + "' is not in the game database");
            if (cRulePanel* panel = tez::ownerOf<cRulePanel>(_sender))
                panel->hideAnimated();
            return;
        }
        // A style record with mUpgrade 2 leads to the box "cup_board2".
        helpTowards(_sender, "cup_board" + std::to_string(style->mUpgrade));
    }
    catch (...)
    {
        tez::rethrowTraced("cNoCupBoard::onHelpButton");
    }
}
