// The engine's profile selection screen ("UI/SelectUser.xml") run as its
// owner runs it: the last player's profile is opened, the screen is shown for
// a visit, and a new visit begins whenever the screen has ended itself. It
// prints, as one stdout line each:
//   "profile screen" at every visit, followed by "place <name> <x> <y>" (the
//     centre, in UI coordinates) of "OkButton", "DeleteButton", "ExitButton",
//     "CancelButton" and every list row ("Row0", "Row1", ...);
//   "profile ok <name>" and "profile cancel" when a visit ends;
//   "place YesButton <x> <y>" and "place NoButton <x> <y>" once a yes/no
//     dialog takes answers;
//   "name <UTF-8 text>" after a frame in which the name field changed;
// and every mouse and key event (see cHarnessInputEcho).
#pragma once

#include "uiHarnessInputEcho.h"
#include "utils/tezTypes.h"

#include <memory>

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

        // Once a frame: a new visit after the screen ended, the dialog's
        // places, the name field's text.
        void update();

    private:
        void visit();
        void reportDialog();
        void reportName();

        Bool mDialogReported = false;
        String mReportedName;
        // The echo's handlers are bound for a view of their own.
        cView* mEchoOwner = nullptr;
        std::unique_ptr<cHarnessInputEcho> mEcho;
    };
}
