// The engine's profile selection screen ("UI/SelectUser.xml") run as its
// owner runs it: the last player's profile is opened, the screen is shown for
// a visit, and a new visit begins whenever the screen has ended itself. It
// prints, as one stdout line each:
//   "profile screen" at every visit, followed by "place <name> <x> <y>" (the
//     centre, in UI coordinates) of "OkButton", "DeleteButton", "ExitButton",
//     "CancelButton" and every list row ("Row0", "Row1", ...);
//   "profile ok <name>" and "profile cancel" when a visit ends;
//   "place YesButton <x> <y>" and "place NoButton <x> <y>" once a yes/no
//     dialog takes answers.
#pragma once

#include "utils/tezTypes.h"

namespace tez::harness
{
    class cHarnessProfiles
    {
    public:
        // Opens the last player's profile, if any, and starts the first visit.
        cHarnessProfiles();
        // Discards the screen and any dialog, then closes the profile (it saves itself).
        ~cHarnessProfiles();

        cHarnessProfiles(const cHarnessProfiles&) = delete;
        cHarnessProfiles& operator=(const cHarnessProfiles&) = delete;

        // Once a frame: a new visit after the screen ended, the dialog's places.
        void update();

    private:
        void visit();
        void reportDialog();

        Bool mDialogReported = false;
    };
}
