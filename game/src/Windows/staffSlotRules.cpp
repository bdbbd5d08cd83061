/*
 * Pure functions that work from their arguments alone, so they share no state and can be called in
 * any order. A failed lookup is reported as false or -1, and an output parameter is written only
 * on success. Slots, tabs and levels are all indexes from 0.
 */
#include "staffSlotRules.h"

#include "Data/sPersonalConfig.h"
#include "Data/sSalaryLevel.h"

#include <cmath>

namespace staffSlotRules
{
    tez::String neededDevice(tez::Int _kind)
    {
        if (_kind == sPersonalConfig::KIND_COURIER)
            return "phone";
        if (_kind == sPersonalConfig::KIND_MUSICIAN)
            return "scener";
        return tez::String();
    }

    tez::Bool nextLevelPrice(const std::vector<tez::UInt>& _levelPrices, tez::Int _level, tez::Int& _price)
    {
        // With three prices, level 2 reads the last one and level 3 fails, leaving _price
        // untouched.
        if (_level < 0 || tez::UInt(_level) >= _levelPrices.size())
            return false;
        _price = tez::Int(_levelPrices[tez::UInt(_level)]);
        return true;
    }

    sLevelButton levelButton(tez::UInt _button, tez::Int _level, tez::UInt _pricedLevels)
    {
        sLevelButton look;
        // At level 1 with three priced levels, button 0 is gone, button 1 works and button 2
        // stands disabled.
        look.mVisible = _level <= tez::Int(_button);
        look.mEnabled = tez::Int(_button) == _level && _button < _pricedLevels;
        return look;
    }

    tez::Bool snapSalary(const std::vector<sSalaryLevel>& _steps, tez::Float _value, tez::UInt& _salary)
    {
        if (_steps.empty())
            return false;
        tez::UInt candidate = _steps.front().mSalary;
        tez::Float best = 1000.0f;
        for (const sSalaryLevel& step : _steps)
        {
            const tez::Float distance = std::fabs(tez::Float(step.mSalary) - _value);
            // The strict comparison keeps the earlier step on a tie: 15 between steps 10 and 20
            // gives 10.
            if (distance < best)
            {
                candidate = step.mSalary;
                best = distance;
            }
        }
        _salary = candidate;
        return true;
    }

    tez::Int chooseSlot(const std::vector<tez::Int>& _slotBookmarks, tez::UInt _tab, tez::Int _tabBookmark)
    {
        tez::Int chosen = _tab < _slotBookmarks.size() ? tez::Int(_tab) : -1;
        // The loop runs on after a match, so for bookmarks 5, 7, 5 a tab with bookmark 5 gets slot
        // 2.
        for (tez::UInt i = 0; i < _slotBookmarks.size(); ++i)
            if (_slotBookmarks[i] == _tabBookmark)
                chosen = tez::Int(i);
        return chosen;
    }

    tez::Int tabOfBookmark(const std::vector<tez::Int>& _tabBookmarks, tez::Int _bookmark)
    {
        // Unlike chooseSlot, the first match wins when bookmarks repeat.
        for (tez::UInt i = 0; i < _tabBookmarks.size(); ++i)
            if (_tabBookmarks[i] == _bookmark)
                return tez::Int(i);
        return -1;
    }
}
