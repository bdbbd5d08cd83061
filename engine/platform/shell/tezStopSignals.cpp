#include "tezStopSignals.h"

#include <csignal>

namespace tez
{
    namespace
    {
        volatile std::sig_atomic_t gStopSignal = 0;

        void onStopSignal(int _signal)
        {
            if (gStopSignal == 0)
                gStopSignal = _signal;
        }
    }

    void catchStopSignals()
    {
        struct sigaction action = {};
        action.sa_handler = &onStopSignal;
        sigemptyset(&action.sa_mask);
        // A system call the signal interrupts goes on: the loop reads the
        // request between frames.
        action.sa_flags = SA_RESTART;
        for (int signal : {SIGTERM, SIGINT, SIGHUP})
            sigaction(signal, &action, nullptr);
    }

    Int getStopSignal()
    {
        return Int(gStopSignal);
    }
}
