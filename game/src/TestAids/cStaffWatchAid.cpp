/*
 * Tells where staff members stand, so that a test can click them and put them down. process()
 * compares each member on the scene with its entry in mSeen and logs a new cell or a change of
 * idling; a salary timer that has risen leads to logPayday(), and a member's first look to
 * logDropCell(). Both helpers use the member's config without testing it, which is sound only
 * behind the checks at the top of the loop.
 */
#include "TestAids/cStaffWatchAid.h"

#include "Data/sPersonalConfig.h"
#include "Effects/cSalaryEffect.h"
#include "Data/sPoleCell.h"
#include "TestAids/cDrawnPlaces.h"
#include "Game/scene/cGamePersonal.h"
#include "Game/scene/cGamePole.h"
#include "Game/cGameProfile.h"
#include "Game/ui/cGameHand.h"
#include "Game/visitProgress.h"
#include "utils/tezLog.h"

#include <cmath>

namespace
{
    // Rows between the member's home and the cell a test puts it down on.
    const tez::Int kDropRows = 3;
}

cStaffWatchAid::cStaffWatchAid(tez::Bool _showsPlaces) : tez::cView(nullptr), mShowsPlaces(_showsPlaces)
{
}

void cStaffWatchAid::process()
{
    tez::cView::process();
    const cGameProfile* cafe = cGameProfile::getInstance();
    if (!cafe)
        return;
    for (cGamePersonal* member : cafe->getPersonalOnScene())
    {
        // What the lines below need: the config for the Id, the cell for its column and row, and a
        // screen position. A member passed over here keeps its old entry, so it is not new when it
        // comes back.
        if (!member->getConfig() || !member->isVisible() || !member->getCellPos() || !member->hasScreenPos())
            continue;
        // Has to be read before the next line, where operator[] adds the missing entry.
        const bool first = mSeen.count(member) == 0;
        sSeen& seen = mSeen[member];
        // The salary countdown starts again on a payday.
        if (!first && member->getSalaryTimer() > seen.mSalaryTimer)
            logPayday(*member);
        // Stored before the early continue, so the timer is followed while the member stands
        // still. From 60 to 59 nothing happens; from 1 up to 60 is a payday.
        seen.mSalaryTimer = member->getSalaryTimer();
        if (!first && seen.mCell == member->getCellPos() && seen.mIdle == member->isIdle())
            continue;
        seen.mCell = member->getCellPos();
        seen.mIdle = member->isIdle();
        tez::log::info("Test aid: staff '" + member->getConfig()->mId + "' on " + std::to_string(seen.mCell->mColumn) +
                       " " + std::to_string(seen.mCell->mRow) + " at " +
                       cDrawnPlaces::pixels(member->maskCentre(member->getMask())) +
                       (seen.mIdle ? " idle" : ""));
        // Drawing the scene's things one by one is costly, so it is done only when asked for and
        // only after a change.
        if (mShowsPlaces)
            cDrawnPlaces().tell("staff '" + member->getConfig()->mId + "' stands", *member);
        if (first)
            logDropCell(*member);
    }
}

void cStaffWatchAid::logPayday(const cGamePersonal& _member) const
{
    // Counts the salary effects among the hand's direct children; without a hand the number is 0.
    tez::UInt flying = 0;
    if (const cGameHand* hand = cGameHand::getInstance())
        for (const tez::cView* child : hand->getChildren())
            flying += dynamic_cast<const cSalaryEffect*>(child) ? 1 : 0;
    tez::log::info("Test aid: staff '" + _member.getConfig()->mId + "' payday, money " +
                   std::to_string(visitProgress::getMoney(_member.visit())) + ", salaries flying " +
                   std::to_string(flying));
}

void cStaffWatchAid::logDropCell(cGamePersonal& _member) const
{
    const cGamePole* pole = cGamePole::getInstance();
    const sPersonalConfig& config = *_member.getConfig();
    // Steps kDropRows rows on from the preferred cell in the same column: a preferred row 4 gives
    // row 7. Without a pole, or when the cell is missing or not free, nothing is told.
    const sPoleCell* cell = pole ? pole->getCell(config.mPreferCellX, config.mPreferCellY + kDropRows) : nullptr;
    if (!cell || cell->mState != sPoleCell::STATE_FREE)
        return;
    // The cell's point on the floor, turned into interface coordinates.
    const tez::cVector2 feet = _member.worldToUI(tez::Vector3(cell->mX, pole->getFloorLevel(), cell->mZ));
    const tez::cVector2& offset = _member.getMask().mOffset;
    const tez::Float scale = _member.maskScale();
    // The mask's offset is scaled before it is added: feet at 400 300, an offset of 0 -40 and a
    // scale of 0.5 give 400 280.
    const tez::cVector2 at(feet.x + offset.x * scale, feet.y + offset.y * scale);
    tez::log::info("Test aid: staff '" + config.mId + "' drop cell " + std::to_string(cell->mColumn) + " " +
                   std::to_string(cell->mRow) + " at " + cDrawnPlaces::pixels(at));
}
