#include "tezSoundDiagnostics.h"

#include "utils/tezLog.h"
#include <alsa/asoundlib.h>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace tez
{
    namespace
    {
        void logAlsaError(const char* _file, int _line, const char* _function, int, const char* _format, ...)
        {
            char text[512];
            va_list arguments;
            va_start(arguments, _format);
            std::vsnprintf(text, sizeof(text), _format, arguments);
            va_end(arguments);
            char place[256];
            std::snprintf(place, sizeof(place), "%s:%d:(%s) ", _file, _line, _function);
            log::warning(String("ALSA: ") + place + text);
        }
    }

    void routeSoundDiagnostics(const String& _openAlLog)
    {
        snd_lib_error_set_handler(&logAlsaError);
        // Read when the library opens its first device; an existing value wins.
        setenv("ALSOFT_LOGFILE", _openAlLog.c_str(), 0);
    }
}
