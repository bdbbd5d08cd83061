#include "tezCallStack.h"
#include "utils/tezLog.h"

#include <OgreLogManager.h>
#include <exception>

namespace tez
{
    String& callStack()
    {
        static String trace;
        return trace;
    }

    void rethrowTraced(const char* _signature)
    {
        try
        {
            throw;
        }
        catch (const String& e)
        {
            callStack() = e + "\n" + _signature;
        }
        catch (const char* e)
        {
            callStack() = String(e) + "\n" + _signature;
        }
        catch (const std::exception& e)
        {
            // The trace keeps only the signatures; the library's own text goes to the log.
            log::error(e.what());
            callStack() += String("\n") + _signature;
        }
        catch (...)
        {
            callStack() += String("\n") + _signature;
        }
        throw String(callStack());
    }

    String formatFatalError(const String& _trace)
    {
        return "Call stack: \n" + _trace + "\n\"Restart game please\"";
    }
}
