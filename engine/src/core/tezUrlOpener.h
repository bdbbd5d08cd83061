// Opening a web address in the desktop's browser, and minimising the game's
// window so the player sees the page. Addresses come from data files, so only
// plain "https://" addresses are opened: after the scheme at least one
// character, and nothing but printable ASCII without spaces and without the
// characters a shell would act on (` $ ; | & < > \ " ' ( ) { } *). Anything
// else is refused with an error in the log.
//
// The engine's implementation starts the desktop's opener; tests install a
// fake one. One opener at a time, reached through the singleton.
#pragma once

#include "utils/tezSingleton.h"
#include "utils/tezTypes.h"

namespace tez
{
    class iUrlOpener : public cSingleton<iUrlOpener>
    {
    public:
        // Whether _url may be opened (see above).
        static Bool isAcceptedUrl(const String& _url);

        // Opens an accepted address; a refused one, or one the browser could
        // not be started for, is logged as an error. True when it was handed
        // to the browser.
        Bool openUrl(const String& _url);
        // Minimises the game's window.
        virtual void minimiseWindow() = 0;

    protected:
        // Hands an accepted address to the browser; false with the reason in
        // _error when that failed.
        virtual Bool launch(const String& _url, String& _error) = 0;
    };
}
