/*
 * Brings ALSA's error messages into the game's log while keeping the log writes on one thread.
 * routeSoundDiagnostics notes the calling thread and then installs logAlsaError, which logs at
 * once on that thread and stores the message when any other thread raises it.
 * flushSoundDiagnostics empties that store later. One mutex in the shared sHeldMessages guards
 * both the noted thread id and the list.
 */
#include "tezSoundDiagnostics.h"

#include "utils/tezLog.h"
#include <alsa/asoundlib.h>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

namespace tez
{
    namespace
    {
        // The thread that writes the log, and the messages other threads raised.
        struct sHeldMessages
        {
            std::thread::id mLogThread;
            std::mutex mLock;
            std::vector<String> mMessages;
        };

        sHeldMessages& held()
        {
            static sHeldMessages messages;
            return messages;
        }

        void logAlsaError(const char* _file, int _line, const char* _function, int, const char* _format, ...)
        {
            // Both buffers cut long input instead of overflowing: at most 511 characters of text
            // and 255 of place survive.
            char text[512];
            va_list arguments;
            va_start(arguments, _format);
            std::vsnprintf(text, sizeof(text), _format, arguments);
            va_end(arguments);
            char place[256];
            std::snprintf(place, sizeof(place), "%s:%d:(%s) ", _file, _line, _function);
            const String message = String("ALSA: ") + place + text;
            sHeldMessages& messages = held();
            std::lock_guard<std::mutex> lock(messages.mLock);
            // A message raised here is written at once, so it can appear in the log before older
            // ones still held from a worker.
            if (std::this_thread::get_id() == messages.mLogThread)
                log::warning(message);
            else
                messages.mMessages.push_back(message);
        }
    }

    void flushSoundDiagnostics()
    {
        sHeldMessages& messages = held();
        std::lock_guard<std::mutex> lock(messages.mLock);
        for (const String& message : messages.mMessages)
            log::warning(message);
        messages.mMessages.clear();
    }

    void routeSoundDiagnostics(const String& _openAlLog)
    {
        {
            sHeldMessages& messages = held();
            std::lock_guard<std::mutex> lock(messages.mLock);
            messages.mLogThread = std::this_thread::get_id();
        }
        snd_lib_error_set_handler(&logAlsaError);
        // Read when the library opens its first device; an existing value wins.
        setenv("ALSOFT_LOGFILE", _openAlLog.c_str(), 0);
    }
}
