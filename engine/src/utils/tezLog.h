// The engine's one way to write a log line. Every line goes to OGRE's default
// log ("tez.log") at normal detail; the level gives the line its prefix
// ("Error: ", "Warning: ", none for info and verbose). Before a log manager
// exists (early start-up, unit tests without a rendering root) errors and
// warnings go to stderr with the same prefix and other lines are dropped.
#pragma once

#include "utils/tezTypes.h"

namespace tez
{
    namespace log
    {
        enum class eLevel { Error, Warning, Info, Verbose };

        void write(eLevel _level, const String& _text);

        inline void error(const String& _text) { write(eLevel::Error, _text); }
        inline void warning(const String& _text) { write(eLevel::Warning, _text); }
        inline void info(const String& _text) { write(eLevel::Info, _text); }
        // Detail for developers: written only when the log is at its most detailed.
        inline void verbose(const String& _text) { write(eLevel::Verbose, _text); }
    }
}
