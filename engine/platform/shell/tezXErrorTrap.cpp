/*
 * Swaps Xlib's process-wide error handler for one that only counts; a failure shows as sErrorCount
 * rising above the value noted at construction. Nested traps must end in reverse order, since each
 * puts back the handler it found.
 */
#include "shell/tezXErrorTrap.h"

#include <X11/Xlib.h>
#undef Bool

namespace tez
{
    namespace
    {
        typedef int (*tErrorHandler)(Display*, XErrorEvent*);

        ULong sErrorCount = 0;

        int countError(Display*, XErrorEvent*)
        {
            ++sErrorCount;
            return 0;
        }
    }

    cXErrorTrap::cXErrorTrap(Display* _display)
        : mDisplay(_display), mErrorsBefore(sErrorCount)
    {
        // Errors of requests sent earlier still go to the previous handler.
        XSync(mDisplay, False);
        mPrevious = reinterpret_cast<void (*)()>(XSetErrorHandler(countError));
    }

    cXErrorTrap::~cXErrorTrap()
    {
        XSync(mDisplay, False);
        XSetErrorHandler(reinterpret_cast<tErrorHandler>(mPrevious));
    }

    Bool cXErrorTrap::hasFailed()
    {
        XSync(mDisplay, False);
        return sErrorCount != mErrorsBefore;
    }
}
