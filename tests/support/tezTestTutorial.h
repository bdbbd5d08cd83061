// The tutorial's tips by Id, for tests that set the tutorial up around what
// they check: the tip records come from the game database in use.
#pragma once

#include "Data/cGameDb.h"
#include "Data/sTutorialTip.h"
#include "Game/cTutorial.h"

#include <string>

namespace tez::test
{
    // The record of the tip _id; null when the database (or the tip) is missing.
    inline const sTutorialTip* tutorialTip(const std::string& _id)
    {
        const cGameDb* db = cGameDb::getInstance();
        return db ? db->findTutorialItem(_id) : nullptr;
    }

    // Starts the tip _id without a target when _tutorial allows it; answers
    // whether it started.
    inline bool showTip(cTutorial& _tutorial, const std::string& _id)
    {
        const sTutorialTip* tip = tutorialTip(_id);
        if (!tip || !_tutorial.canShow(*tip))
            return false;
        _tutorial.startTip(*tip, nullptr, nullptr, tip->mHasArrow);
        return true;
    }

    inline bool tipDone(const cTutorial& _tutorial, const std::string& _id)
    {
        const sTutorialTip* tip = tutorialTip(_id);
        return tip && _tutorial.isDone(*tip);
    }

    // Writes the tip's entry; nothing for a tip the database does not hold.
    inline void setTipDone(cTutorial& _tutorial, const std::string& _id, bool _done)
    {
        if (const sTutorialTip* tip = tutorialTip(_id))
            _tutorial.setDone(*tip, _done);
    }
}
