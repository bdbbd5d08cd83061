// The rules of the staff window that hold without any view: which device a
// staff kind needs before it can be hired, what the next level costs, which
// level buttons stand and which one works, the salary a released slider
// snaps to, the page a tab shows and the tab a staff record's bookmark
// belongs to.
#pragma once

#include "utils/tezTypes.h"

#include <vector>

struct sSalaryLevel;

namespace staffSlotRules
{
    // The device a staff kind needs on the floor before it can be hired:
    // "phone" for a courier, "scener" for a musician; empty for the others.
    tez::String neededDevice(tez::Int _kind);

    // The price of the level after _level (LevelPrices[_level]) into _price;
    // false when the record has no such price (a negative level included).
    tez::Bool nextLevelPrice(const std::vector<tez::UInt>& _levelPrices, tez::Int _level, tez::Int& _price);

    // How the level button _button (from 0; it buys level _button + 1) looks
    // for a member at _level: it stands while _level <= _button and works only
    // when _button == _level and the record prices that level.
    struct sLevelButton
    {
        tez::Bool mVisible = false;
        tez::Bool mEnabled = false;
    };
    sLevelButton levelButton(tez::UInt _button, tez::Int _level, tez::UInt _pricedLevels);

    // The salary a slider released at _value snaps to: the nearest step's
    // salary, the earliest step on a tie, the first step when every step is
    // 1000 or more away. False (the salary kept) when there are no steps.
    tez::Bool snapSalary(const std::vector<sSalaryLevel>& _steps, tez::Float _value, tez::UInt& _salary);

    // The page tab _tab shows: the last slot whose bookmark equals the tab's,
    // else the slot at the tab's position; -1 when neither exists.
    tez::Int chooseSlot(const std::vector<tez::Int>& _slotBookmarks, tez::UInt _tab, tez::Int _tabBookmark);

    // The tab whose bookmark is _bookmark; -1 when none is.
    tez::Int tabOfBookmark(const std::vector<tez::Int>& _tabBookmarks, tez::Int _bookmark);
}
