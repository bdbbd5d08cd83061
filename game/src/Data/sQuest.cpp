/*
 * Counts a quest's finished tasks and parses the duration and date texts of quest data. Both
 * parsers use the classic locale, so the user's regional settings cannot change how numbers are
 * read.
 */
#include "Data/sQuest.h"

#include <OgreException.h>

#include <algorithm>
#include <cctype>
#include <sstream>

tez::UInt sQuest::countDoneTasks() const
{
    // A task with Count 0 is done from the start, as its counter already reaches it.
    return tez::UInt(std::count_if(mTasks.begin(), mTasks.end(), [](const sQuestTask& _task) { return _task.isDone(); }));
}

tez::Bool sQuest::allTasksDone() const
{
    return countDoneTasks() == mTasks.size();
}

// Adds up the pairs until one cannot be read: "1d 2h 30m 10s" gives 86400 + 7200 + 1800 + 10 =
// 95410, and an empty text 0. Units may repeat or come in any order, but must be lower case.
double parseDuration(const tez::String& _text)
{
    std::istringstream stream(_text);
    stream.imbue(std::locale::classic());
    double total = 0;
    for (;;)
    {
        double amount = 0;
        char unit = 0;
        stream >> amount >> unit;
        if (!stream)
            return total;
        switch (unit)
        {
        case 'd': total += amount * 86400.0; break;
        case 'h': total += amount * 3600.0; break;
        case 'm': total += amount * 60.0; break;
        case 's': total += amount; break;
        default: OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS, "Invalid duration code", _text);
        }
    }
}

// "5 3 2014" gives tm_mday 5, tm_mon 2 (months count from 0) and tm_year 114 (years from 1900). A
// missing number counts as 0 and raises nothing.
void parseDate(const tez::String& _text, std::tm& _date)
{
    _date = std::tm{};
    std::istringstream stream(_text);
    stream.imbue(std::locale::classic());
    int day = 0, month = 0, year = 0;
    stream >> day >> month >> year;
    _date.tm_mday = day;
    _date.tm_mon = month - 1;
    _date.tm_year = year - 1900;
    _date.tm_isdst = -1;
}
