/*
 * Screens a web address and passes it on to the browser: openUrl calls the virtual launch only
 * after isAcceptedUrl has agreed, and logs either kind of failure.
 */
#include "core/tezUrlOpener.h"

#include "utils/tezLog.h"

#include <cstring>

namespace tez
{
    namespace
    {
        const String kAcceptedScheme = "https://";
        const char* const kUrlShellCharacters = "`$;|&<>\\\"'(){}*";

        Bool isPlainUrlCharacter(char _c)
        {
            // Unsigned, a UTF-8 byte such as 0xC3 counts as 195 and fails the upper bound.
            const unsigned char c = static_cast<unsigned char>(_c);
            return c > 0x20 && c < 0x7F && !std::strchr(kUrlShellCharacters, _c);
        }
    }

    Bool iUrlOpener::isAcceptedUrl(const String& _url)
    {
        if (_url.size() <= kAcceptedScheme.size() || _url.compare(0, kAcceptedScheme.size(), kAcceptedScheme) != 0)
            return false;
        for (char c : _url)
            if (!isPlainUrlCharacter(c))
                return false;
        return true;
    }

    Bool iUrlOpener::openUrl(const String& _url)
    {
        if (!isAcceptedUrl(_url))
        {
            log::error("Refused to open the address \"" + _url + "\": only https addresses without spaces, "
                       "control or shell characters are opened");
            return false;
        }
        String error;
        if (!launch(_url, error))
        {
            log::error("Can't open the address \"" + _url + "\": " + error);
            return false;
        }
        return true;
    }
}
