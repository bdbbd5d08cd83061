/*
 * Decides, for one quest task and one gameplay event, whether the task advances, and updates its
 * counter. Rules compare the task's targets with the event, with the present state of the café, or
 * with both. Rules that call countOnce inside a target loop return at the first match, so an event
 * that fits several targets still counts once. A true result asks for the quest to be examined; it
 * does not promise that the counter changed.
 */
#include "Data/questTaskProgress.h"

#include "Data/iQuestRecords.h"
#include "Data/sDeviceConfig.h"
#include "Data/iQuestWorld.h"
#include "Data/sQuestEvent.h"
#include "Data/sQuestSight.h"
#include "Data/sQuestTask.h"
#include "Data/sRecipeConfig.h"

#include <cerrno>
#include <cstdlib>
#include <limits>

namespace
{
    // The mood of a visitor who is as happy as can be.
    const char* const kHappiestMood = "mood6";

    // One more counted event; the counter stops at its largest value.
    tez::Bool countOnce(sQuestTask& _task)
    {
        // Without this test the unsigned counter would wrap to 0 and the progress would be lost.
        // The result is true even at the limit.
        if (_task.mCounter < std::numeric_limits<tez::UInt>::max())
            ++_task.mCounter;
        return true;
    }

    // An amount added; the counter stops at its largest value.
    void addToCounter(sQuestTask& _task, tez::UInt _amount)
    {
        // Comparing with the remaining room avoids an overflowing sum: with room for 3, an amount
        // of 10 adds 3.
        const tez::UInt room = std::numeric_limits<tez::UInt>::max() - _task.mCounter;
        _task.mCounter += _amount < room ? _amount : room;
    }

    // A value the event passes as a level or an amount; none is below 0.
    tez::UInt unsignedValue(tez::Int _value)
    {
        // A plain cast would turn -1 into a huge number that meets any required level.
        return _value < 0 ? 0u : tez::UInt(_value);
    }

    // The first target whose Id is _text, or null.
    const sQuestTarget* findTarget(const sQuestTask& _task, const tez::String& _text)
    {
        for (const sQuestTarget& target : _task.mTargets)
            if (target.mId == _text)
                return &target;
        return nullptr;
    }

    const sDeviceConfig* deviceRecord(const sQuestSight& _sight, const tez::String& _id)
    {
        return _sight.mRecords.findDevice(_id);
    }

    tez::UInt countMounted(const sQuestSight& _sight, const tez::String& _id)
    {
        return _sight.mWorld.countMountedDevices(_id);
    }

    // A later upgrade stage of the device of that Id stands in the café.
    tez::Bool isUpgraded(const sQuestSight& _sight, const tez::String& _id)
    {
        const sDeviceConfig* device = deviceRecord(_sight, _id);
        return device && _sight.mWorld.isDeviceUpgraded(*device);
    }

    // The device of that Id is a style item that is the café's current
    // style of its type, or the upgrade parent of that style.
    tez::Bool isStyleInPlace(const sQuestSight& _sight, const tez::String& _id)
    {
        const sDeviceConfig* device = deviceRecord(_sight, _id);
        // Only groups 1 to 4 have a current style, so a device outside them can't be in place.
        if (!device || device->mStyleType < 1 || device->mStyleType > 4)
            return false;
        const tez::String current = _sight.mWorld.getCurrentStyle(device->mStyleType);
        if (current == _id)
            return true;
        const sDeviceConfig* currentDevice = deviceRecord(_sight, current);
        // Looks one step up only: if the current style C has parent B, and B has parent A, then B
        // matches and A does not.
        return currentDevice && currentDevice->mParent && currentDevice->mParent->mId == _id;
    }

    // The café's staff member of that record, into _staff; false for none.
    tez::Bool findStaff(const sQuestSight& _sight, const tez::String& _id, iQuestWorld::sStaff& _staff)
    {
        return _sight.mWorld.findStaff(_id, _staff);
    }

    // A text that is a whole decimal number, into _number; false for any
    // other text (empty, signed, spaced, too large).
    tez::Bool readLevel(const tez::String& _text, tez::UInt& _number)
    {
        // strtoull itself would accept leading spaces and a sign, and would convert "-1" to a huge
        // number. Leading zeros pass, so "007" gives 7.
        if (_text.empty() || _text.find_first_not_of("0123456789") != tez::String::npos)
            return false;
        // strtoull sets errno on overflow but does not clear it on success, so an older ERANGE
        // would be mistaken for a failure.
        errno = 0;
        const unsigned long long number = std::strtoull(_text.c_str(), nullptr, 10);
        if (errno == ERANGE || number > std::numeric_limits<tez::UInt>::max())
            return false;
        _number = tez::UInt(number);
        return true;
    }
}

tez::Bool progressCount(sQuestTask& _task, const sQuestEvent&, const sQuestSight&, tez::Int, tez::Bool)
{
    return countOnce(_task);
}

tez::Bool progressNever(sQuestTask&, const sQuestEvent&, const sQuestSight&, tez::Int, tez::Bool)
{
    return false;
}

tez::Bool progressRecheck(sQuestTask&, const sQuestEvent&, const sQuestSight&, tez::Int, tez::Bool)
{
    // Leaves the counter alone and only asks for the quest to be examined again.
    return true;
}

tez::Bool progressMatchTarget(sQuestTask& _task, const sQuestEvent& _event, const sQuestSight&, tez::Int, tez::Bool)
{
    // The order matters: countOnce changes the task, so it stands last and runs only when both
    // tests have passed.
    return _event.mHasObject && findTarget(_task, _event.mId) && countOnce(_task);
}

tez::Bool progressMakeDrink(sQuestTask& _task, const sQuestEvent& _event, const sQuestSight&, tez::Int, tez::Bool)
{
    if (!_event.mHasObject)
        return false;
    const sRecipeConfig* recipe = _event.mRecipe;
    for (const sQuestTarget& target : _task.mTargets)
    {
        if (target.mId == _event.mId)
            return countOnce(_task);
        // Without a recipe only an exact id can match; the group words "drinks", "deserts" and
        // "icecreams" need the recipe's kind.
        if (!recipe)
            continue;
        if ((target.mId == "drinks" && recipe->mType == sRecipeConfig::KIND_DRINK) ||
            (target.mId == "deserts" && recipe->mType == sRecipeConfig::KIND_CAKE) ||
            (target.mId == "icecreams" && recipe->mType == sRecipeConfig::KIND_ICE_CREAM))
            return countOnce(_task);
    }
    return false;
}

tez::Bool progressUpgradeDevice(sQuestTask& _task, const sQuestEvent& _event, const sQuestSight& _sight,
                                tez::Int, tez::Bool)
{
    // The café's state counts as well as the event: a target already mounted, upgraded or in place
    // as a style advances the task even when the event names another device.
    for (const sQuestTarget& target : _task.mTargets)
        if (target.mId == _event.mId || countMounted(_sight, target.mId) > 0 || isUpgraded(_sight, target.mId) ||
            isStyleInPlace(_sight, target.mId))
            return countOnce(_task);
    return false;
}

tez::Bool progressBuyExterior(sQuestTask& _task, const sQuestEvent& _event, const sQuestSight& _sight,
                              tez::Int, tez::Bool)
{
    for (const sQuestTarget& target : _task.mTargets)
        if (target.mId == _event.mId || _sight.mWorld.isExteriorBought(target.mId))
            return countOnce(_task);
    return false;
}

tez::Bool progressHirePersonnel(sQuestTask& _task, const sQuestEvent& _event, const sQuestSight& _sight,
                                tez::Int, tez::Bool)
{
    for (const sQuestTarget& target : _task.mTargets)
    {
        iQuestWorld::sStaff staff;
        // Having the staff member is not enough without the event; they must also be on the scene.
        if (target.mId == _event.mId || (findStaff(_sight, target.mId, staff) && staff.mOnScene))
            return countOnce(_task);
    }
    return false;
}

tez::Bool progressPersonnelLevel(sQuestTask& _task, const sQuestEvent& _event, const sQuestSight& _sight,
                                 tez::Int _value, tez::Bool)
{
    const tez::UInt level = unsignedValue(_value);
    for (const sQuestTarget& target : _task.mTargets)
    {
        iQuestWorld::sStaff staff;
        const tez::Bool found = findStaff(_sight, target.mId, staff);
        const tez::UInt shopLevel = found ? staff.mShopLevel : 0u;
        // Without an event the entry names its own staff member, if any.
        const tez::String name = _event.mHasObject ? _event.mId : (found ? target.mId : tez::String());
        // Either level may satisfy the requirement: a target asking for 3 is met by an event value
        // of 2 if the shop level is 3.
        if (target.mId == name && (target.mAdditional <= level || target.mAdditional <= shopLevel))
            return countOnce(_task);
    }
    return false;
}

tez::Bool progressExpandTerritory(sQuestTask& _task, const sQuestEvent& _event, const sQuestSight& _sight,
                                  tez::Int, tez::Bool)
{
    const tez::UInt current = _sight.mWorld.getExpansionLevel();
    for (const sQuestTarget& target : _task.mTargets)
    {
        tez::UInt level = 0;
        // The target's id is the level written as text, and an id that isn't a number is skipped.
        // With expansion 4, target "3" counts; with expansion 2, it counts only if the event's
        // number is 3.
        if (readLevel(target.mId, level) && (level == _event.mNumber || level <= current))
            return countOnce(_task);
    }
    return false;
}

tez::Bool progressOneHand(sQuestTask& _task, const sQuestEvent& _event, const sQuestSight&, tez::Int, tez::Bool)
{
    for (const sQuestTarget& target : _task.mTargets)
        if (target.mAdditional == _event.mNumber)
            return countOnce(_task);
    return false;
}

tez::Bool progressHappyStreak(sQuestTask& _task, const sQuestEvent& _event, const sQuestSight&, tez::Int, tez::Bool)
{
    // Any other mood, an empty one included, breaks the streak, but only while it is short of
    // mCount. With a goal of 5, a streak of 3 falls to 0, whereas a finished 5 stays.
    if (_event.mMood == kHappiestMood)
        countOnce(_task);
    else if (_task.mCounter < _task.mCount)
        _task.mCounter = 0;
    return true;
}

tez::Bool progressItemsOnLocation(sQuestTask& _task, const sQuestEvent&, const sQuestSight& _sight, tez::Int, tez::Bool)
{
    // Recounted from the café on each event and assigned, not added, so the counter can also fall.
    // Two mounted devices of one target plus an upgraded stage of another with none mounted give
    // 3.
    tez::UInt total = 0;
    for (const sQuestTarget& target : _task.mTargets)
        total += (isUpgraded(_sight, target.mId) ? 1u : 0u) + countMounted(_sight, target.mId);
    if (total == _task.mCounter)
        return false;
    _task.mCounter = total;
    return true;
}

tez::Bool progressAddEvent(sQuestTask& _task, const sQuestEvent& _event, const sQuestSight&, tez::Int, tez::Bool)
{
    addToCounter(_task, _event.mNumber);
    return true;
}

tez::Bool progressAddValue(sQuestTask& _task, const sQuestEvent& _event, const sQuestSight&, tez::Int _value, tez::Bool)
{
    if (!_event.mHasObject || !findTarget(_task, _event.mId))
        return false;
    // A negative value adds 0, yet the result is still true.
    addToCounter(_task, unsignedValue(_value));
    return true;
}

tez::Bool progressServeDrink(sQuestTask& _task, const sQuestEvent& _event, const sQuestSight&, tez::Int, tez::Bool)
{
    // Drinks and customers share one target list, so both ids must be found in it; any listed
    // drink served to any listed customer counts.
    return _event.mHasObject && findTarget(_task, _event.mId) && findTarget(_task, _event.mCustomer) &&
           countOnce(_task);
}

tez::Bool progressHappyClient(sQuestTask& _task, const sQuestEvent& _event, const sQuestSight&, tez::Int, tez::Bool)
{
    if (!_event.mHasObject || _event.mMood != kHappiestMood)
        return false;
    // A target with an empty id accepts any customer.
    for (const sQuestTarget& target : _task.mTargets)
        if (target.mId == _event.mCustomer || target.mId.empty())
            return countOnce(_task);
    return false;
}

tez::Bool progressGroupServiced(sQuestTask& _task, const sQuestEvent& _event, const sQuestSight&, tez::Int, tez::Bool)
{
    // The group is what must match a target; the event's own id plays no part.
    return _event.mHasObject && findTarget(_task, _event.mGroup) && countOnce(_task);
}

tez::Bool progressSalary(sQuestTask& _task, const sQuestEvent& _event, const sQuestSight& _sight,
                         tez::Int _value, tez::Bool)
{
    const tez::UInt salary = unsignedValue(_value);
    for (const sQuestTarget& target : _task.mTargets)
    {
        iQuestWorld::sStaff staff;
        // The event's salary counts only for the staff member it names, while a salary already set
        // in the café counts whoever the event names.
        if ((target.mId == _event.mId && target.mAdditional <= salary) ||
            (findStaff(_sight, target.mId, staff) && target.mAdditional <= staff.mSalary))
            return countOnce(_task);
    }
    return false;
}

tez::Bool progressBaristaCook(sQuestTask& _task, const sQuestEvent& _event, const sQuestSight&,
                              tez::Int _value, tez::Bool)
{
    // Negative values are refused, not raised to 0, because the match below is exact and a 0 could
    // equal a target's number.
    if (!_event.mHasObject || _value < 0)
        return false;
    for (const sQuestTarget& target : _task.mTargets)
        if (target.mId == _event.mId && target.mAdditional == tez::UInt(_value))
            return countOnce(_task);
    return false;
}
