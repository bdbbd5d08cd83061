// The error trace: every method that follows the convention wraps its body as
//
//     try { ... } catch (...) { tez::rethrowTraced("void cClass::method()"); }
//
// A String or const char* message m makes the trace m + "\n" + signature;
// anything else appends "\n" + signature to the present trace. In every case a
// copy of the trace is thrown on as a String.
#pragma once

#include "tezTypes.h"

namespace tez
{
    // The program-wide trace of the error being propagated.
    String& callStack();

    // Must be called from inside a catch block.
    [[noreturn]] void rethrowTraced(const char* _signature);

    // The text of the last exception of another kind (the rendering library's,
    // the standard library's) that rethrowTraced met: the trace keeps only the
    // signatures, so this is the error's cause. Empty when there was none.
    const String& lastErrorCause();

    // The text the entry point logs for a trace: "Call stack: \n" + trace +
    // "\n\"Restart game please\"".
    String formatFatalError(const String& _trace);
}
