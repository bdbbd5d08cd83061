// The requests to end the program that come from outside it: SIGTERM (a
// logout or a shutdown), SIGINT (Ctrl+C in a terminal) and SIGHUP (the
// terminal gone). The handler only records the request; the main loop reads
// it and ends the program through its normal shutdown.
#pragma once

#include "utils/tezTypes.h"

namespace tez
{
    // Installs the handler for the three signals (again is harmless).
    void catchStopSignals();

    // The number of the first stop signal received; 0 while none came.
    Int getStopSignal();
}
