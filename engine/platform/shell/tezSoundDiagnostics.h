// Where the sound libraries' diagnostics go: into the game's log, never onto
// the terminal (a machine without a sound card would otherwise print a screen
// of ALSA and OpenAL complaints at every start).
#pragma once

#include "utils/tezTypes.h"

namespace tez
{
    // Called before the first audio device opens, on the thread that writes
    // the log. ALSA's error messages become warning lines of the log from now
    // on: those raised on another thread (a device opening on a worker) are
    // held until this thread calls flushSoundDiagnostics. OpenAL writes its
    // own messages into _openAlLog, unless ALSOFT_LOGFILE names a file already.
    void routeSoundDiagnostics(const String& _openAlLog);
    // Writes the ALSA messages held so far into the log; call it on the
    // thread that routed them.
    void flushSoundDiagnostics();
}
