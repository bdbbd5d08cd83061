// While a trap lives, X protocol errors on any connection are recorded instead
// of ending the process (Xlib's default handler exits). Used around requests on
// windows that may belong to another client or may be gone already.
#pragma once

#include "utils/tezTypes.h"

typedef struct _XDisplay Display;

namespace tez
{
    class cXErrorTrap
    {
    public:
        explicit cXErrorTrap(Display* _display);
        // Waits for the server's answers, then puts the previous handler back.
        ~cXErrorTrap();

        // Whether any request sent since the trap was set failed.
        Bool hasFailed();

        cXErrorTrap(const cXErrorTrap&) = delete;
        cXErrorTrap& operator=(const cXErrorTrap&) = delete;

    private:
        Display* mDisplay;
        void (*mPrevious)();
        ULong mErrorsBefore;
    };
}
